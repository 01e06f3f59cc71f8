import QtQuick
import QtQuick.Templates as T
import org.vyx.tessaryn
import "templates/private" as TP
import "templates" as KT

// The features of an application window without a window of its own, for a
// shell embedded in a larger scene: header, menu bar and footer around the
// content, drawers that push it aside, notifications and an overlay.
Item {
    id: root

    property Item pageStack: null
    property font font: Theme.defaultFont
    property var locale: Qt.locale()
    property T.MenuBar menuBar: null
    property KT.AbstractApplicationHeader header: null
    property Item footer: null
    property bool controlsVisible: true
    property OverlayDrawer globalDrawer: null
    property bool wideScreen: width >= Units.gridUnit * 60
    property OverlayDrawer contextDrawer: null
    default property alias __data: contentItemRoot.data
    readonly property Item contentItem: contentItemRoot
    property color color: Theme.backgroundColor
    property Item background: null
    property alias overlay: overlayRoot

    function showPassiveNotification(message, timeout, actionText, callBack) {
        notificationsManager.showNotification(message, timeout, actionText, callBack);
    }

    function hidePassiveNotification(index = 0) {
        notificationsManager.hideNotification(index);
    }

    function applicationWindow() {
        return root;
    }

    // The position a header, footer or menu bar takes as a tool bar or a
    // button box.
    function __placeAs(item: Item, toolBarPosition: int, boxPosition: int): void {
        if (item instanceof T.ToolBar) {
            (item as T.ToolBar).position = toolBarPosition;
        } else if (item instanceof T.DialogButtonBox) {
            (item as T.DialogButtonBox).position = boxPosition;
        }
    }

    implicitWidth: Settings.isMobile ? Units.gridUnit * 30 : Units.gridUnit * 55
    implicitHeight: Settings.isMobile ? Units.gridUnit * 45 : Units.gridUnit * 40
    visible: true

    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    onMenuBarChanged: {
        if (!menuBar) {
            return;
        }
        const bar = menuBar;
        bar.parent = contentItemRoot;
        __placeAs(bar, T.ToolBar.Footer, T.DialogButtonBox.Footer);
        bar.width = Qt.binding(() => contentItemRoot.width);
        bar.y = Qt.binding(() => -bar.height - (root.header ? root.header.height : 0));
    }
    onHeaderChanged: {
        if (!header) {
            return;
        }
        const bar = header;
        bar.parent = contentItemRoot;
        __placeAs(bar, T.ToolBar.Header, T.DialogButtonBox.Header);
        bar.width = Qt.binding(() => contentItemRoot.width);
        bar.y = Qt.binding(() => -bar.height);
    }
    onFooterChanged: {
        if (!footer) {
            return;
        }
        const bar = footer;
        bar.parent = contentItemRoot;
        __placeAs(bar, T.ToolBar.Footer, T.DialogButtonBox.Footer);
        bar.width = Qt.binding(() => contentItemRoot.width);
        bar.y = Qt.binding(() => contentItemRoot.height);
    }
    onBackgroundChanged: {
        if (background) {
            background.parent = contentItemRoot;
            background.anchors.fill = contentItemRoot;
        }
    }
    onPageStackChanged: {
        if (pageStack) {
            pageStack.parent = contentItemRoot;
        }
    }
    // Once the drawers have moved to the new window's overlay, which hides
    // them.
    onWindowChanged: Qt.callLater(() => {
        if (root.globalDrawer) {
            root.globalDrawer.visible = root.globalDrawer.drawerOpen;
        }
        if (root.contextDrawer) {
            root.contextDrawer.visible = root.contextDrawer.drawerOpen;
        }
    })

    Binding {
        when: root.globalDrawer !== null
        target: root.globalDrawer
        property: "parent"
        value: root.visible ? root.T.Overlay.overlay : null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        when: root.contextDrawer !== null
        target: root.contextDrawer
        property: "parent"
        value: root.visible ? root.T.Overlay.overlay : null
        restoreMode: Binding.RestoreNone
    }

    Item {
        id: contentItemRoot

        anchors.fill: parent
        anchors.topMargin: root.controlsVisible
                           ? (root.header ? root.header.height : 0) + (root.menuBar ? root.menuBar.height : 0)
                           : 0
        anchors.bottomMargin: root.controlsVisible && root.footer ? root.footer.height : 0
        anchors.leftMargin: root.globalDrawer && !root.globalDrawer.modal && root.globalDrawer.contentItem
                            ? root.globalDrawer.contentItem.width * root.globalDrawer.position : 0
        anchors.rightMargin: root.contextDrawer && !root.contextDrawer.modal && root.contextDrawer.contentItem
                             ? root.contextDrawer.contentItem.width * root.contextDrawer.position : 0

        TP.PassiveNotificationsManager {
            id: notificationsManager

            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            z: 1
        }
    }

    // Above the whole shell, in the shell's parent.
    Item {
        id: overlayHolder

        parent: root.parent ? root.parent : root
        anchors.fill: parent
        z: 999999

        Item {
            id: overlayRoot

            anchors.fill: parent
            z: -1
        }
    }
}
