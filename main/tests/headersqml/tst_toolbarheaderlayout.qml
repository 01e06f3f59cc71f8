import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// The ToolBar-style page headers under the row's navigation buttons: the
// titles and actions keep clear of the buttons at any width, with both
// drawer handles in the toolbar.
TessarynTestCase {
    id: testCase

    name: "ToolBarHeaderLayout"
    visible: true
    when: windowShown
    width: 400
    height: 400

    Component {
        id: windowComponent

        ApplicationWindow {
            height: 500
            visible: true
            globalDrawer: GlobalDrawer {}
            contextDrawer: ContextDrawer {}
        }
    }

    Component {
        id: pageComponent

        Page {
            title: "A page with a title"
            actions: [
                T.Action {
                    icon.name: "document-edit"
                    text: "Edit"
                },
                T.Action {
                    icon.name: "edit-delete"
                    text: "Delete"
                }
            ]
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setUnits({ gridUnit: 18, smallSpacing: 4 });
        Harness.useShortDurations(1);
        Harness.setDesktop();
    }

    function createRow(width) {
        const window = make(windowComponent, { width: width });
        verify(waitForRendering(window.contentItem));
        const row = window.pageStack;
        row.globalToolBar.style = ApplicationHeaderStyle.ToolBar;
        return row;
    }

    function toolBarItem(row) {
        for (const child of row.children) {
            if (child.item && child.item.breadcrumbVisible !== undefined) {
                return child.item;
            }
        }
        return null;
    }

    function findItems(root, test) {
        let found = [];
        for (const child of root.children) {
            if (test(child)) {
                found.push(child);
            }
            found = found.concat(findItems(child, test));
        }
        return found;
    }

    function sceneRect(item) {
        const topLeft = item.mapToItem(null, 0, 0);
        return Qt.rect(topLeft.x, topLeft.y, item.width, item.height);
    }

    function shows(item) {
        return item.visible && item.width > 0 && item.height > 0;
    }

    function intersects(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width
            && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    function contains(outer, inner) {
        return inner.x >= outer.x && inner.y >= outer.y
            && inner.x + inner.width <= outer.x + outer.width
            && inner.y + inner.height <= outer.y + outer.height;
    }

    function str(r) {
        return `${r.x},${r.y} ${r.width}x${r.height}`;
    }

    function navigationButtons(row) {
        const bar = toolBarItem(row);
        return findItems(bar, item => item instanceof T.AbstractButton
                                 && (item.text === "Navigate Back" || item.text === "Navigate Forward"))
            .filter(shows);
    }

    // The title and the shown action buttons of the headers of the pages in
    // view, as scene rectangles.
    function headerParts(row) {
        const parts = [];
        const rowRect = sceneRect(row);
        for (let i = 0; i < row.depth; ++i) {
            const page = row.get(i);
            const header = page.globalToolBarItem;
            if (!header || !intersects(sceneRect(page), rowRect)) {
                continue;
            }
            const headerRect = sceneRect(header);
            const title = TestKit.findItem(header, item => item instanceof Heading);
            if (title && shows(title)) {
                parts.push({ name: `title of page ${i}`, rect: sceneRect(title), header: headerRect });
            }
            const bar = TestKit.findItem(header, item => item instanceof ActionToolBar);
            for (const button of findItems(bar, item => item instanceof T.AbstractButton).filter(shows)) {
                parts.push({ name: `"${button.text}" of page ${i}`, rect: sceneRect(button), header: headerRect });
            }
        }
        return parts;
    }

    function verifyClear(parts, buttons, when) {
        verify(parts.length > 0, when + ": nothing in the headers");
        for (const part of parts) {
            verify(contains(part.header, part.rect),
                   `${when}: ${part.name} ${str(part.rect)} outside its header ${str(part.header)}`);
            for (const button of buttons) {
                verify(!intersects(part.rect, button.rect),
                       `${when}: ${part.name} ${str(part.rect)} under "${button.name}" ${str(button.rect)}`);
            }
        }
    }

    function navigationRects(row) {
        return navigationButtons(row).map(button => ({ name: button.text, rect: sceneRect(button) }));
    }

    // Narrow rows show one page; wider ones show two, and a third page makes
    // the columns overflow there too.
    function test_clearOfNavigationButtons_data() {
        return [
            { tag: "300 px", width: 300, pages: 2 },
            { tag: "420 px", width: 420, pages: 2 },
            { tag: "800 px", width: 800, pages: 2 },
            { tag: "800 px, three pages", width: 800, pages: 3 },
        ];
    }

    function test_clearOfNavigationButtons(data) {
        const row = createRow(data.width);
        for (let i = 0; i < data.pages; ++i) {
            row.push(pageComponent);
        }
        const bar = toolBarItem(row);
        verify(bar);
        const contentFits = row.columnView.contentWidth <= row.width + Units.gridUnit;
        tryVerify(() => navigationButtons(row).length === (contentFits ? 0 : 2));
        tryCompare(row.columnView, "moving", false);
        verify(waitForRendering(row));
        verifyClear(headerParts(row), navigationRects(row), "at the last page");

        row.currentIndex = 0;
        tryCompare(row.columnView, "contentX", 0);
        verify(waitForRendering(row));
        verifyClear(headerParts(row), navigationRects(row), "at the first page");
    }
}
