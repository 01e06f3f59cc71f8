import QtQuick
import org.vyx.tessaryn

// A page whose content scrolls, made by the window's row from its URL.
Page {
    id: page

    title: "Scrolling"
    flickable: list

    Flickable {
        id: list

        anchors.fill: parent
        contentHeight: 5000
    }
}
