pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know, try blocks and closures.
// qmllint disable compiler

// The tool button of one action. When there is something to list (the
// action's children, or menuActions given by the user) it creates a menu in
// the background and opens it below itself while checked.
QQC2.ToolButton {
    id: control

    // A style may draw a menu arrow while this is true.
    property bool showMenuArrow: !DisplayHint.displayHintSet(action, DisplayHint.HideChildIndicator)
    property list<T.Action> menuActions: (action as Action)?.children ?? []
    property Component menuComponent: ActionsMenu {
        submenuComponent: ActionsMenu {}
    }
    // The menu, once created.
    property QtObject menu: null

    // The running incubation of the menu.
    property var _menuIncubator: null

    // Emitted just before the menu pops up.
    signal menuAboutToShow()

    function _updateMenu(): void {
        if (!menuComponent || menuActions.length === 0) {
            return;
        }
        const current = menu as ActionsMenu;
        if (current) {
            current.actions = menuActions;
        } else if (_menuIncubator === null) {
            _incubateMenu();
        }
    }

    // The incubator is a JavaScript object: its members have no QML type.
    function _incubateMenu(): void {
        const incubator = menuComponent.incubateObject(control, { actions: menuActions });
        if (!incubator) {
            return;
        }
        _menuIncubator = incubator;
        if (incubator.status === Component.Ready) {
            _menuReady(incubator.object);
        } else if (incubator.status === Component.Loading) {
            incubator.onStatusChanged = status => {
                if (status === Component.Ready) {
                    _menuReady(incubator.object);
                }
            };
        }
    }

    function _menuReady(object: QtObject): void {
        const created = object as ActionsMenu;
        if (!created) {
            console.warn("PrivateActionToolButton: menuComponent must create a Menu");
            object.destroy();
            return;
        }
        menu = created;
        // A press on the button is the button's: it toggles the menu.
        created.closePolicy = T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent;
        created.actions = menuActions;
    }

    hoverEnabled: true
    display: QQC2.ToolButton.TextBesideIcon
    // Drawn like the label, in the button text colour of the bar it sits
    // on, unless the action gives its icon a colour of its own.
    icon.color: action && action.icon.color.a > 0 ? action.icon.color : palette.buttonText
    visible: (action as Action)?.visible ?? true

    Binding on checkable {
        value: (control.action?.checkable ?? false) || control.menuActions.length > 0
        restoreMode: Binding.RestoreBinding
    }

    Accessible.role: showMenuArrow && menuActions.length > 0 ? Accessible.ButtonMenu : Accessible.Button
    Accessible.ignored: !visible

    onMenuActionsChanged: _updateMenu()
    Component.onCompleted: _updateMenu()
    Component.onDestruction: {
        // A menu still being made would arrive without its button.
        if (_menuIncubator?.status === Component.Loading) {
            _menuIncubator.onStatusChanged = () => {};
            _menuIncubator.forceCompletion();
            _menuIncubator.object?.destroy();
        }
    }

    onToggled: {
        if (menuActions.length === 0) {
            return;
        }
        const popupMenu = menu as T.Menu;
        if (!popupMenu) {
            // Nothing to open yet (or ever): do not stay checked.
            checked = false;
            return;
        }
        if (checked) {
            menuAboutToShow();
            popupMenu.popup(control, 0, control.height);
        } else {
            popupMenu.dismiss();
        }
    }

    // However the menu closes, the button is unchecked.
    Connections {
        target: control.menu as T.Popup

        function onClosed(): void {
            control.checked = false;
        }
    }

    // The tooltip only ever shows while the button is hovered: it is made
    // then, so that a row of buttons does not carry a popup per button.
    Loader {
        id: toolTipLoader

        active: control.hovered

        sourceComponent: QQC2.ToolTip {
            id: toolTip

            parent: control
            text: {
                const action = control.action;
                if (!action) {
                    return "";
                }
                const tooltip = (action as Action)?.tooltip ?? "";
                if (tooltip.length > 0) {
                    return tooltip;
                }
                return control.display === QQC2.Button.IconOnly ? action.text : "";
            }
            visible: control.hovered && text.length > 0 && !((control.menu as T.Popup)?.visible ?? false) && !control.pressed
        }
    }
}
