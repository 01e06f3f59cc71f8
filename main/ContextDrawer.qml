pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn
import "private" as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup, members of values whose type it cannot
// know.
// qmllint disable compiler

// The current page's actions, in a drawer at the trailing edge. It turns
// itself off when it has nothing to show or when the global toolbar already
// shows the page's actions.
OverlayDrawer {
    id: root

    property string title: qsTr("Actions")
    property list<T.Action> actions
    property alias header: menu.header
    property alias footer: menu.footer
    // Outside an application window the drawer has no handle.
    property bool handleVisible: {
        // qmllint disable unqualified
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        // qmllint enable unqualified
        return window ? window.controlsVisible : false;
    }

    // A plain array: a typed list returned to a compiled binding reaches
    // the view as null.
    function visibleActions(): var {
        const shown = [];
        const actions = root.actions;
        for (let i = 0; i < actions.length; ++i) {
            const action = actions[i];
            const own = action as Action;
            if (!own || own.visible) {
                shown.push(action);
            }
        }
        return shown;
    }

    handleClosedIcon.source: null
    handleOpenIcon.source: null
    enabled: {
        if (menu.count === 0) {
            return false;
        }
        // qmllint disable unqualified
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        // qmllint enable unqualified
        const stack = window ? window.pageStack : null;
        if (!stack || !stack.globalToolBar) {
            return true;
        }
        const layers = stack.layers;
        if (layers && layers.depth > 1 && layers.currentItem
                && layers.currentItem.globalToolBarStyle !== ApplicationHeaderStyle.ToolBar) {
            return true;
        }
        const trailing = stack.trailingVisibleItem;
        return !!trailing && trailing.globalToolBarStyle !== ApplicationHeaderStyle.ToolBar;
    }
    edge: Application.layoutDirection === Qt.RightToLeft ? Qt.LeftEdge : Qt.RightEdge
    drawerOpen: false
    topPadding: 0
    leftPadding: 0
    rightPadding: 0
    bottomPadding: 0

    // A row of the list, following this drawer.
    component DrawerRow: Private.ContextDrawerActionItem {
        drawerCollapsed: root?.collapsed ?? false

        onCloseRequested: {
            if (root) {
                root.drawerOpen = false;
            }
        }
    }

    contentItem: QQC2.ScrollView {
        Theme.inherit: true
        implicitWidth: Units.gridUnit * 20

        ListView {
            id: menu

            model: root.visibleActions()
            interactive: contentHeight > height

            // With the handle at the bottom a short list sits near it; a long
            // one starts at the top. The view lays itself out again when the
            // margin changes: the margin waits for it.
            Binding on topMargin {
                value: root.handle.y > 0 ? Math.max(0, menu.height - menu.contentHeight) : 0
                delayed: true
            }

            header: QQC2.ToolBar {
                width: menu.width
                height: {
                    // The page stack of the window the drawer is declared in.
                    // qmllint disable unqualified
                    const stack = typeof pageStack === "undefined" ? null : pageStack;
                    // qmllint enable unqualified
                    return stack && stack.globalToolBar ? stack.globalToolBar.preferredHeight : implicitHeight;
                }

                Heading {
                    text: root.title
                    elide: Text.ElideRight
                    anchors {
                        verticalCenter: parent.verticalCenter
                        left: parent.left
                        right: parent.right
                        leftMargin: Units.largeSpacing
                        rightMargin: Units.largeSpacing
                    }
                }
            }

            delegate: Column {
                id: delegate

                required property T.Action modelData
                // modelData when it is an Action, typed by its base: that also takes an
                // Action made by another engine.
                readonly property T.Action kAction: (modelData as Action) !== null ? modelData : null

                width: menu.width

                DrawerRow {
                    tAction: delegate.modelData
                    width: delegate.width
                }

                Repeater {
                    model: delegate.kAction && (delegate.kAction as Action).expandible ? (delegate.kAction as Action).children : null

                    delegate: DrawerRow {
                        required property T.Action modelData

                        tAction: modelData
                        width: delegate.width
                        leftPadding: Units.gridUnit
                        opacity: root.collapsed ? 0 : 1
                    }
                }
            }
        }
    }
}
