import QtQuick
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport
import "qrc:/qt/qml/org/vyx/tessaryn/private" as Private

TestCase {
    id: testCase
    name: "DefaultCardBackground"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // Stands in for a control: the background reads these four states.
    Component {
        id: controlComponent
        Item {
            property bool checked: false
            property bool down: false
            property bool highlighted: false
            property bool hovered: false
            property alias background: background
            width: 200
            height: 100
            Private.DefaultCardBackground {
                id: background
                anchors.fill: parent
            }
        }
    }

    Component {
        id: plainParent
        Item {
            property alias background: background
            width: 200
            height: 100
            Private.DefaultCardBackground {
                id: background
                anchors.fill: parent
                clickFeedback: true
                hoverFeedback: true
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Harness.reset();
    }

    function band(background) {
        return background.children.find(item => item.z === -1);
    }

    function test_defaults() {
        const control = createTemporaryObject(controlComponent, testCase);
        const background = control.background;
        const theme = background.Tessaryn.Theme;
        compare(background.clickFeedback, false);
        compare(background.hoverFeedback, false);
        compare(background.color, theme.backgroundColor);
        compare(background.pressedColor, Tessaryn.ColorUtils.tintWithAlpha(theme.backgroundColor, theme.highlightColor, 0.3));
        compare(background.hoverColor, Tessaryn.ColorUtils.tintWithAlpha(theme.backgroundColor, theme.highlightColor, 0.1));
        compare(background.border.width, 1);
        compare(background.border.color, Tessaryn.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, theme.frameContrast));
        compare(background.radius, Tessaryn.Units.cornerRadius);
        compare(background.shadow.size, Tessaryn.Units.gridUnit);
        compare(background.shadow.yOffset, 2);
        compare(background.shadow.xOffset, 0);
        compare(background.shadow.color, Qt.rgba(0, 0, 0, 0.05));

        const shadowBand = band(background);
        verify(shadowBand.visible);
        compare(shadowBand.y, 1);
        compare(shadowBand.height, background.height);
        compare(shadowBand.width, background.width);
        compare(shadowBand.radius, background.radius);
        const color = theme.backgroundColor;
        compare(shadowBand.color, Qt.darker(Qt.rgba(color.r, color.g, color.b, 0.6), 1.1));
    }

    // The colour picked for each state; the band hides only while down
    // with click feedback.
    function test_states_data() {
        return [
            { tag: "resting", state: {}, click: true, hover: true, color: "default", band: true },
            { tag: "checked", state: { checked: true }, click: false, hover: false, color: "pressed", band: true },
            { tag: "down", state: { down: true }, click: false, hover: true, color: "default", band: true },
            { tag: "down, click feedback", state: { down: true }, click: true, hover: false, color: "pressed", band: false },
            { tag: "highlighted", state: { highlighted: true }, click: false, hover: false, color: "default", band: true },
            { tag: "highlighted, click feedback", state: { highlighted: true }, click: true, hover: false, color: "pressed", band: true },
            { tag: "hovered", state: { hovered: true }, click: true, hover: false, color: "default", band: true },
            { tag: "hovered, hover feedback", state: { hovered: true }, click: false, hover: true, color: "hover", band: true },
            { tag: "down and hovered, both", state: { down: true, hovered: true }, click: true, hover: true, color: "pressed", band: false },
            { tag: "checked and hovered, hover feedback", state: { checked: true, hovered: true }, click: false, hover: true, color: "pressed", band: true },
        ];
    }

    function test_states(data) {
        const control = createTemporaryObject(controlComponent, testCase);
        const background = control.background;
        background.clickFeedback = data.click;
        background.hoverFeedback = data.hover;
        for (const key in data.state) {
            control[key] = data.state[key];
        }
        compare(background.color, background[data.color + "Color"]);
        compare(band(background).visible, data.band);
    }

    // The rules choose among replaced colours too.
    function test_replacedColors() {
        const control = createTemporaryObject(controlComponent, testCase);
        const background = control.background;
        background.defaultColor = "red";
        background.pressedColor = "green";
        background.hoverColor = "blue";
        background.borderWidth = 3;
        background.borderColor = "yellow";
        background.hoverFeedback = true;
        compare(background.color, Qt.color("red"));
        compare(background.border.width, 3);
        compare(background.border.color, Qt.color("yellow"));
        control.hovered = true;
        compare(background.color, Qt.color("blue"));
        control.checked = true;
        compare(background.color, Qt.color("green"));
    }

    // A parent without the four states: resting colour, band shown.
    function test_plainParent() {
        const holder = createTemporaryObject(plainParent, testCase);
        const background = holder.background;
        compare(background.color, background.defaultColor);
        verify(band(background).visible);
        // Nor any parent at all.
        background.parent = null;
        compare(background.color, background.defaultColor);
    }
}
