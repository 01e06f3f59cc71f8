import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport
import "qrc:/qt/qml/org/vyx/tessaryn/private" as P

TestCase {
    id: testCase
    name: "ActionButtons"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: buttonComponent
        P.PrivateActionToolButton {
            x: 100
            y: 50
        }
    }

    Component {
        id: menuComponent
        P.ActionsMenu {}
    }

    Component {
        id: actionComponent
        Action {}
    }

    Component {
        id: plainActionComponent
        QQC2.Action {}
    }

    Component {
        id: notAMenu
        QtObject {
            property var actions
        }
    }

    SignalSpy {
        id: aboutToShowSpy
        signalName: "menuAboutToShow"
    }

    function init() {
        failOnWarning(/.?/)
        Harness.useShortDurations(1)
    }

    function cleanup() {
        aboutToShowSpy.clear()
        Harness.reset()
    }

    function makeAction(text, properties) {
        return createTemporaryObject(actionComponent, testCase, Object.assign({ text: text }, properties ?? {}))
    }

    function makeParent(text, childTexts) {
        const action = makeAction(text)
        action.children = childTexts.map(child => makeAction(child))
        return action
    }

    function makeButton(action, properties) {
        const button = createTemporaryObject(buttonComponent, testCase, Object.assign({ action: action }, properties ?? {}))
        waitForRendering(button)
        return button
    }

    // The button's tooltip, made once the pointer is over the button.
    function hoveredToolTip(button) {
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        mouseMove(button, 5, 5)
        tryVerify(() => button.hovered)
        const loader = button.children.find(child => child instanceof Loader)
        tryVerify(() => loader.item instanceof T.ToolTip)
        return loader.item
    }

    function entryTexts(menu) {
        const texts = []
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            if (!entry.visible)
                texts.push("(" + entry.height + ")")
            else if (entry instanceof T.MenuSeparator)
                texts.push("|")
            else if (entry instanceof Loader)
                texts.push("[" + entry.item.text + "]")
            else
                texts.push(entry.text)
        }
        return texts.join(" ")
    }

    function openMenu(button) {
        tryVerify(() => button.menu !== null)
        mouseClick(button)
        tryCompare(button.menu, "opened", true)
        return button.menu
    }

    function test_buttonWithoutChildren_data() {
        return [
            { tag: "plain", checkable: false },
            { tag: "checkable", checkable: true },
        ]
    }

    function test_buttonWithoutChildren(data) {
        const button = makeButton(makeAction("Cut", { checkable: data.checkable }))
        compare(button.checkable, data.checkable)
        compare(button.Accessible.role, Accessible.Button)
        verify(button.showMenuArrow)
        verify(button.hoverEnabled)
        compare(button.display, QQC2.ToolButton.TextBesideIcon)
        mouseClick(button)
        compare(button.checked, data.checkable)
        wait(10)
        compare(button.menu, null)
    }

    function test_menuToggles() {
        const action = makeParent("Edit", ["Cut", "Copy"])
        const button = makeButton(action)
        aboutToShowSpy.target = button
        verify(button.checkable)
        compare(button.Accessible.role, Accessible.ButtonMenu)
        compare(button.menuActions.length, 2)
        const menu = openMenu(button)
        compare(aboutToShowSpy.count, 1)
        verify(button.checked)
        // Just below the button's left edge.
        compare(menu.parent, button)
        compare(menu.x, 0)
        compare(menu.y, button.height)
        compare(menu.closePolicy, T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent)
        compare(entryTexts(menu), "Cut Copy")

        // A second click on the button closes it.
        mouseClick(button)
        tryCompare(menu, "visible", false)
        verify(!button.checked)
        compare(menu.count, 0)
        compare(aboutToShowSpy.count, 1)
    }

    function test_menuClosesAndUnchecks_data() {
        return [
            { tag: "Escape" },
            { tag: "press outside" },
        ]
    }

    function test_menuClosesAndUnchecks(data) {
        const button = makeButton(makeParent("Edit", ["Cut"]))
        const menu = openMenu(button)
        verify(button.checked)
        if (data.tag === "Escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(testCase, testCase.width - 5, testCase.height - 5)
        tryCompare(menu, "visible", false)
        verify(!button.checked)
        compare(menu.count, 0)
    }

    function test_entriesOnlyWhileOpen() {
        const button = makeButton(null, { text: "Edit", menuActions: [makeAction("Cut")] })
        tryVerify(() => button.menu !== null)
        compare(button.menu.count, 0)
        // The list changes while the menu is closed: it opens with the new
        // entries.
        button.menuActions = [makeAction("Copy"), makeAction("Paste")]
        compare(button.menu.actions.length, 2)
        const menu = openMenu(button)
        compare(entryTexts(menu), "Copy Paste")
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
        compare(menu.count, 0)

        // An emptied list leaves the menu, and the button no longer opens it.
        button.menuActions = []
        verify(!button.checkable)
        compare(button.Accessible.role, Accessible.Button)
        mouseClick(button)
        verify(!menu.visible)
    }

    // A button whose menu is not there yet, or never comes, does not stay
    // checked.
    function test_noMenu() {
        const button = createTemporaryObject(buttonComponent, testCase, {
            action: makeParent("Edit", ["Cut"]),
            menuComponent: notAMenu
        })
        compare(button.menu, null)
        verify(button.checkable)
        mouseClick(button)
        verify(!button.checked)

        ignoreWarning("PrivateActionToolButton: menuComponent must create a Menu")
        wait(50)
        compare(button.menu, null)
        mouseClick(button)
        verify(!button.checked)
    }

    // Destroyed with its menu open.
    function test_destroyedWhileOpen() {
        const button = createTemporaryObject(buttonComponent, testCase, { action: makeParent("Edit", ["Cut", "Copy"]) })
        heldMenu = openMenu(button)
        compare(heldMenu.count, 2)
        button.destroy()
        tryCompare(testCase, "heldMenu", null)
    }

    property QtObject heldMenu

    // Destroyed while its menu is still being made.
    function test_destroyedWhileIncubating() {
        const button = createTemporaryObject(buttonComponent, testCase, { action: makeParent("Edit", ["Cut"]) })
        compare(button.menu, null)
        button.destroy()
        wait(50)
    }

    function test_hideChildIndicator() {
        const action = makeParent("Edit", ["Cut"])
        action.displayHint = DisplayHint.HideChildIndicator
        const button = makeButton(action)
        verify(!button.showMenuArrow)
        compare(button.Accessible.role, Accessible.Button)
    }

    function test_invisibleAction() {
        const action = makeAction("Cut", { visible: false })
        const button = makeButton(action)
        verify(!button.visible)
        verify(button.Accessible.ignored)
        action.visible = true
        verify(button.visible)
        verify(!button.Accessible.ignored)
    }

    // Entries of one menu: plain, hidden, separators (shown and hidden), a
    // display component and a plain Controls action.
    function test_entries() {
        const labelComponent = Qt.createComponent("QtQuick.Controls", "Label")
        verify(labelComponent.status === Component.Ready)
        const plain = createTemporaryObject(plainActionComponent, testCase, { text: "Plain" })
        const menu = createTemporaryObject(menuComponent, testCase, {
            actions: [
                makeAction("Cut"),
                makeAction("Hidden", { visible: false }),
                makeAction("Separator", { separator: true }),
                makeAction("Hidden separator", { separator: true, visible: false }),
                makeAction("Loaded", { displayComponent: labelComponent }),
                plain,
                null,
            ]
        })
        compare(menu.count, 0)
        menu.open()
        tryCompare(menu, "opened", true)
        compare(menu.count, 6)
        menu.itemAt(4).item.text = "Label"
        compare(entryTexts(menu), "Cut (0) | (0) [Label] Plain")
        compare(menu.itemAt(4).action.text, "Loaded")
        menu.actions[1].visible = true
        menu.actions[3].visible = true
        compare(entryTexts(menu), "Cut Hidden | | [Label] Plain")
        menu.close()
        tryCompare(menu, "visible", false)
        compare(menu.count, 0)
    }

    function test_submenus() {
        const grandchild = makeParent("Grandchild", ["Great-grandchild"])
        const child = makeAction("Child")
        child.children = [makeAction("Leaf"), grandchild]
        const parentAction = makeAction("Parent")
        parentAction.children = [child, makeParent("Second", ["Leaf"]), makeAction("Other")]
        child.icon.name = "edit-copy"
        const button = makeButton(parentAction)
        const menu = openMenu(button)
        compare(entryTexts(menu), "Child Second Other")
        const opener = menu.itemAt(0)
        const submenu = opener.subMenu
        compare(submenu.title, "Child")
        compare(submenu.parentAction, child)
        compare(submenu.parentItem, opener)
        compare(opener.icon.name, "edit-copy")
        // The sub-menus of the default menu have no sub-menus themselves:
        // a grandchild with children gets no entry.
        compare(submenu.submenuComponent, null)
        submenu.open()
        tryCompare(submenu, "opened", true)
        compare(entryTexts(submenu), "Leaf")
        submenu.close()
        tryCompare(submenu, "visible", false)

        // A hidden parent action hides its opener.
        child.visible = false
        compare(opener.height, 0)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
        compare(menu.count, 0)
    }

    function test_toolTipText_data() {
        return [
            { tag: "tooltip", tooltip: "Cut the selection", display: QQC2.Button.TextBesideIcon, text: "Cut the selection" },
            { tag: "tooltip, icon only", tooltip: "Cut the selection", display: QQC2.Button.IconOnly, text: "Cut the selection" },
            { tag: "icon only", tooltip: "", display: QQC2.Button.IconOnly, text: "Cut" },
            { tag: "text", tooltip: "", display: QQC2.Button.TextBesideIcon, text: "" },
            { tag: "no action", tooltip: "", display: QQC2.Button.IconOnly, text: "", noAction: true },
        ]
    }

    function test_toolTipText(data) {
        Harness.setDesktop()
        const action = data.noAction ? null : makeAction("Cut", { tooltip: data.tooltip })
        const button = makeButton(action, { display: data.display })
        const toolTip = hoveredToolTip(button)
        compare(toolTip.text, data.text)
        tryCompare(toolTip, "visible", data.text !== "")
        compare(toolTip.parent, button)
    }

    function test_toolTipOnHover() {
        Harness.setDesktop()
        const button = makeButton(makeParent("Cut", ["Child"]), { display: QQC2.Button.IconOnly })
        tryVerify(() => button.menu !== null)
        const toolTip = hoveredToolTip(button)
        tryCompare(toolTip, "visible", true)
        compare(toolTip.text, "Cut")
        compare(toolTip.delay, 0)
        // Not while the menu is open.
        mouseClick(button)
        tryCompare(button.menu, "opened", true)
        verify(!toolTip.visible)
        mouseClick(button)
        tryCompare(button.menu, "visible", false)
        mousePress(button)
        verify(!toolTip.visible)
        mouseRelease(button)
        tryCompare(button.menu, "opened", true)
        mouseClick(button)
        tryCompare(button.menu, "visible", false)
        mouseMove(testCase, testCase.width - 5, testCase.height - 5)
        tryCompare(button, "hovered", false)
        const loader = button.children.find(child => child instanceof Loader)
        compare(loader.item, null)
    }

    function test_menuItemToolTip() {
        Harness.setDesktop()
        const menu = createTemporaryObject(menuComponent, testCase, {
            actions: [makeAction("Cut", { tooltip: "Cut the selection" }), makeAction("Copy")]
        })
        menu.open()
        tryCompare(menu, "opened", true)
        const cut = menu.itemAt(0)
        compare(cut.QQC2.ToolTip.text, "Cut the selection")
        compare(cut.QQC2.ToolTip.delay, Units.toolTipDelay)
        compare(menu.itemAt(1).QQC2.ToolTip.text, "")
        // From outside the menu onto the entry.
        waitForItemPolished(menu.contentItem)
        mouseMove(testCase, 300, 300)
        mouseMove(cut, 10, 10, 20)
        tryVerify(() => cut.hovered)
        tryVerify(() => cut.QQC2.ToolTip.toolTip.visible)
        compare(cut.QQC2.ToolTip.toolTip.text, "Cut the selection")
        menu.close()
    }

    function test_actionDestroyedWhileOpen() {
        const cut = makeAction("Cut")
        const copy = makeAction("Copy")
        const menu = createTemporaryObject(menuComponent, testCase, { actions: [cut, copy] })
        menu.open()
        tryCompare(menu, "opened", true)
        compare(menu.count, 2)
        cut.destroy()
        wait(0)
        menu.close()
        tryCompare(menu, "visible", false)
        compare(menu.count, 0)
    }

    function test_iconGroup() {
        const group = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/org/vyx/tessaryn/private/ActionIconGroup.qml"), testCase)
        compare(group.color, Qt.rgba(0, 0, 0, 0))
        compare(group.name, "")
        compare(group.source, "")
    }
}
