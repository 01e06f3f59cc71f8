import QtQuick
import org.vyx.tessaryn.platform

// Attaches a theme to itself while it is being created.
BasicThemeDefinition {
    readonly property color probe: Theme.textColor

    textColor: "#123456"

    Component.onCompleted: console.warn("theme definition created")
}
