import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// Rows under hostile use: pages moving between rows, pages the row let go
// while they wait for their deletion, rows driven from their own handlers
// and rows of many pages.
TestCase {
    id: testCase
    name: "PageRowStress"
    when: windowShown
    visible: true
    width: 800
    height: 600

    // Held typed, so that it turns null once the page is gone.
    property Item heldPage: null

    Component {
        id: rowComponent
        PageRow {
            width: 800
            height: 300
            columnView.scrollDuration: 0
        }
    }

    Component {
        id: plainPageComponent
        QQC2.Page {
            property string name
        }
    }

    Component {
        id: pageComponent
        Page {
            property string name
        }
    }

    Component {
        id: holderComponent
        Item {}
    }

    function init() {
        failOnWarning(/.?/)
        Harness.setUnits({ gridUnit: 18 })
        heldPage = null
    }

    function cleanup() {
        Harness.reset()
    }

    function makeRow() {
        const row = createTemporaryObject(rowComponent, testCase)
        verify(row)
        return row
    }

    // The row holds exactly pages, in order, each a column of its view.
    function checkRow(row, pages, step) {
        const tag = step + ": "
        compare(row.depth, pages.length, tag + "depth")
        compare(row.items.length, pages.length, tag + "items")
        for (let i = 0; i < pages.length; ++i) {
            verify(row.items[i] === pages[i], tag + "items[" + i + "]")
            verify(pages[i].parent === row.columnView.contentItem, tag + "parent of items[" + i + "]")
            verify(pages[i].ColumnView.view === row.columnView, tag + "view of items[" + i + "]")
            compare(pages[i].ColumnView.index, i, tag + "index of items[" + i + "]")
        }
        verify(row.lastItem === (pages.length > 0 ? pages[pages.length - 1] : null), tag + "lastItem")
        verify(row.depth === 0 || row.lastItem === row.items[row.depth - 1], tag + "lastItem is items[depth - 1]")
        verify(row.currentIndex >= -1 && row.currentIndex < pages.length, tag + "currentIndex " + row.currentIndex)
        verify(row.currentItem === (row.currentIndex >= 0 ? pages[row.currentIndex] : null), tag + "currentItem")
    }

    // A page belongs to one row at a time and goes home, to the parent it
    // had before the first row took it, when the last one lets it go.
    function test_pageMovesBetweenRows_data() {
        return [
            { tag: "cleared", release: row => row.clear() },
            { tag: "popped", release: row => row.pop() },
            { tag: "removed", release: (row, page) => row.removePage(page) },
        ]
    }

    function test_pageMovesBetweenRows(data) {
        const rowA = makeRow()
        const rowB = makeRow()
        const holder = createTemporaryObject(holderComponent, testCase)
        const first = rowA.push(plainPageComponent, { name: "first" })
        const page = plainPageComponent.createObject(holder, { name: "moving" })
        const removedFromA = []
        rowA.pageRemoved.connect(removed => removedFromA.push(removed))

        compare(rowA.push(page), page)
        checkRow(rowA, [first, page], "pushed into A")

        compare(rowB.push(page), page)
        checkRow(rowA, [first], "pushed into B")
        checkRow(rowB, [page], "pushed into B")
        compare(removedFromA.length, 1)
        verify(removedFromA[0] === page)

        data.release(rowB, page)
        checkRow(rowB, [], "let go by B")
        checkRow(rowA, [first], "let go by B")
        verify(page.parent === holder)
        verify(!page.visible)

        rowA.clear()
        rowB.clear()
        wait(0)
        verify(page.parent === holder)
        rowB.destroy()
        wait(0)
        verify(page.parent === holder)
        compare(rowA.depth, 0)
    }

    // The same with headers: the page's header and the separators of its
    // column follow it into the other row without an error.
    Component {
        id: windowComponent
        ApplicationWindow {
            width: 800
            height: 300
            visible: true
            pageStack.globalToolBar.style: ApplicationHeaderStyle.ToolBar
            pageStack.columnView.scrollDuration: 0
        }
    }

    function test_headedPageMovesBetweenRows() {
        const windowA = createTemporaryObject(windowComponent, testCase)
        const windowB = createTemporaryObject(windowComponent, testCase)
        const rowA = windowA.pageStack
        const rowB = windowB.pageStack
        const holder = createTemporaryObject(holderComponent, testCase)
        const first = rowA.push(pageComponent, { title: "First" })
        const page = pageComponent.createObject(holder, { title: "Moving" })
        compare(rowA.push(page), page)
        tryVerify(() => page.globalToolBarItem !== null)
        waitForRendering(rowA)

        compare(rowB.push(page), page)
        checkRow(rowA, [first], "pushed into B")
        checkRow(rowB, [page], "pushed into B")
        tryVerify(() => page.globalToolBarItem !== null)
        waitForRendering(rowB)
        rowB.clear()
        wait(0)
        verify(page.parent === holder)
    }

    // A page a row made goes with the last row that held it, and the first
    // row forgets it.
    function test_pageMadeByARowMoves() {
        const rowA = makeRow()
        const rowB = makeRow()
        const page = rowA.push(plainPageComponent, { name: "made by A" })
        heldPage = page
        rowB.push(page)
        checkRow(rowA, [], "pushed into B")
        checkRow(rowB, [page], "pushed into B")
        rowB.clear()
        tryVerify(() => heldPage === null)
        checkRow(rowA, [], "cleared")
    }

    // Replacing with, or inserting, a page of another row takes it too.
    function test_otherOperationsTakeThePage_data() {
        return [
            { tag: "replace", run: (row, page) => row.replace(page) },
            { tag: "insertPage", run: (row, page) => row.insertPage(1, page) },
            { tag: "columnView.addItem", run: (row, page) => row.columnView.addItem(page) },
        ]
    }

    function test_otherOperationsTakeThePage(data) {
        const rowA = makeRow()
        const rowB = makeRow()
        const holder = createTemporaryObject(holderComponent, testCase)
        const page = plainPageComponent.createObject(holder)
        rowA.push(page)
        rowB.push(plainPageComponent)
        data.run(rowB, page)
        checkRow(rowA, [], "taken")
        verify(rowB.lastItem === page)
        verify(page.parent === rowB.columnView.contentItem)
        rowB.clear()
        verify(page.parent === holder)
        checkRow(rowA, [], "cleared")
    }

    // A page the row let go follows the row no longer, even before it is
    // deleted: the style of the row does not reach it.
    function test_removedPageFollowsNoRow() {
        Harness.setMobile(true)
        const row = makeRow()
        row.globalToolBar.style = ApplicationHeaderStyle.Titles
        row.push(pageComponent)
        const removed = row.push(pageComponent)
        verify(removed.globalToolBarItem)
        compare(removed.globalToolBarStyle, ApplicationHeaderStyle.Titles)

        row.pop()
        compare(removed.globalToolBarStyle, ApplicationHeaderStyle.None)
        verify(!removed.globalToolBarItem)
        row.globalToolBar.style = ApplicationHeaderStyle.ToolBar
        compare(removed.globalToolBarStyle, ApplicationHeaderStyle.None)
        verify(!removed.globalToolBarItem)
        compare(row.currentItem.globalToolBarStyle, ApplicationHeaderStyle.ToolBar)
    }

    // Pushes in one handler, each of which removes the page before: every
    // page loads its header once, not again at every flip of wideMode while
    // the removed ones wait for their deletion.
    function test_pushesInOneHandler() {
        Harness.setMobile(true)
        const row = makeRow()
        row.globalToolBar.style = ApplicationHeaderStyle.Auto
        let headerLoads = 0
        row.pageInserted.connect((position, page) => {
            page.globalToolBarItemChanged.connect(() => {
                if (page.globalToolBarItem) {
                    ++headerLoads
                }
            })
        })
        const first = row.push(pageComponent, { name: "first" })
        const pushes = 30
        let last = null
        for (let i = 0; i < pushes; ++i) {
            row.currentIndex = 0
            last = row.push(pageComponent, { name: "p" + i })
        }
        checkRow(row, [first, last], "after the pushes")
        verify(row.wideMode)
        // The two pages in the row, the rest once each.
        verify(headerLoads <= pushes + 2, "headers loaded " + headerLoads + " times for " + (pushes + 1) + " pages")
    }

    // Rows driven from their own signals keep their invariants.
    function test_reentrantHandlers_data() {
        return [
            { tag: "pageRemoved pops the row",
              connect: row => row.pageRemoved.connect(() => { if (row.depth > 1) row.pop() }),
              run: row => row.pop(), depth: 1 },
            { tag: "pageInserted pushes once",
              connect: row => {
                  let pushed = false
                  row.pageInserted.connect(() => {
                      if (!pushed) {
                          pushed = true
                          row.push(plainPageComponent, { name: "from the handler" })
                      }
                  })
              },
              run: row => row.push(plainPageComponent, { name: "pushed" }), depth: 4 },
            { tag: "pageRemoved clears the row",
              connect: row => row.pageRemoved.connect(() => row.clear()),
              run: row => row.pop(), depth: 0 },
        ]
    }

    function test_reentrantHandlers(data) {
        const row = makeRow()
        for (let i = 0; i < 3; ++i) {
            row.push(plainPageComponent, { name: "p" + i })
        }
        data.connect(row)
        data.run(row)
        const pages = []
        for (let i = 0; i < row.depth; ++i) {
            pages.push(row.get(i))
        }
        compare(pages.length, data.depth)
        checkRow(row, pages, data.tag)
    }

    // A page that pushes another while it is being made ends up in the row
    // with it, both columns of the row.
    Component {
        id: pushingPageComponent
        QQC2.Page {
            required property PageRow row
            Component.onCompleted: row.push(plainPageComponent, { name: "pushed while made" })
        }
    }

    function test_pagePushesWhileMade() {
        const row = makeRow()
        row.push(plainPageComponent)
        const page = row.push(pushingPageComponent, { row: row })
        verify(page)
        const pages = []
        for (let i = 0; i < row.depth; ++i) {
            pages.push(row.get(i))
        }
        verify(pages.indexOf(page) >= 0)
        checkRow(row, pages, "pushed while made")
        verify(row.currentItem === row.lastItem)
    }

    // Clearing a row costs the same per page however many it holds: a
    // header that goes no longer rebuilds the application-wide header group
    // or lays out the row.
    function test_clearIsLinear() {
        Harness.setDesktop()
        function clearTime(count) {
            const row = makeRow()
            row.globalToolBar.style = ApplicationHeaderStyle.ToolBar
            for (let i = 0; i < count; ++i) {
                row.push(pageComponent)
            }
            verify(row.lastItem.globalToolBarItem)
            const start = Date.now()
            row.clear()
            wait(0)
            const elapsed = Date.now() - start
            compare(row.depth, 0)
            row.destroy()
            wait(0)
            return elapsed
        }
        clearTime(10)
        const few = 100
        const many = 400
        const fewTime = Math.max(2, Math.min(clearTime(few), clearTime(few)))
        const manyTime = clearTime(many)
        // Linear gives a ratio near 1, quadratic 6.
        const ratio = (manyTime / many) / (fewTime / few)
        verify(ratio < 2.5, `${few} pages cleared in ${fewTime} ms, ${many} in ${manyTime} ms`)
    }

    // A scroll of a row of many pages costs what the pages in view cost:
    // the headers of the pages out of view do not follow it. A cost per
    // page on every scroll grows 4 times for 4 times the pages.
    function test_scrollCostsWhatThePagesInViewCost() {
        Harness.setDesktop()
        function scrollTime(count) {
            const row = makeRow()
            row.globalToolBar.style = ApplicationHeaderStyle.ToolBar
            for (let i = 0; i < count; ++i) {
                row.push(pageComponent)
            }
            verify(row.lastItem.globalToolBarItem)
            const view = row.columnView
            const end = view.contentX
            verify(end > 0)
            gc()
            // The least of a few rounds, so that other work counts little.
            let elapsed = Infinity
            for (let round = 0; round < 5; ++round) {
                const start = Date.now()
                for (let i = 0; i < 20; ++i) {
                    view.contentX = end - 1 - (i % 2)
                }
                elapsed = Math.min(elapsed, Date.now() - start)
            }
            compare(view.contentX, end - 2)
            return elapsed
        }
        scrollTime(10)
        const few = 200
        const many = 800
        // A floor, so that a busy machine does not fail a fast build.
        const fewTime = Math.max(60, scrollTime(few))
        const manyTime = scrollTime(many)
        // Headers that all follow the scroll give a ratio over 5.
        const ratio = manyTime / fewTime
        verify(ratio < 3, `scrolls at ${few} pages took ${fewTime} ms, at ${many} ${manyTime} ms`)
    }

    // Whatever moves the pages, the page at the current index is the one
    // current, for itself and for its header, and a page another row took
    // is current only there.
    function test_currentPageFollowsEveryChange_data() {
        return [
            { tag: "insertPage before the current", run: row => row.insertPage(1, pageComponent) },
            { tag: "removePage of the current", run: row => row.removePage(row.currentItem) },
            { tag: "removePage before the current", run: row => row.removePage(row.get(0)) },
            { tag: "movePage of the current", run: row => row.movePage(3, 0) },
            { tag: "movePage over the current", run: row => row.movePage(0, 3) },
            { tag: "replace", run: row => row.replace(pageComponent) },
            { tag: "pop", run: row => row.pop() },
            { tag: "clear and push", run: row => { row.clear(); row.push(pageComponent) } },
            { tag: "push the other row's current", run: (row, other) => row.push(other.currentItem) },
            { tag: "currentIndex -1", run: row => { row.columnView.currentIndex = -1 } },
        ]
    }

    function test_currentPageFollowsEveryChange(data) {
        Harness.setDesktop()
        const rows = [makeRow(), makeRow()]
        for (const row of rows) {
            row.globalToolBar.style = ApplicationHeaderStyle.ToolBar
            for (let i = 0; i < 4; ++i) {
                row.push(pageComponent)
            }
        }
        data.run(rows[0], rows[1])
        for (const row of rows) {
            for (let i = 0; i < row.depth; ++i) {
                const page = row.get(i)
                compare(page.isCurrentPage, i === row.currentIndex, `isCurrentPage of page ${i}`)
                compare(page.globalToolBarItem.current, i === row.currentIndex, `current of page ${i}`)
            }
        }
    }

    // A change of the current index of a row of many pages costs what the
    // page that stops and the page that becomes current cost: the other
    // pages do not follow it. A cost per page grows 4 times for 4 times
    // the pages. Without headers, so that only the pages count.
    function test_currentIndexCostsTwoPages() {
        Harness.setDesktop()
        function switchTime(count) {
            const row = makeRow()
            row.globalToolBar.style = ApplicationHeaderStyle.None
            for (let i = 0; i < count; ++i) {
                row.push(pageComponent)
            }
            const last = row.lastItem
            const before = row.get(count - 2)
            gc()
            let elapsed = Infinity
            for (let round = 0; round < 5; ++round) {
                const start = Date.now()
                for (let i = 0; i < 20; ++i) {
                    row.currentIndex = count - 1 - (i % 2)
                }
                elapsed = Math.min(elapsed, Date.now() - start)
            }
            compare(row.currentIndex, count - 2)
            for (const page of [row.get(0), before, last]) {
                compare(page.isCurrentPage, page === before, `isCurrentPage of page ${page.ColumnView.index}`)
            }
            row.clear()
            row.destroy()
            wait(0)
            return elapsed
        }
        switchTime(10)
        const few = 200
        const many = 800
        // A floor, so that a busy machine does not fail a fast build.
        const fewTime = Math.max(20, switchTime(few))
        const manyTime = switchTime(many)
        const ratio = manyTime / fewTime
        verify(ratio < 2.5, `current index changes at ${few} pages took ${fewTime} ms, at ${many} ${manyTime} ms`)
    }
}
