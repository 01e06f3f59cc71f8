import QtQuick
import QtQuick.Controls
import QtTest
import org.vyx.tessaryn.testsupport

// Qt 6.8's QML compiler leaves to the interpreter: members of values whose
// type it cannot know, try blocks and closures, conversions and calls it
// cannot type.
// qmllint disable compiler

// A test case that stands in for an application shell: the drawers created
// in it find `shell` through applicationWindow().
TestCase {
    id: testCase

    readonly property StandInShell shell: StandInShell {
        overlay: testCase.Overlay.overlay
        width: testCase.width
        height: testCase.height
    }
    readonly property int dragDistance: 10

    function applicationWindow(): StandInShell {
        return shell;
    }

    function init(): void {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
        Harness.setStartDragDistance(dragDistance);
        shell.controlsVisible = true;
        shell.footer = null;
        shell.pageStack = null;
        shell.overlay = Overlay.overlay;
        shell.width = width;
        shell.height = height;
        prepare();
    }

    // What a test file adds to init().
    function prepare(): void {
    }

    function cleanup(): void {
        Harness.reset();
    }

    // Waits until the drawer stands still at the given position.
    function settle(drawer, position) {
        tryCompare(drawer, "position", position);
        tryCompare(drawer, "animating", false);
        // The popup hides once its exit transition has ended.
        tryCompare(drawer, "visible", position !== 0);
        compare(drawer.drawerOpen, position !== 0);
    }

    // Drags the handle horizontally by dx in steps, then releases.
    function dragHandle(drawer, dx, steps) {
        const handle = drawer.handle;
        const start = handle.mapToItem(testCase, 2, handle.height / 2);
        mousePress(testCase, start.x, start.y);
        for (let i = 1; i <= steps; ++i) {
            mouseMove(testCase, start.x + dx * i / steps, start.y);
        }
        mouseRelease(testCase, start.x + dx, start.y);
    }

    width: 800
    height: 600
    visible: true
    when: windowShown
}
