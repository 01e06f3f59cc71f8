pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn

// Text fields with actions inside them: a plain one, a search field and a
// password field.
Page {
    id: textFieldsPage

    title: "Text fields"

    property string lastSearch: ""

    FormLayout {
        anchors.left: parent.left
        anchors.right: parent.right

        ActionTextField {
            id: tagField

            FormData.label: "&Tag:"
            Layout.preferredWidth: Units.gridUnit * 16
            placeholderText: "A tag for the picture"
            focusSequence: "Ctrl+L"
            leftActions: [
                Action {
                    text: "Tags"
                    icon.name: "tag"
                }
            ]
            rightActions: [
                Action {
                    text: "Clear the tag"
                    icon.name: "edit-clear"
                    visible: tagField.text.length > 0
                    onTriggered: tagField.clear()
                }
            ]
        }
        SearchField {
            id: searchField

            FormData.label: "Searc&h:"
            Layout.fillWidth: true
            onAccepted: textFieldsPage.lastSearch = text
        }
        QQC2.Label {
            FormData.label: "Searched for:"
            text: textFieldsPage.lastSearch.length > 0 ? textFieldsPage.lastSearch : "Nothing yet"
        }
        PasswordField {
            FormData.label: "&Password:"
            Layout.fillWidth: true
        }
    }
}
