pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import org.vyx.tessaryn.delegates as Delegates

// The four subtitle delegates in one list.
Page {
    id: delegatesPage

    title: "Subtitle delegates"

    property bool compact: false

    actions: [
        Action {
            text: delegatesPage.compact ? "Show icons" : "Hide icons"
            icon.name: "view-list-details"
            onTriggered: delegatesPage.compact = !delegatesPage.compact
        }
    ]

    QQC2.ButtonGroup {
        id: radioGroup
    }

    ListView {
        id: delegateList

        anchors.fill: parent
        clip: true
        model: 4
        delegate: Loader {
            id: row

            required property int index

            width: ListView.view.width
            sourceComponent: [plainDelegate, checkDelegate, radioDelegate, switchDelegate][index]
        }
    }

    Component {
        id: plainDelegate

        Delegates.SubtitleDelegate {
            text: "Report.pdf"
            subtitle: "Opened yesterday"
            icon.name: delegatesPage.compact ? "" : "document-open"
        }
    }
    Component {
        id: checkDelegate

        Delegates.CheckSubtitleDelegate {
            text: "Back up every night"
            subtitle: "To the external disk"
            checked: true
            icon.name: delegatesPage.compact ? "" : "document-save"
        }
    }
    Component {
        id: radioDelegate

        Delegates.RadioSubtitleDelegate {
            text: "Dark colours"
            subtitle: "Follows the system"
            icon.name: delegatesPage.compact ? "" : "color-management"
            QQC2.ButtonGroup.group: radioGroup
        }
    }
    Component {
        id: switchDelegate

        Delegates.SwitchSubtitleDelegate {
            text: "Notifications"
            subtitle: "Show a message when a job ends"
            icon.name: delegatesPage.compact ? "" : "preferences-desktop-notification"
        }
    }
}
