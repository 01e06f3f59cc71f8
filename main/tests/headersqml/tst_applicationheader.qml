import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as TP
import org.vyx.tessaryn.testsupport

TessarynTestCase {
    id: testCase

    name: "ApplicationHeader"
    visible: true
    when: windowShown
    width: 400
    height: 400

    readonly property string moduleFolder: "qrc:/qt/qml/org/vyx/tessaryn/"
    readonly property url flickablePage: Qt.resolvedUrl("data/FlickablePage.qml")

    Component {
        id: windowComponent

        ApplicationWindow {
            width: 400
            height: 600
            visible: true
        }
    }

    Component {
        id: pageComponent

        Page {
            title: "Page"
        }
    }

    // A bare header holding one child of the given implicit height.
    Component {
        id: headerComponent

        TP.AbstractApplicationHeader {
            id: bareHeader

            property alias contentHeight: content.implicitHeight

            width: 200

            Item {
                id: content

                implicitHeight: 30
            }
        }
    }

    Component {
        id: toolBarComponent

        QQC2.ToolBar {}
    }

    Component {
        id: actionToolBarComponent

        ActionToolBar {}
    }

    Component {
        id: plainItemComponent

        Item {}
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setUnits({ gridUnit: 18, smallSpacing: 4 });
        Harness.useShortDurations(1);
    }

    function makeFromUrl(url, properties, parent) {
        const component = Qt.createComponent(url);
        compare(component.status, Component.Ready, component.errorString());
        return make(component, properties, parent ?? testCase);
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

    function toolBarOf(window) {
        return window.pageStack.globalToolBar;
    }

    // The loaded row-wide toolbar: the row's only child with a breadcrumb flag.
    function toolBarItem(row) {
        for (const child of row.children) {
            if (child.item && child.item.breadcrumbVisible !== undefined) {
                return child.item;
            }
        }
        return null;
    }

    function test_heights_data() {
        return [
            { tag: "ToolBar", mobile: false, style: ApplicationHeaderStyle.ToolBar, pages: 1, toolBar: true, pageHeader: true },
            { tag: "Titles", mobile: true, style: ApplicationHeaderStyle.Titles, pages: 1, toolBar: true, pageHeader: true },
            { tag: "Breadcrumb", mobile: true, style: ApplicationHeaderStyle.Breadcrumb, pages: 1, toolBar: true, pageHeader: false },
            { tag: "Auto on a wide mobile row", mobile: true, style: ApplicationHeaderStyle.Auto, pages: 2, width: 800,
              toolBar: true, pageHeader: true },
        ];
    }

    // 1.8 grid units of 18 plus two spacings of 4 is 40.4, and an icon of
    // 32 plus the spacings 40: every style is 40 high.
    function test_heights(data) {
        const window = createWindow(data.mobile, data.width ? { width: data.width } : {});
        const row = window.pageStack;
        row.globalToolBar.style = data.style;
        const pages = [];
        for (let i = 0; i < data.pages; ++i) {
            pages.push(row.push(pageComponent));
        }
        compare(row.globalToolBar.preferredHeight, 40);
        const bar = toolBarItem(row);
        compare(!!bar, data.toolBar);
        if (bar) {
            compare(bar.height, 40);
            compare(row.globalToolBar.height, 40);
        }
        for (const page of pages) {
            const header = page.globalToolBarItem;
            compare(!!header, data.pageHeader);
            if (header) {
                compare(header.height, 40);
                compare(header.preferredHeight, 40);
            }
        }
    }

    function test_currentHeader() {
        const window = createWindow(false, { width: 900 });
        const first = window.pageStack.push(pageComponent);
        const second = window.pageStack.push(pageComponent);
        compare(first.globalToolBarItem.current, false);
        compare(second.globalToolBarItem.current, true);
        window.pageStack.currentIndex = 0;
        compare(first.globalToolBarItem.current, true);
        compare(second.globalToolBarItem.current, false);
    }

    function test_sizeGroup() {
        const shortHeader = make(headerComponent, {}, testCase);
        const tall = make(headerComponent, { contentHeight: 50 }, testCase);
        // Neither sets its own height: both take the tallest implicit one.
        compare(shortHeader.implicitHeight, 30);
        compare(shortHeader.height, 50);
        compare(tall.height, 50);

        // A header's own height still wins, and it counts towards the others.
        const fixed = make(headerComponent, { contentHeight: 70, height: 20 }, testCase);
        compare(fixed.height, 20);
        compare(shortHeader.height, 70);
    }

    // Headers that come and go leave the rest the height of the tallest
    // that is left; their entries turn null, as in any size group.
    function test_sizeGroupForgetsDestroyedHeaders() {
        const kept = make(headerComponent, {}, testCase);
        const members = TP.AppHeaderSizeGroup.items.length;
        for (let i = 0; i < 5; ++i) {
            const passing = headerComponent.createObject(testCase, { contentHeight: 60 });
            compare(kept.height, 60);
            passing.destroy();
            wait(0);
            compare(TP.AppHeaderSizeGroup.items.length, members + i + 1);
            compare(TP.AppHeaderSizeGroup.items[members + i], null);
            compare(kept.height, 30);
        }
    }

    function test_preferredHeightAssignments() {
        const header = make(headerComponent, { topPadding: 4, bottomPadding: 6 }, testCase);
        compare(header.preferredHeight, 40);
        compare(header.implicitHeight, 40);
        header.contentHeight = 44;
        compare(header.implicitHeight, 54);
        header.implicitHeight = 10;
        header.minimumHeight = 5;
        compare(header.implicitHeight, 54);
    }

    // On mobile the content keeps its height and slides out over the edge
    // the header leaves: the top for a header, the bottom for a footer.
    function test_slideDirection_data() {
        return [
            { tag: "desktop header", mobile: false, position: T.ToolBar.Header, y: 0, height: 10 },
            { tag: "mobile header", mobile: true, position: T.ToolBar.Header, y: -20, height: 30 },
            { tag: "mobile footer", mobile: true, position: T.ToolBar.Footer, y: 0, height: 30 },
        ];
    }

    function test_slideDirection(data) {
        if (data.mobile) {
            Harness.setMobile(true);
        } else {
            Harness.setDesktop();
        }
        const header = make(headerComponent, { position: data.position, height: 10 }, testCase);
        compare(header.paintedHeight, data.y + data.height - 1);
        compare(header.opacity, 1);
        header.height = 0;
        compare(header.opacity, 0);
    }

    function test_contentCentredAndClipped() {
        const header = make(headerComponent, { height: 60, contentHeight: 20 }, testCase);
        const content = header.children[header.children.length - 1].children[0].children[0];
        compare(content.y, 20);
        const area = content.parent;
        compare(area.clip, false);
        content.width = 500;
        compare(area.clip, true);
    }

    function test_backgroundFillsTheHeader() {
        const header = make(headerComponent, { height: 40 }, testCase);
        const background = make(toolBarComponent, {}, testCase);
        header.background = background;
        compare(background.z, -1);
        compare(background.width, 200);
        compare(background.height, 40);
    }

    // The default style's shadow goes under a page that shows a tool bar
    // of its own; the desktop separator returns when that bar is hidden,
    // and moves to the top edge below the top.
    function test_styleSeparators_data() {
        return [
            { tag: "default", file: "AbstractApplicationHeader.qml", shadow: true },
            { tag: "desktop", file: "styles/org.vyx.desktop/AbstractApplicationHeader.qml", shadow: false },
        ];
    }

    function test_styleSeparators(data) {
        const window = createWindow(false);
        const page = window.pageStack.push(pageComponent, { globalToolBarStyle: ApplicationHeaderStyle.None });
        const header = makeFromUrl(moduleFolder + data.file, { width: 300, page: page }, window.contentItem);
        compare(header.page, page);
        compare(header.Theme.colorSet, Theme.Header);
        const line = header.background.children[0];
        const shown = () => data.shadow ? line.visible && line.opacity === 1 : line.visible;

        verify(shown());
        header.separatorVisible = false;
        verify(!line.visible);
        header.separatorVisible = true;

        page.header = make(toolBarComponent, {}, page);
        tryVerify(() => !shown());
        page.header.visible = false;
        if (data.shadow) {
            verify(!shown());
        } else {
            verify(shown());
            compare(line.y + line.height, header.background.height);
            header.y = 50;
            compare(line.y, 0);
        }
    }

    // Which page headers count as the page's own tool bar, for which the
    // default style drops its shadow and the desktop style its separator
    // (while that header shows): one row per kind of header.
    function test_pageHeaderKinds_data() {
        const kinds = [
            { kind: "Controls ToolBar", toolBar: true },
            { kind: "ActionToolBar", toolBar: true },
            { kind: "ToolBarPageHeader", file: "private/globaltoolbar/ToolBarPageHeader.qml", toolBar: true },
            { kind: "TitlesPageHeader", file: "private/globaltoolbar/TitlesPageHeader.qml", toolBar: false },
            { kind: "plain Item", toolBar: false },
            { kind: "null", toolBar: false },
        ];
        const styles = [
            { style: "default", file: "AbstractApplicationHeader.qml", shadow: true },
            { style: "desktop", file: "styles/org.vyx.desktop/AbstractApplicationHeader.qml", shadow: false },
        ];
        const rows = [];
        for (const style of styles) {
            for (const kind of kinds) {
                rows.push({
                    tag: style.style + ", " + kind.kind,
                    styleFile: style.file,
                    shadow: style.shadow,
                    kind: kind.kind,
                    kindFile: kind.file,
                    toolBar: kind.toolBar
                });
            }
        }
        return rows;
    }

    function test_pageHeaderKinds(data) {
        const window = createWindow(false);
        const page = window.pageStack.push(pageComponent, { globalToolBarStyle: ApplicationHeaderStyle.None });
        const header = makeFromUrl(moduleFolder + data.styleFile, { width: 300, page: page }, window.contentItem);
        const line = header.background.children[0];
        const shown = () => data.shadow ? line.visible && line.opacity === 1 : line.visible;
        verify(shown());

        if (data.kind === "Controls ToolBar") {
            page.header = make(toolBarComponent, {}, page);
        } else if (data.kind === "ActionToolBar") {
            page.header = make(actionToolBarComponent, {}, page);
        } else if (data.kindFile) {
            page.header = makeFromUrl(moduleFolder + data.kindFile, {}, page);
        } else if (data.kind === "plain Item") {
            page.header = make(plainItemComponent, {}, page);
        } else {
            page.header = null;
        }
        tryCompare(line, data.shadow ? "opacity" : "visible", data.shadow ? (data.toolBar ? 0 : 1) : !data.toolBar);
        compare(shown(), !data.toolBar);
        if (!data.shadow && page.header) {
            // A hidden header of the page brings the separator back.
            page.header.visible = false;
            compare(line.visible, true);
        }
    }

    // Hiding on touch scrolling: the header follows the finger only with
    // the setting on and, in a row, only in the breadcrumb style.
    function test_touchHiding_data() {
        return [
            { tag: "off", hide: false, style: ApplicationHeaderStyle.Breadcrumb, moves: [-10], heights: [40] },
            { tag: "titles", hide: true, style: ApplicationHeaderStyle.Titles, moves: [-10], heights: [40] },
            { tag: "breadcrumb", hide: true, style: ApplicationHeaderStyle.Breadcrumb, moves: [-10, 6], heights: [30, 36] },
            { tag: "clamped", hide: true, style: ApplicationHeaderStyle.Breadcrumb, moves: [-30, -50, 100], heights: [10, 0, 40] },
        ];
    }

    function test_touchHiding(data) {
        const window = createWindow(true);
        const row = window.pageStack;
        row.globalToolBar.style = data.style;
        row.globalToolBar.hideWhenTouchScrolling = data.hide;
        const page = row.push(flickablePage);
        verify(waitForRendering(page));
        const header = data.style === ApplicationHeaderStyle.Breadcrumb ? toolBarItem(row) : page.globalToolBarItem;
        verify(header);
        compare(header.implicitHeight, 40);

        // One move per drag, each from where the finger comes down.
        const touch = touchEvent(page);
        const y = page.height / 2;
        for (let i = 0; i < data.moves.length; ++i) {
            touch.press(0, page, 100, y).commit();
            touch.move(0, page, 100, y + data.moves[i]).commit();
            wait(20);
            compare(header.implicitHeight, data.heights[i], "after drag " + i);
            touch.release(0, page, 100, y + data.moves[i]).commit();
            wait(20);
        }
    }

    // Released half shown, the header snaps on mobile (exactly half goes
    // to the minimum) and stays put elsewhere.
    function test_slideReset_data() {
        return [
            { tag: "mobile, exactly half", mobile: true, move: -20, settled: 0 },
            { tag: "mobile, over half", mobile: true, move: -19, settled: 40 },
            { tag: "desktop", mobile: false, move: -20, settled: 20 },
        ];
    }

    function test_slideReset(data) {
        const window = createWindow(true);
        const row = window.pageStack;
        row.globalToolBar.style = ApplicationHeaderStyle.Breadcrumb;
        row.globalToolBar.hideWhenTouchScrolling = true;
        const page = row.push(flickablePage);
        verify(waitForRendering(page));
        const header = toolBarItem(row);
        if (!data.mobile) {
            Harness.setMobile(false);
        }

        // Heights as they come: a busy machine may reach the snap before
        // the test looks.
        const heights = [];
        const record = () => heights.push(header.implicitHeight);
        header.implicitHeightChanged.connect(record);
        const touch = touchEvent(page);
        touch.press(0, page, 100, 200).commit();
        touch.move(0, page, 100, 200 + data.move).commit();
        tryVerify(() => heights.length > 0);
        compare(heights[0], 40 + data.move);
        touch.release(0, page, 100, 200 + data.move).commit();
        wait(700);
        tryCompare(header, "implicitHeight", data.settled);
        header.implicitHeightChanged.disconnect(record);
    }

    function test_windowControls() {
        const window = createWindow(true);
        window.pageStack.globalToolBar.style = ApplicationHeaderStyle.Breadcrumb;
        window.pageStack.push(pageComponent);
        const header = toolBarItem(window.pageStack);
        window.controlsVisible = false;
        tryCompare(header, "implicitHeight", 0);
        window.controlsVisible = true;
        tryCompare(header, "implicitHeight", 40);
    }

    // Without a shell the header follows nothing, and says so by nulls.
    function test_noShell() {
        const header = make(headerComponent, {}, testCase);
        compare(header.__appWindow, null);
        compare(header.pageRow, null);
        compare(header.page, null);
        compare(header.hideWhenTouchScrolling, false);
    }

    // The host: active by the leading page's style and the row's.
    function test_host_data() {
        const None = ApplicationHeaderStyle.None;
        const ToolBar = ApplicationHeaderStyle.ToolBar;
        return [
            { tag: "None row, ToolBar page", mobile: false, style: None, pageStyle: ToolBar, active: true, padded: false },
            { tag: "ToolBar row, None page", mobile: false, style: ToolBar, pageStyle: None, active: false, padded: false },
            { tag: "None row, plain page", mobile: false, style: None, pageStyle: undefined, active: false, padded: false },
            { tag: "Breadcrumb", mobile: true, style: ApplicationHeaderStyle.Breadcrumb, pageStyle: undefined, active: true, padded: true },
            { tag: "Titles", mobile: true, style: ApplicationHeaderStyle.Titles, pageStyle: undefined, active: true, padded: false },
        ];
    }

    function test_host(data) {
        const window = createWindow(data.mobile);
        const row = window.pageStack;
        row.globalToolBar.style = data.style;
        const page = row.push(pageComponent, data.pageStyle === undefined ? {} : { globalToolBarStyle: data.pageStyle });
        const bar = toolBarItem(row);
        compare(!!bar, data.active);
        compare(row.globalToolBar.height, data.active ? 40 : 0);
        compare(row.globalToolBar.leftHandleAnchor, data.active ? bar.leftHandleAnchor : null);
        compare(row.columnView.topPadding, data.padded ? 40 : 0);
        if (bar) {
            // Only the breadcrumb paints a strip.
            tryCompare(bar.background, "opacity", data.style === ApplicationHeaderStyle.Breadcrumb ? 1 : 0);
        }
        if (data.padded) {
            compare(bar.breadcrumbVisible, true);
            tryVerify(() => page.ScenePosition.y >= row.ScenePosition.y + 40);
        }
    }
}
