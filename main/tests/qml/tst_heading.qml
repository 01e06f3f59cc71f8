import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "Heading"
    when: windowShown
    visible: true

    Component {
        id: headingComponent
        Heading {
            text: "Title"
        }
    }

    function init() {
        failOnWarning(/.?/)
        Harness.setFontPointSize(10)
    }

    function cleanup() {
        Harness.reset()
    }

    function test_levels_data() {
        return [
            { tag: "0", level: 0, pointSize: 10 },
            { tag: "1", level: 1, pointSize: 13.5 },
            { tag: "2", level: 2, pointSize: 12 },
            { tag: "3", level: 3, pointSize: 11.5 },
            { tag: "4", level: 4, pointSize: 11 },
            { tag: "5", level: 5, pointSize: 10 },
            { tag: "6", level: 6, pointSize: 10 },
        ]
    }

    function test_levels(data) {
        const heading = createTemporaryObject(headingComponent, testCase, { level: data.level })
        fuzzyCompare(heading.font.pointSize, data.pointSize, 0.01)
    }

    function test_types_data() {
        return [
            { tag: "Normal", type: Heading.Type.Normal, weight: Font.Normal, opacity: 1 },
            { tag: "Primary", type: Heading.Type.Primary, weight: Font.DemiBold, opacity: 1 },
            { tag: "Secondary", type: Heading.Type.Secondary, weight: Font.Normal, opacity: 0.7 },
        ]
    }

    function test_types(data) {
        const heading = createTemporaryObject(headingComponent, testCase, { type: data.type })
        compare(heading.font.weight, data.weight)
        compare(heading.opacity, data.opacity)
        compare(heading.Accessible.role, Accessible.Heading)
    }
}
