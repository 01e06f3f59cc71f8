import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "SwipeListItem"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component {
        id: actionComponent
        Action {
            icon.name: "edit-delete"
            text: "Delete"
        }
    }

    // A row inside a plain parent, so that mirroring can be switched.
    Component {
        id: rowComponent
        Item {
            id: holder
            property alias row: row
            property alias first: firstAction
            property alias second: secondAction
            width: 400
            height: row.height
            SwipeListItem {
                id: row
                actions: [
                    Action {
                        id: firstAction
                        icon.name: "edit-delete"
                        text: "Delete"
                        tooltip: "Delete the row"
                    },
                    Action {
                        id: secondAction
                        icon.name: "document-edit"
                        text: "Edit"
                        tooltip: ""
                    }
                ]
                contentItem: QQC2.Label {
                    text: "Row"
                }
            }
        }
    }

    // An edge-swipe host: the view's grandparent names the view and keeps
    // the shared filter.
    Component {
        id: hostComponent
        Item {
            id: host
            property QtObject _swipeFilter: null
            property Item flickableItem: view
            property alias view: view
            width: 400
            height: 300
            Item {
                anchors.fill: parent
                ListView {
                    id: view
                    anchors.fill: parent
                    model: 5
                    delegate: SwipeListItem {
                        required property int index
                        actions: [
                            Action {
                                icon.name: "edit-delete"
                                text: "Delete"
                            }
                        ]
                        contentItem: QQC2.Label {
                            text: "Row " + parent.index
                        }
                    }
                }
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(10);
    }

    function cleanup() {
        triggeredSpy.clear();
        rowClickedSpy.clear();
        Harness.reset();
    }

    function overlayOf(row) {
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i] instanceof Loader) {
                return row.children[i];
            }
        }
        return null;
    }

    function handleOf(row) {
        const overlay = overlayOf(row);
        tryVerify(() => overlay.status === Loader.Ready);
        return overlay.item;
    }

    function openPositionOf(row) {
        return (row.width - handleOf(row).width - 2 * row.leftPadding) / row.width;
    }

    function filtersOf(host) {
        let count = 0;
        for (let i = 0; i < host.children.length; ++i) {
            if (host.children[i] === host._swipeFilter) {
                ++count;
            }
        }
        return count;
    }

    function test_modes_data() {
        return [
            { tag: "swipe", tablet: true, always: false, swipeMode: true },
            { tag: "inline, always visible", tablet: true, always: true, swipeMode: false },
            { tag: "inline, no tablet", tablet: false, always: false, swipeMode: false },
        ];
    }

    function test_modes(data) {
        Harness.setTabletMode(data.tablet);
        const holder = createTemporaryObject(rowComponent, testCase);
        const row = holder.row;
        row.alwaysVisibleActions = data.always;
        const overlay = overlayOf(row);
        compare(row.padding, data.swipeMode ? Units.largeSpacing : Units.smallSpacing);
        compare(row.topPadding, row.padding);
        compare(row.actionsVisible, true);
        compare(overlay.active, data.swipeMode);
        if (data.swipeMode) {
            verify(handleOf(row));
            compare(row.overlayWidth, Units.iconSizes.smallMedium);
            verify(row.swipe.right !== null);
            compare(row.swipe.left, null);
        } else {
            compare(row.swipe.right, null);
            compare(row.swipe.left, null);
        }
        compare(row.implicitHeight, Math.max(Units.gridUnit * 2, row.implicitContentHeight) + 2 * row.padding);
        tryCompare(overlay, "opacity", data.tablet || data.always ? 1 : 0);
        const offset = Math.trunc((overlay.opacity > 0 ? overlay.width : 0) + Units.smallSpacing);
        compare(row.rightPadding, 2 * row.padding + offset);
        compare(row.leftPadding, 2 * row.padding);
        // The overlay lies in the trailing padding.
        compare(overlay.x + overlay.width, row.contentItem.x + row.contentItem.width + offset);
    }

    function test_hoverShowsInlineActions() {
        Harness.setTabletMode(false);
        const holder = createTemporaryObject(rowComponent, testCase);
        const row = holder.row;
        const overlay = overlayOf(row);
        compare(overlay.opacity, 0);
        compare(overlay.visible, false);
        mouseMove(row, 20, row.height / 2);
        tryCompare(row, "hovered", true);
        tryCompare(overlay, "opacity", 1);
        verify(overlay.visible);
        compare(row.rightPadding, 2 * row.padding + Math.trunc(overlay.width + Units.smallSpacing));
        mouseMove(testCase, 10, testCase.height - 10);
        tryCompare(overlay, "opacity", 0);
    }

    function test_tapOnHandle_data() {
        return [
            { tag: "wide row closes", width: 400, closes: true },
            { tag: "narrow row stays open", width: 80, closes: false },
        ];
    }

    function test_tapOnHandle(data) {
        const holder = createTemporaryObject(rowComponent, testCase, { width: data.width });
        const row = holder.row;
        const handle = handleOf(row);
        const openPosition = openPositionOf(row);
        compare(openPosition > 0.5, data.closes);
        mouseClick(handle);
        tryCompare(row.swipe, "position", -openPosition);
        mouseClick(handle);
        if (data.closes) {
            tryCompare(row.swipe, "position", 0);
        } else {
            wait(50);
            compare(row.swipe.position, -openPosition);
        }
    }

    function test_releaseFollowsLastDirection() {
        Harness.setStartDragDistance(10);
        const holder = createTemporaryObject(rowComponent, testCase);
        const row = holder.row;
        const handle = handleOf(row);
        const openPosition = openPositionOf(row);
        const y = handle.height / 2;

        // Dragged left and let go: open, and the click after it is ignored.
        mousePress(handle, handle.width / 2, y);
        for (let x = 0; x >= -200; x -= 20) {
            mouseMove(handle, handle.width / 2 + x, y);
        }
        verify(row.swipe.position < 0);
        mouseRelease(handle, handle.width / 2 - 200, y);
        tryCompare(row.swipe, "position", -openPosition);

        // Almost fully open, a last move back to the right closes it.
        const start = handle.mapToItem(row, handle.width / 2, y);
        mousePress(row, start.x, start.y);
        mouseMove(row, start.x - 30, start.y);
        mouseMove(row, start.x - 25, start.y);
        mouseRelease(row, start.x - 25, start.y);
        tryCompare(row.swipe, "position", 0);
    }

    // Touch moves land with the next frame.
    function test_touchDragOpens() {
        const holder = createTemporaryObject(rowComponent, testCase);
        const row = holder.row;
        const handle = handleOf(row);
        const y = handle.height / 2;
        const touch = touchEvent(handle);
        touch.press(0, handle, handle.width / 2, y).commit();
        for (let x = 0; x >= -200; x -= 25) {
            touch.move(0, handle, handle.width / 2 + x, y).commit();
            wait(20);
        }
        verify(row.swipe.position < 0);
        touch.release(0, handle, handle.width / 2 - 200, y).commit();
        tryCompare(row.swipe, "position", -openPositionOf(row));
    }

    function test_rightToLeft() {
        const holder = createTemporaryObject(rowComponent, testCase, { "LayoutMirroring.enabled": true,
                                                                      "LayoutMirroring.childrenInherit": true });
        const row = holder.row;
        verify(row.mirrored);
        const handle = handleOf(row);
        verify(row.swipe.left !== null);
        compare(row.swipe.right, null);
        compare(row.rightPadding, 2 * row.padding);
        compare(row.leftPadding, 2 * row.padding + Math.trunc(row.overlayWidth + Units.smallSpacing));
        const overlay = overlayOf(row);
        compare(overlay.x, row.contentItem.x - Math.trunc(row.overlayWidth + Units.smallSpacing));
        // The icons swap sides.
        compare(String(handle.children[0].source), "overflow-menu-right");
        mouseClick(handle);
        tryCompare(row.swipe, "position", openPositionOf(row));
        compare(String(handle.children[0].source), "overflow-menu-left");
        // The actions hug the left edge of the revealed area.
        const area = row.swipe.leftItem;
        const layout = area.children[area.children.length - 1];
        verify(layout.visible);
        compare(layout.x, Units.smallSpacing);
    }

    function test_actionsAllHidden() {
        const holder = createTemporaryObject(rowComponent, testCase);
        const row = holder.row;
        holder.first.visible = false;
        holder.second.visible = false;
        compare(row.actionsVisible, false);
        const overlay = overlayOf(row);
        compare(overlay.visible, false);
        compare(row.rightPadding, 2 * row.padding + Units.smallSpacing);
        holder.second.visible = true;
        compare(row.actionsVisible, true);
    }

    function test_paddingOverride() {
        const lines = "Don't override the leftPadding or rightPadding on a SwipeListItem!\n"
                + "This makes it impossible for me to adjust my layout as I need to for various usecases.\n"
                + "I'll try to fix the mistake for you, but you should remove your overrides from your app's code entirely.\n"
                + "If I can't fix the paddings, I'll fall back to a default layout, but it'll be slightly incorrect and lacks\n"
                + "adaptations needed for touch screens and right-to-left languages, among other things.";
        const holder = createTemporaryObject(rowComponent, testCase);
        const row = holder.row;
        const overlay = overlayOf(row);
        tryCompare(overlay, "status", Loader.Ready);
        const expectedX = overlay.x;
        ignoreWarning(lines);
        row.leftPadding = 0;
        tryCompare(row, "leftPadding", 2 * row.padding);
        compare(row.rightPadding, 2 * row.padding + Math.trunc(row.overlayWidth + Units.smallSpacing));
        tryCompare(overlay, "x", expectedX);
        // The rebinding holds: the paddings follow the mode again.
        Harness.setTabletMode(false);
        compare(row.leftPadding, 2 * Units.smallSpacing);
    }

    function test_tooltipsOnPress_data() {
        return [
            { tag: "tooltip", index: 0, shown: true, text: "Delete the row" },
            { tag: "empty tooltip", index: 1, shown: false, text: "" },
        ];
    }

    function test_tooltipsOnPress(data) {
        const holder = createTemporaryObject(rowComponent, testCase);
        const row = holder.row;
        row.alwaysVisibleActions = true;
        const overlay = overlayOf(row);
        tryCompare(overlay, "opacity", 1);
        const layout = overlay.children[0];
        const button = layout.children[data.index];
        verify(button instanceof QQC2.ToolButton);
        compare(button.Accessible.description, data.text);
        mousePress(button);
        if (data.shown) {
            tryCompare(button.QQC2.ToolTip, "visible", true);
            compare(button.QQC2.ToolTip.text, data.text);
        } else {
            wait(50);
            compare(button.QQC2.ToolTip.visible, false);
        }
        mouseRelease(button);
    }

    Component {
        id: plainActionsComponent
        SwipeListItem {
            alwaysVisibleActions: true
        }
    }

    Component {
        id: plainActionComponent
        QQC2.Action {
            text: "Plain"
        }
    }

    // A Controls action counts as visible and shows its text as tooltip;
    // a null entry gets no button.
    function test_plainAndNullActions() {
        const plain = createTemporaryObject(plainActionComponent, testCase);
        const row = createTemporaryObject(plainActionsComponent, testCase, { width: 300, actions: [plain, null] });
        compare(row.actionsVisible, true);
        const layout = overlayOf(row).children[0];
        const button = layout.children[0];
        compare(button.Accessible.description, "");
        mousePress(button);
        tryCompare(button.QQC2.ToolTip, "visible", true);
        compare(button.QQC2.ToolTip.text, "Plain");
        mouseRelease(button);
        compare(layout.children.filter(c => c instanceof QQC2.ToolButton).length, 1);

        row.actions = [null];
        compare(row.actionsVisible, false);
    }

    SignalSpy {
        id: triggeredSpy
        signalName: "triggered"
    }

    SignalSpy {
        id: rowClickedSpy
        signalName: "clicked"
    }

    function revealedButton(row, text) {
        const area = row.swipe.rightItem;
        verify(area);
        const layout = area.children[area.children.length - 1];
        const buttons = layout.children.filter(c => c instanceof QQC2.ToolButton && c.text === text);
        compare(buttons.length, 1);
        return buttons[0];
    }

    // Taps by touch or clicks by mouse at a point of an item; whilePressed
    // runs between press and release.
    function tap(item, x, y, byTouch, whilePressed) {
        if (byTouch) {
            const touch = touchEvent(item);
            touch.press(0, item, x, y).commit();
            whilePressed?.();
            touch.release(0, item, x, y).commit();
        } else {
            mousePress(item, x, y);
            whilePressed?.();
            mouseRelease(item, x, y);
        }
    }

    // Once the handle has opened a row, what it reveals takes clicks: an
    // action button triggers its action and closes the row, the revealed
    // background closes it; the row itself is not clicked.
    function test_revealedActionsTakeClicks_data() {
        return [
            { tag: "mouse", touch: false },
            { tag: "touch", touch: true },
        ];
    }

    function test_revealedActionsTakeClicks(data) {
        const holder = createTemporaryObject(rowComponent, testCase);
        const row = holder.row;
        const handle = handleOf(row);
        const openPosition = openPositionOf(row);
        const settle = Units.longDuration + 500;
        triggeredSpy.target = holder.first;
        rowClickedSpy.target = row;

        tap(handle, handle.width / 2, handle.height / 2, data.touch);
        tryCompare(row.swipe, "position", -openPosition, settle);
        const button = revealedButton(row, "Delete");
        verify(button.visible);
        tap(button, button.width / 2, button.height / 2, data.touch, () => {
            verify(button.pressed);
            verify(!row.pressed);
        });
        compare(triggeredSpy.count, 1);
        tryCompare(row.swipe, "position", 0, settle);

        tap(handle, handle.width / 2, handle.height / 2, data.touch);
        tryCompare(row.swipe, "position", -openPosition, settle);
        tap(row, row.width * 0.35, row.height / 2, data.touch);
        tryCompare(row.swipe, "position", 0, settle);
        wait(50);
        compare(row.swipe.position, 0);
        compare(triggeredSpy.count, 1);
        compare(rowClickedSpy.count, 0);
    }

    Component {
        id: modelHostComponent
        Item {
            id: host
            property QtObject _swipeFilter: null
            property Item flickableItem: view
            property alias view: view
            property alias rows: rows
            width: 400
            height: 300
            ListModel {
                id: rows
                Component.onCompleted: {
                    for (let i = 0; i < 5; ++i) {
                        append({ name: "Row " + i });
                    }
                }
            }
            Item {
                anchors.fill: parent
                ListView {
                    id: view
                    anchors.fill: parent
                    model: rows
                    delegate: SwipeListItem {
                        required property string name
                        actions: [
                            Action {
                                icon.name: "edit-delete"
                                text: "Delete"
                            }
                        ]
                        contentItem: QQC2.Label {
                            text: parent.name
                        }
                    }
                }
            }
        }
    }

    // Rows, their actions, the shared filter and the host going away while
    // a row slides or a finger drags it: no error, and the others still work.
    function test_destroyedMidSwipe_data() {
        return [
            { tag: "row while sliding" },
            { tag: "row while its handle is dragged" },
            { tag: "row while the edge drags it" },
            { tag: "row while a touch drags its handle" },
            { tag: "handle while dragged, tablet mode off" },
            { tag: "action while open" },
            { tag: "filter while the edge drags" },
            { tag: "host while the edge drags" },
        ];
    }

    function test_destroyedMidSwipe(data) {
        const host = createTemporaryObject(modelHostComponent, testCase);
        tryVerify(() => host.view.itemAtIndex(2) !== null);
        const row = host.view.itemAtIndex(0);
        const other = host.view.itemAtIndex(2);
        const handle = handleOf(row);
        handleOf(other);
        const filter = host._swipeFilter;
        const y = row.height / 2;
        switch (data.tag) {
        case "row while sliding":
            mouseClick(handle);
            host.rows.remove(0);
            break;
        case "row while its handle is dragged":
            mousePress(handle, handle.width / 2, y);
            mouseMove(handle, handle.width / 2 - 40, y);
            mouseMove(handle, handle.width / 2 - 80, y);
            host.rows.remove(0);
            mouseMove(host, 200, y);
            mouseRelease(host, 200, y);
            break;
        case "row while a touch drags its handle": {
            const touch = touchEvent(handle);
            touch.press(0, handle, handle.width / 2, y).commit();
            touch.move(0, handle, handle.width / 2 - 60, y).commit();
            wait(20);
            host.rows.remove(0);
            touch.move(0, host, 150, y).commit();
            wait(20);
            touch.release(0, host, 150, y).commit();
            break;
        }
        case "handle while dragged, tablet mode off":
            mousePress(handle, handle.width / 2, y);
            mouseMove(handle, handle.width / 2 - 40, y);
            mouseMove(handle, handle.width / 2 - 80, y);
            Harness.setTabletMode(false);
            tryCompare(overlayOf(row), "status", Loader.Null);
            compare(row.swipe.position, 0);
            mouseMove(host, 200, y);
            mouseRelease(host, 200, y);
            compare(row.swipe.position, 0);
            Harness.setTabletMode(true);
            break;
        case "row while the edge drags it":
            mousePress(filter, filter.width - 2, y);
            mouseMove(filter, -40, y);
            host.rows.remove(0);
            mouseMove(filter, -80, y);
            mouseRelease(filter, -80, y);
            break;
        case "action while open":
            mouseClick(handle);
            tryVerify(() => row.swipe.position < 0);
            row.actions[0].destroy();
            wait(0);
            mouseClick(row, row.width * 0.35, y);
            tryCompare(row.swipe, "position", 0);
            break;
        case "filter while the edge drags":
            mousePress(filter, filter.width - 2, y);
            mouseMove(filter, -40, y);
            filter.destroy();
            wait(0);
            compare(host._swipeFilter, null);
            mouseMove(host, 100, y);
            mouseRelease(host, 100, y);
            break;
        case "host while the edge drags":
            mousePress(filter, filter.width - 2, y);
            mouseMove(filter, -40, y);
            host.destroy();
            wait(0);
            mouseMove(testCase, 100, y);
            mouseRelease(testCase, 100, y);
            wait(50);
            return;
        }
        wait(50);
        // The rows left still open and close by their handles, once the
        // view has laid them out again (a reloaded handle starts unplaced).
        const otherHandle = handleOf(other);
        tryVerify(() => otherHandle.visible && otherHandle.width > 0
                  && otherHandle.mapToItem(other, 0, 0).x + otherHandle.width <= other.width);
        mouseClick(otherHandle);
        tryCompare(other.swipe, "position", -openPositionOf(other));
        mouseClick(otherHandle);
        tryCompare(other.swipe, "position", 0);
    }

    function test_sharedFilter() {
        const host = createTemporaryObject(hostComponent, testCase);
        tryVerify(() => host.view.count === 5 && host.view.itemAtIndex(4) !== null);
        const filter = host._swipeFilter;
        verify(filter !== null);
        compare(filtersOf(host), 1);
        compare(filter.parent, host);
        compare(filter.width, Units.gridUnit);
        compare(filter.x, host.width - Units.gridUnit);

        // Open a row, then switch tablet mode off: the filter goes and the
        // rows close.
        const row = host.view.itemAtIndex(1);
        mouseClick(handleOf(row));
        tryVerify(() => row.swipe.position < 0);
        Harness.setTabletMode(false);
        compare(host._swipeFilter, null);
        tryCompare(row.swipe, "position", 0);

        Harness.setTabletMode(true);
        verify(host._swipeFilter !== null);
        compare(filtersOf(host), 1);
    }

    function test_edgeDrag() {
        const host = createTemporaryObject(hostComponent, testCase);
        tryVerify(() => host.view.itemAtIndex(0) !== null);
        const row = host.view.itemAtIndex(0);
        handleOf(row);
        const filter = host._swipeFilter;
        const y = row.height / 2;
        mousePress(filter, filter.width - 2, y);
        compare(filter.currentItem, row);
        for (let x = filter.width - 2; x >= -150; x -= 15) {
            mouseMove(filter, x, y);
        }
        verify(filter.peek > 0);
        compare(row.swipe.position, -Math.min(openPositionOf(row), filter.peek));
        mouseRelease(filter, -150, y);
        tryCompare(row.swipe, "position", -openPositionOf(row));

        // Another row under the finger closes this one.
        const other = host.view.itemAtIndex(2);
        mousePress(filter, filter.width - 2, other.y + y);
        compare(filter.currentItem, other);
        tryCompare(row.swipe, "position", 0);
        mouseRelease(filter, filter.width - 2, other.y + y);
    }
}
