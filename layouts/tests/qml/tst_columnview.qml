import QtQuick
import QtTest
import org.vyx.tessaryn.layouts

TestCase {
    id: testCase
    name: "ColumnView"
    when: windowShown

    // TestCase itself is hidden, and hidden columns take no room.
    readonly property Item host: parent

    Component {
        id: viewComponent
        ColumnView {
            width: 600
            height: 400
            columnWidth: 360
            scrollDuration: 0
            acceptsMouse: true

            Rectangle {
                objectName: "first"
                property var deltas: []
                property alias mouseArea: area
                ColumnView.onScrollIntention: event => {
                    deltas.push(event.delta.x)
                    event.accepted = true
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                }
            }
            Rectangle {
                objectName: "second"
                ColumnView.pinned: true
            }
            Rectangle {
                objectName: "third"
                ColumnView.reservedSpace: 100
            }
        }
    }

    Component {
        id: itemComponent
        Item {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_attachedOutsideAView() {
        const item = createTemporaryObject(itemComponent, testCase)
        compare(item.ColumnView.view, null)
        compare(item.ColumnView.index, -1)
        compare(item.ColumnView.inViewport, false)
    }

    function test_declaredColumns() {
        const view = createTemporaryObject(viewComponent, host)
        // Declared columns are laid out by the first polish.
        verify(isPolishScheduled(view))
        verify(waitForPolish(view))
        const columns = view.contentChildren
        compare(columns.length, 3)
        compare(view.count, 3)
        compare(columns.map(column => column.objectName), ["first", "second", "third"])
        compare(columns.map(column => column.ColumnView.index), [0, 1, 2])
        verify(columns.every(column => column.ColumnView.view === view))
        // The last column fills what its reserved space leaves; the pinned
        // one, wider by its trailing separator, would reach beyond the right
        // edge, so it stands at the edge.
        compare(columns.map(column => column.width), [360, 361, 500])
        compare(columns.map(column => column.x), [0, 239, 720])
        compare(view.contentWidth, 1220)
        compare(view.visibleItems, [columns[0], columns[1]])
        compare(view.itemAt(400, 10), columns[1])
    }

    Component {
        id: emptyViewComponent
        ColumnView {
            width: 600
            height: 400
            scrollDuration: 0
        }
    }

    // A column made without a parent lives while it is one, and the
    // application may still destroy it.
    function test_destroyColumnMadeInJavaScript() {
        const view = createTemporaryObject(emptyViewComponent, host)
        view.addItem(itemComponent.createObject(null))
        view.addItem(itemComponent.createObject(null))
        view.currentIndex = 0
        gc()
        wait(0)
        compare(view.count, 2)
        const first = view.contentChildren[0]
        verify(first)
        first.destroy()
        tryCompare(view, "count", 1)
        compare(view.currentItem, view.contentChildren[0])
        view.contentChildren[0].destroy()
        tryCompare(view, "count", 0)
        compare(view.currentIndex, -1)
        compare(view.currentItem, null)
    }

    function test_scrollIntentionInQml() {
        const view = createTemporaryObject(viewComponent, host)
        verify(waitForPolish(view))
        const first = view.contentChildren[0]
        mousePress(first.mouseArea, 300, 200)
        for (let i = 0; i < 3; ++i) {
            mouseMove(first.mouseArea, 300 - 30 * (i + 1), 200)
        }
        compare(first.deltas, [-30, -30, -30])
        verify(first.mouseArea.pressed)
        verify(!view.dragging)
        compare(view.contentX, 0)
        mouseRelease(first.mouseArea, 210, 200)
    }
}
