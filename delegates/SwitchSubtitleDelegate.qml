pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn.platform

// Qt 6.8's QML compiler leaves to the interpreter: members of values whose
// type it cannot know.
// qmllint disable compiler

// The base delegate with a subtitle under its text, and a tooltip with
// both while either is elided.
QQC2.SwitchDelegate {
    id: delegate

    property string subtitle

    QQC2.ToolTip.text: text + (subtitle.length > 0 ? "\n\n" + subtitle : "")
    QQC2.ToolTip.visible: (Settings.tabletMode ? down : hovered) && !!contentItem && !!contentItem.truncated // qmllint disable missing-property
    QQC2.ToolTip.delay: Units.toolTipDelay

    contentItem: IconTitleSubtitle {
        // The icon group follows the delegate's Controls icon group.
        icon.name: delegate.icon.name
        icon.source: delegate.icon.source
        icon.color: delegate.icon.color
        icon.width: delegate.icon.width
        icon.height: delegate.icon.height
        title: delegate.text
        subtitle: delegate.subtitle
        selected: delegate.highlighted || delegate.down
        font: delegate.font
    }
}
