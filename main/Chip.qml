pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import "private" as Private

// A compact tag for an attribute, an action or a filter: an optional icon,
// its text and, while closable, a button that asks for its removal. A chip
// that is not closable toggles when clicked.
Templates.Chip {
    id: chip

    property alias labelItem: label

    implicitWidth: layout.implicitWidth
    implicitHeight: toolButton.implicitHeight

    checkable: !closable

    contentItem: RowLayout {
        id: layout

        spacing: 0

        // What is drawn on the chip takes the colours of what shows under
        // it: the Header set's background at rest, the chip's surroundings
        // through the translucent pressed and checked fills.
        Theme.colorSet: Theme.Header
        Theme.inherit: chip.down || chip.checked

        Icon {
            id: icon

            visible: valid
            source: chip.icon.name.length > 0 ? chip.icon.name : chip.icon.source
            color: chip.icon.color
            isMask: chip.iconMask
            Layout.preferredWidth: Units.iconSizes.small
            Layout.preferredHeight: Units.iconSizes.small
            Layout.leftMargin: Units.smallSpacing
        }

        QQC2.Label {
            id: label

            Layout.fillWidth: true
            Layout.minimumWidth: Units.gridUnit * 1.5
            Layout.leftMargin: icon.visible ? Units.smallSpacing : Units.largeSpacing
            Layout.rightMargin: chip.closable ? Units.smallSpacing : Units.largeSpacing
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: chip.text
            color: Theme.textColor
            elide: Text.ElideRight
        }

        QQC2.ToolButton {
            id: toolButton

            visible: chip.closable
            text: qsTr("Remove Tag")
            display: QQC2.AbstractButton.IconOnly
            icon.name: "edit-delete-remove"
            icon.width: Units.iconSizes.sizeForLabels
            icon.height: Units.iconSizes.sizeForLabels

            onClicked: chip.removed()
        }
    }

    background: Private.DefaultChipBackground {}
}
