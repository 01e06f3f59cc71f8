pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// A window with a header, a global drawer of eight actions and a page row
// whose first page lists twenty rows.
ApplicationWindow {
    id: window

    width: 1000
    height: 700
    title: "Start-up"

    globalDrawer: GlobalDrawer {
        actions: [
            Action { text: "Cards" },
            Action { text: "Dialogs" },
            Action { text: "Inline messages" },
            Action { text: "Subtitle delegates" },
            Action { text: "Units" },
            Action { text: "Shadowed rectangles" },
            Action { text: "Icons" },
            Action { text: "Columns" }
        ]
    }

    pageStack.initialPage: StartPage {}
}
