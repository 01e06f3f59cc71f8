pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn
import org.vyx.tessaryn.templates.private as TemplatesPrivate

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// Cross-fades the drawer's closed and open handle icons by its position.
Item {
    id: root

    property OverlayDrawer drawer
    // Shared with the other handle icons; the icons here take their own.
    property color color: Theme.textColor

    height: Units.iconSizes.smallMedium
    width: height
    opacity: 0.8
    layer.enabled: true

    Icon {
        id: closedIcon

        readonly property TemplatesPrivate.IconPropertiesGroup group: root.drawer ? root.drawer.handleClosedIcon : null

        anchors.fill: parent
        source: group ? (group.name ? group.name : group.source) : ""
        color: group ? group.color : "transparent"
        opacity: 1 - (root.drawer ? root.drawer.position : 0)
        selected: root.drawer ? root.drawer.handle.pressed : false
    }

    Icon {
        id: openIcon

        readonly property TemplatesPrivate.IconPropertiesGroup group: root.drawer ? root.drawer.handleOpenIcon : null

        anchors.fill: parent
        source: group ? (group.name ? group.name : group.source) : ""
        color: group ? group.color : "transparent"
        opacity: root.drawer ? root.drawer.position : 0
        selected: root.drawer ? root.drawer.handle.pressed : false
    }
}
