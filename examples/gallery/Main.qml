import QtQuick
import org.vyx.tessaryn

Window {
    id: root

    width: Units.gridUnit * 24
    height: Units.gridUnit * 22
    visible: true
    color: "#fcfcfc"
    title: "Tessaryn Gallery"

    component Value: Row {
        required property string label
        required property var value

        spacing: Units.largeSpacing

        Text {
            width: Units.gridUnit * 12
            text: parent.label
            color: "#6e6e6e"
        }
        Text {
            text: String(parent.value)
            color: "#232629"
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: Units.gridUnit
        spacing: Units.smallSpacing

        Text {
            text: "Units"
            font.bold: true
            font.pixelSize: Units.gridUnit
        }
        Value { label: "gridUnit"; value: Units.gridUnit }
        Value { label: "small / medium / large spacing"; value: [Units.smallSpacing, Units.mediumSpacing, Units.largeSpacing].join(" / ") }
        Value { label: "durations (ms)"; value: [Units.veryShortDuration, Units.shortDuration, Units.longDuration, Units.veryLongDuration].join(" / ") }
        Value { label: "humanMoment / toolTipDelay"; value: Units.humanMoment + " / " + Units.toolTipDelay }
        Value { label: "cornerRadius"; value: Units.cornerRadius }
        Value { label: "icon size for labels"; value: Units.iconSizes.sizeForLabels }

        Item { width: 1; height: Units.largeSpacing }

        Text {
            text: "Icon sizes"
            font.bold: true
            font.pixelSize: Units.gridUnit
        }
        Row {
            spacing: Units.largeSpacing
            Repeater {
                model: [Units.iconSizes.small, Units.iconSizes.smallMedium, Units.iconSizes.medium,
                        Units.iconSizes.large, Units.iconSizes.huge]
                delegate: Column {
                    required property int modelData
                    spacing: Units.smallSpacing
                    Rectangle {
                        width: parent.modelData
                        height: parent.modelData
                        radius: Units.cornerRadius
                        color: "#3daee9"
                    }
                    Text {
                        text: parent.modelData
                        color: "#6e6e6e"
                    }
                }
            }
        }
    }
}
