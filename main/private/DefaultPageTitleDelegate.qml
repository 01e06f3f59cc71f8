pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import org.vyx.tessaryn

// The page title in one line that elides on the right: it takes at most its
// natural width and gives the room up to the page's actions.
Item {
    id: titleDelegate

    property alias text: heading.text

    implicitWidth: Math.ceil(heading.implicitWidth)
    implicitHeight: Math.ceil(heading.implicitHeight)

    Layout.fillWidth: true
    Layout.minimumWidth: 0
    Layout.maximumWidth: implicitWidth

    Heading {
        id: heading

        anchors.fill: parent
        maximumLineCount: 1
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
