pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// An image inside a rounded frame with a border and a shadow.
Item {
    id: root

    // Shown under transparent parts of the image.
    property alias color: shadowRectangle.color
    property alias radius: shadowRectangle.radius
    property alias shadow: shadowRectangle.shadow
    property alias border: shadowRectangle.border
    property alias corners: shadowRectangle.corners

    property alias source: image.source
    property alias asynchronous: image.asynchronous
    property alias fillMode: image.fillMode
    property alias mipmap: image.mipmap
    property alias sourceSize: image.sourceSize

    Image {
        id: image
        anchors.fill: parent
        // In software the frame cannot draw the image: it shows by itself,
        // above the frame's colour and inside its border.
        anchors.margins: shadowRectangle.softwareRendering ? Math.floor(shadowRectangle.border.width) : 0
        z: shadowRectangle.softwareRendering ? 1 : 0
    }

    ShaderEffectSource {
        id: textureSource
        sourceItem: image
        hideSource: !shadowRectangle.softwareRendering
    }

    ShadowedTexture {
        id: shadowRectangle
        anchors.fill: parent

        source: image.status === Image.Ready && !softwareRendering ? textureSource : null
    }
}
