import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.dialogs as Dialogs
import org.vyx.tessaryn.testsupport

OverlayShellTestCase {
    id: testCase
    name: "MenuDialog"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Tessaryn.Action {
        id: firstAction
        text: "First"
        icon.name: "document-new"
    }
    Tessaryn.Action {
        id: secondAction
        text: "Second"
        tooltip: "The second action"
    }
    Tessaryn.Action {
        id: thirdAction
        text: "Third"
    }
    QQC2.Action {
        id: plainAction
        text: "Plain"
    }
    QQC2.Action {
        id: footerAction
        text: "Footer"
    }
    Tessaryn.Action {
        id: disabledAction
        text: "Disabled"
        enabled: false
    }

    Component {
        id: menuComponent
        Dialogs.MenuDialog {
            title: "Menu"
            focus: true
            actions: [firstAction, secondAction, thirdAction, plainAction, disabledAction]
        }
    }

    Component {
        id: headerComponent
        QQC2.Label {
            text: "Content header"
        }
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }
    SignalSpy {
        id: rejectedSpy
        signalName: "rejected"
    }
    SignalSpy {
        id: closedSpy
        signalName: "closed"
    }
    SignalSpy {
        id: triggeredSpy
        target: secondAction
        signalName: "triggered"
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations();
        Harness.setTabletMode(false);
    }

    function cleanup() {
        for (const spy of [acceptedSpy, rejectedSpy, closedSpy, triggeredSpy]) {
            spy.clear();
        }
        thirdAction.visible = true;
        Harness.reset();
    }

    function createMenu(properties) {
        const menu = createTemporaryObject(menuComponent, testCase, properties ?? {});
        verify(menu);
        for (const spy of [acceptedSpy, rejectedSpy, closedSpy]) {
            spy.target = menu;
        }
        menu.open();
        tryCompare(menu, "opened", true);
        // Laid out before anything is clicked or measured.
        verify(waitForPolish(menu.contentItem.Window.window));
        return menu;
    }

    function column(menu) {
        return menu.contentItem.contentChildren[0];
    }
    // The delegates in action order (after the header control and the repeater).
    function items(menu) {
        return column(menu).children.filter(child => child instanceof QQC2.ItemDelegate);
    }

    function test_layout() {
        const menu = createMenu();
        compare(menu.standardButtons, QQC2.Dialog.NoButton);
        verify(menu.showCloseButton);
        compare(menu.footer.height, 2);
        compare(menu.contentItem.width, 360);
        compare(menu.width, 362);
        const delegates = items(menu);
        compare(delegates.length, 5);
        for (let i = 0; i < delegates.length; ++i) {
            const item = delegates[i];
            compare(item.height, 36);
            compare(item.y, 36 * i);
            compare(item.width, 360);
            compare(item.leftPadding, 12);
            compare(item.rightPadding, 12);
            compare(item.icon.width, 18);
            compare(item.icon.height, 18);
        }
        compare(delegates[0].text, "First");
        compare(delegates[0].icon.name, "document-new");
        verify(!delegates[4].enabled);
        // No content header: the header control takes no room.
        compare(menu.contentHeaderControl.height, 0);

        // Footer actions come with the dialog it derives from.
        menu.customFooterActions = [footerAction];
        verify(menu.customFooterButton(footerAction));
        verify(menu.footer.height > 2);
    }

    function test_hiddenActionClosesUp() {
        const menu = createMenu();
        thirdAction.visible = false;
        const delegates = items(menu).filter(item => item.visible);
        compare(delegates.length, 4);
        tryCompare(delegates[2], "y", 72);
        compare(delegates[2].text, "Plain");
        tryCompare(column(menu), "implicitHeight", 4 * 36);
    }

    // Careless lists: a null entry gets no item, and neither does an action
    // destroyed while the menu shows it.
    function test_nullAndDestroyedActions() {
        const menu = createMenu({ actions: [firstAction, null, secondAction] });
        compare(items(menu).length, 2);
        const doomed = Qt.createQmlObject("import org.vyx.tessaryn; Action { text: 'Doomed' }", testCase);
        menu.actions = [firstAction, doomed, secondAction];
        compare(items(menu).length, 3);
        doomed.destroy();
        tryVerify(() => items(menu).filter(item => item.visible).length === 2);
        tryCompare(column(menu), "implicitHeight", 2 * 36);
        mouseClick(items(menu).filter(item => item.visible)[1]);
        compare(triggeredSpy.count, 1);
    }

    function test_contentHeader() {
        const menu = createMenu({ contentHeader: headerComponent.createObject(null) });
        compare(menu.contentHeaderControl.contentItem, menu.contentHeader);
        const label = menu.contentHeader;
        verify(label.height > 0);
        menu.contentHeaderControl.topPadding = 4;
        menu.contentHeaderControl.bottomPadding = 4;
        tryCompare(items(menu)[0], "y", label.height + 8);
    }

    // The action is triggered while the dialog is still shown; it then
    // closes, neither accepted nor rejected.
    function test_clickTriggersThenCloses() {
        const menu = createMenu();
        let shownOnTrigger = false;
        const record = () => {
            shownOnTrigger = menu.visible && closedSpy.count === 0;
        };
        secondAction.triggered.connect(record);
        mouseClick(items(menu)[1]);
        secondAction.triggered.disconnect(record);
        compare(triggeredSpy.count, 1);
        verify(shownOnTrigger);
        verify(!menu.opened);
        tryCompare(closedSpy, "count", 1);
        compare(acceptedSpy.count, 0);
        compare(rejectedSpy.count, 0);
    }

    function test_disabledActionCannotBeClicked() {
        const menu = createMenu();
        const spy = createTemporaryObject(Qt.createComponent("QtTest", "SignalSpy"), testCase,
                                          { target: disabledAction, signalName: "triggered" });
        mouseClick(items(menu)[4]);
        compare(spy.count, 0);
        verify(menu.opened);
    }

    function test_rejectedWithoutTrigger_data() {
        return [
            { tag: "Escape", key: true },
            { tag: "close button", key: false },
        ];
    }

    function test_rejectedWithoutTrigger(data) {
        const menu = createMenu();
        if (data.key) {
            keyClick(Qt.Key_Escape);
        } else {
            mouseClick(menu.header.contentItem.children[1]);
        }
        compare(rejectedSpy.count, 1);
        compare(triggeredSpy.count, 0);
        tryCompare(closedSpy, "count", 1);
    }

    function test_toolTip_data() {
        return [
            { tag: "hover", tablet: false, delay: 700 },
            { tag: "press in tablet mode", tablet: true, delay: Application.styleHints.mousePressAndHoldInterval },
        ];
    }

    function test_toolTip(data) {
        Harness.setUnits({ toolTipDelay: 700 });
        Harness.setTabletMode(data.tablet);
        const menu = createMenu();
        const toolTip = QQC2.ToolTip.toolTip;
        if (!data.tablet) {
            // An action without a tooltip shows none.
            mouseMove(items(menu)[0]);
            wait(data.delay + 100);
            verify(!toolTip.visible);
        }
        const item = items(menu)[1];
        mouseMove(item);
        if (data.tablet) {
            // Hovering alone shows nothing in tablet mode.
            wait(data.delay + 100);
            verify(!toolTip.visible);
            mousePress(item);
        }
        const start = Date.now();
        tryCompare(toolTip, "visible", true, data.delay + 1000);
        verify(Date.now() - start >= data.delay - 50);
        compare(toolTip.text, "The second action");
        if (data.tablet) {
            mouseRelease(item);
        }
    }
}
