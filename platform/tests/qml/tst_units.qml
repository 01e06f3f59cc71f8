import QtQuick
import QtTest
import org.vyx.tessaryn.platform

TestCase {
    name: "Units"

    FontMetrics {
        id: applicationFontMetrics
        font: Qt.application.font
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_defaults() {
        compare(Units.gridUnit, 18)
        compare(Units.smallSpacing, 4)
        compare(Units.mediumSpacing, 6)
        compare(Units.largeSpacing, 8)
        compare(Units.veryLongDuration, 400)
        compare(Units.longDuration, 200)
        compare(Units.shortDuration, 100)
        compare(Units.veryShortDuration, 50)
        compare(Units.humanMoment, 2000)
        compare(Units.toolTipDelay, 700)
        compare(Units.cornerRadius, 5.0)
    }

    function test_iconSizes() {
        compare(Units.iconSizes.small, 16)
        compare(Units.iconSizes.smallMedium, 22)
        compare(Units.iconSizes.medium, 32)
        compare(Units.iconSizes.large, 48)
        compare(Units.iconSizes.huge, 64)
        compare(Units.iconSizes.enormous, 128)
        compare(Units.iconSizes.sizeForLabels,
                Units.iconSizes.roundedIconSize(Math.trunc(applicationFontMetrics.height)))
    }

    function test_roundedIconSize_data() {
        return [
            { tag: "-5", size: -5, rounded: -5 },
            { tag: "15", size: 15, rounded: 15 },
            { tag: "16", size: 16, rounded: 16 },
            { tag: "21", size: 21, rounded: 16 },
            { tag: "47", size: 47, rounded: 32 },
            { tag: "63", size: 63, rounded: 48 },
            { tag: "64", size: 64, rounded: 64 },
            { tag: "100", size: 100, rounded: 100 },
        ]
    }

    function test_roundedIconSize(data) {
        compare(Units.iconSizes.roundedIconSize(data.size), data.rounded)
    }

    function test_readOnly() {
        let failed = false
        try {
            Units.gridUnit = 30
        } catch (e) {
            failed = true
        }
        verify(failed)
        compare(Units.gridUnit, 18)
    }

    function test_groupedPropertyIsUncreatable() {
        let error = ""
        try {
            Qt.createQmlObject("import org.vyx.tessaryn.platform; IconSizes {}", this)
        } catch (e) {
            error = e.qmlErrors[0].message
        }
        compare(error, "Grouped Property")
    }
}
