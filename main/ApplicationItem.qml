pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of values whose
// type it cannot know, calls of overloaded methods.
// qmllint disable compiler

// An application item whose pages live in a page row.
AbstractApplicationItem {
    id: root

    readonly property alias pageStack: pageRow

    function applicationWindow(): Item {
        return root;
    }

    // The row of whatever the shell's applicationWindow() returns.
    // qmllint disable missing-property
    wideScreen: width >= applicationWindow().pageStack.defaultColumnWidth * 2
    // qmllint enable missing-property

    Component.onCompleted: pageRow.currentItem?.forceActiveFocus()

    PageRow {
        id: pageRow

        // Replace the row's own: the row's key handling and shortcuts call
        // these, so one stroke goes back once.
        function goBack(event: var): void {
            const backEvent = { accepted: false };
            if (currentIndex >= 1) {
                (currentItem as Page)?.backRequested(backEvent);
                if (!backEvent.accepted) {
                    flickBack();
                    backEvent.accepted = true;
                }
            }
            if (event) {
                event.accepted = backEvent.accepted;
            }
            if (Settings.isMobile && !backEvent.accepted && Qt.platform.os !== "ios") {
                Qt.quit();
            }
        }

        function goForward(): void {
            currentIndex = Math.min(depth - 1, currentIndex + 1);
        }

        anchors.fill: parent
        focus: true

        background: Rectangle {
            color: root.color
        }
    }
}
