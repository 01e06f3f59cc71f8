import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "ContextualHelpButton"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: rowComponent
        RowLayout {
            property alias help: help
            property alias other: other
            x: 50
            y: 50
            height: 20
            QQC2.CheckBox {
                id: other
                text: "Option"
            }
            ContextualHelpButton {
                id: help
                toolTipText: "What the option does"
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
        Harness.setDesktop()
    }

    function cleanup() {
        Harness.reset()
    }

    function toolTip(button) {
        return button.data.find(child => child instanceof QQC2.ToolTip)
    }

    function test_settings() {
        const row = createTemporaryObject(rowComponent, testCase)
        const help = row.help
        compare(help.text, "Show Contextual Help")
        compare(help.display, QQC2.AbstractButton.IconOnly)
        compare(help.icon.name, "help-contextual-symbolic")
        compare(help.Accessible.description, "What the option does")
        compare(help.Layout.maximumHeight, 20)
        verify(help.height <= 20)
        const tip = toolTip(help)
        compare(tip.text, "What the option does")
        compare(tip.timeout, -1)
        const area = help.children.find(child => child instanceof MouseArea)
        compare(area.cursorShape, Qt.WhatsThisCursor)
        compare(area.acceptedButtons, Qt.NoButton)
    }

    function test_clicksToggle() {
        const row = createTemporaryObject(rowComponent, testCase)
        const help = row.help
        const tip = toolTip(help)
        mouseMove(help)
        mouseClick(help)
        verify(help.toolTipVisible)
        compare(tip.delay, 0)
        tryVerify(() => tip.opened)
        mouseClick(help)
        verify(!help.toolTipVisible)
        compare(tip.delay, Units.toolTipDelay)
        // Still hovered: stays until the pointer leaves.
        verify(tip.visible)
        mouseMove(testCase, 500, 350)
        tryVerify(() => !tip.visible)
    }

    function test_focusChangeCloses() {
        const row = createTemporaryObject(rowComponent, testCase)
        const help = row.help
        const tip = toolTip(help)
        help.forceActiveFocus()
        mouseClick(help)
        verify(help.toolTipVisible)
        row.other.forceActiveFocus()
        verify(!help.toolTipVisible)
        compare(tip.delay, Units.toolTipDelay)
        mouseMove(testCase, 500, 350)
        tryVerify(() => !tip.visible)
    }

    function test_pressOutsideThenClickOpens() {
        const row = createTemporaryObject(rowComponent, testCase)
        const help = row.help
        const tip = toolTip(help)
        mouseClick(help)
        tryVerify(() => tip.opened)
        mouseMove(testCase, 500, 350)
        mouseClick(testCase, 500, 350)
        tryVerify(() => !tip.visible)
        verify(!help.toolTipVisible)
        compare(tip.delay, Units.toolTipDelay)
        mouseClick(help)
        verify(help.toolTipVisible)
        tryVerify(() => tip.opened)
    }

    function test_tapsToggle() {
        Harness.setTabletMode(true)
        const row = createTemporaryObject(rowComponent, testCase)
        const help = row.help
        const tip = toolTip(help)
        const centre = help.mapToItem(testCase, help.width / 2, help.height / 2)
        let touch = touchEvent(testCase)
        touch.press(0, testCase, centre.x, centre.y).commit()
        touch.release(0, testCase, centre.x, centre.y).commit()
        verify(help.toolTipVisible)
        compare(tip.delay, 0)
        tryVerify(() => tip.opened)
        touch = touchEvent(testCase)
        touch.press(0, testCase, centre.x, centre.y).commit()
        touch.release(0, testCase, centre.x, centre.y).commit()
        verify(!help.toolTipVisible)
        compare(tip.delay, Units.toolTipDelay)
        // What stays is the hover rule alone.
        tryVerify(() => tip.visible === help.hovered)
    }

    function test_hoverAfterDelay() {
        Harness.useShortDurations(50)
        const row = createTemporaryObject(rowComponent, testCase)
        const help = row.help
        const tip = toolTip(help)
        mouseMove(help)
        tryVerify(() => tip.opened)
        mouseMove(testCase, 500, 350)
        tryVerify(() => !tip.visible)
        verify(!help.toolTipVisible)
    }
}
