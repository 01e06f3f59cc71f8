import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TessarynTestCase {
    id: testCase

    name: "GlobalToolBar"
    visible: true
    when: windowShown
    width: 400
    height: 400

    readonly property url actionsPage: Qt.resolvedUrl("data/ActionsPage.qml")
    readonly property string toolBarFolder: "qrc:/qt/qml/org/vyx/tessaryn/private/globaltoolbar/"

    Component {
        id: windowComponent

        ApplicationWindow {
            width: 400
            height: 600
            visible: true

            // Made in the window's context, where applicationWindow() exists.
            readonly property Component menuDrawerComponent: GlobalDrawer {
                isMenu: true
                actions: [someAction]
            }
            readonly property Component drawerComponent: GlobalDrawer {}
            // Any overlay drawer may be the window's global drawer.
            readonly property Component plainMenuComponent: OverlayDrawer {
                property bool isMenu: true
            }
            // A page holding a row of its own, which asks for the forward
            // button only.
            readonly property Component nestedRowPageComponent: Page {
                readonly property alias nestedRow: nestedRow

                title: "Nested"
                padding: 0

                PageRow {
                    id: nestedRow

                    anchors.fill: parent
                    globalToolBar.style: ApplicationHeaderStyle.ToolBar
                    globalToolBar.showNavigationButtons: ApplicationHeaderStyle.ShowForwardButton
                }
            }
        }
    }

    Component {
        id: pageComponent

        Page {
            title: "Page"
        }
    }

    Component {
        id: untitledPageComponent

        Page {}
    }

    // Pages that are not the framework's own.
    Component {
        id: controlsPageComponent

        QQC2.Page {
            title: "Controls page"
        }
    }

    Component {
        id: templatesPageComponent

        T.Page {
            title: "Templates page"
        }
    }

    Component {
        id: hiddenBarPageComponent

        QQC2.Page {
            readonly property int globalToolBarStyle: ApplicationHeaderStyle.None
            title: "No bar"
        }
    }

    // What a breadcrumb finds its row through.
    Component {
        id: breadcrumbHostComponent

        Item {
            property T.Control pageRow
            width: 300
            height: 40
        }
    }

    // What a footer finds its page through.
    Component {
        id: footerHostComponent

        Item {
            property T.Page page
            width: 300
        }
    }

    T.Action {
        id: someAction

        text: "Some action"
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setUnits({ gridUnit: 18, smallSpacing: 4 });
        Harness.useShortDurations(1);
    }

    function makeFromUrl(url, properties, parent) {
        const component = Qt.createComponent(url);
        compare(component.status, Component.Ready, component.errorString());
        return make(component, properties, parent);
    }

    function createWindow(mobile, properties) {
        if (mobile) {
            Harness.setMobile(true);
        } else {
            Harness.setDesktop();
        }
        const window = make(windowComponent, properties);
        verify(waitForRendering(window.contentItem));
        return window;
    }

    // A breadcrumb entry, once the view has made it.
    function entryAt(crumbs, index) {
        let entry = null;
        tryVerify(() => (entry = crumbs.itemAtIndex(index)) !== null);
        return entry;
    }

    // The toolbar loads with the row's pages; slow builds take a while.
    function waitForToolBar(row) {
        let bar = null;
        tryVerify(() => (bar = toolBarItem(row)) !== null);
        return bar;
    }

    function toolBarItem(row) {
        for (const child of row.children) {
            if (child.item && child.item.breadcrumbVisible !== undefined) {
                return child.item;
            }
        }
        return null;
    }

    function backButton(bar) {
        return TestKit.findItem(bar, item => item.text === "Navigate Back");
    }

    function forwardButton(bar) {
        return TestKit.findItem(bar, item => item.text === "Navigate Forward");
    }

    // Leading padding: the title's least padding, or clear of the part of
    // the toolbar's reserved space that still overlaps the page, at most
    // half the header; mirrored for right-to-left.
    function test_paddings_data() {
        return [
            { tag: "first page", index: 0, titled: true, rtl: false },
            { tag: "first page, untitled", index: 0, titled: false, rtl: false },
            { tag: "second page", index: 1, titled: true, rtl: false },
            { tag: "second page, untitled", index: 1, titled: false, rtl: false },
            { tag: "first page, rtl", index: 0, titled: true, rtl: true },
            { tag: "second page, untitled, rtl", index: 1, titled: false, rtl: true },
        ];
    }

    function test_paddings(data) {
        if (data.rtl) {
            Harness.setLayoutDirection(Qt.RightToLeft);
        }
        // Three pages in a row that shows two: the navigation buttons show.
        const window = createWindow(false, { width: 800 });
        const row = window.pageStack;
        const component = data.titled ? pageComponent : untitledPageComponent;
        const pages = [row.push(component), row.push(component), row.push(component)];
        row.currentIndex = 0;
        const bar = waitForToolBar(row);
        tryVerify(() => backButton(bar).visible);
        // Once the buttons are laid out.
        tryVerify(() => row.globalToolBar.leftReservedSpace > Units.smallSpacing);
        const reserved = row.globalToolBar.leftReservedSpace;
        compare(reserved, bar.leftReservedSpace);
        tryCompare(row.columnView, "contentX", 0);

        // The page that lies at the row's leading edge, or one column in.
        const leadingOffset = page => data.rtl
            ? (row.ScenePosition.x + row.width) - (page.ScenePosition.x + page.width)
            : page.ScenePosition.x - row.ScenePosition.x;
        const offset = data.index === 0 ? 0 : row.defaultColumnWidth;
        const page = pages.find(candidate => leadingOffset(candidate) === offset);
        verify(page);
        const header = page.globalToolBarItem;
        const title = data.titled ? Units.gridUnit : 0;
        const leading = Math.trunc(Math.min(header.width / 2,
                                            Math.max(title, Math.min(reserved, reserved - offset) + Units.smallSpacing)));
        compare(header.leftPadding, leading);
        compare(header.rightPadding, 0);
        if (data.index === 0) {
            compare(header.leftPadding, Math.max(title, reserved + Units.smallSpacing));
        } else {
            // Clear of the reserved space: only the title's own padding.
            compare(header.leftPadding, title);
        }

        // A narrow header is padded by half its width at most.
        row.globalToolBar.titleLeftPadding = 1000;
        compare(header.leftPadding, data.titled ? Math.trunc(header.width / 2) : leading);
    }

    // A page that scrolls into view has its header's paddings right the
    // moment it shows, whether the row jumps there or is halfway through
    // sliding there.
    function test_paddingsOfPagesComingIntoView_data() {
        return [
            { tag: "jump", slide: false, rtl: false },
            { tag: "jump, rtl", slide: false, rtl: true },
            { tag: "mid-slide", slide: true, rtl: false },
            { tag: "mid-slide, rtl", slide: true, rtl: true },
        ];
    }

    function test_paddingsOfPagesComingIntoView(data) {
        if (data.rtl) {
            Harness.setLayoutDirection(Qt.RightToLeft);
        }
        const window = createWindow(false, { width: 800 });
        const row = window.pageStack;
        row.globalToolBar.style = ApplicationHeaderStyle.ToolBar;
        row.columnView.scrollDuration = 0;
        const pages = [];
        for (let i = 0; i < 8; ++i) {
            pages.push(row.push(pageComponent));
        }
        waitForToolBar(row);
        tryVerify(() => row.globalToolBar.leftReservedSpace > Units.smallSpacing);
        const reserved = row.globalToolBar.leftReservedSpace;
        const reservedRight = row.globalToolBar.rightReservedSpace;

        const rowX = () => row.ScenePosition.x;
        const shown = page => page.ScenePosition.x < rowX() + row.width
            && page.ScenePosition.x + page.width > rowX();
        const checkShownPages = step => {
            let checked = 0;
            for (const [index, page] of pages.entries()) {
                if (!shown(page)) {
                    continue;
                }
                const header = page.globalToolBarItem;
                const fromLeft = page.ScenePosition.x - rowX();
                const fromRight = (rowX() + row.width) - (page.ScenePosition.x + page.width);
                const leadingOffset = data.rtl ? fromRight : fromLeft;
                const trailingOffset = data.rtl ? fromLeft : fromRight;
                const leading = Math.trunc(Math.min(header.width / 2,
                                                    Math.max(Units.gridUnit, Math.min(reserved, reserved - leadingOffset) + Units.smallSpacing)));
                const trailing = Math.trunc(Math.max(0, reservedRight - trailingOffset));
                compare(header.leftPadding, leading, `${step}: leading padding of page ${index}`);
                compare(header.rightPadding, trailing, `${step}: trailing padding of page ${index}`);
                ++checked;
            }
            verify(checked > 0, step + ": no page in view");
        };
        verify(!shown(pages[0]));
        checkShownPages("at the end");

        if (data.slide) {
            row.columnView.scrollDuration = 10000;
        }
        row.currentIndex = 0;
        if (data.slide) {
            // Partway, with the pages in between moving through the view.
            const start = row.columnView.contentX;
            tryVerify(() => Math.abs(row.columnView.contentX - start) > row.width, 10000);
            checkShownPages("mid-slide");
            verify(!shown(pages[0]));
            tryVerify(() => shown(pages[0]), 10000);
            checkShownPages("first page coming in");
            // Until the first page lies at the row's leading edge.
            tryVerify(() => data.rtl
                      ? pages[0].ScenePosition.x + pages[0].width === rowX() + row.width
                      : pages[0].ScenePosition.x === rowX(), 10000);
        }
        verify(shown(pages[0]));
        checkShownPages("at the start");
    }

    function test_paddingsWithoutARow() {
        const page = make(pageComponent, { globalToolBarStyle: ApplicationHeaderStyle.ToolBar, width: 300 }, testCase);
        const header = page.globalToolBarItem;
        verify(header);
        compare(header.pageRow, null);
        compare(header.leftPadding, Units.smallSpacing);
        compare(header.rightPadding, 0);
        compare(header.preferredHeight, Units.iconSizes.medium + 2 * Units.smallSpacing);
    }

    // Actions in the ToolBar header: hidden without any; a press on an
    // empty part gives the page the focus and reaches what lies beneath.
    function test_toolBarPageHeader() {
        const window = createWindow(false);
        const page = window.pageStack.push(pageComponent);
        const header = page.globalToolBarItem;
        const bar = TestKit.findItem(header, item => item instanceof ActionToolBar);
        compare(bar.visible, false);
        page.actions = [someAction];
        compare(bar.visible, true);
        compare(bar.actions.length, 1);
        compare(bar.alignment, Qt.AlignRight);

        const area = TestKit.findItem(header, item => item instanceof MouseArea);
        window.requestActivate();
        tryCompare(window, "active", true);
        const elsewhere = Qt.createQmlObject("import QtQuick; Item {}", window.contentItem);
        created.push(elsewhere);
        elsewhere.forceActiveFocus();
        verify(!page.activeFocus);
        mouseClick(area, 5, area.height / 2);
        verify(page.activeFocus);
    }

    function test_titlesHeaderTitleHeight() {
        const window = createWindow(true, { width: 800 });
        const row = window.pageStack;
        row.globalToolBar.style = ApplicationHeaderStyle.Titles;
        const page = row.push(pageComponent);
        const header = page.globalToolBarItem;
        const loader = TestKit.findItem(header, item => item instanceof Loader);
        verify(loader.item);
        compare(loader.height, Math.min(header.height, loader.item.implicitHeight));
        // A title that asks for more than the header gets the header's height.
        page.titleDelegate = tallTitleComponent;
        const tallHeader = page.globalToolBarItem;
        const tallLoader = TestKit.findItem(tallHeader, item => item instanceof Loader);
        compare(tallLoader.item.objectName, "tallTitle");
        compare(tallLoader.height, tallHeader.height);
    }

    // Outside a shell the footer still shows the page's actions.
    function test_footerWithoutAShell() {
        const page = make(pageComponent, { actions: [someAction] });
        const host = make(footerHostComponent, { page: page }, testCase);
        const footer = makeFromUrl(toolBarFolder + "ToolBarPageFooter.qml", {}, host);
        compare(footer.position, QQC2.ToolBar.Footer);
        compare(footer.contentItem.actions.length, 1);
        compare(footer.contentItem.actions[0], someAction);
        tryVerify(() => footer.implicitHeight > 0);
    }

    function test_footerFollowsTheControls() {
        const window = createWindow(true);
        const page = window.pageStack.push(actionsPage);
        const footer = page.ColumnView.globalFooter.item;
        verify(footer);
        const full = footer.implicitHeight;
        window.controlsVisible = false;
        tryCompare(footer, "height", 0);
        window.controlsVisible = true;
        tryCompare(footer, "height", full);
    }

    // The breadcrumb: one entry per page, arrows after the first, the
    // current one at full opacity; a click makes a page current.
    function test_breadcrumbPages() {
        const window = createWindow(true);
        const row = window.pageStack;
        row.globalToolBar.style = ApplicationHeaderStyle.Breadcrumb;
        row.push(pageComponent);
        const bar = waitForToolBar(row);
        let crumbs = null;
        tryVerify(() => (crumbs = TestKit.findItem(bar, item => item instanceof ListView)) !== null);
        tryCompare(crumbs, "count", 1);
        const only = entryAt(crumbs, 0);
        const arrow = TestKit.findItem(only, item => item instanceof Icon);
        compare(arrow.visible, false);
        compare(only.hoverEnabled, false);

        row.push(pageComponent);
        row.push(pageComponent);
        tryCompare(crumbs, "count", 3);
        tryCompare(crumbs, "currentIndex", 2);
        compare(TestKit.findItem(entryAt(crumbs, 1), item => item instanceof Icon).visible, true);
        compare(TestKit.findItem(entryAt(crumbs, 1), item => item instanceof Icon).source, "go-next-symbolic");
        compare(TestKit.findItem(entryAt(crumbs, 1), item => item instanceof Heading).opacity, 0.4);
        compare(TestKit.findItem(entryAt(crumbs, 2), item => item instanceof Heading).opacity, 1);
        mouseClick(entryAt(crumbs, 0));
        compare(row.currentIndex, 0);
        tryCompare(crumbs, "currentIndex", 0);
    }

    // Out of tablet mode an entry shows the pointer over it, once there is
    // more than one entry to choose from.
    function test_breadcrumbHover() {
        Harness.setTabletMode(false);
        const window = createWindow(true);
        const row = window.pageStack;
        row.globalToolBar.style = ApplicationHeaderStyle.Breadcrumb;
        row.push(pageComponent);
        const bar = waitForToolBar(row);
        let crumbs = null;
        tryVerify(() => (crumbs = TestKit.findItem(bar, item => item instanceof ListView)) !== null);
        tryCompare(crumbs, "count", 1);
        let only = null;
        tryVerify(() => (only = crumbs.itemAtIndex(0)) !== null);
        verify(only.hoverEnabled);
        const highlight = TestKit.findItem(only, item => item instanceof Rectangle);
        mouseMove(only, only.width / 2, only.height / 2);
        tryVerify(() => only.containsMouse);
        compare(highlight.opacity, 0);

        row.push(pageComponent);
        tryCompare(crumbs, "count", 2);
        tryVerify(() => crumbs.itemAtIndex(0) !== null);
        const first = entryAt(crumbs, 0);
        mouseMove(first, first.width / 2 + 1, first.height / 2);
        tryVerify(() => first.containsMouse);
        compare(TestKit.findItem(first, item => item instanceof Rectangle).opacity, 0.1);
    }

    function test_breadcrumbLayers() {
        const window = createWindow(true);
        const row = window.pageStack;
        row.globalToolBar.style = ApplicationHeaderStyle.Breadcrumb;
        row.push(pageComponent);
        row.push(pageComponent);
        row.layers.push(pageComponent, {}, QQC2.StackView.Immediate);
        row.layers.push(pageComponent, {}, QQC2.StackView.Immediate);
        row.layers.push(pageComponent, {}, QQC2.StackView.Immediate);
        // The layers above the base layer, whatever the row's pages.
        const bar = waitForToolBar(row);
        let crumbs = null;
        tryVerify(() => (crumbs = TestKit.findItem(bar, item => item instanceof ListView)) !== null);
        tryCompare(crumbs, "count", 3);
        compare(crumbs.currentIndex, 2);
        // Entries are made as the view lays itself out.
        tryVerify(() => crumbs.itemAtIndex(0) !== null);
        compare(TestKit.findItem(entryAt(crumbs, 0), item => item instanceof Icon).visible, false);

        // The current layer's entry pops nothing; entry 0 pops down to its layer.
        tryVerify(() => crumbs.itemAtIndex(2) !== null);
        mouseClick(entryAt(crumbs, 2));
        compare(row.layers.depth, 4);
        tryVerify(() => !crumbs.moving && crumbs.itemAtIndex(0) !== null);
        const first = entryAt(crumbs, 0);
        mouseClick(first);
        compare(row.layers.depth, 2);
    }

    // Any Qt Quick Templates page in the row or as a layer shows its title.
    function test_breadcrumbPlainPages_data() {
        return [
            { tag: "Controls page in the row", component: controlsPageComponent, layer: false, title: "Controls page" },
            { tag: "Templates page in the row", component: templatesPageComponent, layer: false, title: "Templates page" },
            { tag: "Controls page as a layer", component: controlsPageComponent, layer: true, title: "Controls page" },
            { tag: "Templates page as a layer", component: templatesPageComponent, layer: true, title: "Templates page" },
        ];
    }

    function test_breadcrumbPlainPages(data) {
        const window = createWindow(true);
        const row = window.pageStack;
        row.globalToolBar.style = ApplicationHeaderStyle.Breadcrumb;
        row.push(pageComponent);
        if (data.layer) {
            row.layers.push(pageComponent, {}, QQC2.StackView.Immediate);
            row.layers.push(data.component, {}, QQC2.StackView.Immediate);
        } else {
            row.push(data.component);
        }
        const bar = waitForToolBar(row);
        let crumbs = null;
        tryVerify(() => (crumbs = TestKit.findItem(bar, item => item instanceof ListView)) !== null);
        tryCompare(crumbs, "count", 2);
        tryVerify(() => crumbs.itemAtIndex(1) !== null);
        compare(TestKit.findItem(entryAt(crumbs, 1), item => item instanceof Heading).text, data.title);
    }

    // A layer of any type that asks for no toolbar gets no breadcrumb.
    function test_breadcrumbHiddenByPlainLayer() {
        const window = createWindow(true);
        const row = window.pageStack;
        row.globalToolBar.style = ApplicationHeaderStyle.Breadcrumb;
        row.push(pageComponent);
        const bar = waitForToolBar(row);
        tryVerify(() => TestKit.findItem(bar, item => item instanceof ListView) !== null);
        row.layers.push(hiddenBarPageComponent, {}, QQC2.StackView.Immediate);
        tryVerify(() => TestKit.findItem(bar, item => item instanceof ListView) === null);
    }

    // The strip centres the current entry within the content, and content
    // narrower than the strip starts at its leading edge.
    function test_breadcrumbPosition_data() {
        return [
            { tag: "first", pages: 8, current: 0, rtl: false, edge: "start" },
            { tag: "middle", pages: 8, current: 4, rtl: false, edge: "" },
            { tag: "last", pages: 8, current: 7, rtl: false, edge: "end" },
            { tag: "narrow content", pages: 1, current: 0, rtl: false, edge: "start" },
            { tag: "first, rtl", pages: 8, current: 0, rtl: true, edge: "start" },
            { tag: "middle, rtl", pages: 8, current: 4, rtl: true, edge: "" },
            { tag: "last, rtl", pages: 8, current: 7, rtl: true, edge: "end" },
            { tag: "narrow content, rtl", pages: 1, current: 0, rtl: true, edge: "start" },
        ];
    }

    function test_breadcrumbPosition(data) {
        const window = createWindow(true);
        const row = window.pageStack;
        for (let i = 0; i < data.pages; ++i) {
            row.push(pageComponent, { title: "Page number " + i });
        }
        row.currentIndex = data.current;
        const host = make(breadcrumbHostComponent, { pageRow: row }, testCase);
        host.LayoutMirroring.enabled = data.rtl;
        host.LayoutMirroring.childrenInherit = true;
        const crumbs = makeFromUrl(toolBarFolder + "BreadcrumbControl.qml", { width: 300, height: 40 }, host);
        compare(crumbs.pageRow, row);
        tryCompare(crumbs, "count", data.pages);
        compare(crumbs.currentIndex, data.current);

        const entry = entryAt(crumbs, data.current);
        const centred = entry.x + (entry.width - crumbs.width) / 2;
        let expected;
        if (data.edge === "start") {
            expected = data.rtl ? -crumbs.width : 0;
        } else if (data.edge === "end") {
            expected = data.rtl ? -crumbs.contentWidth : crumbs.contentWidth - crumbs.width;
        } else {
            expected = centred;
        }
        tryCompare(crumbs, "contentX", Math.round(expected));
        compare(Number.isInteger(crumbs.contentX), true);
        if (data.rtl && data.current > 0) {
            compare(TestKit.findItem(entry, item => item instanceof Icon).source, "go-next-symbolic-rtl");
        }
    }

    function test_breadcrumbWithoutARow() {
        const host = make(breadcrumbHostComponent, {}, testCase);
        const crumbs = makeFromUrl(toolBarFolder + "BreadcrumbControl.qml", {}, host);
        compare(crumbs.pageRow, null);
        compare(crumbs.count, 0);
        compare(crumbs.currentIndex, -1);
        crumbs.selectIndex(0);
    }

    // The navigation buttons show only once the columns overflow the row
    // by more than a grid unit, or while layers are open.
    function test_buttons_data() {
        return [
            { tag: "fits", pages: 2, layers: 0, back: false, forward: false },
            { tag: "overflows", pages: 3, layers: 0, back: true, forward: true },
            { tag: "fits, layer open", pages: 1, layers: 1, back: true, forward: false },
            { tag: "overflows, layer open", pages: 3, layers: 1, back: true, forward: false },
            { tag: "overflows, no buttons asked", pages: 3, layers: 0, flags: ApplicationHeaderStyle.NoNavigationButtons,
              back: false, forward: false },
            { tag: "overflows, back only", pages: 3, layers: 0, flags: ApplicationHeaderStyle.ShowBackButton,
              back: true, forward: false },
            { tag: "layer open, no buttons asked", pages: 1, layers: 1, flags: ApplicationHeaderStyle.NoNavigationButtons,
              back: true, forward: false },
        ];
    }

    function test_buttons(data) {
        const window = createWindow(false, { width: 800 });
        const row = window.pageStack;
        if (data.flags !== undefined) {
            row.globalToolBar.showNavigationButtons = data.flags;
        }
        for (let i = 0; i < data.pages; ++i) {
            row.push(pageComponent);
        }
        for (let i = 0; i < data.layers; ++i) {
            row.layers.push(pageComponent, {}, QQC2.StackView.Immediate);
        }
        const bar = waitForToolBar(row);
        const back = backButton(bar);
        const forward = forwardButton(bar);
        tryCompare(back, "visible", data.back);
        compare(forward.visible, data.forward);
        compare(back.icon.name, "go-previous-symbolic");
        compare(forward.icon.name, "go-next-symbolic");
        if (data.layers > 0) {
            compare(back.enabled, true);
            mouseClick(back);
            compare(row.layers.depth, 1);
        }
        // The separator needs the breadcrumb: never in this style.
        compare(TestKit.findItem(bar, item => item instanceof QQC2.ToolSeparator).visible, false);
    }

    // The buttons of a row's toolbar act on the application's row but take
    // the flags of the row that holds them.
    function test_buttonsOfANestedRow() {
        const window = createWindow(false, { width: 800 });
        const row = window.pageStack;
        row.push(pageComponent);
        row.push(pageComponent);
        const nestedPage = row.push(window.nestedRowPageComponent);
        const nested = nestedPage.nestedRow;
        nested.push(pageComponent);
        const bar = waitForToolBar(row);
        const nestedBar = waitForToolBar(nested);
        verify(nestedBar !== bar);
        tryCompare(backButton(bar), "visible", true);
        compare(forwardButton(bar).visible, true);
        compare(backButton(nestedBar).visible, false);
        compare(forwardButton(nestedBar).visible, true);

        nested.globalToolBar.showNavigationButtons = ApplicationHeaderStyle.ShowBackButton;
        compare(backButton(nestedBar).visible, true);
        compare(forwardButton(nestedBar).visible, false);
        compare(forwardButton(bar).visible, true);
        // The nested back button goes back on the application's row.
        row.currentIndex = 2;
        mouseClick(backButton(nestedBar));
        compare(row.currentIndex, 1);
        compare(nested.depth, 1);
    }

    // A toolbar made again after its row hid it serves the same row.
    function test_toolBarMadeAgain() {
        const window = createWindow(false, { width: 800 });
        const row = window.pageStack;
        for (let i = 0; i < 3; ++i) {
            row.push(pageComponent);
        }
        verify(waitForToolBar(row));
        row.globalToolBar.style = ApplicationHeaderStyle.None;
        tryCompare(row.globalToolBar, "leftHandleAnchor", null);
        compare(toolBarItem(row), null);
        row.globalToolBar.style = ApplicationHeaderStyle.ToolBar;
        const bar = waitForToolBar(row);
        tryCompare(backButton(bar), "visible", true);
        compare(row.globalToolBar.leftHandleAnchor, bar.leftHandleAnchor);
        verify(row.globalToolBar.leftReservedSpace > 0);
    }

    function test_buttonsEnabled() {
        const window = createWindow(false, { width: 800 });
        const row = window.pageStack;
        row.push(pageComponent);
        row.push(pageComponent);
        row.push(pageComponent);
        const bar = waitForToolBar(row);
        const back = backButton(bar);
        const forward = forwardButton(bar);
        // On the last page.
        compare(forward.enabled, false);
        compare(back.enabled, true);
        mouseClick(back);
        compare(row.currentIndex, 1);
        compare(forward.enabled, true);
        mouseClick(forward);
        compare(row.currentIndex, 2);

        // On the first page only while the view is scrolled away.
        row.currentIndex = 0;
        tryCompare(row.columnView, "contentX", 0);
        compare(back.enabled, false);
        row.columnView.contentX = 50;
        compare(back.enabled, true);
    }

    function test_buttonsMirrored() {
        Harness.setLayoutDirection(Qt.RightToLeft);
        const window = createWindow(false, { width: 800 });
        const row = window.pageStack;
        row.push(pageComponent);
        row.push(pageComponent);
        row.push(pageComponent);
        const bar = waitForToolBar(row);
        compare(backButton(bar).icon.name, "go-previous-symbolic-rtl");
        compare(forwardButton(bar).icon.name, "go-next-symbolic-rtl");
    }

    Component {
        id: tallTitleComponent

        Item {
            objectName: "tallTitle"
            implicitHeight: 10
            Layout.preferredHeight: 100
        }
    }

    // The menu button stands for a global drawer that is a menu.
    function test_menuButton() {
        const window = createWindow(false);
        window.pageStack.push(pageComponent);
        const bar = waitForToolBar(window.pageStack);
        const menuButton = TestKit.findItem(bar, item => item.icon?.name === "open-menu-symbolic");
        verify(menuButton);
        compare(menuButton.visible, false);
        compare(menuButton.Accessible.name, "Open menu");

        const drawer = make(window.menuDrawerComponent, { parent: window.overlay });
        window.globalDrawer = drawer;
        compare(menuButton.visible, true);
        compare(menuButton.action.children.length, 1);
        compare(bar.leftReservedSpace, menuButton.width);
        drawer.isMenu = false;
        compare(menuButton.visible, false);
    }

    // A menu open from the menu button closes once the drawer stops being
    // a menu.
    function test_menuDismissedWithIsMenu() {
        const window = createWindow(false);
        window.pageStack.push(pageComponent);
        const bar = waitForToolBar(window.pageStack);
        const menuButton = TestKit.findItem(bar, item => item.icon?.name === "open-menu-symbolic");
        const drawer = make(window.menuDrawerComponent, { parent: window.overlay });
        window.globalDrawer = drawer;
        verify(waitForRendering(window.contentItem));
        // The menu is made asynchronously.
        tryVerify(() => menuButton.menu !== null);
        mouseClick(menuButton);
        tryVerify(() => menuButton.menu && menuButton.menu.opened);
        const menu = menuButton.menu;
        drawer.isMenu = false;
        tryCompare(menu, "visible", false);
        compare(menuButton.visible, false);
    }

    // Any drawer declaring a true isMenu stands for a menu.
    function test_menuButtonForPlainDrawer() {
        const window = createWindow(false);
        window.pageStack.push(pageComponent);
        const bar = waitForToolBar(window.pageStack);
        const menuButton = TestKit.findItem(bar, item => item.icon?.name === "open-menu-symbolic");
        window.globalDrawer = make(window.plainMenuComponent, { parent: window.overlay });
        compare(menuButton.visible, true);
        compare(menuButton.action.children.length, 0);
        window.globalDrawer.isMenu = false;
        compare(menuButton.visible, false);
        // On a mobile device there is no menu button.
        window.globalDrawer.isMenu = true;
        Harness.setMobile(true);
        compare(menuButton.visible, false);
    }

    // A real global drawer's handle sits on the toolbar's leading anchor:
    // (canContainHandles, the leading page's style, drawer enabled) ->
    // whether the anchor shows and lends the handle its size.
    function test_handleInToolBar_data() {
        return [
            { tag: "default", canContain: true, anchored: true },
            { tag: "default, titles page", canContain: true, pageStyle: ApplicationHeaderStyle.Titles, anchored: true },
            { tag: "no handles, toolbar page", canContain: false, pageStyle: ApplicationHeaderStyle.ToolBar, anchored: true },
            { tag: "no handles, titles page", canContain: false, pageStyle: ApplicationHeaderStyle.Titles, anchored: false },
            { tag: "disabled drawer", canContain: true, disabled: true, anchored: false },
        ];
    }

    function test_handleInToolBar(data) {
        const window = createWindow(false);
        window.pageStack.globalToolBar.canContainHandles = data.canContain;
        const page = window.pageStack.push(pageComponent);
        if (data.pageStyle !== undefined) {
            page.globalToolBarStyle = data.pageStyle;
        }
        const drawer = make(window.drawerComponent, { parent: window.overlay });
        window.globalDrawer = drawer;
        if (data.disabled) {
            drawer.enabled = false;
        }
        const bar = waitForToolBar(window.pageStack);
        verify(bar);
        const anchor = bar.leftHandleAnchor;
        // The handle picks the slot; the slot shows only by the rules.
        compare(drawer.handle.handleAnchor, anchor);
        compare(anchor.visible, data.anchored);
        verify(waitForRendering(window.contentItem));
        tryCompare(bar, "leftReservedSpace", data.anchored ? anchor.width : 0);
        if (data.anchored) {
            verify(anchor.width > 0);
            compare(drawer.handle.width, anchor.width);
            compare(drawer.handle.height, anchor.height);
        } else {
            compare(drawer.handle.width, Units.iconSizes.smallMedium + Units.smallSpacing * 2);
        }
        // In the toolbar's band, visible slot or not.
        tryCompare(drawer.handle, "y", anchor.ScenePosition.y);
        compare(drawer.handle.visible, !data.disabled);
        // No context drawer: its slot stays hidden and reserves nothing.
        compare(bar.rightHandleAnchor.visible, false);
        compare(bar.rightReservedSpace, 0);
    }
}
