pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn

// A form in sections. Labels name their fields (Alt and the underlined
// letter focuses the field); narrower than its two columns, the form puts
// each label above its field.
ScrollablePage {
    id: formsPage

    title: "Forms"

    readonly property alias form: settingsForm

    actions: [
        Action {
            id: narrowAction

            text: "Narrow"
            icon.name: "view-split-left-right"
            checkable: true
        }
    ]

    ColumnLayout {
        FormLayout {
            id: settingsForm

            Layout.maximumWidth: narrowAction.checked ? Units.gridUnit * 14 : -1
            Layout.alignment: Qt.AlignHCenter

            Item {
                FormData.label: "Account"
                FormData.isSection: true
            }
            QQC2.TextField {
                FormData.label: "&Name:"
                placeholderText: "Ada Lovelace"
            }
            QQC2.TextField {
                FormData.label: "&E-mail:"
                placeholderText: "ada@example.org"
                inputMethodHints: Qt.ImhEmailCharactersOnly
            }
            // The label names the field inside the row.
            RowLayout {
                FormData.label: "&Picture:"
                FormData.buddyFor: pictureField

                QQC2.TextField {
                    id: pictureField

                    Layout.fillWidth: true
                    placeholderText: "portrait.png"
                }
                QQC2.Button {
                    text: "Choose…"
                }
            }

            Item {
                FormData.label: "Notifications"
                FormData.isSection: true
            }
            QQC2.CheckBox {
                FormData.label: "Send:"
                text: "A daily summary"
                checked: true
            }
            QQC2.CheckBox {
                text: "A mail for every message"
            }
            QQC2.ComboBox {
                FormData.label: "&Sound:"
                model: ["Chime", "Bell", "None"]
            }
            QQC2.SpinBox {
                FormData.label: "&Quiet hours from:"
                from: 0
                to: 23
                value: 22
            }
        }
    }
}
