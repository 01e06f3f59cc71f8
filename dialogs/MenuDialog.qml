pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// A context menu in dialog form: one full-width item per action; a click
// triggers the action and closes the dialog.
Dialog {
    id: root

    property list<T.Action> actions
    property alias contentHeader: columnHeader.contentItem
    property alias contentHeaderControl: columnHeader

    preferredWidth: Units.gridUnit * 20
    padding: 0
    standardButtons: QQC2.DialogButtonBox.NoButton
    showCloseButton: true

    ColumnLayout {
        id: column

        spacing: 0

        QQC2.Control {
            id: columnHeader

            topPadding: 0
            leftPadding: 0
            rightPadding: 0
            bottomPadding: 0
        }

        Repeater {
            // Null entries get no item.
            model: Array.prototype.filter.call(root.actions, action => action !== null)

            delegate: QQC2.ItemDelegate {
                id: actionItem

                required property T.Action modelData
                readonly property Action tessarynAction: modelData as Action

                Layout.fillWidth: true
                Layout.preferredHeight: Units.gridUnit * 2

                action: modelData
                // An action destroyed while listed leaves no empty item behind.
                visible: actionItem.modelData !== null && (!tessarynAction || tessarynAction.visible)

                icon.width: Units.gridUnit
                icon.height: Units.gridUnit

                // Both sides take the horizontal padding, whatever the style sets.
                horizontalPadding: Units.largeSpacing + Units.smallSpacing
                leftPadding: undefined
                rightPadding: undefined

                QQC2.ToolTip.text: tessarynAction ? tessarynAction.tooltip : ""
                QQC2.ToolTip.visible: QQC2.ToolTip.text.length > 0
                    && (Settings.tabletMode ? actionItem.pressed : actionItem.hovered)
                QQC2.ToolTip.delay: Settings.tabletMode ? Application.styleHints.mousePressAndHoldInterval
                                                                  : Units.toolTipDelay

                // The action has been triggered by now; neither accepted nor rejected.
                onClicked: root.close()
            }
        }
    }
}
