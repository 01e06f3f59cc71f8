import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.messagestest
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "ListItemDragHandle"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // Rows of 40 whose handles move the model rows; each row's handle is
    // its `handle`.
    Component {
        id: listComponent
        ListView {
            id: view
            property int rows: 5
            property var moves: []
            property int drops: 0
            width: 300
            height: 200
            spacing: 0
            interactive: false
            model: ListModel {
                id: listModel
            }
            Component.onCompleted: {
                for (let i = 0; i < rows; ++i) {
                    listModel.append({ name: "Row " + i });
                }
            }
            delegate: Item {
                id: delegateItem
                property alias row: row
                property alias handle: handle
                width: view.width
                height: 40
                QQC2.ItemDelegate {
                    id: row
                    width: parent.width
                    height: 40
                    text: model.name
                    ListItemDragHandle {
                        id: handle
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        listItem: row
                        listView: view
                        onMoveRequested: (oldIndex, newIndex) => {
                            view.moves.push([oldIndex, newIndex]);
                            listModel.move(oldIndex, newIndex, 1);
                        }
                        onDropped: ++view.drops
                    }
                }
            }
        }
    }

    Component {
        id: bareHandleComponent
        ListItemDragHandle {}
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(10);
    }

    function cleanup() {
        Harness.reset();
    }

    function makeList(properties) {
        const view = createTemporaryObject(listComponent, testCase, properties || {});
        tryVerify(() => view.count === view.rows && view.itemAtIndex(0) !== null);
        return view;
    }

    function test_pressAndRelease() {
        const view = makeList();
        const delegateItem = view.itemAtIndex(1);
        const handle = delegateItem.handle;
        compare(handle.width, Units.iconSizes.smallMedium);
        mousePress(handle);
        compare(delegateItem.row.parent, view);
        compare(delegateItem.row.y, 40);
        compare(delegateItem.z, 99);
        compare(handle.children[0].drag.maximumY, view.height - 40);
        mouseRelease(handle);
        compare(view.drops, 1);
        compare(view.moves.length, 0);
        compare(delegateItem.row.parent, delegateItem);
        tryCompare(delegateItem, "z", 0);
        compare(delegateItem.row.y, 0);
        compare(view.drops, 1);
    }

    // Offsets of the finger from where the drag starts; row 1 starts at
    // 40 + spacing and the grab point sits 20 below its top.
    function test_dragDown_data() {
        return [
            { tag: "into the next row", spacing: 0, steps: [10, 25], moves: [[1, 2]] },
            { tag: "back up over that row", spacing: 0, steps: [10, 25, 22], moves: [[1, 2]] },
            { tag: "into the row above", spacing: 0, steps: [10, 25, -25], moves: [[1, 2], [2, 0]] },
            { tag: "over the spacing", spacing: 20, steps: [10, 30], moves: [] },
            { tag: "past the spacing", spacing: 20, steps: [10, 30, 45], moves: [[1, 2]] },
        ];
    }

    function test_dragDown(data) {
        const view = makeList({ spacing: data.spacing });
        const delegateItem = view.itemAtIndex(1);
        const handle = delegateItem.handle;
        const start = handle.mapToItem(view, handle.width / 2, handle.height / 2);
        mousePress(view, start.x, start.y);
        // The drag starts past the threshold, where the row stays put.
        const threshold = Application.styleHints.startDragDistance + 5;
        mouseMove(view, start.x, start.y + threshold);
        for (const dy of data.steps) {
            mouseMove(view, start.x, start.y + threshold + dy);
            compare(delegateItem.row.y, 40 + data.spacing + dy);
        }
        compare(view.moves, data.moves);
        mouseRelease(view, start.x, start.y + threshold + data.steps[data.steps.length - 1]);
        compare(view.drops, 1);
    }

    function test_autoScroll_data() {
        return [
            { tag: "long list", rows: 30, scrolls: true },
            { tag: "list that fits", rows: 4, scrolls: false },
        ];
    }

    function test_autoScroll(data) {
        const view = makeList({ rows: data.rows });
        const contentYs = [];
        const delegateItem = view.itemAtIndex(0);
        const handle = delegateItem.handle;
        const x = handle.width / 2;
        const y = handle.height / 2;
        mousePress(handle, x, y);
        const start = handle.mapToItem(view, x, y);
        for (let dy = 20; dy <= view.height; dy += 20) {
            mouseMove(view, start.x, start.y + dy);
        }
        compare(delegateItem.row.y, view.height - 40);
        view.contentYChanged.connect(() => contentYs.push(view.contentY));
        if (data.scrolls) {
            tryVerify(() => view.atYEnd, 5000);
            verify(contentYs.length > 2);
            // One grid unit per tick, then the view is put at its end.
            for (let i = 1; i < contentYs.length - 1; ++i) {
                compare(contentYs[i] - contentYs[i - 1], Units.gridUnit);
            }
            compare(view.contentY, view.contentHeight - view.height);
            verify(view.moves.length > 0);
            for (const move of view.moves) {
                compare(move[1], move[0] + 1);
            }
            const count = contentYs.length;
            wait(150);
            compare(contentYs.length, count);
        } else {
            wait(200);
            compare(contentYs.length, 0);
            compare(view.contentY, 0);
        }
        mouseRelease(view, start.x, start.y + view.height);
        compare(view.drops, 1);
    }

    function test_touchCancel() {
        const view = makeList();
        const delegateItem = view.itemAtIndex(1);
        const handle = delegateItem.handle;
        TouchSequence.press(handle, handle.width / 2, handle.height / 2);
        tryCompare(delegateItem.row, "parent", view);
        TouchSequence.cancel(handle);
        compare(view.drops, 1);
        compare(delegateItem.row.parent, delegateItem);
        tryCompare(delegateItem, "z", 0);
        compare(delegateItem.row.y, 0);
    }

    function test_hoverOpacity_data() {
        return [
            { tag: "desktop", tablet: false, opacity: 1 },
            { tag: "tablet", tablet: true, opacity: 0.6 },
        ];
    }

    function test_hoverOpacity(data) {
        Harness.setTabletMode(data.tablet);
        const view = makeList();
        const delegateItem = view.itemAtIndex(0);
        const icon = delegateItem.handle.children[0].children[0];
        compare(icon.opacity, 0.6);
        mouseMove(delegateItem.row, 20, 20);
        tryCompare(delegateItem.row, "hovered", true);
        compare(icon.opacity, data.opacity);
        mousePress(delegateItem.handle);
        compare(icon.opacity, 1);
        mouseRelease(delegateItem.handle);
    }

    function test_unset_data() {
        return [
            { tag: "no list item", listItem: false, listView: true },
            { tag: "no list view", listItem: true, listView: false },
        ];
    }

    function test_unset(data) {
        const view = makeList();
        const delegateItem = view.itemAtIndex(0);
        const handle = delegateItem.handle;
        if (!data.listItem) {
            handle.listItem = null;
        }
        if (!data.listView) {
            handle.listView = null;
        }
        ignoreWarning("ListItemDragHandle: set listItem and listView before dragging");
        mousePress(handle);
        mouseMove(handle, handle.width / 2, handle.height / 2 + 40);
        mouseRelease(handle, handle.width / 2, handle.height / 2 + 40);
        compare(view.drops, 0);
        compare(delegateItem.row.parent, delegateItem);
    }
}
