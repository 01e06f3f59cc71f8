pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// One row of the context drawer: an action, its menu of children, or the
// action's own display component. The drawer that makes the row gives it
// its state and closes on its request.
QQC2.ItemDelegate {
    id: listItem

    required property T.Action tAction
    // Whether the drawer showing the row is collapsed.
    required property bool drawerCollapsed
    // tAction when it is an Action, typed by its base: that also takes an
    // Action made by another engine.
    readonly property T.Action kAction: (tAction as Action) !== null ? tAction : null
    readonly property bool isSeparator: kAction ? (kAction as Action).separator : false
    readonly property bool isExpandable: kAction ? (kAction as Action).expandible : false

    // The row of an action without children was clicked: the drawer closes
    // before the action is triggered.
    signal closeRequested()

    checked: (tAction ? tAction.checked : false) || actionsMenu.visible
    highlighted: checked
    icon.name: tAction ? tAction.icon.name : ""
    text: {
        if (!tAction) {
            return "";
        }
        return tAction.text !== "" ? tAction.text : (kAction ? (kAction as Action).tooltip : "");
    }
    hoverEnabled: (!isExpandable || drawerCollapsed) && !Settings.tabletMode && !isSeparator
    font.pointSize: Theme.defaultFont.pointSize * (isExpandable ? 1.30 : 1)
    // An expandible action's row is a section title.
    enabled: !isExpandable && (tAction ? tAction.enabled : false)
    visible: kAction ? (kAction as Action).visible : true
    opacity: enabled || isExpandable ? 1 : 0.6

    Accessible.onPressAction: listItem.clicked()

    onPressed: {
        const own = listItem.kAction as Action;
        if (own && own.children.length > 0) {
            actionsMenu.open();
        }
    }
    onClicked: {
        const own = listItem.kAction as Action;
        if (!own || own.children.length === 0) {
            listItem.closeRequested();
        }
        if (listItem.tAction) {
            listItem.tAction.trigger();
        }
    }

    // Across the row, centred.
    Separator {
        id: separatorAction

        visible: listItem.isSeparator && displayLoader.status !== Loader.Ready
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
    }

    ActionsMenu {
        id: actionsMenu

        actions: listItem.kAction ? (listItem.kAction as Action).children : []
        submenuComponent: ActionsMenu {}
        // Above the row on mobile, below it otherwise.
        y: Settings.isMobile ? -height : listItem.height
    }

    Loader {
        id: displayLoader

        // Whether the row's own children were hidden for a loaded item.
        property bool __replaced: false

        // Shows the loaded component in place of the row's own children. The
        // style creates the background late, after the loader: every other
        // child counts. A row that never had a loaded item leaves them as the
        // style shows them.
        function showLoaded(): void {
            const ready = displayLoader.status === Loader.Ready;
            displayLoader.visible = ready;
            if (!ready && !displayLoader.__replaced) {
                return;
            }
            displayLoader.__replaced = ready;
            const children = listItem.children;
            for (let i = 0; i < children.length; ++i) {
                const child = children[i];
                if (child !== displayLoader && child !== separatorAction) {
                    child.visible = !ready;
                }
            }
        }

        anchors.fill: parent
        sourceComponent: listItem.kAction ? (listItem.kAction as Action).displayComponent : null

        onStatusChanged: displayLoader.showLoaded()
        Component.onCompleted: displayLoader.showLoaded()
    }
}
