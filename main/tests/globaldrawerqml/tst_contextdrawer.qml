import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase

    name: "ContextDrawer"
    visible: true
    when: windowShown
    width: 800
    height: 600

    property list<string> triggered

    // What the drawer reads of a shell without a page stack.
    readonly property QtObject shell: QtObject {
        property bool controlsVisible: true
        property real width: testCase.width
        property real height: testCase.height
        property QtObject pageStack: null
        property Item overlay: testCase.QQC2.Overlay.overlay
    }

    function applicationWindow() {
        return shell;
    }

    Component {
        id: actionComponent

        Action {}
    }

    Component {
        id: drawerComponent

        ContextDrawer {
            parent: testCase.QQC2.Overlay.overlay
            actions: [
                Action {
                    objectName: "leaf"
                    text: "Share"
                    onTriggered: testCase.triggered.push(objectName)
                },
                Action {
                    objectName: "tooltipOnly"
                    tooltip: "Only a tooltip"
                },
                Action {
                    objectName: "menu"
                    text: "Sort"
                    onTriggered: testCase.triggered.push(objectName)
                    Action {
                        text: "By name"
                    }
                    Action {
                        text: "By date"
                    }
                },
                Action {
                    objectName: "section"
                    text: "View"
                    expandible: true
                    Action {
                        objectName: "nested"
                        text: "Details"
                    }
                },
                Action {
                    objectName: "separator"
                    separator: true
                },
                Action {
                    objectName: "display"
                    text: "Replaced"
                    displayComponent: Rectangle {
                        objectName: "displayed"
                        implicitWidth: 50
                        implicitHeight: 20
                    }
                },
                Action {
                    objectName: "disabled"
                    text: "Disabled"
                    enabled: false
                },
                QQC2.Action {
                    objectName: "plain"
                    text: "Plain"
                    onTriggered: testCase.triggered.push(objectName)
                }
            ]
        }
    }

    Component {
        id: plainDelegate

        QQC2.ItemDelegate {
            text: "Plain"
        }
    }

    Component {
        id: emptyComponent

        ContextDrawer {
            parent: testCase.QQC2.Overlay.overlay
        }
    }

    Component {
        id: hiddenComponent

        ContextDrawer {
            parent: testCase.QQC2.Overlay.overlay
            actions: [
                Action {
                    visible: false
                    text: "Hidden"
                }
            ]
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
        triggered = [];
    }

    function cleanup() {
        Harness.reset();
    }

    function list(drawer) {
        return TestKit.findItem(drawer.contentItem, item => item instanceof ListView);
    }

    function row(drawer, name) {
        return TestKit.findItem(list(drawer).contentItem, item => item instanceof QQC2.ItemDelegate && item.tAction
                        && item.tAction.objectName === name);
    }

    function openDrawer(component) {
        const drawer = createTemporaryObject(component ?? drawerComponent, testCase);
        verify(drawer);
        drawer.drawerOpen = true;
        tryCompare(drawer, "position", 1);
        tryCompare(drawer, "animating", false);
        return drawer;
    }

    function test_disabledWithoutRows_data() {
        return [
            { tag: "no actions", component: emptyComponent },
            { tag: "only hidden actions", component: hiddenComponent },
        ];
    }

    function test_disabledWithoutRows(data) {
        const drawer = createTemporaryObject(data.component, testCase);
        verify(drawer);
        compare(drawer.visibleActions(), []);
        compare(list(drawer).count, 0);
        compare(drawer.enabled, false);
    }

    function test_inAShell() {
        const drawer = createTemporaryObject(drawerComponent, testCase);
        // Without a page stack the drawer is on whenever it has rows.
        verify(drawer.enabled);
        verify(drawer.handleVisible);
        shell.controlsVisible = false;
        compare(drawer.handleVisible, false);
        shell.controlsVisible = true;
        compare(drawer.edge, Qt.RightEdge);
        compare(drawer.drawerOpen, false);
        compare(drawer.title, "Actions");
        compare([drawer.leftPadding, drawer.topPadding, drawer.rightPadding, drawer.bottomPadding], [0, 0, 0, 0]);
        compare(drawer.width, Units.gridUnit * 20);
    }

    function test_rightToLeft() {
        Harness.setLayoutDirection(Qt.RightToLeft);
        const drawer = createTemporaryObject(drawerComponent, testCase);
        compare(drawer.edge, Qt.LeftEdge);
        // The context icon stays.
        const loader = TestKit.findItem(drawer.handle, item => item instanceof Loader);
        verify(String(loader.source).endsWith("templates/private/ContextIcon.qml"));
    }

    function test_rows() {
        const drawer = openDrawer();
        compare(row(drawer, "tooltipOnly").text, "Only a tooltip");
        compare(row(drawer, "disabled").opacity, 0.6);
        compare(row(drawer, "disabled").enabled, false);
        // An expandible action is a larger title row that cannot be clicked.
        const section = row(drawer, "section");
        verify(!section.enabled);
        compare(section.opacity, 1);
        fuzzyCompare(section.font.pointSize, Theme.defaultFont.pointSize * 1.3, 1);
        const nested = row(drawer, "nested");
        verify(nested.visible);
        compare(nested.leftPadding, Units.gridUnit);
        // A separator action shows its line across the row.
        const separator = row(drawer, "separator");
        const line = separator.children.find(child => child instanceof Separator);
        verify(line.visible);
        compare(line.width, separator.width);
        fuzzyCompare(line.y + line.height / 2, separator.height / 2, 1);
        verify(!row(drawer, "leaf").children.find(child => child instanceof Separator).visible);
        // Rows without a display component keep the style's background as
        // a plain delegate has it: an idle row, enabled or not, shows no
        // band that passes for a highlight.
        for (const name of ["leaf", "disabled"]) {
            const plain = createTemporaryObject(plainDelegate, testCase, { enabled: name === "leaf" });
            compare(row(drawer, name).background.visible, plain.background.visible, name);
        }
    }

    function test_clicks_data() {
        return [
            { tag: "leaf", row: "leaf", open: false, triggered: ["leaf"] },
            { tag: "plain action", row: "plain", open: false, triggered: ["plain"] },
            { tag: "action with children", row: "menu", open: true, triggered: ["menu"], menu: true },
        ];
    }

    function test_clicks(data) {
        const drawer = openDrawer();
        const target = row(drawer, data.row);
        mouseClick(target);
        compare(triggered, data.triggered);
        tryCompare(drawer, "drawerOpen", data.open);
        if (data.menu) {
            const menu = target.data.find(child => child instanceof QQC2.Menu);
            tryVerify(() => menu.opened);
            verify(target.checked);
            compare(menu.count, 2);
            menu.close();
            tryVerify(() => !menu.visible);
            verify(!target.checked);
        }
    }

    function test_menuPlacement_data() {
        return [
            { tag: "mobile: above the row", mobile: true },
            { tag: "desktop: below the row", mobile: false },
        ];
    }

    function test_menuPlacement(data) {
        if (!data.mobile) {
            Harness.setDesktop();
        }
        const drawer = openDrawer();
        const target = row(drawer, "menu");
        const menu = target.data.find(child => child instanceof QQC2.Menu);
        mousePress(target);
        tryVerify(() => menu.opened);
        compare(menu.y, data.mobile ? -menu.height : target.height);
        mouseRelease(target);
        menu.close();
        tryVerify(() => !menu.visible);
    }

    function test_displayComponent() {
        const drawer = openDrawer();
        const target = row(drawer, "display");
        const loader = target.children.find(child => child instanceof Loader);
        tryCompare(loader, "status", Loader.Ready);
        verify(loader.visible);
        compare(loader.item.objectName, "displayed");
        // The loaded item fills the row, whose own look is hidden.
        compare(loader.item.width, target.width);
        verify(!target.contentItem.visible);
        verify(!target.background.visible);
        target.tAction.displayComponent = null;
        verify(!loader.visible);
        verify(target.contentItem.visible);
        verify(target.background.visible);
    }

    function test_visibilityFollowsTheActions() {
        const drawer = openDrawer();
        const view = list(drawer);
        const count = view.count;
        drawer.actions[0].visible = false;
        compare(view.count, count - 1);
        compare(drawer.visibleActions().indexOf(drawer.actions[0]), -1);
        drawer.actions[0].visible = true;
        compare(view.count, count);
        // A nested row hides.
        const nested = row(drawer, "nested");
        drawer.actions[3].children[0].visible = false;
        verify(!nested.visible);
    }

    function test_listMargins() {
        const drawer = openDrawer(hiddenComponent);
        const view = list(drawer);
        drawer.actions[0].visible = true;
        // The handle sits below the top: a short list goes to the bottom.
        verify(drawer.handle.y > 0);
        tryVerify(() => view.contentHeight > 0);
        tryCompare(view, "topMargin", view.height - view.contentHeight);
        compare(view.interactive, false);
        // A long list gets no negative margin.
        const many = [];
        for (let i = 0; i < 40; ++i) {
            many.push(createTemporaryObject(actionComponent, testCase, { text: "Action " + i }));
        }
        drawer.actions = many;
        tryVerify(() => view.contentHeight > view.height);
        tryCompare(view, "topMargin", 0);
        verify(view.interactive);
    }

    function test_contextIcon() {
        const drawer = openDrawer();
        const loader = TestKit.findItem(drawer.handle, item => item instanceof Loader);
        verify(String(loader.source).endsWith("templates/private/ContextIcon.qml"));
    }
}
