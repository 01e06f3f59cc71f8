import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// The test harness itself: what it sets is what the components read.
TestCase {
    id: testCase
    name: "Harness"
    when: windowShown
    visible: true

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Harness.reset()
    }

    function test_settingsAndReset() {
        compare(Settings.isMobile, true)
        compare(Settings.tabletMode, true)
        Harness.setDesktop()
        compare(Settings.isMobile, false)
        compare(Settings.tabletMode, false)
        compare(Settings.hasTransientTouchInput, false)
        Harness.reset()
        compare(Settings.isMobile, true)
        compare(Settings.tabletMode, true)
    }

    function test_unitsAndReset() {
        const gridUnit = Units.gridUnit
        const longDuration = Units.longDuration
        Harness.setUnits({ gridUnit: 30 })
        Harness.useShortDurations(2)
        compare(Units.gridUnit, 30)
        compare(Units.longDuration, 2)
        compare(Units.toolTipDelay, 2)
        Harness.reset()
        compare(Units.gridUnit, gridUnit)
        compare(Units.longDuration, longDuration)
    }

    function test_unknownUnit() {
        ignoreWarning("Harness.setUnits: Units has no member spacing")
        Harness.setUnits({ spacing: 3 })
    }

    function test_applicationWide() {
        Harness.setLayoutDirection(Qt.RightToLeft)
        compare(Qt.application.layoutDirection, Qt.RightToLeft)
        Harness.setFontPointSize(17)
        compare(Qt.application.font.pointSize, 17)
        Harness.reset()
        compare(Qt.application.layoutDirection, Qt.LeftToRight)
        verify(Qt.application.font.pointSize !== 17)
    }

    function test_loadCount() {
        const url = Qt.resolvedUrl("data/Plain.qml")
        compare(Harness.loadCount(url), 0)
        const first = Qt.createComponent(url)
        compare(first.status, Component.Ready)
        compare(Harness.loadCount(url), 1)
        // The engine keeps the component: asking again loads nothing.
        Qt.createComponent(url)
        compare(Harness.loadCount(url), 1)
        Harness.reset()
        compare(Harness.loadCount(url), 0)
    }

    function test_actionsDieWithReset() {
        heldAction = Harness.createAction("Copy", ["Ctrl+C", "Ctrl+Insert"])
        compare(heldAction.text, "Copy")
        compare(String(heldAction.shortcut), "Ctrl+C")
        Harness.reset()
        compare(heldAction, null)
    }

    property QtObject heldAction
}
