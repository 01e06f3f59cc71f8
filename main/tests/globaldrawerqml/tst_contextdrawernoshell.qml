import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// A context drawer outside any application shell: no applicationWindow(),
// no pageStack.
TestCase {
    id: testCase

    name: "ContextDrawerWithoutShell"
    visible: true
    when: windowShown

    Component {
        id: drawerComponent

        ContextDrawer {
            parent: testCase.QQC2.Overlay.overlay
            actions: [
                Action {
                    text: "Share"
                }
            ]
        }
    }

    function init() {
        // Any warning but the drawer template's report of the missing window.
        failOnWarning(/^(?![\s\S]*applicationWindow is not defined)/);
    }

    function cleanup() {
        Harness.reset();
    }

    function test_enabledWithoutHandle() {
        const drawer = createTemporaryObject(drawerComponent, testCase);
        verify(drawer);
        verify(drawer.enabled);
        compare(drawer.handleVisible, false);
        // The header keeps its own height without a page stack to ask.
        const view = drawer.contentItem.contentItem;
        verify(view instanceof ListView);
        const header = view.headerItem;
        verify(header instanceof QQC2.ToolBar);
        compare(header.height, header.implicitHeight);
        drawer.actions = [];
        compare(drawer.enabled, false);
    }
}
