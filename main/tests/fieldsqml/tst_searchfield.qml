import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "SearchField"
    width: 700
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
        Tessaryn.SearchField {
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
            Tessaryn.SearchField {
                id: mirroredField
                width: 300
            }
        }
    }
    Component {
        id: twoColumnsComponent
        Row {
            property alias first: firstField
            property alias second: secondField
            spacing: 10
            Tessaryn.SearchField {
                id: firstField
                width: 300
                text: "first"
            }
            Tessaryn.SearchField {
                id: secondField
                width: 300
                text: "second"
            }
        }
    }
    Component {
        id: validatedComponent
        Tessaryn.SearchField {
            width: 300
            validator: IntValidator {
                bottom: 10
                top: 99
            }
        }
    }
    Component {
        id: spyComponent
        SignalSpy {
            signalName: "accepted"
        }
    }

    function init() {
        failOnWarning(/.?/);
        otherField.forceActiveFocus();
    }

    function cleanup() {
        Harness.reset();
    }

    function field(properties) {
        return createTemporaryObject(fieldComponent, testCase, properties ?? {});
    }

    function acceptedSpy(target) {
        return createTemporaryObject(spyComponent, testCase, { target: target });
    }

    function clearIcon(tested) {
        for (const child of tested._rightActionsRow.children) {
            if (child.modelData !== undefined) {
                return child;
            }
        }
        return null;
    }

    function searchIcon(tested) {
        for (const child of tested.children) {
            if (child.source === "search") {
                return child;
            }
        }
        return null;
    }

    function typeText(text, pause) {
        for (const character of text) {
            keyClick(character);
            if (pause > 0) {
                wait(pause);
            }
        }
    }

    function activateWindow() {
        const window = testCase.Window.window;
        window.requestActivate();
        tryVerify(() => window.active);
    }

    function test_settings() {
        const tested = field();
        compare(tested.placeholderText, "Search\u2026");
        compare(tested.Accessible.name, "Search");
        verify(tested.Accessible.searchEdit);
        compare(tested.inputMethodHints, Qt.ImhNoPredictiveText);
        compare(tested.EnterKey.type, Qt.EnterKeySearch);
        verify(tested.autoAccept);
        verify(!tested.delaySearch);
        compare(tested.rightActions.length, 1);
        const clear = tested.rightActions[0];
        verify(clear instanceof Tessaryn.Action);
        compare(clear.text, "Clear search");
        compare(clear.icon.name, "edit-clear-locationbar-rtl");

        const icon = searchIcon(tested);
        compare(icon.width, iconSize);
        compare(icon.height, iconSize);
        compare(icon.x, 2 * spacing);
        compare(Qt.colorEqual(icon.color, tested.placeholderTextColor), true);
        const offset = icon.y + icon.height / 2 - tested.height / 2;
        verify(Math.abs(offset - Math.round((tested.topPadding - tested.bottomPadding) / 2)) <= 0.5, offset);
    }

    // The leading side is the search icon's; the clear button shows only
    // with text, and the trailing padding follows it.
    function test_paddingsAndClearButton() {
        const tested = field({ leftActions: [createTemporaryObject(actionComponent, testCase)] });
        const clear = clearIcon(tested);
        compare(tested.leftPadding, iconSize + 3 * spacing);
        verify(!clear.visible);
        compare(tested.rightPadding, 3 * spacing);

        tested.forceActiveFocus();
        keyClick("a");
        verify(clear.visible);
        tryCompare(tested, "rightPadding", 3 * spacing + iconSize);
        compare(tested.leftPadding, iconSize + 3 * spacing);

        tested.text = "";
        verify(!clear.visible);
        tryCompare(tested, "rightPadding", 3 * spacing);
    }

    Component {
        id: actionComponent
        Tessaryn.Action {
            icon.name: "edit-copy"
        }
    }

    // With the default units: one signal, 100 ms after the last of three
    // keys typed 50 ms apart.
    function test_debounce() {
        const tested = field();
        const spy = acceptedSpy(tested);
        tested.forceActiveFocus();
        keyClick("a");
        wait(50);
        keyClick("b");
        wait(50);
        keyClick("c");
        const last = Date.now();
        compare(spy.count, 0);
        spy.wait(1000);
        const elapsed = Date.now() - last;
        verify(elapsed >= 95, elapsed);
        verify(elapsed < 600, elapsed);
        wait(200);
        compare(spy.count, 1);
        compare(tested.text, "abc");
    }

    function test_delaySearch() {
        const tested = field({ delaySearch: true });
        const spy = acceptedSpy(tested);
        tested.forceActiveFocus();
        keyClick("a");
        const start = Date.now();
        wait(1500);
        compare(spy.count, 0);
        spy.wait(2000);
        verify(Date.now() - start >= 1995);
        compare(spy.count, 1);
    }

    function test_enterOnce_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Enter", key: Qt.Key_Enter },
        ];
    }

    // Enter accepts at once and leaves no pending signal behind.
    function test_enterOnce(data) {
        const tested = field();
        const spy = acceptedSpy(tested);
        tested.forceActiveFocus();
        keyClick("a");
        keyClick(data.key);
        compare(spy.count, 1);
        wait(250);
        compare(spy.count, 1);
    }

    function test_withoutAutoAccept() {
        Harness.useShortDurations(5);
        const tested = field({ autoAccept: false });
        const spy = acceptedSpy(tested);
        tested.forceActiveFocus();
        typeText("abc", 0);
        wait(50);
        compare(spy.count, 0);
        keyClick(Qt.Key_Return);
        compare(spy.count, 1);
        mouseClick(clearIcon(tested));
        compare(spy.count, 2);
        compare(tested.text, "");
        wait(50);
        compare(spy.count, 2);
    }

    // Clearing gives one immediate signal, whatever the settings.
    function test_clear_data() {
        return [
            { tag: "defaults", autoAccept: true, delaySearch: false },
            { tag: "delayed", autoAccept: true, delaySearch: true },
            { tag: "no auto accept", autoAccept: false, delaySearch: false },
        ];
    }

    function test_clear(data) {
        Harness.useShortDurations(20);
        const tested = field({ autoAccept: data.autoAccept, delaySearch: data.delaySearch });
        const spy = acceptedSpy(tested);
        tested.forceActiveFocus();
        keyClick("a");
        mouseClick(clearIcon(tested));
        compare(tested.text, "");
        compare(spy.count, 1);
        wait(100);
        compare(spy.count, 1);
        verify(!clearIcon(tested).visible);
    }

    // The timer runs out, but a rejected text emits nothing; neither does
    // Enter.
    function test_rejectingValidator() {
        Harness.useShortDurations(5);
        const tested = createTemporaryObject(validatedComponent, testCase);
        const spy = acceptedSpy(tested);
        tested.forceActiveFocus();
        keyClick("1");
        verify(!tested.acceptableInput);
        wait(50);
        compare(spy.count, 0);
        keyClick(Qt.Key_Return);
        compare(spy.count, 0);
        keyClick("2");
        verify(tested.acceptableInput);
        tryCompare(spy, "count", 1);
    }

    function test_rightToLeft() {
        const holder = createTemporaryObject(mirroredComponent, testCase);
        const tested = holder.field;
        compare(tested.effectiveHorizontalAlignment, TextInput.AlignRight);
        compare(tested.rightActions[0].icon.name, "edit-clear-locationbar-ltr");
        const icon = searchIcon(tested);
        compare(icon.x + icon.width, tested.width - 2 * spacing);
        compare(tested.rightPadding, iconSize + 3 * spacing);
        compare(tested.leftPadding, 3 * spacing);

        tested.text = "words";
        const clear = clearIcon(tested);
        verify(clear.visible);
        tryCompare(tested, "leftPadding", 3 * spacing + iconSize);
        const clearLeft = clear.mapToItem(tested, 0, 0).x;
        compare(clearLeft, 2 * spacing);
        compare(tested.rightPadding, iconSize + 3 * spacing);
    }

    function test_findFocusesAndSelects() {
        activateWindow();
        const tested = field({ text: "query" });
        keySequence(StandardKey.Find);
        verify(tested.activeFocus);
        compare(tested.focusReason, Qt.ShortcutFocusReason);
        compare(tested.selectedText, "query");
    }

    function test_emptySequenceDisablesFind() {
        activateWindow();
        const tested = field({ text: "query", focusSequence: "" });
        keySequence(StandardKey.Find);
        verify(!tested.activeFocus);
        verify(otherField.activeFocus);
    }

    // Two visible fields share the Find sequence: each press still focuses
    // one, and the next press moves on to the other.
    function test_twoFieldsShareFind() {
        activateWindow();
        const columns = createTemporaryObject(twoColumnsComponent, testCase);
        const focused = () => [columns.first.activeFocus, columns.second.activeFocus];
        keySequence(StandardKey.Find);
        compare(focused().filter(has => has).length, 1);
        const firstTaken = columns.first.activeFocus ? columns.first : columns.second;
        const otherTaken = firstTaken === columns.first ? columns.second : columns.first;
        compare(firstTaken.selectedText, firstTaken.text);

        keySequence(StandardKey.Find);
        verify(otherTaken.activeFocus);
        compare(otherTaken.selectedText, otherTaken.text);

        keySequence(StandardKey.Find);
        verify(firstTaken.activeFocus);

        // Once one of them is hidden the sequence is the other's alone.
        otherTaken.visible = false;
        otherField.forceActiveFocus();
        keySequence(StandardKey.Find);
        verify(firstTaken.activeFocus);
    }
}
