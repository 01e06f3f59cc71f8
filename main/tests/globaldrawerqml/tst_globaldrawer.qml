import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase

    name: "GlobalDrawer"
    visible: true
    when: windowShown
    width: 800
    height: 600

    // What the drawer reads of a shell.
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

    property list<string> triggered

    Component {
        id: drawerComponent

        GlobalDrawer {
            parent: testCase.QQC2.Overlay.overlay
            title: "Menu"
            actions: [
                Action {
                    objectName: "parent"
                    text: "Folders"
                    icon.name: "folder"
                    onTriggered: testCase.triggered.push(objectName)
                    Action {
                        objectName: "child"
                        text: "Documents"
                        onTriggered: testCase.triggered.push(objectName)
                    }
                    Action {
                        objectName: "hidden"
                        text: "Hidden"
                        visible: false
                    }
                },
                Action {
                    objectName: "leaf"
                    text: "Settings"
                    tooltip: "Change the settings"
                    onTriggered: testCase.triggered.push(objectName)
                },
                Action {
                    objectName: "separator"
                    separator: true
                },
                QQC2.Action {
                    objectName: "plain"
                    text: "Plain"
                    icon.name: "document-new"
                    checkable: true
                },
                Action {
                    objectName: "tools"
                    text: "Tools"
                    icon.name: "configure"
                    Action {
                        text: "Calculator"
                    }
                }
            ]
        }
    }

    Component {
        id: sectionsComponent

        GlobalDrawer {
            parent: testCase.QQC2.Overlay.overlay
            actions: [
                Action {
                    objectName: "section"
                    text: "Places"
                    icon.name: "folder"
                    expandible: true
                    Action {
                        objectName: "nested"
                        text: "Home"
                    }
                    Action {
                        objectName: "nestedParent"
                        text: "Trips"
                        Action {
                            objectName: "trip"
                            text: "Summer"
                        }
                    }
                },
                Action {
                    objectName: "deep"
                    text: "More"
                    Action {
                        text: "Deeper"
                        expandible: true
                        Action {
                            objectName: "deepest"
                            text: "Deepest"
                        }
                    }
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

    // The shown row of the action with the given object name.
    function row(drawer, name) {
        return TestKit.findItem(drawer.contentItem, item => item instanceof QQC2.ItemDelegate && item.tAction
                        && item.tAction.objectName === name && item.visible);
    }

    function backRow(drawer) {
        return TestKit.findItem(drawer.contentItem, item => item instanceof QQC2.ItemDelegate && item.tAction === undefined
                        && item.visible && item.icon.name.startsWith("go-previous"));
    }

    function makeDrawer(properties, component) {
        const drawer = createTemporaryObject(component ?? drawerComponent, testCase, properties ?? {});
        verify(drawer);
        if (drawer.modal) {
            drawer.drawerOpen = true;
        }
        tryCompare(drawer, "position", 1);
        tryCompare(drawer, "animating", false);
        // Laid out on the next polish.
        tryVerify(() => drawer.width > 0);
        waitForStack(drawer);
        return drawer;
    }

    function waitForStack(drawer) {
        tryCompare(TestKit.findItem(drawer.contentItem, item => item.busy !== undefined && item.depth !== undefined), "busy", false);
    }

    function test_subMenu_data() {
        return [
            { tag: "back row clicked", back: "click" },
            { tag: "Enter on the back row", back: "enter" },
            { tag: "back row mnemonic", back: "mnemonic" },
        ];
    }

    function test_subMenu(data) {
        const drawer = makeDrawer();
        compare(drawer.currentSubMenu, null);
        compare(backRow(drawer), null);
        mouseClick(row(drawer, "parent"));
        // Triggered as well as descended into.
        compare(triggered, ["parent"]);
        compare(drawer.currentSubMenu.objectName, "parent");
        waitForStack(drawer);
        const back = backRow(drawer);
        verify(back);
        verify(row(drawer, "child"));
        // A hidden child gets no row.
        compare(row(drawer, "hidden"), null);
        compare(back.MnemonicData.label, "Back");
        // The back row's icon and label line up with the rows' below it.
        const child = row(drawer, "child");
        for (const index of [0, 1]) {
            const backPart = back.contentItem.children[index];
            const rowPart = child.contentItem.children[index];
            compare(backPart.mapToItem(drawer.contentItem, 0, 0).x, rowPart.mapToItem(drawer.contentItem, 0, 0).x);
            compare(backPart.width, rowPart.width);
        }

        if (data.back === "click") {
            mouseClick(back);
        } else if (data.back === "enter") {
            back.forceActiveFocus();
            keyClick(Qt.Key_Enter);
        } else {
            keyClick(Qt.Key_B, Qt.AltModifier);
        }
        tryCompare(drawer, "currentSubMenu", null);
        verify(drawer.drawerOpen);
    }

    function test_leafResetsTheMenu_data() {
        return [
            { tag: "modal", modal: true, reset: true, open: false },
            { tag: "inline", modal: false, reset: true, open: true },
            { tag: "no reset", modal: true, reset: false, open: true },
        ];
    }

    function test_leafResetsTheMenu(data) {
        const drawer = makeDrawer({ modal: data.modal, resetMenuOnTriggered: data.reset });
        mouseClick(row(drawer, "parent"));
        let child = null;
        tryVerify(() => (child = row(drawer, "child")) !== null);
        waitForStack(drawer);
        child.forceActiveFocus();
        keyClick(Qt.Key_Return);
        compare(triggered, ["parent", "child"]);
        tryCompare(drawer, "currentSubMenu", data.reset ? null : drawer.actions[0]);
        tryCompare(drawer, "drawerOpen", data.open);
    }

    function test_keysMoveAlongTheRows() {
        const drawer = makeDrawer();
        const first = row(drawer, "parent");
        first.forceActiveFocus();
        keyClick(Qt.Key_Down);
        verify(row(drawer, "leaf").activeFocus);
        keyClick(Qt.Key_Up);
        verify(first.activeFocus);
    }

    function test_rowMnemonic() {
        const drawer = makeDrawer();
        const leaf = row(drawer, "leaf");
        verify(leaf.MnemonicData.sequence.toString() !== "");
        keyClick(leaf.MnemonicData.sequence.toString().slice(-1).toLowerCase(), Qt.AltModifier);
        compare(triggered, ["leaf"]);
    }

    function test_checkableRowKeepsItsBinding() {
        const drawer = makeDrawer({ resetMenuOnTriggered: false });
        const plain = row(drawer, "plain");
        mouseClick(plain);
        verify(plain.tAction.checked);
        verify(plain.checked);
        plain.tAction.checked = false;
        verify(!plain.checked);
    }

    function test_separatorRow() {
        const drawer = makeDrawer();
        const separator = row(drawer, "separator");
        verify(separator);
        verify(!separator.hoverEnabled);
        // What the row shows, made on demand or not.
        const shown = TestKit.findItem(separator.contentItem, item => item.visible && item.width > 0 && !(item instanceof Loader));
        verify(shown instanceof Separator);
    }

    function test_collapsed() {
        Harness.setDesktop();
        const drawer = makeDrawer({ modal: false, collapsible: true });
        const leaf = row(drawer, "leaf");
        const leafHeight = leaf.height;
        verify(leafHeight > 0);
        const button = TestKit.findItem(drawer.contentItem, item => item instanceof QQC2.ToolButton);
        verify(button.visible);
        compare(button.icon.name, "sidebar-collapse-left");
        mouseClick(button);
        verify(drawer.collapsed);
        compare(button.icon.name, "sidebar-expand-left");
        compare(button.text, "");

        // Without an icon the row fades away; with one it shows no text.
        tryCompare(leaf, "height", 0);
        verify(!leaf.visible);
        const folders = row(drawer, "parent");
        verify(folders.height > 0);
        const label = TestKit.findItem(folders.contentItem, item => item.mnemonicVisible !== undefined);
        tryCompare(label, "opacity", 0);

        // A row with children pops its menu instead of pushing a page.
        mouseClick(folders);
        tryVerify(() => folders.actionsMenu.opened);
        compare(drawer.currentSubMenu, null);
        verify(folders.checked);
        compare(folders.actionsMenu.x, folders.width);
        folders.actionsMenu.close();
        tryVerify(() => !folders.actionsMenu.visible);
        verify(!folders.checked);

        mouseClick(button);
        verify(!drawer.collapsed);
        tryCompare(leaf, "height", leafHeight);
    }

    function test_toolTip_data() {
        return [
            { tag: "collapsed: the text names the icon", collapsed: true, row: "parent", text: "Folders" },
            { tag: "the action's tooltip", collapsed: false, row: "leaf", text: "Change the settings" },
            { tag: "no tooltip while expanded", collapsed: false, row: "parent", text: "" },
        ];
    }

    function test_toolTip(data) {
        Harness.setDesktop();
        const drawer = makeDrawer({ modal: false, collapsible: true, collapsed: data.collapsed });
        const target = row(drawer, data.row);
        tryVerify(() => target.opacity === 1 && target.height > 0);
        mouseMove(target);
        tryVerify(() => target.hovered);
        // Made while the row is hovered.
        const shownToolTip = () => {
            const toolTip = target.data.map(child => child instanceof QQC2.ToolTip ? child : (child.item ?? null))
                                .find(item => item instanceof QQC2.ToolTip);
            return toolTip && toolTip.visible ? toolTip : null;
        };
        if (data.text === "") {
            wait(50);
            verify(!shownToolTip());
            return;
        }
        tryVerify(() => shownToolTip() !== null);
        const toolTip = shownToolTip();
        compare(toolTip.text, data.text);
        // Beside the row.
        compare(toolTip.x, target.width);
    }

    function test_hoverMovesTheOpenMenu_data() {
        return [
            { tag: "left to right", direction: Qt.LeftToRight },
            { tag: "right to left", direction: Qt.RightToLeft },
        ];
    }

    function test_hoverMovesTheOpenMenu(data) {
        Harness.setDesktop();
        Harness.setLayoutDirection(data.direction);
        const drawer = makeDrawer({ modal: false, collapsible: true, collapsed: true });
        const folders = row(drawer, "parent");
        const tools = row(drawer, "tools");
        tryVerify(() => tools.height > 0 && tools.opacity === 1);
        tryCompare(folders, "width", drawer.width);
        mouseClick(folders);
        tryVerify(() => folders.actionsMenu.opened);
        mouseMove(tools);
        tryVerify(() => tools.actionsMenu.opened);
        tryVerify(() => !folders.actionsMenu.visible);
        verify(tools.checked);
        verify(!folders.checked);
        // Beside the row, away from the window edge.
        compare(tools.actionsMenu.x, data.direction === Qt.RightToLeft ? -tools.actionsMenu.width : tools.width);
        // A row without children just closes it.
        mouseMove(row(drawer, "plain"));
        tryVerify(() => !tools.actionsMenu.visible);
    }

    function test_isMenu_data() {
        return [
            { tag: "desktop", mobile: false, enabled: false, handle: false },
            { tag: "mobile", mobile: true, enabled: true, handle: true },
        ];
    }

    function test_isMenu(data) {
        if (!data.mobile) {
            Harness.setDesktop();
        }
        const drawer = makeDrawer();
        verify(drawer.drawerOpen);
        drawer.isMenu = true;
        compare(drawer.drawerOpen, false);
        compare(drawer.enabled, data.enabled);
        compare(drawer.handleVisible, data.handle);
    }

    function test_handleVisible() {
        const drawer = makeDrawer({ modal: false });
        compare(drawer.handleVisible, false);
        drawer.modal = true;
        verify(drawer.handleVisible);
        shell.controlsVisible = false;
        compare(drawer.handleVisible, false);
        shell.controlsVisible = true;
    }

    function test_rightToLeft() {
        Harness.setDesktop();
        Harness.setLayoutDirection(Qt.RightToLeft);
        const drawer = makeDrawer({ modal: false, collapsible: true });
        compare(drawer.edge, Qt.RightEdge);
        const button = TestKit.findItem(drawer.contentItem, item => item instanceof QQC2.ToolButton);
        compare(button.icon.name, "sidebar-collapse-right");
        drawer.collapsed = true;
        compare(button.icon.name, "sidebar-expand-right");

        // The menu opens away from the window edge.
        const folders = row(drawer, "parent");
        mouseClick(folders);
        tryVerify(() => folders.actionsMenu.opened);
        compare(folders.actionsMenu.x, -folders.actionsMenu.width);
        verify(folders.actionsMenu.contentItem.mapToItem(null, folders.actionsMenu.contentItem.width, 0).x <= drawer.x);
        folders.actionsMenu.close();
    }

    function test_sections_data() {
        return [
            { tag: "expanded", collapsed: false, header: true, nested: true },
            { tag: "collapsed", collapsed: true, header: false, nested: false },
        ];
    }

    function test_sections(data) {
        Harness.setDesktop();
        const drawer = makeDrawer({ modal: false, collapsible: true, collapsed: data.collapsed }, sectionsComponent);
        // Made only while it shows.
        const shownHeader = () => TestKit.findItem(drawer.contentItem, item => item instanceof ListSectionHeader && item.visible);
        tryVerify(() => (shownHeader() !== null) === data.header);
        compare(row(drawer, "nested") !== null, data.nested);
        // The section's own row shows only while collapsed.
        compare(row(drawer, "section") !== null, data.collapsed);
    }

    function test_sectionsOnlyAtTheTop() {
        // Inline, a section's rows are indented less than elsewhere.
        const drawer = makeDrawer({ modal: false }, sectionsComponent);
        const nested = row(drawer, "nested");
        compare(nested.leftPadding, nested.padding * 2);
        // Without a top-level section, one in a sub-menu sets no section mode.
        drawer.actions = [drawer.actions[1]];
        mouseClick(row(drawer, "deep"));
        waitForStack(drawer);
        const deepest = row(drawer, "deepest");
        verify(deepest);
        compare(deepest.leftPadding, deepest.padding * 4);
    }

    // A row of an expanded section descends from the page it sits on; the
    // page's back row takes it up again.
    function test_sectionRowDescends() {
        const drawer = makeDrawer({ modal: false }, sectionsComponent);
        mouseClick(row(drawer, "nestedParent"));
        compare(drawer.currentSubMenu ? drawer.currentSubMenu.objectName : "", "nestedParent");
        waitForStack(drawer);
        verify(row(drawer, "trip"));
        const back = backRow(drawer);
        verify(back);
        mouseClick(back);
        tryCompare(drawer, "currentSubMenu", null);
        waitForStack(drawer);
        verify(row(drawer, "nestedParent"));
    }

    Component {
        id: checkableComponent

        Action {
            checkable: true
        }
    }

    function test_checkedRowKeptInView() {
        const actions = [];
        for (let i = 0; i < 30; ++i) {
            actions.push(createTemporaryObject(checkableComponent, testCase, { objectName: "row" + i, text: "Row " + i }));
        }
        const drawer = makeDrawer({ title: "", actions: actions });
        const flickable = TestKit.findItem(drawer.contentItem, item => item instanceof Flickable);
        const rowHeight = row(drawer, "row0").height;
        verify(flickable.contentHeight > flickable.height);
        compare(flickable.contentY, 0);
        // A row in view stays where it is.
        actions[1].checked = true;
        compare(flickable.contentY, 0);
        // A row past the view's edge scrolls the list by one row.
        const below = Math.ceil(flickable.height / rowHeight);
        actions[below].checked = true;
        compare(flickable.contentY, rowHeight);
    }

    function test_titleRow() {
        const drawer = makeDrawer({ title: "" });
        compare(drawer.header.visible, false);
        drawer.title = "Menu";
        compare(drawer.header.visible, true);
    }

    function test_withoutParent() {
        const drawer = createTemporaryObject(drawerComponent, testCase, { parent: null });
        verify(drawer);
        compare(drawer.contentItem.contentItem.implicitWidth, Units.gridUnit * 20);
        drawer.parent = QQC2.Overlay.overlay;
        compare(drawer.contentItem.contentItem.implicitWidth, Math.min(Units.gridUnit * 20, QQC2.Overlay.overlay.width * 0.8));
    }
}
