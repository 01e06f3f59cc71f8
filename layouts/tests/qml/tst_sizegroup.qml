import QtQuick
import QtQuick.Layouts
import QtTest
import org.vyx.tessaryn.layouts

TestCase {
    id: testCase
    name: "SizeGroup"

    Component {
        id: groupComponent
        SizeGroup {}
    }

    Component {
        id: itemComponent
        Item {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    function createItems(sizes) {
        return sizes.map(size => createTemporaryObject(itemComponent, testCase, { implicitWidth: size[0], implicitHeight: size[1] }))
    }

    function preferredSizes(items) {
        return items.map(item => [item.Layout.preferredWidth, item.Layout.preferredHeight])
    }

    function test_modes_data() {
        return [
            { tag: "None", mode: SizeGroup.None, sizes: [[-1, -1], [-1, -1]] },
            { tag: "Width", mode: SizeGroup.Width, sizes: [[30, -1], [30, -1]] },
            { tag: "Height", mode: SizeGroup.Height, sizes: [[-1, 40], [-1, 40]] },
            { tag: "Both", mode: SizeGroup.Both, sizes: [[30, 40], [30, 40]] },
        ]
    }

    function test_modes(data) {
        const group = createTemporaryObject(groupComponent, testCase, { mode: data.mode })
        const items = createItems([[10, 40], [30, 20]])
        group.items = items
        compare(preferredSizes(items), data.sizes)
        compare(group.items.length, 2)
    }

    function test_followsImplicitSizes() {
        const group = createTemporaryObject(groupComponent, testCase, { mode: SizeGroup.Height })
        const items = createItems([[10, 40], [30, 20]])
        group.items = items

        // A width change does not concern a height group.
        items[0].Layout.preferredHeight = 5
        items[1].implicitWidth = 90
        compare(preferredSizes(items), [[-1, 5], [-1, 40]])

        items[1].implicitHeight = 100
        compare(preferredSizes(items), [[-1, 100], [-1, 100]])

        // Only implicit sizes count, so shrinking follows down.
        items[1].implicitHeight = 10
        compare(preferredSizes(items), [[-1, 40], [-1, 40]])
    }

    function test_modeChangeWaitsForRelayout() {
        const group = createTemporaryObject(groupComponent, testCase)
        const items = createItems([[10, 40], [30, 20]])
        group.items = items
        const modeSpy = createTemporaryObject(signalSpy, testCase, { target: group, signalName: "modeChanged" })
        group.mode = SizeGroup.Both
        group.mode = SizeGroup.Both
        compare(modeSpy.count, 1)
        compare(preferredSizes(items), [[-1, -1], [-1, -1]])
        group.relayout()
        compare(preferredSizes(items), [[30, 40], [30, 40]])
    }

    function test_appendUsesTheMode() {
        const group = createTemporaryObject(groupComponent, testCase, { mode: SizeGroup.Width })
        const items = createItems([[10, 40], [30, 20]])
        group.items.push(items[0])
        compare(preferredSizes(items), [[10, -1], [-1, -1]])
        group.items.push(items[1])
        compare(preferredSizes(items), [[30, -1], [30, -1]])
    }

    function test_nullAndDestroyedMembers() {
        const group = createTemporaryObject(groupComponent, testCase, { mode: SizeGroup.Height })
        const items = createItems([[0, 40], [0, 60]])
        group.items = [items[0], null, items[1]]
        compare(group.items.length, 3)
        compare(group.items[1], null)
        compare(preferredSizes(items), [[-1, 60], [-1, 60]])

        items[1].destroy()
        tryVerify(() => group.items[2] === null)
        compare(group.items.length, 3)
        // The rest follow the largest member down when it goes.
        compare(items[0].Layout.preferredHeight, 40)
        group.relayout()
        compare(items[0].Layout.preferredHeight, 40)
    }

    function test_memberWithoutLayoutsImport() {
        const group = createTemporaryObject(groupComponent, testCase, { mode: SizeGroup.Height })
        const items = createItems([[0, 40]])
        // Its file does not import QtQuick.Layouts: it is written to all the same.
        const foreign = createTemporaryQmlObject("import QtQuick; Item { implicitHeight: 70 }", testCase)
        group.items = [items[0], foreign]
        compare(items[0].Layout.preferredHeight, 70)
        compare(foreign.Layout.preferredHeight, 70)
        foreign.implicitHeight = 90
        compare(preferredSizes([items[0], foreign]), [[-1, 90], [-1, 90]])
        foreign.implicitHeight = 10
        compare(preferredSizes([items[0], foreign]), [[-1, 40], [-1, 40]])
    }

    function test_clearStopsReacting() {
        const group = createTemporaryObject(groupComponent, testCase, { mode: SizeGroup.Height })
        const items = createItems([[0, 40], [0, 20]])
        // The same item twice, as nothing is refused.
        group.items = [items[0], items[0], items[1]]
        compare(group.items.length, 3)
        group.items = []
        compare(group.items.length, 0)
        items[0].implicitHeight = 99
        items[1].implicitHeight = 98
        compare(preferredSizes(items), [[-1, 40], [-1, 40]])
    }

    function test_removeLastKeepsOthers() {
        const group = createTemporaryObject(groupComponent, testCase, { mode: SizeGroup.Height })
        const items = createItems([[0, 40], [0, 20], [0, 10]])
        group.items = items
        group.items.pop()
        compare(group.items.length, 2)
        compare(group.items[1], items[1])
        items[1].implicitHeight = 50
        compare(preferredSizes(items), [[-1, 50], [-1, 50], [-1, 40]])
    }

    Component {
        id: declaredGroup
        Item {
            property alias group: group
            property alias first: first
            property alias second: second
            SizeGroup {
                id: group
                mode: SizeGroup.Both
                items: [first, second]
            }
            Item { id: first; implicitWidth: 12; implicitHeight: 8 }
            Item { id: second; implicitWidth: 4; implicitHeight: 16 }
        }
    }

    function test_declared() {
        const root = createTemporaryObject(declaredGroup, testCase)
        compare(preferredSizes([root.first, root.second]), [[12, 16], [12, 16]])
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
