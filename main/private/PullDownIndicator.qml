pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Shapes
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// Pull-to-refresh for a flickable: an arc above the content fills while the
// content is pulled down, a full pull held for refreshDelay triggers, and a
// busy indicator takes room above the content while the refresh runs.
Item {
    id: root

    property Flickable flickable: {
        for (let item = parent; item; item = item.parent) {
            const view = item as Flickable;
            if (view) {
                return view;
            }
            const page = item as ScrollablePage;
            if (page) {
                return page.flickable;
            }
        }
        return null;
    }
    property bool active: false
    readonly property real progress: active ? 0 : Math.min(Math.max(-__overshoot, 0) / indicatorContainer.height, 1)
    property int refreshDelay: 500

    // What bindings read of the flickable, each in one place; functions
    // read the flickable itself, whose binding may not have settled yet.
    readonly property real __overshoot: flickable ? flickable.verticalOvershoot : 0
    readonly property real __topMargin: flickable ? flickable.topMargin : 0
    readonly property Item __content: flickable ? flickable.contentItem : null

    // The flickable whose top margin the active state widened, and the
    // margin it had before: a flickable left while active gets it back.
    property Flickable __widenedFlickable: null
    property real __previousTopMargin: 0
    readonly property bool __widened: active && flickable !== null
    // Whether the content stays at its beginning while the margin grows.
    property bool __followingMargin: false

    signal triggered()

    function __moveMargin(target: Flickable, to: real): void {
        marginAnimation.stop();
        if (target.verticalOvershoot >= 0) {
            marginAnimation.target = target;
            marginAnimation.to = to;
            marginAnimation.start();
        } else {
            target.topMargin = to;
        }
    }

    function __giveBackMargin(animated: bool): void {
        const target = __widenedFlickable;
        if (!target) {
            return;
        }
        __widenedFlickable = null;
        __followingMargin = false;
        if (animated) {
            __moveMargin(target, __previousTopMargin);
        } else {
            marginAnimation.stop();
            target.topMargin = __previousTopMargin;
        }
    }

    function __widen(): void {
        __widenedFlickable = flickable;
        // Once, on entering: the margin grows by exactly one indicator.
        __previousTopMargin = marginAnimation.running && marginAnimation.target === flickable
            ? marginAnimation.to : flickable.topMargin;
        // A refresh started from code finds the content resting at its
        // beginning, where a wider margin alone stays above the viewport:
        // the content moves down with the margin, showing the indicator.
        __followingMargin = flickable.atYBeginning && flickable.verticalOvershoot >= 0;
        __moveMargin(flickable, __previousTopMargin + indicatorContainer.height);
        if (!marginAnimation.running) {
            __followMargin();
        }
    }

    function __followMargin(): void {
        const target = __widenedFlickable;
        if (__followingMargin && target) {
            target.contentY = target.originY - target.topMargin;
        }
        if (!marginAnimation.running) {
            __followingMargin = false;
        }
    }

    on__WidenedChanged: {
        if (__widened) {
            __widen();
        } else {
            __giveBackMargin(flickable !== null && flickable === __widenedFlickable);
        }
    }

    onProgressChanged: {
        if (!active && progress >= 1) {
            if (!refreshTriggerTimer.running) {
                refreshTriggerTimer.start();
            }
        } else {
            refreshTriggerTimer.stop();
        }
    }

    onFlickableChanged: {
        if (__widenedFlickable && __widenedFlickable !== flickable) {
            __giveBackMargin(false);
            if (__widened) {
                __widen();
            }
        }
    }
    Component.onDestruction: __giveBackMargin(false)

    Connections {
        target: root.__followingMargin ? root.__widenedFlickable : null

        function onTopMarginChanged(): void {
            root.__followMargin();
        }
        // The user takes over.
        function onMovementStarted(): void {
            root.__followingMargin = false;
        }
    }

    NumberAnimation {
        id: marginAnimation

        property: "topMargin"
        easing.type: Easing.InOutQuad
        duration: Units.longDuration

        onStopped: root.__followMargin()
    }

    Item {
        id: indicatorContainer

        // Its bottom edge that far above the top of the flickable's content.
        property real bottomMargin: root.__topMargin

        parent: root.flickable
        width: root.flickable ? root.flickable.width : 0
        height: Units.gridUnit * 4
        y: root.__content ? root.__content.y - height - bottomMargin : 0

        QQC2.BusyIndicator {
            id: busyIndicator

            z: 1
            anchors.centerIn: parent
            running: root.active
            visible: root.active
        }

        Shape {
            id: spinnerProgress

            anchors.fill: busyIndicator
            anchors.margins: Units.smallSpacing
            visible: !root.active && root.progress > 0

            ShapePath {
                strokeWidth: Units.smallSpacing
                strokeColor: Theme.highlightColor
                fillColor: "transparent"

                PathAngleArc {
                    centerX: spinnerProgress.width / 2
                    centerY: spinnerProgress.height / 2
                    radiusX: spinnerProgress.width / 2 - Units.smallSpacing / 2
                    radiusY: spinnerProgress.height / 2 - Units.smallSpacing / 2
                    startAngle: 0
                    sweepAngle: 360 * root.progress
                }
            }
        }
    }

    Timer {
        id: refreshTriggerTimer

        interval: root.refreshDelay
        onTriggered: {
            if (!root.active && root.progress >= 1) {
                root.triggered();
            }
        }
    }

    states: State {
        name: "active"
        when: root.__widened

        PropertyChanges {
            indicatorContainer.bottomMargin: root.__topMargin - indicatorContainer.height
        }
    }
}
