import QtQuick
import QtTest
import org.vyx.tessaryn.templates as TP

TestCase {
    name: "ChipTemplate"

    Component {
        id: templateComponent
        TP.Chip {}
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_bare() {
        const chip = createTemporaryObject(templateComponent, this);
        compare(chip.closable, true);
        compare(chip.iconMask, false);
        compare(chip.checkable, false);
        compare(chip.implicitWidth, 0);
        compare(chip.implicitHeight, 0);
        compare(chip.contentItem, null);
        compare(chip.background, null);
        chip.removed();
        compare(chip.closable, true);
    }
}
