import QtQuick
import QtQuick.Controls

// Three pages whose header is a tool bar with a title and three buttons.
ApplicationWindow {
    width: 990
    height: 720
    visible: true
    title: "Qt"

    Component {
        id: pageComponent

        Page {
            id: page

            required property int number

            title: "Page " + number
            padding: 18

            header: ToolBar {
                Row {
                    anchors.fill: parent
                    spacing: 4

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 200
                        leftPadding: 18
                        text: page.title
                    }
                    ToolButton {
                        text: "Add"
                        icon.name: "list-add"
                    }
                    ToolButton {
                        text: "Edit"
                        icon.name: "document-edit"
                    }
                    ToolButton {
                        text: "Remove"
                        icon.name: "list-remove"
                    }
                }
            }

            Label {
                text: page.title
            }
        }
    }

    StackView {
        id: stack

        anchors.fill: parent
    }

    Component.onCompleted: {
        for (let number = 1; number <= 3; ++number) {
            stack.push(pageComponent, { number: number });
        }
    }
}
