import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase

    name: "ApplicationWindow"
    visible: true
    when: windowShown

    property list<QtObject> created

    Component {
        id: windowComponent

        ApplicationWindow {
            header: QQC2.ToolBar {}
            footer: QQC2.ToolBar {}
            // A drawer made here finds the window through applicationWindow();
            // while peeking, an inline drawer keeps the position it is given.
            property Component drawerComponent: OverlayDrawer {
                width: 200
                modal: false
                peeking: true
            }
        }
    }

    Component {
        id: abstractWindowComponent

        AbstractApplicationWindow {
            header: QQC2.ToolBar {}
            footer: QQC2.ToolBar {}
            // A drawer made here finds the window through applicationWindow();
            // while peeking, an inline drawer keeps the position it is given.
            property Component drawerComponent: OverlayDrawer {
                width: 200
                modal: false
                peeking: true
            }
        }
    }

    Component {
        id: windowWithPageComponent

        ApplicationWindow {
            pageStack.initialPage: QQC2.TextField {}
        }
    }

    // Its global drawer is the row's sidebar.
    Component {
        id: sidebarWindowComponent

        ApplicationWindow {
            globalDrawer: OverlayDrawer {
                modal: false
            }
            pageStack.leftSidebar: globalDrawer
        }
    }

    Component {
        id: itemComponent

        Item {}
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setDesktop();
    }

    function cleanup() {
        // Gone before the harness puts its settings back.
        for (const object of created) {
            object.destroy();
        }
        created = [];
        wait(0);
        Harness.reset();
    }

    function make(component, properties) {
        const object = component.createObject(null, properties ?? {});
        verify(object);
        created.push(object);
        return object;
    }

    function createWindow(component, properties) {
        const window = make(component ?? windowComponent, properties);
        verify(waitForRendering(window.contentItem));
        return window;
    }

    function activate(window) {
        window.visible = true;
        window.requestActivate();
        tryVerify(() => window.active);
    }

    function test_startUpSize_data() {
        return [
            { tag: "desktop", mobile: false, width: 990, height: 720 },
            { tag: "mobile", mobile: true, width: 540, height: 810 },
            { tag: "given by the application", mobile: false, properties: { width: 300, height: 200 }, width: 300, height: 200 },
        ];
    }

    function test_startUpSize(data) {
        Harness.setMobile(data.mobile);
        for (const component of [windowComponent, abstractWindowComponent]) {
            const window = createWindow(component, data.properties);
            compare(window.width, data.width);
            compare(window.height, data.height);
            verify(window.visible);

            // Only at start-up.
            Harness.setUnits({ gridUnit: 20 });
            Harness.setMobile(!data.mobile);
            compare(window.width, data.width);
            compare(window.height, data.height);
            Harness.setUnits({ gridUnit: 18 });
            Harness.setMobile(data.mobile);
        }
    }

    function test_drawersMoveTheContent_data() {
        return [
            { tag: "global drawer half open", drawer: "globalDrawer", position: 0.5, x: 100, width: 890 },
            { tag: "modal global drawer", drawer: "globalDrawer", modal: true, position: 0.5, x: 0, width: 990 },
            { tag: "context drawer open", drawer: "contextDrawer", edge: Qt.RightEdge, position: 1, x: 0, width: 790 },
            { tag: "modal context drawer", drawer: "contextDrawer", edge: Qt.RightEdge, modal: true, position: 1, x: 0, width: 990 },
            { tag: "right to left", rightToLeft: true, drawer: "globalDrawer", edge: Qt.RightEdge, position: 0.5, x: 0, width: 890 },
        ];
    }

    function test_drawersMoveTheContent(data) {
        if (data.rightToLeft) {
            Harness.setLayoutDirection(Qt.RightToLeft);
        }
        const window = createWindow(abstractWindowComponent);
        compare(window.LayoutMirroring.enabled, !!data.rightToLeft);
        const drawer = make(window.drawerComponent, { modal: !!data.modal, edge: data.edge ?? Qt.LeftEdge });
        window[data.drawer] = drawer;
        compare(drawer.parent, window.overlay);
        verify(window.overlay);

        drawer.position = data.position;
        compare(window.contentItem.x, data.x);
        compare(window.contentItem.width, data.width);
        // The header and the footer stay where they are.
        compare(window.header.mapToItem(null, 0, 0).x, 0);
        compare(window.footer.mapToItem(null, 0, 0).x, 0);
        compare(window.header.width, window.width);

        drawer.position = 0;
        compare(window.contentItem.x, 0);
        compare(window.contentItem.width, window.width);
    }

    function test_sidebarDrawerKeepsTheContent() {
        const window = createWindow(sidebarWindowComponent);
        const drawer = window.globalDrawer;
        compare(window.pageStack.leftSidebar, drawer);
        drawer.position = 0.5;
        compare(window.contentItem.x, 0);
    }

    function test_wideScreen_data() {
        // A column is 20 grid units (360 pixels) wide.
        return [
            { tag: "one column", width: 360, wide: true },
            { tag: "less than one column", width: 359, wide: false },
            { tag: "a column beside the global drawer", globalDrawer: 180, width: 540, wide: true },
            { tag: "not quite a column beside the global drawer", globalDrawer: 180, width: 539, wide: false },
            { tag: "beside both drawers", globalDrawer: 180, contextDrawer: 100, width: 640, wide: true },
            { tag: "not quite beside both drawers", globalDrawer: 180, contextDrawer: 100, width: 639, wide: false },
        ];
    }

    function test_wideScreen(data) {
        const window = createWindow(windowComponent, { width: data.width });
        if (data.globalDrawer) {
            window.globalDrawer = make(window.drawerComponent, { width: data.globalDrawer, modal: true });
        }
        if (data.contextDrawer) {
            window.contextDrawer = make(window.drawerComponent, { width: data.contextDrawer, modal: true, edge: Qt.RightEdge });
        }
        compare(window.wideScreen, data.wide);
    }

    function test_abstractWideScreen() {
        const window = createWindow(abstractWindowComponent, { width: Units.gridUnit * 60 });
        compare(window.wideScreen, true);
        window.width = Units.gridUnit * 60 - 1;
        tryCompare(window, "wideScreen", false);
    }

    function test_pageStackIsReparented() {
        const window = createWindow(abstractWindowComponent);
        const stack = make(itemComponent);
        window.pageStack = stack;
        compare(stack.parent, window.contentItem);
    }

    function test_applicationWindowFromAPagePushedByUrl() {
        const window = createWindow();
        const page = window.pageStack.push(Qt.resolvedUrl("data/WindowPage.qml"), { globalToolBarStyle: ApplicationHeaderStyle.None });
        verify(page);
        compare(page.foundWindow, window);
        compare(window.applicationWindow(), window);
    }

    function test_focusAtCompletion() {
        const window = createWindow(windowWithPageComponent);
        activate(window);
        tryVerify(() => window.pageStack.currentItem.activeFocus);
    }

    function test_quitShortcut_data() {
        return [
            { tag: "enabled", enabled: true },
            { tag: "enabled, a field has the focus", enabled: true, field: true },
            { tag: "enabled, another window is active", enabled: true, otherWindow: true },
            { tag: "disabled", enabled: false },
        ];
    }

    function test_quitShortcut(data) {
        const window = createWindow(data.field ? windowWithPageComponent : windowComponent);
        // The platform here has no standard quit sequence.
        window.quitAction.shortcut = "Ctrl+Q";
        window.quitAction.enabled = data.enabled;
        const closing = signalSpyComponent.createObject(testCase, { target: window, signalName: "closing" });
        created.push(closing);

        // The action and the application-wide shortcut grab the same
        // sequence: whichever gets a stroke closes the window once.
        for (let stroke = 1; stroke <= 4; ++stroke) {
            activate(window);
            if (data.otherWindow) {
                activate(testCase.Window.window);
            }
            if (data.field) {
                window.pageStack.currentItem.forceActiveFocus();
                verify(window.pageStack.currentItem.activeFocus);
            }
            keyClick(Qt.Key_Q, Qt.ControlModifier);
            compare(closing.count, data.enabled ? stroke : 0);
            compare(window.visible, !data.enabled);
        }
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }

    function test_quitAction() {
        const window = createWindow();
        compare(window.quitAction.text, "Quit");
        compare(window.quitAction.icon.name, "application-exit");
        compare(window.quitAction.shortcut, StandardKey.Quit);
        window.quitAction.trigger();
        verify(!window.visible);
    }

    function test_passiveNotifications() {
        const window = createWindow();
        window.showPassiveNotification("Saved", "long", "Undo", () => {});
        window.showPassiveNotification("Sent");
        window.hidePassiveNotification();
        // The manager lies above the row, at the bottom of the window.
        const list = findList(window.contentItem);
        compare(list.count, 1);
        compare(list.parent.z, 1);
    }

    function findList(item) {
        for (const child of item.children) {
            if (child instanceof ListView) {
                return child;
            }
            const found = findList(child);
            if (found) {
                return found;
            }
        }
        return null;
    }
}
