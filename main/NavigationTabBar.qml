pragma ComponentBehavior: Bound

import QtQuick
import QtQml
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know.
// qmllint disable compiler

// A bar of page-navigation tabs, one per visible action, usually the
// window's footer.
QQC2.ToolBar {
    id: root

    property list<T.Action> actions

    readonly property list<T.Action> visibleActions: actions.filter(action => {
        const ownAction = action as Action;
        if (ownAction) {
            return ownAction.visible;
        }
        return action !== null;
    })

    // At least five slots, so that a few tabs do not stretch over a wide window.
    property real maximumContentWidth: Units.gridUnit * 5 * Math.max(visibleActions.length, 5)

    property int currentIndex: tabGroup.checkedButton && tabGroup.buttons.length > 0
                               ? _tabIndex(tabGroup.checkedButton)
                               : -1

    readonly property int count: tabGroup.buttons.length
    readonly property alias tabGroup: tabGroup

    // Every visible button of the row counts while the row holds a width per
    // button of at least three quarters of its height, the first one always.
    property real buttonWidth: {
        const rowWidth = rowLayout.width;
        const minimumWidth = rowLayout.height * 0.75;
        const rowButtons = internal.buttons;
        let buttons = 0;
        for (let i = 0; i < rowButtons.length; ++i) {
            if (!(rowWidth / buttons >= minimumWidth)) {
                break;
            }
            if (rowButtons[i]?.visible) {
                ++buttons;
            }
        }
        return Math.round(rowWidth / buttons);
    }

    // The group's order is the row's, so a button's place in it is its
    // tabIndex, for buttons of any type.
    function _tabIndex(button: T.AbstractButton): int {
        return internal.indexes.get(button) ?? -1;
    }

    onCurrentIndexChanged: {
        if (currentIndex === -1) {
            if (tabGroup.checkState !== Qt.Unchecked) {
                tabGroup.checkState = Qt.Unchecked;
            }
            return;
        }
        if (!tabGroup.checkedButton || _tabIndex(tabGroup.checkedButton) !== currentIndex) {
            const button = tabGroup.buttons[currentIndex] as T.AbstractButton;
            if (!button) {
                return;
            }
            if (button.action) {
                button.action.trigger();
            } else {
                button.toggle();
            }
        }
    }

    spacing: 0
    padding: 0
    topPadding: undefined
    leftPadding: undefined
    rightPadding: undefined
    bottomPadding: undefined
    verticalPadding: undefined
    // Floor: rounding would make the row jump by a pixel while resizing.
    horizontalPadding: Math.floor(Math.max(0, width - maximumContentWidth) / 2)
    contentWidth: Math.ceil(Math.min(availableWidth, maximumContentWidth))

    // From the tabs' own widths, not from the bar's width: a page or a
    // layout that sizes itself to its footer would otherwise loop.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, internal.implicitRowWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

    // A footer of the window, of its parent, or inside an item that is the
    // footer of its own parent: any object with a footer property counts.
    position: {
        if (QQC2.ApplicationWindow.window?.footer === root) {
            return QQC2.ToolBar.Footer;
        }
        const parentItem = internal.parentItem;
        if (parentItem) {
            if (parentItem.footer === root) {
                return QQC2.ToolBar.Footer;
            }
            const grandParent = internal.grandParent;
            if (grandParent && grandParent.footer === parentItem) {
                return QQC2.ToolBar.Footer;
            }
        }
        return QQC2.ToolBar.Header;
    }

    onVisibleActionsChanged: internal.rebuildTabs()
    Component.onCompleted: {
        internal.completed = true;
        internal.rebuildTabs();
    }
    Component.onDestruction: internal.rebuilding = true

    contentItem: Row {
        id: rowLayout

        // What the tabs read their tabIndex from.
        readonly property var __tabIndexes: internal.indexes

        spacing: root.spacing

        onChildrenChanged: internal.walkRow()
    }

    // The row is walked once per change of its children, or once for an
    // update of the tabs: the group, the tab indexes and the tab
    // width all follow from that one walk, so tabs cost linear time.
    QtObject {
        id: internal

        // Untyped, for the footer of an owner of any type.
        readonly property var parentItem: root.parent
        readonly property var grandParent: root.parent ? root.parent.parent : null
        property bool completed: false
        property bool rebuilding: false
        // The buttons of the row in its order, and their places in it.
        property list<T.AbstractButton> buttons
        property var indexes: new Map()
        // The visible buttons side by side at their implicit widths, at
        // most the widest the row may be.
        readonly property real implicitRowWidth: {
            let total = 0;
            let shown = 0;
            for (let i = 0; i < buttons.length; ++i) {
                const button = buttons[i];
                if (button.visible) {
                    total += button.implicitWidth;
                    ++shown;
                }
            }
            return Math.ceil(Math.min(total + Math.max(0, shown - 1) * root.spacing, root.maximumContentWidth));
        }

        // Brings the tabs' model in line with visibleActions by inserting,
        // moving and removing only what changed, so the repeater keeps the
        // tabs of the actions that stay.
        function rebuildTabs(): void {
            if (!completed) {
                return;
            }
            const wanted = root.visibleActions;
            const wantedSet = new Set(wanted);
            rebuilding = true;
            let i = 0;
            for (; i < wanted.length; ++i) {
                while (i < tabModel.count && !wantedSet.has(tabAction(i))) {
                    tabModel.remove(i, 1);
                }
                if (i < tabModel.count && tabAction(i) === wanted[i]) {
                    continue;
                }
                let from = -1;
                for (let j = i + 1; j < tabModel.count; ++j) {
                    if (tabAction(j) === wanted[i]) {
                        from = j;
                        break;
                    }
                }
                if (from >= 0) {
                    tabModel.move(from, i, 1);
                } else {
                    tabModel.insert(i, { action: wanted[i] });
                }
            }
            if (tabModel.count > i) {
                tabModel.remove(i, tabModel.count - i);
            }
            rebuilding = false;
            walkRow();
            rowLayout.forceLayout();
        }

        function tabAction(index: int): T.Action {
            return tabModel.get(index).action as T.Action;
        }

        function walkRow(): void {
            if (rebuilding) {
                return;
            }
            const rowButtons = [];
            const rowIndexes = new Map();
            const children = rowLayout.children;
            for (let i = 0; i < children.length; ++i) {
                const button = children[i] as T.AbstractButton;
                if (button) {
                    rowIndexes.set(button, rowButtons.length);
                    rowButtons.push(button);
                }
            }
            // The indexes first: the group reads them as it takes the buttons.
            indexes = rowIndexes;
            buttons = rowButtons;
        }
    }

    T.ButtonGroup {
        id: tabGroup

        exclusive: true
        buttons: internal.buttons

        onCheckedButtonChanged: {
            if (!checkedButton) {
                return;
            }
            const index = root._tabIndex(checkedButton);
            if (root.currentIndex !== index) {
                root.currentIndex = index;
            }
        }
    }

    // A repeater, not an instantiator: buttons an instantiator destroyed
    // stayed registered in the group.
    Repeater {
        id: instantiator

        // Kept by the bar, which walks the row once the tabs are updated.
        model: ListModel {
            id: tabModel
        }

        // A tab on its way out keeps its place in the group until it is
        // gone: without its action, the group unchecking it when the new
        // tab takes over cannot uncheck the action as well.
        onItemRemoved: (index, item) => {
            (item as T.AbstractButton).action = null;
        }

        delegate: NavigationTabButton {
            id: delegate

            required property T.Action modelData

            parent: root.contentItem
            action: modelData
            width: root.buttonWidth

            // A tab whose action is not checkable could never be checked.
            onActionChanged: {
                if (action) {
                    action.checkable = true;
                }
            }
            Component.onCompleted: {
                if (action) {
                    action.checkable = true;
                }
            }

            Theme.textColor: root.Theme.textColor
            Theme.backgroundColor: root.Theme.backgroundColor
            Theme.highlightColor: root.Theme.highlightColor
        }
    }
}
