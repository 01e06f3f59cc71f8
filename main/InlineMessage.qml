pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates

// The default look of an inline message: a one-pixel line of the type's
// colour on the sides its position asks for, over a faint tint of it.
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

    leftPadding: bgFillRect.anchors.leftMargin + Units.smallSpacing
    topPadding: bgFillRect.anchors.topMargin + Units.smallSpacing
    rightPadding: bgFillRect.anchors.rightMargin + Units.smallSpacing
    bottomPadding: bgFillRect.anchors.bottomMargin + Units.smallSpacing

    background: Rectangle {
        id: bgBorderRect

        color: root._typeColor
        radius: root.position === Templates.InlineMessage.Position.Inline ? Units.cornerRadius : 0

        Rectangle {
            id: bgFillRect

            anchors {
                fill: parent
                leftMargin: root.position === Templates.InlineMessage.Position.Inline ? 1 : 0
                topMargin: root.position === Templates.InlineMessage.Position.Header ? 0 : 1
                rightMargin: root.position === Templates.InlineMessage.Position.Inline ? 1 : 0
                bottomMargin: root.position === Templates.InlineMessage.Position.Footer ? 0 : 1
            }
            color: Theme.backgroundColor
            radius: bgBorderRect.radius * 0.60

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
