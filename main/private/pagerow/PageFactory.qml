pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know.
// qmllint disable compiler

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

    // Whether a single page can be made or taken.
    function validPage(page: var): bool {
        if ((page as Item) !== null && factory.view.containsItem(page as Item)) {
            console.log(`Page ${page} is already in the PageRow`);
            return false;
        }
        return (page as T.Page) !== null || (page as Component) !== null || typeof page === "string"
            || (typeof page === "object" && page !== null && typeof page.toString === "function"
                && typeof page.toString() === "string");
    }

    function verifyPages(pages: var, properties: var): bool {
        if (Array.isArray(pages)) {
            // An array must hold at least one page, each of which can be made.
            if (pages.length === 0 || !pages.every(page => factory.validPage(page))) {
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

    function getPageComponent(page: var): Component {
        if (page.createObject) {
            return page;
        }
        if (typeof page === "string") {
            return cachedComponent(page);
        }
        if (typeof page === "object" && (page as Item) === null && page.toString !== undefined) {
            return cachedComponent(page.toString());
        }
        return null;
    }

    function initPage(page: var, properties: var): var {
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
        if (created && (created as Item) === null) {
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

    function initAndInsertPage(position: int, page: var, properties: var): var {
        const item = initPage(page, properties);
        view.insertItem(position, item as Item);
        return item;
    }

    // Inserts the pages at position, an array's last one the main page,
    // which it returns.
    function insertPage_unchecked(position: int, page: var, properties: var): var {
        // Every page from position on goes first; an append removes none.
        if (position < view.count) {
            view.pop(position - 1);
        }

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
