import QtQuick
import QtQuick.Controls
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import org.vyx.tessaryn.testsupport

ShellTestCase {
    id: testCase
    name: "DrawerTemplate"

    Component {
        id: drawerComponent
        Templates.OverlayDrawer {
            contentItem: Rectangle {
                implicitWidth: 300
                implicitHeight: 200
            }
            background: Rectangle {}
        }
    }

    Component {
        id: contentComponent
        Rectangle {}
    }

    Component {
        id: applicationWindowComponent
        ApplicationWindow {
            width: 400
            height: 300
            visible: true
            menuBar: Rectangle {
                implicitHeight: 20
            }
            header: Rectangle {
                implicitHeight: 30
            }
            footer: Rectangle {
                implicitHeight: 40
            }
        }
    }

    function createDrawer(properties) {
        const drawer = createTemporaryObject(drawerComponent, testCase, properties ?? {});
        verify(drawer);
        return drawer;
    }

    function test_defaults() {
        const drawer = createDrawer();
        compare(drawer.edge, Qt.LeftEdge);
        verify(drawer.modal);
        verify(drawer.dim);
        verify(drawer.interactive);
        verify(!drawer.drawerOpen);
        verify(!drawer.collapsible);
        verify(!drawer.collapsed);
        compare(drawer.collapsedSize, Units.iconSizes.medium);
        compare(drawer.z, 100);
        compare([drawer.leftPadding, drawer.topPadding, drawer.rightPadding, drawer.bottomPadding], [4, 4, 4, 4]);
        compare(drawer.handleOpenToolTip, "Close drawer");
        compare(drawer.handleClosedToolTip, "Open drawer");
        verify(drawer.handleVisible);
        compare(drawer.handle.drawer, drawer);
        compare(drawer.parent, Overlay.overlay);
        compare(drawer.Theme.colorSet, Theme.View);
        shell.controlsVisible = false;
        verify(!drawer.handleVisible);
    }

    function test_declaredOpen() {
        const drawer = createDrawer({ drawerOpen: true });
        // Fully open at once, without the opening animation.
        verify(drawer.visible);
        compare(drawer.position, 1);
        verify(!drawer.animating);
    }

    function test_openCloseFollowVisibility() {
        const drawer = createDrawer();
        drawer.open();
        verify(drawer.drawerOpen);
        settle(drawer, 1);
        drawer.close();
        tryVerify(() => !drawer.drawerOpen);
        settle(drawer, 0);
        drawer.drawerOpen = true;
        verify(drawer.visible);
        settle(drawer, 1);
        // The base close policy: a press outside.
        mousePress(testCase, 700, 300);
        mouseRelease(testCase, 700, 300);
        tryVerify(() => !drawer.drawerOpen);
        settle(drawer, 0);
    }

    function test_animating() {
        Harness.setUnits({ longDuration: 100 });
        const drawer = createDrawer();
        verify(!drawer.animating);
        drawer.drawerOpen = true;
        tryCompare(drawer, "animating", true);
        settle(drawer, 1);
        drawer.drawerOpen = false;
        tryCompare(drawer, "animating", true);
        settle(drawer, 0);
        // The position reset counts as well.
        drawer.peeking = true;
        drawer.position = 0.8;
        drawer.peeking = false;
        verify(drawer.animating);
        settle(drawer, 1);
        // Closed during the opening: nothing stays animating.
        drawer.drawerOpen = false;
        settle(drawer, 0);
        drawer.drawerOpen = true;
        tryVerify(() => drawer.position > 0);
        drawer.drawerOpen = false;
        settle(drawer, 0);
    }

    // A drag released at a position: settles by position > 0.5 in
    // position x longDuration.
    function test_release_data() {
        return [
            { tag: "closed, 0.5", open: false, position: 0.5, drawerOpen: false, duration: 100 },
            { tag: "closed, 0.51", open: false, position: 0.51, drawerOpen: true, duration: 102 },
            { tag: "closed, 0.3", open: false, position: 0.3, drawerOpen: false, duration: 60 },
            { tag: "open, 0.9", open: true, position: 0.9, drawerOpen: true, duration: 180 },
            { tag: "open, 0.2", open: true, position: 0.2, drawerOpen: false, duration: 40 },
        ];
    }

    function test_release(data) {
        const drawer = createDrawer({ drawerOpen: data.open });
        Harness.setUnits({ longDuration: 200 });
        const reset = drawer.__internal.positionResetAnim;
        drawer.peeking = true;
        drawer.position = data.position;
        verify(drawer.visible);
        drawer.peeking = false;
        compare(drawer.drawerOpen, data.drawerOpen);
        compare(reset.to, data.drawerOpen ? 1 : 0);
        compare(reset.animations[0].duration, data.duration);
        settle(drawer, data.drawerOpen ? 1 : 0);
        compare(drawer.drawerOpen, data.drawerOpen);
        tryCompare(drawer, "visible", data.drawerOpen);
    }

    function test_peekingKeepsVisible() {
        const drawer = createDrawer();
        drawer.peeking = true;
        drawer.position = 0.2;
        verify(drawer.visible);
        drawer.visible = false;
        verify(drawer.visible);
        drawer.peeking = false;
        settle(drawer, 0);
    }

    function test_collapseRules_data() {
        return [
            { tag: "mobile, collapsible", mobile: true, modal: false, set: { collapsible: true }, collapsible: false, collapsed: false },
            { tag: "mobile, collapsed", mobile: true, modal: false, set: { collapsed: true }, collapsible: false, collapsed: false },
            { tag: "mobile, both", mobile: true, modal: false, set: { collapsible: true, collapsed: true }, collapsible: false, collapsed: false },
            { tag: "desktop, modal", mobile: false, modal: true, set: { collapsible: true }, collapsible: false, collapsed: false },
            { tag: "desktop, not collapsible", mobile: false, modal: false, set: { collapsed: true }, collapsible: false, collapsed: false },
            { tag: "desktop, non-modal", mobile: false, modal: false, set: { collapsible: true, collapsed: true }, collapsible: true, collapsed: true },
            { tag: "desktop, made modal", mobile: false, modal: false, set: { collapsible: true, collapsed: true, modal: true }, collapsible: false, collapsed: false },
            { tag: "desktop, no longer collapsible", mobile: false, modal: false, set: { collapsible: true, collapsed: true }, then: { collapsible: false }, collapsible: false, collapsed: false },
        ];
    }

    function test_collapseRules(data) {
        if (!data.mobile) {
            Harness.setDesktop();
        }
        const drawer = createDrawer({ modal: data.modal });
        for (const name in data.set) {
            drawer[name] = data.set[name];
        }
        for (const name in data.then ?? {}) {
            drawer[name] = data.then[name];
        }
        compare(drawer.collapsible, data.collapsible);
        compare(drawer.collapsed, data.collapsed);
    }

    function test_collapseBeforeCompletion() {
        // Before completion only the mobile rule holds.
        Harness.setDesktop();
        const drawer = createDrawer({ collapsible: true, collapsed: true });
        verify(drawer.collapsible);
        verify(drawer.collapsed);
        Harness.setMobile(true);
        const mobileDrawer = createDrawer({ modal: false, collapsible: true, collapsed: true });
        verify(!mobileDrawer.collapsible);
        verify(!mobileDrawer.collapsed);
    }

    // Implicit sizes by edge and state, the window limiting them.
    function test_sizes_data() {
        return [
            { tag: "left collapsed", edge: Qt.LeftEdge, collapsed: true, windowWidth: 1000, width: 40 },
            { tag: "left collapsed, narrow window", edge: Qt.LeftEdge, collapsed: true, windowWidth: 30, width: 24 },
            { tag: "right collapsed", edge: Qt.RightEdge, collapsed: true, windowWidth: 1000, width: 40 },
            { tag: "left expanded, limited", edge: Qt.LeftEdge, contentWidth: 1200, windowWidth: 1001, width: 801 },
            { tag: "left expanded, no paddings added", edge: Qt.LeftEdge, contentWidth: 300, windowWidth: 1000, width: 300 },
            { tag: "left expanded, window height", edge: Qt.LeftEdge, contentWidth: 300, windowWidth: 1000, windowHeight: 700, height: 700 },
            { tag: "top expanded", edge: Qt.TopEdge, contentHeight: 500, windowWidth: 900, windowHeight: 600, width: 900, height: 240 },
            { tag: "top expanded, small", edge: Qt.TopEdge, contentHeight: 100, windowHeight: 600, height: 108 },
            { tag: "bottom collapsed", edge: Qt.BottomEdge, collapsed: true, windowHeight: 600, height: 40 },
            { tag: "bottom collapsed, low window", edge: Qt.BottomEdge, collapsed: true, windowHeight: 45, height: 36 },
        ];
    }

    function test_sizes(data) {
        Harness.setDesktop();
        Harness.useShortDurations(0);
        shell.width = data.windowWidth ?? 800;
        shell.height = data.windowHeight ?? 600;
        const content = createTemporaryObject(contentComponent, testCase, {
            implicitWidth: data.contentWidth ?? 0,
            implicitHeight: data.contentHeight ?? 0,
        });
        const drawer = createDrawer({ edge: data.edge, modal: false, collapsedSize: 32, contentItem: content });
        if (data.collapsed) {
            drawer.collapsible = true;
            drawer.collapsed = true;
        }
        if (data.width !== undefined) {
            tryCompare(drawer, "implicitWidth", data.width);
        }
        if (data.height !== undefined) {
            tryCompare(drawer, "implicitHeight", data.height);
        }
    }

    function test_collapseAnimates() {
        Harness.setDesktop();
        Harness.setUnits({ longDuration: 200 });
        const drawer = createDrawer({ modal: false, collapsedSize: 32, collapsible: true });
        compare(drawer.implicitWidth, 300);
        drawer.collapsed = true;
        tryVerify(() => drawer.implicitWidth < 300 && drawer.implicitWidth > 40);
        tryCompare(drawer, "implicitWidth", 40);
        drawer.collapsed = false;
        tryVerify(() => drawer.implicitWidth > 40 && drawer.implicitWidth < 300);
        tryCompare(drawer, "implicitWidth", 300);
    }

    function test_iconDefaults_data() {
        return [
            { tag: "left", edge: Qt.LeftEdge, open: "view-left-close", closed: "view-left-new" },
            { tag: "right", edge: Qt.RightEdge, open: "view-right-close", closed: "view-right-new" },
            { tag: "top", edge: Qt.TopEdge, open: "view-left-close", closed: "view-left-new" },
            { tag: "bottom", edge: Qt.BottomEdge, open: "view-left-close", closed: "view-left-new" },
        ];
    }

    function test_iconDefaults(data) {
        const drawer = createDrawer();
        drawer.edge = data.edge;
        compare(drawer.handleOpenIcon.source, data.open);
        compare(drawer.handleClosedIcon.source, data.closed);
        // An icon written by the application stays.
        drawer.handleClosedIcon.source = "go-next";
        drawer.edge = data.edge === Qt.RightEdge ? Qt.LeftEdge : Qt.RightEdge;
        compare(drawer.handleClosedIcon.source, "go-next");
    }

    function test_dragMargin_data() {
        return [
            { tag: "left", edge: Qt.LeftEdge, enabled: true, margin: 10 },
            { tag: "right", edge: Qt.RightEdge, enabled: true, margin: 10 },
            { tag: "top", edge: Qt.TopEdge, enabled: true, margin: 0 },
            { tag: "bottom", edge: Qt.BottomEdge, enabled: true, margin: 0 },
            { tag: "left, disabled", edge: Qt.LeftEdge, enabled: false, margin: 0 },
        ];
    }

    function test_dragMargin(data) {
        const drawer = createDrawer({ edge: data.edge, enabled: data.enabled });
        compare(drawer.dragMargin, data.margin);
        Harness.setStartDragDistance(30);
        compare(drawer.dragMargin, data.margin === 0 ? 0 : Units.gridUnit);
    }

    function test_colorSets() {
        const drawer = createDrawer();
        compare(drawer.contentItem.Theme.colorSet, Theme.View);
        compare(drawer.background.Theme.colorSet, Theme.View);
        drawer.modal = false;
        compare(drawer.Theme.colorSet, Theme.Window);
        compare(drawer.contentItem.Theme.colorSet, Theme.Window);
        compare(drawer.background.Theme.colorSet, Theme.Window);
    }

    function test_toolTipBackAfterChange() {
        const drawer = createDrawer();
        drawer.handle.displayToolTip = false;
        drawer.drawerOpen = true;
        verify(!drawer.handle.displayToolTip);
        tryVerify(() => drawer.handle.displayToolTip);
        settle(drawer, 1);
    }

    // Below the window's menu bar and header, above its footer, unless
    // modal.
    function test_inApplicationWindow() {
        const window = createTemporaryObject(applicationWindowComponent, null);
        waitForRendering(window.contentItem);
        shell.overlay = window.contentItem.Overlay.overlay;
        const drawer = createTemporaryObject(drawerComponent, window.contentItem, { modal: false, drawerOpen: true });
        tryCompare(drawer, "y", 50);
        compare(drawer.height, 300 - 50 - 40);
        drawer.modal = true;
        compare(drawer.y, 0);
        compare(drawer.height, 300);
        const topDrawer = createTemporaryObject(drawerComponent, window.contentItem, { modal: false, edge: Qt.TopEdge });
        compare(topDrawer.parent, window.contentItem);
        compare(topDrawer.height, topDrawer.implicitHeight);
    }
}
