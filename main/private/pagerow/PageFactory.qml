import QtQuick
import QtQuick.Templates as T
import org.vyx.tessaryn

// Makes the pages of a row and inserts them into its view. Pages made here
// are its children until they enter the view, so that the script engine,
// which owns them, keeps them alive. An item, since making an item with a
// parent that is not one warns.
Item {
    id: factory

    // The row's view. Declared in the row's file, it also resolves relative
    // URLs against that file.
    required property ColumnView view

    // Components made from URL strings, kept for the row's lifetime.
    readonly property var componentCache: ({})

    visible: false

    function verifyPages(pages, properties): bool {
        function validPage(page) {
            if (page instanceof Item && view.containsItem(page)) {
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
            // Relative to the row's file. An empty URL makes no component.
            componentCache[url] = Qt.createComponent(url ? Qt.resolvedUrl(url, view) : url);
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
        const created = component.createObject(factory, properties || {});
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
        view.insertItem(position, item as Item);
        return item;
    }

    // Inserts the pages at position, an array's last one the main page,
    // which it returns.
    function insertPage_unchecked(position, page, properties) {
        // Every page from position on goes first.
        view.pop(position - 1);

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

        return initAndInsertPage(position, mainPage, mainProperties);
    }
}
