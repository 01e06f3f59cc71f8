import QtQuick
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport

// A sheet made without a parent inside an application shell, which this
// test case stands in for with its applicationWindow().
OverlayShellTestCase {
    id: testCase
    name: "OverlaySheetParent"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // Cleared when the object it holds is destroyed.
    property QtObject watched: null

    Component {
        id: sheetComponent
        Tessaryn.OverlaySheet {
            Rectangle {
                implicitWidth: 200
                implicitHeight: 100
            }
        }
    }

    Component {
        id: holderComponent
        Item {
            property alias sheet: sheet
            width: 300
            height: 300
            Tessaryn.OverlaySheet {
                id: sheet
                title: "Held"
                Rectangle {
                    implicitWidth: 200
                    implicitHeight: 100
                }
            }
        }
    }

    // The sheet's parent is a sibling in the document that goes away.
    Component {
        id: siblingComponent
        Item {
            property alias sheet: sheet
            width: 300
            height: 300
            Item {
                id: holder
                anchors.fill: parent
            }
            Tessaryn.OverlaySheet {
                id: sheet
                parent: holder
                title: "Beside"
                Rectangle {
                    implicitWidth: 200
                    implicitHeight: 100
                }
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

    // The parent goes away under a sheet that is open or closing, with the
    // sheet declared in it (dying with it) or handed to it.
    function test_parentDies_data() {
        return [
            { tag: "declared, open", declared: true, closing: false },
            { tag: "declared, closing", declared: true, closing: true },
            { tag: "declared beside it, open", declared: true, beside: true, closing: false },
            { tag: "declared beside it, closing", declared: true, beside: true, closing: true },
            { tag: "handed over, open", declared: false, closing: false },
            { tag: "handed over, closing", declared: false, closing: true },
        ];
    }

    function test_parentDies(data) {
        // Long enough for the parent to die during the exit transition.
        Harness.useShortDurations(100);
        const holder = (data.beside ? siblingComponent : holderComponent).createObject(testCase);
        let sheet = holder.sheet;
        if (!data.declared) {
            sheet = createTemporaryObject(sheetComponent, testCase);
            sheet.parent = holder;
        }
        sheet.open();
        tryVerify(() => sheet.opened);
        if (data.closing) {
            sheet.close();
            verify(sheet.visible);
        }
        watched = holder;
        holder.destroy();
        tryCompare(testCase, "watched", null);
        // Past the end of the exit transition.
        wait(150);
        if (!data.declared) {
            compare(sheet.parent, null);
            tryCompare(sheet, "visible", false);
        }
    }
}
