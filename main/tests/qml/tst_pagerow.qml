import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "PageRow"
    when: windowShown
    visible: true
    width: 800
    height: 600

    readonly property url pageUrl: Qt.resolvedUrl("data/PageRowPage.qml")
    readonly property url brokenUrl: Qt.resolvedUrl("data/PageRowBrokenPage.qml")

    Component {
        id: rowComponent
        PageRow {
            width: 400
            height: 300
            columnView.scrollDuration: 0
        }
    }

    Component {
        id: pageComponent
        QQC2.Page {
            property string name
        }
    }
    Component {
        id: pageA
        QQC2.Page {
            property string name: "a"
        }
    }
    Component {
        id: pageB
        QQC2.Page {
            property string name: "b"
        }
    }
    Component {
        id: pageC
        QQC2.Page {
            property string name: "c"
        }
    }

    // A page that may refuse to let the row go back.
    Component {
        id: backPageComponent
        QQC2.Page {
            property string name
            property bool refuse: false
            property bool throwing: false
            property int backRequests: 0
            signal backRequested(var event)
            onBackRequested: event => {
                ++backRequests;
                if (throwing) {
                    throw new Error("refused by throwing");
                }
                if (refuse) {
                    event.accepted = true;
                }
            }
        }
    }

    Component {
        id: itemComponent
        Item {
            property string name
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Harness.reset()
    }

    function makeRow(properties) {
        const row = createTemporaryObject(rowComponent, testCase, properties || {})
        verify(row)
        return row
    }

    // A row holding pages named p0, p1, ... with the given current index.
    function makeFilledRow(count, current, properties) {
        const row = makeRow(properties)
        for (let i = 0; i < count; ++i) {
            row.push(pageComponent, { name: "p" + i })
        }
        if (current !== undefined) {
            row.currentIndex = current
        }
        compare(row.depth, count)
        return row
    }

    function names(row) {
        const result = []
        for (let i = 0; i < row.depth; ++i) {
            result.push(row.get(i).name)
        }
        return result
    }

    // Records the row's signals from now on.
    function recordSignals(row) {
        const record = { inserted: [], pushed: [], removed: [] }
        row.pageInserted.connect((position, page) => record.inserted.push(position + ":" + page.name))
        row.pagePushed.connect(page => record.pushed.push(page ? page.name : null))
        row.pageRemoved.connect(page => record.removed.push(page.name))
        return record
    }

    function test_operations_data() {
        return [
            { tag: "push onto an empty row", count: 0,
              run: row => row.push(pageComponent, { name: "x" }),
              names: ["x"], current: 0, inserted: ["0:x"], pushed: ["x"], removed: [], result: "x" },
            { tag: "push an array", count: 0,
              run: (row, arrays) => row.push(arrays.pages = [pageA, pageB, pageC]),
              names: ["a", "b", "c"], current: 2, inserted: ["0:a", "1:b", "2:c"], pushed: ["c"], removed: [],
              result: "c", pages: [pageA, pageB] },
            { tag: "push an array with an array of properties", count: 1,
              run: (row, arrays) => row.push(arrays.pages = [pageComponent, pageComponent],
                                             arrays.properties = [{ name: "x" }, { name: "y" }]),
              names: ["p0", "x", "y"], current: 2, inserted: ["1:x", "2:y"], pushed: ["y"], removed: [],
              result: "y", pages: [pageComponent], properties: [{ name: "x" }] },
            // One properties object serves the first page and the main one.
            { tag: "push an array with one properties object", count: 0,
              run: row => row.push([pageComponent, pageComponent, pageComponent], { name: "x" }),
              names: ["x", "", "x"], current: 2, inserted: ["0:x", "1:", "2:x"], pushed: ["x"], removed: [],
              result: "x" },
            { tag: "push behind a current page that is not the last", count: 3, start: 0,
              run: row => row.push(pageComponent, { name: "x" }),
              names: ["p0", "x"], current: 1, inserted: ["1:x"], pushed: ["x"], removed: ["p2", "p1"], result: "x" },
            { tag: "push a URL", count: 1,
              run: row => row.push(testCase.pageUrl, { name: "x" }),
              names: ["p0", "x"], current: 1, inserted: ["1:x"], pushed: ["x"], removed: [], result: "x" },
            { tag: "push a URL string", count: 1,
              run: row => row.push(testCase.pageUrl.toString(), { name: "x" }),
              names: ["p0", "x"], current: 1, inserted: ["1:x"], pushed: ["x"], removed: [], result: "x" },
            { tag: "insertPage at depth", count: 2, start: 0,
              run: row => row.insertPage(2, pageComponent, { name: "x" }),
              names: ["p0", "p1", "x"], current: 0, inserted: ["2:x"], pushed: ["x"], removed: [], result: "x" },
            { tag: "insertPage on an empty row", count: 0,
              run: row => row.insertPage(0, pageComponent, { name: "x" }),
              names: ["x"], current: -1, inserted: ["0:x"], pushed: ["x"], removed: [], result: "x" },
            { tag: "insertPage in the middle", count: 3, start: 2,
              run: row => row.insertPage(1, pageComponent, { name: "x" }),
              names: ["p0", "x"], current: 0, inserted: ["1:x"], pushed: ["x"], removed: ["p2", "p1"], result: "x" },
            { tag: "insertPage below 0", count: 2,
              warning: "You are trying to insert a page to an out-of-bounds position. Position will be adjusted accordingly.",
              run: row => row.insertPage(-3, pageComponent, { name: "x" }),
              names: ["x"], current: -1, inserted: ["0:x"], pushed: ["x"], removed: ["p1", "p0"], result: "x" },
            { tag: "insertPage past the end", count: 1,
              warning: "You are trying to insert a page to an out-of-bounds position. Position will be adjusted accordingly.",
              run: row => row.insertPage(99, pageComponent, { name: "x" }),
              names: ["p0", "x"], current: 0, inserted: ["1:x"], pushed: ["x"], removed: [], result: "x" },
            { tag: "insertPage at NaN appends", count: 1,
              warning: "You are trying to insert a page to an out-of-bounds position. Position will be adjusted accordingly.",
              run: row => row.insertPage(NaN, pageComponent, { name: "x" }),
              names: ["p0", "x"], current: 0, inserted: ["1:x"], pushed: ["x"], removed: [], result: "x" },
            { tag: "replace the first of three", count: 3, start: 0,
              run: row => row.replace(pageComponent, { name: "x" }),
              names: ["x"], current: 0, inserted: ["0:x"], pushed: ["x"], removed: ["p2", "p1", "p0"], result: "x" },
            { tag: "replace the last of three", count: 3,
              run: row => row.replace(pageComponent, { name: "x" }),
              names: ["p0", "p1", "x"], current: 2, inserted: ["2:x"], pushed: ["x"], removed: ["p2"], result: "x" },
            { tag: "replace without a current page", count: 2, start: -1,
              warning: "There's no page to replace",
              run: row => row.replace(pageComponent, { name: "x" }),
              names: ["p0", "x"], current: 1, inserted: ["1:x"], pushed: ["x"], removed: ["p1"], result: "x" },
            { tag: "replace on an empty row", count: 0,
              warning: "There's no page to replace",
              run: row => row.replace(pageComponent, { name: "x" }),
              names: ["x"], current: 0, inserted: ["0:x"], pushed: ["x"], removed: [], result: "x" },
            { tag: "replace with an array", count: 2,
              run: (row, arrays) => row.replace(arrays.pages = [pageA, pageB, pageC]),
              names: ["p0", "a", "b", "c"], current: 3, inserted: ["1:a", "2:b", "3:c"], pushed: ["a", "b", "c"],
              removed: ["p1"], result: "c", pages: [pageB, pageC] },
            { tag: "replace with an array and one properties object", count: 0,
              warning: "There's no page to replace",
              run: row => row.replace([pageComponent, pageComponent, pageComponent], { name: "x" }),
              names: ["x", "x", ""], current: 2, inserted: ["0:x", "1:x", "2:"], pushed: ["x", "x", ""],
              removed: [], result: "" },
            { tag: "pop the last page", count: 3,
              run: row => row.pop(),
              names: ["p0", "p1"], current: 1, inserted: [], pushed: [], removed: ["p2"], result: "p2" },
            { tag: "pop down to a page", count: 4,
              run: row => row.pop(row.get(1)),
              names: ["p0", "p1"], current: 1, inserted: [], pushed: [], removed: ["p3", "p2"], result: "p2" },
            { tag: "pop down to an index", count: 4,
              run: row => row.pop(0),
              names: ["p0"], current: 0, inserted: [], pushed: [], removed: ["p3", "p2", "p1"], result: "p1" },
            { tag: "pop an empty row", count: 0,
              run: row => row.pop(),
              names: [], current: -1, inserted: [], pushed: [], removed: [], result: null },
            { tag: "removePage by index", count: 3, start: 2,
              run: row => row.removePage(0),
              names: ["p1", "p2"], current: 0, inserted: [], pushed: [], removed: ["p0"], result: "p0" },
            { tag: "removePage on an empty row", count: 0,
              run: row => row.removePage(0),
              names: [], current: -1, inserted: [], pushed: [], removed: [], result: null },
            { tag: "clear", count: 3,
              run: row => row.clear(),
              names: [], current: -1, inserted: [], pushed: [], removed: ["p0", "p1", "p2"], result: undefined },
        ]
    }

    function test_operations(data) {
        const row = makeFilledRow(data.count, data.start)
        const record = recordSignals(row)
        const arrays = {}
        if (data.warning) {
            ignoreWarning(data.warning)
        }
        const result = data.run(row, arrays)

        compare(names(row), data.names)
        compare(row.depth, data.names.length)
        compare(row.currentIndex, data.current)
        compare(record.inserted, data.inserted)
        compare(record.pushed, data.pushed)
        compare(record.removed, data.removed)
        if (data.result === undefined) {
            compare(result, undefined)
        } else if (data.result === null) {
            compare(result, null)
        } else {
            compare(result.name, data.result)
        }
        // Arrays are shortened by the pages and properties taken from them.
        if (data.pages) {
            compare(arrays.pages, data.pages)
        }
        if (data.properties) {
            compare(arrays.properties, data.properties)
        }
        compare(row.lastItem ? row.lastItem.name : null, data.names.length > 0 ? data.names[data.names.length - 1] : null)
    }

    // What cannot be made is refused with the operation's warning and
    // changes nothing.
    function test_refused_data() {
        const pushWarning = "Pushed pages do not conform to the rules. Please check the documentation."
        const insertWarning = "Inserted pages do not conform to the rules. Please check the documentation."
        const replaceWarning = "Specified pages do not conform to the rules. Please check the documentation."
        return [
            { tag: "null", warning: pushWarning, run: row => row.push(null) },
            { tag: "undefined", warning: pushWarning, run: row => row.push(undefined) },
            { tag: "a number", warning: pushWarning, run: row => row.push(5) },
            { tag: "an empty array", warning: pushWarning, run: row => row.push([]) },
            { tag: "an array holding null", warning: pushWarning, run: row => row.push([pageA, null, pageB]) },
            { tag: "properties that are a number", warning: pushWarning, run: row => row.push(pageA, 5) },
            { tag: "properties that are a string", warning: pushWarning, run: row => row.push(pageA, "name") },
            { tag: "a page already in the row", warning: pushWarning, run: row => row.push(row.get(0)) },
            { tag: "an array holding a page of the row", warning: pushWarning, run: row => row.push([pageA, row.get(1)]) },
            { tag: "insertPage of null", warning: insertWarning, run: row => row.insertPage(0, null) },
            { tag: "insertPage of an empty array", warning: insertWarning, run: row => row.insertPage(1, []) },
            { tag: "replace with null", warning: replaceWarning, run: row => row.replace(null) },
            { tag: "replace with an empty array", warning: replaceWarning, run: row => row.replace([]) },
        ]
    }

    function test_refused(data) {
        const row = makeFilledRow(2, 0)
        const record = recordSignals(row)
        ignoreWarning(data.warning)
        compare(data.run(row), null)
        compare(names(row), ["p0", "p1"])
        compare(row.currentIndex, 0)
        compare(record.inserted, [])
        compare(record.pushed, [])
        compare(record.removed, [])
    }

    Component {
        id: objectComponent
        QtObject {}
    }

    // A component that makes no item makes no page.
    function test_nonItemPage() {
        const row = makeFilledRow(1)
        const record = recordSignals(row)
        ignoreWarning(/^A page must be an Item, not QObject/)
        compare(row.push(objectComponent), null)
        compare(names(row), ["p0"])
        compare(record.pushed, [null])
        compare(record.inserted, [])
    }

    function test_componentCache() {
        const row = makeRow()
        const first = row.push(pageUrl)
        const second = row.push(pageUrl.toString())
        const third = row.push(pageUrl)
        verify(first !== second && second !== third)
        compare(row.depth, 3)
        // The URL value and its string share one component.
        compare(Harness.loadCount(pageUrl), 1)
    }

    // A component in error stays cached and throws again; pages behind the
    // insertion point are gone by then.
    function test_brokenComponent() {
        const row = makeFilledRow(3, 0)
        let message = ""
        try {
            row.push(brokenUrl)
        } catch (error) {
            message = error.message
        }
        compare(row.depth, 1)
        verify(message.startsWith("Error while loading page: "), message)

        let again = ""
        try {
            row.push(brokenUrl.toString())
        } catch (error) {
            again = error.message
        }
        compare(again, message)
        compare(Harness.loadCount(brokenUrl), 1)

        const component = Qt.createComponent(brokenUrl)
        compare(component.status, Component.Error)
        compare(message, "Error while loading page: " + component.errorString())

        let thrown = false
        try {
            row.push(component)
        } catch (error) {
            thrown = error.message === message
        }
        verify(thrown)
    }

    // Pages the row made go with their removal; pages of the application
    // go back to their parent.
    function test_ownership() {
        const row = makeRow()
        const made = row.push(pageComponent, { name: "made" })
        const holder = createTemporaryObject(itemComponent, testCase)
        const given = createTemporaryObject(pageComponent, holder)
        compare(row.push(given, { name: "given" }), given)
        compare(given.name, "given")
        compare(given.parent, row.columnView.contentItem)
        compare(made.parent, row.columnView.contentItem)

        let madeDestroyed = false
        made.Component.destruction.connect(() => madeDestroyed = true)
        row.clear()
        tryVerify(() => madeDestroyed)
        compare(given.parent, holder)
    }

    // A page destroyed in the row leaves it.
    function test_pageDestroyedInRow() {
        const row = makeRow()
        const given = createTemporaryObject(pageComponent, testCase, { name: "given" })
        row.push(pageComponent, { name: "a" })
        row.push(given)
        given.destroy()
        tryCompare(row, "depth", 1)
        compare(row.lastItem.name, "a")
        compare(row.currentIndex, 0)
    }

    function test_initialPage_data() {
        return [
            { tag: "Component", page: pageA, name: "a" },
            { tag: "URL", page: testCase.pageUrl, name: "" },
            { tag: "URL string", page: testCase.pageUrl.toString(), name: "" },
        ]
    }

    function test_initialPage(data) {
        const row = makeRow({ initialPage: data.page })
        compare(row.depth, 1)
        compare(row.currentIndex, 0)
        compare(row.currentItem.name, data.name)

        // Setting it again replaces every page.
        row.push(pageB)
        row.push(pageC)
        row.initialPage = pageC
        compare(names(row), ["c"])
        row.initialPage = null
        compare(names(row), ["c"])
    }

    function test_navigation() {
        const row = makeFilledRow(3)
        compare(row.currentIndex, 2)
        row.goForward()
        compare(row.currentIndex, 2)
        row.flickBack()
        compare(row.currentIndex, 1)
        row.flickBack()
        row.flickBack()
        compare(row.currentIndex, 0)
        row.goForward()
        compare(row.currentIndex, 1)
        row.currentIndex = 99
        compare(row.currentIndex, 1)
        compare(row.get(5), undefined)
        row.movePage(0, 2)
        compare(names(row), ["p1", "p2", "p0"])
        compare(row.currentIndex, 0)
        compare(row.currentItem.name, "p1")
    }

    // A row with three pages, the last current, and a layer when asked.
    function test_goBack_data() {
        return [
            { tag: "from the third page", current: 2, index: 1, marked: true, asked: 1 },
            { tag: "from the second page", current: 1, index: 0, marked: true, asked: 1 },
            { tag: "from the first page", current: 0, index: 0, marked: false, asked: 0 },
            { tag: "a page that refuses", current: 2, refuse: true, index: 2, marked: false, asked: 1 },
            { tag: "a page that throws", current: 2, throwing: true, index: 1, marked: true, asked: 1 },
            { tag: "a layer first", layer: true, current: 2, index: 2, layers: 1, marked: true, asked: 0 },
            // The page is asked too, with the event the layer accepted.
            { tag: "a layer that refuses", layer: true, current: 2, layerRefuses: true, index: 2, layers: 2,
              marked: false, asked: 1 },
        ]
    }

    function test_goBack(data) {
        const row = makeRow()
        for (let i = 0; i < 3; ++i) {
            row.push(backPageComponent, { name: "p" + i, refuse: !!data.refuse, throwing: !!data.throwing })
        }
        row.currentIndex = data.current
        let layer = null
        if (data.layer) {
            layer = row.layers.push(backPageComponent, { refuse: !!data.layerRefuses }, QQC2.StackView.Immediate)
            compare(row.layers.depth, 2)
        }
        if (data.throwing) {
            ignoreWarning(/refused by throwing/)
        }

        const event = { accepted: false }
        row.goBack(event)
        compare(row.currentIndex, data.index)
        compare(row.layers.depth, data.layers || 1)
        compare(event.accepted, data.marked)
        if (layer) {
            compare(layer.backRequests, 1)
        }
        compare(row.get(data.current).backRequests, data.asked)
    }

    function test_backShortcuts_data() {
        return [
            { tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier, index: 1 },
            { tag: "Backspace", key: Qt.Key_Backspace, modifiers: Qt.NoModifier, index: 1 },
            { tag: "Alt+Right", key: Qt.Key_Right, modifiers: Qt.AltModifier, start: 0, index: 1 },
        ]
    }

    function test_backShortcuts(data) {
        const row = makeFilledRow(3, data.start)
        row.currentItem.forceActiveFocus()
        keyClick(data.key, data.modifiers)
        compare(row.currentIndex, data.index)
    }

    Component {
        id: fieldPageComponent
        QQC2.Page {
            property string name
            property alias field: textField
            QQC2.TextField {
                id: textField
                text: "ab"
            }
        }
    }

    // Backspace in a text field edits the text and leaves the row alone.
    function test_backspaceInTextField() {
        const row = makeFilledRow(1)
        const page = row.push(fieldPageComponent)
        page.field.forceActiveFocus()
        page.field.cursorPosition = 2
        keyClick(Qt.Key_Backspace)
        compare(page.field.text, "a")
        compare(row.currentIndex, 1)
    }

    // The hardware back key goes back on release; the row accepts it only
    // when it went back, and the current page may take it first.
    Component {
        id: keyHolderComponent
        Item {
            id: keyHolder
            property int backReleases: 0
            property alias row: holdedRow
            anchors.fill: parent
            Keys.onReleased: event => {
                if (event.key === Qt.Key_Back) {
                    ++keyHolder.backReleases;
                }
            }
            PageRow {
                id: holdedRow
                width: 400
                height: 300
                columnView.scrollDuration: 0
            }
        }
    }
    Component {
        id: keyTakerComponent
        QQC2.Page {
            property string name
            property int presses: 0
            property bool takeBack: false
            Keys.onPressed: event => {
                if (event.key === Qt.Key_A) {
                    ++presses;
                    event.accepted = true;
                }
            }
            Keys.onReleased: event => event.accepted = takeBack && event.key === Qt.Key_Back
        }
    }

    function test_backKey_data() {
        return [
            { tag: "goes back", current: 1, index: 0, propagated: 0 },
            { tag: "first page", current: 0, index: 0, propagated: 1 },
            { tag: "page takes it", current: 1, takeBack: true, index: 1, propagated: 0 },
        ]
    }

    function test_backKey(data) {
        const holder = createTemporaryObject(keyHolderComponent, testCase)
        const row = holder.row
        row.push(keyTakerComponent, { name: "p0", takeBack: !!data.takeBack })
        row.push(keyTakerComponent, { name: "p1", takeBack: !!data.takeBack })
        row.currentIndex = data.current
        row.currentItem.forceActiveFocus()
        keyClick(Qt.Key_Back)
        compare(row.currentIndex, data.index)
        compare(holder.backReleases, data.propagated)
    }

    // Keys that reach the row go to its current page first.
    function test_keysForwarded() {
        const row = makeRow()
        const page = row.push(keyTakerComponent, { name: "p0" })
        row.forceActiveFocus()
        verify(row.activeFocus)
        keyClick(Qt.Key_A)
        compare(page.presses, 1)
    }

    function test_popHiddenPages_data() {
        return [
            { tag: "popping", pop: true, depth: 4 },
            { tag: "keeping", pop: false, depth: 5 },
        ]
    }

    function test_popHiddenPages(data) {
        const row = makeFilledRow(5, undefined, { popHiddenPages: data.pop })
        compare(row.columnView.columnResizeMode, ColumnView.SingleColumn)
        compare(row.trailingVisibleItem, row.get(4))
        row.goBack()
        compare(row.currentIndex, 3)
        tryCompare(row, "trailingVisibleItem", row.get(3))
        compare(row.depth, data.depth)
        compare(row.lastItem.name, "p" + (data.depth - 1))
    }

    function test_wideMode_data() {
        return [
            { tag: "720 px, two pages", width: 720, pages: 2, wide: true },
            { tag: "720 px, one page", width: 720, pages: 1, wide: false },
            { tag: "719 px, two pages", width: 719, pages: 2, wide: false },
            { tag: "720 px, no page", width: 720, pages: 0, wide: false },
        ]
    }

    function test_wideMode(data) {
        Harness.setUnits({ gridUnit: 18 })
        const row = makeFilledRow(data.pages, undefined, { width: data.width })
        compare(row.defaultColumnWidth, 360)
        compare(row.columnView.columnWidth, 360)
        compare(row.wideMode, data.wide)
        compare(row.columnView.columnResizeMode, data.wide ? ColumnView.FixedColumns : ColumnView.SingleColumn)
    }

    // The view is the row's content item, in the base layer, and tells its
    // pages which row they are in.
    function test_structure() {
        Harness.setDesktop()
        const row = makeRow()
        const page = row.push(pageComponent)
        compare(row.contentItem, row.columnView)
        compare(page.ColumnView.view, row.columnView)
        compare(page.ColumnView.view.__pageRow, row)
        compare(row.columnView.acceptsMouse, false)
        compare(row.layers.depth, 1)
        compare(row.layers.z, 99)
        compare(row.layers.currentItem.columnView, row.columnView)
        compare(row.columnView.parent, row.layers.currentItem)
        compare(row.columnView.parent.parent, row.layers)
        compare(row.columnView.topPadding, 0)
        Harness.setMobile(true)
        compare(row.columnView.acceptsMouse, true)
    }

    // The view keeps the geometry the base layer gives it, inside the
    // row's paddings, as the row changes.
    function test_viewGeometry() {
        const row = makeRow()
        row.push(pageComponent)
        compare(Qt.rect(row.columnView.x, row.columnView.y, row.columnView.width, row.columnView.height),
                Qt.rect(0, 0, 400, 300))
        row.padding = 10
        row.width = 500
        waitForItemPolished(row.layers.currentItem)
        compare(Qt.rect(row.columnView.x, row.columnView.y, row.columnView.width, row.columnView.height),
                Qt.rect(10, 10, 480, 280))
        compare(row.implicitWidth, row.columnView.implicitWidth + 20)
        compare(row.implicitHeight, row.columnView.implicitHeight + 20)
    }

    function test_layersClear() {
        const row = makeFilledRow(2)
        for (let i = 0; i < 3; ++i) {
            row.layers.push(pageComponent, {}, QQC2.StackView.Immediate)
        }
        compare(row.layers.depth, 4)
        row.layers.clear()
        compare(row.layers.depth, 1)
        compare(row.layers.currentItem.columnView, row.columnView)
        compare(row.depth, 2)
        row.layers.clear()
        compare(row.layers.depth, 1)
    }

    function scrollIndicator(row) {
        for (const child of row.children) {
            if (child instanceof Rectangle) {
                return child
            }
        }
        return null
    }

    // The indicator spans the view while nothing can scroll, and otherwise
    // shows the part in view.
    function test_scrollIndicator_data() {
        return [
            { tag: "no page", pages: 0, width: 720, current: -1, barWidth: 720, x: 0 },
            { tag: "one page", pages: 1, width: 720, current: 0, barWidth: 720, x: 0 },
            { tag: "two pages that fit", pages: 2, width: 720, current: 1, barWidth: 720, x: 0 },
            { tag: "three pages at the start", pages: 3, width: 720, current: 0, barWidth: 480, x: 0 },
            { tag: "three pages at the end", pages: 3, width: 720, current: 2, barWidth: 480, x: 240 },
        ]
    }

    function test_scrollIndicator(data) {
        Harness.setUnits({ gridUnit: 18 })
        const row = makeFilledRow(data.pages, data.current, { width: data.width })
        const indicator = scrollIndicator(row)
        verify(indicator)
        tryCompare(indicator, "x", data.x)
        compare(indicator.width, data.barWidth)
        compare(indicator.height, Units.smallSpacing)
        compare(indicator.y, row.height - Units.smallSpacing)
    }

    function test_scrollIndicatorFades() {
        Harness.setUnits({ gridUnit: 18 })
        Harness.useShortDurations(5)
        const row = makeFilledRow(3, 0, { width: 720 })
        const indicator = scrollIndicator(row)
        tryCompare(indicator, "opacity", 0)
        let highest = 0
        indicator.opacityChanged.connect(() => highest = Math.max(highest, indicator.opacity))
        row.currentIndex = 2
        compare(indicator.x, 240)
        tryVerify(() => highest === 0.3)
        tryCompare(indicator, "opacity", 0)
    }
}
