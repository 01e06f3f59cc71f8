pragma ComponentBehavior: Bound

import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// The menu entry of one action: collapses when the action is hidden and
// shows the action's tooltip on hover.
QQC2.MenuItem {
    id: menuItem

    visible: (action as Action)?.visible ?? true
    // A hidden entry takes no room in the menu.
    height: visible ? implicitHeight : 0

    QQC2.ToolTip.text: (action as Action)?.tooltip ?? ""
    QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
    QQC2.ToolTip.delay: Units.toolTipDelay
}
