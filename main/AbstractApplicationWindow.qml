pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn
import org.vyx.tessaryn.templates.private as TemplatesPrivate

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// The root window of an application: a page stack slot, drawers that push
// the content aside while they are not modal, a quit action and passive
// notifications.
QQC2.ApplicationWindow {
    id: root

    property Item pageStack: null
    property bool controlsVisible: true
    property OverlayDrawer globalDrawer: null
    property bool wideScreen: width >= Units.gridUnit * 60
    property OverlayDrawer contextDrawer: null
    readonly property Item overlay: T.Overlay.overlay
    readonly property Action quitAction: quitActionObject
    // The page stack as this file sees it: a derived window that declares a
    // page stack of its own sets it, since its property hides this one here.
    property Item __pageStack: pageStack

    // The arguments go to the notifications manager as they come: it tells
    // a missing message, timeout or action text from a given one.
    function showPassiveNotification(message: var, timeout: var, actionText: var, callBack: var): void {
        notificationsManager.showNotification(message, timeout, actionText, callBack);
    }

    // Without an index, the oldest notification.
    function hidePassiveNotification(index: var): void {
        notificationsManager.hideNotification(index === undefined ? 0 : index);
    }

    function applicationWindow(): QQC2.ApplicationWindow {
        return root;
    }

    // Only at start-up: the window system or the user decides the size later.
    width: Settings.isMobile ? Units.gridUnit * 30 : Units.gridUnit * 55
    height: Settings.isMobile ? Units.gridUnit * 45 : Units.gridUnit * 40
    visible: true
    color: Theme.backgroundColor

    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // The window places the content item vertically below its menu bar and
    // header; the drawers move it sideways.
    contentItem.z: 1
    contentItem.anchors.left: contentItem.parent.left
    contentItem.anchors.right: contentItem.parent.right
    // A drawer that is the row's sidebar already stands beside the pages.
    contentItem.anchors.leftMargin: root.globalDrawer && !root.globalDrawer.modal
                                    && root.globalDrawer !== (root.__pageStack as PageRow)?.leftSidebar
                                    ? root.globalDrawer.width * root.globalDrawer.position : 0
    contentItem.anchors.rightMargin: root.contextDrawer && !root.contextDrawer.modal
                                     ? root.contextDrawer.width * root.contextDrawer.position : 0

    onPageStackChanged: {
        if (pageStack) {
            pageStack.parent = contentItem;
        }
    }

    Component.onCompleted: {
        // Ends the size bindings above.
        width = width;
        height = height;
    }

    // Menu bar, header and footer live in the content item: they stay in
    // place when it moves aside.
    Binding {
        when: root.menuBar !== null
        target: root.menuBar
        property: "x"
        value: -root.contentItem.x
    }
    Binding {
        when: root.header !== null
        target: root.header
        property: "x"
        value: -root.contentItem.x
    }
    Binding {
        when: root.footer !== null
        target: root.footer
        property: "x"
        value: -root.contentItem.x
    }

    Binding {
        when: root.globalDrawer !== null
        target: root.globalDrawer
        property: "parent"
        value: root.overlay
        restoreMode: Binding.RestoreNone
    }
    Binding {
        when: root.contextDrawer !== null
        target: root.contextDrawer
        property: "parent"
        value: root.overlay
        restoreMode: Binding.RestoreNone
    }

    Action {
        id: quitActionObject

        text: qsTr("Quit")
        icon.name: "application-exit"
        shortcut: StandardKey.Quit
        onTriggered: root.close()
    }

    // Works from every window of the application. The action grabs the same
    // sequence, so Qt calls a stroke ambiguous to whichever of the two gets
    // it: either way the stroke closes the window once.
    Shortcut {
        sequences: [quitActionObject.shortcut]
        context: Qt.ApplicationShortcut
        enabled: quitActionObject.enabled
        onActivated: root.close()
        onActivatedAmbiguously: root.close()
    }

    TemplatesPrivate.PassiveNotificationsManager {
        id: notificationsManager

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        z: 1
    }
}
