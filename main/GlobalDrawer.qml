pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn
import "private" as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup.
// qmllint disable compiler

// The application's menu: a title row, free content above and below the
// actions, and a stack of action menus to descend into sub-actions. Inline,
// it may collapse to a column of icons; on a desktop it may give way to a
// menu button of the global toolbar.
OverlayDrawer {
    id: root

    property string title
    property var titleIcon
    property list<T.Action> actions
    property alias header: mainLayout.header
    property alias footer: mainLayout.footer
    property alias topContent: topContent.data
    default property alias content: mainContent.data
    property bool showTopContentWhenCollapsed: false
    property bool showContentWhenCollapsed: false
    property bool showHeaderWhenCollapsed: false
    property bool resetMenuOnTriggered: true
    readonly property T.Action currentSubMenu: {
        const page = stackView.currentItem as MenuPage;
        return page ? page.current : null;
    }
    property bool isMenu: false
    property bool collapseButtonVisible: true

    function resetMenu(): void {
        stackView.pop(stackView.get(0, T.StackView.DontLoad));
        if (root.modal) {
            root.drawerOpen = false;
        }
    }

    edge: Application.layoutDirection === Qt.RightToLeft ? Qt.RightEdge : Qt.LeftEdge
    handleClosedIcon.source: null
    handleOpenIcon.source: null
    handleVisible: {
        if (!modal && drawerOpen) {
            return false;
        }
        // qmllint disable unqualified
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        // qmllint enable unqualified
        if (window && !window.controlsVisible) {
            return false;
        }
        return !isMenu || Settings.isMobile;
    }
    enabled: !isMenu || Settings.isMobile
    Theme.colorSet: modal ? Theme.Window : Theme.View

    onIsMenuChanged: drawerOpen = false

    // One page of the menu stack. Pages and rows may outlive the drawer by a
    // moment when it goes away with its window: their bindings then find no
    // root and take it as a modal, expanded drawer.
    component MenuPage: Column {
        id: menuPage

        property alias model: actionsRepeater.model
        property T.Action current: null
        property int level: 0
        readonly property real backRowHeight: backItem.visible ? backItem.height : 0

        spacing: 0
        Layout.maximumHeight: Layout.minimumHeight

        QQC2.ItemDelegate {
            id: backItem

            visible: menuPage.level > 0
            width: parent.width
            icon.name: mirrored ? "go-previous-symbolic-rtl" : "go-previous-symbolic"
            activeFocusOnTab: true
            text: MnemonicData.richTextLabel

            MnemonicData.label: qsTr("Back")
            MnemonicData.controlType: MnemonicData.MenuItem
            MnemonicData.enabled: enabled && visible

            onClicked: stackView.pop()
            Keys.onEnterPressed: stackView.pop()
            Keys.onReturnPressed: stackView.pop()
            Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

            Shortcut {
                sequence: backItem.MnemonicData.sequence
                onActivated: backItem.clicked()
            }

            // Laid out as the rows below it, so that its label lines up with
            // theirs whether or not the icon theme has the icon.
            contentItem: RowLayout {
                spacing: Units.largeSpacing

                Icon {
                    source: backItem.icon.name
                    selected: backItem.down
                    Layout.preferredWidth: Units.iconSizes.smallMedium
                    Layout.preferredHeight: Units.iconSizes.smallMedium
                    Layout.minimumWidth: Units.iconSizes.smallMedium
                    Layout.minimumHeight: Units.iconSizes.smallMedium
                    Layout.maximumWidth: Units.iconSizes.smallMedium
                    Layout.maximumHeight: Units.iconSizes.smallMedium
                }

                QQC2.Label {
                    text: backItem.text
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    font: backItem.font
                    color: backItem.down ? Theme.highlightedTextColor : Theme.textColor
                    Layout.fillWidth: true
                }
            }
        }

        Repeater {
            id: actionsRepeater

            // The same on every page: only the top-level actions count.
            readonly property bool withSections: {
                const actions = root.actions;
                for (let i = 0; i < actions.length; ++i) {
                    const action = actions[i] as Action;
                    if (action && action.expandible) {
                        return true;
                    }
                }
                return false;
            }

            model: root ? root.actions : []
            delegate: ActionDelegate {
                required property T.Action modelData

                tAction: modelData
                withSections: actionsRepeater.withSections
                level: menuPage.level
            }
        }
    }

    // A row of a menu page, following this drawer and asking it for pages.
    component DrawerRow: Private.GlobalDrawerActionItem {
        id: drawerRow

        // The level of the page the row sits on.
        required property int level

        drawerCollapsed: root?.collapsed ?? false
        openSubMenu: stackView?.openSubMenu ?? null

        onHasVisibleMenuChanged: {
            if (drawerRow.hasVisibleMenu) {
                stackView.openSubMenu = drawerRow.actionsMenu as Private.ActionsMenu;
            } else if (stackView.openSubMenu === drawerRow.actionsMenu) {
                stackView.openSubMenu = null;
            }
        }
        onSubMenuRequested: {
            const own = drawerRow.kAction as Action;
            stackView.push(menuComponent, {
                model: own ? own.children : [],
                level: drawerRow.level + 1,
                current: drawerRow.tAction
            });
        }
        onLeafTriggered: {
            if (root.resetMenuOnTriggered) {
                root.resetMenu();
            }
        }
    }

    // A top-level row of a page, or a titled section of an expandible action.
    component ActionDelegate: Column {
        id: delegate

        required property int index
        required property T.Action tAction
        required property bool withSections
        required property int level
        // tAction when it is an Action, typed by its base: that also takes an
        // Action made by another engine.
        readonly property T.Action kAction: (tAction as Action) !== null ? tAction : null
        readonly property bool isExpanded: !(root?.collapsed ?? false) && kAction !== null && (kAction as Action).expandible && (kAction as Action).children.length > 0

        visible: kAction ? (kAction as Action).visible : true
        width: parent ? parent.width : implicitWidth

        DrawerRow {
            id: actionItem

            tAction: delegate.tAction
            level: delegate.level
            width: parent.width
            visible: !delegate.isExpanded && actionVisible && opacity > 0
            Theme.colorSet: root && !root.modal && !root.collapsed && delegate.withSections ? Theme.Window : (parent ? parent.Theme.colorSet : Theme.Window)

            // Keeps a row that becomes checked in view.
            onCheckedChanged: {
                if (!actionItem.checked) {
                    return;
                }
                const page = delegate.parent as MenuPage;
                const backHeight = page ? page.backRowHeight : 0;
                const bottom = topContent.height + backHeight + (delegate.index + 1) * actionItem.height - mainFlickable.contentY;
                if (bottom > mainFlickable.height) {
                    mainFlickable.contentY += actionItem.height;
                }
            }
        }

        // Made only while the section shows.
        Loader {
            active: delegate.isExpanded
            visible: active
            width: parent.width

            sourceComponent: ListSectionHeader {
                id: sectionHeader

                Theme.colorSet: root?.modal ?? true ? Theme.View : Theme.Window

                contentItem: RowLayout {
                    spacing: sectionHeader.spacing

                    Icon {
                        source: {
                            const action = delegate.tAction;
                            if (!action) {
                                return "";
                            }
                            return action.icon.name !== "" ? action.icon.name : action.icon.source;
                        }
                        Layout.preferredWidth: Units.iconSizes.smallMedium
                        Layout.preferredHeight: Units.iconSizes.smallMedium
                        Layout.minimumWidth: Units.iconSizes.smallMedium
                        Layout.minimumHeight: Units.iconSizes.smallMedium
                        Layout.maximumWidth: Units.iconSizes.smallMedium
                        Layout.maximumHeight: Units.iconSizes.smallMedium
                    }

                    Heading {
                        level: 4
                        text: delegate.tAction ? delegate.tAction.text : ""
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Repeater {
            model: delegate.isExpanded ? (delegate.kAction as Action).children : null
            delegate: NestedActionDelegate {
                required property T.Action modelData

                tAction: modelData
                level: delegate.level
                withSections: delegate.withSections
            }
        }
    }

    // A row of an expanded section.
    component NestedActionDelegate: DrawerRow {
        id: nestedRow

        required property bool withSections

        width: parent ? parent.width : implicitWidth
        opacity: root?.collapsed ?? false ? 0 : 1
        leftPadding: nestedRow.withSections && root && !root.collapsed && !root.modal ? nestedRow.padding * 2 : nestedRow.padding * 4
    }

    contentItem: HeaderFooterLayout {
        id: mainLayout

        anchors.fill: parent
        // The header slides out of view while collapsed.
        anchors.topMargin: root.collapsed && !root.showHeaderWhenCollapsed && mainLayout.contentItem ? -mainLayout.contentItem.y : 0

        Behavior on anchors.topMargin {
            NumberAnimation {
                duration: Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }

        header: RowLayout {
            visible: root.title !== "" || (root.titleIcon !== undefined && root.titleIcon !== null && root.titleIcon !== "")
            spacing: Units.largeSpacing

            Icon {
                source: root.titleIcon
            }

            Heading {
                text: root.title
                elide: Text.ElideRight
                visible: !root.collapsed
                Layout.fillWidth: true
            }
        }

        contentItem: QQC2.ScrollView {
            id: scrollView

            Theme.inherit: true
            QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff
            // A hidden application item leaves the drawer without a parent.
            implicitWidth: root.parent ? Math.min(Units.gridUnit * 20, root.parent.width * 0.8) : Units.gridUnit * 20

            Flickable {
                id: mainFlickable

                contentWidth: width
                contentHeight: mainColumn.Layout.minimumHeight
                clip: (mainLayout.header !== null && mainLayout.header.visible) || (mainLayout.footer !== null && mainLayout.footer.visible)

                ColumnLayout {
                    id: mainColumn

                    spacing: 0
                    width: mainFlickable.width
                    height: Math.max(scrollView.height, Layout.minimumHeight)

                    ColumnLayout {
                        id: topContent

                        spacing: 0
                        visible: children.length > 0 && childrenRect.height > 0 && opacity > 0
                        opacity: root.collapsed && !root.showTopContentWhenCollapsed ? 0 : 1
                        Layout.alignment: Qt.AlignHCenter
                        Layout.leftMargin: root.leftPadding
                        Layout.rightMargin: root.rightPadding
                        Layout.topMargin: root.topPadding
                        Layout.bottomMargin: Units.smallSpacing
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: implicitHeight * opacity
                        Layout.minimumWidth: mainColumn.width - root.leftPadding - root.rightPadding

                        Behavior on opacity {
                            NumberAnimation {
                                duration: Units.longDuration
                                easing.type: Easing.InOutQuad
                            }
                        }
                    }

                    T.StackView {
                        id: stackView

                        // The popup menu of a row that is open, if any.
                        property Private.ActionsMenu openSubMenu: null
                        readonly property real m: mirrored ? -1 : 1

                        clip: true
                        initialItem: menuComponent
                        Layout.fillWidth: true
                        Layout.minimumHeight: currentItem ? currentItem.implicitHeight : 0
                        Layout.maximumHeight: Layout.minimumHeight

                        // The drawer may close midway: animate the item
                        // property, not on the render thread.
                        pushEnter: Transition {
                            NumberAnimation {
                                property: "x"
                                from: stackView.m * stackView.width
                                to: 0
                                duration: Units.veryLongDuration
                                easing.type: Easing.OutCubic
                            }
                        }
                        pushExit: Transition {
                            NumberAnimation {
                                property: "x"
                                from: 0
                                to: -stackView.m * stackView.width
                                duration: Units.veryLongDuration
                                easing.type: Easing.OutCubic
                            }
                        }
                        popEnter: Transition {
                            NumberAnimation {
                                property: "x"
                                from: -stackView.m * stackView.width
                                to: 0
                                duration: Units.veryLongDuration
                                easing.type: Easing.OutCubic
                            }
                        }
                        popExit: Transition {
                            NumberAnimation {
                                property: "x"
                                from: 0
                                to: stackView.m * stackView.width
                                duration: Units.veryLongDuration
                                easing.type: Easing.OutCubic
                            }
                        }
                        replaceEnter: Transition {
                            NumberAnimation {
                                property: "x"
                                from: stackView.m * stackView.width
                                to: 0
                                duration: Units.veryLongDuration
                                easing.type: Easing.OutCubic
                            }
                        }
                        replaceExit: Transition {
                            NumberAnimation {
                                property: "x"
                                from: 0
                                to: -stackView.m * stackView.width
                                duration: Units.veryLongDuration
                                easing.type: Easing.OutCubic
                            }
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: root.actions.length > 0
                        Layout.minimumHeight: Units.smallSpacing
                    }

                    ColumnLayout {
                        id: mainContent

                        visible: children.length > 0 && (opacity > 0 || mainContentAnimator.running)
                        opacity: root.collapsed && !root.showContentWhenCollapsed ? 0 : 1
                        Layout.alignment: Qt.AlignHCenter
                        Layout.leftMargin: root.leftPadding
                        Layout.rightMargin: root.rightPadding
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumWidth: mainColumn.width - root.leftPadding - root.rightPadding

                        Behavior on opacity {
                            OpacityAnimator {
                                id: mainContentAnimator

                                duration: Units.longDuration
                                easing.type: Easing.InOutQuad
                            }
                        }
                    }

                    Item {
                        Layout.minimumWidth: Units.smallSpacing
                        Layout.minimumHeight: root.bottomPadding
                    }

                    QQC2.ToolButton {
                        id: collapseButton

                        visible: root.collapsible && root.collapseButtonVisible
                        Layout.fillWidth: true
                        icon.name: {
                            if (root.edge === Qt.RightEdge) {
                                return root.collapsed ? "sidebar-expand-right" : "sidebar-collapse-right";
                            }
                            return root.collapsed ? "sidebar-expand-left" : "sidebar-collapse-left";
                        }
                        text: root.collapsed ? "" : qsTr("Close Sidebar")
                        onClicked: root.collapsed = !root.collapsed

                        QQC2.ToolTip.visible: root.collapsed && (Settings.tabletMode ? pressed : hovered)
                        QQC2.ToolTip.text: qsTr("Open Sidebar")
                        QQC2.ToolTip.delay: Units.toolTipDelay
                    }
                }
            }
        }
    }

    Component {
        id: menuComponent

        MenuPage {}
    }
}
