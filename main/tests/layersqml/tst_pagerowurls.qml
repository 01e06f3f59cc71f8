import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// Relative page URLs resolve against the row's own file, in every way the
// row makes or hands on a page: "Page.qml" is the module's Page.
TestCase {
    id: testCase

    name: "PageRowUrls"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: rowComponent

        PageRow {
            anchors.fill: parent
            columnView.scrollDuration: 0
        }
    }

    Component {
        id: mobileWindowComponent

        QQC2.ApplicationWindow {
            readonly property PageRow row: pageRow

            height: 600
            visible: true

            PageRow {
                id: pageRow

                anchors.fill: parent
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setUnits({ gridUnit: 18 });
        Harness.useShortDurations(1);
    }

    function cleanup() {
        Harness.reset();
    }

    function test_relativeUrl_data() {
        return [
            { tag: "push", show: row => row.push("Page.qml") },
            { tag: "insertPage", show: row => row.insertPage(0, "Page.qml") },
            { tag: "replace", show: row => row.push("Page.qml") && row.replace("Page.qml") },
            { tag: "dialog window", show: row => row.pushDialogLayer("Page.qml") },
            { tag: "mobile dialog", mobileWidth: 18 * 41, show: row => row.pushDialogLayer("Page.qml") },
            { tag: "mobile layer", mobileWidth: 18 * 40, show: row => row.pushDialogLayer("Page.qml") },
        ];
    }

    function test_relativeUrl(data) {
        let row = null;
        if (data.mobileWidth) {
            Harness.setMobile(true);
            const window = createTemporaryObject(mobileWindowComponent, testCase, { width: data.mobileWidth });
            verify(window);
            tryVerify(() => window.row.width === data.mobileWidth);
            row = window.row;
        } else {
            Harness.setDesktop();
            row = createTemporaryObject(rowComponent, testCase);
            verify(row);
        }
        const page = data.show(row);
        verify(page instanceof Page, String(page));
        if (page.closeDialog) {
            page.closeDialog();
        }
    }
}
