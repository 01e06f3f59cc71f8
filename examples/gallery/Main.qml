import QtQuick
import org.vyx.tessaryn

Window {
    id: root

    width: Units.gridUnit * 24
    height: Units.gridUnit * 44
    visible: true
    color: "#fcfcfc"
    title: "Tessaryn Gallery"

    component Heading: Text {
        font.bold: true
        font.pixelSize: Units.gridUnit
    }

    component GalleryColumn: Rectangle {
        required property string title

        Text {
            anchors.centerIn: parent
            text: parent.title
            color: "white"
        }
    }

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

        Heading { text: "Units" }
        Value { label: "gridUnit"; value: Units.gridUnit }
        Value { label: "small / medium / large spacing"; value: [Units.smallSpacing, Units.mediumSpacing, Units.largeSpacing].join(" / ") }
        Value { label: "durations (ms)"; value: [Units.veryShortDuration, Units.shortDuration, Units.longDuration, Units.veryLongDuration].join(" / ") }
        Value { label: "humanMoment / toolTipDelay"; value: Units.humanMoment + " / " + Units.toolTipDelay }
        Value { label: "cornerRadius"; value: Units.cornerRadius }
        Value { label: "icon size for labels"; value: Units.iconSizes.sizeForLabels }

        Item { width: 1; height: Units.largeSpacing }

        Heading { text: "Icon sizes" }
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
    
        Item { width: 1; height: Units.largeSpacing }

        Heading { text: "Shadowed rectangles and images" }
        Row {
            spacing: Units.gridUnit
            topPadding: Units.smallSpacing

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
                source: "image://gallery/gradient"
                border { width: 1; color: "#232629" }
                shadow { size: Units.largeSpacing; yOffset: 2; color: Qt.rgba(0, 0, 0, 0.4) }
            }
        }
    
        Item { width: 1; height: Units.largeSpacing }

        Heading { text: "Separators" }
        Column {
            width: Units.gridUnit * 20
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
        }

        Item { width: 1; height: Units.largeSpacing }

        Heading { text: "Icons" }
        Row {
            spacing: Units.gridUnit

            Repeater {
                model: [Units.iconSizes.smallMedium, Units.iconSizes.medium, Units.iconSizes.large]
                delegate: Icon {
                    required property int modelData
                    width: modelData
                    height: modelData
                    source: "image://gallery/gradient"
                }
            }
            Icon {
                width: Units.iconSizes.large
                height: Units.iconSizes.large
                source: Qt.rgba(0.15, 0.68, 0.38, 1)
            }
        }

        Item { width: 1; height: Units.largeSpacing }

        Heading { text: "Columns" }
        ColumnView {
            width: Units.gridUnit * 20
            height: Units.gridUnit * 5
            columnWidth: Units.gridUnit * 8
            currentIndex: 2
            clip: true

            GalleryColumn { title: "Column 1"; color: "#3daee9" }
            GalleryColumn { title: "Column 2"; color: "#27ae60" }
            GalleryColumn { title: "Column 3"; color: "#f67400" }
            GalleryColumn { title: "Column 4"; color: "#da4453" }
        }
    }
}
