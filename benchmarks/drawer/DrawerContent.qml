import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What both drawers show: a title and a column of entries.
ColumnLayout {
    implicitWidth: 300
    spacing: 0

    Label {
        Layout.fillWidth: true
        Layout.margins: 8
        text: "Drawer"
        font.bold: true
    }

    Repeater {
        model: 12

        ItemDelegate {
            required property int index
            Layout.fillWidth: true
            text: "Entry " + (index + 1)
        }
    }

    Item {
        Layout.fillHeight: true
    }
}
