pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A window with a header, a drawer of eight entries and a stack of pages
// whose first page lists twenty rows, of plain Qt Quick Controls.
ApplicationWindow {
    id: window

    readonly property list<string> entries: ["Cards", "Dialogs", "Inline messages", "Subtitle delegates", "Units",
        "Shadowed rectangles", "Icons", "Columns"]

    width: 1000
    height: 700
    visible: true
    title: "Start-up"

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                icon.name: "open-menu-symbolic"
                onClicked: drawer.open()
            }
            Label {
                Layout.fillWidth: true
                text: (stack.currentItem as Page)?.title ?? ""
                elide: Text.ElideRight
            }
        }
    }

    Drawer {
        id: drawer

        width: 300
        height: window.height

        ListView {
            anchors.fill: parent
            model: window.entries
            delegate: ItemDelegate {
                required property string modelData

                width: ListView.view.width
                text: modelData
            }
        }
    }

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: StartPage {}
    }
}
