import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport
import org.vyx.tessaryn.contenttest

TestCase {
    id: testCase
    name: "LinkButtons"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: linkComponent
        LinkButton {
            x: 50
            y: 50
        }
    }

    Component {
        id: urlComponent
        UrlButton {
            x: 50
            y: 50
        }
    }

    Component {
        id: actionComponent
        Action {
            text: "Act"
        }
    }

    SignalSpy {
        id: clickedSpy
        signalName: "clicked"
    }

    SignalSpy {
        id: pressedSpy
        signalName: "pressed"
    }

    SignalSpy {
        id: triggeredSpy
        signalName: "triggered"
    }

    function init() {
        failOnWarning(/.?/)
        External.clear()
    }

    function cleanup() {
        clickedSpy.clear()
        pressedSpy.clear()
        triggeredSpy.clear()
        Harness.reset()
    }

    function compareColor(actual, expected) {
        verify(Qt.colorEqual(actual, expected), `${actual} != ${expected}`)
    }

    function menuOf(button) {
        return button.data.find(child => child instanceof QQC2.Menu)
    }

    function toolTipOf(button) {
        return button.data.find(child => child instanceof QQC2.ToolTip)
    }

    function test_linkWithoutAction() {
        const link = createTemporaryObject(linkComponent, testCase, { width: 80, height: 20 })
        compare(link.text, "")
        verify(link.enabled)
        compareColor(link.color, link.Theme.linkColor)
        verify(link.font.underline)
        compare(link.acceptedButtons, Qt.LeftButton)
        clickedSpy.target = link
        pressedSpy.target = link
        mouseClick(link)
        compare(pressedSpy.count, 1)
        compare(clickedSpy.count, 1)
        compare(clickedSpy.signalArguments[0][0].button, Qt.LeftButton)
        verify(link.mouseArea.containsMouse)
        // Only accepted buttons reach it.
        mouseClick(link, 5, 5, Qt.RightButton)
        compare(clickedSpy.count, 1)
        link.Accessible.pressAction()
        compare(clickedSpy.count, 2)
        compare(clickedSpy.signalArguments[1][0].button, Qt.LeftButton)
    }

    function test_linkAction() {
        const action = createTemporaryObject(actionComponent, testCase)
        const link = createTemporaryObject(linkComponent, testCase, { action: action })
        compare(link.text, "Act")
        triggeredSpy.target = action
        mouseClick(link)
        compare(triggeredSpy.count, 1)

        action.enabled = false
        verify(!link.enabled)
        compareColor(link.color, link.Theme.textColor)
        verify(!link.font.underline)
        mouseClick(link)
        compare(triggeredSpy.count, 1)
    }

    function test_keys_data() {
        return [
            { tag: "space", key: Qt.Key_Space, signal: "clicked", button: Qt.LeftButton },
            { tag: "return", key: Qt.Key_Return, signal: "clicked", button: Qt.LeftButton },
            { tag: "enter", key: Qt.Key_Enter, signal: "clicked", button: Qt.LeftButton },
            { tag: "select", key: Qt.Key_Select, signal: "clicked", button: Qt.LeftButton },
            { tag: "menu", key: Qt.Key_Menu, signal: "pressed", button: Qt.RightButton },
        ]
    }

    function test_keys(data) {
        const action = createTemporaryObject(actionComponent, testCase)
        const link = createTemporaryObject(linkComponent, testCase, { action: action })
        const spy = data.signal === "clicked" ? clickedSpy : pressedSpy
        spy.target = link
        triggeredSpy.target = action
        link.forceActiveFocus()
        verify(link.font.bold)
        keyClick(data.key)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0].button, data.button)
        compare(triggeredSpy.count, data.signal === "clicked" ? 1 : 0)
        // Other keys pass on.
        keyClick(Qt.Key_A)
        compare(spy.count, 1)
    }

    function test_tabFocus() {
        const first = createTemporaryObject(linkComponent, testCase, { text: "One" })
        const second = createTemporaryObject(linkComponent, testCase, { text: "Two", x: 200 })
        first.forceActiveFocus()
        verify(!second.font.bold)
        keyClick(Qt.Key_Tab)
        verify(second.activeFocus)
        verify(second.font.bold)
        verify(!first.font.bold)
    }

    function test_urlVisibility_data() {
        return [
            { tag: "empty url", props: { url: "" }, visible: false, enabled: false },
            { tag: "text, no url", props: { text: "Home", url: "" }, visible: true, enabled: false },
            { tag: "url", props: { url: "https://example.org/" }, visible: true, enabled: true },
        ]
    }

    function test_urlVisibility(data) {
        const button = createTemporaryObject(urlComponent, testCase, data.props)
        compare(button.visible, data.visible)
        compare(button.enabled, data.enabled)
        compare(button.font.underline, data.enabled)
        compareColor(button.color, data.enabled ? button.Theme.linkColor : button.Theme.textColor)
    }

    function test_donate() {
        const url = "https://example.org/give?x=1&y=2"
        const button = createTemporaryObject(urlComponent, testCase, { text: "Donate", url: url })
        compare(button.Accessible.name, "Donate")
        compare(button.Accessible.description, "Open link " + url)
        const tip = toolTipOf(button)
        compare(tip.text, url)
        verify(!tip.visible)
        mouseMove(button)
        tryVerify(() => tip.visible)

        mouseClick(button)
        compare(External.openedUrls, [url])

        const menu = menuOf(button)
        mouseClick(button, 5, 5, Qt.RightButton)
        tryVerify(() => menu.opened)
        compare(External.openedUrls.length, 1)
        compare(menu.itemAt(0).text, "Copy Link to Clipboard")
        compare(menu.itemAt(0).icon.name, "edit-copy")
        mouseClick(menu.itemAt(0))
        tryVerify(() => !menu.visible)
        compare(External.clipboardText(), url)
        compare(External.openedUrls.length, 1)
    }

    function test_plainUrlDescription() {
        const button = createTemporaryObject(urlComponent, testCase, { url: "https://example.org/" })
        compare(button.text, "https://example.org/")
        compare(button.Accessible.description, "Open link")
        mouseMove(button)
        wait(50)
        verify(!toolTipOf(button).visible)
    }

    function test_urlOpenedAsGiven_data() {
        return [
            { tag: "mailto", url: "mailto:someone@example.org" },
            { tag: "file", url: "file:///tmp/readme.txt" },
            { tag: "http", url: "http://example.org/a%20b?q=1#top" },
        ]
    }

    function test_urlOpenedAsGiven(data) {
        const button = createTemporaryObject(urlComponent, testCase, { url: data.url })
        button.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(External.openedUrls, [data.url])
    }

    function test_menuKey() {
        const button = createTemporaryObject(urlComponent, testCase, { url: "https://example.org/" })
        button.forceActiveFocus()
        const menu = menuOf(button)
        keyClick(Qt.Key_Menu)
        tryVerify(() => menu.opened)
        compare(External.openedUrls.length, 0)
        menu.dismiss()
        tryVerify(() => !menu.visible)
    }
}
