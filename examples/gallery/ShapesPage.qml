pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

Page {
    title: "Shadowed rectangles and images"

    Flow {
        anchors.fill: parent
        spacing: Units.gridUnit

        ShadowedRectangle {
            width: Units.gridUnit * 4
            height: Units.gridUnit * 4
            radius: Units.cornerRadius * 2
            color: "#3daee9"
            shadow { size: Units.largeSpacing; yOffset: 2; color: Qt.rgba(0, 0, 0, 0.4) }
        }
        ShadowedRectangle {
            width: Units.gridUnit * 4
            height: Units.gridUnit * 4
            radius: Units.cornerRadius
            color: "#fcfcfc"
            border { width: 2; color: "#3daee9" }
            shadow { size: Units.smallSpacing; color: Qt.rgba(0, 0, 0, 0.25) }
        }
        ShadowedRectangle {
            width: Units.gridUnit * 4
            height: Units.gridUnit * 4
            color: "#27ae60"
            corners { topLeftRadius: Units.gridUnit * 2; bottomRightRadius: Units.gridUnit * 2 }
            shadow { size: Units.largeSpacing; color: Qt.rgba(0, 0, 0, 0.3) }
        }
        ShadowedImage {
            width: Units.gridUnit * 6
            height: Units.gridUnit * 4
            radius: Units.cornerRadius * 2
            source: Qt.resolvedUrl("gradient.png")
            border { width: 1; color: "#232629" }
            shadow { size: Units.largeSpacing; yOffset: 2; color: Qt.rgba(0, 0, 0, 0.4) }
        }
    }
}
