pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// List rows with commands of their own: inline at the end of the row, or
// behind it on a touch device in tablet mode.
Page {
    id: swipeListPage

    title: "Swipe list items"

    readonly property alias mails: mailModel
    property string lastAction: "No command yet"

    ListModel {
        id: mailModel

        ListElement { subject: "Lunch on Friday?"; starred: false }
        ListElement { subject: "The quarterly figures"; starred: true }
        ListElement { subject: "Your parcel is on its way"; starred: false }
        ListElement { subject: "Minutes of the meeting"; starred: false }
        ListElement { subject: "Photos from the trip"; starred: true }
    }

    ListView {
        anchors.fill: parent
        clip: true
        model: mailModel
        header: QQC2.Label {
            width: ListView.view.width
            padding: Units.smallSpacing
            text: swipeListPage.lastAction
        }
        delegate: SwipeListItem {
            id: mailRow

            required property string subject
            required property bool starred
            required property int index

            actions: [
                Action {
                    text: mailRow.starred ? "Unstar" : "Star"
                    icon.name: mailRow.starred ? "starred-symbolic" : "non-starred-symbolic"
                    onTriggered: {
                        swipeListPage.lastAction = (mailRow.starred ? "Unstarred: " : "Starred: ") + mailRow.subject;
                        mailModel.setProperty(mailRow.index, "starred", !mailRow.starred);
                    }
                },
                Action {
                    text: "Delete"
                    icon.name: "edit-delete"
                    onTriggered: {
                        swipeListPage.lastAction = "Deleted: " + mailRow.subject;
                        mailModel.remove(mailRow.index);
                    }
                }
            ]
            contentItem: QQC2.Label {
                text: mailRow.subject
                font.bold: mailRow.starred
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: swipeListPage.lastAction = "Opened: " + subject
        }
    }
}
