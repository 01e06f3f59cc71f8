pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of values whose
// type it cannot know, try blocks and closures.
// qmllint disable compiler

// Shows a page as a window, as a dialog over the window or as a layer, and
// gives it closeDialog(). Pages of the application wait in here while a
// window holds them. An item, so that it knows the row's window and overlay.
Item {
    id: host

    // The row, which parents the windows.
    required property Item row
    // The row's layers. Declared in the row's file, they also resolve
    // relative URLs against that file.
    required property QQC2.StackView layers

    // Made on first use, kept for the row's lifetime.
    property Component dialogLayerComponent: null
    // The closable state of every page shown and not released yet.
    readonly property var shownDialogs: []
    readonly property T.ApplicationWindow window: T.ApplicationWindow.window
    readonly property Item overlay: T.Overlay.overlay

    visible: false

    // Gives the page its closeDialog() and lets Escape call it, until
    // release() ends both and runs goHome, which hands a page of the
    // application back. A row that goes first calls close() if
    // closeOnDestruction is set, then release().
    function makeClosable(item: Item, close: var, closeOnDestruction: bool, goHome: var): var {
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
    function releaseAll(): void {
        const dialogs = shownDialogs.slice();
        for (let i = 0; i < dialogs.length; ++i) {
            const dialog = dialogs[i];
            if (dialog.closeOnDestruction) {
                dialog.close();
            }
            dialog.release();
        }
    }

    // Makes the page inside the dialog's content control. Throws as push()
    // does when the page cannot be made.
    function makeDialogPage(content: QQC2.Control, page: var, properties: var): Item {
        const pageItem = page as Item;
        if (pageItem !== null) {
            pageItem.parent = content;
            return pageItem;
        }
        let component = page;
        const made = !page.createObject;
        if (made) {
            component = Qt.createComponent(typeof page === "string" ? Qt.resolvedUrl(page, layers) : page);
        }
        if (component.status === Component.Error) {
            const error = component.errorString();
            if (made) {
                component.destroy();
            }
            throw new Error("Error while loading page: " + error);
        }
        const item = component.createObject(content, properties || {});
        if (made) {
            component.destroy();
        }
        content.contentItem = item;
        return item;
    }

    function showAsDialog(page: var, properties: var): Item {
        if (!dialogLayerComponent) {
            dialogLayerComponent = Qt.createComponent(Qt.resolvedUrl("../MobileDialogLayer.qml"));
        }
        const dialog = dialogLayerComponent.createObject(overlay, {
            width: Qt.binding(() => window.width - Units.gridUnit * 5),
            height: Qt.binding(() => window.height - Units.gridUnit * 5),
            x: Units.gridUnit * 2.5,
            y: Units.gridUnit * 2.5
        });
        const formerParent = (page as Item) !== null ? page.parent : null;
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
            if ((page as Item) !== null && item) {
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

    // Follows a page the row pushed as a layer.
    function showAsLayer(item: Item): Item {
        if (!item) {
            return null;
        }
        const state = makeClosable(item, () => layers.pop(), false);
        // Once the page left the layers, Escape no longer pops others.
        function follow() {
            if (!item || layers.find(layer => layer === item, T.StackView.DontLoad) === null) {
                layers.depthChanged.disconnect(follow);
                state.release();
            }
        }
        layers.depthChanged.connect(follow);
        return item;
    }

    function showAsWindow(page: var, properties: var, windowProperties: var): Item {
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

        const component = Qt.createComponent(Qt.resolvedUrl("../../ApplicationWindow.qml"));
        const window = component.createObject(row, windowProperties);
        component.destroy();
        if (!window) {
            return null;
        }
        // Clearing the window's row hands a page of the application back
        // to its former parent before the window goes. A page without
        // one would be taken for the window row's own and deleted: it
        // waits here meanwhile.
        const formerParent = (page as Item) !== null ? page.parent : null;
        const keptPage = (page as Item) !== null && !formerParent ? page : null;
        if (keptPage) {
            keptPage.parent = host;
        }
        function releaseWindow() {
            window.pageStack.clear();
            if (keptPage && keptPage.parent === host) {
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
}
