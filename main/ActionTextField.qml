pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, calls of
// overloaded methods.
// qmllint disable compiler

// A one-line text field with actions drawn as small icons inside it, at the
// left and at the right edge, and an optional shortcut that focuses it.
QQC2.TextField {
    id: root

    // Focuses the field and selects its text: a string or a standard key.
    property alias focusSequence: focusShortcut.sequence
    property list<T.Action> leftActions
    property list<T.Action> rightActions

    property alias _leftActionsRow: leftActionsRow
    property alias _rightActionsRow: rightActionsRow

    hoverEnabled: true

    // Explicit, so that a mirrored layout makes the effective alignment
    // right, which the rows and paddings follow.
    horizontalAlignment: TextInput.AlignLeft

    leftPadding: Units.smallSpacing
                 + (effectiveHorizontalAlignment === TextInput.AlignRight ? rightActionsRow : leftActionsRow).width
    rightPadding: Units.smallSpacing
                  + (effectiveHorizontalAlignment === TextInput.AlignRight ? leftActionsRow : rightActionsRow).width

    Behavior on leftPadding {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    Behavior on rightPadding {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    Shortcut {
        id: focusShortcut

        enabled: root.visible && root.enabled

        onActivated: {
            root.forceActiveFocus(Qt.ShortcutFocusReason);
            root.selectAll();
        }
        // Several visible fields with one sequence make it ambiguous: each
        // press then reaches the next of them in turn.
        onActivatedAmbiguously: activated()
    }

    QQC2.ToolTip {
        id: shortcutToolTip

        text: focusShortcut.nativeText
        delay: Units.toolTipDelay
        visible: text.length > 0 && root.text.length === 0
                 && (Settings.tabletMode ? fieldPress.pressed : root.hovered)
    }

    // Only watches presses, for the tooltip in tablet mode: the text keeps
    // its own press handling.
    TapHandler {
        id: fieldPress

        enabled: Settings.tabletMode
        gesturePolicy: TapHandler.DragThreshold
    }

    Row {
        id: leftActionsRow

        padding: Units.smallSpacing
        spacing: Units.smallSpacing
        layoutDirection: Qt.LeftToRight
        LayoutMirroring.enabled: root.effectiveHorizontalAlignment === TextInput.AlignRight

        anchors {
            left: parent.left
            leftMargin: Units.smallSpacing
            top: parent.top
            topMargin: root.topPadding
            bottom: parent.bottom
            bottomMargin: root.bottomPadding
        }

        // Null entries get no icon.
        Repeater {
            model: root.leftActions.filter(action => action !== null)

            InlineActionIcon {}
        }
    }

    Row {
        id: rightActionsRow

        padding: Units.smallSpacing
        spacing: Units.smallSpacing
        layoutDirection: Qt.RightToLeft
        LayoutMirroring.enabled: root.effectiveHorizontalAlignment === TextInput.AlignRight

        anchors {
            right: parent.right
            rightMargin: Units.smallSpacing
            top: parent.top
            topMargin: root.topPadding
            bottom: parent.bottom
            bottomMargin: root.bottomPadding
        }

        // Null entries get no icon.
        Repeater {
            model: root.rightActions.filter(action => action !== null)

            InlineActionIcon {}
        }
    }

    component InlineActionIcon: Icon {
        id: actionIcon

        required property T.Action modelData

        implicitWidth: Units.iconSizes.sizeForLabels
        implicitHeight: Units.iconSizes.sizeForLabels
        anchors.verticalCenter: parent?.verticalCenter

        source: {
            const icon = modelData?.icon;
            if (!icon) {
                return "";
            }
            return icon.name.length > 0 ? icon.name : icon.source;
        }
        // A null or destroyed action takes no room either.
        visible: modelData !== null && ((modelData as Action) === null || (modelData as Action).visible)
        active: actionArea.containsPress || actionArea.activeFocus
        enabled: modelData?.enabled ?? false

        MouseArea {
            id: actionArea

            anchors.fill: parent
            activeFocusOnTab: true
            cursorShape: Qt.PointingHandCursor
            hoverEnabled: true

            Accessible.role: Accessible.Button
            Accessible.name: actionIcon.modelData?.text ?? ""
            Accessible.onPressAction: actionIcon.modelData?.trigger()

            onClicked: actionIcon.modelData?.trigger()

            Keys.onPressed: event => {
                switch (event.key) {
                case Qt.Key_Space:
                case Qt.Key_Enter:
                case Qt.Key_Return:
                case Qt.Key_Select:
                    actionArea.clicked(null);
                    event.accepted = true;
                    break;
                }
            }
        }

        // The tooltip is made the first time it shows, then kept: most
        // icons never show theirs, and a popup is costly to make.
        Loader {
            id: toolTipLoader

            readonly property bool shown: (actionIcon.modelData?.text ?? "").length > 0
                                          && ((Settings.tabletMode ? actionArea.containsPress : actionArea.containsMouse)
                                              || actionArea.activeFocus)

            active: false

            onShownChanged: {
                if (shown) {
                    active = true;
                }
            }

            sourceComponent: QQC2.ToolTip {
                parent: actionIcon
                text: actionIcon.modelData?.text ?? ""
                delay: Units.toolTipDelay
                visible: toolTipLoader.shown
            }
        }
    }
}
