import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Window
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase

    name: "ApplicationItem"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: itemComponent

        ApplicationItem {
            anchors.fill: parent
        }
    }

    Component {
        id: chromeComponent

        AbstractApplicationItem {
            anchors.fill: parent
            header: AbstractApplicationHeader {
                minimumHeight: 40
                maximumHeight: 40
                preferredHeight: 40
            }
            menuBar: QQC2.MenuBar {
                height: 30
            }
            footer: QQC2.ToolBar {
                height: 20
            }
        }
    }

    Component {
        id: drawerShellComponent

        AbstractApplicationItem {
            width: 600
            height: 400
            globalDrawer: OverlayDrawer {
                modal: false
                contentItem: Rectangle {
                    implicitWidth: 200
                }
            }
        }
    }

    Component {
        id: pageComponent

        Page {
            property bool refuse: false
            onBackRequested: event => event.accepted = refuse
        }
    }

    Component {
        id: windowComponent

        Window {
            width: 600
            height: 400
            visible: true
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setDesktop();
        Harness.useShortDurations(1);
    }

    function cleanup() {
        Harness.reset();
    }

    function test_chromePlacement() {
        const shell = createTemporaryObject(chromeComponent, testCase);
        tryCompare(shell.header, "height", 40);
        compare(shell.contentItem.y, 70);
        compare(shell.contentItem.height, 600 - 70 - 20);
        const menuTop = shell.menuBar.mapToItem(shell, 0, 0).y;
        const headerTop = shell.header.mapToItem(shell, 0, 0).y;
        compare(menuTop, 0);
        compare(headerTop, 30);
        compare(shell.footer.mapToItem(shell, 0, 0).y, 580);
        compare(shell.header.width, shell.contentItem.width);
        compare(shell.header.parent, shell.contentItem);
        compare(shell.footer.position, QQC2.ToolBar.Footer);
        shell.controlsVisible = false;
        compare(shell.contentItem.y, 0);
        compare(shell.contentItem.height, 600);
    }

    function test_menuBarWithoutHeader() {
        const shell = createTemporaryObject(chromeComponent, testCase, { header: null });
        compare(shell.contentItem.y, 30);
        compare(shell.menuBar.mapToItem(shell, 0, 0).y, 0);
    }

    function test_overlay() {
        const shell = createTemporaryObject(chromeComponent, testCase);
        const holder = shell.overlay.parent;
        compare(holder.parent, testCase);
        compare(holder.z, 999999);
        compare(holder.width, testCase.width);
        compare(shell.overlay.z, -1);
    }

    function test_drawerShiftsContent() {
        const shell = createTemporaryObject(drawerShellComponent, testCase);
        const drawer = shell.globalDrawer;
        compare(drawer.parent, QQC2.Overlay.overlay);
        // The content item's width counts, not the drawer's.
        drawer.width = 200 + drawer.leftPadding + drawer.rightPadding;
        drawer.open();
        tryCompare(drawer, "position", 1);
        compare(drawer.contentItem.width, 200);
        compare(shell.contentItem.x, 200);
        drawer.modal = true;
        compare(shell.contentItem.x, 0);
        shell.visible = false;
        compare(drawer.parent, null);
    }

    function test_drawerShownInAnotherWindow() {
        const window = createTemporaryObject(windowComponent, null);
        const shell = createTemporaryObject(drawerShellComponent, testCase);
        const drawer = shell.globalDrawer;
        drawer.open();
        tryCompare(drawer, "position", 1);
        verify(drawer.drawerOpen);
        shell.parent = window.contentItem;
        compare(drawer.parent, window.contentItem.QQC2.Overlay.overlay);
        tryVerify(() => drawer.visible);
        wait(20);
        verify(drawer.visible);
        // A closed one stays hidden.
        drawer.close();
        tryVerify(() => !drawer.drawerOpen);
        tryVerify(() => !drawer.visible);
        shell.parent = testCase;
        wait(20);
        verify(!drawer.visible);
    }

    function test_wideScreen_data() {
        return [
            { tag: "narrow", width: 719, wide: false },
            { tag: "wide", width: 720, wide: true },
        ];
    }

    function test_wideScreen(data) {
        const shell = createTemporaryObject(itemComponent, null);
        shell.anchors.fill = undefined;
        shell.width = data.width;
        compare(shell.pageStack.defaultColumnWidth, 360);
        compare(shell.wideScreen, data.wide);
    }

    function test_goBackAndForward() {
        const shell = createTemporaryObject(itemComponent, testCase);
        const row = shell.pageStack;
        row.push(pageComponent);
        row.push(pageComponent);
        compare(row.currentIndex, 1);
        shell.pageStack.goBack();
        compare(row.currentIndex, 0);
        shell.pageStack.goForward();
        compare(row.currentIndex, 1);
        shell.pageStack.goForward();
        compare(row.currentIndex, 1, "no further than the last page");
        row.currentItem.refuse = true;
        shell.pageStack.goBack();
        compare(row.currentIndex, 1, "the page kept the row where it is");
    }

    // One stroke goes back once, through the row's single pair of handlers.
    function test_oneStrokeBackOnce_data() {
        return [
            { tag: "back key", stroke: () => keyClick(Qt.Key_Back) },
            { tag: "back sequence", stroke: () => keySequence(StandardKey.Back) },
        ];
    }

    function test_oneStrokeBackOnce(data) {
        const shell = createTemporaryObject(itemComponent, testCase);
        const row = shell.pageStack;
        row.push(pageComponent);
        row.push(pageComponent);
        row.push(pageComponent);
        compare(row.currentIndex, 2);
        testCase.Window.window.requestActivate();
        tryVerify(() => testCase.Window.window.active);
        row.currentItem.forceActiveFocus();
        data.stroke();
        compare(row.currentIndex, 1);
    }
}
