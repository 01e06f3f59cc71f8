pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import org.vyx.tessaryn.private as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know.
// qmllint disable compiler

// A link that opens its URL on a primary click and offers to copy it from
// its context menu.
LinkButton {
    id: button

    property string url

    text: url
    enabled: url.length > 0
    visible: text.length > 0
    acceptedButtons: Qt.LeftButton | Qt.RightButton

    Accessible.name: text
    Accessible.description: text !== url
                            ? qsTr("Open link %1", "@info:whatsthis").arg(url)
                            : qsTr("Open link", "@info:whatsthis")

    onPressed: mouse => {
        if (mouse.button === Qt.RightButton) {
            if (mouse.x !== undefined && mouse.y !== undefined) {
                menu.popup(button, mouse.x, mouse.y);
            } else {
                menu.popup(button);
            }
        }
    }

    onClicked: mouse => {
        if (mouse.button !== Qt.RightButton) {
            Qt.openUrlExternally(url);
        }
    }

    QQC2.ToolTip {
        text: button.url
        visible: button.text !== button.url && button.mouseArea.containsMouse
    }

    QQC2.Menu {
        id: menu

        QQC2.MenuItem {
            text: qsTr("Copy Link to Clipboard")
            icon.name: "edit-copy"
            onClicked: Private.CopyHelperPrivate.copyTextToClipboard(button.url)
        }
    }
}
