import QtQuick
import QtQuick.Controls

// A Controls drawer with a plain background and the same content.
Item {
    id: root

    readonly property real position: drawer.position

    // Swiped open from inside its drag margin.
    function dragStart(): point {
        return Qt.point(2, root.height / 2);
    }

    function openDrawer() {
        drawer.open();
    }

    function closeDrawer() {
        drawer.close();
    }

    Drawer {
        id: drawer

        parent: root.Overlay.overlay
        height: root.height
        contentItem: DrawerContent {}
        background: Rectangle {
            color: "white"
        }
    }
}
