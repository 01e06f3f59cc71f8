import QtQuick
import QtTest
import org.vyx.tessaryn

TestCase {
    id: testCase
    name: "MnemonicData"
    when: windowShown

    Component {
        id: buttonComponent
        Text {
            id: button
            property string label: "Open"
            text: MnemonicData.richTextLabel
            textFormat: Text.StyledText
            MnemonicData.controlType: MnemonicData.MenuItem
            MnemonicData.label: label
            property alias shortcut: shortcut
            Shortcut {
                id: shortcut
                sequence: button.MnemonicData.sequence
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_label() {
        const button = createTemporaryObject(buttonComponent, testCase)
        compare(button.MnemonicData.controlType, MnemonicData.MenuItem)
        compare(button.shortcut.nativeText, "Alt+O")
        compare(button.MnemonicData.mnemonicLabel, "&Open")
        compare(button.text, "Open")

        button.label = "Save &As"
        compare(button.shortcut.nativeText, "Alt+A")
        compare(button.MnemonicData.mnemonicLabel, "Save &As")
        compare(button.text, "Save As")
    }

    function test_cjkLabel() {
        const button = createTemporaryObject(buttonComponent, testCase, { label: "ファイル(&F)" })
        compare(button.shortcut.nativeText, "Alt+F")
        compare(button.text, "ファイル")
    }

    // Holding Alt in the active window underlines the mnemonic.
    function test_altKey() {
        const button = createTemporaryObject(buttonComponent, testCase)
        verify(button.Window.active)
        keyPress(Qt.Key_Alt)
        compare(button.MnemonicData.active, true)
        compare(button.text, "<u>O</u>pen")
        keyRelease(Qt.Key_Alt, Qt.AltModifier)
        compare(button.MnemonicData.active, false)
        compare(button.text, "Open")
    }

    function test_disabled() {
        const button = createTemporaryObject(buttonComponent, testCase)
        const other = createTemporaryObject(buttonComponent, testCase, { label: "Only" })
        compare(other.shortcut.nativeText, "Alt+N")
        button.MnemonicData.enabled = false
        compare(button.MnemonicData.mnemonicLabel, "Open")
        // Until the other label changes, it keeps what it had.
        other.label = "Ok"
        compare(other.shortcut.nativeText, "Alt+O")
    }
}
