import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// A drawer's content beside the pages while it is not modal.
TestCase {
    id: testCase

    name: "Sidebar"
    when: windowShown
    visible: true
    width: 600
    height: 300

    // The drawers' shell: the test case itself, without a page stack.
    readonly property bool controlsVisible: true
    readonly property Item pageStack: null
    readonly property Item overlay: T.Overlay.overlay

    function applicationWindow() {
        return testCase;
    }

    Component {
        id: rowComponent

        PageRow {
            anchors.fill: parent
            columnView.scrollDuration: 0
        }
    }

    Component {
        id: pageComponent

        Page {
            globalToolBarStyle: ApplicationHeaderStyle.None
        }
    }

    Component {
        id: drawerComponent

        OverlayDrawer {
            property bool withBackground: true

            modal: false
            leftPadding: 3
            topPadding: 4
            rightPadding: 5
            bottomPadding: 6
            contentItem: Rectangle {
                implicitWidth: 100
            }
            background: withBackground ? backgroundComponent.createObject(null) : null
        }
    }

    Component {
        id: backgroundComponent

        Rectangle {}
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
    }

    function cleanup() {
        Harness.reset();
    }

    function makeRow() {
        const row = createTemporaryObject(rowComponent, testCase);
        verify(row);
        row.push(pageComponent);
        return row;
    }

    function makeDrawer(properties) {
        const drawer = createTemporaryObject(drawerComponent, testCase, properties || {});
        verify(drawer);
        return drawer;
    }

    // The first page's left edge, in the row.
    function pageX(row) {
        waitForItemPolished(row.layers.currentItem);
        return row.get(0).mapToItem(row, 0, 0).x;
    }

    function verifyInRow(row, content, background) {
        // Paddings 3 and 5 round the content, then the spacing of 1.
        compare(pageX(row), 109);
        compare(content.visible, true);
        compare(content.mapToItem(row, 0, 0), Qt.point(3, 4));
        compare(content.height, row.height - 10);
        if (background) {
            compare(background.visible, true);
            compare(background.mapToItem(row, 0, 0), Qt.point(0, 0));
            compare(background.width, 108);
        }
    }

    function verifyInDrawer(row, drawer, content, background) {
        compare(drawer.contentItem, content);
        compare(drawer.background, background);
        compare(content.visible, true);
        if (background) {
            compare(background.visible, true);
        }
        compare(pageX(row), 0);
    }

    function test_modalChanges() {
        const row = makeRow();
        const drawer = makeDrawer();
        const content = drawer.contentItem;
        const background = drawer.background;
        verify(content && background);

        row.leftSidebar = drawer;
        verify(drawer.contentItem !== content);
        compare(drawer.background, null);
        verifyInRow(row, content, background);

        drawer.modal = true;
        verifyInDrawer(row, drawer, content, background);

        drawer.modal = false;
        verifyInRow(row, content, background);
    }

    // A modal drawer keeps its content until it is no longer modal.
    function test_modalDrawerSet() {
        const row = makeRow();
        const drawer = makeDrawer({ modal: true });
        const content = drawer.contentItem;
        row.leftSidebar = drawer;
        compare(drawer.contentItem, content);
        compare(pageX(row), 0);
        drawer.modal = false;
        verify(drawer.contentItem !== content);
        verifyInRow(row, content, null);
    }

    // The drawer no longer set gets its content back first.
    function test_anotherDrawer_data() {
        return [
            { tag: "another drawer", next: true },
            { tag: "no drawer", next: false },
        ];
    }

    function test_anotherDrawer(data) {
        const row = makeRow();
        const first = makeDrawer();
        const firstContent = first.contentItem;
        const firstBackground = first.background;
        row.leftSidebar = first;
        verifyInRow(row, firstContent, firstBackground);

        const second = data.next ? makeDrawer() : null;
        const secondContent = second?.contentItem ?? null;
        const secondBackground = second?.background ?? null;
        row.leftSidebar = second;
        compare(first.contentItem, firstContent);
        compare(first.background, firstBackground);
        if (second) {
            verifyInRow(row, secondContent, secondBackground);
        } else {
            compare(pageX(row), 0);
        }
        // The first drawer no longer moves anything.
        first.modal = true;
        first.modal = false;
        compare(first.contentItem, firstContent);
    }

    // A drawer without a background moves its content alone.
    function test_withoutBackground() {
        const row = makeRow();
        const drawer = makeDrawer({ withBackground: false });
        const content = drawer.contentItem;
        row.leftSidebar = drawer;
        verifyInRow(row, content, null);
        drawer.modal = true;
        verifyInDrawer(row, drawer, content, null);
    }

    // The row survives a sidebar that goes while it holds its content.
    function test_drawerDestroyed() {
        const row = makeRow();
        const drawer = makeDrawer();
        row.leftSidebar = drawer;
        drawer.destroy();
        tryCompare(row, "leftSidebar", null);
        tryCompare(row.get(0), "x", 0);
        compare(pageX(row), 0);
        const other = makeDrawer();
        const content = other.contentItem;
        row.leftSidebar = other;
        verifyInRow(row, content, other.background);
    }
}
