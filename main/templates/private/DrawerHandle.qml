pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup, members of values whose type it cannot
// know.
// qmllint disable compiler

// The grip that opens and closes a side drawer: a tap toggles it, a drag
// pulls it open or pushes it closed. It lives beside the window's overlay,
// so it stays reachable while the drawer is closed.
MouseArea {
    id: root

    // The tooltip text changes while it shows: the button hides it on click
    // and the drawer brings it back once its open state has changed.
    property bool displayToolTip: true
    // The drawer template, which cannot be named here.
    property T.Drawer drawer
    readonly property T.Overlay overlay: drawer ? drawer.T.Overlay.overlay : null
    // The global toolbar's placeholder this handle sticks to.
    readonly property Item handleAnchor: {
        // qmllint disable unqualified
        const window = typeof applicationWindow === "undefined" ? null : applicationWindow();
        // qmllint enable unqualified
        const toolBar = window && window.pageStack ? window.pageStack.globalToolBar : null;
        if (!toolBar || !drawer) {
            return null;
        }
        const onLeft = (drawer.edge === Qt.LeftEdge && !drawer.mirrored) || (drawer.edge === Qt.RightEdge && drawer.mirrored);
        return (onLeft ? toolBar.leftHandleAnchor : toolBar.rightHandleAnchor) ?? null;
    }
    property int startX: 0
    property int mappedStartX: 0

    readonly property bool __anchored: handleAnchor !== null && handleAnchor.visible
    // The drawer's template members, which its declared type does not have.
    readonly property var __drawer: drawer

    parent: overlay ? overlay.parent : null
    // Above the overlay's dimming only while a modal drawer is open.
    z: overlay ? (drawer.modal && __drawer.drawerOpen ? overlay.z + 1 : overlay.z - 1) : 0
    preventStealing: true
    hoverEnabled: handleAnchor ? handleAnchor.visible : false
    enabled: drawer ? __drawer.handleVisible : false
    visible: drawer !== null && drawer.enabled && (drawer.edge === Qt.LeftEdge || drawer.edge === Qt.RightEdge) && opacity > 0
    opacity: drawer && __drawer.handleVisible ? 1 : 0
    width: __anchored ? handleAnchor.width : Units.iconSizes.smallMedium + Units.smallSpacing * 2
    height: __anchored ? handleAnchor.height : width

    x: {
        if (!drawer) {
            return 0;
        }
        const drawerWidth = drawer.background ? drawer.background.width * drawer.position : 0;
        switch (drawer.edge) {
        case Qt.LeftEdge:
            return drawerWidth + Units.smallSpacing;
        case Qt.RightEdge:
            return (parent ? parent.width : 0) - drawerWidth - width - Units.smallSpacing;
        default:
            return 0;
        }
    }

    anchors.bottom: handleAnchor || !parent ? undefined : parent.bottom
    anchors.bottomMargin: {
        // qmllint disable unqualified
        const window = typeof applicationWindow === "undefined" ? undefined : applicationWindow();
        // qmllint enable unqualified
        if (window === undefined) {
            // No shell: the margin resets.
            return undefined;
        }
        let margin = Units.smallSpacing;
        if (window && window.footer) {
            margin = window.footer.height + Units.smallSpacing;
        }
        const drawerParent = drawer ? drawer.parent : null;
        const shorter = drawerParent !== null && drawer.height < drawerParent.height;
        if (shorter) {
            margin = drawerParent.height - drawer.height - drawer.y + Units.smallSpacing;
        }
        const pageStack = window ? window.pageStack : null;
        const columnView = pageStack ? pageStack.contentItem : null;
        if (!columnView || typeof columnView.itemAt !== "function") {
            return margin;
        }
        let item = null;
        if (pageStack.layers && pageStack.layers.depth > 1) {
            item = pageStack.layers.currentItem;
        } else {
            item = columnView.itemAt(columnView.contentX + x, 0);
        }
        if (!item) {
            item = pageStack.lastItem;
        }
        const footer = item ? (item.page ? item.page.footer : item.footer) : null;
        if (footer && drawerParent && !shorter) {
            margin += footer.height;
        }
        return margin;
    }

    Behavior on anchors.bottomMargin {
        NumberAnimation {
            duration: Units.shortDuration
            easing.type: Easing.InOutQuad
        }
    }

    Behavior on opacity {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    transform: Translate {
        x: !root.drawer || root.__drawer.handleVisible ? 0 : (root.drawer.edge === Qt.LeftEdge ? -root.width : root.width)

        Behavior on x {
            NumberAnimation {
                duration: Units.longDuration
                easing.type: !root.drawer || root.__drawer.handleVisible ? Easing.InQuad : Easing.OutQuad
            }
        }
    }

    Binding {
        target: root
        property: "y"
        when: root.handleAnchor !== null
        value: root.handleAnchor ? root.handleAnchor.ScenePosition.y : 0
        restoreMode: Binding.RestoreBinding
    }

    QQC2.ToolTip.visible: displayToolTip && containsMouse
    QQC2.ToolTip.text: drawer ? (__drawer.drawerOpen ? __drawer.handleOpenToolTip : __drawer.handleClosedToolTip) : ""
    QQC2.ToolTip.delay: Units.toolTipDelay

    onPressed: mouse => {
        if (!drawer) {
            return;
        }
        __drawer.peeking = true;
        startX = mouse.x;
        mappedStartX = mapToItem(parent, startX, 0).x;
    }

    onPositionChanged: mouse => {
        if (!pressed || !drawer) {
            return;
        }
        const content = drawer.contentItem;
        if (!content) {
            return;
        }
        // A drawer that was never shown has not laid its content out yet:
        // show it, as the drag would, and lay it out now, so the first move
        // already has a width to divide by.
        if (!(content.width > 0) && !drawer.visible) {
            drawer.visible = true;
            content.ensurePolished();
        }
        const contentWidth = content.width;
        if (!(contentWidth > 0)) {
            return;
        }
        const pos = mapToItem(parent, mouse.x - startX, mouse.y);
        switch (drawer.edge) {
        case Qt.LeftEdge:
            drawer.position = pos.x / contentWidth;
            break;
        case Qt.RightEdge:
            drawer.position = (drawer.parent.width - pos.x - width) / contentWidth;
            break;
        }
    }

    onReleased: mouse => {
        if (!drawer) {
            return;
        }
        // Measured before the drawer settles and moves the handle.
        const moved = Math.abs(mapToItem(parent, mouse.x, 0).x - mappedStartX);
        __drawer.peeking = false;
        if (moved < Application.styleHints.startDragDistance) {
            if (!__drawer.drawerOpen) {
                drawer.close();
            }
            __drawer.drawerOpen = !__drawer.drawerOpen;
        }
    }

    onCanceled: {
        if (drawer) {
            __drawer.peeking = false;
        }
    }

    QQC2.ToolButton {
        anchors.centerIn: parent
        width: root.height - Units.smallSpacing * 1.5
        height: width
        visible: !Settings.tabletMode && !Settings.hasTransientTouchInput

        Accessible.name: root.drawer ? (root.__drawer.drawerOpen ? root.__drawer.handleOpenToolTip : root.__drawer.handleClosedToolTip) : ""

        onClicked: {
            root.displayToolTip = false;
            Qt.callLater(() => {
                if (root.drawer) {
                    root.__drawer.drawerOpen = !root.__drawer.drawerOpen;
                }
            });
        }

        Keys.onEscapePressed: event => {
            if (root.drawer && (root.drawer.closePolicy & T.Popup.CloseOnEscape)) {
                root.__drawer.drawerOpen = false;
            } else {
                event.accepted = false;
            }
        }
    }
}
