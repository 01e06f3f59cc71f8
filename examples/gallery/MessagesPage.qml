pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn

// Inline messages of every type.
Page {
    id: messagesPage

    title: "Inline messages"

    actions: [
        Action {
            id: showEveryMessage

            text: "Show every message"
            icon.name: "view-refresh"
            onTriggered: {
                information.visible = true;
                positive.visible = true;
                warning.visible = true;
                error.visible = true;
            }
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Units.largeSpacing

        InlineMessage {
            id: information

            Layout.fillWidth: true
            visible: true
            type: MessageType.Information
            text: "A new version of the gallery is ready."
            showCloseButton: true
        }
        InlineMessage {
            id: positive

            Layout.fillWidth: true
            visible: true
            type: MessageType.Positive
            text: "The settings were saved."
            showCloseButton: true
        }
        InlineMessage {
            id: warning

            Layout.fillWidth: true
            visible: true
            type: MessageType.Warning
            text: "The disk is nearly full."
            actions: [
                Action {
                    text: "Clean up"
                    icon.name: "edit-clear"
                    onTriggered: warning.visible = false
                }
            ]
        }
        InlineMessage {
            id: error

            Layout.fillWidth: true
            visible: true
            type: MessageType.Error
            text: "The file could not be opened."
            showCloseButton: true
        }
        QQC2.Button {
            action: showEveryMessage
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
