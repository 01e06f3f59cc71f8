pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// The background of cards and sheets: a rounded, bordered rectangle whose
// colour follows the state of the control it belongs to, with a darker
// band along its bottom edge.
ShadowedRectangle {
    id: background

    property bool clickFeedback: false
    property bool hoverFeedback: false

    property color defaultColor: Theme.backgroundColor
    property color pressedColor: ColorUtils.tintWithAlpha(defaultColor, Theme.highlightColor, 0.3)
    property color hoverColor: ColorUtils.tintWithAlpha(defaultColor, Theme.highlightColor, 0.1)
    property int borderWidth: 1
    property color borderColor: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)

    readonly property bool __checked: __parentState("checked")
    readonly property bool __down: __parentState("down")
    readonly property bool __highlighted: __parentState("highlighted")
    readonly property bool __hovered: __parentState("hovered")

    // Any item can be the parent: a state it lacks counts as false.
    function __parentState(name: string): bool {
        return parent?.[name] === true;
    }

    color: {
        if (__checked || (clickFeedback && (__down || __highlighted))) {
            return pressedColor;
        }
        if (hoverFeedback && __hovered) {
            return hoverColor;
        }
        return defaultColor;
    }
    radius: Units.cornerRadius

    border {
        width: borderWidth
        color: borderColor
    }

    shadow {
        size: Units.gridUnit
        color: Qt.rgba(0, 0, 0, 0.05)
        yOffset: 2
    }

    Rectangle {
        id: dropShadow

        z: -1
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            topMargin: Math.round(Units.smallSpacing / 4)
        }
        height: background.height
        radius: background.radius
        color: Qt.darker(Qt.rgba(Theme.backgroundColor.r, Theme.backgroundColor.g, Theme.backgroundColor.b, 0.6), 1.1)
        visible: !background.clickFeedback || !background.__down
    }
}
