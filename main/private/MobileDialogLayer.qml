pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import org.vyx.tessaryn.dialogs as Dialogs

// The dialog in which a wide mobile window shows a page: a compact title bar
// with a close icon over an empty slot that the row fills with the page.
Dialogs.Dialog {
    id: root

    clip: true
    modal: true
    topPadding: 0
    leftPadding: 0
    rightPadding: 0
    bottomPadding: 0

    header: AbstractApplicationHeader {
        id: titleBar

        // Follows no row and no page, so it never slides away.
        pageRow: null
        page: null
        minimumHeight: Units.gridUnit * 1.6
        maximumHeight: Units.gridUnit * 1.6
        preferredHeight: Units.gridUnit * 1.6

        // Closed already, the dialog lets the key travel on.
        Keys.onEscapePressed: event => {
            if (root.opened) {
                root.close();
            } else {
                event.accepted = false;
            }
        }

        RowLayout {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter

            // As wide as its text, narrower and elided where the bar is short.
            Heading {
                Layout.leftMargin: Units.largeSpacing
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                text: root.title
                elide: Text.ElideRight
            }

            Item {
                Layout.fillWidth: true
            }

            Icon {
                id: closeIcon

                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: Units.largeSpacing
                Layout.preferredWidth: Units.iconSizes.smallMedium
                Layout.preferredHeight: Units.iconSizes.smallMedium
                source: closeMouseArea.containsMouse ? "window-close" : "window-close-symbolic"
                active: closeMouseArea.containsMouse

                MouseArea {
                    id: closeMouseArea

                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: root.close()
                }
            }
        }
    }

    contentItem: QQC2.Control {
        topPadding: 0
        leftPadding: 0
        rightPadding: 0
        bottomPadding: 0
    }
}
