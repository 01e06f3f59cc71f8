pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// A soft shadow strip, darkest along its edge side, that a component lays
// along one of its sides.
Item {
    id: shadow

    property int edge: Qt.LeftEdge
    property int radius: Math.trunc(Units.cornerRadius)

    implicitWidth: radius
    implicitHeight: radius

    Rectangle {
        id: gradientRect

        // The gradient runs from top to bottom: sideways strips swap the
        // size and turn it so that its start faces the edge.
        readonly property bool sideways: shadow.edge === Qt.LeftEdge || shadow.edge === Qt.RightEdge

        width: sideways ? shadow.height : shadow.width
        height: sideways ? shadow.width : shadow.height
        x: shadow.width / 2 - width / 2
        y: shadow.height / 2 - height / 2
        rotation: shadow.edge === Qt.LeftEdge ? 270 : (shadow.edge === Qt.RightEdge ? 90 : (shadow.edge === Qt.BottomEdge ? 180 : 0))

        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: Qt.rgba(0, 0, 0, 0.25)
            }
            GradientStop {
                position: 0.20
                color: Qt.rgba(0, 0, 0, 0.1)
            }
            GradientStop {
                position: 0.35
                color: Qt.rgba(0, 0, 0, 0.02)
            }
            GradientStop {
                position: 1.0
                color: "transparent"
            }
        }
    }
}
