pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Shows which part of a row is in view while it scrolls.
Rectangle {
    id: indicator

    // The view's width, and its content's width and position.
    required property real viewWidth
    required property real contentWidth
    required property real contentX

    readonly property real scrollableWidth: contentWidth - viewWidth

    // Content that fits leaves nothing to scroll: the indicator spans the view.
    width: scrollableWidth > 0 ? viewWidth * viewWidth / contentWidth : viewWidth
    x: scrollableWidth > 0 ? (viewWidth - width) * contentX / scrollableWidth : 0
    height: Units.smallSpacing
    color: Theme.textColor
    opacity: 0

    // Set rather than bound to the timer, whose restart would start the
    // fade anew at every step of a scroll.
    onXChanged: {
        opacity = 0.3;
        fadeTimer.restart();
    }

    Behavior on opacity {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    Timer {
        id: fadeTimer
        interval: Units.longDuration * 4
        onTriggered: indicator.opacity = 0
    }
}
