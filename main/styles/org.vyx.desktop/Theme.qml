pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

BasicThemeDefinition {
    // The definition's own defaultFont is FINAL and cannot be redeclared.
    property font desktopFont: textMetrics.font

    property list<QtObject> children: [
        TextMetrics {
            id: textMetrics
        },
        SystemPalette {
            id: systemPalette
            colorGroup: SystemPalette.Active
        },
        SystemPalette {
            id: disabledPalette
            colorGroup: SystemPalette.Disabled
        }
    ]

    textColor: systemPalette.windowText
    disabledTextColor: disabledPalette.windowText
    highlightColor: systemPalette.highlight
    highlightedTextColor: systemPalette.highlightedText
    backgroundColor: systemPalette.window
    alternateBackgroundColor: Qt.darker(systemPalette.window, 1.05)
    activeTextColor: systemPalette.highlight
    activeBackgroundColor: systemPalette.highlight
    hoverColor: systemPalette.highlight
    focusColor: systemPalette.highlight
    linkColor: "#2980B9"
    linkBackgroundColor: "#2980B9"
    visitedLinkColor: "#7F8C8D"
    visitedLinkBackgroundColor: "#7F8C8D"
    negativeTextColor: "#DA4453"
    negativeBackgroundColor: "#DA4453"
    neutralTextColor: "#F67400"
    neutralBackgroundColor: "#F67400"
    positiveTextColor: "#27AE60"
    positiveBackgroundColor: "#27AE60"

    buttonTextColor: systemPalette.buttonText
    buttonBackgroundColor: systemPalette.button
    buttonAlternateBackgroundColor: Qt.darker(systemPalette.button, 1.05)
    buttonHoverColor: systemPalette.highlight
    buttonFocusColor: systemPalette.highlight

    viewTextColor: systemPalette.text
    viewBackgroundColor: systemPalette.base
    viewAlternateBackgroundColor: systemPalette.alternateBase
    viewHoverColor: systemPalette.highlight
    viewFocusColor: systemPalette.highlight

    selectionTextColor: systemPalette.highlightedText
    selectionBackgroundColor: systemPalette.highlight
    selectionAlternateBackgroundColor: Qt.darker(systemPalette.highlight, 1.05)
    selectionHoverColor: systemPalette.highlight
    selectionFocusColor: systemPalette.highlight

    tooltipTextColor: systemPalette.base
    tooltipBackgroundColor: systemPalette.text
    tooltipAlternateBackgroundColor: Qt.darker(systemPalette.text, 1.05)
    tooltipHoverColor: systemPalette.highlight
    tooltipFocusColor: systemPalette.highlight

    complementaryTextColor: systemPalette.base
    complementaryBackgroundColor: systemPalette.text
    complementaryAlternateBackgroundColor: Qt.darker(systemPalette.text, 1.05)
    complementaryHoverColor: systemPalette.highlight
    complementaryFocusColor: systemPalette.highlight

    headerTextColor: systemPalette.text
    headerBackgroundColor: systemPalette.base
    headerAlternateBackgroundColor: systemPalette.alternateBase
    headerHoverColor: systemPalette.highlight
    headerFocusColor: systemPalette.highlight

    defaultFont: desktopFont

    function __propagateColorSet(object: var, context: var): void {}
    function __propagateTextColor(object: var, color: var): void {}
    function __propagateBackgroundColor(object: var, color: var): void {}
    function __propagatePrimaryColor(object: var, color: var): void {}
    function __propagateAccentColor(object: var, color: var): void {}
}
