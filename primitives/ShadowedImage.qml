import QtQuick
import org.vyx.tessaryn

// An image inside a rounded frame with a border and a shadow.
Item {
    id: root

    // Shown under transparent parts of the image.
    property color color: "white"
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
        // In software the image is drawn by itself, below: only the border
        // and shadow may cover it.
        color: softwareRendering && image.status === Image.Ready ? "transparent" : root.color
    }
}
