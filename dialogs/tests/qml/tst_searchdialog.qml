import QtQuick
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.dialogs as Dialogs
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "SearchDialog"

    // Height of the rows that the delegate makes.
    property real rowHeight: 36

    width: 800
    height: 600
    visible: true
    when: windowShown

    Item {
        id: smallParent
        width: 500
        height: 300
    }

    Component {
        id: dialogComponent
        Dialogs.SearchDialog {
            delegate: Rectangle {
                required property int index
                required property string modelData
                width: ListView.view ? ListView.view.width : 0
                height: testCase.rowHeight
            }
        }
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations();
        rowHeight = 36;
    }

    function cleanup() {
        acceptedSpy.clear();
        Harness.reset();
    }

    function results(count) {
        return Array.from({ length: count }, (_, i) => "Result " + i);
    }

    // An open dialog over `count` results, its `accepted` spied on.
    function openDialog(count, properties, parent) {
        const dialog = createTemporaryObject(dialogComponent, parent ?? testCase,
                                             Object.assign({ model: results(count) }, properties ?? {}));
        verify(dialog);
        acceptedSpy.target = dialog;
        dialog.open();
        tryCompare(dialog, "opened", true);
        verify(waitForPolish(dialog.contentItem.Window.window));
        return dialog;
    }

    function field(dialog) {
        return dialog.contentItem.children[0];
    }
    function list(dialog) {
        return dialog.contentItem.children[2].contentItem;
    }
    function placeholder(dialog) {
        return list(dialog).children.find(child => child instanceof Tessaryn.PlaceholderMessage);
    }

    function test_size_data() {
        return [
            { tag: "800 × 600", parent: testCase, width: 630, height: 360, x: 85, y: 120 },
            { tag: "500 × 300", parent: smallParent, width: 500, height: 300, x: 0, y: 0 },
        ];
    }

    function test_size(data) {
        const dialog = openDialog(5, {}, data.parent);
        compare(dialog.width, data.width);
        compare(dialog.height, data.height);
        compare(dialog.x, data.x);
        compare(dialog.y, data.y);
        compare(dialog.padding, 0);
        verify(dialog.modal);
    }

    // Created with no parent: the full size, and no error from the bindings.
    function test_sizeWithoutParent() {
        const dialog = createTemporaryObject(dialogComponent, null);
        verify(dialog);
        compare(dialog.parent, null);
        compare(dialog.width, 630);
        compare(dialog.height, 360);
        dialog.parent = smallParent;
        compare(dialog.width, 500);
        compare(dialog.height, 300);
    }

    function test_defaults() {
        const dialog = openDialog(5);
        const searchField = field(dialog);
        compare(dialog.count, 5);
        compare(dialog.searchFieldPlaceholderText, "Search…");
        compare(dialog.emptyIcon.name, "system-search-symbolic");
        compare(searchField.focusSequence, "");
        compare(searchField.autoAccept, false);
        compare(searchField.background, null);
        compare(list(dialog).highlightMoveDuration, 200);
        // The field's clear action until assigned.
        compare(dialog.searchFieldRightActions.length, 1);
        compare(dialog.searchFieldRightActions[0].text, "Clear search");
        dialog.searchFieldRightActions = [];
        compare(searchField.rightActions.length, 0);
        compare(dialog.currentItem.modelData, "Result 0");
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        compare(dialog.currentItem.modelData, "Result 1");
    }

    function test_readOnly_data() {
        return [
            { tag: "count", property: "count" },
            { tag: "currentItem", property: "currentItem" },
        ];
    }

    function test_readOnly(data) {
        const dialog = openDialog(5);
        const before = dialog[data.property];
        let threw = false;
        try {
            dialog[data.property] = null;
        } catch (error) {
            threw = true;
        }
        verify(threw);
        compare(dialog[data.property], before);
    }

    function test_reopenStartsAnew() {
        const dialog = openDialog(5);
        verify(field(dialog).activeFocus);
        keyClick("a");
        keyClick("b");
        compare(dialog.text, "ab");
        keyClick(Qt.Key_Up);
        compare(list(dialog).currentIndex, 4);
        dialog.close();
        tryCompare(dialog, "visible", false);
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(dialog.text, "");
        verify(field(dialog).activeFocus);
        compare(list(dialog).currentIndex, 0);
    }

    // `index` and `focus` at the start; `expected` is a number or, for the
    // page keys, a function of the rows one page holds.
    function test_keys_data() {
        return [
            { tag: "Down from the field only focuses", count: 5, index: 0, focus: "field", keys: [Qt.Key_Down], expected: 0 },
            { tag: "Down in the list steps", count: 5, index: 0, focus: "list", keys: [Qt.Key_Down], expected: 1 },
            { tag: "Down twice from the field", count: 5, index: 0, focus: "field", keys: [Qt.Key_Down, Qt.Key_Down], expected: 1 },
            { tag: "Down at the last wraps", count: 5, index: 4, focus: "list", keys: [Qt.Key_Down], expected: 0 },
            { tag: "Down from the field at the last wraps", count: 5, index: 4, focus: "field", keys: [Qt.Key_Down], expected: 0 },
            { tag: "Up from the field at 0 wraps", count: 5, index: 0, focus: "field", keys: [Qt.Key_Up], expected: 4 },
            { tag: "Up from the field steps at once", count: 5, index: 3, focus: "field", keys: [Qt.Key_Up], expected: 2 },
            { tag: "Up in the list steps", count: 5, index: 3, focus: "list", keys: [Qt.Key_Up, Qt.Key_Up], expected: 1 },
            { tag: "Down on no results", count: 0, index: 0, focus: "field", keys: [Qt.Key_Down, Qt.Key_Down], expected: 0 },
            { tag: "Up thrice on no results", count: 0, index: 0, focus: "field", keys: [Qt.Key_Up, Qt.Key_Up, Qt.Key_Up], expected: -1 },
            { tag: "Up on no results, then Down", count: 0, index: 0, focus: "field", keys: [Qt.Key_Up, Qt.Key_Down], expected: 0 },
            { tag: "PageDown from 0", count: 20, index: 0, focus: "field", keys: [Qt.Key_PageDown], expected: page => Math.min(19, page) },
            { tag: "PageDown twice", count: 20, index: 0, focus: "list", keys: [Qt.Key_PageDown, Qt.Key_PageDown], expected: page => Math.min(19, 2 * page) },
            { tag: "PageDown capped", count: 5, index: 0, focus: "list", keys: [Qt.Key_PageDown], expected: 4 },
            { tag: "PageUp from 3", count: 20, index: 3, focus: "list", keys: [Qt.Key_PageUp], expected: 0 },
            { tag: "PageUp from 15", count: 20, index: 15, focus: "field", keys: [Qt.Key_PageUp], expected: page => Math.max(0, 15 - page) },
            { tag: "PageDown on no results", count: 0, index: 0, focus: "field", keys: [Qt.Key_PageDown], expected: 0 },
            { tag: "PageUp on no results", count: 0, index: 0, focus: "field", keys: [Qt.Key_PageUp], expected: 0 },
            { tag: "PageDown over rows 0 high", count: 20, index: 0, focus: "list", rowHeight: 0, keys: [Qt.Key_PageDown], expected: 1 },
            { tag: "PageUp over rows 0 high", count: 20, index: 5, focus: "list", rowHeight: 0, keys: [Qt.Key_PageUp], expected: 4 },
            { tag: "PageDown, rows and list 0 high", count: 20, index: 0, focus: "list", rowHeight: 0, listHeight: 0, keys: [Qt.Key_PageDown], expected: 1 },
            { tag: "PageDown, list lower than a row", count: 20, index: 0, focus: "list", listHeight: 0, keys: [Qt.Key_PageDown], expected: 1 },
            { tag: "Return in the field", count: 5, index: 2, focus: "field", keys: [Qt.Key_Return], expected: 2, accepted: 1, endFocus: "field" },
            { tag: "Return in the list", count: 5, index: 2, focus: "list", keys: [Qt.Key_Return], expected: 2, accepted: 1 },
            { tag: "Enter in the list", count: 5, index: 2, focus: "list", keys: [Qt.Key_Enter], expected: 2, accepted: 1 },
            { tag: "Down, Return", count: 5, index: 0, focus: "field", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], expected: 1, accepted: 1 },
        ];
    }

    function test_keys(data) {
        rowHeight = data.rowHeight ?? 36;
        const dialog = openDialog(data.count);
        const listView = list(dialog);
        if (data.listHeight !== undefined) {
            // Leaves no room below the field.
            dialog.height = 0;
            verify(waitForPolish(listView));
            compare(listView.height, data.listHeight);
        }
        if (data.focus === "list") {
            listView.forceActiveFocus();
        }
        listView.currentIndex = data.index;
        verify((data.focus === "list" ? listView : field(dialog)).activeFocus);

        for (const key of data.keys) {
            keyClick(key);
        }

        const page = Math.floor(listView.height / 36);
        verify(page > 0 || data.listHeight === 0);
        compare(listView.currentIndex, typeof data.expected === "function" ? data.expected(page) : data.expected);
        verify(((data.endFocus ?? "list") === "list" ? listView : field(dialog)).activeFocus);
        compare(acceptedSpy.count, data.accepted ?? 0);
        // Accepting is the signal only.
        verify(dialog.opened);
    }

    function test_typingInTheList() {
        const dialog = openDialog(5);
        keyClick("a");
        keyClick("b");
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        verify(list(dialog).activeFocus);
        keyClick("c");
        compare(dialog.text, "abc");
        verify(list(dialog).activeFocus);
        compare(list(dialog).currentIndex, 1);
        keyClick(Qt.Key_Backspace);
        compare(dialog.text, "ab");
        // Typing alone accepts nothing.
        wait(20);
        compare(acceptedSpy.count, 0);
    }

    function test_clearButton() {
        const dialog = openDialog(5);
        keyClick("a");
        keyClick("b");
        const clearIcon = field(dialog)._rightActionsRow.children[0];
        verify(clearIcon.visible);
        mouseClick(clearIcon);
        compare(dialog.text, "");
        compare(acceptedSpy.count, 1);
        wait(20);
        compare(acceptedSpy.count, 1);
        verify(dialog.opened);
        verify(!clearIcon.visible);
    }

    function test_placeholder_data() {
        return [
            { tag: "no results", count: 0, emptyText: "Nothing found", visible: true },
            { tag: "no results, no text", count: 0, emptyText: "", visible: false },
            { tag: "results", count: 5, emptyText: "Nothing found", visible: false },
        ];
    }

    function test_placeholder(data) {
        const dialog = openDialog(data.count, { emptyText: data.emptyText });
        const message = placeholder(dialog);
        verify(message);
        compare(message.visible, data.visible);
        if (!data.visible) {
            return;
        }
        const listView = list(dialog);
        compare(message.text, "Nothing found");
        compare(message.width, listView.width - 4 * Tessaryn.Units.gridUnit);
        const centre = message.mapToItem(listView, message.width / 2, message.height / 2);
        fuzzyCompare(centre.x, listView.width / 2, 0.5);
        fuzzyCompare(centre.y, listView.height / 2, 0.5);
        const icon = message.children.find(child => child instanceof Tessaryn.Icon);
        verify(icon.visible);
        compare(icon.source, "system-search-symbolic");

        // Results arriving hide it; an icon of the application's shows.
        dialog.model = results(3);
        verify(!message.visible);
        dialog.model = [];
        dialog.emptyIcon.name = "edit-find";
        verify(message.visible);
        compare(icon.source, "edit-find");
    }
}
