pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn
import "private" as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// A row of tool buttons for a list of actions; the actions that do not fit
// move into the menu of a more button at the end of the row.
QQC2.Control {
    id: root

    // Filled by assigning or binding a list.
    readonly property alias actions: layout.actions
    property bool flat: true
    // Display of the full buttons; icon-only buttons always show the icon.
    property int display: QQC2.Button.TextBesideIcon
    property alias alignment: layout.alignment
    // Header or footer; the row itself does not depend on it.
    property int position: (parent as T.ToolBar)?.position ?? T.ToolBar.Header
    // The width the row would need if nothing moved into the overflow.
    readonly property alias maximumContentWidth: layout.implicitWidth
    property string overflowIconName: "overflow-menu"
    // The width the shown buttons and the more button take.
    readonly property alias visibleWidth: layout.visibleWidth
    property alias heightMode: layout.heightMode

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    Layout.minimumWidth: layout.minimumWidth
    Layout.preferredWidth: 0
    Layout.fillWidth: true

    padding: 0
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0

    contentItem: ToolBarLayout {
        id: layout

        spacing: Units.smallSpacing
        layoutDirection: root.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        fullDelegate: Private.PrivateActionToolButton {
            flat: root.flat
            display: root.display
            action: ToolBarLayout.action as T.Action
        }

        iconDelegate: Private.PrivateActionToolButton {
            flat: root.flat
            display: QQC2.Button.IconOnly
            action: ToolBarLayout.action as T.Action
            showMenuArrow: false
            menuActions: {
                const own = ToolBarLayout.action as Action;
                if (!own) {
                    return [];
                }
                return own.displayComponent ? [own] : own.children;
            }
        }

        moreButton: Private.PrivateActionToolButton {
            id: moreButton

            flat: root.flat
            action: Action {
                id: moreAction

                tooltip: qsTr("More Actions")
                icon.name: root.overflowIconName
                displayHint: DisplayHint.IconOnly | DisplayHint.HideChildIndicator
            }
            Accessible.name: moreAction.tooltip
            menuActions: root.actions

            menuComponent: Private.ActionsMenu {
                id: overflowMenu

                // The hidden actions as a set, so that each entry finds its
                // action at once; made only while the menu is open.
                readonly property var hiddenActions: visible ? new Set(layout.hiddenActions) : new Set()

                // Whether an action's entry shows in this menu.
                function inOverflow(action: T.Action): bool {
                    return hiddenActions.has(action) && ((action as Action)?.visible ?? true);
                }

                submenuComponent: Private.ActionsMenu {
                    id: overflowSubmenu

                    // The entry that opens the sub-menu follows the overflow
                    // rule of its action.
                    Binding {
                        target: overflowSubmenu.parentItem
                        property: "visible"
                        value: overflowMenu.inOverflow(overflowSubmenu.parentAction)
                        restoreMode: Binding.RestoreBinding
                    }
                }

                itemDelegate: Private.ActionMenuItem {
                    visible: overflowMenu.inOverflow(action)
                }

                loaderDelegate: Loader {
                    property T.Action action

                    visible: overflowMenu.inOverflow(action)
                    height: visible ? implicitHeight : 0
                }

                separatorDelegate: QQC2.MenuSeparator {
                    property T.Action action

                    visible: overflowMenu.inOverflow(action)
                    height: visible ? implicitHeight : 0
                }
            }
        }
    }
}
