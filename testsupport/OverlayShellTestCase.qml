import QtQuick
import QtQuick.Templates as T
import QtTest

// A test case that is its own application shell: what finds the shell
// through applicationWindow() finds the test case and its overlay.
TestCase {
    id: testCase

    readonly property Item overlay: T.Overlay.overlay

    function applicationWindow(): Item {
        return testCase;
    }
}
