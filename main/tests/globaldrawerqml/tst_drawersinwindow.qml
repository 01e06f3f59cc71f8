import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// The drawers in a real application window with its page row.
TestCase {
    id: testCase

    name: "DrawersInWindow"
    visible: true
    when: windowShown

    Component {
        id: windowComponent

        ApplicationWindow {
            width: 800
            height: 600

            globalDrawer: GlobalDrawer {
                actions: [
                    Action {
                        text: "Open"
                        icon.name: "document-open"
                        Action {
                            text: "Recent"
                        }
                    }
                ]
            }
            contextDrawer: ContextDrawer {
                actions: [
                    Action {
                        text: "Share"
                    }
                ]
            }
        }
    }

    Component {
        id: pageComponent

        Page {}
    }

    function init() {
        // Any warning but the page headers still to come.
        failOnWarning(/^(?![\s\S]*PageHeader\.qml: No such file or directory)/);
        Harness.useShortDurations(1);
    }

    function cleanup() {
        Harness.reset();
    }

    function createWindow(properties) {
        const window = createTemporaryObject(windowComponent, null, properties ?? {});
        verify(window);
        verify(waitForRendering(window.contentItem));
        return window;
    }

    function test_drawersInTheOverlay() {
        const window = createWindow();
        compare(window.globalDrawer.parent, window.overlay);
        compare(window.contextDrawer.parent, window.overlay);
        // The context drawer's list is 20 grid units wide.
        compare(window.contextDrawer.width, Units.gridUnit * 20);
        // Its title bar is as high as the row's toolbar.
        const view = window.contextDrawer.contentItem.contentItem;
        compare(view.headerItem.height, window.pageStack.globalToolBar.preferredHeight);
    }

    function test_rightToLeft() {
        Harness.setLayoutDirection(Qt.RightToLeft);
        const window = createWindow();
        const drawer = window.globalDrawer;
        compare(drawer.edge, Qt.RightEdge);
        compare(window.contextDrawer.edge, Qt.LeftEdge);
        drawer.drawerOpen = true;
        tryCompare(drawer, "position", 1);
        const open = TestKit.findItem(drawer.contentItem, item => item.tAction && item.tAction.text === "Open" && item.visible);
        verify(open);
        mouseClick(open);
        const back = TestKit.findItem(drawer.contentItem, item => item instanceof T.ItemDelegate && item.tAction === undefined
                              && item.visible && item.icon.name.startsWith("go-previous"));
        verify(back);
        verify(back.mirrored);
        compare(back.icon.name, "go-previous-symbolic-rtl");
    }

    function test_inlineGlobalDrawerMovesTheContent() {
        const window = createWindow();
        const drawer = window.globalDrawer;
        drawer.modal = false;
        tryCompare(drawer, "position", 1);
        tryCompare(drawer, "animating", false);
        tryVerify(() => drawer.width > 0);
        tryCompare(window.contentItem, "x", drawer.width);
        // Held by its handle, the drawer stays where it is put.
        drawer.peeking = true;
        drawer.position = 0.5;
        compare(window.contentItem.x, drawer.width / 2);
        drawer.peeking = false;
    }

    function test_wideScreenLeavesTheContextDrawerOut() {
        const window = createWindow();
        // Laid out once shown.
        window.globalDrawer.drawerOpen = true;
        tryVerify(() => window.globalDrawer.width > 0);
        const globalWidth = window.globalDrawer.width;
        verify(window.contextDrawer.width > 0);
        const wideWidth = window.pageStack.defaultColumnWidth + globalWidth;
        // The window system resizes the window, and its overlay, later.
        window.width = wideWidth - 1;
        tryCompare(window, "wideScreen", false);
        window.width = wideWidth;
        tryCompare(window, "wideScreen", true);
        compare(window.width, wideWidth);
    }

    function test_contextDrawerEnabled_data() {
        return [
            { tag: "a page with the toolbar style", styles: [ApplicationHeaderStyle.ToolBar], enabled: false },
            { tag: "a page with another style", styles: [ApplicationHeaderStyle.Breadcrumb], enabled: true },
            { tag: "a toolbar page after another", styles: [ApplicationHeaderStyle.Breadcrumb, ApplicationHeaderStyle.ToolBar], enabled: false },
            { tag: "a layer of another style over a toolbar page", styles: [ApplicationHeaderStyle.ToolBar], layer: ApplicationHeaderStyle.Titles, enabled: true },
            { tag: "a toolbar layer over a toolbar page", styles: [ApplicationHeaderStyle.ToolBar], layer: ApplicationHeaderStyle.ToolBar, enabled: false },
        ];
    }

    function test_contextDrawerEnabled(data) {
        const window = createWindow();
        const drawer = window.contextDrawer;
        // Without a page, no trailing page to show the actions.
        compare(drawer.enabled, false);
        for (const style of data.styles) {
            window.pageStack.push(pageComponent, { globalToolBarStyle: style });
        }
        tryCompare(window.pageStack.trailingVisibleItem, "globalToolBarStyle", data.styles[data.styles.length - 1]);
        if (data.layer !== undefined) {
            compare(drawer.enabled, false);
            window.pageStack.layers.push(pageComponent, { globalToolBarStyle: data.layer });
            tryCompare(window.pageStack.layers, "depth", 2);
        }
        compare(drawer.enabled, data.enabled);
        // No rows: off whatever the pages say.
        drawer.actions = [];
        compare(drawer.enabled, false);
    }
}
