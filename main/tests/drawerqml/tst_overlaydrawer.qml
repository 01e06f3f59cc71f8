import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

ShellTestCase {
    id: testCase
    name: "OverlayDrawer"

    MouseArea {
        id: page
        anchors.fill: parent
    }

    SignalSpy {
        id: pageClicks
        target: page
        signalName: "clicked"
    }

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
        id: menuComponent
        Menu {
            // As the system's menus stand: above drawers.
            z: OverlayZStacking.z

            MenuItem {
                text: "Item"
            }
        }
    }

    Component {
        id: toolBarComponent
        ToolBar {}
    }

    Component {
        id: applicationHeaderComponent
        AbstractApplicationHeader {}
    }

    Component {
        id: plainHeaderComponent
        Item {}
    }

    Component {
        id: columnWithToolBar
        ColumnLayout {
            ToolBar {}
        }
    }

    Component {
        id: placeholderComponent
        Rectangle {
            width: 36
            height: 36
            Theme.inherit: false
            Theme.colorSet: Theme.Header
        }
    }

    function prepare() {
        pageClicks.clear();
    }

    function createDrawer(properties) {
        const drawer = createTemporaryObject(drawerComponent, testCase, properties ?? {});
        verify(drawer);
        return drawer;
    }

    function iconLoader(drawer) {
        return TestKit.findItem(drawer.handle, item => item instanceof Loader);
    }

    function handleGraphics(drawer) {
        return TestKit.findItem(drawer.handle, item => item instanceof ShadowedRectangle);
    }

    function edgeShadow(drawer) {
        return TestKit.findItem(drawer.background, item => item.edge !== undefined && item.radius !== undefined);
    }

    function separators(drawer) {
        const separator = drawer.background.children.find(item => item instanceof Separator);
        const band = drawer.background.children.find(item => item.shouldUseSegmentedStyle !== undefined);
        return [separator, band];
    }

    function iconFile(drawer) {
        const source = iconLoader(drawer).source.toString();
        return source === "" ? "" : source.slice(source.lastIndexOf("/") + 1);
    }

    function test_defaults() {
        const drawer = createDrawer();
        verify(drawer.modal);
        verify(!drawer.drawerOpen);
        verify(!drawer.visible);
        compare(drawer.position, 0);
        verify(drawer.interactive);
        verify(!drawer.focus);
        compare(drawer.closePolicy, Popup.CloseOnEscape | Popup.CloseOnReleaseOutside);
        verify(drawer.handleVisible);
        compare(drawer.width, 300);
        compare(drawer.height, testCase.height);
    }

    function test_closesOnEscapeAndOutside_data() {
        return [
            { tag: "Escape", close: () => keyClick(Qt.Key_Escape) },
            { tag: "release outside", close: () => mouseClick(testCase, 600, 300) },
        ];
    }

    function test_closesOnEscapeAndOutside(data) {
        const drawer = createDrawer();
        drawer.drawerOpen = true;
        settle(drawer, 1);
        data.close();
        settle(drawer, 0);
        verify(!drawer.drawerOpen);
        verify(!drawer.visible);
        // The click outside closed the drawer without reaching the page.
        compare(pageClicks.count, 0);
    }

    function test_escapeGoesToMenuAbove() {
        const drawer = createDrawer();
        drawer.drawerOpen = true;
        settle(drawer, 1);
        const menu = createTemporaryObject(menuComponent, testCase, { parent: Overlay.overlay });
        menu.open();
        tryCompare(menu, "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(menu, "visible", false);
        verify(drawer.drawerOpen);
        keyClick(Qt.Key_Escape);
        settle(drawer, 0);
        verify(!drawer.drawerOpen);
    }

    function test_escapeWithoutCloseOnEscape() {
        const drawer = createDrawer();
        drawer.closePolicy = Popup.CloseOnReleaseOutside;
        drawer.drawerOpen = true;
        settle(drawer, 1);
        keyClick(Qt.Key_Escape);
        wait(20);
        verify(drawer.drawerOpen);
        compare(drawer.position, 1);
    }

    function test_nonModalPinnedOpen() {
        const drawer = createDrawer({ modal: false });
        // Open from the start, without an opening animation.
        verify(drawer.drawerOpen);
        verify(drawer.visible);
        compare(drawer.position, 1);
        verify(!drawer.animating);
        verify(!drawer.handleVisible);
        compare(drawer.closePolicy, Popup.NoAutoClose);
        drawer.position = 0.5;
        compare(drawer.position, 1);
        keyClick(Qt.Key_Escape);
        mouseClick(testCase, 600, 300);
        verify(drawer.drawerOpen);
        compare(pageClicks.count, 1);
        // Closing by the application still works, and shows the handle.
        drawer.drawerOpen = false;
        settle(drawer, 0);
        verify(!drawer.visible);
        verify(drawer.handleVisible);
    }

    // Opened non-modal it stands beside the overlay; made modal it is back
    // in it, dimmed behind and closing on a click outside.
    function test_overlayMembership() {
        const drawer = createDrawer({ modal: false });
        const popupItem = drawer.background.parent;
        drawer.drawerOpen = false;
        settle(drawer, 0);
        drawer.drawerOpen = true;
        settle(drawer, 1);
        compare(popupItem.parent, Overlay.overlay.parent);
        mouseClick(testCase, 600, 300);
        compare(pageClicks.count, 1);
        drawer.modal = true;
        compare(popupItem.parent, Overlay.overlay);
        mouseClick(testCase, 600, 300);
        settle(drawer, 0);
        compare(pageClicks.count, 1);
    }

    // A press during the settling after a release: the drag leads.
    function test_dragDuringReset() {
        Harness.setUnits({ longDuration: 5000 });
        const drawer = createDrawer();
        dragHandle(drawer, 0.8 * drawer.contentItem.width, 4);
        verify(drawer.animating);
        const start = drawer.handle.mapToItem(testCase, 15, 15);
        mousePress(testCase, start.x, start.y);
        verify(!drawer.animating);
        const position = drawer.position;
        wait(50);
        compare(drawer.position, position);
        mouseMove(testCase, start.x - 100, start.y);
        // startX drops the fraction of the press point.
        fuzzyCompare(drawer.position, (start.x - 100 - 15) / drawer.contentItem.width, 1 / drawer.contentItem.width);
        Harness.setUnits({ longDuration: 1 });
        mouseRelease(testCase, start.x - 100, start.y);
        settle(drawer, 1);
    }

    function test_handleHiddenWithControls() {
        const drawer = createDrawer();
        verify(drawer.handleVisible);
        shell.controlsVisible = false;
        verify(!drawer.handleVisible);
        tryCompare(drawer.handle, "visible", false);
    }

    // Which handle icon file is loaded: edge, icon sources, direction.
    function test_iconChoice_data() {
        return [
            { tag: "left, default sources", edge: Qt.LeftEdge, clear: false, rtl: false, file: "GenericDrawerIcon.qml" },
            { tag: "right, default sources", edge: Qt.RightEdge, clear: false, rtl: false, file: "GenericDrawerIcon.qml" },
            { tag: "left, cleared", edge: Qt.LeftEdge, clear: true, rtl: false, file: "MenuIcon.qml" },
            { tag: "right, cleared", edge: Qt.RightEdge, clear: true, rtl: false, file: "" },
            { tag: "top, cleared", edge: Qt.TopEdge, clear: true, rtl: false, file: "" },
            { tag: "left, cleared, rtl", edge: Qt.LeftEdge, clear: true, rtl: true, file: "" },
            { tag: "right, cleared, rtl", edge: Qt.RightEdge, clear: true, rtl: true, file: "MenuIcon.qml" },
            { tag: "top, cleared, rtl", edge: Qt.TopEdge, clear: true, rtl: true, file: "MenuIcon.qml" },
            { tag: "name only", edge: Qt.RightEdge, clear: true, names: true, rtl: false, file: "GenericDrawerIcon.qml" },
        ];
    }

    function test_iconChoice(data) {
        if (data.rtl) {
            Harness.setLayoutDirection(Qt.RightToLeft);
        }
        const drawer = createDrawer({ edge: data.edge });
        if (data.clear) {
            drawer.handleOpenIcon.source = null;
            drawer.handleClosedIcon.source = null;
        }
        if (data.names) {
            drawer.handleOpenIcon.name = "go-next";
            drawer.handleClosedIcon.name = "go-previous";
        }
        compare(iconFile(drawer), data.file);
    }

    function test_iconItem() {
        const drawer = createDrawer();
        const loader = iconLoader(drawer);
        verify(loader.asynchronous);
        tryVerify(() => loader.item !== null);
        compare(loader.item.drawer, drawer);
        compare(loader.item.color, loader.Theme.textColor);
        // Replaced when the choice changes.
        drawer.handleOpenIcon.source = "";
        drawer.handleClosedIcon.source = "";
        tryVerify(() => loader.item !== null && loader.item.thickness === undefined && loader.item.children[0].thickness === 2);
        compare(loader.item.drawer, drawer);
    }

    function test_edgeShadowFade() {
        const drawer = createDrawer();
        const shadow = edgeShadow(drawer);
        compare(shadow.edge, Qt.LeftEdge);
        compare(shadow.opacity, 0);
        drawer.drawerOpen = true;
        settle(drawer, 1);
        verify(shadow.visible);
        tryCompare(shadow, "opacity", 1);
        compare(shadow.x, drawer.background.width);
        compare(shadow.height, drawer.background.height);
        drawer.drawerOpen = false;
        settle(drawer, 0);
        tryCompare(shadow, "opacity", 0);
        drawer.modal = false;
        verify(!shadow.visible);
    }

    // Separator and the band beside the global toolbar: (edge, page stack,
    // header or content, collapsed) -> band height, segment insets.
    function test_separators_data() {
        return [
            { tag: "no page stack", edge: Qt.LeftEdge, pageStack: false, band: 0, inset: 0 },
            { tag: "left, plain", edge: Qt.LeftEdge, pageStack: true, band: 40, inset: 0 },
            { tag: "right, plain", edge: Qt.RightEdge, pageStack: true, band: 40, inset: 0 },
            { tag: "top", edge: Qt.TopEdge, pageStack: true, band: 0, inset: 0 },
            { tag: "content column with toolbar", edge: Qt.LeftEdge, pageStack: true, content: columnWithToolBar, band: 40, inset: 8 },
            { tag: "content column, collapsed", edge: Qt.LeftEdge, pageStack: true, content: columnWithToolBar, collapsed: true, band: 40, inset: 0 },
            { tag: "top, content column", edge: Qt.TopEdge, pageStack: true, content: columnWithToolBar, band: 0, inset: 0 },
            { tag: "header toolbar", edge: Qt.LeftEdge, pageStack: true, header: toolBarComponent, band: 40, inset: 8 },
            { tag: "header application header", edge: Qt.LeftEdge, pageStack: true, header: applicationHeaderComponent, band: 40, inset: 8 },
            { tag: "right, application header", edge: Qt.RightEdge, pageStack: true, header: applicationHeaderComponent, band: 40, inset: 8 },
            { tag: "application header, collapsed", edge: Qt.LeftEdge, pageStack: true, header: applicationHeaderComponent, collapsed: true, band: 40, inset: 0 },
            { tag: "top, application header", edge: Qt.TopEdge, pageStack: true, header: applicationHeaderComponent, band: 0, inset: 0 },
            { tag: "header plain item", edge: Qt.LeftEdge, pageStack: true, header: plainHeaderComponent, band: 40, inset: 0 },
        ];
    }

    function test_separators(data) {
        Harness.setDesktop();
        if (data.pageStack) {
            shell.pageStack = createTemporaryObject(pageStackComponent, testCase);
        }
        const properties = { modal: false, edge: data.edge };
        if (data.content) {
            properties.contentItem = createTemporaryObject(data.content, testCase);
        }
        if (data.header) {
            properties.header = createTemporaryObject(data.header, testCase);
        }
        const drawer = data.header ? createTemporaryObject(headerDrawerComponent, testCase, properties) : createDrawer(properties);
        if (data.collapsed) {
            drawer.collapsible = true;
            drawer.collapsed = true;
        }
        const [separator, band] = separators(drawer);
        verify(separator.visible);
        verify(band.visible);
        compare(band.height, data.band);
        compare(separator.y - (data.edge === Qt.TopEdge ? drawer.background.height : 0), data.band);
        const segment = band.children[0];
        tryCompare(segment, "y", data.inset);
        tryCompare(segment, "height", Math.max(0, data.band - 2 * data.inset));
        if (data.edge === Qt.LeftEdge) {
            compare(separator.x, drawer.background.width);
            compare(separator.width, 1);
        }
        drawer.modal = true;
        verify(!separator.visible);
        verify(!band.visible);
    }

    function test_segmentedByHeaderProperty() {
        shell.pageStack = createTemporaryObject(pageStackComponent, testCase);
        const drawer = createTemporaryObject(headerDrawerComponent, testCase);
        const band = separators(drawer)[1];
        verify(!band.shouldUseSegmentedStyle);
        drawer.header = createTemporaryObject(toolBarComponent, testCase);
        verify(band.shouldUseSegmentedStyle);
    }

    Component {
        id: headerDrawerComponent
        OverlayDrawer {
            property Item header
            modal: false
        }
    }

    Component {
        id: pageStackComponent
        StandInPageStack {}
    }

    function test_handleGraphicsWithPlaceholder() {
        const pageStack = createTemporaryObject(pageStackComponent, testCase);
        const placeholder = createTemporaryObject(placeholderComponent, testCase, { x: 10, y: 20 });
        pageStack.globalToolBar.leftHandleAnchor = placeholder;
        shell.pageStack = pageStack;
        const drawer = createDrawer();
        const graphics = handleGraphics(drawer);
        verify(!graphics.visible);
        compare(graphics.Theme.colorSet, Theme.Header);
        placeholder.visible = false;
        verify(graphics.visible);
        compare(graphics.Theme.colorSet, Theme.Button);
        placeholder.visible = true;
        drawer.drawerOpen = true;
        settle(drawer, 1);
        verify(graphics.visible);
    }

    // A drag of a closed drawer released at or below half closes it again:
    // the popup hides, so the page gets the next click and drawerOpen can
    // open it again.
    function test_dragReleasedClosed() {
        Harness.setUnits({ longDuration: 200 });
        const drawer = createDrawer();
        const contentWidth = drawer.contentItem.width;
        dragHandle(drawer, 0.3 * contentWidth - Units.smallSpacing, 3);
        verify(!drawer.drawerOpen);
        fuzzyCompare(drawer.position, 0.3, 0.01);
        verify(drawer.animating);
        const started = Date.now();
        settle(drawer, 0);
        verify(Date.now() - started >= 50);
        tryCompare(drawer, "visible", false);
        verify(!drawer.drawerOpen);
        mouseClick(testCase, 600, 300);
        compare(pageClicks.count, 1);
        drawer.drawerOpen = true;
        settle(drawer, 1);
        verify(drawer.visible);
    }

    function test_dragReleasedOpen() {
        const drawer = createDrawer();
        dragHandle(drawer, 0.8 * drawer.contentItem.width, 4);
        verify(drawer.drawerOpen);
        settle(drawer, 1);
        verify(drawer.visible);
        // The handle rides on the drawer and is above the dimming.
        compare(drawer.handle.x, drawer.background.width + Units.smallSpacing);
        verify(drawer.handle.z > drawer.handle.overlay.z);
    }

    // The page row's sidebar takes the content item and background.
    function test_withoutContentAndBackground() {
        const drawer = createDrawer({ modal: false });
        const content = drawer.contentItem;
        const background = drawer.background;
        drawer.contentItem = null;
        drawer.background = null;
        compare(drawer.implicitWidth, 0);
        compare(drawer.handle.x, Units.smallSpacing);
        drawer.Theme.colorSet = Theme.Complementary;
        drawer.drawerOpen = false;
        settle(drawer, 0);
        drawer.drawerOpen = true;
        settle(drawer, 1);
        drawer.modal = true;
        drawer.contentItem = content;
        drawer.background = background;
        compare(drawer.implicitWidth, 300);
    }
}
