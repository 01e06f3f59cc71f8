import QtQuick
import QtQuick.Effects

// The same scene from Qt's own items: Rectangle with radius and border, and a
// MultiEffect drop shadow.
Grid {
    id: scene

    property int tick: 0

    columns: 25
    padding: 8
    spacing: 8

    Repeater {
        model: 500

        Item {
            width: 32
            height: 24

            Rectangle {
                id: rectangle
                anchors.fill: parent
                radius: 6
                color: scene.tick % 2 ? "#3daee9" : "#4dbef9"
                border.width: 2
                border.color: "#1d99f3"
                visible: false
            }

            MultiEffect {
                anchors.fill: rectangle
                source: rectangle
                shadowEnabled: true
                shadowBlur: 0.4
                shadowVerticalOffset: 2
                shadowColor: "#80000000"
            }
        }
    }
}
