import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// The layer stack and its header and footer strips.
TestCase {
    id: testCase

    name: "Layers"
    when: windowShown
    visible: true
    width: 400
    height: 300

    readonly property url layerPageUrl: Qt.resolvedUrl("data/LayerPage.qml")

    Component {
        id: rowComponent

        PageRow {
            anchors.fill: parent
            columnView.scrollDuration: 0
        }
    }

    Component {
        id: plainPageComponent

        QQC2.Page {}
    }

    // A layer with a 30-pixel header and a 20-pixel footer.
    Component {
        id: headerFooterPageComponent

        Page {
            globalToolBarStyle: ApplicationHeaderStyle.None
            titleDelegate: Component {
                Item {
                    implicitHeight: 30
                }
            }
            ColumnView.globalFooter: Item {
                implicitHeight: 20
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setDesktop();
        Harness.useShortDurations(20);
    }

    function cleanup() {
        Harness.reset();
    }

    function makeRow() {
        const row = createTemporaryObject(rowComponent, testCase);
        verify(row);
        row.push(plainPageComponent);
        return row;
    }

    // The strips are the stacks beside the layers: the header strip at the
    // row's top, the footer strip at its bottom.
    function strips(row) {
        return Array.from(row.children).filter(child => child instanceof QQC2.StackView && child !== row.layers);
    }

    function headerStrip(row) {
        return strips(row).find(strip => strip.y === 0 && strip.y + strip.height <= row.layers.y);
    }

    function footerStrip(row) {
        return strips(row).find(strip => strip.y >= row.layers.y + row.layers.height);
    }

    // The strips stand above the layers, each as high as its top entry;
    // the base layer reaches the row's top edge over the empty header strip.
    function test_stripsAroundTheLayers() {
        const row = makeRow();
        const header = headerStrip(row);
        const footer = footerStrip(row);
        compare(header.z, 100);
        compare(footer.z, 100);
        compare(header.height, 0);
        compare(footer.height, 0);
        compare(header.depth, 1);
        compare(footer.depth, 1);
        compare(row.layers.y, 0);
        compare(row.layers.height, 300);
        compare(row.columnView.mapToItem(row, 0, 0).y, 0);
        compare(row.columnView.height, 300);

        const layer = row.layers.push(headerFooterPageComponent);
        compare(header.depth, 2);
        compare(footer.depth, 2);
        compare(header.currentItem, layer.ColumnView.globalHeader);
        compare(footer.currentItem, layer.ColumnView.globalFooter);
        compare(header.height, 30);
        compare(footer.height, 20);
        compare(row.layers.y, 30);
        compare(row.layers.height, 250);
        // The row of pages still starts at the row's top edge while it fades.
        verify(row.layers.busy);
        compare(row.columnView.mapToItem(row, 0, 0).y, 0);
        compare(row.columnView.height, 280);
        tryCompare(layer, "y", 0);
        tryCompare(layer, "opacity", 1);
    }

    // A layer without a header or footer gets empty entries, and so does
    // the base layer once a layer above it goes.
    function test_placeholders() {
        const row = makeRow();
        const header = headerStrip(row);
        const initial = header.currentItem;
        const first = row.layers.push(plainPageComponent);
        compare(header.depth, 2);
        compare(header.height, 0);
        const placeholder = header.currentItem;
        verify(placeholder !== initial);
        compare(placeholder.implicitHeight, 0);

        row.layers.push(headerFooterPageComponent);
        compare(header.depth, 3);
        compare(header.height, 30);
        row.layers.pop();
        compare(header.depth, 2);
        compare(header.height, 0);
        row.layers.pop();
        compare(row.layers.depth, 1);
        compare(header.depth, 1);
        compare(header.height, 0);
        verify(first);
    }

    // Popping fades the header out; the strip ends at height 0, fully
    // opaque, so that the next header shows at once.
    function test_popAnimatesTheHeaderOut() {
        const row = makeRow();
        const header = headerStrip(row);
        const layer = row.layers.push(layerPageUrl);
        compare(header.height, 30);
        const layerHeader = header.currentItem;
        tryCompare(layerHeader, "opacity", 1);
        tryVerify(() => !header.busy);

        let lowest = 1;
        layerHeader.opacityChanged.connect(() => lowest = Math.min(lowest, layerHeader.opacity));
        row.layers.pop();
        verify(header.busy);
        tryVerify(() => !header.busy && !row.layers.busy);
        verify(lowest < 1);
        compare(header.height, 0);
        compare(header.currentItem.opacity, 1);
        compare(row.layers.y, 0);
        compare(row.layers.currentItem.columnView, row.columnView);
        verify(layer === null || layer.parent !== row.layers);
    }

    // The layer fades in over the row, which is hidden once it is covered,
    // and the row comes back when the layer goes.
    function test_layerTransitions() {
        Harness.useShortDurations(200);
        const row = makeRow();
        const layer = row.layers.push(plainPageComponent);
        let faintest = 1;
        layer.opacityChanged.connect(() => faintest = Math.min(faintest, layer.opacity));
        tryVerify(() => !row.layers.busy);
        compare(layer.y, 0);
        compare(layer.opacity, 1);
        verify(faintest < 0.5, "faded in from " + faintest);
        compare(row.layers.get(0, QQC2.StackView.DontLoad).visible, false);

        row.layers.pop();
        tryVerify(() => !row.layers.busy);
        compare(row.layers.currentItem.opacity, 1);
        compare(row.layers.currentItem.visible, true);
    }

    // The base layer is never cleared away.
    function test_clear_data() {
        return [
            { tag: "no layer", layers: 0 },
            { tag: "three layers", layers: 3 },
        ];
    }

    function test_clear(data) {
        const row = makeRow();
        for (let i = 0; i < data.layers; ++i) {
            row.layers.push(i === 1 ? headerFooterPageComponent : plainPageComponent);
        }
        compare(row.layers.depth, data.layers + 1);
        row.layers.clear();
        compare(row.layers.depth, 1);
        compare(row.layers.currentItem.columnView, row.columnView);
        compare(row.depth, 1);
        compare(headerStrip(row).depth, 1);
        compare(footerStrip(row).depth, 1);
        tryCompare(headerStrip(row), "height", 0);
        compare(footerStrip(row).height, 0);
        tryVerify(() => !row.layers.busy);
        compare(row.layers.currentItem.visible, true);
    }

    // A replaced layer's header and footer replace the strips' top entries.
    function test_replace_data() {
        return [
            { tag: "a plain layer by one with a header", first: plainPageComponent, second: headerFooterPageComponent,
              header: 30, footer: 20 },
            { tag: "a layer with a header by a plain one", first: headerFooterPageComponent, second: plainPageComponent,
              header: 0, footer: 0 },
        ];
    }

    function test_replace(data) {
        const row = makeRow();
        row.layers.push(data.first);
        const layer = row.layers.replace(data.second);
        compare(row.layers.depth, 2);
        compare(headerStrip(row).depth, 2);
        compare(footerStrip(row).depth, 2);
        tryCompare(headerStrip(row), "height", data.header);
        tryCompare(footerStrip(row), "height", data.footer);
        if (data.header) {
            compare(headerStrip(row).currentItem, layer.ColumnView.globalHeader);
        }
        tryVerify(() => !headerStrip(row).busy && !row.layers.busy);
        compare(headerStrip(row).currentItem.opacity, 1);
    }
}
