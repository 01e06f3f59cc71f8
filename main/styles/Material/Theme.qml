import QtQuick
import QtQuick.Controls.Material
import org.vyx.tessaryn

// Theme colours from the Material style of Qt Quick Controls.
BasicThemeDefinition {
    id: theme

    readonly property color __buttonColor: Material.buttonColor(Material.theme, Material.background, Material.accent, true, false, true, false)
    readonly property color __plainButtonColor: Material.buttonColor(Material.theme, Material.background, Material.accent, true, false, false, false)
    readonly property color __darkButtonColor: darkMaterial.Material.buttonColor(Material.theme, Material.background, Material.accent, true, false, true, false)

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
    focusColor: __buttonColor
    hoverColor: __buttonColor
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
    buttonBackgroundColor: __plainButtonColor
    buttonAlternateBackgroundColor: Qt.darker(__plainButtonColor, 1.05)
    buttonHoverColor: __buttonColor
    buttonFocusColor: __buttonColor

    viewTextColor: Material.foreground
    viewBackgroundColor: Material.dialogColor
    viewAlternateBackgroundColor: Qt.darker(Material.dialogColor, 1.05)
    viewHoverColor: Material.listHighlightColor
    viewFocusColor: Material.listHighlightColor

    selectionTextColor: Material.primaryHighlightedTextColor
    selectionBackgroundColor: Material.textSelectionColor
    selectionAlternateBackgroundColor: Qt.darker(Material.textSelectionColor, 1.05)
    selectionHoverColor: __buttonColor
    selectionFocusColor: __buttonColor

    tooltipTextColor: darkMaterial.Material.foreground
    tooltipBackgroundColor: darkMaterial.Material.tooltipColor
    tooltipAlternateBackgroundColor: Qt.darker(Material.tooltipColor, 1.05)
    tooltipHoverColor: __darkButtonColor
    tooltipFocusColor: __darkButtonColor

    complementaryTextColor: darkMaterial.Material.foreground
    complementaryBackgroundColor: darkMaterial.Material.background
    complementaryAlternateBackgroundColor: Qt.lighter(darkMaterial.Material.background, 1.05)
    complementaryHoverColor: __buttonColor
    complementaryFocusColor: __buttonColor

    headerTextColor: darkMaterial.Material.primaryTextColor
    headerBackgroundColor: darkMaterial.Material.primaryColor
    headerAlternateBackgroundColor: Qt.lighter(darkMaterial.Material.primaryColor, 1.05)
    headerHoverColor: __buttonColor
    headerFocusColor: __buttonColor

    defaultFont: darkMaterial.font

    // Material controls follow the colours of the item's theme.
    onSync: object => {
        object.Material.theme = object.Theme.colorSet === Theme.Complementary ? Material.Dark : Material.Light;
        object.Material.foreground = object.Theme.textColor;
        object.Material.background = object.Theme.backgroundColor;
        object.Material.primary = object.Theme.highlightColor;
        object.Material.accent = object.Theme.highlightColor;
    }
}
