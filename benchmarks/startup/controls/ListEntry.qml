import QtQuick
import QtQuick.Controls

// One row of the start page's list.
ItemDelegate {
    required property int index

    width: ListView.view.width
    text: "Row " + (index + 1)
}
