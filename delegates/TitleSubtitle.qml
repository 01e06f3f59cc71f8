pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn.platform

// A title line with an optional subtitle line under it, as the content of
// a list delegate or another control.
Item {
    id: root

    required property string title
    property string subtitle
    property color color: selected ? Theme.highlightedTextColor : Theme.textColor
    property color subtitleColor: selected ? Theme.highlightedTextColor : ColorUtils.linearInterpolation(color, Theme.backgroundColor, 0.3)
    property font font: Theme.defaultFont
    property font subtitleFont: Theme.smallFont
    property int elide: Text.ElideRight
    property int wrapMode: Text.NoWrap
    // Count a subtitle line in the height even without a subtitle.
    property bool reserveSpaceForSubtitle: false
    property bool selected: false

    // From the properties rather than the line's visibility, so hiding the
    // item does not change its layout.
    readonly property bool subtitleVisible: subtitle.length > 0 || reserveSpaceForSubtitle
    readonly property bool truncated: labelItem.truncated || subtitleItem.truncated

    signal linkActivated(string link)
    signal linkHovered(string link)

    implicitWidth: Math.max(labelItem.implicitWidth, subtitleItem.implicitWidth)
    implicitHeight: labelItem.implicitHeight + (subtitleVisible ? subtitleItem.implicitHeight : 0)

    Text {
        id: labelItem

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        text: root.title
        color: root.color
        font: root.font
        elide: root.elide
        wrapMode: root.wrapMode
        horizontalAlignment: Text.AlignLeft
        renderType: Text.NativeRendering

        // The control carries the accessible name.
        Accessible.ignored: true

        onLinkActivated: link => root.linkActivated(link)
        onLinkHovered: link => root.linkHovered(link)
    }

    Text {
        id: subtitleItem

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        text: root.subtitle
        color: root.subtitleColor
        font: root.subtitleFont
        elide: root.elide
        wrapMode: root.wrapMode
        visible: text.length > 0
        horizontalAlignment: Text.AlignLeft
        renderType: Text.NativeRendering

        onLinkActivated: link => root.linkActivated(link)
        onLinkHovered: link => root.linkHovered(link)
    }

    states: State {
        name: "subtitle"
        when: root.subtitle.length > 0

        AnchorChanges {
            target: labelItem
            anchors.verticalCenter: undefined
            anchors.bottom: subtitleItem.top
        }
    }
}
