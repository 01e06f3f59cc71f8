import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Keeps the header and footer strips in step with the layers: one entry per
// layer, its global header or footer or an empty item, the top layer's on
// top.
QtObject {
    id: sync

    required property QQC2.StackView layers
    required property QQC2.StackView header
    required property QQC2.StackView footer

    // New empty entries, for layers without a header or footer.
    readonly property Component placeholder: Component {
        Item {
            readonly property bool stripPlaceholder: true
        }
    }

    function globalHeader(layer: Item): Item {
        return layer?.ColumnView.globalHeader ?? null;
    }

    function globalFooter(layer: Item): Item {
        return layer?.ColumnView.globalFooter ?? null;
    }

    function syncStrips(): void {
        syncStrip(header, globalHeader);
        syncStrip(footer, globalFooter);
    }

    // A replaced layer brings its own header and footer, while the depth
    // stays.
    function followCurrentLayer(): void {
        if (header.depth === layers.depth
                && (stripBehind(header, globalHeader) || stripBehind(footer, globalFooter))) {
            syncStrips();
        }
    }

    // Whether a strip's top entry is not the top layer's.
    function stripBehind(strip: QQC2.StackView, globalItem: var): bool {
        const topItem = globalItem(layers.currentItem);
        if (topItem) {
            return topItem !== strip.currentItem;
        }
        return !(strip.currentItem?.stripPlaceholder ?? false);
    }

    function syncStrip(strip: QQC2.StackView, globalItem: var): void {
        const depth = layers.depth;
        while (strip.depth > depth) {
            strip.pop();
        }
        for (let i = strip.depth; i < depth; ++i) {
            strip.push(globalItem(layers.get(i, T.StackView.DontLoad)) ?? placeholder);
        }
        const topItem = globalItem(layers.get(depth - 1, T.StackView.DontLoad));
        if (!topItem || topItem !== strip.currentItem) {
            strip.replace(topItem ?? placeholder);
        }
        // An entry that comes back does not always fade in again.
        if (strip.currentItem) {
            strip.currentItem.opacity = 1;
        }
    }
}
