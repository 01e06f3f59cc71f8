import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.primitives as Primitives
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "ListSectionHeader"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: headerComponent
        ListSectionHeader {
            width: 300
            text: "Section"
        }
    }

    Component {
        id: withItemsComponent
        ListSectionHeader {
            width: 300
            text: "Section"
            Rectangle {
                objectName: "first"
                implicitWidth: 20
                implicitHeight: 10
            }
            Rectangle {
                objectName: "second"
                implicitWidth: 30
                implicitHeight: 10
            }
        }
    }

    Component {
        id: replacedComponent
        ListSectionHeader {
            width: 300
            contentItem: QQC2.Label {
                text: "Own"
            }
        }
    }

    Component {
        id: listComponent
        ListView {
            width: 300
            height: 300
            model: ["a", "a", "b"]
            delegate: QQC2.Label {
                required property string modelData
                text: modelData
            }
            section.property: "modelData"
            section.delegate: ListSectionHeader {
                required property string section
                width: ListView.view.width
                text: section
            }
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Harness.reset()
    }

    function partsOf(header) {
        const row = header.contentItem
        return {
            row: row,
            heading: row.children.find(child => child instanceof Heading),
            line: row.children.find(child => child instanceof Primitives.Separator),
        }
    }

    function test_settings() {
        const header = createTemporaryObject(headerComponent, testCase)
        const parts = partsOf(header)
        verify(!header.hoverEnabled)
        verify(!header.activeFocusOnTab)
        compare(header.background.children.length, 0)
        compare(header.topPadding, Units.largeSpacing + Units.smallSpacing)
        compare(parts.row.spacing, Units.largeSpacing)
        compare(parts.heading.level, 5)
        compare(parts.heading.type, Heading.Primary)
        compare(parts.heading.font.weight, Font.Bold)
        compare(parts.heading.opacity, 0.7)
        compare(parts.heading.text, "Section")
        verify(parts.heading.Accessible.ignored)
        verify(parts.line.Accessible.ignored)
    }

    function test_label() {
        const header = createTemporaryObject(headerComponent, testCase)
        header.label = "Renamed"
        compare(header.text, "Renamed")
        compare(partsOf(header).heading.text, "Renamed")
        header.text = "Again"
        compare(header.label, "Again")
    }

    function test_lineFillsTheRow() {
        const header = createTemporaryObject(headerComponent, testCase)
        const parts = partsOf(header)
        waitForItemPolished(parts.row)
        verify(!parts.heading.truncated)
        compare(parts.line.x, parts.heading.width + Units.largeSpacing)
        compare(parts.line.x + parts.line.width, parts.row.width)
        verify(Math.abs(parts.line.y + parts.line.height / 2 - parts.row.height / 2) <= 0.5)
    }

    function test_longNameElided() {
        const header = createTemporaryObject(headerComponent, testCase, {
            text: "A section name far too long to fit in the width of this header at all"
        })
        const parts = partsOf(header)
        waitForItemPolished(parts.row)
        verify(parts.heading.truncated)
        verify(parts.heading.x + parts.heading.width <= parts.row.width)
        verify(parts.heading.width >= parts.row.width - Units.largeSpacing)
        compare(parts.line.width, 0)
    }

    function test_declaredItemsAfterTheLine() {
        const header = createTemporaryObject(withItemsComponent, testCase)
        const parts = partsOf(header)
        waitForItemPolished(parts.row)
        const first = parts.row.children.find(child => child.objectName === "first")
        const second = parts.row.children.find(child => child.objectName === "second")
        compare(parts.row.children.indexOf(first), 2)
        compare(first.x, parts.line.x + parts.line.width + Units.largeSpacing)
        compare(second.x, first.x + first.width + Units.largeSpacing)
        compare(second.x + second.width, parts.row.width)
        compare(parts.line.width, parts.row.width - parts.heading.width - 50 - 3 * Units.largeSpacing)
    }

    function test_replacedContentItem() {
        const header = createTemporaryObject(replacedComponent, testCase)
        compare(header.contentItem.text, "Own")
        verify(!header.hoverEnabled)
        compare(header.background.children.length, 0)
        compare(header.topPadding, Units.largeSpacing + Units.smallSpacing)
    }

    function test_sectionDelegate() {
        const list = createTemporaryObject(listComponent, testCase)
        waitForItemPolished(list)
        const headers = list.contentItem.children.filter(child => child instanceof ListSectionHeader)
        compare(headers.map(header => header.text).sort().join(" "), "a b")
    }
}
