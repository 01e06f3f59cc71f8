import QtQuick
import QtTest
import org.vyx.tessaryn.platform

TestCase {
    id: testCase

    name: "Theme"

    Component {
        id: treeComponent

        Item {
            property alias inheritingChild: inheritingChild
            property alias grandChild: grandChild
            property alias complementaryChild: complementaryChild
            property alias leaf: leaf

            Theme.colorSet: Theme.View
            Theme.inherit: false

            Item {
                id: inheritingChild

                // No effect while it inherits.
                Theme.colorSet: Theme.Complementary

                Item {
                    id: grandChild
                }
            }

            Item {
                id: complementaryChild

                Theme.colorSet: Theme.Complementary
                Theme.inherit: false

                Rectangle {
                    id: leaf
                    color: Theme.backgroundColor
                }
            }
        }
    }

    Component {
        id: colorSetComponent

        Item {
            property int set

            Theme.colorSet: set
            Theme.inherit: false
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function compareColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), `${what}: ${actual} is not ${expected}`)
    }

    function createTree() {
        const tree = createTemporaryObject(treeComponent, testCase)
        verify(tree)
        wait(0)
        return tree
    }

    function test_enumerations() {
        compare([Theme.View, Theme.Window, Theme.Button, Theme.Selection, Theme.Tooltip, Theme.Complementary, Theme.Header],
                [0, 1, 2, 3, 4, 5, 6])
        compare([Theme.Normal, Theme.Active, Theme.Disabled, Theme.Inactive], [0, 0, 1, 2])
    }

    function test_defaultsPerColorSet_data() {
        return [
            { tag: "View", set: Theme.View, text: "#31363B", background: "#FCFCFC" },
            { tag: "Window", set: Theme.Window, text: "#31363B", background: "#EFF0F1" },
            { tag: "Complementary", set: Theme.Complementary, text: "#EFF0F1", background: "#31363B" },
            { tag: "Header", set: Theme.Header, text: "#232629", background: "#E3E5E7" },
        ]
    }

    function test_defaultsPerColorSet(data) {
        const item = createTemporaryObject(colorSetComponent, testCase, { set: data.set })
        compare(item.Theme.colorSet, data.set)
        compareColor(item.Theme.textColor, data.text, "textColor")
        compareColor(item.Theme.backgroundColor, data.background, "backgroundColor")
    }

    // inherit: false makes an item own its colour set; the items below
    // follow it, and writing colorSet on them changes nothing.
    function test_colorSetWithInheritFalse() {
        const tree = createTree()
        compareColor(tree.Theme.backgroundColor, "#FCFCFC", "container")
        compare(tree.inheritingChild.Theme.colorSet, Theme.View)
        compare(tree.grandChild.Theme.colorSet, Theme.View)
        compareColor(tree.grandChild.Theme.backgroundColor, "#FCFCFC", "grand child")
        compareColor(tree.complementaryChild.Theme.textColor, "#EFF0F1", "complementary child")
        compareColor(tree.leaf.color, "#31363B", "leaf")

        tree.inheritingChild.Theme.colorSet = Theme.Header
        compare(tree.inheritingChild.Theme.colorSet, Theme.View)
        tree.inheritingChild.Theme.inherit = false
        compare(tree.inheritingChild.Theme.colorSet, Theme.Header)
        tryCompare(tree.grandChild.Theme, "colorSet", Theme.Header)
        compareColor(tree.grandChild.Theme.backgroundColor, "#E3E5E7", "grand child after inherit: false")
    }

    function test_colorSetChangedAndColorsChangedOncePerTurn() {
        const tree = createTree()
        const colorSetSpy = createTemporaryObject(spyComponent, testCase, { target: tree.grandChild.Theme, signalName: "colorSetChanged" })
        const colorsSpy = createTemporaryObject(spyComponent, testCase, { target: tree.grandChild.Theme, signalName: "colorsChanged" })

        tree.Theme.colorSet = Theme.Window
        compare(colorSetSpy.count, 1)
        tree.Theme.highlightColor = "red"
        tree.Theme.textColor = "blue"
        compare(colorsSpy.count, 0)
        tryCompare(colorsSpy, "count", 1)
        wait(10)
        compare(colorsSpy.count, 1)
        compareColor(tree.grandChild.Theme.textColor, "blue", "grand child")
    }

    // Overrides on an owner reach its inheriting items; undefined removes
    // them and the colour set's own colour shows again.
    function test_overrideThenReset() {
        const tree = createTree()
        tree.Theme.highlightColor = "red"
        compareColor(tree.grandChild.Theme.highlightColor, "red", "inheriting item")
        tree.complementaryChild.Theme.backgroundColor = "green"
        tryCompare(tree.leaf, "color", Qt.color("green"))

        tree.Theme.highlightColor = undefined
        compareColor(tree.Theme.highlightColor, "#2196F3", "owner after reset")
        compareColor(tree.grandChild.Theme.highlightColor, "#2196F3", "inheriting item after reset")
        tree.complementaryChild.Theme.backgroundColor = undefined
        tryCompare(tree.leaf, "color", Qt.color("#31363B"))
    }

    // On an inheriting item the override is its own.
    function test_overrideOnInheritingItemStaysLocal() {
        const tree = createTree()
        tree.inheritingChild.Theme.textColor = "red"
        compareColor(tree.inheritingChild.Theme.textColor, "red", "overriding item")
        compareColor(tree.Theme.textColor, "#31363B", "owner")
        compareColor(tree.grandChild.Theme.textColor, "#31363B", "item below")
        tree.inheritingChild.Theme.textColor = undefined
        compareColor(tree.inheritingChild.Theme.textColor, "#31363B", "after reset")
    }

    function test_constantsAndFonts() {
        const tree = createTree()
        compare(tree.Theme.frameContrast, 0.2)
        compare(tree.Theme.lightFrameContrast, 0.1)
        compare(tree.Theme.defaultFont.pointSize, Qt.application.font.pointSize)
        compare(tree.Theme.smallFont.pointSize, Qt.application.font.pointSize - 2)
    }

    function test_attachedOnly() {
        let error = ""
        try {
            Qt.createQmlObject("import org.vyx.tessaryn.platform; Theme {}", testCase)
        } catch (e) {
            error = e.qmlErrors[0].message
        }
        compare(error, "Attached Property")
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
