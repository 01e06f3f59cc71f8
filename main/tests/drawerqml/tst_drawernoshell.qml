import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// A drawer outside any application shell: no applicationWindow().
TestCase {
    id: testCase
    name: "DrawerWithoutShell"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: drawerComponent
        OverlayDrawer {
            contentItem: Item {
                implicitWidth: 200
            }
        }
    }

    function init() {
        // Any warning but the size states' report of the missing window.
        failOnWarning(/^(?![\s\S]*applicationWindow is not defined)/);
        Harness.useShortDurations(1);
    }

    function cleanup() {
        Harness.reset();
    }

    function test_plainBehaviour() {
        const drawer = createTemporaryObject(drawerComponent, testCase);
        verify(drawer.handleVisible);
        const handle = drawer.handle;
        compare(handle.handleAnchor, null);
        verify(!handle.hoverEnabled);
        // Floating on the bottom, without margin.
        compare(handle.anchors.bottomMargin, 0);
        compare(handle.y + handle.height, testCase.height);
        const band = drawer.background.children.find(item => item.shouldUseSegmentedStyle !== undefined);
        compare(band.height, 0);
    }
}
