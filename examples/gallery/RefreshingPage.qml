pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// A list in a scrollable page: pulling it down past its top and holding it
// asks for a refresh, which puts a new message on top.
ScrollablePage {
    id: refreshingPage

    title: "Scrollable page"
    supportsRefreshing: true

    readonly property alias messages: messageModel

    onRefreshingChanged: {
        if (refreshing) {
            refreshTimer.start();
        }
    }

    actions: [
        Action {
            text: "Refresh"
            icon.name: "view-refresh"
            enabled: !refreshingPage.refreshing
            onTriggered: refreshingPage.refreshing = true
        }
    ]

    // Stands for the time a real refresh would take.
    Timer {
        id: refreshTimer

        interval: 1000
        onTriggered: {
            messageModel.insert(0, { subject: "Message %1, fetched by a refresh".arg(messageModel.count + 1) });
            refreshingPage.refreshing = false;
        }
    }

    ListModel {
        id: messageModel

        Component.onCompleted: {
            for (let i = 1; i <= 30; ++i) {
                append({ subject: "Message %1".arg(i) });
            }
        }
    }

    ListView {
        id: messageList

        model: messageModel
        delegate: QQC2.ItemDelegate {
            required property string subject

            width: ListView.view.width
            text: subject
        }
    }
}
