pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of values whose
// type it cannot know.
// qmllint disable compiler

BasicThemeDefinition {
    // Material's colours for buttons, highlighted and plain.
    readonly property color buttonColor: Material.buttonColor(Material.theme, Material.background, Material.accent, true, false, true, false)
    readonly property color plainButtonColor: Material.buttonColor(Material.theme, Material.background, Material.accent, true, false, false, false)

    property list<QtObject> children: [
        TextMetrics {
            id: darkMaterial
            Material.theme: Material.Dark
        }
    ]

    textColor: Material.foreground
    disabledTextColor: Qt.alpha(Material.foreground, 0.6)
    highlightColor: Material.accent
    highlightedTextColor: Material.background
    backgroundColor: Material.background
    alternateBackgroundColor: Qt.darker(Material.background, 1.05)
    hoverColor: buttonColor
    focusColor: buttonColor
    activeTextColor: Material.primary
    activeBackgroundColor: Material.primary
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

    buttonTextColor: Material.foreground
    buttonBackgroundColor: plainButtonColor
    buttonAlternateBackgroundColor: Qt.darker(plainButtonColor, 1.05)
    buttonHoverColor: buttonColor
    buttonFocusColor: buttonColor

    viewTextColor: Material.foreground
    viewBackgroundColor: Material.dialogColor
    viewAlternateBackgroundColor: Qt.darker(Material.dialogColor, 1.05)
    viewHoverColor: Material.listHighlightColor
    viewFocusColor: Material.listHighlightColor

    selectionTextColor: Material.primaryHighlightedTextColor
    selectionBackgroundColor: Material.textSelectionColor
    selectionAlternateBackgroundColor: Qt.darker(Material.textSelectionColor, 1.05)
    selectionHoverColor: buttonColor
    selectionFocusColor: buttonColor

    tooltipTextColor: darkMaterial.Material.foreground
    tooltipBackgroundColor: darkMaterial.Material.tooltipColor
    tooltipAlternateBackgroundColor: Qt.darker(Material.tooltipColor, 1.05)
    tooltipHoverColor: darkMaterial.Material.buttonColor(Material.theme, Material.background, Material.accent, true, false, true, false)
    tooltipFocusColor: darkMaterial.Material.buttonColor(Material.theme, Material.background, Material.accent, true, false, true, false)

    complementaryTextColor: darkMaterial.Material.foreground
    complementaryBackgroundColor: darkMaterial.Material.background
    complementaryAlternateBackgroundColor: Qt.lighter(darkMaterial.Material.background, 1.05)
    complementaryHoverColor: buttonColor
    complementaryFocusColor: buttonColor

    headerTextColor: darkMaterial.Material.primaryTextColor
    headerBackgroundColor: darkMaterial.Material.primaryColor
    headerAlternateBackgroundColor: Qt.lighter(darkMaterial.Material.primaryColor, 1.05)
    headerHoverColor: buttonColor
    headerFocusColor: buttonColor

    defaultFont: darkMaterial.font

    // Material controls follow the colours of the item's theme.
    onSync: object => {
        const material = object.Material
        const theme = object.Theme
        material.theme = theme.colorSet === Theme.Complementary ? Material.Dark : Material.Light
        material.foreground = theme.textColor
        material.background = theme.backgroundColor
        material.primary = theme.highlightColor
        material.accent = theme.highlightColor
    }
}
