pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Chips as tags that can be removed, and as filters that toggle.
Page {
    id: chipsPage

    title: "Chips"

    readonly property alias tags: tagModel
    readonly property list<string> filters: ["Photos", "Videos", "Documents", "Music"]
    property list<string> checkedFilters: []

    actions: [
        Action {
            text: "Restore the tags"
            icon.name: "edit-undo"
            enabled: tagModel.count < 5
            onTriggered: tagModel.fill()
        }
    ]

    ListModel {
        id: tagModel

        function fill(): void {
            clear();
            const tags = ["holiday", "beach", "family", "summer", "sunset"];
            for (let i = 0; i < tags.length; ++i) {
                append({ tag: tags[i] });
            }
        }

        Component.onCompleted: fill()
    }

    Column {
        anchors.fill: parent
        spacing: Units.largeSpacing

        SectionHeading {
            text: "Tags"
        }
        Flow {
            width: parent.width
            spacing: Units.smallSpacing

            Repeater {
                model: tagModel
                delegate: Chip {
                    required property string tag
                    required property int index

                    text: tag
                    icon.name: "tag"
                    onRemoved: tagModel.remove(index)
                }
            }
        }

        SectionHeading {
            text: "Filters"
        }
        Flow {
            width: parent.width
            spacing: Units.smallSpacing

            Repeater {
                model: chipsPage.filters
                delegate: Chip {
                    required property string modelData

                    text: modelData
                    closable: false
                    onToggled: chipsPage.checkedFilters = checked
                               ? chipsPage.checkedFilters.concat([modelData])
                               : chipsPage.checkedFilters.filter(filter => filter !== modelData)
                }
            }
        }
        QQC2.Label {
            text: chipsPage.checkedFilters.length > 0 ? "Showing " + chipsPage.checkedFilters.join(", ") : "Showing everything"
        }
    }
}
