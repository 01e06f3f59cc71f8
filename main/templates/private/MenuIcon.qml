pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Three bars that turn into a cross as the drawer opens.
Item {
    id: canvas

    property OverlayDrawer drawer
    property color color: Theme.textColor

    height: Units.iconSizes.smallMedium
    width: height
    opacity: 0.8
    // One layer, so that overlapping bars are not darker where they cross.
    // Smooth: the software renderer draws an unsmoothed layer without its
    // alpha, as an opaque black square.
    layer.enabled: true
    layer.smooth: true

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Item {
        id: iconRoot

        readonly property int thickness: 2
        readonly property real drawerPosition: canvas.drawer ? canvas.drawer.position : 0
        // The bar length on a diagonal of the square.
        readonly property real diagonal: Math.sqrt(2 * width * width)

        anchors.fill: parent
        anchors.margins: Units.smallSpacing

        Rectangle {
            id: topBar

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: -(iconRoot.thickness / 2) * iconRoot.drawerPosition
            width: (1 - iconRoot.drawerPosition) * iconRoot.width + iconRoot.drawerPosition * iconRoot.diagonal
            height: iconRoot.thickness
            antialiasing: iconRoot.drawerPosition !== 0
            transformOrigin: Item.Right
            rotation: -45 * iconRoot.drawerPosition
            color: canvas.color
        }

        Rectangle {
            id: middleBar

            anchors.centerIn: parent
            width: iconRoot.width - iconRoot.width * iconRoot.drawerPosition
            height: iconRoot.thickness
            color: canvas.color
        }

        Rectangle {
            id: bottomBar

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -(iconRoot.thickness / 2) * iconRoot.drawerPosition
            width: topBar.width
            height: iconRoot.thickness
            antialiasing: iconRoot.drawerPosition !== 0
            transformOrigin: Item.Right
            rotation: 45 * iconRoot.drawerPosition
            color: canvas.color
        }
    }
}
