pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.impl as QQC2Impl
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn

// One row of the global drawer's menus: an icon, a label with a mnemonic and
// a chevron for actions with children, or a separator line. The drawer's
// root, its menu stack, its page component and the page's level are found
// through the context the row is created in.
QQC2.ItemDelegate {
    id: listItem

    required property T.Action tAction
    // tAction when it is an Action, typed by its base: that also takes an
    // Action made by another engine.
    readonly property T.Action kAction: tAction instanceof Action ? tAction : null
    readonly property bool actionVisible: kAction ? (kAction as Action).visible : true
    readonly property bool isSeparator: kAction ? (kAction as Action).separator : false
    readonly property bool isExpandable: kAction ? (kAction as Action).expandible : false
    readonly property bool hasChildren: kAction ? (kAction as Action).children.length > 0 : false
    readonly property bool hasVisibleMenu: actionsMenu.visible
    readonly property bool hasToolTip: kAction ? (kAction as Action).tooltip !== "" : false

    property ActionsMenu actionsMenu: ActionsMenu {
        parent: listItem
        actions: listItem.kAction ? (listItem.kAction as Action).children : []
        submenuComponent: ActionsMenu {}
        // Beside the row, on the side away from the window edge.
        x: Application.layoutDirection === Qt.RightToLeft ? -width : listItem.width
        y: 0

        onVisibleChanged: {
            // qmllint disable unqualified
            const stack = stackView;
            // qmllint enable unqualified
            if (visible) {
                stack.openSubMenu = listItem.actionsMenu;
            } else if (stack.openSubMenu === listItem.actionsMenu) {
                stack.openSubMenu = null;
            }
        }
    }

    function checkedBinding(): bool {
        return (tAction ? tAction.checked : false) || actionsMenu.visible;
    }

    function trigger() {
        // qmllint disable unqualified
        const drawer = root;
        const stack = stackView;
        const page = menuComponent;
        const pageLevel = level;
        // qmllint enable unqualified
        if (tAction) {
            tAction.trigger();
        }
        if (hasChildren) {
            if (drawer.collapsed) {
                if (!actionsMenu.visible) {
                    stack.openSubMenu = actionsMenu;
                    actionsMenu.open();
                }
            } else {
                stack.push(page, {
                    model: kAction ? (kAction as Action).children : [],
                    level: pageLevel + 1,
                    current: tAction
                });
            }
        } else if (drawer.resetMenuOnTriggered) {
            drawer.resetMenu();
        }
        checked = Qt.binding(() => listItem.checkedBinding());
    }

    checked: checkedBinding()
    highlighted: checked
    activeFocusOnTab: true
    width: parent ? parent.width : implicitWidth
    enabled: tAction ? tAction.enabled : false
    visible: actionVisible && opacity > 0
    // qmllint disable unqualified
    opacity: (root?.collapsed ?? false) && !(tAction && (tAction.icon.name !== "" || tAction.icon.source.toString() !== "")) ? 0 : 1
    // qmllint enable unqualified
    height: implicitHeight * opacity
    // qmllint disable unqualified
    hoverEnabled: (!isExpandable || (root?.collapsed ?? false)) && !Settings.tabletMode && !isSeparator
    // qmllint enable unqualified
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
        // qmllint disable unqualified
        const stack = stackView;
        // qmllint enable unqualified
        const openMenu = stack.openSubMenu;
        if (!hovered || !openMenu || openMenu === actionsMenu) {
            return;
        }
        openMenu.visible = false;
        if (hasChildren) {
            actionsMenu.open();
        }
    }

    Shortcut {
        sequence: listItem.MnemonicData.sequence
        onActivated: listItem.clicked()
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

        QQC2Impl.MnemonicLabel {
            id: labelItem

            visible: !listItem.isSeparator
            // A squeezed label shows nothing.
            text: width > height * 2 ? listItem.MnemonicData.mnemonicLabel : ""
            mnemonicVisible: listItem.MnemonicData.active
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            color: listItem.highlighted || listItem.checked || listItem.down ? Theme.highlightedTextColor : Theme.textColor
            elide: Text.ElideRight
            font: listItem.font
            // qmllint disable unqualified
            opacity: (root?.collapsed ?? false) ? 0 : (listItem.enabled ? 1 : 0.6)
            // qmllint enable unqualified

            Behavior on opacity {
                NumberAnimation {
                    duration: Units.longDuration / 2
                    easing.type: Easing.InOutQuad
                }
            }
        }

        Separator {
            id: separatorAction

            visible: listItem.isSeparator
            Layout.fillWidth: true
        }

        Icon {
            id: chevron

            // qmllint disable unqualified
            readonly property bool drawerCollapsed: (root?.collapsed ?? false)
            // qmllint enable unqualified

            isMask: true
            opacity: 0.7
            source: listItem.mirrored ? "go-next-symbolic-rtl" : "go-next-symbolic"
            selected: listItem.checked || listItem.down
            visible: listItem.hasChildren && !listItem.isSeparator && (!listItem.isExpandable || drawerCollapsed)
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: drawerCollapsed ? Units.iconSizes.small / 2 : Units.iconSizes.small
            Layout.preferredHeight: Layout.preferredWidth
            // Tucked under the icon in a collapsed drawer.
            Layout.leftMargin: drawerCollapsed ? -width : 0
        }
    }

    QQC2.ToolTip {
        // qmllint disable unqualified
        readonly property bool drawerCollapsed: (root?.collapsed ?? false)
        // qmllint enable unqualified

        x: Application.layoutDirection === Qt.RightToLeft ? -width : listItem.width
        y: (listItem.height - height) / 2
        delay: Units.toolTipDelay
        text: listItem.hasToolTip ? (listItem.kAction as Action).tooltip : (listItem.tAction ? listItem.tAction.text : "")
        visible: listItem.hovered && !listItem.isSeparator && (listItem.hasToolTip || drawerCollapsed)
                 && !listItem.hasVisibleMenu && text !== ""
    }
}
