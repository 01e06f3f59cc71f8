import QtQuick
import QtQuick.Controls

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
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 18
                    text: page.title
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
