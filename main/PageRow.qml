import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import "private/globaltoolbar" as GlobalToolBar
import "templates" as TP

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
    property TP.OverlayDrawer leftSidebar: null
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

    // Shows a page as a window on the desktop, and on mobile as a dialog over
    // a wide window or as a layer over a narrow one. The page gains
    // closeDialog(), which closes it in whichever form it was shown.
    function pushDialogLayer(page, properties = {}, windowProperties = {}): T.Page {
        // A page shown once already carries its closeDialog() for good.
        if (Array.isArray(page) || !pagesLogic.verifyPages(page, properties)
                || (page instanceof Item && page.closeDialog !== undefined)) {
            console.warn("Page pushed as a dialog or layer does not conform to the rules. Please check the documentation.");
            console.trace();
            return null;
        }

        // Outside a Controls window there is no width to test: a layer.
        const window = pagesLogic.window;
        if (Settings.isMobile && window && window.width > Units.gridUnit * 40) {
            return pagesLogic.showAsDialog(window, page, properties);
        }
        if (Settings.isMobile) {
            return pagesLogic.showAsLayer(page, properties);
        }
        return pagesLogic.showAsWindow(page, properties, windowProperties);
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: columnView

    onInitialPageChanged: pagesLogic.showInitialPage()
    onLeftSidebarChanged: sidebarLogic.follow()
    Component.onCompleted: {
        // The strips start with the base layer's empty entries.
        layersLogic.syncStrips();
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

    // Pages made by the row are its children until they enter the view, so
    // that the script engine, which owns them, keeps them alive. An item,
    // since making an item with a parent that is not one warns.
    Item {
        id: pagesLogic

        visible: false

        // Components made from URL strings, kept for the row's lifetime.
        readonly property var componentCache: ({})
        property bool completed: false
        // Made on first use, kept for the row's lifetime.
        property Component dialogLayerComponent: null
        // The closable state of every page shown by pushDialogLayer() and
        // not released yet.
        readonly property var shownDialogs: []
        readonly property T.ApplicationWindow window: T.ApplicationWindow.window
        readonly property Item overlay: T.Overlay.overlay


        // Gives the page its closeDialog() and lets Escape call it, until
        // release() ends both and runs goHome, which hands a page of the
        // application back. A row that goes first calls close() if
        // closeOnDestruction is set, then release().
        function makeClosable(item, close, closeOnDestruction, goHome) {
            const dialog = {
                released: false,
                closeOnDestruction: closeOnDestruction,
                close: () => {
                    if (!dialog.released) {
                        close();
                    }
                },
                escape: () => dialog.close(),
                release: () => {
                    if (dialog.released) {
                        return;
                    }
                    dialog.released = true;
                    shownDialogs.splice(shownDialogs.indexOf(dialog), 1);
                    try {
                        item.Keys.escapePressed.disconnect(dialog.escape);
                    } catch (error) {
                        // The page is gone, and its connection with it.
                    }
                    if (goHome) {
                        goHome();
                    }
                }
            };
            Object.defineProperty(item, "closeDialog", {
                value: dialog.close,
                writable: false,
                configurable: false,
                enumerable: false
            });
            item.Keys.escapePressed.connect(dialog.escape);
            shownDialogs.push(dialog);
            return dialog;
        }

        // A dialog window goes with the row: it hands the application's page
        // back first. A dialog over the window closes.
        Component.onDestruction: {
            for (const dialog of shownDialogs.slice()) {
                if (dialog.closeOnDestruction) {
                    dialog.close();
                }
                dialog.release();
            }
        }

        // Makes the page inside the dialog's content control. Throws as push()
        // does when the page cannot be made.
        function makeDialogPage(host, page, properties) {
            if (page instanceof Item) {
                page.parent = host;
                return page;
            }
            let component = page;
            const made = !page.createObject;
            if (made) {
                component = Qt.createComponent(typeof page === "string" ? Qt.resolvedUrl(page) : page);
            }
            if (component.status === Component.Error) {
                const error = component.errorString();
                if (made) {
                    component.destroy();
                }
                throw new Error("Error while loading page: " + error);
            }
            const item = component.createObject(host, properties || {});
            if (made) {
                component.destroy();
            }
            host.contentItem = item;
            return item;
        }

        function showAsDialog(window, page, properties) {
            if (!dialogLayerComponent) {
                dialogLayerComponent = Qt.createComponent(Qt.resolvedUrl("private/MobileDialogLayer.qml"));
            }
            const dialog = dialogLayerComponent.createObject(overlay, {
                width: Qt.binding(() => window.width - Units.gridUnit * 5),
                height: Qt.binding(() => window.height - Units.gridUnit * 5),
                x: Units.gridUnit * 2.5,
                y: Units.gridUnit * 2.5
            });
            const formerParent = page instanceof Item ? page.parent : null;
            let item = null;
            try {
                item = makeDialogPage(dialog.contentItem, page, properties);
            } catch (error) {
                dialog.destroy();
                throw error;
            }
            if (!item) {
                dialog.destroy();
                return null;
            }
            // A page without a title, such as a row, leaves the title empty.
            dialog.title = Qt.binding(() => item.title ?? "");
            if (item.globalToolBar && item.globalToolBar.style !== ApplicationHeaderStyle.Auto) {
                item.globalToolBar.style = ApplicationHeaderStyle.None;
            }
            // A page the application handed in goes back where it was once
            // the dialog closed, or at once when the row goes first.
            const state = makeClosable(item, () => dialog.close(), true, () => {
                if (page instanceof Item && item) {
                    item.parent = formerParent;
                }
            });
            dialog.closed.connect(() => {
                state.release();
                dialog.destroy();
            });
            dialog.open();
            return item;
        }

        function showAsLayer(page, properties) {
            const item = layersStack.push(page, properties);
            if (!item) {
                return null;
            }
            const state = makeClosable(item, () => layersStack.pop(), false);
            // Once the page left the layers, Escape no longer pops others.
            function follow() {
                if (!item || layersStack.find(layer => layer === item, T.StackView.DontLoad) === null) {
                    layersStack.depthChanged.disconnect(follow);
                    state.release();
                }
            }
            layersStack.depthChanged.connect(follow);
            return item;
        }

        function showAsWindow(page, properties, windowProperties) {
            if (!windowProperties || typeof windowProperties !== "object") {
                windowProperties = {};
            }
            const defaults = {
                modality: Qt.WindowModal,
                height: Units.gridUnit * 30,
                width: Units.gridUnit * 50,
                minimumWidth: Units.gridUnit * 20,
                minimumHeight: Units.gridUnit * 15,
                flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
            };
            for (const key in defaults) {
                if (!Object.prototype.hasOwnProperty.call(windowProperties, key)) {
                    windowProperties[key] = defaults[key];
                }
            }

            const component = Qt.createComponent(Qt.resolvedUrl("./ApplicationWindow.qml"));
            const window = component.createObject(root, windowProperties);
            component.destroy();
            if (!window) {
                return null;
            }
            // Clearing the window's row hands a page of the application back
            // to its former parent before the window goes. A page without
            // one would be taken for the window row's own and deleted: it
            // waits here meanwhile.
            const formerParent = page instanceof Item ? page.parent : null;
            const keptPage = page instanceof Item && !formerParent ? page : null;
            if (keptPage) {
                keptPage.parent = pagesLogic;
            }
            function releaseWindow() {
                window.pageStack.clear();
                if (keptPage && keptPage.parent === pagesLogic) {
                    keptPage.parent = null;
                }
                window.destroy();
            }
            let item = null;
            try {
                item = window.pageStack.push(page, properties);
            } catch (error) {
                window.close();
                releaseWindow();
                throw error;
            }
            if (!item) {
                window.close();
                releaseWindow();
                return null;
            }
            const state = makeClosable(item, () => window.close(), true);
            window.visibleChanged.connect(() => {
                if (!window.visible && !state.released) {
                    state.release();
                    releaseWindow();
                }
            });
            return item;
        }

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

    // Takes a drawer's content beside the pages while it is not modal, and
    // hands it back when it becomes modal or another drawer is set.
    QtObject {
        id: sidebarLogic

        // The drawer followed, which may have handed its content over.
        property TP.OverlayDrawer drawer: null
        property bool holdsContent: false

        function follow(): void {
            // A drawer that is gone leaves content no drawer takes back.
            if (drawer !== root.leftSidebar || !drawer) {
                giveBack();
                drawer = root.leftSidebar;
            }
            sync();
        }

        function sync(): void {
            if (!drawer) {
                return;
            }
            if (drawer.modal) {
                giveBack();
            } else {
                take();
            }
        }

        function take(): void {
            if (holdsContent) {
                return;
            }
            const content = drawer.contentItem;
            const background = drawer.background;
            drawer.contentItem = null;
            drawer.background = null;
            sidebarControl.contentItem = content;
            sidebarControl.background = background;
            if (content) {
                content.visible = true;
            }
            if (background) {
                background.visible = true;
                // Sized by the drawer so far, which the control takes for
                // a size of the application's own.
                background.x = 0;
                background.y = 0;
                background.width = Qt.binding(() => sidebarControl.width);
                background.height = Qt.binding(() => sidebarControl.height);
            }
            holdsContent = true;
        }

        function giveBack(): void {
            if (!holdsContent) {
                return;
            }
            holdsContent = false;
            const content = sidebarControl.contentItem;
            const background = sidebarControl.background;
            sidebarControl.contentItem = null;
            sidebarControl.background = null;
            if (background) {
                // Ends the bindings to the control.
                background.width = background.width;
                background.height = background.height;
            }
            if (!drawer) {
                return;
            }
            drawer.contentItem = content;
            drawer.background = background;
            if (content) {
                content.visible = true;
            }
            if (background) {
                background.visible = true;
            }
        }
    }

    Connections {
        target: sidebarLogic.drawer

        function onModalChanged() {
            sidebarLogic.sync();
        }
    }

    // New empty entries of the layer strips, for layers without a header or
    // footer.
    Component {
        id: emptyStripItem

        Item {
            readonly property bool stripPlaceholder: true
        }
    }

    QtObject {
        id: layersLogic

        function globalHeader(layer: Item): Item {
            return layer?.ColumnView.globalHeader ?? null;
        }

        function globalFooter(layer: Item): Item {
            return layer?.ColumnView.globalFooter ?? null;
        }

        function syncStrips(): void {
            syncStrip(layerHeaderStack, globalHeader);
            syncStrip(layerFooterStack, globalFooter);
        }

        // Whether a strip's top entry is not the top layer's: after a
        // replace, which leaves the depth alone.
        function stripBehind(strip: QQC2.StackView, globalItem: var): bool {
            const topItem = globalItem(layersStack.currentItem);
            if (topItem) {
                return topItem !== strip.currentItem;
            }
            return !(strip.currentItem?.stripPlaceholder ?? false);
        }

        // Brings a layer strip in step with the layers: one entry per layer, its
        // global header or footer or an empty item, the top layer's on top.
        function syncStrip(strip: QQC2.StackView, globalItem: var): void {
            const depth = layersStack.depth;
            while (strip.depth > depth) {
                strip.pop();
            }
            for (let i = strip.depth; i < depth; ++i) {
                strip.push(globalItem(layersStack.get(i, T.StackView.DontLoad)) ?? emptyStripItem);
            }
            const topItem = globalItem(layersStack.get(depth - 1, T.StackView.DontLoad));
            if (!topItem || topItem !== strip.currentItem) {
                strip.replace(topItem ?? emptyStripItem);
            }
            // An entry that comes back does not always fade in again.
            if (strip.currentItem) {
                strip.currentItem.opacity = 1;
            }
        }
    }

    QQC2.StackView {
        id: layerHeaderStack

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: currentItem ? currentItem.implicitHeight : 0
        z: 100

        pushEnter: StripFade { from: 0; to: 1 }
        pushExit: StripFade { from: 1; to: 0 }
        popEnter: StripFade { from: 0; to: 1 }
        popExit: StripFade { from: 1; to: 0 }
        replaceEnter: StripFade { from: 0; to: 1 }
        replaceExit: StripFade { from: 1; to: 0 }
    }

    QQC2.StackView {
        id: layerFooterStack

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: currentItem ? currentItem.implicitHeight : 0
        z: 100

        pushEnter: StripFade { from: 0; to: 1 }
        pushExit: StripFade { from: 1; to: 0 }
        popEnter: StripFade { from: 0; to: 1 }
        popExit: StripFade { from: 1; to: 0 }
        replaceEnter: StripFade { from: 0; to: 1 }
        replaceExit: StripFade { from: 1; to: 0 }
    }

    component StripFade: Transition {
        property alias from: fade.from
        property alias to: fade.to

        OpacityAnimator {
            id: fade
            duration: Units.longDuration
            easing.type: Easing.InOutCubic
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

        anchors.left: parent.left
        anchors.top: layerHeaderStack.bottom
        anchors.right: parent.right
        anchors.bottom: layerFooterStack.top
        z: 99

        onDepthChanged: layersLogic.syncStrips()
        // A replaced layer brings its own header and footer.
        onCurrentItemChanged: {
            if (layerHeaderStack.depth === depth
                    && (layersLogic.stripBehind(layerHeaderStack, layersLogic.globalHeader)
                        || layersLogic.stripBehind(layerFooterStack, layersLogic.globalFooter))) {
                layersLogic.syncStrips();
            }
        }

        pushEnter: Transition {
            ParallelAnimation {
                // Not an animator: the item would show at full opacity for
                // a moment before the fade starts.
                PropertyAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: Units.longDuration
                    easing.type: Easing.InOutCubic
                }
                YAnimator {
                    from: root.height / 2
                    to: 0
                    duration: Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
        pushExit: Transition {
            OpacityAnimator {
                from: 1
                to: 0
                duration: Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
        popEnter: Transition {
            OpacityAnimator {
                from: 0
                to: 1
                duration: Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
        popExit: Transition {
            ParallelAnimation {
                OpacityAnimator {
                    from: 1
                    to: 0
                    duration: Units.longDuration
                    easing.type: Easing.InOutCubic
                }
                YAnimator {
                    from: 0
                    to: root.height / 2
                    duration: Units.longDuration
                    easing.type: Easing.InCubic
                }
            }
        }
        replaceEnter: Transition {
            ParallelAnimation {
                OpacityAnimator {
                    from: 0
                    to: 1
                    duration: Units.longDuration
                    easing.type: Easing.InOutCubic
                }
                YAnimator {
                    from: root.height / 2
                    to: 0
                    duration: Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
        replaceExit: Transition {
            ParallelAnimation {
                OpacityAnimator {
                    from: 1
                    to: 0
                    duration: Units.longDuration
                    easing.type: Easing.InCubic
                }
                YAnimator {
                    from: 0
                    to: -root.height / 2
                    duration: Units.longDuration
                    easing.type: Easing.InOutCubic
                }
            }
        }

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

            QQC2.Control {
                id: sidebarControl

                Layout.fillHeight: true
                visible: contentItem !== null
                leftPadding: root.leftSidebar ? root.leftSidebar.leftPadding : 0
                topPadding: root.leftSidebar ? root.leftSidebar.topPadding : 0
                rightPadding: root.leftSidebar ? root.leftSidebar.rightPadding : 0
                bottomPadding: root.leftSidebar ? root.leftSidebar.bottomPadding : 0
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
        source: Qt.resolvedUrl("private/globaltoolbar/PageRowGlobalToolBarUI.qml")
    }
}
