pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import "private" as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// A header in the header colours with a shadow below it. A page that shows
// a tool bar of its own right under it gets no shadow between the two.
Templates.AbstractApplicationHeader {
    id: header

    Theme.inherit: false
    Theme.colorSet: Theme.Header
    // Titles, labels and tool buttons on the header take its text colour.
    palette.windowText: Theme.textColor
    palette.text: Theme.textColor
    palette.buttonText: Theme.textColor

    background: Rectangle {
        id: headerBackground

        color: Theme.backgroundColor

        Behavior on opacity {
            NumberAnimation {
                duration: Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }

        Private.EdgeShadow {
            id: shadow

            // A Qt Quick Controls tool bar, an action tool bar or the page
            // header of the ToolBar style.
            readonly property Item pageHeader: header.page?.header ?? null
            readonly property bool pageHeaderIsToolBar: (pageHeader as T.ToolBar) !== null
                                                        || (pageHeader as ActionToolBar) !== null
                                                        || ((pageHeader as Templates.AbstractApplicationHeader)?.__isToolBar ?? false)

            anchors {
                left: parent.left
                right: parent.right
                top: parent.bottom
            }
            edge: Qt.TopEdge
            visible: header.separatorVisible
            opacity: pageHeaderIsToolBar ? 0 : 1

            Behavior on opacity {
                NumberAnimation {
                    duration: Units.longDuration
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }
}
