pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup, members of values whose type it cannot
// know, try blocks and closures.
// qmllint disable compiler

// An action that shows one page of a page pool on a page stack, and stays
// checked while that page is on the stack.
Action {
    id: root

    property string page
    property PagePool pagePool: null
    // qmllint disable unqualified
    property Item pageStack: typeof applicationWindow === "function" ? applicationWindow().pageStack : null
    // qmllint enable unqualified
    property T.Page basePage: null
    property var initialProperties
    property bool useLayers: false
    // The page stack as a row or a stack view, whose members vary, and the
    // layers of a row.
    readonly property var __stack: pageStack
    readonly property T.StackView __layers: pageStack && pageStack.hasOwnProperty("layers") ? __stack.layers : null

    property Connections __stackConnections: Connections {
        target: root.pageStack

        function onCurrentItemChanged(): void {
            if (root.useLayers) {
                if (root.layerContainsPage()) {
                    root.__layers.clear();
                }
                if (root.checkable) {
                    root.checked = false;
                }
            } else if (root.checkable) {
                root.checked = root.stackContainsPage();
            }
        }
    }

    property Connections __layersConnections: Connections {
        target: root.__layers

        function onCurrentItemChanged(): void {
            if (root.useLayers && root.checkable) {
                root.checked = root.layerContainsPage();
            } else if (root.__layers.depth === 1 && root.stackContainsPage()) {
                root.checked = true;
            }
        }
    }

    function pageItem(): Item {
        return pagePool ? pagePool.pageForUrl(page) : null;
    }

    function layerContainsPage(): bool {
        if (!useLayers || !pageStack || !pageStack.hasOwnProperty("layers")) {
            return false;
        }
        const item = pageItem();
        if (!item) {
            return false;
        }
        const layers = __stack.layers as T.StackView;
        return layers.find(layer => layer === item) !== null;
    }

    function stackContainsPage(): bool {
        if (useLayers || !pageStack || !pageStack.hasOwnProperty("columnView")) {
            return false;
        }
        return __stack.columnView.containsItem(pageItem());
    }

    // Pops the target down to the base page, or clears it.
    function __prepare(stack: var): void {
        if (basePage) {
            stack.pop(basePage);
        } else if (!useLayers) {
            stack.clear();
        }
    }

    checkable: true

    onTriggered: {
        if (page.length === 0 || !pagePool || !pageStack) {
            return;
        }
        const pooled = pageItem();
        const hasLayers = pageStack.hasOwnProperty("layers");

        if (layerContainsPage() && __stack.layers.currentItem !== pooled) {
            // Remove the layers above the page.
            const layers = __stack.layers as T.StackView;
            layers.replace(pooled, pooled);
            return;
        }
        if (stackContainsPage() && hasLayers) {
            __stack.layers.clear();
        }

        const stack = useLayers ? (hasLayers ? __stack.layers : null) : pageStack;
        if (!stack) {
            return;
        }
        if (pooled && stack.currentItem === pooled) {
            return;
        }
        if (initialProperties !== undefined && typeof initialProperties !== "object") {
            console.warn("initialProperties must be of type object");
            return;
        }
        if (typeof stack.pop !== "function" || typeof stack.push !== "function") {
            return;
        }
        const withProperties = initialProperties !== undefined && initialProperties !== null;

        if (pagePool.isLocalUrl(page)) {
            __prepare(stack);
            stack.push(withProperties ? pagePool.loadPageWithProperties(page, initialProperties)
                                      : pagePool.loadPage(page));
        } else {
            const pushLoaded = item => {
                root.__prepare(stack);
                stack.push(item);
            };
            if (withProperties) {
                pagePool.loadPageWithProperties(page, initialProperties, pushLoaded);
            } else {
                pagePool.loadPage(page, pushLoaded);
            }
        }
    }
}
