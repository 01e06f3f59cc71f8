import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "InlineViewHeader"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: headerComponent
        InlineViewHeader {
            width: 250
            text: "A rather long title for a header of a list view"
        }
    }

    Component {
        id: actionComponent
        Action {}
    }

    Component {
        id: gridComponent
        GridView {
            width: 300
            height: 200
            cellWidth: 100
            cellHeight: 50
            model: 60
            delegate: Rectangle {
                width: 100
                height: 50
            }
            header: InlineViewHeader {
                width: 300
                text: "Grid"
            }
        }
    }

    Component {
        id: listComponent
        ListView {
            width: 300
            height: 200
            model: 60
            delegate: Rectangle {
                width: 300
                height: 50
            }
            header: InlineViewHeader {
                width: 300
                text: "List"
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Harness.reset()
    }

    function test_actionsLoadTheToolBar() {
        const header = createTemporaryObject(headerComponent, testCase)
        const label = header.contentItem.children[0]
        const loader = header.contentItem.children[1]
        verify(!loader.active)
        compare(loader.item, null)
        verify(label.Layout.fillWidth)
        verify(!isFinite(label.Layout.maximumWidth))
        compare(label.elide, Text.ElideRight)
        tryVerify(() => label.truncated)

        header.actions = [createTemporaryObject(actionComponent, testCase, { text: "Add", "icon.name": "list-add" })]
        verify(loader.active)
        verify(loader.item instanceof ActionToolBar)
        compare(loader.item.alignment, Qt.AlignRight)
        compare(loader.item.actions.length, 1)
        verify(!label.Layout.fillWidth)
        compare(label.Layout.maximumWidth, header.contentItem.width - loader.Layout.minimumWidth)
        compare(loader.Layout.minimumWidth, loader.item.Layout.minimumWidth)
        verify(header.implicitWidth >= Math.ceil(label.implicitWidth) + Math.ceil(loader.Layout.minimumWidth)
               + header.leftPadding + header.rightPadding)
    }

    function test_separatorByPosition_data() {
        return [
            { tag: "header", position: T.ToolBar.Header },
            { tag: "footer", position: T.ToolBar.Footer },
        ]
    }

    function test_separatorByPosition(data) {
        const header = createTemporaryObject(headerComponent, testCase, { position: data.position })
        const separator = header.background.children[0]
        const footer = data.position === T.ToolBar.Footer
        compare(separator.implicitHeight, 1)
        compare(header.topPadding, Units.smallSpacing + (footer ? 1 : 0))
        compare(header.bottomPadding, Units.smallSpacing + (footer ? 0 : 1))
        compare(header.leftPadding, Units.largeSpacing)
        compare(header.rightPadding, Units.smallSpacing)
        compare(separator.width, header.background.width)
        compare(separator.y, footer ? 0 : header.background.height - separator.height)
        compare(header.z, 999)
    }

    function test_gridHeaderStaysOnTop() {
        const grid = createTemporaryObject(gridComponent, testCase)
        const header = grid.headerItem
        verify(header)
        const translate = header.transform[0]
        compare(translate.y, grid.contentY + header.height)
        grid.contentY = 300
        compare(translate.y, 300 + header.height)
        // Drawn at the top edge of the view.
        compare(header.mapToItem(grid, 0, 0).y, 0)
    }

    function test_listHeaderNotTranslated() {
        const list = createTemporaryObject(listComponent, testCase)
        compare(list.headerItem.transform[0].y, 0)
        const loose = createTemporaryObject(headerComponent, testCase)
        compare(loose.transform[0].y, 0)
    }
}
