import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// A drawer in a real application window, found through its
// applicationWindow().
TestCase {
    id: testCase
    name: "ApplicationWindowDrawer"
    when: windowShown
    visible: true

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 600
            height: 400
            // No row-wide toolbar: the handle keeps its own place.
            Component.onCompleted: pageStack.globalToolBar.style = ApplicationHeaderStyle.None
            globalDrawer: OverlayDrawer {
                contentItem: Rectangle {
                    implicitWidth: 200
                }
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
        Harness.setStartDragDistance(10);
    }

    function cleanup() {
        Harness.reset();
    }

    function test_globalDrawer() {
        const window = createTemporaryObject(windowComponent, null);
        verify(window);
        waitForRendering(window.contentItem);
        const drawer = window.globalDrawer;
        const handle = drawer.handle;
        compare(drawer.parent, window.overlay);
        verify(drawer.modal);
        verify(!drawer.drawerOpen);
        compare(drawer.width, 200);
        compare(drawer.height, 400);
        compare(handle.parent, window.overlay.parent);
        compare([handle.x, handle.width, handle.height], [4, 30, 30]);
        compare(handle.y + handle.height, 400 - 4);
        // A tap on the handle opens, a click outside closes.
        mouseClick(handle, 20, 15);
        verify(drawer.drawerOpen);
        tryCompare(drawer, "position", 1);
        compare(handle.x, 204);
        mouseClick(window.contentItem, 500, 200);
        tryCompare(drawer, "position", 0);
        tryVerify(() => !drawer.drawerOpen);
        // Non-modal: open, pinned, and the content moves aside.
        drawer.modal = false;
        drawer.drawerOpen = true;
        tryCompare(drawer, "position", 1);
        tryCompare(drawer, "animating", false);
        compare(window.contentItem.anchors.leftMargin, 200);
        drawer.position = 0.3;
        compare(drawer.position, 1);
        verify(!drawer.handleVisible);
    }
}
