import QtQuick
import QtTest
import org.vyx.tessaryn.platform
// Qt Quick has an InputMethod singleton of its own, which an unqualified
// name finds first.
import org.vyx.tessaryn.platform as Platform

// What the components rely on from the platform module.
TestCase {
    name: "PlatformServices"

    function init() {
        failOnWarning(/.?/)
    }

    function test_defaults_data() {
        return [
            { tag: "gridUnit", object: Units, property: "gridUnit", value: 18 },
            { tag: "smallSpacing", object: Units, property: "smallSpacing", value: 4 },
            { tag: "mediumSpacing", object: Units, property: "mediumSpacing", value: 6 },
            { tag: "largeSpacing", object: Units, property: "largeSpacing", value: 8 },
            { tag: "veryLongDuration", object: Units, property: "veryLongDuration", value: 400 },
            { tag: "longDuration", object: Units, property: "longDuration", value: 200 },
            { tag: "shortDuration", object: Units, property: "shortDuration", value: 100 },
            { tag: "veryShortDuration", object: Units, property: "veryShortDuration", value: 50 },
            { tag: "humanMoment", object: Units, property: "humanMoment", value: 2000 },
            { tag: "toolTipDelay", object: Units, property: "toolTipDelay", value: 700 },
            { tag: "cornerRadius", object: Units, property: "cornerRadius", value: 5.0 },
            { tag: "iconSizes.small", object: Units.iconSizes, property: "small", value: 16 },
            { tag: "iconSizes.smallMedium", object: Units.iconSizes, property: "smallMedium", value: 22 },
            { tag: "iconSizes.medium", object: Units.iconSizes, property: "medium", value: 32 },
            { tag: "iconSizes.large", object: Units.iconSizes, property: "large", value: 48 },
            { tag: "iconSizes.huge", object: Units.iconSizes, property: "huge", value: 64 },
            { tag: "iconSizes.enormous", object: Units.iconSizes, property: "enormous", value: 128 },
            { tag: "isMobile", object: Settings, property: "isMobile", value: true },
            { tag: "tabletMode", object: Settings, property: "tabletMode", value: true },
            { tag: "hasTransientTouchInput", object: Settings, property: "hasTransientTouchInput", value: true },
            { tag: "smoothScroll", object: Settings, property: "smoothScroll", value: true },
            { tag: "mouseWheelScrollLines", object: Settings, property: "mouseWheelScrollLines", value: 3 },
            { tag: "InputMethod.available", object: Platform.InputMethod, property: "available", value: false },
            { tag: "InputMethod.enabled", object: Platform.InputMethod, property: "enabled", value: false },
            { tag: "InputMethod.active", object: Platform.InputMethod, property: "active", value: false },
            { tag: "InputMethod.visible", object: Platform.InputMethod, property: "visible", value: false },
            { tag: "InputMethod.willShowOnActive", object: Platform.InputMethod, property: "willShowOnActive", value: false },
        ]
    }

    function test_defaults(data) {
        compare(data.object[data.property], data.value)
    }

    function test_settingsFacts() {
        compare(Settings.information.length, 3)
        verify(/^Vyx Frameworks \d+\.\d+\.\d+$/.test(Settings.information[0]), Settings.information[0])
        compare(Settings.information[1], "The " + Qt.platform.pluginName + " windowing system")
        verify(/^Qt \d+\.\d+\.\d+ \(built against \d+\.\d+\.\d+\)$/.test(Settings.information[2]), Settings.information[2])
        compare(Settings.applicationWindowIcon, undefined)
    }

    function test_brightness() {
        compare(ColorUtils.brightnessForColor("white"), ColorUtils.Light)
        compare(ColorUtils.brightnessForColor("#7f7f7f"), ColorUtils.Dark)
    }

    function test_linearInterpolation_data() {
        const blueHue = 240 / 360
        return [
            { tag: "balance 0", one: Qt.hsva(0.25, 0.2, 0.4, 0.6), two: "blue", balance: 0, hsva: [0.25, 0.2, 0.4, 0.6] },
            { tag: "balance 1", one: Qt.hsva(0.25, 0.2, 0.4, 0.6), two: "blue", balance: 1, hsva: [blueHue, 1, 1, 1] },
            { tag: "grey takes the other hue", one: "#808080", two: "blue", balance: 0.5, hsva: [blueHue, 0.5, (128 / 255 + 1) / 2, 1] },
            { tag: "hue 0 takes the other hue", one: "red", two: "blue", balance: 0.5, hsva: [blueHue, 1, 1, 1] },
            { tag: "hue moves linearly", one: Qt.hsva(0.1, 1, 1, 1), two: Qt.hsva(0.9, 1, 1, 1), balance: 0.25, hsva: [0.3, 1, 1, 1] },
            { tag: "alpha moves linearly", one: Qt.hsva(0.5, 1, 1, 0), two: Qt.hsva(0.5, 1, 1, 1), balance: 0.25, hsva: [0.5, 1, 1, 0.25] },
        ]
    }

    function test_linearInterpolation(data) {
        const result = ColorUtils.linearInterpolation(data.one, data.two, data.balance)
        fuzzyCompare(result.hsvHue, data.hsva[0], 1e-4)
        fuzzyCompare(result.hsvSaturation, data.hsva[1], 1e-4)
        fuzzyCompare(result.hsvValue, data.hsva[2], 1e-4)
        fuzzyCompare(result.a, data.hsva[3], 1e-4)
    }

    function test_tintWithAlpha_data() {
        return [
            { tag: "alpha 0 gives the target", alpha: 0, tint: "#0064c8", expected: "#c86400" },
            { tag: "alpha 1 gives the tint", alpha: 1, tint: "#0064c8", expected: "#0064c8" },
            { tag: "halfway", alpha: 0.5, tint: "#0064c8", expected: Qt.rgba(100 / 255, 100 / 255, 100 / 255, 1) },
            { tag: "tint alpha counts", alpha: 1, tint: "#800064c8", expected: Qt.rgba((1 - 128 / 255) * 200 / 255, 100 / 255, 128 / 255 * 200 / 255, 1) },
        ]
    }

    function test_tintWithAlpha(data) {
        const result = ColorUtils.tintWithAlpha("#c86400", data.tint, data.alpha)
        const expected = Qt.color(data.expected)
        fuzzyCompare(result.r, expected.r, 0.5 / 255)
        fuzzyCompare(result.g, expected.g, 0.5 / 255)
        fuzzyCompare(result.b, expected.b, 0.5 / 255)
        fuzzyCompare(result.a, expected.a, 0.5 / 255)
    }

    function test_adjustmentsFromObjects() {
        compare(ColorUtils.adjustColor("#102030", { red: 16, alpha: -128 }), Qt.rgba(32 / 255, 32 / 255, 48 / 255, 127 / 255))
        compare(ColorUtils.adjustColor("#102030", { red: "16" }), Qt.color("#102030"))
        compare(ColorUtils.scaleColor("#000000", { green: 50 }), Qt.color("#007f00"))
    }
}
