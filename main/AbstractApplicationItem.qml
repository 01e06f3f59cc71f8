pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import org.vyx.tessaryn.templates.private as TemplatesPrivate

// The features of an application window without a window of its own, for a
// shell embedded in a larger scene: header, menu bar and footer around the
// content, drawers that push it aside, notifications and an overlay.
Item {
    id: root

    property Item pageStack: null
    property font font: Theme.defaultFont
    property var locale: Qt.locale()
    property T.MenuBar menuBar: null
    property Templates.AbstractApplicationHeader header: null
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

    // The arguments go to the notifications manager as they come: it tells
    // a missing message, timeout or action text from a given one.
    function showPassiveNotification(message: var, timeout: var, actionText: var, callBack: var): void {
        notificationsManager.showNotification(message, timeout, actionText, callBack);
    }

    // Without an index, the oldest notification.
    function hidePassiveNotification(index: var): void {
        notificationsManager.hideNotification(index === undefined ? 0 : index);
    }

    function applicationWindow(): Item {
        return root;
    }

    // Puts a header, footer or menu bar into the content item, in the
    // position of a tool bar or a button box, as wide as the content item.
    function __place(bar: Item, toolBarPosition: int, boxPosition: int): void {
        bar.parent = contentItemRoot;
        const toolBar = bar as T.ToolBar;
        const box = bar as T.DialogButtonBox;
        if (toolBar) {
            toolBar.position = toolBarPosition;
        } else if (box) {
            box.position = boxPosition;
        }
        bar.width = Qt.binding(() => contentItemRoot.width);
    }

    // Keeps a bar just above the content item, or above the header too.
    function __bindAbove(bar: Item, aboveHeader: bool): void {
        if (aboveHeader) {
            bar.y = Qt.binding(() => -bar.height - (root.header ? root.header.height : 0));
        } else {
            bar.y = Qt.binding(() => -bar.height);
        }
    }

    implicitWidth: Settings.isMobile ? Units.gridUnit * 30 : Units.gridUnit * 55
    implicitHeight: Settings.isMobile ? Units.gridUnit * 45 : Units.gridUnit * 40
    visible: true

    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    onMenuBarChanged: {
        const bar = menuBar;
        if (bar) {
            __place(bar, T.ToolBar.Footer, T.DialogButtonBox.Footer);
            __bindAbove(bar, true);
        }
    }
    onHeaderChanged: {
        const bar = header;
        if (bar) {
            __place(bar, T.ToolBar.Header, T.DialogButtonBox.Header);
            __bindAbove(bar, false);
        }
    }
    onFooterChanged: {
        const bar = footer;
        if (bar) {
            __place(bar, T.ToolBar.Footer, T.DialogButtonBox.Footer);
            bar.y = Qt.binding(() => contentItemRoot.height);
        }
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

        TemplatesPrivate.PassiveNotificationsManager {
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
