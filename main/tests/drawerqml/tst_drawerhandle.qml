import QtQuick
import QtQuick.Controls
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

ShellTestCase {
    id: testCase
    name: "DrawerHandle"

    Component {
        id: drawerComponent
        OverlayDrawer {
            contentItem: Rectangle {
                implicitWidth: 300
                implicitHeight: 200
            }
        }
    }

    Component {
        id: pageStackComponent
        StandInPageStack {}
    }

    Component {
        id: pageComponent
        Item {
            property Item footer
            property Item page
            width: 400
            height: 600
        }
    }

    Component {
        id: footerComponent
        Item {
            height: 40
        }
    }

    Component {
        id: placeholderComponent
        Item {
            width: 36
            height: 36
        }
    }

    function createDrawer(properties) {
        const drawer = createTemporaryObject(drawerComponent, testCase, properties ?? {});
        verify(drawer);
        return drawer;
    }

    // Where the handle floats: (edge, state) -> x, size, visibility.
    function test_floatingGeometry_data() {
        return [
            { tag: "left, closed", edge: Qt.LeftEdge, open: false, x: 4, visible: true },
            { tag: "left, open", edge: Qt.LeftEdge, open: true, x: 304, visible: true },
            { tag: "right, closed", edge: Qt.RightEdge, open: false, x: 766, visible: true },
            { tag: "right, open", edge: Qt.RightEdge, open: true, x: 466, visible: true },
            { tag: "top", edge: Qt.TopEdge, open: false, x: 0, visible: false, bottom: 208 - 4 },
            { tag: "bottom", edge: Qt.BottomEdge, open: false, x: 0, visible: false, bottom: 208 - 4 },
        ];
    }

    function test_floatingGeometry(data) {
        const drawer = createDrawer({ edge: data.edge });
        if (data.open) {
            drawer.drawerOpen = true;
            settle(drawer, 1);
        }
        const handle = drawer.handle;
        compare(handle.visible, data.visible);
        compare(handle.x, data.x);
        compare(handle.width, 30);
        compare(handle.height, 30);
        // Above the bottom, or above the bottom of a drawer shorter than
        // the window.
        compare(handle.y + handle.height, data.bottom ?? testCase.height - Units.smallSpacing);
        compare(handle.parent, Overlay.overlay.parent);
    }

    function test_dragLeft() {
        const drawer = createDrawer();
        const handle = drawer.handle;
        const width = drawer.contentItem.width;
        const start = handle.mapToItem(testCase, 15, 15);
        mousePress(testCase, start.x, start.y);
        verify(drawer.peeking);
        mouseMove(testCase, start.x + 20, start.y);
        fuzzyCompare(drawer.position, (20 + Units.smallSpacing) / width, 1e-9);
        verify(drawer.visible);
        mouseMove(testCase, start.x + 50, start.y);
        fuzzyCompare(drawer.position, (50 + Units.smallSpacing) / width, 1e-9);
        // The handle rides along.
        compare(handle.x, drawer.background.width * drawer.position + Units.smallSpacing);
        mouseRelease(testCase, start.x + 50, start.y);
        verify(!drawer.peeking);
        verify(!drawer.drawerOpen);
        settle(drawer, 0);
    }

    function test_dragRight() {
        const drawer = createDrawer({ edge: Qt.RightEdge });
        const handle = drawer.handle;
        const width = drawer.contentItem.width;
        const start = handle.mapToItem(testCase, 25, 15);
        mousePress(testCase, start.x, start.y);
        mouseMove(testCase, start.x - 200, start.y);
        fuzzyCompare(drawer.position, (200 + Units.smallSpacing) / width, 1e-9);
        mouseRelease(testCase, start.x - 200, start.y);
        verify(drawer.drawerOpen);
        settle(drawer, 1);
    }

    function test_touchDrag() {
        const drawer = createDrawer();
        const start = drawer.handle.mapToItem(testCase, 15, 15);
        const touch = touchEvent(testCase);
        touch.press(0, testCase, start.x, start.y).commit();
        touch.move(0, testCase, start.x + 100, start.y).commit();
        touch.move(0, testCase, start.x + 250, start.y).commit();
        // Touch moves reach the handle on the next frame.
        tryVerify(() => drawer.position > 0.5);
        touch.release(0, testCase, start.x + 250, start.y).commit();
        tryVerify(() => !drawer.peeking);
        verify(drawer.drawerOpen);
        settle(drawer, 1);
    }

    // Press, move by a distance, release: under the drag distance it is a
    // tap that toggles the drawer.
    function test_tap_data() {
        return [
            { tag: "closed, still", open: false, distance: 0, drawerOpen: true },
            { tag: "closed, under drag distance", open: false, distance: 9, drawerOpen: true },
            { tag: "closed, drag distance", open: false, distance: 10, drawerOpen: false },
            { tag: "open, still", open: true, distance: 0, drawerOpen: false },
        ];
    }

    function test_tap(data) {
        const drawer = createDrawer({ drawerOpen: data.open });
        const start = drawer.handle.mapToItem(testCase, 15, 15);
        mousePress(testCase, start.x, start.y);
        if (data.distance > 0) {
            mouseMove(testCase, start.x + data.distance, start.y);
        }
        mouseRelease(testCase, start.x + data.distance, start.y);
        compare(drawer.drawerOpen, data.drawerOpen);
        settle(drawer, data.drawerOpen ? 1 : 0);
        tryCompare(drawer, "visible", data.drawerOpen);
    }

    // A drag with no content width has nothing to divide by.
    function test_dragWithoutContentWidth() {
        const drawer = createDrawer();
        drawer.contentItem.implicitWidth = 0;
        compare(drawer.contentItem.width, 0);
        const start = drawer.handle.mapToItem(testCase, 15, 15);
        mousePress(testCase, start.x, start.y);
        mouseMove(testCase, start.x + 100, start.y);
        compare(drawer.position, 0);
        mouseRelease(testCase, start.x + 100, start.y);
        verify(!drawer.drawerOpen);
        settle(drawer, 0);
        tryCompare(drawer, "visible", false);
    }

    function test_hiddenHandle() {
        Harness.setUnits({ longDuration: 100 });
        const drawer = createDrawer();
        const handle = drawer.handle;
        shell.controlsVisible = false;
        verify(!handle.enabled);
        verify(handle.visible);
        tryCompare(handle, "visible", false);
        compare(handle.opacity, 0);
        compare(handle.transform[0].x, -handle.width);
        shell.controlsVisible = true;
        verify(handle.enabled);
        tryCompare(handle, "opacity", 1);
        tryCompare(handle.transform[0], "x", 0);
    }

    // The bottom margin over what lies under the handle: window footer,
    // a shorter drawer, the page's footer, layers.
    function test_bottomMargin_data() {
        return [
            { tag: "plain", margin: 4 },
            { tag: "window footer", windowFooter: 50, margin: 54 },
            { tag: "shorter drawer", drawerHeight: 500, margin: 104 },
            { tag: "shorter drawer, page footer", drawerHeight: 500, pageFooter: true, margin: 104 },
            { tag: "page footer", pageFooter: true, margin: 44 },
            { tag: "page footer and window footer", pageFooter: true, windowFooter: 50, margin: 94 },
            { tag: "footer of the item's page", pageFooter: true, viaPage: true, margin: 44 },
            { tag: "last page", pageFooter: true, lastItemOnly: true, margin: 44 },
            { tag: "layer without footer", pageFooter: true, layer: true, margin: 4 },
            { tag: "layer with footer", layer: true, layerFooter: true, margin: 44 },
        ];
    }

    function test_bottomMargin(data) {
        Harness.useShortDurations(0);
        const pageStack = createTemporaryObject(pageStackComponent, testCase);
        pageStack.globalToolBar = null;
        const page = createTemporaryObject(pageComponent, testCase);
        const footer = data.pageFooter ? createTemporaryObject(footerComponent, testCase) : null;
        if (data.viaPage) {
            page.page = createTemporaryObject(pageComponent, testCase, { footer: footer });
        } else {
            page.footer = footer;
        }
        if (data.lastItemOnly) {
            pageStack.lastItem = page;
        } else {
            pageStack.contentItem.columns = [page];
        }
        if (data.layer) {
            pageStack.layers.depth = 2;
            pageStack.layers.currentItem = createTemporaryObject(pageComponent, testCase, {
                footer: data.layerFooter ? createTemporaryObject(footerComponent, testCase) : null,
            });
        }
        shell.pageStack = pageStack;
        if (data.windowFooter) {
            shell.footer = createTemporaryObject(footerComponent, testCase, { height: data.windowFooter });
        }
        const drawer = createDrawer(data.drawerHeight ? { modal: false, drawerOpen: false, height: data.drawerHeight } : {});
        tryCompare(drawer.handle.anchors, "bottomMargin", data.margin);
        compare(drawer.handle.y + drawer.handle.height, testCase.height - data.margin);
    }

    // The handle under a page without footer, then over one with.
    function test_marginFollowsColumn() {
        Harness.useShortDurations(0);
        const pageStack = createTemporaryObject(pageStackComponent, testCase);
        const first = createTemporaryObject(pageComponent, testCase, { x: 0 });
        const second = createTemporaryObject(pageComponent, testCase, { x: 400, footer: createTemporaryObject(footerComponent, testCase) });
        pageStack.contentItem.columns = [first, second];
        pageStack.globalToolBar = null;
        shell.pageStack = pageStack;
        const drawer = createDrawer();
        compare(drawer.handle.anchors.bottomMargin, 4);
        pageStack.contentItem.contentX = 400;
        compare(drawer.handle.anchors.bottomMargin, 44);
    }

    function test_toolBarPlaceholder() {
        Harness.setDesktop();
        const pageStack = createTemporaryObject(pageStackComponent, testCase);
        const holder = createTemporaryObject(pageComponent, testCase, { y: 10 });
        const placeholder = createTemporaryObject(placeholderComponent, holder, { x: 50, y: 20 });
        pageStack.globalToolBar.leftHandleAnchor = placeholder;
        shell.pageStack = pageStack;
        const drawer = createDrawer();
        const handle = drawer.handle;
        compare(handle.handleAnchor, placeholder);
        compare([handle.width, handle.height], [36, 36]);
        compare(handle.y, 30);
        verify(handle.hoverEnabled);
        holder.y = 15;
        compare(handle.y, 35);
        // The tooltip follows hovering.
        mouseMove(testCase, handle.x + 1, handle.y + 1);
        tryVerify(() => handle.ToolTip.visible);
        compare(handle.ToolTip.text, "Open drawer");
        mouseMove(testCase, 600, 400);
        tryVerify(() => !handle.ToolTip.visible);
        // An invisible placeholder keeps the y, not the size.
        placeholder.visible = false;
        compare([handle.width, handle.height], [30, 30]);
        compare(handle.y, 35);
        verify(!handle.hoverEnabled);
        // Back to floating at the bottom.
        pageStack.globalToolBar.leftHandleAnchor = null;
        compare(handle.handleAnchor, null);
        tryCompare(handle, "y", testCase.height - 30 - 4);
    }

    function test_placeholderSide_data() {
        return [
            { tag: "left", edge: Qt.LeftEdge, rtl: false, side: "left" },
            { tag: "right", edge: Qt.RightEdge, rtl: false, side: "right" },
            { tag: "left, mirrored", edge: Qt.LeftEdge, rtl: true, side: "right" },
            { tag: "right, mirrored", edge: Qt.RightEdge, rtl: true, side: "left" },
        ];
    }

    function test_placeholderSide(data) {
        const pageStack = createTemporaryObject(pageStackComponent, testCase);
        const left = createTemporaryObject(placeholderComponent, testCase);
        const right = createTemporaryObject(placeholderComponent, testCase);
        pageStack.globalToolBar.leftHandleAnchor = left;
        pageStack.globalToolBar.rightHandleAnchor = right;
        shell.pageStack = pageStack;
        const drawer = createDrawer({ edge: data.edge });
        if (data.rtl) {
            // The popup item mirrors the drawer.
            drawer.contentItem.parent.LayoutMirroring.enabled = true;
        }
        compare(drawer.mirrored, data.rtl);
        compare(drawer.handle.handleAnchor, data.side === "left" ? left : right);
    }

    function test_floatingToolTipOnlyWhilePressed() {
        Harness.setUnits({ toolTipDelay: 1 });
        const drawer = createDrawer();
        const handle = drawer.handle;
        verify(!handle.hoverEnabled);
        mouseMove(testCase, handle.x + 2, handle.y + 15);
        wait(20);
        verify(!handle.ToolTip.visible);
        mousePress(testCase, handle.x + 2, handle.y + 15);
        tryVerify(() => handle.ToolTip.visible);
        mouseRelease(testCase, handle.x + 2, handle.y + 15);
        verify(!handle.ToolTip.visible);
        settle(drawer, 1);
    }

    function test_toolButton() {
        Harness.setDesktop();
        const drawer = createDrawer();
        const handle = drawer.handle;
        const button = TestKit.findItem(handle, item => item instanceof ToolButton);
        verify(button.visible);
        compare([button.width, button.height], [24, 24]);
        compare(button.Accessible.name, "Open drawer");
        mouseClick(button);
        verify(!handle.displayToolTip);
        // The toggle waits for the event loop.
        verify(!drawer.drawerOpen);
        tryVerify(() => drawer.drawerOpen);
        settle(drawer, 1);
        tryVerify(() => handle.displayToolTip);
        compare(button.Accessible.name, "Close drawer");
        button.forceActiveFocus();
        keyClick(Qt.Key_Escape);
        verify(!drawer.drawerOpen);
        settle(drawer, 0);
        // Hidden in tablet mode and after touch input.
        Harness.setTabletMode(true);
        verify(!button.visible);
        Harness.setTabletMode(false);
        Harness.setTouchInput(true);
        verify(!button.visible);
    }

    function test_toolButtonEscapeWithoutPolicy() {
        Harness.setDesktop();
        const drawer = createDrawer({ drawerOpen: true });
        drawer.closePolicy = Popup.NoAutoClose;
        const button = TestKit.findItem(drawer.handle, item => item instanceof ToolButton);
        button.forceActiveFocus();
        keyClick(Qt.Key_Escape);
        wait(10);
        verify(drawer.drawerOpen);
    }

    function test_zAgainstOverlay() {
        const drawer = createDrawer();
        const overlay = drawer.handle.overlay;
        compare(overlay, Overlay.overlay);
        compare(drawer.handle.z, overlay.z - 1);
        drawer.drawerOpen = true;
        compare(drawer.handle.z, overlay.z + 1);
        settle(drawer, 1);
        drawer.modal = false;
        compare(drawer.handle.z, overlay.z - 1);
    }
}
