pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn

// Overlay sheets over the page: one with a text and a footer, one with a
// long list.
Page {
    id: sheetsPage

    title: "Sheets"

    readonly property alias textSheet: textSheet
    readonly property alias listSheet: listSheet
    property string lastChoice: "Nothing chosen yet"

    actions: [
        Action {
            text: "Text sheet"
            icon.name: "document-preview"
            onTriggered: textSheet.open()
        },
        Action {
            text: "List sheet"
            icon.name: "view-list-details"
            onTriggered: listSheet.open()
        }
    ]

    Column {
        anchors.fill: parent
        spacing: Units.smallSpacing

        Repeater {
            model: sheetsPage.actions
            delegate: QQC2.Button {
                required property Action modelData

                action: modelData
            }
        }
        QQC2.Label {
            text: sheetsPage.lastChoice
        }
    }

    OverlaySheet {
        id: textSheet

        title: "Release notes"

        QQC2.Label {
            Layout.preferredWidth: Units.gridUnit * 25
            wrapMode: Text.WordWrap
            text: "This version brings a gallery page for every component. The sheet keeps its header in view "
                  + "while its content scrolls, and it closes with its close button, the Escape key, a click "
                  + "beside it or a long drag of its content."
        }

        footer: RowLayout {
            Item {
                Layout.fillWidth: true
            }
            QQC2.Button {
                text: "Got it"
                onClicked: {
                    sheetsPage.lastChoice = "Read the notes";
                    textSheet.close();
                }
            }
        }
    }

    OverlaySheet {
        id: listSheet

        title: "Pick a colour"

        ListView {
            implicitWidth: Units.gridUnit * 20
            model: ["Red", "Orange", "Yellow", "Green", "Teal", "Blue", "Indigo", "Violet", "Pink", "Brown",
                    "Grey", "Black", "White", "Gold", "Silver", "Olive", "Navy", "Maroon", "Lime", "Cyan"]
            delegate: QQC2.ItemDelegate {
                required property string modelData

                width: ListView.view.width
                text: modelData
                onClicked: {
                    sheetsPage.lastChoice = "Picked " + modelData;
                    listSheet.close();
                }
            }
        }
    }
}
