import QtQuick
import QtQuick.Layouts
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "CardsLayout"
    width: 900
    height: 600
    visible: true
    when: windowShown

    Component {
        id: layoutComponent
        Tessaryn.CardsLayout {
            Rectangle {
                implicitWidth: 100
                implicitHeight: 50
            }
            Rectangle {
                implicitWidth: 100
                implicitHeight: 120
            }
        }
    }

    // Inside a column, as the layout is meant to be used.
    Component {
        id: columnComponent
        ColumnLayout {
            property alias cards: cards
            Tessaryn.CardsLayout {
                id: cards
                Rectangle {
                    implicitWidth: 100
                    implicitHeight: 50
                }
            }
        }
    }

    Component {
        id: childComponent
        Rectangle {
            implicitWidth: 100
            implicitHeight: 80
        }
    }

    Component {
        id: listComponent
        Tessaryn.CardsListView {
            width: 300
            height: 300
            delegate: Tessaryn.AbstractCard {
                required property int index
                implicitHeight: 100
            }
        }
    }

    Component {
        id: headerComponent
        Rectangle {
            width: 300
            height: 40
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Harness.reset();
    }

    // Columns of 216 to 360 px at the default grid unit.
    function test_columns_data() {
        return [
            { tag: "0", width: 0, maximum: 2, columns: 1 },
            { tag: "300", width: 300, maximum: 2, columns: 1 },
            { tag: "400", width: 400, maximum: 2, columns: 1 },
            { tag: "500", width: 500, maximum: 2, columns: 2 },
            { tag: "800", width: 800, maximum: 2, columns: 2 },
            { tag: "800 unbounded", width: 800, maximum: 0, columns: 3 },
            { tag: "1500 unbounded", width: 1500, maximum: -1, columns: 5 },
            { tag: "1500 at most 4", width: 1500, maximum: 4, columns: 4 },
        ];
    }

    function test_columns(data) {
        const layout = createTemporaryObject(layoutComponent, testCase, { maximumColumns: data.maximum });
        layout.width = data.width;
        compare(layout.columns, data.columns);
        compare(layout.rowSpacing, 8);
        compare(layout.columnSpacing, 8);
    }

    // Full columns for the parent's width, centred and never wider.
    function test_widthInParent_data() {
        return [
            { tag: "800", parentWidth: 800, width: 728, x: 36 },
            { tag: "400", parentWidth: 400, width: 360, x: 20 },
            { tag: "1200", parentWidth: 1200, width: 728, x: 236 },
        ];
    }

    function test_widthInParent(data) {
        const column = createTemporaryObject(columnComponent, testCase, { width: data.parentWidth });
        const cards = column.cards;
        tryCompare(cards, "width", data.width);
        compare(cards.Layout.preferredWidth, data.width);
        compare(cards.Layout.maximumWidth, data.width);
        compare(cards.x, data.x);
    }

    // The cards of one row share its height, those added later too.
    function test_fillHeight() {
        const layout = createTemporaryObject(layoutComponent, testCase, { width: 500 });
        for (const child of layout.children) {
            verify(child.Layout.fillHeight);
        }
        waitForPolish(layout);
        compare(layout.children[0].height, 120);
        const added = childComponent.createObject(layout);
        verify(added.Layout.fillHeight);
        added.destroy();
    }

    function test_listDefaults() {
        const list = createTemporaryObject(listComponent, testCase);
        compare(list.spacing, 16);
        compare(list.leftMargin, 16);
        compare(list.rightMargin, 16);
        compare(list.topMargin, 16);
        compare(list.headerPositioning, ListView.OverlayHeader);
        verify(list.reuseItems);
        list.headerPositioning = ListView.InlineHeader;
        compare(list.topMargin, 0);
        list.headerPositioning = ListView.PullBackHeader;
        compare(list.topMargin, 16);
    }

    // Home and End are taken even by an empty list.
    function test_homeEnd_data() {
        return [
            { tag: "empty", count: 0, end: -1 },
            { tag: "twenty", count: 20, end: 19 },
        ];
    }

    function test_homeEnd(data) {
        const holder = createTemporaryObject(keyHolder, testCase);
        const list = listComponent.createObject(holder, { model: data.count });
        list.forceActiveFocus();
        keyClick(Qt.Key_End);
        compare(list.currentIndex, data.end);
        if (data.count > 0) {
            tryVerify(() => list.atYEnd);
        }
        keyClick(Qt.Key_Home);
        compare(list.currentIndex, 0);
        tryVerify(() => list.contentY <= 0);
        compare(holder.passed, 0);
        keyClick(Qt.Key_A);
        compare(holder.passed, 1);
    }

    Component {
        id: keyHolder
        Item {
            property int passed: 0
            width: 300
            height: 300
            Keys.onPressed: passed++
        }
    }
}
