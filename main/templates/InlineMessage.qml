pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn
import org.vyx.tessaryn.templates.private as TemplatesPrivate

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// The behaviour of an inline message: an icon, a wrapping text with links,
// actions beside or below the text and a close button. The message starts
// hidden and sizes itself: its implicit height, 0 while hidden, is copied
// into its height. It has no background of its own.
T.Control {
    id: root

    enum Position {
        Inline,
        Header,
        Footer
    }

    property int position: InlineMessage.Position.Inline
    property int type: MessageType.Information
    property TemplatesPrivate.IconPropertiesGroup icon: TemplatesPrivate.IconPropertiesGroup {}
    property string text
    property bool showCloseButton: false
    property list<T.Action> actions
    readonly property bool animating: _animating
    readonly property alias hoveredLink: label.hoveredLink

    // Written only by the animations below.
    property bool _animating: false

    signal linkHovered(string link)
    signal linkActivated(string link)

    visible: false
    padding: Units.smallSpacing
    implicitHeight: visible ? contentLayout.implicitHeight + topPadding + bottomPadding : 0
    opacity: visible ? 1 : 0

    onImplicitHeightChanged: height = implicitHeight

    onVisibleChanged: {
        if (!visible) {
            // At once, whichever of the handlers of visible runs first.
            contentLayout.fadeBlocked = true;
            contentLayout.opacity = 0;
            contentLayout.fadeBlocked = false;
        }
    }

    onOpacityChanged: {
        if (opacity === 0) {
            contentLayout.opacity = 0;
        } else if (opacity === 1) {
            contentLayout.opacity = 1;
        }
    }

    Behavior on implicitHeight {
        enabled: !root.visible
        SequentialAnimation {
            PropertyAction {
                target: root
                property: "_animating"
                value: true
            }
            NumberAnimation {
                duration: Units.longDuration
            }
            // A hide has no content fade to end it.
            ScriptAction {
                script: {
                    if (!root.visible) {
                        root._animating = false;
                    }
                }
            }
        }
    }

    Behavior on opacity {
        enabled: !root.visible
        NumberAnimation {
            duration: Units.shortDuration
        }
    }

    contentItem: Item {
        id: contentLayout

        property bool complete: false
        property bool fadeBlocked: false
        readonly property real remainingWidth: width - (icon.width + label.anchors.leftMargin + label.implicitWidth
                                                        + label.anchors.rightMargin + (root.showCloseButton ? closeButton.width : 0))
        readonly property bool atBottom: root.actions.length > 0
                                         && (label.lineCount > 1 || actionsLayout.implicitWidth > remainingWidth)
        readonly property bool multiline: remainingWidth <= 0 || atBottom

        implicitHeight: atBottom
                        ? label.implicitHeight + actionsLayout.implicitHeight + actionsLayout.anchors.topMargin
                        : Math.max(icon.implicitHeight, label.implicitHeight, closeButton.implicitHeight, actionsLayout.implicitHeight)

        Component.onCompleted: complete = true

        Behavior on opacity {
            enabled: root.visible && contentLayout.complete && !contentLayout.fadeBlocked
            SequentialAnimation {
                NumberAnimation {
                    duration: Units.shortDuration * 2
                }
                PropertyAction {
                    target: root
                    property: "_animating"
                    value: false
                }
            }
        }

        Icon {
            id: icon

            width: Units.iconSizes.smallMedium
            height: Units.iconSizes.smallMedium
            anchors.left: parent.left
            source: {
                const name = root.icon.name;
                if (name) {
                    return name;
                }
                const source = root.icon.source;
                if (source) {
                    return source;
                }
                switch (root.type) {
                case MessageType.Positive:
                    return "emblem-positive";
                case MessageType.Warning:
                    return "emblem-warning";
                case MessageType.Error:
                    return "emblem-error";
                default:
                    return "emblem-information";
                }
            }
            color: root.icon.color

            states: [
                State {
                    when: contentLayout.atBottom
                    AnchorChanges {
                        target: icon
                        anchors.top: contentLayout.top
                    }
                },
                State {
                    when: true
                    AnchorChanges {
                        target: icon
                        anchors.verticalCenter: contentLayout.verticalCenter
                    }
                }
            ]
        }

        SelectableLabel {
            id: label

            anchors {
                left: icon.right
                leftMargin: Units.smallSpacing
                right: root.showCloseButton ? closeButton.left : parent.right
                rightMargin: root.showCloseButton ? Units.smallSpacing : 0
                top: parent.top
            }
            color: Theme.textColor
            wrapMode: Text.WordWrap
            text: root.text
            verticalAlignment: Text.AlignVCenter

            onLinkHovered: link => root.linkHovered(link)
            onLinkActivated: link => root.linkActivated(link)

            states: [
                State {
                    name: "multi-line"
                    when: contentLayout.multiline
                    AnchorChanges {
                        target: label
                        anchors.bottom: undefined
                    }
                    PropertyChanges {
                        label.height: label.implicitHeight
                    }
                },
                State {
                    name: "single-line"
                    when: true
                    AnchorChanges {
                        target: label
                        anchors.bottom: label.parent.bottom
                    }
                }
            ]
        }

        ActionToolBar {
            id: actionsLayout

            flat: false
            actions: root.actions
            visible: root.actions.length > 0
            alignment: Qt.AlignRight

            anchors {
                left: parent.left
                top: contentLayout.atBottom ? label.bottom : parent.top
                topMargin: contentLayout.atBottom ? Units.largeSpacing : 0
                right: (!contentLayout.atBottom && root.showCloseButton) ? closeButton.left : parent.right
                rightMargin: (!contentLayout.atBottom && root.showCloseButton) ? Units.smallSpacing : 0
            }
        }

        QQC2.ToolButton {
            id: closeButton

            visible: root.showCloseButton
            anchors.right: parent.right
            height: implicitHeight
            icon.name: "dialog-close"

            onClicked: root.visible = false

            states: [
                State {
                    name: "onTop"
                    when: contentLayout.atBottom
                    AnchorChanges {
                        target: closeButton
                        anchors.verticalCenter: undefined
                        anchors.top: contentLayout.top
                    }
                },
                State {
                    name: "centered"
                    when: !contentLayout.atBottom
                    AnchorChanges {
                        target: closeButton
                        anchors.top: undefined
                        anchors.verticalCenter: contentLayout.verticalCenter
                    }
                }
            ]
        }
    }
}
