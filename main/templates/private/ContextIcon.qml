pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Three dots in a column that turn into a cross as the drawer opens.
Item {
    id: canvas

    property OverlayDrawer drawer
    property color color: Theme.textColor
    property int thickness: 2
    property real position: drawer ? drawer.position : 0

    width: Units.iconSizes.smallMedium
    height: Units.iconSizes.smallMedium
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

        // The bar length on a diagonal of the square.
        readonly property real diagonal: Math.sqrt(2 * width * width)
        // How far the outer elements travel towards the centre.
        readonly property real travel: (height / 2 - canvas.thickness / 2) * canvas.position

        anchors.fill: parent
        anchors.margins: Units.smallSpacing

        Rectangle {
            id: topElement

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: iconRoot.travel
            width: (1 - canvas.position) * canvas.thickness + canvas.position * iconRoot.diagonal
            height: canvas.thickness
            antialiasing: canvas.position !== 0
            rotation: 45 * canvas.position
            color: canvas.color
        }

        Rectangle {
            id: middleDot

            anchors.centerIn: parent
            width: canvas.thickness
            height: canvas.thickness
            color: canvas.color
        }

        Rectangle {
            id: bottomElement

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: iconRoot.travel
            width: topElement.width
            height: canvas.thickness
            antialiasing: canvas.position !== 0
            rotation: -45 * canvas.position
            color: canvas.color
        }
    }
}
