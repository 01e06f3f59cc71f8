pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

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
        visible: !(action instanceof Action) || (action as Action).visible
        height: visible ? implicitHeight : 0
    }
    property Component loaderDelegate: Loader {
        property T.Action action
        visible: !(action instanceof Action) || (action as Action).visible
        height: visible ? implicitHeight : 0
    }
    // For a sub-menu: the action whose children it lists, and the entry of
    // the parent menu that opens it.
    property T.Action parentAction: null
    property T.MenuItem parentItem: null

    // What an entry has made for its action.
    component EntryState: QtObject {
        property QtObject item: null
        property bool isSubMenu: false
    }

    Instantiator {
        id: actionsInstantiator

        active: root.visible

        delegate: QtObject {
            id: entry

            required property var modelData
            readonly property T.Action action: modelData as T.Action
            // The entry made for the action, and whether it is a sub-menu.
            readonly property QtObject item: made.item
            readonly property bool isSubMenu: made.isSubMenu

            readonly property EntryState made: EntryState {}

            Component.onCompleted: {
                const action = entry.action;
                if (!action) {
                    return;
                }
                const own = action instanceof Action ? action as Action : null;
                // Children make a sub-menu, also for an action that has a
                // display component.
                // Owned by the menu's content so that they live as long as
                // the menu holds them.
                const owner = root.contentItem;
                if (!own || own.children.length === 0) {
                    let created = null;
                    if (own?.separator) {
                        created = root.separatorDelegate?.createObject(owner, { action: action });
                    } else if (own?.displayComponent) {
                        created = root.loaderDelegate?.createObject(owner, {
                            action: action,
                            sourceComponent: own.displayComponent
                        });
                    } else {
                        created = root.itemDelegate?.createObject(owner, { action: action });
                    }
                    if (created) {
                        root.addItem(created);
                        made.item = created;
                    }
                } else if (root.submenuComponent) {
                    const submenu = root.submenuComponent.createObject(owner, {
                        parentAction: action,
                        title: action.text,
                        actions: own.children
                    }) as T.Menu;
                    if (!submenu) {
                        return;
                    }
                    root.insertMenu(root.count, submenu);
                    const opener = root.itemAt(root.count - 1) as T.MenuItem;
                    if (opener) {
                        opener.icon = action.icon;
                        // Hidden with its action, taking no room.
                        opener.visible = Qt.binding(() => own.visible);
                        opener.height = Qt.binding(() => opener.visible ? opener.implicitHeight : 0);
                    }
                    submenu.parentItem = opener; // qmllint disable missing-property
                    made.item = submenu;
                    made.isSubMenu = true;
                }
            }

            Component.onDestruction: {
                const created = made.item;
                if (!created) {
                    return;
                }
                if (made.isSubMenu) {
                    root.removeMenu(created as T.Menu);
                } else {
                    root.removeItem(created as Item);
                }
                created.destroy();
            }
        }
    }
}
