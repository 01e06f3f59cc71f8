import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport

// A sheet made without a parent inside an application shell, which this
// test case stands in for with its applicationWindow().
TestCase {
    id: testCase
    name: "OverlaySheetParent"
    width: 400
    height: 400
    visible: true
    when: windowShown

    readonly property Item overlay: T.Overlay.overlay

    function applicationWindow() {
        return testCase;
    }

    Component {
        id: sheetComponent
        Tessaryn.OverlaySheet {
            Rectangle {
                implicitWidth: 200
                implicitHeight: 100
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
    }

    function cleanup() {
        Harness.reset();
    }

    // The window's overlay, at the next turn of the event loop.
    function test_overlayParent() {
        const sheet = createTemporaryObject(sheetComponent, null);
        compare(sheet.parent, null);
        tryCompare(sheet, "parent", overlay);
        sheet.open();
        tryVerify(() => sheet.opened);
        compare(sheet.width, 200);
        compare(sheet.x, 100);
        compare(sheet.y, Math.round(200 - sheet.height / 2));
    }

    // A parent set in time is kept.
    function test_parentKept() {
        const sheet = createTemporaryObject(sheetComponent, testCase);
        compare(sheet.parent, testCase);
        wait(20);
        compare(sheet.parent, testCase);
    }
}
