import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import "private/globaltoolbar" as GlobalToolBar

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
    // Pops the last page once it scrolled out behind the trailing visible one.
    property bool popHiddenPages: false

    signal pageInserted(int position, Item page)
    signal pagePushed(Item page)
    signal pageRemoved(Item page)

    function push(page, properties): T.Page {
        if (!pagesLogic.verifyPages(page, properties)) {
            console.warn("Pushed pages do not conform to the rules. Please check the documentation.");
            console.trace();
            return null;
        }
        const item = pagesLogic.insertPage_unchecked(currentIndex + 1, page, properties);
        currentIndex = depth - 1;
        return item;
    }

    function insertPage(position, page, properties): T.Page {
        if (!pagesLogic.verifyPages(page, properties)) {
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
        return pagesLogic.insertPage_unchecked(position, page, properties);
    }

    function replace(page, properties): T.Page {
        if (!pagesLogic.verifyPages(page, properties)) {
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

        let item = pagesLogic.initPage(replacingPage, replacingProperties);
        if (depth > 0) {
            columnView.replaceItem(depth - 1, item as Item);
        } else {
            console.log("Calling replace on empty PageRow", item);
            columnView.addItem(item as Item);
        }
        pagePushed(item);

        for (let i = 0; i < extraPages.length; ++i) {
            item = pagesLogic.initPage(extraPages[i], extraProperties[i]);
            columnView.addItem(item as Item);
            pagePushed(item);
        }

        currentIndex = depth - 1;
        return item;
    }

    function pop(page): T.Page {
        return columnView.pop(page) as T.Page;
    }

    function removePage(page): T.Page {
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

    function get(idx) {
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
    function goBack(event = null): void {
        const backEvent = { accepted: false };

        if (layersStack.depth >= 1) {
            try {
                layersStack.currentItem.backRequested(backEvent);
            } catch (error) {
                // A layer without backRequested lets the row go back.
            }
            if (!backEvent.accepted && layersStack.depth > 1) {
                layersStack.pop();
                if (event) {
                    event.accepted = true;
                }
                return;
            }
        }

        if (currentIndex >= 1) {
            try {
                currentItem.backRequested(backEvent);
            } catch (error) {
                // Neither does a page without it.
            }
            if (!backEvent.accepted && depth > 1) {
                currentIndex = Math.max(0, currentIndex - 1);
                if (event) {
                    event.accepted = true;
                }
            }
        }
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: columnView

    onInitialPageChanged: pagesLogic.showInitialPage()
    Component.onCompleted: {
        pagesLogic.completed = true;
        pagesLogic.showInitialPage();
    }

    Keys.forwardTo: currentItem ? [currentItem] : []
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Back) {
            goBack(event);
        }
    }

    Shortcut {
        sequences: [StandardKey.Back]
        onActivated: root.goBack()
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

        style: ApplicationHeaderStyle.None
    }

    // The row-wide toolbar, loaded at once so that its height is known
    // before the columns are laid out.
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
        source: Qt.resolvedUrl("private/globaltoolbar/PageRowGlobalToolBarUI.qml")
    }

    // Pages made by the row are its children until they enter the view, so
    // that the script engine, which owns them, keeps them alive. An item,
    // since making an item with a parent that is not one warns.
    Item {
        id: pagesLogic

        visible: false

        // Components made from URL strings, kept for the row's lifetime.
        readonly property var componentCache: ({})
        property bool completed: false

        function showInitialPage(): void {
            if (completed && root.initialPage) {
                root.clear();
                root.push(root.initialPage, null);
            }
        }

        function verifyPages(pages, properties): bool {
            function validPage(page) {
                if (page instanceof Item && columnView.containsItem(page)) {
                    console.log(`Page ${page} is already in the PageRow`);
                    return false;
                }
                return page instanceof T.Page || page instanceof Component || typeof page === "string"
                    || (typeof page === "object" && page !== null && typeof page.toString === "function"
                        && typeof page.toString() === "string");
            }

            if (Array.isArray(pages)) {
                // An array must hold at least one page, each of which can be made.
                if (pages.length === 0 || !pages.every(validPage)) {
                    return false;
                }
            } else if (!validPage(pages)) {
                return false;
            }

            return !properties || typeof properties === "object";
        }

        function cachedComponent(url: string): Component {
            if (!Object.prototype.hasOwnProperty.call(componentCache, url)) {
                componentCache[url] = Qt.createComponent(url);
            }
            return componentCache[url];
        }

        function getPageComponent(page): Component {
            if (page.createObject) {
                return page;
            }
            if (typeof page === "string") {
                return cachedComponent(page);
            }
            if (typeof page === "object" && !(page instanceof Item) && page.toString !== undefined) {
                return cachedComponent(page.toString());
            }
            return null;
        }

        function initPage(page, properties) {
            const component = getPageComponent(page);
            if (!component) {
                if (properties) {
                    for (const name in properties) {
                        if (Object.prototype.hasOwnProperty.call(properties, name)) {
                            page[name] = properties[name];
                        }
                    }
                }
                return page;
            }
            if (component.status === Component.Error) {
                throw new Error("Error while loading page: " + component.errorString());
            }
            if (component.status !== Component.Ready) {
                return null;
            }
            const created = component.createObject(pagesLogic, properties || {});
            if (created && !(created instanceof Item)) {
                console.warn("A page must be an Item, not", created, "made from", component.url);
                created.destroy();
                return null;
            }
            // Without a visual parent the view deletes the page on removal.
            if (created) {
                created.parent = null;
            }
            return created;
        }

        function initAndInsertPage(position, page, properties) {
            const item = initPage(page, properties);
            columnView.insertItem(position, item as Item);
            return item;
        }

        function insertPage_unchecked(position, page, properties) {
            // Every page from position on goes first.
            columnView.pop(position - 1);

            let mainPage = page;
            let extraPages = [];
            if (Array.isArray(page)) {
                mainPage = page.pop();
                extraPages = page;
            }
            let mainProperties = properties;
            let extraProperties = [properties];
            if (Array.isArray(properties)) {
                mainProperties = properties.pop();
                extraProperties = properties;
            }

            for (let i = 0; i < extraPages.length; ++i) {
                initAndInsertPage(position, extraPages[i], extraProperties[i]);
                ++position;
            }

            const item = initAndInsertPage(position, mainPage, mainProperties);
            root.pagePushed(item);
            return item;
        }
    }

    // Shows which part of the row is in view while it scrolls.
    Rectangle {
        id: scrollIndicator

        readonly property real scrollableWidth: columnView.contentWidth - columnView.width

        anchors.bottom: parent.bottom
        // Content that fits leaves nothing to scroll: the indicator spans the view.
        width: scrollableWidth > 0 ? columnView.width * columnView.width / columnView.contentWidth : columnView.width
        x: scrollableWidth > 0 ? (columnView.width - width) * columnView.contentX / scrollableWidth : 0
        height: Units.smallSpacing
        color: Theme.textColor
        opacity: 0

        // Set rather than bound to the timer, whose restart would start the
        // fade anew at every step of a scroll.
        onXChanged: {
            opacity = 0.3;
            scrollIndicatorTimer.restart();
        }

        Behavior on opacity {
            NumberAnimation {
                duration: Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }

        Timer {
            id: scrollIndicatorTimer
            interval: Units.longDuration * 4
            onTriggered: scrollIndicator.opacity = 0
        }
    }

    QQC2.StackView {
        id: layersStack

        // The row of pages stays below every layer.
        function clear(): void {
            const layerCount = layersStack.depth - 1;
            for (let i = 0; i < layerCount; ++i) {
                layersStack.pop();
            }
        }

        // The layers cover the whole row, the base layer included.
        anchors.fill: parent
        z: 99

        initialItem: RowLayout {
            // Which layer holds the row's own view.
            readonly property ColumnView columnView: columnView

            spacing: 1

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

                onItemInserted: (position, item) => root.pageInserted(position, item)
                onItemRemoved: item => root.pageRemoved(item)
                onVisibleItemsChanged: {
                    if (!root.popHiddenPages) {
                        return;
                    }
                    const lastPage = root.lastItem;
                    const trailing = columnView.trailingVisibleItem;
                    while (lastPage && trailing && lastPage !== trailing && columnView.containsItem(lastPage)) {
                        root.pop();
                    }
                }
            }
        }
    }
}
