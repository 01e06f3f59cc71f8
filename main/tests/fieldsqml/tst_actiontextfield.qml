import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "ActionTextField"
    width: 400
    height: 300
    visible: true
    when: windowShown

    readonly property int iconSize: Tessaryn.Units.iconSizes.sizeForLabels
    readonly property int spacing: Tessaryn.Units.smallSpacing

    QQC2.TextField {
        id: otherField
        y: 200
    }

    Component {
        id: fieldComponent
        Tessaryn.ActionTextField {
            width: 300
        }
    }
    Component {
        id: mirroredComponent
        Item {
            property alias field: mirroredField
            width: 300
            height: 40
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            Tessaryn.ActionTextField {
                id: mirroredField
                width: 300
            }
        }
    }
    Component {
        id: actionComponent
        Tessaryn.Action {
            text: "Tessaryn action"
            icon.name: "edit-copy"
        }
    }
    Component {
        id: plainActionComponent
        QQC2.Action {
            text: "Plain action"
            icon.name: "edit-paste"
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
            signalName: "triggered"
        }
    }

    function init() {
        failOnWarning(/.?/);
        otherField.forceActiveFocus();
    }

    function cleanup() {
        Harness.reset();
    }

    function action(properties) {
        return createTemporaryObject(actionComponent, testCase, properties ?? {});
    }

    function plainAction(properties) {
        return createTemporaryObject(plainActionComponent, testCase, properties ?? {});
    }

    function triggerSpy(target) {
        return createTemporaryObject(spyComponent, testCase, { target: target });
    }

    function field(properties) {
        return createTemporaryObject(fieldComponent, testCase, properties ?? {});
    }

    // The icons a row made, in the order of its actions.
    function icons(row) {
        const found = [];
        for (const child of row.children) {
            if (child.modelData !== undefined) {
                found.push(child);
            }
        }
        return found;
    }

    function areaOf(icon) {
        return icon.children[0];
    }

    // An icon's tooltip, made the first time it shows; null until then.
    function iconToolTip(icon) {
        const loader = icon.children.find(child => child instanceof Loader);
        return loader ? loader.item : null;
    }

    function activateWindow() {
        const window = testCase.Window.window;
        window.requestActivate();
        tryVerify(() => window.active);
    }

    function test_rowWidths_data() {
        return [
            { tag: "none", make: () => [], visible: 0 },
            { tag: "one", make: () => [action()], visible: 1 },
            { tag: "plain and Tessaryn", make: () => [plainAction(), action()], visible: 2 },
            { tag: "three", make: () => [action(), plainAction(), action()], visible: 3 },
            { tag: "one hidden of three", make: () => [action(), action({ visible: false }), plainAction()], visible: 2 },
            { tag: "null entry", make: () => [null, action()], visible: 1 },
        ];
    }

    // Each row is its padding on both sides plus its visible icons with the
    // spacing between them; the text sits one spacing further in.
    function test_rowWidths(data) {
        const n = data.visible;
        const expected = n > 0 ? (n + 1) * spacing + n * iconSize : 2 * spacing;
        const leftField = field({ leftActions: data.make() });
        compare(leftField._leftActionsRow.width, expected);
        compare(leftField._rightActionsRow.width, 2 * spacing);
        compare(leftField.leftPadding, spacing + expected);
        compare(leftField.rightPadding, 3 * spacing);

        const rightField = field({ rightActions: data.make() });
        compare(rightField._rightActionsRow.width, expected);
        compare(rightField.rightPadding, spacing + expected);
        compare(rightField.leftPadding, 3 * spacing);
    }

    function test_noActionsInset() {
        const plain = field();
        compare(plain.leftPadding, 12);
        compare(plain.rightPadding, 12);
        compare(plain.effectiveHorizontalAlignment, TextInput.AlignLeft);
        verify(plain.hoverEnabled);
    }

    // The rows stand at the edges, inside the field's vertical paddings, and
    // the first right action is the outermost icon.
    function test_placement() {
        const [left1, left2, right1, right2] = [action(), action(), action(), action()];
        const tested = field({ leftActions: [left1, left2], rightActions: [right1, right2] });
        const leftRow = tested._leftActionsRow;
        const rightRow = tested._rightActionsRow;
        compare(leftRow.x, spacing);
        compare(rightRow.x + rightRow.width, tested.width - spacing);
        compare(leftRow.y, tested.topPadding);
        compare(leftRow.height, tested.height - tested.topPadding - tested.bottomPadding);

        const [l1, l2] = icons(leftRow);
        const [r1, r2] = icons(rightRow);
        compare(l1.x, spacing);
        compare(l2.x, 2 * spacing + iconSize);
        compare(r1.x + r1.width, rightRow.width - spacing);
        verify(r2.x < r1.x);
        verify(Math.abs(l1.y + iconSize / 2 - leftRow.height / 2) <= 0.5, l1.y);
        compare(l1.width, iconSize);
        compare(l1.height, iconSize);
    }

    function test_iconSource_data() {
        return [
            { tag: "name and source", name: "edit-copy", source: "qrc:/none.png", expected: "edit-copy" },
            { tag: "source only", name: "", source: "qrc:/none.png", expected: "qrc:/none.png" },
            { tag: "name only", name: "edit-copy", source: "", expected: "edit-copy" },
        ];
    }

    function test_iconSource(data) {
        const tested = field({ leftActions: [action({ "icon.name": data.name, "icon.source": data.source })] });
        compare(String(icons(tested._leftActionsRow)[0].source), data.expected);
    }

    function test_hidingAnimatesPadding() {
        const hidden = action();
        const tested = field({ rightActions: [action(), hidden] });
        const before = spacing + 3 * spacing + 2 * iconSize;
        const after = spacing + 2 * spacing + iconSize;
        compare(tested.rightPadding, before);

        const start = Date.now();
        hidden.visible = false;
        // The text slides: the padding passes through values in between
        // and arrives a long duration (200 ms) later.
        const seen = [];
        while (tested.rightPadding !== after && Date.now() - start < 2000) {
            seen.push(tested.rightPadding);
            wait(10);
        }
        const elapsed = Date.now() - start;
        compare(tested.rightPadding, after);
        verify(elapsed >= Tessaryn.Units.longDuration - 20, elapsed);
        verify(seen.some(value => value < before && value > after), seen);
        compare(tested._rightActionsRow.width, after - spacing);
        verify(!icons(tested._rightActionsRow)[1].visible);
    }

    // A plain Controls action has no visible flag and always shows; its
    // enabled applies like a Tessaryn action's.
    function test_enabled_data() {
        return [
            { tag: "plain", make: plainAction },
            { tag: "Tessaryn", make: action },
        ];
    }

    function test_enabled(data) {
        const enabled = data.make();
        const disabled = data.make({ enabled: false });
        const enabledSpy = triggerSpy(enabled);
        const disabledSpy = triggerSpy(disabled);
        const tested = field({ leftActions: [enabled, disabled] });
        const [enabledIcon, disabledIcon] = icons(tested._leftActionsRow);
        verify(enabledIcon.visible);
        verify(disabledIcon.visible);
        verify(!disabledIcon.enabled);

        mouseClick(disabledIcon);
        compare(disabledSpy.count, 0);
        mouseClick(enabledIcon);
        compare(enabledSpy.count, 1);

        disabled.enabled = true;
        mouseClick(disabledIcon);
        compare(disabledSpy.count, 1);
    }

    function test_clickAndPressLook() {
        const clicked = action();
        const spy = triggerSpy(clicked);
        const tested = field({ rightActions: [clicked] });
        const icon = icons(tested._rightActionsRow)[0];
        verify(!icon.active);
        mousePress(icon);
        verify(icon.active);
        compare(spy.count, 0);
        mouseRelease(icon);
        verify(!icon.active);
        compare(spy.count, 1);
        compare(areaOf(icon).cursorShape, Qt.PointingHandCursor);
    }

    function test_accessibleButton() {
        const tested = field({ leftActions: [action({ text: "Copy all" })] });
        const area = areaOf(icons(tested._leftActionsRow)[0]);
        compare(area.Accessible.role, Accessible.Button);
        compare(area.Accessible.name, "Copy all");
    }

    // Tab goes from the text to the left icons, then to the right ones; a
    // focused icon looks active and shows its tooltip.
    function test_tabChain() {
        const [left1, left2, right1] = [action({ text: "L1" }), action({ text: "L2" }), action({ text: "R1" })];
        const tested = field({ leftActions: [left1, left2], rightActions: [right1] });
        const order = icons(tested._leftActionsRow).concat(icons(tested._rightActionsRow));
        tested.forceActiveFocus();
        for (const icon of order) {
            keyClick(Qt.Key_Tab);
            verify(areaOf(icon).activeFocus, icon.modelData.text);
            verify(icon.active);
            const toolTip = iconToolTip(icon);
            compare(toolTip.text, icon.modelData.text);
            tryVerify(() => toolTip.opened);
        }
        keyClick(Qt.Key_Backtab);
        verify(areaOf(order[1]).activeFocus);
        verify(!order[2].active);
    }

    function test_keysTrigger_data() {
        return [
            { tag: "Space", key: Qt.Key_Space, triggers: 1 },
            { tag: "Enter", key: Qt.Key_Enter, triggers: 1 },
            { tag: "Return", key: Qt.Key_Return, triggers: 1 },
            { tag: "Select", key: Qt.Key_Select, triggers: 1 },
            { tag: "Escape", key: Qt.Key_Escape, triggers: 0 },
        ];
    }

    function test_keysTrigger(data) {
        const pressed = action();
        const spy = triggerSpy(pressed);
        const tested = field({ rightActions: [pressed] });
        tested.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(areaOf(icons(tested._rightActionsRow)[0]).activeFocus);
        keyClick(data.key);
        compare(spy.count, data.triggers);
        compare(tested.text, "");
    }

    function test_iconToolTipOnHover() {
        Harness.setDesktop();
        Harness.setUnits({ toolTipDelay: 1 });
        const tested = field({ leftActions: [action({ text: "Copy" }), action({ text: "" })] });
        const [named, unnamed] = icons(tested._leftActionsRow);
        // Not made before it shows.
        compare(iconToolTip(named), null);
        mouseMove(named);
        tryVerify(() => iconToolTip(named)?.opened ?? false);
        const toolTip = iconToolTip(named);
        compare(toolTip.delay, 1);
        compare(toolTip.text, "Copy");
        mouseMove(unnamed);
        tryVerify(() => !toolTip.visible);
        verify(!(iconToolTip(unnamed)?.visible ?? false));
    }

    // Tablet mode shows an icon's tooltip while it is pressed, not hovered.
    function test_iconToolTipInTabletMode() {
        Harness.setUnits({ toolTipDelay: 1 });
        const tested = field({ leftActions: [action({ text: "Copy" })] });
        const icon = icons(tested._leftActionsRow)[0];
        mouseMove(icon);
        wait(20);
        verify(!(iconToolTip(icon)?.visible ?? false));
        mousePress(icon);
        tryVerify(() => iconToolTip(icon)?.opened ?? false);
        const toolTip = iconToolTip(icon);
        mouseRelease(icon);
        tryVerify(() => !toolTip.visible);
    }

    // Right to left: the left actions sit at the right edge running
    // leftwards, the right actions at the left edge, and the paddings swap.
    function test_rightToLeft() {
        const holder = createTemporaryObject(mirroredComponent, testCase);
        const tested = holder.field;
        const [left1, left2, right1] = [action(), action(), action()];
        tested.leftActions = [left1, left2];
        tested.rightActions = [right1];
        compare(tested.effectiveHorizontalAlignment, TextInput.AlignRight);
        const leftRow = tested._leftActionsRow;
        const rightRow = tested._rightActionsRow;
        tryCompare(leftRow, "width", 3 * spacing + 2 * iconSize);
        compare(leftRow.x + leftRow.width, tested.width - spacing);
        compare(rightRow.x, spacing);
        const [l1, l2] = icons(leftRow);
        compare(l1.x + l1.width, leftRow.width - spacing);
        verify(l2.x < l1.x);
        tryCompare(tested, "leftPadding", spacing + rightRow.width);
        tryCompare(tested, "rightPadding", spacing + leftRow.width);
    }

    // A destroyed action leaves no empty, clickable icon behind.
    function test_destroyedAction() {
        const kept = action();
        const doomed = action();
        const tested = field({ rightActions: [kept, doomed] });
        compare(tested._rightActionsRow.width, 3 * spacing + 2 * iconSize);
        const ghost = icons(tested._rightActionsRow)[1];
        doomed.destroy();
        tryVerify(() => !ghost.visible);
        tryCompare(tested._rightActionsRow, "width", 2 * spacing + iconSize);
        tryCompare(tested, "rightPadding", 3 * spacing + iconSize);
    }

    function test_focusShortcut() {
        activateWindow();
        const tested = field({ text: "some words", focusSequence: StandardKey.Find });
        keySequence(StandardKey.Find);
        verify(tested.activeFocus);
        compare(tested.focusReason, Qt.ShortcutFocusReason);
        compare(tested.selectedText, "some words");
        // Pressed again, it still selects everything.
        tested.deselect();
        keySequence(StandardKey.Find);
        compare(tested.selectedText, "some words");
    }

    function test_focusShortcutGates_data() {
        return [
            { tag: "hidden", properties: { visible: false, focusSequence: StandardKey.Find } },
            { tag: "disabled", properties: { enabled: false, focusSequence: StandardKey.Find } },
            { tag: "empty sequence", properties: { focusSequence: "" } },
            { tag: "no sequence", properties: {} },
        ];
    }

    function test_focusShortcutGates(data) {
        activateWindow();
        const properties = Object.assign({ text: "words" }, data.properties);
        const tested = field(properties);
        keySequence(StandardKey.Find);
        verify(!tested.activeFocus);
        verify(otherField.activeFocus);
        compare(tested.selectedText, "");
    }

    function test_shortcutToolTip() {
        Harness.setDesktop();
        Harness.setUnits({ toolTipDelay: 1 });
        const tested = field({ focusSequence: StandardKey.Find });
        const toolTip = TestKit.toolTipOf(tested);
        compare(toolTip.text, "Ctrl+F");
        verify(!toolTip.visible);
        mouseMove(tested, tested.width / 2, tested.height / 2);
        tryVerify(() => toolTip.opened);
        tested.text = "x";
        verify(!toolTip.visible);
        tested.text = "";
        tryVerify(() => toolTip.opened);
        mouseMove(testCase, 5, testCase.height - 5);
        tryVerify(() => !toolTip.visible);
    }

    function test_noShortcutNoToolTip_data() {
        return [
            { tag: "empty", properties: { focusSequence: "" } },
            { tag: "unset", properties: {} },
        ];
    }

    function test_noShortcutNoToolTip(data) {
        Harness.setDesktop();
        Harness.setUnits({ toolTipDelay: 1 });
        const tested = field(data.properties);
        const toolTip = TestKit.toolTipOf(tested);
        compare(toolTip.text, "");
        mouseMove(tested, tested.width / 2, tested.height / 2);
        wait(30);
        verify(!toolTip.visible);
    }

    // Tablet mode shows the shortcut while the field is pressed instead.
    function test_shortcutToolTipInTabletMode() {
        Harness.setUnits({ toolTipDelay: 1 });
        const tested = field({ focusSequence: StandardKey.Find });
        const toolTip = TestKit.toolTipOf(tested);
        mouseMove(tested, tested.width / 2, tested.height / 2);
        wait(30);
        verify(!toolTip.visible);
        mousePress(tested, tested.width / 2, tested.height / 2);
        tryVerify(() => toolTip.opened);
        mouseRelease(tested, tested.width / 2, tested.height / 2);
        tryVerify(() => !toolTip.visible);
        verify(tested.activeFocus);

        // Watching presses takes nothing from the text's own dragging.
        tested.text = "drag over these words";
        mouseDrag(tested, tested.leftPadding + 1, tested.height / 2, tested.width / 2, 0);
        verify(tested.selectedText.length > 3, tested.selectedText);
        compare(tested.text, "drag over these words");
    }
}
