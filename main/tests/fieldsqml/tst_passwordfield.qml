import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "PasswordField"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: fieldComponent
        Tessaryn.PasswordField {
            width: 300
        }
    }
    Component {
        id: plainFieldComponent
        QQC2.TextField {
            width: 300
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Harness.reset();
    }

    function field(properties) {
        return createTemporaryObject(fieldComponent, testCase, properties ?? {});
    }

    function revealIcon(tested) {
        for (const child of tested._rightActionsRow.children) {
            if (child.modelData !== undefined) {
                return child;
            }
        }
        return null;
    }

    // Echo mode, icon, tooltip and accessible name follow showPassword.
    function checkState(tested, shown) {
        const icon = revealIcon(tested);
        const label = shown ? "Hide Password" : "Show Password";
        compare(tested.echoMode, shown ? TextInput.Normal : TextInput.Password);
        compare(String(icon.source), shown ? "password-show-off" : "password-show-on");
        compare(tested.rightActions[0].text, label);
        // Focused, the icon shows its tooltip, made on first showing.
        icon.children[0].forceActiveFocus();
        compare(icon.children.find(child => child instanceof Loader).item.text, label);
        compare(icon.children[0].Accessible.name, label);
        if (tested.text.length > 0) {
            compare(tested.displayText === tested.text, shown);
        }
    }

    function test_settings() {
        const tested = field();
        verify(!tested.showPassword);
        compare(tested.placeholderText, "Password");
        compare(tested.inputMethodHints, Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData);
        compare(tested.rightActions.length, 1);
        verify(tested.rightActions[0] instanceof Tessaryn.Action);
        verify(revealIcon(tested).visible);
    }

    function test_revealByClick() {
        const tested = field({ text: "secret" });
        checkState(tested, false);
        mouseClick(revealIcon(tested));
        verify(tested.showPassword);
        checkState(tested, true);
        mouseClick(revealIcon(tested));
        verify(!tested.showPassword);
        checkState(tested, false);
        compare(tested.text, "secret");
    }

    function test_revealFromKeyboard() {
        const tested = field({ text: "secret" });
        tested.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(revealIcon(tested).children[0].activeFocus);
        keyClick(Qt.Key_Space);
        checkState(tested, true);
        compare(tested.text, "secret");
    }

    function test_showPasswordFromOutside() {
        const tested = field({ text: "secret" });
        tested.showPassword = true;
        checkState(tested, true);
        tested.showPassword = false;
        checkState(tested, false);
    }

    // A plain field undoes the typing; the password field keeps it. Other
    // editing keys work as usual.
    function test_undo_data() {
        return [
            { tag: "plain field", component: plainFieldComponent, properties: {}, afterUndo: "" },
            { tag: "masked", component: fieldComponent, properties: {}, afterUndo: "abc" },
            { tag: "revealed", component: fieldComponent, properties: { showPassword: true }, afterUndo: "abc" },
        ];
    }

    function test_undo(data) {
        const tested = createTemporaryObject(data.component, testCase, data.properties);
        tested.forceActiveFocus();
        for (const character of "abc") {
            keyClick(character);
        }
        compare(tested.text, "abc");
        keySequence(StandardKey.Undo);
        compare(tested.text, data.afterUndo);
        tested.text = "abc";
        keyClick(Qt.Key_Backspace);
        compare(tested.text, "ab");
        keySequence(StandardKey.SelectAll);
        keyClick("x");
        compare(tested.text, "x");
    }

    // No focus shortcut by default, so hovering shows no shortcut tooltip.
    function test_noShortcutToolTip() {
        Harness.setDesktop();
        Harness.setUnits({ toolTipDelay: 1 });
        const tested = field();
        const toolTip = TestKit.toolTipOf(tested);
        compare(toolTip.text, "");
        mouseMove(tested, tested.width / 3, tested.height / 2);
        wait(30);
        verify(!toolTip.visible);
    }
}
