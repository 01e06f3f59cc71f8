pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.impl
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// One row of the global drawer's menus: an icon, a label with a mnemonic and
// a chevron for actions with children, or a separator line. The drawer that
// makes the row gives it its state and answers its requests.
QQC2.ItemDelegate {
    id: listItem

    required property T.Action tAction
    // Whether the drawer showing the row is collapsed.
    required property bool drawerCollapsed
    // The popup menu of the drawer's rows that is open, if any.
    required property ActionsMenu openSubMenu
    // tAction when it is an Action, typed by its base: that also takes an
    // Action made by another engine.
    readonly property T.Action kAction: (tAction as Action) !== null ? tAction : null
    readonly property bool actionVisible: kAction ? (kAction as Action).visible : true
    readonly property bool isSeparator: kAction ? (kAction as Action).separator : false
    readonly property bool isExpandable: kAction ? (kAction as Action).expandible : false
    readonly property bool hasChildren: kAction ? (kAction as Action).children.length > 0 : false
    readonly property bool hasVisibleMenu: actionsMenu !== null && actionsMenu.visible
    readonly property bool hasToolTip: kAction ? (kAction as Action).tooltip !== "" : false
    // Made for an action with children only: no other row ever opens it.
    readonly property ActionsMenu actionsMenu: menuLoader.item as ActionsMenu

    // The row of an action with children asks for a page of them.
    signal subMenuRequested()
    // The row of an action without children was triggered.
    signal leafTriggered()

    function checkedBinding(): bool {
        return (listItem.tAction ? listItem.tAction.checked : false) || listItem.hasVisibleMenu;
    }

    function trigger(): void {
        if (listItem.tAction) {
            listItem.tAction.trigger();
        }
        if (listItem.hasChildren) {
            if (listItem.drawerCollapsed) {
                const menu = listItem.actionsMenu;
                if (menu && !menu.visible) {
                    menu.open();
                }
            } else {
                listItem.subMenuRequested();
            }
        } else {
            listItem.leafTriggered();
        }
        listItem.checked = Qt.binding(() => listItem.checkedBinding());
    }

    checked: checkedBinding()
    highlighted: checked
    activeFocusOnTab: true
    width: parent ? parent.width : implicitWidth
    enabled: tAction ? tAction.enabled : false
    visible: actionVisible && opacity > 0
    opacity: drawerCollapsed && !(tAction && (tAction.icon.name !== "" || tAction.icon.source.toString() !== "")) ? 0 : 1
    height: implicitHeight * opacity
    hoverEnabled: (!isExpandable || drawerCollapsed) && !Settings.tabletMode && !isSeparator
    font.pointSize: Theme.defaultFont.pointSize * (isExpandable ? 1.30 : 1)

    Accessible.name: tAction ? tAction.text : ""
    Accessible.onPressAction: trigger()

    MnemonicData.label: tAction ? tAction.text : ""
    MnemonicData.controlType: MnemonicData.MenuItem
    MnemonicData.enabled: enabled && visible

    Behavior on opacity {
        NumberAnimation {
            duration: Units.longDuration / 2
            easing.type: Easing.InOutQuad
        }
    }

    onClicked: trigger()
    Keys.onEnterPressed: trigger()
    Keys.onReturnPressed: trigger()
    Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

    // Moving along the rows moves an open menu with the pointer.
    onHoveredChanged: {
        const openMenu = listItem.openSubMenu;
        if (!listItem.hovered || !openMenu || openMenu === listItem.actionsMenu) {
            return;
        }
        openMenu.visible = false;
        if (listItem.actionsMenu) {
            listItem.actionsMenu.open();
        }
    }

    Shortcut {
        sequence: listItem.MnemonicData.sequence
        onActivated: listItem.clicked()
    }

    Loader {
        id: menuLoader

        active: listItem.hasChildren
        sourceComponent: ActionsMenu {
            parent: listItem
            actions: listItem.kAction ? (listItem.kAction as Action).children : []
            submenuComponent: ActionsMenu {}
            // Beside the row, on the side away from the window edge.
            x: Application.layoutDirection === Qt.RightToLeft ? -width : listItem.width
            y: 0
        }
    }

    contentItem: RowLayout {
        spacing: Units.largeSpacing

        Icon {
            id: iconItem

            source: {
                const action = listItem.tAction;
                if (!action) {
                    return "";
                }
                return action.icon.name !== "" ? action.icon.name : action.icon.source;
            }
            color: listItem.tAction ? listItem.tAction.icon.color : "transparent"
            selected: listItem.highlighted || listItem.checked || listItem.down
            visible: !listItem.isSeparator
            Layout.preferredWidth: Units.iconSizes.smallMedium
            Layout.preferredHeight: Units.iconSizes.smallMedium
            Layout.minimumWidth: Units.iconSizes.smallMedium
            Layout.minimumHeight: Units.iconSizes.smallMedium
            Layout.maximumWidth: Units.iconSizes.smallMedium
            Layout.maximumHeight: Units.iconSizes.smallMedium
        }

        MnemonicLabel {
            id: labelItem

            visible: !listItem.isSeparator
            // A squeezed label shows nothing.
            text: width > height * 2 ? listItem.MnemonicData.mnemonicLabel : ""
            mnemonicVisible: listItem.MnemonicData.active
            horizontalAlignment: Text.AlignLeft
            // The row's theme: the label sets none of its own.
            color: listItem.highlighted || listItem.checked || listItem.down ? listItem.Theme.highlightedTextColor : listItem.Theme.textColor
            elide: Text.ElideRight
            font: listItem.font
            opacity: listItem.drawerCollapsed ? 0 : (listItem.enabled ? 1 : 0.6)
            Layout.fillWidth: true

            Behavior on opacity {
                NumberAnimation {
                    duration: Units.longDuration / 2
                    easing.type: Easing.InOutQuad
                }
            }
        }

        // Made for a separator action only.
        Loader {
            id: separatorAction

            active: listItem.isSeparator
            visible: active
            Layout.fillWidth: true

            sourceComponent: Separator {}
        }

        // Made for an action with children only.
        Loader {
            id: chevron

            active: listItem.hasChildren && !listItem.isSeparator
            visible: active && (!listItem.isExpandable || listItem.drawerCollapsed)
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: listItem.drawerCollapsed ? Units.iconSizes.small / 2 : Units.iconSizes.small
            Layout.preferredHeight: Layout.preferredWidth
            // Tucked under the icon in a collapsed drawer.
            Layout.leftMargin: listItem.drawerCollapsed ? -chevron.width : 0

            sourceComponent: Icon {
                isMask: true
                opacity: 0.7
                source: listItem.mirrored ? "go-next-symbolic-rtl" : "go-next-symbolic"
                selected: listItem.checked || listItem.down
            }
        }
    }

    // Made while the row is hovered.
    Loader {
        active: listItem.hovered && !listItem.isSeparator && (listItem.hasToolTip || listItem.drawerCollapsed)

        sourceComponent: QQC2.ToolTip {
            parent: listItem
            x: Application.layoutDirection === Qt.RightToLeft ? -width : listItem.width
            y: (listItem.height - height) / 2
            delay: Units.toolTipDelay
            text: listItem.hasToolTip ? (listItem.kAction as Action).tooltip : (listItem.tAction ? listItem.tAction.text : "")
            visible: listItem.hovered && !listItem.isSeparator && (listItem.hasToolTip || listItem.drawerCollapsed)
                     && !listItem.hasVisibleMenu && text !== ""
        }
    }
}
