import QtQuick
import QtTest
import org.vyx.tessaryn

TestCase {
    id: testCase
    name: "Separator"
    width: 200
    height: 200
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: separatorComponent
        Separator {}
    }

    // What a separator on this theme should look like.
    function frameColor(theme, balance) {
        return ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, balance)
    }

    function test_defaults() {
        const separator = createTemporaryObject(separatorComponent, testCase)
        compare(separator.weight, Separator.Weight.Normal)
        compare(Separator.Weight.Light, 0)
        compare(Separator.Weight.Normal, 1)
        compare(separator.implicitWidth, 1)
        compare(separator.implicitHeight, 1)
        compare(separator.Accessible.role, Accessible.Separator)
    }

    function test_weight_data() {
        return [
            { tag: "normal", weight: Separator.Weight.Normal, light: false },
            { tag: "light", weight: Separator.Weight.Light, light: true },
        ]
    }

    function test_weight(data) {
        const separator = createTemporaryObject(separatorComponent, testCase, { weight: data.weight })
        const theme = separator.Theme
        verify(theme.frameContrast !== theme.lightFrameContrast)
        compare(separator.color, frameColor(theme, data.light ? theme.lightFrameContrast : theme.frameContrast))
        // Neither end of the interpolation.
        verify(!Qt.colorEqual(separator.color, theme.backgroundColor))
        verify(!Qt.colorEqual(separator.color, theme.textColor))
    }

    Component {
        id: headerComponent
        Item {
            property alias separator: separator
            Theme.colorSet: Theme.Header
            Theme.inherit: false
            Separator { id: separator }
        }
    }

    function test_followsTheColourSet() {
        const header = createTemporaryObject(headerComponent, testCase)
        const separator = header.separator
        compare(separator.Theme.backgroundColor, header.Theme.backgroundColor)
        compare(separator.color, frameColor(header.Theme, header.Theme.frameContrast))

        const plain = createTemporaryObject(separatorComponent, testCase)
        verify(!Qt.colorEqual(plain.Theme.backgroundColor, header.Theme.backgroundColor))
        verify(!Qt.colorEqual(separator.color, plain.color))

        // Colour changes of the theme reach the line.
        header.Theme.backgroundColor = "black"
        header.Theme.textColor = "white"
        tryCompare(separator, "color", frameColor(header.Theme, header.Theme.frameContrast))
        // frameContrast (0.2) of the way from black to white.
        compare(header.Theme.frameContrast, 0.2)
        compare(separator.color.toString(), "#333333")
    }
}
