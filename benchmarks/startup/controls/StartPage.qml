pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

// The first page: a list of twenty rows.
Page {
    title: "Start-up"

    ListView {
        anchors.fill: parent
        clip: true
        model: 20
        delegate: ListEntry {}
    }
}
