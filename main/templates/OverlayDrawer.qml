pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.vyx.tessaryn
import org.vyx.tessaryn.templates.private as TemplatesPrivate

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup.
// qmllint disable compiler

// The behaviour of every drawer: an open flag that the application binds
// to, dragging by the handle, collapsing to a strip and sizes limited by
// the application window. It has no look of its own.
T.Drawer {
    id: root

    // Written back whenever the popup shows or hides, so a binding on it
    // lasts until the first such change.
    property bool drawerOpen: false
    // True while the handle drags the drawer.
    property bool peeking: false
    readonly property bool animating: enterAnimation.animating || exitAnimation.animating || positionResetAnim.running
    property bool collapsible: false
    property bool collapsed: false
    property int collapsedSize: Units.iconSizes.medium

    readonly property TemplatesPrivate.IconPropertiesGroup handleOpenIcon: TemplatesPrivate.IconPropertiesGroup {
        source: root.edge === Qt.RightEdge ? "view-right-close" : "view-left-close"
    }
    property TemplatesPrivate.IconPropertiesGroup handleClosedIcon: TemplatesPrivate.IconPropertiesGroup {
        source: root.edge === Qt.RightEdge ? "view-right-new" : "view-left-new"
    }
    property string handleOpenToolTip: qsTr("Close drawer")
    property string handleClosedToolTip: qsTr("Open drawer")
    property bool handleVisible: {
        // qmllint disable unqualified
        const window = typeof applicationWindow === "function" ? applicationWindow() : null;
        // qmllint enable unqualified
        return window ? window.controlsVisible : true;
    }
    readonly property TemplatesPrivate.DrawerHandle handle: TemplatesPrivate.DrawerHandle {
        drawer: root
    }

    property QtObject __internal: QtObject {
        id: internal

        property bool completed: false

        // Settles a released drag: to 1 when open, 0 when closed, taking
        // as long as the drawer was open.
        readonly property SequentialAnimation positionResetAnim: SequentialAnimation {
            id: positionResetAnim

            property alias to: internalAnim.to

            NumberAnimation {
                id: internalAnim
                target: root
                property: "position"
                to: root.drawerOpen ? 1 : 0
                duration: Math.trunc(root.position * Units.longDuration)
            }
            ScriptAction {
                script: {
                    root.drawerOpen = internalAnim.to !== 0;
                    // A drag of a closed drawer shows the popup: hide it
                    // again, or a modal one's overlay keeps eating clicks.
                    if (!root.drawerOpen && root.visible) {
                        root.close();
                    }
                }
            }
        }

        readonly property Item statesItem: Item {
            id: sizeStates

            // Left and right drawers size their width, top and bottom ones
            // their height; the other side follows the window.
            readonly property bool horizontal: root.edge === Qt.TopEdge || root.edge === Qt.BottomEdge

            states: [
                State {
                    name: "collapsed"
                    when: root.collapsed

                    PropertyChanges {
                        root.implicitWidth: {
                            // qmllint disable unqualified
                            const window = applicationWindow();
                            // qmllint enable unqualified
                            if (sizeStates.horizontal) {
                                return window.width;
                            }
                            return Math.min(root.collapsedSize + root.leftPadding + root.rightPadding, Math.round(window.width * 0.8));
                        }
                        root.implicitHeight: {
                            // qmllint disable unqualified
                            const window = applicationWindow();
                            // qmllint enable unqualified
                            if (!sizeStates.horizontal) {
                                return window.height;
                            }
                            return Math.min(root.collapsedSize + root.topPadding + root.bottomPadding, Math.round(window.height * 0.8));
                        }
                    }
                },
                State {
                    name: "expanded"
                    when: !root.collapsed

                    PropertyChanges {
                        root.implicitWidth: {
                            // qmllint disable unqualified
                            const window = applicationWindow();
                            // qmllint enable unqualified
                            if (sizeStates.horizontal) {
                                return window.width;
                            }
                            return Math.min(root.contentItem ? root.contentItem.implicitWidth : 0, Math.round(window.width * 0.8));
                        }
                        root.implicitHeight: {
                            // qmllint disable unqualified
                            const window = applicationWindow();
                            // qmllint enable unqualified
                            if (!sizeStates.horizontal) {
                                return window.height;
                            }
                            return Math.min(root.contentHeight + root.topPadding + root.bottomPadding, Math.round(window.height * 0.4));
                        }
                        root.contentWidth: root.__contentSize(true)
                        root.contentHeight: root.__contentSize(false)
                    }
                }
            ]
            transitions: Transition {
                from: "collapsed"
                to: "expanded"
                reversible: true

                NumberAnimation {
                    property: sizeStates.horizontal ? "implicitHeight" : "implicitWidth"
                    duration: Units.longDuration
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    // The content item's implicit size when it has one, else that of its
    // only child.
    function __contentSize(horizontal: bool): real {
        if (contentItem) {
            const size = horizontal ? contentItem.implicitWidth : contentItem.implicitHeight;
            if (size !== 0) {
                return size;
            }
        }
        if (contentChildren.length === 1) {
            return horizontal ? contentChildren[0].implicitWidth : contentChildren[0].implicitHeight;
        }
        return 0;
    }

    function __syncColorSets(): void {
        if (contentItem) {
            contentItem.Theme.colorSet = Theme.colorSet;
        }
        if (background) {
            background.Theme.colorSet = Theme.colorSet;
        }
    }

    edge: Qt.LeftEdge
    modal: true
    dim: modal
    interactive: modal
    z: OverlayZStacking.z

    leftPadding: Units.smallSpacing
    topPadding: Units.smallSpacing
    rightPadding: Units.smallSpacing
    bottomPadding: Units.smallSpacing

    // Outside an ApplicationWindow there is no content item to take.
    parent: modal || edge === Qt.LeftEdge || edge === Qt.RightEdge ? T.Overlay.overlay : (T.ApplicationWindow.contentItem ?? T.Overlay.overlay)
    y: modal ? 0 : (T.ApplicationWindow.menuBar ? T.ApplicationWindow.menuBar.height : 0)
                   + (T.ApplicationWindow.header ? T.ApplicationWindow.header.height : 0)
    height: {
        if ((edge === Qt.LeftEdge || edge === Qt.RightEdge) && parent) {
            if (modal) {
                return parent.height;
            }
            return parent.height - y - (T.ApplicationWindow.footer ? T.ApplicationWindow.footer.height : 0);
        }
        return implicitHeight;
    }
    // Top and bottom drawers cannot be swiped open.
    dragMargin: enabled && (edge === Qt.LeftEdge || edge === Qt.RightEdge) ? Math.min(Units.gridUnit, Application.styleHints.startDragDistance) : 0

    contentWidth: __contentSize(true)
    contentHeight: __contentSize(false)
    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding

    Theme.inherit: false
    Theme.colorSet: modal ? Theme.View : Theme.Window
    Theme.onColorSetChanged: __syncColorSets()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    enter: Transition {
        id: enterTransition

        SequentialAnimation {
            id: enterAnimation

            property bool animating: false

            ScriptAction {
                script: {
                    enterAnimation.animating = true;
                    exitAnimation.animating = false;
                    // A non-modal drawer must not live in the overlay.
                    if (!root.modal) {
                        const popupItem = root.background ? root.background.parent : (root.contentItem ? root.contentItem.parent : null);
                        if (popupItem) {
                            // qmllint disable unqualified
                            popupItem.parent = applicationWindow().overlay.parent;
                            // qmllint enable unqualified
                        }
                    }
                }
            }
            SmoothedAnimation {
                velocity: 5
            }
            ScriptAction {
                script: enterAnimation.animating = false
            }
        }
    }

    exit: Transition {
        id: exitTransition

        SequentialAnimation {
            id: exitAnimation

            property bool animating: false

            ScriptAction {
                script: {
                    exitAnimation.animating = true;
                    enterAnimation.animating = false;
                }
            }
            SmoothedAnimation {
                velocity: 5
            }
            ScriptAction {
                script: exitAnimation.animating = false
            }
        }
    }

    onDrawerOpenChanged: {
        if (!internal.completed) {
            return;
        }
        positionResetAnim.running = false;
        if (drawerOpen) {
            open();
        } else {
            close();
        }
        Qt.callLater(() => {
            if (root.handle) {
                root.handle.displayToolTip = true;
            }
        });
    }

    onVisibleChanged: {
        if (peeking) {
            // A dragged drawer stays shown.
            visible = true;
        } else {
            drawerOpen = visible;
        }
    }

    onPositionChanged: {
        if (peeking) {
            visible = true;
        }
    }

    onPeekingChanged: {
        if (peeking) {
            // The drag leads: a reset still running from the last one stops.
            positionResetAnim.running = false;
            enterTransition.enabled = false;
            exitTransition.enabled = false;
        } else {
            drawerOpen = position > 0.5;
            positionResetAnim.running = true;
            enterTransition.enabled = true;
            exitTransition.enabled = true;
        }
    }

    onCollapsibleChanged: {
        if (Settings.isMobile) {
            collapsible = false;
        }
        if (!internal.completed) {
            return;
        }
        if (!collapsible) {
            collapsed = false;
        } else if (modal) {
            collapsible = false;
        }
    }

    onCollapsedChanged: {
        if (Settings.isMobile) {
            collapsed = false;
        }
        if (!internal.completed) {
            return;
        }
        if (collapsed && (!collapsible || modal)) {
            collapsed = false;
        }
    }

    onModalChanged: {
        if (modal) {
            // Back from beside the overlay, where it opened non-modal.
            const popupItem = background ? background.parent : (contentItem ? contentItem.parent : null);
            if (popupItem && T.Overlay.overlay && popupItem.parent !== T.Overlay.overlay) {
                popupItem.parent = T.Overlay.overlay;
            }
        }
        if (internal.completed && modal) {
            collapsible = false;
        }
    }

    Component.onCompleted: {
        // The popup fills in its deferred content item and background
        // without notifying: bring the bindings on them up to date.
        contentItemChanged();
        backgroundChanged();
        // Declared open: start fully open, without the opening animation.
        if (drawerOpen) {
            enterTransition.enabled = false;
            visible = true;
            position = 1;
            enterTransition.enabled = true;
        }
        internal.completed = true;
        __syncColorSets();
    }
}
