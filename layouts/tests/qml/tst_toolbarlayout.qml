import QtQuick
import QtQuick.Controls
import QtTest
import org.vyx.tessaryn.layouts

TestCase {
    id: testCase
    name: "ToolBarLayout"
    when: windowShown

    readonly property Item host: parent

    Component {
        id: layoutComponent
        ToolBarLayout {
            width: 400
            height: 40
            spacing: 4
            fullDelegate: Button {
                objectName: "full"
                text: ToolBarLayout.action.text
                enabled: ToolBarLayout.action.enabled
            }
            iconDelegate: Button {
                objectName: "icon"
                text: ToolBarLayout.action.text.charAt(0)
            }
            moreButton: Button {
                objectName: "more"
                text: "…"
            }
        }
    }

    // A Qt Quick Controls action with the properties the layout reads.
    Component {
        id: actionComponent
        Action {
            property bool visible: true
            property int displayHint: DisplayHint.NoPreference
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function makeAction(text, displayHint) {
        return createTemporaryObject(actionComponent, testCase, { text: text, displayHint: displayHint ?? DisplayHint.NoPreference })
    }

    // The texts of the shown buttons, left to right.
    function shownTexts(layout) {
        return layout.children
            .filter(child => child.visible && child.objectName !== "more")
            .sort((first, second) => first.x - second.x)
            .map(child => child.text)
    }

    function moreButton(layout) {
        return layout.children.find(child => child.objectName === "more")
    }

    function test_controlsActions() {
        const copy = makeAction("Copy")
        const paste = makeAction("Paste", DisplayHint.IconOnly)
        const cut = makeAction("Cut", DisplayHint.AlwaysHide)
        const layout = createTemporaryObject(layoutComponent, host, { actions: [copy, paste, cut] })

        tryVerify(() => shownTexts(layout).length === 2)
        compare(shownTexts(layout), ["Copy", "P"])
        compare(layout.hiddenActions, [cut])
        verify(moreButton(layout).visible)
        compare(moreButton(layout).ToolBarLayout.action, null)
        const copyButton = layout.children.find(child => child.ToolBarLayout.action === copy && child.objectName === "full")
        verify(copyButton)
        compare(layout.visibleWidth, copyButton.width + 4 + layout.children.find(child => child.visible && child.objectName === "icon").width
                + 4 + moreButton(layout).width)

        // The items follow their action.
        copy.text = "Duplicate"
        copy.enabled = false
        compare(copyButton.text, "Duplicate")
        verify(!copyButton.enabled)

        paste.visible = false
        cut.displayHint = DisplayHint.NoPreference
        tryVerify(() => !moreButton(layout).visible)
        compare(shownTexts(layout), ["Duplicate", "Cut"])
        compare(layout.hiddenActions, [])
    }

    function test_listFromQml() {
        const first = makeAction("First")
        const second = makeAction("Second")
        const layout = createTemporaryObject(layoutComponent, host)
        const changed = signalSpy.createObject(testCase, { target: layout, signalName: "actionsChanged" })

        layout.actions.push(first)
        // Null is left out; the engine notices.
        ignoreWarning(/List didn't append all objects/)
        layout.actions.push(null)
        compare(layout.actions.length, 1)
        tryCompare(changed, "count", 1)
        compare(shownTexts(layout), ["First"])

        layout.actions = [first, second]
        tryVerify(() => shownTexts(layout).length === 2)
        compare(shownTexts(layout), ["First", "Second"])

        layout.actions[0] = null
        compare(layout.actions.length, 1)
        compare(layout.actions[0], second)
        tryVerify(() => shownTexts(layout).length === 1)
        compare(shownTexts(layout), ["Second"])
        changed.destroy()
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
