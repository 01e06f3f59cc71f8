import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "NavigationTabBar"
    width: 1200
    height: 600
    visible: true
    when: windowShown

    Component {
        id: barComponent
        NavigationTabBar {}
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
        id: windowComponent
        QQC2.ApplicationWindow {
            width: 400
            height: 300
            visible: true
            footer: NavigationTabBar {}
        }
    }

    Component {
        id: pageFooterComponent
        QQC2.Page {
            width: 400
            height: 300
            footer: NavigationTabBar {}
        }
    }

    Component {
        id: nestedFooterComponent
        QQC2.Page {
            width: 400
            height: 300
            footer: Item {
                implicitHeight: 60
                NavigationTabBar {}
            }
        }
    }

    Component {
        id: pageHeaderComponent
        QQC2.Page {
            width: 400
            height: 300
            header: NavigationTabBar {}
        }
    }

    // Footer owners that are not pages: any item with a footer property.
    Component {
        id: itemFooterComponent
        Item {
            property Item footer: bar
            width: 400
            height: 300
            NavigationTabBar { id: bar }
        }
    }

    Component {
        id: nestedItemFooterComponent
        Item {
            property Item footer: holder
            width: 400
            height: 300
            Item {
                id: holder
                NavigationTabBar {}
            }
        }
    }

    Component {
        id: itemHeaderComponent
        Item {
            property Item footer: null
            property Item header: bar
            NavigationTabBar { id: bar }
        }
    }

    Component {
        id: ownButtonComponent
        T.TabButton {}
    }

    SignalSpy {
        id: triggeredSpy
        signalName: "triggered"
    }

    SignalSpy {
        id: clickedSpy
        signalName: "clicked"
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        triggeredSpy.clear()
        clickedSpy.clear()
        Harness.reset()
    }

    function makeActions(n) {
        const actions = []
        for (let i = 0; i < n; ++i) {
            actions.push(createTemporaryObject(actionComponent, testCase, { text: "Tab " + i }))
        }
        return actions
    }

    function tabs(bar) {
        return bar.contentItem.children.filter(child => child instanceof NavigationTabButton)
    }

    function makeBar(n, properties) {
        const props = Object.assign({ actions: makeActions(n) }, properties)
        const bar = createTemporaryObject(barComponent, testCase, props)
        verify(bar)
        return bar
    }

    function test_widths_data() {
        return [
            { tag: "wide", width: 1000, padding: 275, row: 450, tab: 150 },
            { tag: "narrow", width: 320, padding: 0, row: 320, tab: 107 },
            { tag: "odd surplus", width: 1001, padding: 275, row: 451, tab: 150 },
            { tag: "exactly the maximum", width: 450, padding: 0, row: 450, tab: 150 },
        ]
    }

    function test_widths(data) {
        const bar = makeBar(3, { width: data.width, height: 60 })
        compare(bar.maximumContentWidth, 450)
        compare(bar.leftPadding, data.padding)
        compare(bar.rightPadding, data.padding)
        compare(bar.contentItem.width, data.row)
        compare(bar.contentItem.x, data.padding)
        compare(bar.buttonWidth, data.tab)
        const buttons = tabs(bar)
        compare(buttons.length, 3)
        for (const button of buttons)
            compare(button.width, data.tab)
        compare(bar.topPadding, 0)
        compare(bar.bottomPadding, 0)
    }

    function test_narrowBarCountsOneMoreThanFits() {
        const bar = makeBar(8, { width: 300, height: 60 })
        compare(bar.contentItem.width, 300)
        compare(bar.contentItem.height, 60)
        compare(bar.buttonWidth, 43)
        const buttons = tabs(bar)
        compare(buttons.length, 8)
        compare(buttons[6].x, 6 * 43)
        verify(buttons[7].x >= bar.contentItem.width)
    }

    function test_visibleActions() {
        const shown = makeActions(2)
        const hidden = createTemporaryObject(actionComponent, testCase, { text: "Hidden", visible: false })
        const bar = makeBar(0, { width: 600, height: 60 })
        bar.actions = [shown[0], null, hidden, shown[1]]
        compare(bar.visibleActions.length, 2)
        compare(bar.count, 2)
        compare(tabs(bar).length, 2)
        compare(bar.maximumContentWidth, Units.gridUnit * 25)

        hidden.visible = true
        compare(bar.count, 3)
        compare(bar.visibleActions[1], hidden)

        const plain = createTemporaryObject(plainActionComponent, testCase, { text: "Plain" })
        bar.actions = makeActions(5).concat([plain])
        compare(bar.count, 6)
        compare(bar.maximumContentWidth, Units.gridUnit * 30)
    }

    // Hiding, showing or destroying an action touches its own tab only:
    // the other tabs stay the same objects, in the actions' order.
    function test_tabsKeptAcrossChanges() {
        const actions = makeActions(4)
        const extra = createTemporaryObject(actionComponent, testCase, { text: "Extra" })
        const bar = makeBar(0, { width: 600, height: 60 })
        bar.actions = actions.concat([extra])
        const before = tabs(bar)
        compare(before.length, 5)

        actions[1].visible = false
        compare(tabs(bar), [before[0], before[2], before[3], before[4]])
        actions[1].visible = true
        const shown = tabs(bar)
        compare(shown.length, 5)
        compare(shown[1].action, actions[1])
        compare([shown[0], shown[2], shown[3], shown[4]], [before[0], before[2], before[3], before[4]])

        // Moving an action to the front moves its tab along.
        bar.actions = [extra].concat(actions)
        const front = tabs(bar)
        compare(front, [shown[4]].concat(shown.slice(0, 4)))
        compare(front.map(tab => tab.tabIndex), [0, 1, 2, 3, 4])
        verify(front[0].x < front[1].x)
    }

    function test_noActions() {
        const bar = makeBar(0, { width: 600, height: 60 })
        compare(bar.count, 0)
        compare(bar.currentIndex, -1)
        compare(bar.maximumContentWidth, Units.gridUnit * 25)
        verify(!isFinite(bar.buttonWidth))
    }

    function test_tabsMakeActionsCheckable() {
        const actions = makeActions(2)
        actions[0].checkable = false
        const bar = makeBar(0, { width: 600, height: 60 })
        bar.actions = actions
        verify(actions[0].checkable)
        verify(actions[1].checkable)
        // A rebuild keeps the checked tab.
        actions[1].checked = true
        compare(bar.currentIndex, 1)
        bar.actions = actions.concat(makeActions(1))
        verify(tabs(bar)[1].checked)
        compare(bar.currentIndex, 1)
    }

    function test_currentIndex() {
        const actions = makeActions(3)
        const bar = makeBar(0, { width: 600, height: 60 })
        bar.actions = actions
        compare(bar.currentIndex, -1)
        actions[0].checked = true
        compare(bar.currentIndex, 0)

        // Setting an unchecked tab triggers its action and clicks the tab.
        const buttons = tabs(bar)
        triggeredSpy.target = actions[2]
        clickedSpy.target = buttons[2]
        bar.currentIndex = 2
        compare(triggeredSpy.count, 1)
        compare(clickedSpy.count, 1)
        verify(buttons[2].checked)
        verify(actions[2].checked)
        verify(!buttons[0].checked)
        verify(!actions[0].checked)

        // Out of range: nothing else changes.
        bar.currentIndex = 7
        compare(bar.currentIndex, 7)
        verify(buttons[2].checked)

        // -1 unchecks.
        bar.currentIndex = -1
        compare(bar.tabGroup.checkedButton, null)
        verify(!actions[2].checked)
        compare(bar.currentIndex, -1)
    }

    function test_clickingTabs() {
        const actions = makeActions(3)
        const bar = makeBar(0, { width: 600, height: 60 })
        bar.actions = actions
        const buttons = tabs(bar)
        triggeredSpy.target = actions[1]
        waitForItemPolished(bar.contentItem)
        mouseClick(buttons[1])
        compare(bar.currentIndex, 1)
        verify(actions[1].checked)
        compare(triggeredSpy.count, 1)
        // The checked tab stays checked, its action triggers again.
        mouseClick(buttons[1])
        verify(buttons[1].checked)
        compare(bar.currentIndex, 1)
        compare(triggeredSpy.count, 2)
        mouseClick(buttons[0])
        compare(bar.currentIndex, 0)
        verify(!actions[1].checked)
    }

    function test_disabledActionKeepsIndex() {
        const actions = makeActions(2)
        actions[1].enabled = false
        const bar = makeBar(0, { width: 600, height: 60 })
        bar.actions = actions
        bar.currentIndex = 1
        compare(bar.currentIndex, 1)
        verify(!tabs(bar)[1].checked)
    }

    function test_ownButtonsJoinTheGroup() {
        const bar = makeBar(2, { width: 600, height: 60 })
        const own = createTemporaryObject(ownButtonComponent, bar.contentItem,
                                          { text: "Own", visible: false })
        verify(own)
        compare(bar.count, 3)
        compare(bar.tabGroup.buttons[2], own)
        // Hidden buttons do not share the row.
        compare(bar.buttonWidth, 225)
        bar.currentIndex = 2
        verify(own.checked)
    }

    function test_position_data() {
        return [
            { tag: "window footer", component: windowComponent, footer: true },
            { tag: "page footer", component: pageFooterComponent, footer: true },
            { tag: "nested in a page footer", component: nestedFooterComponent, footer: true },
            { tag: "page header", component: pageHeaderComponent, footer: false },
            { tag: "item footer", component: itemFooterComponent, footer: true },
            { tag: "nested in an item footer", component: nestedItemFooterComponent, footer: true },
            { tag: "item header", component: itemHeaderComponent, footer: false },
        ]
    }

    function test_position(data) {
        const holder = createTemporaryObject(data.component, testCase)
        verify(holder)
        const nested = data.component === nestedFooterComponent || data.component === nestedItemFooterComponent
        let bar = nested ? holder.footer.children[0]
                  : data.component === pageHeaderComponent || data.component === itemHeaderComponent ? holder.header
                  : holder.footer
        verify(bar instanceof NavigationTabBar)
        compare(bar.position, data.footer ? T.ToolBar.Footer : T.ToolBar.Header)
    }

    Component {
        id: shellFooterComponent
        ApplicationWindow {
            width: 400
            height: 500
            visible: true
            pageStack.initialPage: Page {
                title: "Tabs"
                footer: NavigationTabBar {
                    actions: [
                        Action { text: "Home"; icon.name: "go-home"; checked: true },
                        Action { text: "Contacts"; icon.name: "im-user" },
                        Action { text: "Calendar"; icon.name: "view-calendar" }
                    ]
                }
            }
        }
    }

    // The bar as the footer of a page in a window's row: no binding loop
    // (failOnWarning), at the page's bottom, and following the window's size.
    function test_pageFooterInShell() {
        const window = createTemporaryObject(shellFooterComponent, testCase)
        verify(window)
        tryVerify(() => window.pageStack.currentItem !== null)
        const page = window.pageStack.currentItem
        const bar = page.footer
        verify(bar instanceof NavigationTabBar)
        compare(bar.position, T.ToolBar.Footer)
        const widths = [400, 1000, 321, 700]
        for (const width of widths) {
            window.width = width
            tryCompare(page, "width", window.width)
            waitForRendering(window.contentItem)
            compare(bar.width, page.width, "window " + width)
            verify(bar.height > 0)
            compare(bar.mapToItem(page, 0, bar.height).y, page.height, "window " + width)
            const surplus = Math.max(0, bar.width - bar.maximumContentWidth)
            compare(bar.leftPadding, Math.floor(surplus / 2), "window " + width)
            compare(bar.buttonWidth, Math.round(bar.contentItem.width / 3), "window " + width)
            for (const tab of tabs(bar)) {
                compare(tab.width, bar.buttonWidth)
            }
        }
    }

    // An owner that takes the bar as its footer later: the position follows.
    function test_positionFollowsTheOwner() {
        const holder = createTemporaryObject(itemHeaderComponent, testCase)
        const bar = holder.header
        compare(bar.position, T.ToolBar.Header)
        holder.footer = bar
        compare(bar.position, T.ToolBar.Footer)
        holder.footer = null
        compare(bar.position, T.ToolBar.Header)
    }

    // Building and rebuilding many tabs takes time linear in the tabs: each
    // tab used to walk the row for every tab added (20 s for 400 tabs).
    // Builds a bar of count tabs and returns how long that took.
    function timeBuild(count) {
        const actions = makeActions(count)
        const bar = makeBar(0, { width: 1000, height: 60 })
        const start = Date.now()
        bar.actions = actions
        return { bar: bar, actions: actions, ms: Date.now() - start }
    }

    function test_manyTabs() {
        // A bar linear in its tabs takes about three times as long for 300
        // tabs as for 100; one whose tabs each walk the row, over twenty.
        const smallBar = timeBuild(100)
        const small = smallBar.ms
        const count = 300
        const { bar, actions, ms: built } = timeBuild(count)
        compare(bar.count, count)
        const buttons = tabs(bar)
        compare(buttons.length, count)
        for (let i = 0; i < count; ++i) {
            if (buttons[i].tabIndex !== i)
                fail("tab " + i + " has tabIndex " + buttons[i].tabIndex)
        }
        // A busy machine slows both bars alike.
        verify(built < 1000 || built < 10 * Math.max(small, 1),
               "building 100 tabs took " + small + " ms, " + count + " tabs " + built + " ms")

        // Each hide removes one tab and walks the row once.
        const timeHiding = (list) => {
            const start = Date.now()
            for (let i = 0; i < 3; ++i)
                list[i * 10].visible = false
            return Date.now() - start
        }
        const smallHidden = timeHiding(smallBar.actions)
        const hidden = timeHiding(actions)
        compare(bar.count, count - 3)
        const shown = tabs(bar)
        compare(shown[shown.length - 1].tabIndex, count - 4)
        compare(shown[9].action, actions[11])
        actions[count - 1].checked = true
        compare(bar.currentIndex, count - 4)
        verify(hidden < 1000 || hidden < 10 * Math.max(smallHidden, 1),
               "hiding 3 of 100 tabs took " + smallHidden + " ms, of " + count + " tabs " + hidden + " ms")
    }

    function test_loose() {
        const bar = makeBar(1)
        compare(bar.position, T.ToolBar.Header)
    }
}
