import QtQuick
import QtQuick.Controls
import QtTest
import org.vyx.tessaryn.layouts

TestCase {
    id: testCase
    name: "HeaderFooterLayout"
    when: windowShown

    // TestCase itself is hidden, and visibility decides the layout.
    readonly property Item host: parent

    Component {
        id: layoutComponent
        HeaderFooterLayout {
            width: 300
            height: 400
            header: Item { implicitWidth: 120; implicitHeight: 50 }
            contentItem: Item { implicitWidth: 200; implicitHeight: 100 }
            footer: Item { implicitWidth: 80; implicitHeight: 40 }
        }
    }

    Component {
        id: partComponent
        Item {}
    }

    Component {
        id: toolBarComponent
        ToolBar {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_stacksParts_data() {
        return [
            { tag: "all visible", headerVisible: true, footerVisible: true, contentY: 50, contentHeight: 310 },
            { tag: "hidden header", headerVisible: false, footerVisible: true, contentY: 0, contentHeight: 360 },
            { tag: "hidden footer", headerVisible: true, footerVisible: false, contentY: 50, contentHeight: 350 },
        ]
    }

    function test_stacksParts(data) {
        const layout = createTemporaryObject(layoutComponent, host)
        layout.header.visible = data.headerVisible
        layout.footer.visible = data.footerVisible
        layout.forceLayout()

        compare(layout.header.y, 0)
        compare(layout.header.width, 300)
        compare(layout.contentItem.y, data.contentY)
        compare(layout.contentItem.width, 300)
        compare(layout.contentItem.height, data.contentHeight)
        // A hidden footer keeps its place at the bottom.
        compare(layout.footer.y, 360)
        compare(layout.footer.width, 300)
    }

    function test_relayoutOnPolish() {
        const layout = createTemporaryObject(layoutComponent, host)
        layout.height = 500
        tryCompare(layout.footer, "y", 460)
        compare(layout.contentItem.height, 410)

        layout.header.implicitHeight = 70
        tryCompare(layout.contentItem, "y", 70)
        compare(layout.contentItem.height, 390)
    }

    // A layout whose own geometry follows what it lays out (the header slid
    // out of view by a top margin of minus the content's y), sized after it
    // was made: every request made while it lays out still reaches a polish.
    Component {
        id: slidingHostComponent
        Item {
            readonly property HeaderFooterLayout layout: slidingLayout
            width: 8
            height: 200

            HeaderFooterLayout {
                id: slidingLayout
                anchors.fill: parent
                anchors.topMargin: slidingLayout.contentItem ? -slidingLayout.contentItem.y : 0
                header: Item { implicitHeight: 30; height: 30 }
                contentItem: Item { implicitHeight: 100 }
            }
        }
    }

    function test_settlesWithoutForceLayout_data() {
        return [
            { tag: "in the window", later: false },
            { tag: "put in the window later", later: true },
        ]
    }

    function test_settlesWithoutForceLayout(data) {
        const slidingHost = createTemporaryObject(slidingHostComponent, data.later ? null : host)
        slidingHost.width = 40
        if (data.later) {
            slidingHost.parent = host
        }
        const layout = slidingHost.layout
        tryCompare(layout.contentItem, "width", 40)
        tryCompare(layout, "y", -30)
        compare(layout.header.width, 40)
        compare(layout.contentItem.y, 30)
        compare(layout.contentItem.height, 200)
        slidingHost.width = 60
        tryCompare(layout.contentItem, "width", 60)
    }

    function test_implicitSize() {
        const layout = createTemporaryObject(layoutComponent, host)
        layout.header.implicitHeight = 20
        layout.footer.implicitHeight = 30
        layout.forceLayout()
        compare(layout.implicitHeight, 150)
        compare(layout.implicitWidth, 200)

        layout.header.visible = false
        layout.contentItem.visible = false
        layout.forceLayout()
        compare(layout.implicitHeight, 30)
        compare(layout.implicitWidth, 80)
    }

    function test_forceLayoutWithNothingPending() {
        const layout = createTemporaryObject(layoutComponent, host)
        layout.contentItem.y = 7
        layout.forceLayout()
        compare(layout.contentItem.y, 7)
    }

    function test_partsBecomeChildren() {
        const layout = createTemporaryObject(layoutComponent, host)
        compare(layout.header.parent, layout)
        compare(layout.header.z, 1)
        compare(layout.footer.z, 1)
        compare(layout.contentItem.z, 0)

        const raised = createTemporaryObject(partComponent, host, { z: 3, implicitHeight: 60 })
        const headerSpy = signalSpy.createObject(layout, { target: layout, signalName: "headerChanged" })
        const oldHeader = layout.header
        layout.header = raised
        compare(headerSpy.count, 1)
        compare(raised.parent, layout)
        compare(raised.z, 3)
        compare(oldHeader.parent, null)

        layout.header = raised
        compare(headerSpy.count, 1)

        waitForItemPolished(layout)
        compare(layout.contentItem.y, 60)
        // The former header no longer moves the layout.
        oldHeader.implicitHeight = 90
        verify(!isPolishScheduled(layout))
    }

    function test_controlBarsTakeTheirPosition() {
        const layout = createTemporaryObject(layoutComponent, host)
        const header = createTemporaryObject(toolBarComponent, testCase, { position: ToolBar.Footer })
        const footer = createTemporaryObject(toolBarComponent, testCase)
        layout.header = header
        layout.footer = footer
        compare(header.position, ToolBar.Header)
        compare(footer.position, ToolBar.Footer)
        compare(header.z, 1)
    }

    function test_destroyedPartReadsNull() {
        const layout = createTemporaryObject(layoutComponent, host)
        const footer = layout.footer
        footer.destroy()
        tryVerify(() => layout.footer === null)
        layout.height = 200
        tryCompare(layout.contentItem, "height", 150)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
