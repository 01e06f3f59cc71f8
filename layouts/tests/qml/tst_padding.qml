import QtQuick
import QtTest
import org.vyx.tessaryn.layouts

TestCase {
    id: testCase
    name: "Padding"
    when: windowShown

    // TestCase itself is hidden; the content's visibility must not matter.
    readonly property Item host: parent

    readonly property var announced: ["padding", "horizontalPadding", "verticalPadding", "leftPadding", "topPadding",
        "rightPadding", "bottomPadding", "availableWidth", "availableHeight"]

    Component {
        id: paddingComponent
        Padding {
            width: 100
            height: 50
            contentItem: Item {}
        }
    }

    Component {
        id: bareComponent
        Padding {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    // Records the change signals of the paddings in the order they come.
    function recordSignals(padding) {
        const log = []
        for (const name of announced) {
            padding[name + "Changed"].connect(() => log.push(name))
        }
        return log
    }

    function test_precedence_data() {
        return [
            { tag: "padding", set: { padding: 10 }, sides: [10, 10, 10, 10], horizontal: 10, vertical: 10 },
            { tag: "horizontal over padding", set: { padding: 10, horizontalPadding: 4 }, sides: [4, 10, 4, 10], horizontal: 4, vertical: 10 },
            { tag: "vertical over padding", set: { padding: 10, verticalPadding: 3 }, sides: [10, 3, 10, 3], horizontal: 10, vertical: 3 },
            { tag: "explicit zero side", set: { padding: 10, leftPadding: 0 }, sides: [0, 10, 10, 10], horizontal: 10, vertical: 10 },
            { tag: "side over horizontal", set: { padding: 10, horizontalPadding: 4, rightPadding: 1 }, sides: [4, 10, 1, 10], horizontal: 4, vertical: 10 },
            { tag: "every side", set: { padding: 10, horizontalPadding: 4, verticalPadding: 3, leftPadding: 1, topPadding: 2, rightPadding: 5, bottomPadding: 6 },
                sides: [1, 2, 5, 6], horizontal: 4, vertical: 3 },
        ]
    }

    function test_precedence(data) {
        const padding = createTemporaryObject(paddingComponent, host, data.set)
        compare([padding.leftPadding, padding.topPadding, padding.rightPadding, padding.bottomPadding], data.sides)
        compare(padding.horizontalPadding, data.horizontal)
        compare(padding.verticalPadding, data.vertical)
        compare(padding.availableWidth, 100 - data.sides[0] - data.sides[2])
        compare(padding.availableHeight, 50 - data.sides[1] - data.sides[3])
        compare(padding.contentItem.x, data.sides[0])
        compare(padding.contentItem.y, data.sides[1])
        compare(padding.contentItem.width, padding.availableWidth)
        compare(padding.contentItem.height, padding.availableHeight)
    }

    // Every write and reset of each padding: on a fresh item and over each
    // value it overrides, with the exact signals and the value read after.
    function test_writesAndResets_data() {
        const rows = [
            { tag: "padding, fresh", change: { padding: 10 }, reads: { padding: 10, leftPadding: 10, bottomPadding: 10 },
                signals: ["padding", "leftPadding", "topPadding", "rightPadding", "bottomPadding", "horizontalPadding",
                    "verticalPadding", "availableWidth", "availableHeight"] },
            { tag: "padding, reset", set: { padding: 10 }, change: { padding: undefined }, reads: { padding: 0, topPadding: 0 },
                signals: ["padding", "leftPadding", "topPadding", "rightPadding", "bottomPadding", "horizontalPadding",
                    "verticalPadding", "availableWidth", "availableHeight"] },
        ]
        const axes = [
            { name: "horizontalPadding", sides: ["leftPadding", "rightPadding"], available: "availableWidth" },
            { name: "verticalPadding", sides: ["topPadding", "bottomPadding"], available: "availableHeight" },
        ]
        // Each axis overrides padding; each side overrides padding and its axis.
        for (const axis of axes) {
            const signals = [...axis.sides, axis.name, axis.available]
            for (const over of [{}, { padding: 10 }]) {
                const label = over.padding === undefined ? "fresh" : "over padding"
                const fallback = over.padding ?? 0
                rows.push({ tag: `${axis.name}, ${label}`, set: over, change: { [axis.name]: 4 },
                    reads: { [axis.name]: 4, [axis.sides[0]]: 4, [axis.sides[1]]: 4 }, signals })
                rows.push({ tag: `${axis.name}, reset ${label}`, set: Object.assign({ [axis.name]: 4 }, over), change: { [axis.name]: undefined },
                    reads: { [axis.name]: fallback, [axis.sides[0]]: fallback, [axis.sides[1]]: fallback }, signals })
            }
            for (const side of axis.sides) {
                const signals = [side, axis.available]
                for (const [label, over, fallback] of [["fresh", {}, 0], ["over padding", { padding: 10 }, 10],
                        [`over ${axis.name}`, { padding: 10, [axis.name]: 4 }, 4]]) {
                    rows.push({ tag: `${side}, ${label}`, set: over, change: { [side]: 7 }, reads: { [side]: 7 }, signals })
                    rows.push({ tag: `${side}, reset ${label}`, set: Object.assign({ [side]: 7 }, over), change: { [side]: undefined },
                        reads: { [side]: fallback }, signals })
                }
            }
        }
        return rows
    }

    function test_writesAndResets(data) {
        const padding = createTemporaryObject(bareComponent, testCase, data.set ?? {})
        const log = recordSignals(padding)
        for (const name in data.change) {
            padding[name] = data.change[name]
        }
        compare(log, data.signals)
        for (const name in data.reads) {
            compare(padding[name], data.reads[name], name)
        }
    }

    // Writes and resets that change no effective value, or change one that
    // both of its sides override.
    function test_announcements_data() {
        return [
            { tag: "same padding again", set: { padding: 10 }, change: p => { p.padding = 10 }, signals: [] },
            { tag: "side equal to its effective value", set: { padding: 10 }, change: p => { p.leftPadding = 10 }, signals: [] },
            { tag: "reset unset side", set: { padding: 10 }, change: p => { p.topPadding = undefined }, signals: [] },
            { tag: "reset unset padding", change: p => { p.padding = undefined }, signals: [] },
            { tag: "reset padding", set: { padding: 10, verticalPadding: 10 }, change: p => { p.padding = undefined },
                signals: ["padding", "leftPadding", "rightPadding", "horizontalPadding", "availableWidth"] },
            // Both sides set on their own: the effective horizontal value
            // still moves and is announced.
            { tag: "horizontal under set sides", set: { leftPadding: 1, rightPadding: 2 }, change: p => { p.horizontalPadding = 7 },
                signals: ["horizontalPadding"] },
            { tag: "padding under set sides", set: { leftPadding: 1, topPadding: 2, rightPadding: 3, bottomPadding: 4 }, change: p => { p.padding = 5 },
                signals: ["padding", "horizontalPadding", "verticalPadding"] },
            { tag: "vertical under set sides", set: { padding: 5, topPadding: 1, bottomPadding: 2 }, change: p => { p.verticalPadding = 8 },
                signals: ["verticalPadding"] },
        ]
    }

    function test_announcements(data) {
        const padding = createTemporaryObject(bareComponent, testCase, data.set ?? {})
        const log = recordSignals(padding)
        data.change(padding)
        compare(log, data.signals)
    }

    function test_explicitSideKeepsItsValue() {
        const padding = createTemporaryObject(paddingComponent, host, { padding: 10 })
        const log = recordSignals(padding)
        padding.leftPadding = 10
        compare(log, [])
        padding.padding = 20
        compare(padding.leftPadding, 10)
        compare(padding.rightPadding, 20)
    }

    function test_implicitSize() {
        const padding = createTemporaryObject(paddingComponent, host, { padding: 5 })
        compare(padding.implicitWidth, 10)
        compare(padding.implicitHeight, 10)

        const content = padding.contentItem
        content.implicitWidth = 40
        content.implicitHeight = 20
        compare(padding.implicitContentWidth, 40)
        compare(padding.implicitContentHeight, 20)
        tryCompare(padding, "implicitWidth", 50)
        compare(padding.implicitHeight, 30)

        // Hidden content still counts.
        content.visible = false
        padding.leftPadding = 15
        tryCompare(padding, "implicitWidth", 60)

        padding.contentItem = null
        compare(padding.implicitContentWidth, 0)
        tryCompare(padding, "implicitWidth", 20)
        compare(padding.implicitHeight, 10)
        compare(content.parent, null)
    }

    function test_followsItsSize() {
        const padding = createTemporaryObject(paddingComponent, host, { padding: 10 })
        availableWidthSpy.clear()
        availableWidthSpy.target = padding
        padding.width = 150
        compare(availableWidthSpy.count, 1)
        compare(padding.availableWidth, 130)
        tryCompare(padding.contentItem, "width", 130)
    }

    function test_negativeAvailableSize() {
        const padding = createTemporaryObject(paddingComponent, host, { width: 10, height: 10, padding: 8 })
        compare(padding.availableWidth, -6)
        compare(padding.availableHeight, -6)
        compare(padding.contentItem.width, -6)
        compare(padding.contentItem.height, -6)
    }

    SignalSpy {
        id: availableWidthSpy
        signalName: "availableWidthChanged"
    }
}
