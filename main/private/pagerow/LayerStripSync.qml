pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// Keeps the header and footer strips in step with the layers: one entry per
// layer, its global header or footer or an empty item, the top layer's on
// top.
QtObject {
    id: sync

    required property T.StackView layers
    required property T.StackView header
    required property T.StackView footer

    // New empty entries, for layers without a header or footer.
    readonly property Component placeholder: Component {
        Placeholder {}
    }

    // The layer's global header, or its global footer.
    function globalItem(layer: Item, headers: bool): Item {
        if (!layer) {
            return null;
        }
        const attached = layer.ColumnView;
        return headers ? attached.globalHeader : attached.globalFooter;
    }

    function syncStrips(): void {
        syncStrip(sync.header, true);
        syncStrip(sync.footer, false);
    }

    // A replaced layer brings its own header and footer, while the depth
    // stays.
    function followCurrentLayer(): void {
        if (sync.header.depth === sync.layers.depth
                && (stripBehind(sync.header, true) || stripBehind(sync.footer, false))) {
            syncStrips();
        }
    }

    // Whether a strip's top entry is not the top layer's.
    function stripBehind(strip: T.StackView, headers: bool): bool {
        const topItem = globalItem(sync.layers.currentItem, headers);
        if (topItem) {
            return topItem !== strip.currentItem;
        }
        return (strip.currentItem as Placeholder) === null;
    }

    function syncStrip(strip: T.StackView, headers: bool): void {
        const depth = sync.layers.depth;
        while (strip.depth > depth) {
            strip.pop();
        }
        for (let i = strip.depth; i < depth; ++i) {
            strip.push(globalItem(sync.layers.get(i, T.StackView.DontLoad), headers) ?? sync.placeholder);
        }
        const topItem = globalItem(sync.layers.get(depth - 1, T.StackView.DontLoad), headers);
        if (!topItem || topItem !== strip.currentItem) {
            strip.replace(topItem ?? sync.placeholder);
        }
        // An entry that comes back does not always fade in again.
        if (strip.currentItem) {
            strip.currentItem.opacity = 1;
        }
    }

    component Placeholder: Item {}
}
