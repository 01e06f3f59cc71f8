pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

Page {
    title: "Separators and icons"

    Column {
        width: parent.width
        spacing: Units.smallSpacing

        Text { text: "Normal"; color: "#6e6e6e" }
        Separator { width: parent.width }
        Text { text: "Light"; color: "#6e6e6e" }
        Separator { width: parent.width; weight: Separator.Weight.Light }

        Rectangle {
            width: parent.width
            height: Units.gridUnit * 2
            Theme.colorSet: Theme.Header
            Theme.inherit: false
            color: Theme.backgroundColor

            Row {
                anchors.centerIn: parent
                height: parent.height - Units.largeSpacing * 2
                spacing: Units.largeSpacing

                Text { text: "Header"; color: parent.parent.Theme.textColor; anchors.verticalCenter: parent.verticalCenter }
                Separator { height: parent.height }
                Text { text: "colour set"; color: parent.parent.Theme.textColor; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        Item { width: 1; height: Units.largeSpacing }

        Row {
            spacing: Units.gridUnit

            Repeater {
                model: [Units.iconSizes.smallMedium, Units.iconSizes.medium, Units.iconSizes.large]
                delegate: Icon {
                    required property int modelData
                    width: modelData
                    height: modelData
                    source: Qt.resolvedUrl("gradient.png")
                }
            }
            Icon {
                width: Units.iconSizes.large
                height: Units.iconSizes.large
                source: Qt.rgba(0.15, 0.68, 0.38, 1)
            }
        }
    }
}
