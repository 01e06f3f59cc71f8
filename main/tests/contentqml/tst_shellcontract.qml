import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.layouts
import org.vyx.tessaryn.testsupport
import "qrc:/qt/qml/org/vyx/tessaryn/private" as P

// What the application shell reads of the content controls, checked on the
// real types.
TestCase {
    id: testCase
    name: "ShellContract"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: toolBarComponent
        ActionToolBar {}
    }

    Component {
        id: toolButtonComponent
        P.PrivateActionToolButton {}
    }

    Component {
        id: iconGroupComponent
        P.ActionIconGroup {}
    }

    Component {
        id: actionComponent
        Action {}
    }

    function init() {
        failOnWarning(/.?/)
        Harness.useShortDurations(1)
    }

    function cleanup() {
        Harness.reset()
    }

    function test_actionToolBar() {
        const bar = createTemporaryObject(toolBarComponent, testCase)
        verify(bar instanceof QQC2.Control)
        const layout = bar.contentItem
        verify(layout instanceof ToolBarLayout)
        const action = createTemporaryObject(actionComponent, testCase, { text: "One", "icon.name": "go-home" })
        bar.actions = [action]
        compare(layout.actions.length, 1)
        compare(bar.actions[0], action)
        bar.alignment = Qt.AlignRight
        compare(layout.alignment, Qt.AlignRight)
        bar.heightMode = ToolBarLayout.AlwaysFill
        compare(layout.heightMode, ToolBarLayout.AlwaysFill)
        compare(bar.display, QQC2.AbstractButton.TextBesideIcon)
        verify(bar.flat)
        compare(bar.overflowIconName, "overflow-menu")
        verify(bar.Layout.fillWidth)
        compare(bar.Layout.preferredWidth, 0)
        compare([bar.leftPadding, bar.rightPadding, bar.topPadding, bar.bottomPadding], [0, 0, 0, 0])
        compare(bar.implicitWidth, layout.implicitWidth)
        compare(bar.implicitHeight, layout.implicitHeight)
    }

    function test_privateActionToolButton() {
        const parentAction = createTemporaryObject(actionComponent, testCase, { text: "Parent" })
        const child = createTemporaryObject(actionComponent, parentAction, { text: "Child" })
        parentAction.children = [child]
        const button = createTemporaryObject(toolButtonComponent, testCase, { action: parentAction })
        verify(button instanceof QQC2.ToolButton)
        compare(button.menuActions.length, 1)
        compare(button.menuActions[0], child)
        verify(button.showMenuArrow !== undefined)
        tryVerify(() => button.menu !== null)
        verify(button.checkable)
        mouseClick(button)
        verify(button.checked)
        tryVerify(() => button.menu.visible)
        button.menu.dismiss()
        tryVerify(() => !button.checked)

        parentAction.visible = false
        verify(!button.visible)
    }

    function test_actionIconGroup() {
        const group = createTemporaryObject(iconGroupComponent, testCase)
        compare(group.name, "")
        compare(group.source, "")
        compare(group.width, 0)
        compare(group.height, 0)
        verify(Qt.colorEqual(group.color, Qt.rgba(0, 0, 0, 0)))
    }
}
