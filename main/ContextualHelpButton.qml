pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn

// A small help button beside a control: its explanation shows in a tooltip
// on hover, and on click until dismissed.
QQC2.ToolButton {
    id: root

    property alias toolTipText: toolTip.text
    // The tooltip was opened by a click and stays open.
    property bool toolTipVisible: false

    text: qsTr("Show Contextual Help")
    display: QQC2.ToolButton.IconOnly
    icon.name: "help-contextual-symbolic"

    Accessible.description: toolTipText

    Layout.maximumHeight: parent?.height ?? -1

    onReleased: {
        toolTip.delay = toolTipVisible ? Units.toolTipDelay : 0;
        toolTipVisible = !toolTipVisible;
    }

    onActiveFocusChanged: {
        toolTip.delay = Units.toolTipDelay;
        toolTipVisible = false;
    }

    QQC2.ToolTip {
        id: toolTip

        visible: root.hovered || root.toolTipVisible
        timeout: -1

        onVisibleChanged: {
            if (!visible && root.toolTipVisible) {
                root.toolTipVisible = false;
                delay = Units.toolTipDelay;
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.WhatsThisCursor
        acceptedButtons: Qt.NoButton
    }
}
