import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// The drawers as an application meets them: dragged before they were ever
// shown, carried off to other windows, destroyed while open, and resized.
TestCase {
    id: testCase

    name: "DrawersInUse"
    visible: true
    when: windowShown

    // Cleared when the object it holds is destroyed.
    property QtObject watched: null

    Component {
        id: windowComponent

        ApplicationWindow {
            id: window

            width: 800
            height: 600

            globalDrawer: GlobalDrawer {
                title: "Menu"
                actions: [
                    Action {
                        text: "Open"
                        icon.name: "document-open"
                        Action {
                            text: "Recent"
                            icon.name: "document-open-recent"
                        }
                    },
                    Action {
                        text: "Quit"
                        icon.name: "application-exit"
                    }
                ]
            }
            contextDrawer: ContextDrawer {
                actions: (window.pageStack.currentItem as Page)?.actions ?? []
            }
        }
    }

    Component {
        id: pageComponent

        Page {
            globalToolBarStyle: ApplicationHeaderStyle.Titles
            actions: [
                Action {
                    text: "Share"
                },
                Action {
                    text: "Delete"
                }
            ]
        }
    }

    Component {
        id: plainPageComponent

        Page {
            actions: [
                Action {
                    text: "Share"
                }
            ]
        }
    }

    Component {
        id: itemComponent

        ApplicationItem {
            anchors.fill: parent
            globalDrawer: GlobalDrawer {
                actions: [
                    Action {
                        text: "Open"
                        icon.name: "document-open"
                    }
                ]
            }
        }
    }

    Component {
        id: hostComponent

        Window {
            width: 640
            height: 480
            visible: true
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
    }

    function cleanup() {
        Harness.reset();
    }

    function createWindow(pages) {
        const window = createTemporaryObject(windowComponent, null);
        verify(window);
        for (let i = 0; i < (pages ?? 1); ++i) {
            window.pageStack.push(pageComponent);
        }
        verify(waitForRendering(window.contentItem));
        return window;
    }

    // A drag of half the content width by the handle's outer ring (the
    // tool button in its middle takes presses of its own) on a drawer that
    // has never been shown: the content width is known from the first move.
    function test_firstHandleDrag_data() {
        return [
            { tag: "global drawer, mouse", drawer: "globalDrawer", touch: false },
            { tag: "global drawer, touch", drawer: "globalDrawer", touch: true },
            { tag: "context drawer, mouse", drawer: "contextDrawer", touch: false },
            { tag: "context drawer, touch", drawer: "contextDrawer", touch: true },
        ];
    }

    function test_firstHandleDrag(data) {
        const window = createWindow();
        const drawer = window[data.drawer];
        const handle = drawer.handle;
        verify(handle.visible);
        compare(drawer.position, 0);
        const scene = handle.parent;
        const direction = drawer.edge === Qt.LeftEdge ? 1 : -1;
        // On the inner side of the ring, clear of the window edge where a
        // touch would swipe the drawer itself.
        const start = handle.mapToItem(scene, direction > 0 ? handle.width - 2 : 2, handle.height / 2);
        // Both drawers are 20 grid units wide here.
        const distance = Units.gridUnit * 10;
        const end = start.x + direction * distance;
        const touch = data.touch ? touchEvent(window.contentItem) : null;
        if (touch) {
            touch.press(0, scene, start.x, start.y).commit();
        } else {
            mousePress(scene, start.x, start.y);
        }
        for (const step of [0.1, 0.3, 0.6, 1]) {
            if (touch) {
                touch.move(0, scene, start.x + direction * distance * step, start.y).commit();
            } else {
                mouseMove(scene, start.x + direction * distance * step, start.y);
            }
        }
        verify(drawer.peeking);
        // Touch moves reach the handle with the next frame.
        tryVerify(() => drawer.contentItem.width > 0);
        const expected = (distance + Units.smallSpacing) / drawer.contentItem.width;
        verify(expected > 0.5);
        tryVerify(() => Math.abs(drawer.position - expected) < 0.01, 1000, "position " + drawer.position + ", expected " + expected);
        if (touch) {
            touch.release(0, scene, end, start.y).commit();
        } else {
            mouseRelease(scene, end, start.y);
        }
        tryCompare(drawer, "peeking", false);
        compare(drawer.drawerOpen, true);
        tryCompare(drawer, "position", 1);
    }

    // A window closed with its drawer open, in the middle of a sub-menu.
    function test_windowDestroyedWithDrawerOpen_data() {
        return [
            { tag: "first page", subMenu: false },
            { tag: "sub-menu", subMenu: true },
        ];
    }

    function test_windowDestroyedWithDrawerOpen(data) {
        const window = windowComponent.createObject(null);
        window.pageStack.push(pageComponent);
        verify(waitForRendering(window.contentItem));
        const drawer = window.globalDrawer;
        drawer.drawerOpen = true;
        tryCompare(drawer, "position", 1);
        if (data.subMenu) {
            const row = TestKit.findItem(drawer.contentItem, item => item.tAction && item.tAction.text === "Open" && item.visible);
            mouseClick(row);
            tryCompare(drawer, "currentSubMenu", row.tAction);
        }
        window.contextDrawer.drawerOpen = true;
        watched = window;
        window.destroy();
        tryCompare(testCase, "watched", null);
        // Whatever the engine still evaluates runs now.
        wait(50);
    }

    // A page taken from one window's row into another's while the first
    // window's drawers are open; then the first window goes.
    function test_pageMovedToAnotherWindow() {
        const first = createWindow(0);
        const second = createTemporaryObject(windowComponent, null, { x: 820 });
        const page = createTemporaryObject(pageComponent, null);
        first.pageStack.push(page);
        first.globalDrawer.drawerOpen = true;
        tryCompare(first.globalDrawer, "position", 1);
        compare(first.contextDrawer.actions, page.actions);
        first.pageStack.removePage(page);
        second.pageStack.push(page);
        tryCompare(second.pageStack, "currentItem", page);
        compare(second.contextDrawer.actions, page.actions);
        compare(first.contextDrawer.actions.length, 0);
        compare(first.contextDrawer.enabled, false);
        verify(waitForRendering(second.contentItem));
        watched = first;
        first.destroy();
        tryCompare(testCase, "watched", null);
        wait(50);
    }

    // An application item carried into another window, and back.
    function test_itemMovedToAnotherWindow() {
        const first = createTemporaryObject(hostComponent, null);
        const second = createTemporaryObject(hostComponent, null, { x: 700 });
        const item = itemComponent.createObject(first.contentItem);
        verify(waitForRendering(first.contentItem));
        const drawer = item.globalDrawer;
        drawer.drawerOpen = true;
        tryCompare(drawer, "position", 1);
        item.parent = second.contentItem;
        verify(waitForRendering(second.contentItem));
        compare(drawer.parent, second.contentItem.T.Overlay.overlay);
        item.parent = first.contentItem;
        verify(waitForRendering(first.contentItem));
        compare(drawer.parent, first.contentItem.T.Overlay.overlay);
        drawer.drawerOpen = true;
        tryCompare(drawer, "position", 1);
        item.destroy();
        wait(50);
    }

    // Widening a window with two pages settles the context drawer without
    // a binding loop on its enabled flag.
    function test_resizeWithTwoPages_data() {
        return [
            { tag: "desktop, default style" },
            { tag: "desktop, titles", style: ApplicationHeaderStyle.Titles },
            { tag: "mobile, default style", mobile: true },
            { tag: "mobile, by steps", mobile: true, steps: true },
        ];
    }

    function test_resizeWithTwoPages(data) {
        // With the row's own animations.
        Harness.reset();
        if (data.mobile) {
            Harness.setMobile(true);
        }
        const window = createTemporaryObject(windowComponent, null, { width: 400 });
        for (let i = 0; i < 2; ++i) {
            if (data.style === undefined) {
                window.pageStack.push(plainPageComponent);
            } else {
                window.pageStack.push(pageComponent, { globalToolBarStyle: data.style });
            }
        }
        verify(waitForRendering(window.contentItem));
        const widths = data.steps ? [560, 720, 880, 1040, 1200, 1280, 700, 400] : [1280, 400, 1280];
        for (const width of widths) {
            window.width = width;
            tryCompare(window.contentItem, "width", width);
            verify(waitForRendering(window.contentItem));
        }
        compare(window.contextDrawer.actions, window.pageStack.currentItem.actions);
    }
}
