pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vyx.tessaryn

// The background of a chip in the Header colours: pressed wins over
// checked; no hover state, no animation.
Rectangle {
    id: background

    property color defaultColor: Theme.backgroundColor
    property color pressedColor: Qt.alpha(Theme.highlightColor, 0.3)
    property color checkedColor: Qt.alpha(Theme.highlightColor, 0.2)
    property color defaultBorderColor: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor, Theme.frameContrast)
    property color checkedBorderColor: Qt.alpha(Theme.highlightColor, 0.9)
    property color pressedBorderColor: Qt.alpha(Theme.highlightColor, 0.7)

    // The chip, to which the control reparents its background; a parent
    // that is not a button counts as neither pressed nor checked.
    readonly property T.AbstractButton _control: parent as T.AbstractButton
    readonly property bool _down: _control ? _control.down : false
    readonly property bool _checked: _control ? _control.checked : false

    Theme.colorSet: Theme.Header
    Theme.inherit: false

    color: _down ? pressedColor : (_checked ? checkedColor : defaultColor)
    border.color: _down ? pressedBorderColor : (_checked ? checkedBorderColor : defaultBorderColor)
    border.width: 1
    radius: Units.cornerRadius
}
