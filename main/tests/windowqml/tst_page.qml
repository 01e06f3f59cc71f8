import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase

    name: "Page"
    visible: true
    when: windowShown

    readonly property var headerFiles: ({
        [ApplicationHeaderStyle.ToolBar]: "ToolBarPageHeader.qml",
        [ApplicationHeaderStyle.Titles]: "TitlesPageHeader.qml"
    })
    readonly property string footerFile: "ToolBarPageFooter.qml"
    readonly property string moduleFolder: "qrc:/qt/qml/org/vyx/tessaryn/private/globaltoolbar/"

    Component {
        id: windowComponent

        ApplicationWindow {
            // A context drawer that may show a handle; made here, it finds
            // the window through applicationWindow().
            property Component contextDrawerComponent: OverlayDrawer {
                edge: Qt.RightEdge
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
        id: stackComponent

        QQC2.StackView {
            width: 400
            height: 400
        }
    }

    Component {
        id: itemComponent

        Item {}
    }

    Component {
        id: columnViewComponent

        ColumnView {
            width: 400
            height: 400
        }
    }

    Component {
        id: customTitleComponent

        Item {
            objectName: "customTitle"
            implicitWidth: 100
            implicitHeight: 30
        }
    }

    TextMetrics {
        id: metrics
    }

    T.Action {
        id: someAction

        text: "Some action"
    }

    readonly property url windowPage: Qt.resolvedUrl("data/WindowPage.qml")
    property list<QtObject> created

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        // Gone before the harness puts its settings back, which would
        // restyle their pages.
        for (const object of created) {
            object.destroy();
        }
        created = [];
        wait(0);
        Harness.reset();
    }

    function make(component, properties) {
        const object = component.createObject(null, properties ?? {});
        verify(object);
        created.push(object);
        return object;
    }

    // Counts the loads of a page's header.
    Component {
        id: loadSpyComponent

        SignalSpy {
            signalName: "loaded"
        }
    }

    function loadSpy(page) {
        return createTemporaryObject(loadSpyComponent, testCase, { target: page.ColumnView.globalHeader });
    }

    function createWindow(mobile, properties) {
        if (mobile) {
            Harness.setMobile(true);
        } else {
            Harness.setDesktop();
        }
        return make(windowComponent, properties);
    }

    // A page with the given properties in a row, a stack of its own or alone.
    function placePage(data) {
        const properties = { actions: data.actions ? [someAction] : [] };
        if (data.titleDelegate) {
            properties.titleDelegate = customTitleComponent;
        }
        if (data.style !== undefined && data.assignStyle) {
            properties.globalToolBarStyle = data.style;
        }
        if (data.place === "row") {
            const window = createWindow(data.mobile);
            if (data.contextDrawer) {
                window.contextDrawer = make(window.contextDrawerComponent, data.contextDrawer);
            }
            // Made by the row from a URL, the page reaches the window.
            return window.pageStack.push(windowPage, properties);
        }
        if (data.mobile) {
            Harness.setMobile(true);
        } else {
            Harness.setDesktop();
        }
        if (data.place === "stack") {
            return make(stackComponent).push(pageComponent, properties);
        }
        return make(pageComponent, properties);
    }

    function test_headerAndFooter_data() {
        const ToolBar = ApplicationHeaderStyle.ToolBar;
        const Titles = ApplicationHeaderStyle.Titles;
        const Breadcrumb = ApplicationHeaderStyle.Breadcrumb;
        const None = ApplicationHeaderStyle.None;
        return [
            { tag: "desktop row", place: "row", mobile: false, actions: true, style: ToolBar, header: ToolBar, footer: false },
            { tag: "narrow mobile row", place: "row", mobile: true, actions: true, style: Breadcrumb, header: null, footer: true },
            { tag: "narrow mobile row without actions", place: "row", mobile: true, actions: false, style: Breadcrumb, header: null, footer: false },
            { tag: "narrow mobile row, context drawer with its handle", place: "row", mobile: true, actions: true,
              contextDrawer: {}, style: Breadcrumb, header: null, footer: false },
            { tag: "narrow mobile row, context drawer without its handle", place: "row", mobile: true, actions: true,
              contextDrawer: { handleVisible: false }, style: Breadcrumb, header: null, footer: true },
            { tag: "narrow mobile row, disabled context drawer", place: "row", mobile: true, actions: true,
              contextDrawer: { enabled: false }, style: Breadcrumb, header: null, footer: true },
            { tag: "desktop stack", place: "stack", mobile: false, actions: true, style: ToolBar, header: ToolBar, footer: false },
            { tag: "mobile stack", place: "stack", mobile: true, actions: true, style: Titles, header: Titles, footer: true },
            { tag: "alone", place: "alone", mobile: false, actions: true, style: None, header: null, footer: false },
            { tag: "alone, Titles assigned", place: "alone", mobile: false, actions: true, style: Titles, assignStyle: true,
              header: Titles, footer: true },
            { tag: "alone, Titles assigned, no actions", place: "alone", mobile: false, actions: false, style: Titles,
              assignStyle: true, header: Titles, footer: false },
            { tag: "custom title under Breadcrumb", place: "row", mobile: true, actions: false, titleDelegate: true,
              style: Breadcrumb, header: "custom", footer: false },
            { tag: "custom title under ToolBar", place: "row", mobile: false, actions: false, titleDelegate: true,
              style: ToolBar, header: ToolBar, footer: false },
        ];
    }

    function test_headerAndFooter(data) {
        if (typeof data.header === "number") {
        }
        if (data.footer) {
        }
        const page = placePage(data);
        verify(page);
        compare(page.globalToolBarStyle, data.style);

        const header = page.ColumnView.globalHeader;
        compare(header.active, data.header !== null);
        if (typeof data.header === "number") {
            compare(String(header.source), moduleFolder + headerFiles[data.header]);
            compare(header.status, Loader.Ready);
            compare(page.globalToolBarItem.page, page);
            compare(page.globalToolBarItem.pageRow, data.place === "row" ? page.ColumnView.view.__pageRow : null);
            compare(header.height, page.globalToolBarItem.implicitHeight);
        } else if (data.header === "custom") {
            compare(page.globalToolBarItem.objectName, "customTitle");
            compare(header.height, page.globalToolBarItem.implicitHeight);
        }

        const footer = page.ColumnView.globalFooter;
        compare(footer.active, data.footer);
        compare(footer.page, page);
        if (data.footer) {
            compare(String(footer.source), moduleFolder + footerFile);
            compare(footer.status, Loader.Ready);
            compare(footer.item.contentItem.actions.length, 1);
            compare(footer.item.contentItem.actions[0], someAction);
        }
    }

    function test_headerFollowsTheRow() {
        const window = createWindow(true, { width: Units.gridUnit * 40 });
        const first = window.pageStack.push(pageComponent);
        // One page: a narrow row, breadcrumb style.
        compare(first.ColumnView.globalHeader.active, false);

        // Two pages make the mobile row wide: both pages show title headers.
        const second = window.pageStack.push(pageComponent);
        tryCompare(first, "globalToolBarStyle", ApplicationHeaderStyle.Titles);
        compare(second.globalToolBarStyle, ApplicationHeaderStyle.Titles);
        compare(String(first.ColumnView.globalHeader.source), moduleFolder + headerFiles[ApplicationHeaderStyle.Titles]);

        // A style of its own wins.
        first.globalToolBarStyle = ApplicationHeaderStyle.ToolBar;
        compare(String(first.ColumnView.globalHeader.source), moduleFolder + headerFiles[ApplicationHeaderStyle.ToolBar]);
    }

    function test_customTitleBetweenStyles() {
        const window = createWindow(true);
        const page = window.pageStack.push(windowPage, { titleDelegate: customTitleComponent });
        const row = window.pageStack;
        compare(page.globalToolBarItem.objectName, "customTitle");

        row.globalToolBar.style = ApplicationHeaderStyle.ToolBar;
        compare(String(page.ColumnView.globalHeader.source), moduleFolder + headerFiles[ApplicationHeaderStyle.ToolBar]);
        compare(page.globalToolBarItem.page, page);
        verify(page.globalToolBarItem.objectName !== "customTitle");

        row.globalToolBar.style = ApplicationHeaderStyle.Breadcrumb;
        compare(page.globalToolBarItem.objectName, "customTitle");

        // And the header again, not the title kept from before.
        row.globalToolBar.style = ApplicationHeaderStyle.Titles;
        compare(String(page.ColumnView.globalHeader.source), moduleFolder + headerFiles[ApplicationHeaderStyle.Titles]);
        compare(page.globalToolBarItem.page, page);
        verify(page.globalToolBarItem.objectName !== "customTitle");
    }

    function test_headerLoadedOnce_data() {
        return [
            { tag: "component", page: () => pageComponent },
            { tag: "url", page: () => windowPage },
            { tag: "object", page: () => createTemporaryObject(pageComponent, null) },
        ];
    }

    function test_headerLoadedOnce(data) {
        const window = createWindow(false);
        const page = window.pageStack.push(data.page());
        verify(page);
        compare(page.ColumnView.globalHeader.active, true);
        compare(page.ColumnView.globalHeader.status, Loader.Ready);
        // Loaded before the spy could see it, and not again after.
        const spy = loadSpy(page);
        wait(50);
        compare(spy.count, 0);
    }

    function test_reparentedPageReloadsOncePerStyleChange() {
        const window = createWindow(false);
        const row = window.pageStack;
        const elsewhere = createTemporaryObject(itemComponent, testCase);
        const page = createTemporaryObject(pageComponent, elsewhere);
        const spy = loadSpy(page);
        // Into the row and back three times: each stay loads the header.
        for (let i = 0; i < 3; ++i) {
            row.push(page);
            compare(spy.count, i + 1);
            compare(page.globalToolBarStyle, ApplicationHeaderStyle.ToolBar);
            if (i < 2) {
                row.pop();
                compare(page.parent, elsewhere);
                compare(page.ColumnView.globalHeader.active, false);
            }
        }

        // One load per style change, however often the page came in.
        row.globalToolBar.style = ApplicationHeaderStyle.Titles;
        compare(String(page.ColumnView.globalHeader.source), moduleFolder + headerFiles[ApplicationHeaderStyle.Titles]);
        compare(spy.count, 4);
        row.globalToolBar.style = ApplicationHeaderStyle.ToolBar;
        compare(String(page.ColumnView.globalHeader.source), moduleFolder + headerFiles[ApplicationHeaderStyle.ToolBar]);
        compare(spy.count, 5);
        compare(page.globalToolBarItem.page, page);
    }

    function test_headerCurrent() {
        const window = createWindow(false, { width: Units.gridUnit * 60 });
        const first = window.pageStack.push(pageComponent);
        const second = window.pageStack.push(pageComponent);
        compare(first.ColumnView.globalHeader.row, window.pageStack);
        compare(first.ColumnView.globalHeader.stack, null);
        compare(first.isCurrentPage, false);
        compare(second.isCurrentPage, true);
        window.pageStack.currentIndex = 0;
        compare(first.isCurrentPage, true);
        compare(second.isCurrentPage, false);
    }

    function test_isCurrentPageUnderALayer() {
        const window = createWindow(false);
        const page = window.pageStack.push(pageComponent);
        compare(page.isCurrentPage, true);

        const layer = window.pageStack.layers.push(pageComponent);
        compare(page.isCurrentPage, false);
        compare(layer.isCurrentPage, true);
        compare(layer.ColumnView.globalHeader.stack, window.pageStack.layers);
        compare(layer.ColumnView.globalHeader.row, window.pageStack);

        window.pageStack.layers.pop(null, QQC2.StackView.Immediate);
        compare(page.isCurrentPage, true);
    }

    function test_isCurrentPageInAStack() {
        const stack = createTemporaryObject(stackComponent, testCase);
        // With a style that loads no header.
        const first = stack.push(pageComponent, { globalToolBarStyle: ApplicationHeaderStyle.None });
        const second = stack.push(pageComponent, { globalToolBarStyle: ApplicationHeaderStyle.None },
                                  QQC2.StackView.Immediate);
        compare(first.isCurrentPage, false);
        compare(second.isCurrentPage, true);
    }

    function test_isCurrentPageInABareView_data() {
        return [
            { tag: "view without parent", parent: false },
            { tag: "view without grandparent", parent: true },
        ];
    }

    function test_isCurrentPageInABareView(data) {
        const view = data.parent ? columnViewComponent.createObject(createTemporaryObject(itemComponent, null))
                                 : createTemporaryObject(columnViewComponent, null);
        // The view deletes the pages it adopted.
        const first = pageComponent.createObject(null);
        const second = pageComponent.createObject(null);
        view.addItem(first);
        view.addItem(second);
        view.currentIndex = 1;
        compare(first.isCurrentPage, false);
        compare(second.isCurrentPage, true);
        view.currentIndex = 0;
        compare(first.isCurrentPage, true);
    }

    function test_overlay() {
        const window = createWindow(false);
        const page = window.pageStack.push(pageComponent);
        const overlay = page.overlay;
        compare(overlay.parent, page);
        compare(overlay.z, 9997);
        verify(Array.from(page.contentChildren).indexOf(overlay) === -1);
        compare(overlay.width, page.width);
        compare(page.icon.color, Qt.rgba(0, 0, 0, 0));
        compare(page.padding, Units.gridUnit);
    }

    function test_defaultTitleDelegate() {
        const page = make(pageComponent, { title: "<b>Bold</b> &amp; more" });
        const title = page.titleDelegate.createObject(testCase);
        created.push(title);
        const heading = title.children[0];
        // Plain text, whole pixels, at most its natural width.
        compare(heading.text, page.title);
        metrics.font = heading.font;
        metrics.text = page.title;
        fuzzyCompare(heading.implicitWidth, metrics.advanceWidth, 1);
        compare(title.implicitWidth, Math.ceil(heading.implicitWidth));
        compare(title.implicitHeight, Math.ceil(heading.implicitHeight));
        compare(title.Layout.maximumWidth, title.implicitWidth);
        compare(title.Layout.minimumWidth, 0);
        verify(title.Layout.fillWidth);

        page.title = "A title that follows the page";
        compare(heading.text, page.title);
        // One line, elided when it has less room.
        title.width = title.implicitWidth / 2;
        tryVerify(() => heading.truncated);
        compare(heading.lineCount, 1);
    }
}
