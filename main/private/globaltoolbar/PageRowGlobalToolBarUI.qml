import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import "../" as P
import "../../templates" as TP
import "../../templates/private" as TPP

// The strip across the top of a page row: drawer-handle anchors, the menu
// button, the navigation buttons and, in the breadcrumb style, the titles of
// the row's pages.
AbstractApplicationHeader {
    id: header

    // The row that hosts the toolbar, reached through the context it was
    // loaded in.
    // qmllint disable unqualified
    readonly property PageRow __hostRow: root
    // The application's own row, which the spacer and the buttons follow.
    readonly property PageRow __appRow: __appWindow?.pageStack as PageRow

    readonly property int leftReservedSpace: (buttonsLayout.visible && buttonsLayout.visibleChildren.length > 0
                                                  ? buttonsLayout.width + Units.smallSpacing : 0)
                                             + (leftHandleAnchor.visible ? leftHandleAnchor.width : 0)
                                             + (menuButton.visible ? menuButton.width : 0)
    readonly property int rightReservedSpace: rightHandleAnchor.visible ? rightHandleAnchor.width + Units.smallSpacing : 0
    readonly property alias leftHandleAnchor: leftHandleAnchor
    readonly property alias rightHandleAnchor: rightHandleAnchor
    readonly property bool breadcrumbVisible: layerIsMainRow && breadcrumbLoader.active
    // Duck-typed: the base layer names the row's view.
    readonly property var __currentLayer: __hostRow.layers.currentItem
    readonly property bool layerIsMainRow: __currentLayer?.columnView === __hostRow.columnView
    readonly property Item currentItem: layerIsMainRow ? __hostRow.columnView : __hostRow.layers.currentItem

    function __shouldHandleAnchorBeVisible(handleAnchor: Item, drawerProperty: string, itemProperty: string): bool {
        const window = __appWindow;
        if (!window) {
            return false;
        }
        const drawer = window[drawerProperty];
        if (!(drawer instanceof TP.OverlayDrawer)) {
            return false;
        }
        const overlayDrawer = drawer as TP.OverlayDrawer;
        if (!overlayDrawer.enabled || !overlayDrawer.handleVisible || overlayDrawer.handle.handleAnchor !== handleAnchor) {
            return false;
        }
        const item = __hostRow[itemProperty];
        const style = item?.globalToolBarStyle ?? ApplicationHeaderStyle.None;
        return __hostRow.globalToolBar.canContainHandles || style === ApplicationHeaderStyle.ToolBar;
    }

    height: visible ? implicitHeight : 0
    minimumHeight: __hostRow.globalToolBar.minimumHeight
    preferredHeight: __hostRow.globalToolBar.preferredHeight
    maximumHeight: __hostRow.globalToolBar.maximumHeight
    separatorVisible: __hostRow.globalToolBar.separatorVisible

    Theme.colorSet: __hostRow.globalToolBar.colorSet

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

        function onIsMenuChanged() {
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

            visible: header.__appRow !== header.__hostRow
            Layout.preferredWidth: header.__appRow?.globalToolBar.leftReservedSpace ?? 0
        }

        Item {
            id: leftHandleAnchor

            visible: header.__shouldHandleAnchorBeVisible(leftHandleAnchor, "globalDrawer", "leadingVisibleItem")
            Layout.preferredHeight: Math.max(backButton.implicitHeight, mainLayout.height)
            Layout.preferredWidth: height
        }

        P.PrivateActionToolButton {
            id: menuButton

            readonly property var __drawer: header.__appWindow?.globalDrawer ?? null

            visible: !Settings.isMobile && (__drawer?.isMenu ?? false) === true
            showMenuArrow: false
            icon.name: "open-menu-symbolic"
            Layout.preferredHeight: Math.min(backButton.implicitHeight, mainLayout.height)
            Layout.preferredWidth: height
            Layout.leftMargin: Units.smallSpacing

            action: Action {
                checkable: true
                children: menuButton.__drawer?.actions ?? []
                tooltip: checked ? qsTr("Close menu") : qsTr("Open menu")
            }
            Accessible.name: (action as Action).tooltip
        }

        RowLayout {
            id: buttonsLayout

            readonly property bool hasVisibleButton: backButton.visible || forwardButton.visible

            visible: header.__hostRow.globalToolBar.actualStyle !== ApplicationHeaderStyle.None
                     && (header.__hostRow.globalToolBar.showNavigationButtons !== ApplicationHeaderStyle.NoNavigationButtons
                         || (!!header.__appRow && header.__appRow.layers.depth > 1
                             && !(header.__appRow.layers.currentItem instanceof PageRow)
                             && !header.layerIsMainRow))
            spacing: 0
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredHeight: Math.max(backButton.visible ? backButton.implicitHeight : 0,
                                             forwardButton.visible ? forwardButton.implicitHeight : 0)
            Layout.leftMargin: leftHandleAnchor.visible ? Units.smallSpacing : 0
            Layout.maximumWidth: hasVisibleButton ? Number.POSITIVE_INFINITY : 0

            TPP.BackButton {
                id: backButton

                Layout.leftMargin: leftHandleAnchor.visible ? 0 : Units.smallSpacing
                Layout.minimumWidth: implicitHeight
                Layout.minimumHeight: implicitHeight
                Layout.maximumHeight: buttonsLayout.height
            }

            TPP.ForwardButton {
                id: forwardButton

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
            readonly property PageRow pageRow: header.__hostRow

            // Stays in the layout while inactive, empty, so that the items
            // before it keep to the leading edge.
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: -1
            Layout.preferredHeight: -1
            asynchronous: true
            active: header.__hostRow.globalToolBar.actualStyle === ApplicationHeaderStyle.Breadcrumb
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
