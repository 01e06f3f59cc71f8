import QtQuick

// A coloured column of the columns page.
Rectangle {
    id: column

    required property string title

    Text {
        anchors.centerIn: parent
        text: column.title
        color: "white"
    }
}
