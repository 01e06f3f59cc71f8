pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, calls of
// overloaded methods, try blocks and closures.
// qmllint disable compiler

// A popup menu of actions: plain entries, separators, entries that load an
// action's display component and sub-menus for actions with children. The
// entries exist only while the menu is open.
QQC2.Menu {
    id: root

    property alias actions: actionsInstantiator.model
    // Created for each action with children; without it they get no entry.
    property Component submenuComponent: null
    property Component itemDelegate: ActionMenuItem {}
    property Component separatorDelegate: QQC2.MenuSeparator {
        property T.Action action

        visible: (action as Action)?.visible ?? true
        height: visible ? implicitHeight : 0
    }
    property Component loaderDelegate: Loader {
        property T.Action action

        visible: (action as Action)?.visible ?? true
        height: visible ? implicitHeight : 0
    }
    // For a sub-menu: the action whose children it lists, and the entry of
    // the parent menu that opens it.
    property T.Action parentAction: null
    property T.MenuItem parentItem: null

    Instantiator {
        id: actionsInstantiator

        active: root.visible

        delegate: QtObject {
            id: entry

            required property QtObject modelData
            readonly property T.Action action: modelData as T.Action
            // The entry made for the action, and whether it is a sub-menu.
            readonly property QtObject item: _item
            readonly property bool isSubMenu: _isSubMenu

            property QtObject _item: null
            property bool _isSubMenu: false

            // Opens the sub-menu of an action with children.
            function addSubmenu(own: Action): void {
                const submenu = root.submenuComponent.createObject(root.contentItem, {
                    parentAction: own,
                    title: own.text,
                    actions: own.children
                }) as ActionsMenu;
                if (!submenu) {
                    return;
                }
                root.insertMenu(root.count, submenu);
                const opener = root.itemAt(root.count - 1) as T.MenuItem;
                if (opener) {
                    opener.icon = own.icon;
                    // Hidden with its action, taking no room.
                    opener.visible = Qt.binding(() => own.visible);
                    opener.height = Qt.binding(() => opener.visible ? opener.implicitHeight : 0);
                }
                submenu.parentItem = opener;
                entry._item = submenu;
                entry._isSubMenu = true;
            }

            Component.onCompleted: {
                const action = entry.action;
                if (!action) {
                    return;
                }
                const own = action as Action;
                // Children make a sub-menu, also for an action that has a
                // display component.
                // Owned by the menu's content so that they live as long as
                // the menu holds them.
                const owner = root.contentItem;
                if (!own || own.children.length === 0) {
                    let created = null;
                    if (own?.separator) {
                        created = root.separatorDelegate?.createObject(owner, { action: action }) ?? null;
                    } else if (own?.displayComponent) {
                        created = root.loaderDelegate?.createObject(owner, {
                            action: action,
                            sourceComponent: own.displayComponent
                        }) ?? null;
                    } else {
                        created = root.itemDelegate?.createObject(owner, { action: action }) ?? null;
                    }
                    if (created) {
                        root.addItem(created as Item);
                        entry._item = created;
                    }
                } else if (root.submenuComponent) {
                    entry.addSubmenu(own);
                }
            }

            Component.onDestruction: {
                const created = entry._item;
                if (!created) {
                    return;
                }
                if (entry._isSubMenu) {
                    root.removeMenu(created as T.Menu);
                } else {
                    root.removeItem(created as Item);
                }
                created.destroy();
            }
        }
    }
}
