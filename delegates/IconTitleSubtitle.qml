pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn.platform
import org.vyx.tessaryn.primitives
import org.vyx.tessaryn.templates.private as TemplatesPrivate

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// An icon beside a title and an optional subtitle.
Item {
    id: root

    required property string title
    property alias subtitle: titleSubtitle.subtitle
    property alias color: titleSubtitle.color
    property alias subtitleColor: titleSubtitle.subtitleColor
    property alias font: titleSubtitle.font
    property alias subtitleFont: titleSubtitle.subtitleFont
    property alias reserveSpaceForSubtitle: titleSubtitle.reserveSpaceForSubtitle
    property alias selected: titleSubtitle.selected
    property alias elide: titleSubtitle.elide
    property alias wrapMode: titleSubtitle.wrapMode
    readonly property alias truncated: titleSubtitle.truncated

    // A width of 0 drops the icon's space.
    property TemplatesPrivate.IconPropertiesGroup icon: TemplatesPrivate.IconPropertiesGroup {
        width: titleSubtitle.subtitleVisible ? Units.iconSizes.medium : Units.iconSizes.smallMedium
        height: width
    }

    signal linkActivated(string link)
    signal linkHovered(string link)

    implicitWidth: iconItem.implicitWidth + titleSubtitle.anchors.leftMargin + titleSubtitle.implicitWidth
    implicitHeight: Math.max(iconItem.implicitHeight, titleSubtitle.implicitHeight)

    Icon {
        id: iconItem

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        source: {
            const name = root.icon.name;
            return name ? name : root.icon.source;
        }
        implicitWidth: root.icon.width
        implicitHeight: root.icon.height
        selected: root.selected
        color: root.icon.color
    }

    TitleSubtitle {
        id: titleSubtitle

        anchors.left: iconItem.right
        anchors.leftMargin: root.icon.width > 0 ? Units.mediumSpacing : 0
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right

        title: root.title

        onLinkActivated: link => root.linkActivated(link)
        onLinkHovered: link => root.linkHovered(link)
    }
}
