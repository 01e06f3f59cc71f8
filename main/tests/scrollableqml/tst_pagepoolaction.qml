import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase

    name: "PagePoolAction"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: rowComponent

        PageRow {
            anchors.fill: parent
        }
    }

    Component {
        id: poolComponent

        PagePool {}
    }

    Component {
        id: actionComponent

        PagePoolAction {}
    }

    Component {
        id: pageComponent

        Page {}
    }

    property PageRow row
    property PagePool pool

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
        row = createTemporaryObject(rowComponent, testCase);
        pool = createTemporaryObject(poolComponent, testCase);
    }

    function cleanup() {
        Harness.reset();
    }

    function action(page, properties) {
        return createTemporaryObject(actionComponent, testCase,
            Object.assign({ page: Qt.resolvedUrl(page), pagePool: pool, pageStack: row }, properties ?? {}));
    }

    function test_currentPageUnchanged() {
        const a = action("data/PooledPage.qml");
        a.trigger();
        const pooled = a.pageItem();
        verify(pooled);
        compare(row.depth, 1);
        verify(a.checked);
        a.trigger();
        compare(row.depth, 1);
        compare(row.currentItem, pooled);
        verify(!a.checked, "only the checkable toggle applies");
    }

    function test_basePage_data() {
        return [
            { tag: "basePage keeps page 1", base: true, items: 2 },
            { tag: "without basePage the pooled page alone", base: false, items: 1 },
        ];
    }

    function test_basePage(data) {
        row.push(pageComponent);
        const first = row.currentItem;
        row.push(pageComponent);
        row.push(pageComponent);
        const a = action("data/PooledPage.qml", data.base ? { basePage: first } : {});
        a.trigger();
        compare(row.depth, data.items);
        compare(row.currentItem, a.pageItem());
        if (data.base) {
            compare(row.get(0), first);
        }
    }

    function test_layersAbovePooledLayerGo() {
        const a = action("data/PooledPage.qml", { useLayers: true });
        a.trigger();
        compare(row.layers.depth, 2);
        const pooled = a.pageItem();
        compare(row.layers.currentItem, pooled);
        row.layers.push(pageComponent);
        row.layers.push(pageComponent);
        compare(row.layers.depth, 4);
        a.trigger();
        compare(row.layers.depth, 2);
        compare(row.layers.currentItem, pooled);
    }

    function test_rowPageClosesLayers() {
        const a = action("data/PooledPage.qml");
        a.trigger();
        const pooled = a.pageItem();
        row.layers.push(pageComponent);
        compare(row.layers.depth, 2);
        a.trigger();
        compare(row.layers.depth, 1);
        compare(row.currentItem, pooled);
        verify(a.checked);
    }

    function test_onlyTriggeredChecked() {
        const first = action("data/PooledPage.qml");
        const second = action("data/OtherPage.qml");
        first.trigger();
        verify(first.checked);
        verify(!second.checked);
        second.trigger();
        verify(second.checked);
        verify(!first.checked);
        first.trigger();
        verify(first.checked);
        verify(!second.checked);
    }

    function test_initialProperties() {
        const a = action("data/PooledPage.qml", { initialProperties: { tag: "given" } });
        a.trigger();
        compare(row.currentItem.tag, "given");
    }

    function test_failures_data() {
        return [
            { tag: "not an object", properties: { initialProperties: 3 }, warning: /initialProperties must be of type object/ },
            { tag: "empty page", properties: { page: "" } },
            { tag: "no pool", properties: { pagePool: null } },
            { tag: "layers without layers", properties: { useLayers: true }, stack: true },
        ];
    }

    function test_failures(data) {
        if (data.warning) {
            ignoreWarning(data.warning);
        }
        const props = Object.assign({}, data.properties);
        if (data.stack) {
            props.pageStack = createTemporaryObject(stackComponent, testCase);
        }
        const a = action("data/PooledPage.qml", props);
        a.trigger();
        compare(row.depth, 0);
        if (data.stack) {
            compare(props.pageStack.depth, 0);
        }
    }

    Component {
        id: stackComponent

        QQC2.StackView {}
    }

    function test_stackView() {
        const stack = createTemporaryObject(stackComponent, testCase);
        const a = action("data/PooledPage.qml", { pageStack: stack });
        a.trigger();
        compare(stack.depth, 1);
        compare(stack.currentItem, a.pageItem());
    }
}
