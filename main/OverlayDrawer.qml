pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import "private" as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup, members of values whose type it cannot
// know.
// qmllint disable compiler

// The default drawer: a background in the theme's colour, a raised handle
// with an icon that morphs as the drawer opens, a separator beside a
// non-modal drawer and a shadow beside a modal one.
Templates.OverlayDrawer {
    id: root

    focus: false
    modal: true
    drawerOpen: !modal
    closePolicy: modal ? T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside : T.Popup.NoAutoClose
    interactive: true
    handleVisible: {
        if (!interactive || (!modal && drawerOpen)) {
            return false;
        }
        // qmllint disable unqualified
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        // qmllint enable unqualified
        return window ? window.controlsVisible : true;
    }

    // A non-modal drawer stays fully open but while it opens, closes, is
    // dragged or settles.
    onPositionChanged: {
        if (!modal && !peeking && !animating) {
            position = 1;
        }
    }

    // Without focus the popup sees no keys: Escape closes an open modal
    // drawer through a shortcut, which a popup above it blocks.
    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: root.modal && root.drawerOpen && (root.closePolicy & T.Popup.CloseOnEscape)
        onActivated: root.drawerOpen = false
    }

    background: Rectangle {
        id: drawerBackground

        color: Theme.backgroundColor

        Item {
            id: handleContent

            // What the graphics follow of the handle, read once.
            readonly property Item handleAnchor: root.handle.handleAnchor
            readonly property bool handlePressed: handleContent.handlePressed
            readonly property bool anchorVisible: handleContent.handleAnchor !== null && handleContent.handleAnchor.visible

            parent: root.handle
            anchors.fill: parent

            ShadowedRectangle {
                id: handleGraphics

                anchors.centerIn: parent
                width: Units.iconSizes.smallMedium + Units.smallSpacing * 2
                height: width
                radius: Units.cornerRadius
                visible: !handleContent.anchorVisible || handleContent.handlePressed || (root.modal && root.position > 0)
                color: handleContent.handlePressed ? Theme.highlightColor : Theme.backgroundColor

                shadow.color: handleContent.handlePressed ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.4)
                shadow.yOffset: 1
                shadow.size: Units.gridUnit / 2

                Theme.inherit: false
                Theme.colorSet: handleContent.anchorVisible ? handleContent.handleAnchor.Theme.colorSet : Theme.Button
                Theme.backgroundColor: handleContent.anchorVisible ? handleContent.handleAnchor.Theme.backgroundColor : undefined
                Theme.textColor: handleContent.anchorVisible ? handleContent.handleAnchor.Theme.textColor : undefined

                Behavior on color {
                    ColorAnimation {
                        duration: Units.longDuration
                        easing.type: Easing.InOutQuad
                    }
                }
            }

            Loader {
                id: handleIconLoader

                // An icon source counts when it is neither empty, null nor
                // undefined.
                function isSet(value: var): bool {
                    return value !== undefined && value !== null && String(value) !== "";
                }

                anchors.centerIn: handleGraphics
                height: Units.iconSizes.smallMedium
                width: height
                asynchronous: true

                Theme.colorSet: handleGraphics.Theme.colorSet
                Theme.backgroundColor: handleGraphics.Theme.backgroundColor
                Theme.textColor: handleGraphics.Theme.textColor

                source: {
                    const closed = root.handleClosedIcon;
                    const opened = root.handleOpenIcon;
                    const closedSet = closed !== null && (handleIconLoader.isSet(closed.source) || closed.name !== "");
                    const openSet = opened !== null && (handleIconLoader.isSet(opened.source) || opened.name !== "");
                    if (closedSet && openSet) {
                        return Qt.resolvedUrl("templates/private/GenericDrawerIcon.qml");
                    }
                    let edge = root.edge;
                    if (Application.layoutDirection === Qt.RightToLeft) {
                        edge = edge === Qt.LeftEdge ? Qt.RightEdge : Qt.LeftEdge;
                    }
                    if (edge === Qt.LeftEdge) {
                        return Qt.resolvedUrl("templates/private/MenuIcon.qml");
                    }
                    if (edge === Qt.RightEdge && (root as ContextDrawer) !== null) {
                        return Qt.resolvedUrl("templates/private/ContextIcon.qml");
                    }
                    return "";
                }

                onItemChanged: {
                    if (!item) {
                        return;
                    }
                    item.drawer = root;
                    item.color = Qt.binding(() => handleContent.handlePressed ? handleIconLoader.Theme.highlightedTextColor : handleIconLoader.Theme.textColor);
                }
            }
        }

        Separator {
            id: separator

            LayoutMirroring.enabled: false
            Theme.inherit: false
            Theme.colorSet: Theme.Header
            visible: !root.modal

            anchors {
                top: root.edge === Qt.BottomEdge ? undefined : (root.edge === Qt.TopEdge ? parent.bottom : parent.top)
                bottom: root.edge === Qt.TopEdge ? undefined : (root.edge === Qt.BottomEdge ? parent.top : parent.bottom)
                left: root.edge === Qt.RightEdge ? undefined : (root.edge === Qt.LeftEdge ? parent.right : parent.left)
                right: root.edge === Qt.LeftEdge ? undefined : (root.edge === Qt.RightEdge ? parent.left : parent.right)
                topMargin: segmentedSeparator.height
            }
        }

        Item {
            id: segmentedSeparator

            // A shorter piece beside a toolbar-like header, with gaps above
            // and below.
            readonly property bool shouldUseSegmentedStyle: {
                if (root.edge !== Qt.LeftEdge && root.edge !== Qt.RightEdge) {
                    return false;
                }
                if (root.collapsed) {
                    return false;
                }
                // Declared by the drawers that have a header.
                const header = Reflect.get(root, "header") ?? null;
                if ((header as T.ToolBar) !== null || (header as Templates.AbstractApplicationHeader) !== null) {
                    return true;
                }
                const content = root.contentItem;
                return (content as ColumnLayout) !== null && content.children.length > 0 && (content.children[0] as T.ToolBar) !== null;
            }

            anchors {
                top: parent.top
                left: separator.left
                right: separator.right
            }
            visible: separator.visible
            height: {
                if (root.edge !== Qt.LeftEdge && root.edge !== Qt.RightEdge) {
                    return 0;
                }
                // qmllint disable unqualified
                const window = typeof applicationWindow === "undefined" ? null : applicationWindow();
                // qmllint enable unqualified
                const toolBar = window && window.pageStack ? window.pageStack.globalToolBar : null;
                return toolBar ? toolBar.preferredHeight : 0;
            }

            Separator {
                LayoutMirroring.enabled: false
                Theme.inherit: false
                Theme.colorSet: Theme.Header

                anchors {
                    fill: parent
                    topMargin: segmentedSeparator.shouldUseSegmentedStyle ? Units.largeSpacing : 0
                    bottomMargin: segmentedSeparator.shouldUseSegmentedStyle ? Units.largeSpacing : 0
                }

                Behavior on anchors.topMargin {
                    NumberAnimation {
                        duration: Units.longDuration
                        easing.type: Easing.InOutQuad
                    }
                }
                Behavior on anchors.bottomMargin {
                    NumberAnimation {
                        duration: Units.longDuration
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }

        Private.EdgeShadow {
            z: -2
            visible: root.modal
            edge: root.edge
            opacity: root.position === 0 ? 0 : 1

            anchors {
                top: root.edge === Qt.BottomEdge ? undefined : (root.edge === Qt.TopEdge ? parent.bottom : parent.top)
                bottom: root.edge === Qt.TopEdge ? undefined : (root.edge === Qt.BottomEdge ? parent.top : parent.bottom)
                left: root.edge === Qt.RightEdge ? undefined : (root.edge === Qt.LeftEdge ? parent.right : parent.left)
                right: root.edge === Qt.LeftEdge ? undefined : (root.edge === Qt.RightEdge ? parent.left : parent.right)
            }

            Behavior on opacity {
                NumberAnimation {
                    duration: Units.longDuration
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }
}
