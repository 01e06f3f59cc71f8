import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "ActionToolBar"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: toolBarComponent
        ActionToolBar {
            width: 500
        }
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
        id: labelComponent
        QQC2.Label {
            objectName: "displayed"
            text: "Displayed"
        }
    }

    Component {
        id: footerComponent
        QQC2.ToolBar {
            position: QQC2.ToolBar.Footer
        }
    }

    Component {
        id: rowComponent
        RowLayout {
            width: 400
            property alias bar: rowBar
            QQC2.Button {
                text: "Before"
            }
            ActionToolBar {
                id: rowBar
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
        Harness.useShortDurations(1)
    }

    function cleanup() {
        Harness.reset()
    }

    // "Cut" gives an action with that text; ":I" icon only, ":H" always
    // hide, ":K" keep visible, "-" invisible, "S" separator.
    function makeAction(recipe, properties) {
        const [text, flags] = recipe.split(":")
        const hints = flags ?? ""
        let hint = DisplayHint.NoPreference
        if (hints.includes("I"))
            hint |= DisplayHint.IconOnly
        if (hints.includes("H"))
            hint |= DisplayHint.AlwaysHide
        if (hints.includes("K"))
            hint |= DisplayHint.KeepVisible
        const action = createTemporaryObject(actionComponent, testCase, Object.assign({
            text: text,
            displayHint: hint,
            visible: !hints.includes("-"),
            separator: hints.includes("S"),
        }, properties ?? {}))
        action.icon.name = "document-edit"
        return action
    }

    function makeActions(recipes) {
        return recipes.split(" ").map(recipe => makeAction(recipe))
    }

    function makeBar(actions, properties) {
        const bar = createTemporaryObject(toolBarComponent, testCase, properties ?? {})
        bar.actions = actions
        waitForRendering(bar)
        return bar
    }

    // The buttons the layout made, shown or not.
    function buttonsOf(bar) {
        return bar.contentItem.children.filter(child => child.menuActions !== undefined)
    }

    function moreButtonOf(bar) {
        return buttonsOf(bar).find(button => !bar.actions.includes(button.action)) ?? null
    }

    // The texts of the shown action buttons, in order of their place.
    function shownTexts(bar) {
        const shown = buttonsOf(bar).filter(button => button.visible && button !== moreButtonOf(bar))
        shown.sort((a, b) => a.x - b.x)
        return shown.map(button => button.action.text + (button.display === QQC2.Button.IconOnly ? "@icon" : "")).join(" ")
    }

    function waitForLayout(bar, texts) {
        tryVerify(() => shownTexts(bar) === texts, 2000, "shown: " + shownTexts(bar) + ", wanted: " + texts)
    }

    function openMore(bar) {
        const more = moreButtonOf(bar)
        tryVerify(() => more.visible, 2000, "more button shown")
        tryVerify(() => more.menu !== null)
        mouseClick(more)
        tryCompare(more.menu, "opened", true)
        waitForItemPolished(more.menu.contentItem)
        return more.menu
    }

    // The texts of the entries that show in a menu, checking that they
    // follow each other without gaps.
    function menuTexts(menu) {
        const texts = []
        let y = -1
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            if (!entry.visible) {
                compare(entry.height, 0, "hidden entry " + i)
                continue
            }
            verify(entry.height > 0)
            if (y >= 0)
                compare(entry.y, y, "entry " + i + " follows the one before")
            y = entry.y + entry.height
            texts.push(entry instanceof T.MenuSeparator ? "|" : entry.item?.objectName ?? entry.text)
        }
        return texts.join(" ")
    }

    function test_allFit() {
        const bar = makeBar(makeActions("Cut Copy Paste"))
        waitForLayout(bar, "Cut Copy Paste")
        const buttons = buttonsOf(bar).filter(button => button.visible)
        compare(buttons.length, 3)
        const width = buttons.reduce((sum, button) => sum + button.width, 0) + 2 * Units.smallSpacing
        compare(bar.visibleWidth, width)
        compare(bar.maximumContentWidth, width)
        compare(bar.implicitWidth, width)
        compare(bar.implicitHeight, Math.max(...buttons.map(button => button.implicitHeight)))
        compare(bar.contentItem.hiddenActions.length, 0)
        verify(!moreButtonOf(bar).visible)
    }

    // What the row and the overflow show for one list of actions in a
    // wide bar.
    function test_hints_data() {
        return [
            { tag: "always hide", recipes: "Cut Copy:H Paste", row: "Cut Paste", overflow: "Copy" },
            { tag: "always hide and keep visible", recipes: "Cut Copy:HK Paste", row: "Cut Copy Paste", overflow: "" },
            { tag: "icon only", recipes: "Cut Copy:I", row: "Cut Copy@icon", overflow: "" },
            { tag: "invisible", recipes: "Cut Copy:- Paste", row: "Cut Paste", overflow: "" },
            { tag: "invisible and always hide", recipes: "Cut Copy:-H Paste:H", row: "Cut", overflow: "Paste" },
        ]
    }

    function test_hints(data) {
        const bar = makeBar(makeActions(data.recipes))
        waitForLayout(bar, data.row)
        const more = moreButtonOf(bar)
        // The more button may come with a later layout pass.
        tryCompare(more, "visible", data.overflow !== "")
        tryVerify(() => bar.contentItem.hiddenActions.map(action => action.text).join(" ") === data.overflow)
        if (data.overflow !== "") {
            const menu = openMore(bar)
            compare(menuTexts(menu), data.overflow)
            menu.dismiss()
            tryCompare(more, "checked", false)
        }
    }

    function test_invisibleActionReturnsAtItsPlace() {
        const actions = makeActions("Cut Copy:- Paste")
        const bar = makeBar(actions)
        waitForLayout(bar, "Cut Paste")
        actions[1].visible = true
        waitForLayout(bar, "Cut Copy Paste")
        actions[0].visible = false
        waitForLayout(bar, "Copy Paste")
    }

    function test_plainAction() {
        const plain = createTemporaryObject(plainActionComponent, testCase, { text: "Plain" })
        const bar = makeBar([plain, makeAction("Cut")])
        waitForLayout(bar, "Plain Cut")
        const button = buttonsOf(bar).find(button => button.visible && button.action === plain)
        verify(button)
        verify(!button.checkable)
        compare(button.menuActions.length, 0)
    }

    function test_overflow() {
        const actions = makeActions("One Two Three:S Four Five Six")
        // Four has children and Three is a separator: both stay in the row
        // while their overflow entries take no room.
        const child = makeAction("Child")
        actions[3].children = [child]
        const bar = makeBar(actions)
        waitForLayout(bar, "One Two Three Four Five Six")
        const buttons = buttonsOf(bar)
        const widthOf = text => buttons.find(button => button.action.text === text && button.display !== QQC2.Button.IconOnly).width
        // Room for four buttons and the more button.
        const more = moreButtonOf(bar)
        tryVerify(() => more.width > 0)
        const four = ["One", "Two", "Three", "Four"].reduce((sum, text) => sum + widthOf(text) + Units.smallSpacing, 0)
        bar.width = four + more.width + 1
        waitForLayout(bar, "One Two Three Four")
        verify(more.visible)
        compare(more.x, bar.width - more.width)
        compare(bar.visibleWidth, four + more.width)
        compare(bar.contentItem.hiddenActions.map(action => action.text).join(" "), "Five Six")
        let menu = openMore(bar)
        compare(menuTexts(menu), "Five Six")
        keyClick(Qt.Key_Escape)
        tryCompare(more, "checked", false)
        compare(menu.count, 0)

        // Narrower: the separator and the parent action overflow too.
        bar.width = widthOf("One") + Units.smallSpacing + more.width + 1
        waitForLayout(bar, "One")
        menu = openMore(bar)
        compare(menuTexts(menu), "Two | Four Five Six")
        const submenuItem = menu.itemAt(3)
        compare(submenuItem.subMenu.title, "Four")
        compare(submenuItem.icon.name, "document-edit")
        menu.dismiss()
        tryCompare(more, "checked", false)

        // Wide again: the bar no longer overflows.
        bar.width = 1000
        waitForLayout(bar, "One Two Three Four Five Six")
        verify(!more.visible)
        compare(bar.visibleWidth, bar.maximumContentWidth)
    }

    function test_moreButton() {
        const bar = makeBar(makeActions("Cut:H"), { overflowIconName: "view-more" })
        tryVerify(() => moreButtonOf(bar)?.visible)
        const more = moreButtonOf(bar)
        compare(more.action.tooltip, "More Actions")
        compare(more.Accessible.name, "More Actions")
        compare(more.action.icon.name, "view-more")
        compare(more.action.displayHint, DisplayHint.IconOnly | DisplayHint.HideChildIndicator)
        verify(!more.showMenuArrow)
        verify(more.flat)
        bar.flat = false
        verify(!more.flat)
        compare(bar.visibleWidth, more.width)
        compare(bar.Layout.minimumWidth, more.width)
        compare(bar.contentItem.minimumWidth, more.width)
    }

    function test_rightToLeft() {
        const bar = makeBar(makeActions("One Two Three"))
        bar.LayoutMirroring.enabled = true
        waitForLayout(bar, "Three Two One")
        const one = buttonsOf(bar).find(button => button.action.text === "One")
        compare(one.x + one.width, bar.width)
        bar.actions = makeActions("One Two Three:H")
        waitForLayout(bar, "Two One")
        const more = moreButtonOf(bar)
        verify(more.visible)
        compare(more.x, 0)
    }

    function test_emptied() {
        const never = makeBar([])
        compare(never.implicitWidth, 0)
        compare(never.implicitHeight, 0)
        verify(!buttonsOf(never).some(button => button.visible))

        const bar = makeBar(makeActions("Cut Copy:H"))
        waitForLayout(bar, "Cut")
        verify(moreButtonOf(bar).visible)
        const more = moreButtonOf(bar)
        bar.actions = []
        tryCompare(bar, "implicitWidth", 0)
        compare(bar.implicitHeight, 0)
        compare(bar.visibleWidth, 0)
        compare(bar.maximumContentWidth, 0)
        verify(!more.visible)
        verify(!buttonsOf(bar).some(button => button.visible))
    }

    function test_sizing() {
        const bar = makeBar(makeActions("Cut"))
        compare(bar.leftPadding, 0)
        compare(bar.rightPadding, 0)
        compare(bar.topPadding, 0)
        compare(bar.bottomPadding, 0)
        compare(bar.Layout.preferredWidth, 0)
        verify(bar.Layout.fillWidth)
        compare(bar.position, QQC2.ToolBar.Header)
        compare(bar.display, QQC2.Button.TextBesideIcon)
        compare(bar.alignment, Qt.AlignLeft)
        compare(bar.heightMode, ToolBarLayout.ConstrainIfLarger)
        compare(bar.contentItem.spacing, Units.smallSpacing)

        const footer = createTemporaryObject(footerComponent, testCase)
        const footerBar = createTemporaryObject(toolBarComponent, footer)
        compare(footerBar.position, QQC2.ToolBar.Footer)

        // In a row layout the bar takes the room left and never less than
        // its more button.
        const row = createTemporaryObject(rowComponent, testCase)
        row.bar.actions = makeActions("Cut Copy Paste")
        const button = row.children[0]
        tryVerify(() => row.bar.Layout.minimumWidth > 0)
        tryCompare(row.bar, "width", row.width - button.width - row.spacing)
        row.width = button.width
        tryCompare(row.bar, "width", row.bar.Layout.minimumWidth)
    }

    function test_display() {
        const bar = makeBar(makeActions("Cut Copy:I"), { display: QQC2.Button.TextOnly })
        waitForLayout(bar, "Cut Copy@icon")
        const cut = buttonsOf(bar).find(button => button.visible && button.action.text === "Cut")
        compare(cut.display, QQC2.Button.TextOnly)
        verify(cut.flat)
    }

    function test_displayComponent() {
        const displayed = makeAction("Displayed", { displayComponent: labelComponent })
        const iconOnly = makeAction("Icon:I", { displayComponent: labelComponent })
        const bar = makeBar([makeAction("Cut"), displayed, iconOnly])
        // In the row the component stands in for the full button.
        tryVerify(() => bar.contentItem.children.some(child => child.objectName === "displayed" && child.visible))
        waitForLayout(bar, "Cut Icon@icon")

        // As an icon the action opens a menu holding its component.
        const iconButton = buttonsOf(bar).find(button => button.visible && button.action === iconOnly)
        compare(iconButton.menuActions.length, 1)
        verify(!iconButton.showMenuArrow, "no menu arrow")
        tryVerify(() => iconButton.menu !== null)
        mouseClick(iconButton)
        tryCompare(iconButton.menu, "opened", true)
        waitForItemPolished(iconButton.menu.contentItem)
        compare(menuTexts(iconButton.menu), "displayed")
        keyClick(Qt.Key_Escape)
        tryCompare(iconButton, "checked", false)

        // In the overflow it is listed as its loaded component.
        displayed.displayHint = DisplayHint.AlwaysHide
        tryVerify(() => !bar.contentItem.children.some(child => child.objectName === "displayed" && child.visible))
        waitForLayout(bar, "Cut Icon@icon")
        const menu = openMore(bar)
        compare(menuTexts(menu), "displayed")
        menu.dismiss()
    }

    function test_grandchildWithChildren() {
        const grandchild = makeAction("Grandchild")
        grandchild.children = [makeAction("Great-grandchild")]
        const child = makeAction("Child")
        const parentAction = makeAction("Parent:H")
        parentAction.children = [child, grandchild]
        const bar = makeBar([makeAction("Cut"), parentAction])
        waitForLayout(bar, "Cut")
        const menu = openMore(bar)
        compare(menuTexts(menu), "Parent")
        const submenu = menu.itemAt(1).subMenu
        compare(submenu.parentAction, parentAction)
        compare(submenu.parentItem, menu.itemAt(1))
        submenu.open()
        tryCompare(submenu, "opened", true)
        waitForItemPolished(submenu.contentItem)
        // The sub-menu has no sub-menus of its own.
        compare(menuTexts(submenu), "Child")
        compare(submenu.count, 1)
        menu.dismiss()
    }

    function test_actionsDestroyed() {
        const actions = makeActions("Cut Copy:H")
        // A null entry is left out.
        const bar = makeBar([actions[0], null, actions[1]])
        compare(bar.actions.length, 2)
        waitForLayout(bar, "Cut")
        actions[1].destroy()
        tryVerify(() => !moreButtonOf(bar).visible)
        actions[0].destroy()
        tryCompare(bar, "visibleWidth", 0)
    }

    // Actions that go while the overflow menu is open leave the row and
    // the menu, and nothing reaches for them afterwards.
    function test_actionsDestroyedWithMenuOpen() {
        const actions = makeActions("Cut Copy:H Paste:H Undo")
        const bar = makeBar(actions)
        waitForLayout(bar, "Cut Undo")
        const menu = openMore(bar)
        compare(menuTexts(menu), "Copy Paste")
        actions[1].destroy()
        tryVerify(() => menuTexts(menu) === "Paste", 2000, "menu: " + menuTexts(menu))
        actions[0].destroy()
        waitForLayout(bar, "Undo")
        compare(menuTexts(menu), "Paste")
        verify(menu.opened)
        menu.dismiss()
        actions[2].destroy()
        tryVerify(() => !moreButtonOf(bar).visible)
        compare(bar.contentItem.hiddenActions.length, 0)
    }
}
