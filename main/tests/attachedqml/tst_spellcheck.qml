import QtQuick
import QtTest
import org.vyx.tessaryn

TestCase {
    id: testCase
    name: "SpellCheck"

    Component {
        id: inputComponent
        TextInput {}
    }

    SignalSpy {
        id: enabledSpy
        signalName: "enabledChanged"
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_enabled() {
        const input = createTemporaryObject(inputComponent, testCase)
        compare(input.SpellCheck.enabled, false)
        enabledSpy.target = input.SpellCheck
        input.SpellCheck.enabled = true
        input.SpellCheck.enabled = true
        compare(input.SpellCheck.enabled, true)
        compare(enabledSpy.count, 1)
    }
}
