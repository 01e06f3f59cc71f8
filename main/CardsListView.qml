pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// A list of cards spanning its width, with room around and between them.
ListView {
    id: root

    spacing: Units.largeSpacing * 2
    leftMargin: Units.largeSpacing * 2
    rightMargin: Units.largeSpacing * 2
    topMargin: headerPositioning === ListView.InlineHeader ? 0 : spacing
    headerPositioning: ListView.OverlayHeader
    reuseItems: true

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home) {
            positionViewAtBeginning();
            currentIndex = 0;
            event.accepted = true;
        } else if (event.key === Qt.Key_End) {
            positionViewAtEnd();
            currentIndex = count - 1;
            event.accepted = true;
        }
    }
}
