pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import org.vyx.tessaryn.dialogs as Dialogs

// A dialog, a prompt and a menu, each opened from an action.
Page {
    id: dialogsPage

    title: "Dialogs"

    readonly property alias dialog: plainDialog
    readonly property alias promptDialog: deletePrompt
    readonly property alias menuDialog: shareMenu
    property string lastChoice: "Nothing chosen yet"

    actions: [
        Action {
            text: "Dialog"
            icon.name: "dialog-messages"
            onTriggered: plainDialog.open()
        },
        Action {
            text: "Prompt"
            icon.name: "edit-delete"
            onTriggered: deletePrompt.open()
        },
        Action {
            text: "Menu"
            icon.name: "document-share"
            onTriggered: shareMenu.open()
        }
    ]

    Column {
        anchors.fill: parent
        spacing: Units.smallSpacing

        Repeater {
            model: dialogsPage.actions
            delegate: QQC2.Button {
                required property Action modelData

                action: modelData
            }
        }
        QQC2.Label {
            text: dialogsPage.lastChoice
        }
    }

    Dialogs.Dialog {
        id: plainDialog

        title: "About the gallery"
        padding: Units.largeSpacing
        standardButtons: Dialogs.Dialog.Close

        QQC2.Label {
            text: "Each page of the gallery shows a family of components."
        }
    }

    Dialogs.PromptDialog {
        id: deletePrompt

        title: "Delete the file?"
        subtitle: "Report.pdf goes to the bin."
        dialogType: Dialogs.PromptDialog.Warning
        standardButtons: Dialogs.Dialog.Ok | Dialogs.Dialog.Cancel
        onAccepted: dialogsPage.lastChoice = "Deleted"
        onRejected: dialogsPage.lastChoice = "Kept"
    }

    Dialogs.MenuDialog {
        id: shareMenu

        title: "Share"
        actions: [
            Action {
                text: "By mail"
                icon.name: "mail-message-new"
                onTriggered: dialogsPage.lastChoice = "Shared by mail"
            },
            Action {
                text: "Copy the link"
                icon.name: "edit-copy"
                onTriggered: dialogsPage.lastChoice = "Link copied"
            }
        ]
    }
}
