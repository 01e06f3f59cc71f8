import QtQuick
import QtQuick.Layouts
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "Chip"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: chipComponent
        Chip {
            text: "Tag"
        }
    }

    // A chip on a panel: its resting fill is the Header background, its
    // checked and pressed fills tint the panel.
    Component {
        id: panelComponent
        Rectangle {
            property alias chip: panelChip
            property int colorSet: Theme.Window
            width: 300
            height: 100
            color: Theme.backgroundColor
            Theme.colorSet: colorSet
            Theme.inherit: false
            Chip {
                id: panelChip
                x: 20
                y: 20
                text: "Tag"
                closable: false
                icon.name: "go-home"
                iconMask: true
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Harness.reset();
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function partsOf(chip) {
        const row = chip.contentItem;
        return { icon: row.children[0], label: row.children[1], button: row.children[2] };
    }

    function highlight(chip, alpha) {
        return Qt.alpha(chip.background.Theme.highlightColor, alpha);
    }

    // WCAG contrast ratio of two opaque colours.
    function contrast(a, b) {
        function luminance(c) {
            const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
        }
        const la = luminance(a);
        const lb = luminance(b);
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    }

    function over(top, bottom) {
        const a = top.a;
        return Qt.rgba(top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a),
                       top.b * a + bottom.b * (1 - a), 1);
    }

    function test_textContrast_data() {
        const rows = [];
        const panels = [["window", Theme.Window], ["complementary", Theme.Complementary]];
        for (const [panel, colorSet] of panels) {
            rows.push({ tag: panel + ", at rest", colorSet: colorSet, checked: false, pressed: false });
            rows.push({ tag: panel + ", checked", colorSet: colorSet, checked: true, pressed: false });
            rows.push({ tag: panel + ", pressed", colorSet: colorSet, checked: false, pressed: true });
        }
        return rows;
    }

    // The label and a mask icon are drawn in the text colour of whatever
    // shows under them: the Header fill, or the panel through a tint.
    function test_textContrast(data) {
        const panel = createTemporaryObject(panelComponent, testCase, { colorSet: data.colorSet });
        const chip = panel.chip;
        const parts = partsOf(chip);
        chip.checked = data.checked;
        if (data.pressed) {
            mousePress(chip);
        }
        // Theme colours reach bindings with the next turn of the event loop.
        wait(0);
        const shown = over(chip.background.color, panel.color);
        const ratio = contrast(parts.label.color, shown);
        verify(ratio >= 4.5, "label contrast " + ratio.toFixed(2));
        compare(parts.label.color, data.checked || data.pressed ? panel.Theme.textColor
                                                                : chip.background.Theme.textColor);
        compare(parts.icon.Theme.textColor, parts.label.color);
        if (data.pressed) {
            mouseRelease(chip);
        }
    }

    function test_closableClicks() {
        const chip = createTemporaryObject(chipComponent, testCase);
        const clicked = spy(chip, "clicked");
        const removed = spy(chip, "removed");
        const parts = partsOf(chip);
        verify(parts.button.visible);
        compare(chip.checkable, false);

        mouseClick(parts.label);
        compare(clicked.count, 1);
        compare(removed.count, 0);
        compare(chip.checked, false);

        mouseClick(parts.button);
        compare(removed.count, 1);
        compare(clicked.count, 1);
        compare(chip.visible, true);
        compare(chip.text, "Tag");
    }

    function test_notClosableToggles() {
        const closable = createTemporaryObject(chipComponent, testCase);
        const chip = createTemporaryObject(chipComponent, testCase, { closable: false, y: 100 });
        const parts = partsOf(chip);
        compare(parts.button.visible, false);
        compare(parts.label.Layout.rightMargin, Units.largeSpacing);
        compare(chip.height, closable.height);
        compare(chip.background.color, chip.background.Theme.backgroundColor);

        mouseClick(chip);
        compare(chip.checked, true);
        compare(chip.background.color, highlight(chip, 0.2));
        compare(chip.background.border.color, highlight(chip, 0.9));

        // Pressed wins over checked; the release unchecks.
        mousePress(chip);
        compare(chip.background.color, highlight(chip, 0.3));
        compare(chip.background.border.color, highlight(chip, 0.7));
        mouseRelease(chip);
        compare(chip.checked, false);
        compare(chip.background.border.color, chip.background.defaultBorderColor);
    }

    function test_background() {
        const chip = createTemporaryObject(chipComponent, testCase);
        const background = chip.background;
        compare(background.Theme.colorSet, Theme.Header);
        compare(background.Theme.inherit, false);
        compare(background.border.width, 1);
        compare(background.radius, Units.cornerRadius);
        tryCompare(background, "defaultBorderColor",
                ColorUtils.linearInterpolation(background.Theme.backgroundColor, background.Theme.textColor,
                                               background.Theme.frameContrast));
    }

    function test_icon_data() {
        return [
            { tag: "none", name: "", source: "", visible: false, leftMargin: "largeSpacing" },
            { tag: "name", name: "go-home", source: "", visible: true, leftMargin: "smallSpacing" },
            { tag: "source", name: "", source: "go-up", visible: true, leftMargin: "smallSpacing" },
            { tag: "missing theme icon", name: "no-such-icon-anywhere", source: "", visible: true, leftMargin: "smallSpacing" },
        ];
    }

    function test_icon(data) {
        const chip = createTemporaryObject(chipComponent, testCase, { "icon.name": data.name, "icon.source": data.source });
        const parts = partsOf(chip);
        compare(parts.icon.visible, data.visible);
        compare(parts.label.Layout.leftMargin, Units[data.leftMargin]);
        if (data.visible) {
            compare(String(parts.icon.source), data.name || data.source);
        }
    }

    function test_iconMask() {
        const chip = createTemporaryObject(chipComponent, testCase,
                                           { "icon.name": "go-home", "icon.color": "red", iconMask: true });
        const icon = partsOf(chip).icon;
        compare(icon.isMask, true);
        compare(icon.color, Qt.color("red"));
    }

    function test_textSizes() {
        const chip = createTemporaryObject(chipComponent, testCase, { text: "" });
        const label = partsOf(chip).label;
        verify(label.width >= Units.gridUnit * 1.5);
        chip.text = "A very long tag text that will not fit in a narrow chip";
        chip.width = 100;
        tryVerify(() => label.truncated);
        compare(label.elide, Text.ElideRight);
    }
}
