pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// A header bar for list and grid views: the view's title and, with actions,
// a right-aligned action toolbar.
T.ToolBar {
    id: root

    property string text
    property list<T.Action> actions

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.ceil(label.implicitWidth) + rowLayout.spacing
                            + Math.ceil(Math.max(buttonsLoader.implicitWidth, buttonsLoader.Layout.minimumWidth))
                            + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    topPadding: Units.smallSpacing + (position === T.ToolBar.Footer ? separator.implicitHeight : 0)
    bottomPadding: Units.smallSpacing + (position === T.ToolBar.Header ? separator.implicitHeight : 0)
    leftPadding: Units.largeSpacing
    rightPadding: Units.smallSpacing

    // Above the view's delegates.
    z: 999

    // A grid view has no header positioning: keep the header at the top of
    // the visible area as the grid scrolls.
    transform: Translate {
        y: root.GridView.view ? root.GridView.view.contentY + root.height : 0
    }

    background: Rectangle {
        Theme.colorSet: Theme.View
        Theme.inherit: false

        color: Qt.tint(Theme.backgroundColor, Qt.alpha(Theme.textColor, 0.03))

        Separator {
            id: separator

            anchors {
                left: parent.left
                right: parent.right
                top: root.position === T.ToolBar.Footer ? parent.top : undefined
                bottom: root.position === T.ToolBar.Header ? parent.bottom : undefined
            }
        }
    }

    contentItem: RowLayout {
        id: rowLayout

        spacing: 0

        Heading {
            id: label

            level: 2
            text: root.text
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            maximumLineCount: 1

            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: !buttonsLoader.active
            Layout.maximumWidth: buttonsLoader.active
                                 ? rowLayout.width - rowLayout.spacing - buttonsLoader.Layout.minimumWidth
                                 : -1
        }

        Loader {
            id: buttonsLoader

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: (item as Item)?.Layout.minimumWidth ?? 0

            active: root.actions.length > 0

            sourceComponent: ActionToolBar {
                actions: root.actions
                alignment: Qt.AlignRight
            }
        }
    }
}
