import QtQuick
import org.vyx.tessaryn.primitives

// 500 rounded rectangles with a border and a drop shadow.
Grid {
    id: scene

    property int tick: 0

    columns: 25
    padding: 8
    spacing: 8

    Repeater {
        model: 500

        ShadowedRectangle {
            width: 32
            height: 24
            radius: 6
            color: scene.tick % 2 ? "#3daee9" : "#4dbef9"
            border.width: 2
            border.color: "#1d99f3"
            shadow.size: 6
            shadow.yOffset: 2
            shadow.color: "#80000000"
        }
    }
}
