pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import org.vyx.tessaryn

// Messages that fill an empty view: one that offers a way on, one that only
// informs, and one that waits.
Page {
    id: placeholdersPage

    title: "Placeholders"

    property int notes: 0
    readonly property alias noteMessage: noteMessage

    GridLayout {
        anchors.fill: parent
        columns: width > Units.gridUnit * 36 ? 3 : 1
        columnSpacing: Units.largeSpacing
        rowSpacing: Units.largeSpacing

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PlaceholderMessage {
                id: noteMessage

                anchors.centerIn: parent
                width: parent.width - Units.largeSpacing * 4
                icon.name: "document-new"
                text: placeholdersPage.notes > 0 ? "Notes written: %1".arg(placeholdersPage.notes) : "No notes yet"
                explanation: "Notes you write show up here."
                helpfulAction: Action {
                    text: "Write a note"
                    icon.name: "list-add"
                    onTriggered: placeholdersPage.notes += 1
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PlaceholderMessage {
                anchors.centerIn: parent
                width: parent.width - Units.largeSpacing * 4
                icon.name: "mail-read"
                text: "Nothing new"
                explanation: "Every message has been read. <a href=\"https://example.org/archive\">The archive</a> keeps the old ones."
                onLinkActivated: link => Qt.openUrlExternally(link)
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            LoadingPlaceholder {
                anchors.centerIn: parent
                width: parent.width - Units.largeSpacing * 4
            }
        }
    }
}
