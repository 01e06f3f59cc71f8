pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates

// The Material look of an inline message: a rounded line of the type's
// colour all around, over a faint tint of it, casting a soft shadow.
Templates.InlineMessage {
    id: root

    readonly property color _typeColor: {
        switch (type) {
        case MessageType.Positive:
            return Theme.positiveTextColor;
        case MessageType.Warning:
            return Theme.neutralTextColor;
        case MessageType.Error:
            return Theme.negativeTextColor;
        default:
            return Theme.activeTextColor;
        }
    }

    padding: bgFillRect.anchors.margins + Units.smallSpacing

    background: ShadowedRectangle {
        id: bgBorderRect

        color: root._typeColor
        radius: Units.cornerRadius
        shadow {
            size: 12
            xOffset: 0
            yOffset: 1
            color: Qt.rgba(0, 0, 0, 0.5)
        }

        Rectangle {
            id: bgFillRect

            anchors.fill: parent
            anchors.margins: 1
            color: Theme.backgroundColor
            radius: bgBorderRect.radius

            Rectangle {
                id: tintRect

                anchors.fill: parent
                color: root._typeColor
                opacity: 0.20
                radius: bgFillRect.radius
            }
        }
    }
}
