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
