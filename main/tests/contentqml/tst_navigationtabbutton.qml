import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "NavigationTabButton"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: buttonComponent
        NavigationTabButton {
            x: 50
            y: 50
            width: 120
            text: "Tab"
            icon.name: "go-home"
        }
    }

    Component {
        id: rowComponent
        Row {
            property alias a: a
            property alias b: b
            property alias c: c
            NavigationTabButton { id: a; text: "A" }
            Repeater { model: 1; Item {} }
            NavigationTabButton { id: b; text: "B"; visible: false }
            NavigationTabButton { id: c; text: "C" }
        }
    }

    Component {
        id: actionButtonComponent
        NavigationTabButton {
            x: 50
            y: 50
        }
    }

    Component {
        id: actionComponent
        Action {}
    }

    SignalSpy {
        id: triggeredSpy
        signalName: "triggered"
    }

    function init() {
        failOnWarning(/.?/)
        Harness.useShortDurations(1)
        Harness.setDesktop()
    }

    function cleanup() {
        triggeredSpy.clear()
        Harness.reset()
    }

    function shape(button) {
        return button.background.children[0]
    }

    function alpha(a) {
        return Qt.alpha(Theme.highlightColor, a)
    }

    function compareColor(actual, expected) {
        verify(Qt.colorEqual(actual, expected), `${actual} != ${expected}`)
    }

    function test_colours() {
        const button = createTemporaryObject(buttonComponent, testCase)
        const tab = shape(button)
        const label = button.contentItem.children[1]
        compareColor(tab.color, "transparent")
        compareColor(tab.border.color, "transparent")
        compareColor(button.__foregroundColor, button.__highlightForegroundColor)

        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => Qt.colorEqual(tab.color, alpha(0.2)))
        tryVerify(() => Qt.colorEqual(tab.border.color, alpha(0.2)))

        mousePress(button)
        tryVerify(() => Qt.colorEqual(tab.color, alpha(0.3)))
        tryVerify(() => Qt.colorEqual(tab.border.color, alpha(0.9)))
        mouseRelease(button)

        verify(button.checked)
        verify(label.font.bold)
        compareColor(label.color, button.__foregroundColor)
        tryVerify(() => Qt.colorEqual(tab.color, alpha(0.2)))
        tryVerify(() => Qt.colorEqual(tab.border.color, alpha(0.7)))

        mousePress(button)
        tryVerify(() => Qt.colorEqual(tab.color, alpha(0.3)))
        tryVerify(() => Qt.colorEqual(tab.border.color, alpha(0.7)))
        mouseRelease(button)
    }

    function test_display_data() {
        return [
            { tag: "under icon", display: T.AbstractButton.TextUnderIcon, iconSize: 22, iconShown: true, labelShown: true, minHeight: 62, margins: 0 },
            { tag: "beside icon", display: T.AbstractButton.TextBesideIcon, iconSize: 16, iconShown: true, labelShown: true, minHeight: 0, margins: 8 },
            { tag: "icon only", display: T.AbstractButton.IconOnly, iconSize: 22, iconShown: true, labelShown: false, minHeight: 62, margins: 0 },
            { tag: "text only", display: T.AbstractButton.TextOnly, iconSize: 22, iconShown: false, labelShown: true, minHeight: 62, margins: 0 },
        ]
    }

    function test_display(data) {
        const button = createTemporaryObject(buttonComponent, testCase, { display: data.display })
        const icon = button.contentItem.children[0]
        const label = button.contentItem.children[1]
        compare(button.icon.width, data.iconSize)
        compare(icon.visible, data.iconShown)
        compare(label.visible, data.labelShown)
        compare(button.background.implicitHeight, data.minHeight)
        compare(button.__verticalMargins, data.margins)
        compare(button.contentItem.columns, data.display === T.AbstractButton.TextBesideIcon ? 2 : 1)
        if (data.display === T.AbstractButton.TextBesideIcon) {
            compare(icon.Layout.leftMargin, Units.gridUnit)
            compare(label.horizontalAlignment, Text.AlignLeft)
            compare(button.height, Math.max(icon.height, label.height) + 2 * 8 + 2 * 4)
        } else {
            verify(button.height >= 62)
        }
        if (data.iconShown)
            compare(icon.width, data.iconSize)
        compare(label.font.pointSize, Theme.defaultFont.pointSize)
    }

    function test_labelWithoutIcon_data() {
        return [
            { tag: "under icon", display: T.AbstractButton.TextUnderIcon, factor: 1.2 },
            { tag: "text only", display: T.AbstractButton.TextOnly, factor: 1 },
        ]
    }

    function test_labelWithoutIcon(data) {
        const button = createTemporaryObject(buttonComponent, testCase, { display: data.display, "icon.name": "" })
        const icon = button.contentItem.children[0]
        const label = button.contentItem.children[1]
        verify(!icon.visible)
        compare(icon.implicitWidth, 0)
        compare(label.font.pointSize, Theme.defaultFont.pointSize * data.factor)
    }

    function test_wrappedLabel() {
        const button = createTemporaryObject(buttonComponent, testCase,
                                             { width: 60, text: "A rather long tab title" })
        const icon = button.contentItem.children[0]
        const label = button.contentItem.children[1]
        tryVerify(() => label.lineCount > 1)
        compare(button.contentItem.rowSpacing, 0)
        compare(icon.Layout.alignment, Qt.AlignHCenter | Qt.AlignVCenter)
    }

    function test_tabIndex() {
        const row = createTemporaryObject(rowComponent, testCase)
        compare(row.a.tabIndex, 0)
        compare(row.b.tabIndex, 1)
        compare(row.c.tabIndex, 2)
        row.b.parent = null
        compare(row.b.tabIndex, -1)
        compare(row.c.tabIndex, 1)
        const loose = createTemporaryObject(buttonComponent, null)
        compare(loose.tabIndex, -1)
        loose.parent = row
        compare(loose.tabIndex, 2)
    }

    function test_mnemonicAndAccessibility() {
        const action = createTemporaryObject(actionComponent, testCase, { text: "&Home" })
        const button = createTemporaryObject(actionButtonComponent, testCase, { action: action })
        const label = button.contentItem.children[1]
        compare(button.MnemonicData.label, "&Home")
        compare(label.text, button.MnemonicData.richTextLabel)
        verify(label.Accessible.ignored)

        triggeredSpy.target = action
        button.Accessible.pressAction()
        compare(triggeredSpy.count, 1)

        const plain = createTemporaryObject(buttonComponent, testCase)
        plain.Accessible.pressAction()
        verify(!plain.checked)
    }
}
