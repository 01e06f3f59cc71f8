pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// A header in the header colours with a line along its outer edge: at the
// bottom for a header at the top of its parent, at the top otherwise.
Templates.AbstractApplicationHeader {
    id: header

    Theme.inherit: false
    Theme.colorSet: Theme.Header
    // Titles, labels and tool buttons on the header take its text colour.
    palette.windowText: Theme.textColor
    palette.text: Theme.textColor
    palette.buttonText: Theme.textColor

    background: Rectangle {
        color: Theme.backgroundColor

        Separator {
            // A Qt Quick Controls tool bar, an action tool bar or the page
            // header of the ToolBar style, while it shows.
            readonly property Item pageHeader: header.page?.header ?? null
            readonly property bool pageHeaderIsToolBar: (pageHeader as T.ToolBar) !== null
                                                        || (pageHeader as ActionToolBar) !== null
                                                        || ((pageHeader as Templates.AbstractApplicationHeader)?.__isToolBar ?? false)

            anchors {
                left: parent.left
                right: parent.right
                top: header.y > 0 ? parent.top : undefined
                bottom: header.y > 0 ? undefined : parent.bottom
            }
            visible: header.separatorVisible && !(pageHeaderIsToolBar && pageHeader.visible)
        }
    }
}
