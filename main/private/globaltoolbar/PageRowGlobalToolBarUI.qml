pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import org.vyx.tessaryn.templates.private as TemplatesPrivate
import ".." as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know.
// qmllint disable compiler

// The strip across the top of a page row: drawer-handle anchors, the menu
// button, the navigation buttons and, in the breadcrumb style, the titles of
// the row's pages.
AbstractApplicationHeader {
    id: header

    // The row that hosts the toolbar, given by the row's loader.
    required property PageRow hostRow
    // What the toolbar reads of its row, each looked up once.
    readonly property PageRowGlobalToolBarStyleGroup __settings: hostRow.globalToolBar
    readonly property T.StackView __layers: hostRow.layers
    readonly property ColumnView __columnView: hostRow.columnView
    // The application's own row, which the spacer and the buttons follow.
    readonly property PageRow __appRow: __appWindow?.pageStack as PageRow
    readonly property T.StackView __appLayers: __appRow?.layers ?? null

    readonly property int leftReservedSpace: (buttonsLayout.visible && buttonsLayout.visibleChildren.length > 0
                                                  ? buttonsLayout.width + Units.smallSpacing : 0)
                                             + (leftHandleAnchor.visible ? leftHandleAnchor.width : 0)
                                             + (menuButton.visible ? menuButton.width : 0)
    readonly property int rightReservedSpace: rightHandleAnchor.visible ? rightHandleAnchor.width + Units.smallSpacing : 0
    readonly property alias leftHandleAnchor: leftHandleAnchor
    readonly property alias rightHandleAnchor: rightHandleAnchor
    readonly property bool breadcrumbVisible: layerIsMainRow && breadcrumbLoader.active
    // The row's base layer is the item that holds its column view.
    readonly property bool layerIsMainRow: !!__layers.currentItem && __layers.currentItem === __columnView.parent
    readonly property Item currentItem: layerIsMainRow ? __columnView : __layers.currentItem

    function __shouldHandleAnchorBeVisible(handleAnchor: Item, drawerProperty: string, itemProperty: string): bool {
        const window = __appWindow;
        if (!window) {
            return false;
        }
        const drawer = window[drawerProperty] as Templates.OverlayDrawer;
        if (!drawer || !drawer.enabled || !drawer.handleVisible || drawer.handle.handleAnchor !== handleAnchor) {
            return false;
        }
        // Any page-like item may name its style.
        const item = hostRow[itemProperty];
        const style = item?.globalToolBarStyle ?? ApplicationHeaderStyle.None;
        return __settings.canContainHandles || style === ApplicationHeaderStyle.ToolBar;
    }

    height: visible ? implicitHeight : 0
    minimumHeight: __settings.minimumHeight
    preferredHeight: __settings.preferredHeight
    maximumHeight: __settings.maximumHeight
    separatorVisible: __settings.separatorVisible

    Theme.colorSet: __settings.colorSet

    // Only the breadcrumb paints a strip; otherwise the buttons lie over the
    // pages' own headers.
    Binding {
        target: header.background
        property: "opacity"
        value: breadcrumbLoader.active ? 1 : 0
    }

    // A drawer that stops being a menu takes its open menu with it.
    Connections {
        target: menuButton.__drawer
        ignoreUnknownSignals: true

        function onIsMenuChanged(): void {
            if (!menuButton.__drawer.isMenu && menuButton.menu) {
                (menuButton.menu as QQC2.Menu).dismiss();
            }
        }
    }

    RowLayout {
        id: mainLayout

        anchors {
            left: parent.left
            right: parent.right
        }
        height: parent.height
        spacing: 0

        // Keeps a nested row's buttons clear of the application row's.
        Item {
            id: spacer

            visible: header.__appRow !== header.hostRow
            Layout.preferredWidth: header.__appRow?.globalToolBar.leftReservedSpace ?? 0
        }

        Item {
            id: leftHandleAnchor

            visible: header.__shouldHandleAnchorBeVisible(leftHandleAnchor, "globalDrawer", "leadingVisibleItem")
            Layout.preferredHeight: Math.max(backButton.implicitHeight, mainLayout.height)
            Layout.preferredWidth: height
        }

        Private.PrivateActionToolButton {
            id: menuButton

            // Any overlay drawer may be the global one; only a drawer that
            // declares isMenu can be shown as a menu.
            readonly property var __drawer: header.__appWindow?.globalDrawer ?? null

            visible: !Settings.isMobile && (__drawer?.isMenu ?? false) === true
            showMenuArrow: false
            icon.name: "open-menu-symbolic"
            Layout.preferredHeight: Math.min(backButton.implicitHeight, mainLayout.height)
            Layout.preferredWidth: height
            Layout.leftMargin: Units.smallSpacing

            action: Action {
                id: menuAction

                checkable: true
                children: menuButton.__drawer?.actions ?? []
                tooltip: checked ? qsTr("Close menu") : qsTr("Open menu")
            }
            Accessible.name: menuAction.tooltip
        }

        RowLayout {
            id: buttonsLayout

            readonly property bool hasVisibleButton: backButton.visible || forwardButton.visible

            visible: header.__settings.actualStyle !== ApplicationHeaderStyle.None
                     && (header.__settings.showNavigationButtons !== ApplicationHeaderStyle.NoNavigationButtons
                         || (!!header.__appLayers && header.__appLayers.depth > 1
                             && (header.__appLayers.currentItem as PageRow) === null
                             && !header.layerIsMainRow))
            spacing: 0
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredHeight: Math.max(backButton.visible ? backButton.implicitHeight : 0,
                                             forwardButton.visible ? forwardButton.implicitHeight : 0)
            Layout.leftMargin: leftHandleAnchor.visible ? Units.smallSpacing : 0
            Layout.maximumWidth: hasVisibleButton ? Number.POSITIVE_INFINITY : 0

            TemplatesPrivate.BackButton {
                id: backButton

                hostRow: header.hostRow
                Layout.leftMargin: leftHandleAnchor.visible ? 0 : Units.smallSpacing
                Layout.minimumWidth: implicitHeight
                Layout.minimumHeight: implicitHeight
                Layout.maximumHeight: buttonsLayout.height
            }

            TemplatesPrivate.ForwardButton {
                id: forwardButton

                hostRow: header.hostRow
                Layout.minimumWidth: implicitHeight
                Layout.minimumHeight: implicitHeight
                Layout.maximumHeight: buttonsLayout.height
            }
        }

        QQC2.ToolSeparator {
            visible: (menuButton.visible || (buttonsLayout.visible && buttonsLayout.hasVisibleButton))
                     && header.breadcrumbVisible && (header.pageRow?.depth ?? 0) > 1
        }

        Loader {
            id: breadcrumbLoader

            // The breadcrumb finds its row here.
            readonly property PageRow pageRow: header.hostRow

            // Stays in the layout while inactive, empty, so that the items
            // before it keep to the leading edge.
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: -1
            Layout.preferredHeight: -1
            asynchronous: true
            // Any page-like layer may name its style; the column view has
            // none, so the base layer passes.
            active: header.__settings.actualStyle === ApplicationHeaderStyle.Breadcrumb
                    && !!header.currentItem
                    && Reflect.get(header.currentItem, "globalToolBarStyle") !== ApplicationHeaderStyle.None
            source: Qt.resolvedUrl("BreadcrumbControl.qml")
        }

        Item {
            id: rightHandleAnchor

            visible: header.__shouldHandleAnchorBeVisible(rightHandleAnchor, "contextDrawer", "trailingVisibleItem")
            Layout.preferredHeight: Math.max(backButton.implicitHeight, mainLayout.height)
            Layout.preferredWidth: height
        }
    }
}
