import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "Action"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: actionComponent
        Action {}
    }

    Component {
        id: treeComponent
        Action {
            QQC2.Action { objectName: "plain" }
            Action { objectName: "invisible"; visible: false }
            Action { objectName: "visible" }
        }
    }

    SignalSpy {
        id: triggeredSpy
        signalName: "triggered"
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        triggeredSpy.clear()
        Harness.reset()
    }

    function test_defaults() {
        const action = createTemporaryObject(actionComponent, testCase)
        compare(action.visible, true)
        compare(action.enabled, true)
        compare(action.checkable, false)
        compare(action.checked, false)
        compare(action.text, "")
        compare(action.icon.name, "")
        compare(action.displayHint, DisplayHint.NoPreference)
        compare(action.alternateShortcut.sequences.length, 0)
        compare(action.parent, null)
    }

    function test_children() {
        const action = createTemporaryObject(treeComponent, testCase)
        compare(action.children.length, 3)
        compare(action.visibleChildren.map(child => child.objectName), ["plain", "visible"])
        compare(action.children[0].parent, undefined)
        compare(action.children[1].parent, action)
        compare(action.children[2].parent, action)

        action.children[1].visible = true
        compare(action.visibleChildren.map(child => child.objectName), ["plain", "invisible", "visible"])
    }

    function test_mirrorsQAction() {
        const qaction = Harness.createAction("Open", [])
        qaction.checkable = true
        const action = createTemporaryObject(actionComponent, testCase, { fromQAction: qaction })
        compare(action.text, "Open")
        compare(action.checkable, true)
        compare(action.checked, false)

        qaction.checked = true
        compare(action.checked, true)
        qaction.enabled = false
        compare(action.enabled, false)
        qaction.visible = false
        compare(action.visible, false)
        qaction.visible = true
        compare(action.visible, true)

        // An assignment of its own replaces one binding; the others follow.
        action.text = "Mine"
        qaction.text = "Other"
        compare(action.text, "Mine")
        qaction.enabled = true
        compare(action.enabled, true)
        compare(action.checked, true)

        action.fromQAction = null
        compare(action.text, "Mine")
        compare(action.enabled, true)
        compare(action.visible, true)
    }

    function test_shortcuts_data() {
        return [
            { tag: "three", shortcuts: ["Ctrl+A", "Ctrl+B", "Ctrl+C"], alternates: ["Ctrl+B", "Ctrl+C"] },
            { tag: "one", shortcuts: ["Ctrl+A"], alternates: [] },
            { tag: "none", shortcuts: [], alternates: [] },
        ]
    }

    function test_shortcuts(data) {
        const qaction = Harness.createAction("Run", data.shortcuts)
        const action = createTemporaryObject(actionComponent, testCase, { fromQAction: qaction })
        compare(String(action.shortcut ?? ""), data.shortcuts.length ? "Ctrl+A" : "")
        compare(action.alternateShortcut.sequences.map(String), data.alternates)
    }

    function test_alternateTriggersBoth() {
        const qaction = Harness.createAction("Run", ["Ctrl+A", "Ctrl+B", "Ctrl+C"])
        const action = createTemporaryObject(actionComponent, testCase, { fromQAction: qaction })
        triggeredSpy.target = action
        const qactionSpy = createTemporaryObject(signalSpyComponent, testCase, { target: qaction, signalName: "triggered" })

        keyClick(Qt.Key_C, Qt.ControlModifier)
        compare(triggeredSpy.count, 1)
        compare(qactionSpy.count, 1)

        // The first shortcut is the Controls action's own.
        keyClick(Qt.Key_A, Qt.ControlModifier)
        compare(triggeredSpy.count, 2)
        compare(qactionSpy.count, 2)
    }

    function test_triggerWithoutQAction() {
        const action = createTemporaryObject(actionComponent, testCase)
        triggeredSpy.target = action
        action.trigger()
        compare(triggeredSpy.count, 1)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
