import QtQuick
import QtQuick.Controls
import org.vyx.tessaryn

// A default overlay drawer in a minimal shell.
Item {
    id: root

    readonly property QtObject shell: QtObject {
        readonly property bool controlsVisible: true
        readonly property Item overlay: root.Overlay.overlay
        readonly property real width: root.width
        readonly property real height: root.height
        readonly property Item footer: null
        readonly property QtObject pageStack: null
    }
    readonly property real position: drawer.position

    function applicationWindow(): QtObject {
        return shell;
    }

    // The middle of the handle.
    function dragStart(): point {
        return drawer.handle.mapToItem(root, drawer.handle.width / 2, drawer.handle.height / 2);
    }

    function openDrawer() {
        drawer.drawerOpen = true;
    }

    function closeDrawer() {
        drawer.drawerOpen = false;
    }

    OverlayDrawer {
        id: drawer

        contentItem: DrawerContent {}
    }
}
