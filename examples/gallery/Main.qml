pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

ApplicationWindow {
    id: root

    title: "Tessaryn Gallery"

    component SectionHeading: Text {
        font.bold: true
        font.pixelSize: Units.gridUnit
        color: Theme.textColor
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

    // The first page: one button per page of the gallery.
    pageStack.initialPage: Page {
        title: "Tessaryn Gallery"

        Column {
            anchors.fill: parent
            spacing: Units.smallSpacing

            SectionHeading {
                text: "Tessaryn Gallery"
            }

            Repeater {
                model: [
                    { title: "Units", page: unitsPage },
                    { title: "Shadowed rectangles and images", page: shapesPage },
                    { title: "Separators and icons", page: iconsPage },
                    { title: "Columns", page: columnsPage },
                ]
                delegate: QQC2.Button {
                    required property var modelData

                    width: parent.width
                    text: modelData.title
                    onClicked: {
                        root.pageStack.pop(root.pageStack.get(0));
                        root.pageStack.push(modelData.page);
                    }
                }
            }

            QQC2.Button {
                width: parent.width
                text: "Show a passive notification"
                onClicked: root.showPassiveNotification("Saved the gallery's settings", "short", "Undo",
                                                        () => root.showPassiveNotification("Put the settings back"))
            }
        }
    }

    Component.onCompleted: showPassiveNotification("Welcome to the gallery", "long")

    Component {
        id: unitsPage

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
    }

    Component {
        id: shapesPage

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
                    source: "image://gallery/gradient"
                    border { width: 1; color: "#232629" }
                    shadow { size: Units.largeSpacing; yOffset: 2; color: Qt.rgba(0, 0, 0, 0.4) }
                }
            }
        }
    }

    Component {
        id: iconsPage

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
                            source: "image://gallery/gradient"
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
    }

    Component {
        id: columnsPage

        Page {
            title: "Columns"

            ColumnView {
                width: parent.width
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
}
