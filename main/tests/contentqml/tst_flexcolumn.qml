import QtQuick
import QtQuick.Layouts
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "FlexColumn"
    width: 1200
    height: 600
    visible: true
    when: windowShown

    Component {
        id: flexComponent
        ColumnLayout {
            property alias flex: flex
            FlexColumn {
                id: flex
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 20
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 20
                }
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Harness.reset()
    }

    function makeFlex(width, properties) {
        const holder = createTemporaryObject(flexComponent, testCase, { width: width, height: 400 })
        verify(holder)
        const flex = holder.flex
        for (const key in properties)
            flex[key] = properties[key]
        return flex
    }

    function inner(flex) {
        return flex.children[0]
    }

    function test_placement_data() {
        const pad = Units.largeSpacing
        return [
            { tag: "wide, centred", width: 1200, alignment: Qt.AlignHCenter | Qt.AlignTop, left: pad, right: pad, x: 150, w: 900 },
            { tag: "narrow, centred", width: 400, alignment: Qt.AlignHCenter | Qt.AlignTop, left: pad, right: pad, x: pad, w: 400 - 2 * pad },
            { tag: "left", width: 1200, alignment: Qt.AlignLeft | Qt.AlignTop, left: pad, right: 0, x: pad, w: 900 },
            { tag: "right", width: 1200, alignment: Qt.AlignRight, left: 0, right: pad, x: 1200 - pad - 900, w: 900 },
            { tag: "no horizontal flag", width: 1200, alignment: Qt.AlignTop, left: 0, right: 0, w: 900 },
        ]
    }

    function test_placement(data) {
        const flex = makeFlex(data.width, { alignment: data.alignment })
        const column = inner(flex)
        waitForItemPolished(flex)
        compare(flex.width, data.width)
        compare(column.Layout.leftMargin, data.left)
        compare(column.Layout.rightMargin, data.right)
        tryCompare(column, "width", data.w)
        compare(flex.innerWidth, data.w)
        if (data.x !== undefined)
            tryCompare(column, "x", data.x)
        if (data.alignment & Qt.AlignTop)
            compare(column.y, 0)
        // The declared items went into the inner column.
        compare(column.children.length, 2)
        compare(column.children[0].width, data.w)
    }

    function test_spacingFollowsOuter() {
        const flex = makeFlex(600, {})
        const column = inner(flex)
        flex.spacing = 13
        compare(column.spacing, 13)
        tryCompare(column.children[1], "y", 33)
    }

    function test_maximumWidthAndPadding() {
        const flex = makeFlex(1200, { maximumWidth: 300, padding: 20 })
        const column = inner(flex)
        waitForItemPolished(flex)
        tryCompare(column, "width", 300)
        tryCompare(column, "x", 450)
        // Qualified: unqualified, Center is the item's transform origin.
        compare(FlexColumn.CrossAxis.Left, 0)
        compare(FlexColumn.CrossAxis.Center, 1)
        compare(FlexColumn.CrossAxis.Right, 2)
    }
}
