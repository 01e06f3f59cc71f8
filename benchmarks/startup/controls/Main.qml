pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

// The gallery's start page built of plain Qt Quick Controls.
ApplicationWindow {
    id: window

    width: 1000
    height: 700
    title: "Tessaryn Gallery"

    readonly property list<string> titles: ["Cards", "Dialogs", "Inline messages", "Subtitle delegates", "Units",
        "Shadowed rectangles and images", "Separators and icons", "Columns"]

    header: ToolBar {
        Row {
            anchors.fill: parent
            spacing: 6

            ToolButton {
                text: "☰"
                onClicked: drawer.open()
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Tessaryn Gallery"
                font.pixelSize: 20
            }
        }
    }

    Drawer {
        id: drawer

        width: 300
        height: window.height

        ListView {
            anchors.fill: parent
            model: window.titles
            delegate: ItemDelegate {
                required property string modelData

                width: ListView.view.width
                text: modelData
                onClicked: drawer.close()
            }
        }
    }

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: Page {
            Column {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 6

                Label {
                    text: "Tessaryn Gallery"
                    font.bold: true
                    font.pixelSize: 18
                }
                Frame {
                    width: parent.width

                    Column {
                        width: parent.width

                        Repeater {
                            model: window.titles
                            delegate: ItemDelegate {
                                required property string modelData

                                width: parent.width
                                text: modelData
                            }
                        }
                    }
                }
                Button {
                    width: parent.width
                    text: "Show a passive notification"
                }
            }
        }
    }
}
