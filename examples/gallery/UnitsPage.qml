pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

Page {
    title: "Units"

    Column {
        spacing: Units.smallSpacing

        SectionHeading { text: "Units" }
        Value { label: "gridUnit"; value: Units.gridUnit }
        Value { label: "small / medium / large spacing"; value: [Units.smallSpacing, Units.mediumSpacing, Units.largeSpacing].join(" / ") }
        Value { label: "durations (ms)"; value: [Units.veryShortDuration, Units.shortDuration, Units.longDuration, Units.veryLongDuration].join(" / ") }
        Value { label: "humanMoment / toolTipDelay"; value: Units.humanMoment + " / " + Units.toolTipDelay }
        Value { label: "cornerRadius"; value: Units.cornerRadius }
        Value { label: "icon size for labels"; value: Units.iconSizes.sizeForLabels }

        Item { width: 1; height: Units.largeSpacing }

        SectionHeading { text: "Icon sizes" }
        Row {
            spacing: Units.largeSpacing
            Repeater {
                model: [Units.iconSizes.small, Units.iconSizes.smallMedium, Units.iconSizes.medium,
                        Units.iconSizes.large, Units.iconSizes.huge]
                delegate: Column {
                    id: sizeSample

                    required property int modelData

                    spacing: Units.smallSpacing
                    Rectangle {
                        width: sizeSample.modelData
                        height: sizeSample.modelData
                        radius: Units.cornerRadius
                        color: "#3daee9"
                    }
                    Text {
                        text: sizeSample.modelData
                        color: "#6e6e6e"
                    }
                }
            }
        }
    }
}
