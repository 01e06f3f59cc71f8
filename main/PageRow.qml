pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import "private/globaltoolbar" as GlobalToolBar
import "private/pagerow" as PageRowParts
import "private/pagerow/backrequest.js" as BackRequest

// Qt 6.8's QML compiler leaves to the interpreter: members of values whose
// type it cannot know.
// qmllint disable compiler

// A row of pages: pages are pushed at its end and the row scrolls to them.
// A narrow row shows one page, a wide one several side by side.
T.Control {
    id: root

    readonly property alias depth: columnView.count
    readonly property Item lastItem: columnView.contentChildren.length > 0
        ? columnView.contentChildren[columnView.contentChildren.length - 1]
        : null
    readonly property alias currentItem: columnView.currentItem
    property alias currentIndex: columnView.currentIndex
    // A page in any form push() takes; setting it replaces every page.
    property var initialPage
    property alias columnView: columnView
    readonly property alias items: columnView.contentChildren
    readonly property alias visibleItems: columnView.visibleItems
    readonly property alias leadingVisibleItem: columnView.leadingVisibleItem
    readonly property alias trailingVisibleItem: columnView.trailingVisibleItem
    property int defaultColumnWidth: Units.gridUnit * 20
    property alias interactive: columnView.interactive
    readonly property bool wideMode: width >= defaultColumnWidth * 2 && depth >= 2
    property alias separatorVisible: columnView.separatorVisible
    readonly property alias globalToolBar: globalToolBar
    readonly property alias layers: layersStack
    // A drawer whose content stands beside the pages while it is not modal.
    property Templates.OverlayDrawer leftSidebar: null
    // Pops the last page once it scrolled out behind the trailing visible one.
    property bool popHiddenPages: false

    signal pageInserted(int position, Item page)
    signal pagePushed(Item page)
    signal pageRemoved(Item page)

    function push(page: var, properties: var): Item {
        if (!pageFactory.verifyPages(page, properties)) {
            console.warn("Pushed pages do not conform to the rules. Please check the documentation.");
            console.trace();
            return null;
        }
        const item = pageFactory.insertPage_unchecked(currentIndex + 1, page, properties);
        pagePushed(item);
        currentIndex = depth - 1;
        return item;
    }

    function insertPage(position: var, page: var, properties: var): Item {
        if (!pageFactory.verifyPages(page, properties)) {
            console.warn("Inserted pages do not conform to the rules. Please check the documentation.");
            console.trace();
            return null;
        }
        if (!(position >= 0 && position <= depth)) {
            console.warn("You are trying to insert a page to an out-of-bounds position. Position will be adjusted accordingly.");
            console.trace();
            // NaN appends, as the least destructive choice.
            position = position < 0 ? 0 : depth;
        }
        const item = pageFactory.insertPage_unchecked(position, page, properties);
        pagePushed(item);
        return item;
    }

    function replace(page: var, properties: var): Item {
        if (!pageFactory.verifyPages(page, properties)) {
            console.warn("Specified pages do not conform to the rules. Please check the documentation.");
            console.trace();
            return null;
        }
        if (currentIndex >= 0) {
            columnView.pop(currentIndex);
        } else {
            console.warn("There's no page to replace");
        }

        let replacingPage = page;
        let extraPages = [];
        if (Array.isArray(page)) {
            replacingPage = page.shift();
            extraPages = page;
        }
        let replacingProperties = properties;
        let extraProperties = [properties];
        if (Array.isArray(properties)) {
            replacingProperties = properties.shift();
            extraProperties = properties;
        }

        let item = pageFactory.initPage(replacingPage, replacingProperties);
        if (depth > 0) {
            columnView.replaceItem(depth - 1, item as Item);
        } else {
            console.log("Calling replace on empty PageRow", item);
            columnView.addItem(item as Item);
        }
        pagePushed(item);

        for (let i = 0; i < extraPages.length; ++i) {
            item = pageFactory.initPage(extraPages[i], extraProperties[i]);
            columnView.addItem(item as Item);
            pagePushed(item);
        }

        currentIndex = depth - 1;
        return item;
    }

    function pop(page: var): T.Page {
        return columnView.pop(page) as T.Page;
    }

    function removePage(page: var): T.Page {
        if (depth === 0) {
            return null;
        }
        return columnView.removeItem(page) as T.Page;
    }

    function movePage(fromPos: int, toPos: int): void {
        columnView.moveItem(fromPos, toPos);
    }

    function clear(): void {
        columnView.clear();
    }

    function get(idx: var): var {
        return items[idx];
    }

    function flickBack(): void {
        if (depth > 1) {
            currentIndex = Math.max(0, currentIndex - 1);
        }
    }

    function goForward(): void {
        currentIndex = Math.min(depth - 1, currentIndex + 1);
    }

    // Goes back as the hardware back key does: the top layer first, then the
    // previous page. The current layer and page may refuse by accepting the
    // back request.
    function goBack(event: var): void {
        const backEvent = { accepted: false };

        if (layersStack.depth >= 1) {
            // A layer without backRequested lets the row go back.
            BackRequest.request(layersStack.currentItem, backEvent);
            if (!backEvent.accepted && layersStack.depth > 1) {
                layersStack.pop();
                if (event) {
                    event.accepted = true;
                }
                return;
            }
        }

        if (currentIndex >= 1) {
            // Neither does a page without it.
            BackRequest.request(currentItem, backEvent);
            if (!backEvent.accepted && depth > 1) {
                currentIndex = Math.max(0, currentIndex - 1);
                if (event) {
                    event.accepted = true;
                }
            }
        }
    }

    // Shows a page as a window on the desktop, and on mobile as a dialog over
    // a wide window or as a layer over a narrow one. The page gains
    // closeDialog(), which closes it in whichever form it was shown.
    function pushDialogLayer(page: var, properties: var, windowProperties: var): Item {
        if (properties === undefined) {
            properties = {};
        }
        if (windowProperties === undefined) {
            windowProperties = {};
        }
        // A page shown once already carries its closeDialog() for good.
        if (Array.isArray(page) || !pageFactory.verifyPages(page, properties)
                || ((page as Item) !== null && page.closeDialog !== undefined)) {
            console.warn("Page pushed as a dialog or layer does not conform to the rules. Please check the documentation.");
            console.trace();
            return null;
        }

        // Outside a Controls window there is no width to test: a layer.
        const window = dialogHost.window;
        if (Settings.isMobile && window && window.width > Units.gridUnit * 40) {
            return dialogHost.showAsDialog(page, properties);
        }
        if (Settings.isMobile) {
            // Pushed here, where the layers resolve a relative URL against
            // the row's file.
            return dialogHost.showAsLayer(layersStack.push(page, properties));
        }
        return dialogHost.showAsWindow(page, properties, windowProperties);
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: columnView

    onInitialPageChanged: initialPageLogic.show()
    onLeftSidebarChanged: sidebarControl.follow(leftSidebar)
    Component.onCompleted: {
        // The strips start with the base layer's empty entries.
        layerStrips.syncStrips();
        initialPageLogic.completed = true;
        initialPageLogic.show();
    }

    Keys.forwardTo: currentItem ? [currentItem] : []
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Back) {
            goBack(event);
        }
    }

    Shortcut {
        sequences: [StandardKey.Back]
        onActivated: root.goBack(null)
    }
    Shortcut {
        sequences: [StandardKey.Forward]
        onActivated: root.goForward()
    }

    GlobalToolBar.PageRowGlobalToolBarStyleGroup {
        id: globalToolBar

        // What the loaded toolbar publishes; nothing while none is loaded.
        readonly property int leftReservedSpace: globalToolBarUI.toolBar?.leftReservedSpace ?? 0
        readonly property int rightReservedSpace: globalToolBarUI.toolBar?.rightReservedSpace ?? 0
        readonly property int height: globalToolBarUI.height
        readonly property Item leftHandleAnchor: globalToolBarUI.toolBar?.leftHandleAnchor ?? null
        readonly property Item rightHandleAnchor: globalToolBarUI.toolBar?.rightHandleAnchor ?? null

        __wideMode: root.wideMode
        style: ApplicationHeaderStyle.None
    }

    // Setting the initial page replaces every page once the row is complete.
    QtObject {
        id: initialPageLogic

        property bool completed: false

        function show(): void {
            if (completed && root.initialPage) {
                root.clear();
                root.push(root.initialPage, null);
            }
        }
    }

    // Marks the page at the current index as current and unmarks the one
    // before: a change of the current index costs two pages, not every page.
    QtObject {
        id: currentPageMark

        property Item marked: null

        function mark(page: Item, current: bool): void {
            const attached = page.ColumnView;
            const header = attached ? attached.globalHeader : null;
            // Only a page's own header loader has the flag.
            if (header && "currentInRow" in header) {
                header["currentInRow"] = current;
            }
        }

        function follow(): void {
            const page = columnView.currentItem;
            if (page === marked) {
                return;
            }
            // A page that left unmarks itself.
            if (marked && columnView.containsItem(marked)) {
                mark(marked, false);
            }
            marked = page;
            if (page) {
                mark(page, true);
            }
        }
    }

    // Pops the pages scrolled out behind the trailing visible one; nothing
    // listens while the row keeps them.
    Connections {
        target: columnView
        enabled: root.popHiddenPages

        function onVisibleItemsChanged(): void {
            const lastPage = root.lastItem;
            const trailing = columnView.trailingVisibleItem;
            while (lastPage && trailing && lastPage !== trailing && columnView.containsItem(lastPage)) {
                root.pop(undefined);
            }
        }
    }

    PageRowParts.PageFactory {
        id: pageFactory

        view: columnView
    }

    PageRowParts.DialogLayerHost {
        id: dialogHost

        row: root
        layers: layersStack

        Component.onDestruction: dialogHost.releaseAll()
    }

    PageRowParts.RowScrollIndicator {
        anchors.bottom: parent.bottom
        viewWidth: columnView.width
        contentWidth: columnView.contentWidth
        contentX: columnView.contentX
    }

    PageRowParts.LayerStripSync {
        id: layerStrips

        layers: layersStack
        header: layerHeaderStack
        footer: layerFooterStack
    }

    PageRowParts.LayerStrip {
        id: layerHeaderStack

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
    }

    PageRowParts.LayerStrip {
        id: layerFooterStack

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.right: parent.right
    }

    PageRowParts.LayerStack {
        id: layersStack

        row: root
        anchors.left: parent.left
        anchors.top: layerHeaderStack.bottom
        anchors.right: parent.right
        anchors.bottom: layerFooterStack.top

        onDepthChanged: layerStrips.syncStrips()
        onCurrentItemChanged: layerStrips.followCurrentLayer()

        initialItem: RowLayout {
            // Which layer holds the row's own view.
            readonly property ColumnView columnView: columnView

            // Up to the row's top edge, above the empty header strip.
            y: -layersStack.y
            width: layersStack.width
            height: layersStack.height + layersStack.y
            // The stack places its items when a transition starts: the base
            // layer stays at the row's top edge while it fades.
            onYChanged: {
                if (y !== -layersStack.y) {
                    y = Qt.binding(() => -layersStack.y);
                }
            }
            spacing: 1

            PageRowParts.SidebarControl {
                id: sidebarControl

                Layout.fillHeight: true
                leftSidebar: root.leftSidebar
            }

            ColumnView {
                id: columnView

                // The row, for the pages it holds.
                readonly property T.Control __pageRow: root

                // The row places its content item inside its paddings: the
                // layout does the same, so that neither moves the view.
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: root.leftPadding
                Layout.topMargin: root.topPadding
                Layout.rightMargin: root.rightPadding
                Layout.bottomMargin: root.bottomPadding

                columnResizeMode: root.wideMode ? ColumnView.FixedColumns : ColumnView.SingleColumn
                columnWidth: root.defaultColumnWidth
                acceptsMouse: Settings.isMobile
                // The pages start below the breadcrumb.
                topPadding: globalToolBarUI.toolBar?.breadcrumbVisible ? globalToolBarUI.height : 0

                // The current item moves with a moved page, and stays the
                // same while an insertion before it shifts the index.
                onCurrentItemChanged: currentPageMark.follow()
                onContentChildrenChanged: currentPageMark.follow()
                onItemInserted: (position, item) => root.pageInserted(position, item)
                onItemRemoved: item => root.pageRemoved(item)
            }
        }
    }

    // The row-wide toolbar, loaded at once so that its height is known
    // before the columns are laid out. Last, so that it lies over the
    // layer strips of the same z.
    Loader {
        id: globalToolBarUI

        // The row, for the toolbar and its breadcrumb.
        property T.Control pageRow: root
        // Duck-typed: the toolbar and the leading page, which may be any item.
        readonly property var toolBar: item
        readonly property var leadingItem: root.leadingVisibleItem
        readonly property int leadingStyle: leadingItem?.globalToolBarStyle ?? -1

        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
        }
        z: 100
        height: active ? implicitHeight : 0
        visible: active
        asynchronous: false
        active: leadingStyle !== ApplicationHeaderStyle.None
                && (globalToolBar.actualStyle !== ApplicationHeaderStyle.None || leadingStyle === ApplicationHeaderStyle.ToolBar)

        // The toolbar takes the row as its host.
        Component.onCompleted: setSource(Qt.resolvedUrl("private/globaltoolbar/PageRowGlobalToolBarUI.qml"), {
            hostRow: root
        })
    }
}
