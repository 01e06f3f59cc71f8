pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn
import "private" as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know.
// qmllint disable compiler

// A list row with commands of its own: inline icon buttons at its trailing
// end, or, in tablet mode, buttons behind the row that a handle (or a drag
// from the list's edge, where the list's host opts in) slides into view.
QQC2.SwipeDelegate {
    id: listItem

    property alias supportsMouseEvents: listItem.hoverEnabled
    readonly property alias containsMouse: listItem.hovered
    property bool alternatingBackground: false
    property bool sectionDelegate: false
    property bool separatorVisible: false
    property color backgroundColor: Theme.backgroundColor
    property color alternateBackgroundColor: Theme.alternateBackgroundColor
    property color activeBackgroundColor: Theme.highlightColor
    property color textColor: Theme.textColor
    property color activeTextColor: Theme.highlightedTextColor
    readonly property bool actionsVisible: actionsLayout.hasVisibleActions
    property bool alwaysVisibleActions: !Settings.isMobile
    property list<T.Action> actions
    readonly property alias overlayWidth: overlayLoader.width

    // Slides the row to position p.
    function slide(p: real): void {
        // The style makes the revealed item on the first move away from 0:
        // make it now, while the row surely has its context, rather than on
        // the animation's first step, when a view may have dropped the row.
        if (swipe.position === 0 && p !== 0) {
            swipe.position = p * 1e-6;
        }
        slideAnim.to = p;
        slideAnim.from = swipe.position;
        slideAnim.restart();
    }

    hoverEnabled: true
    LayoutMirroring.childrenInherit: true

    padding: internal.swipeMode ? Units.largeSpacing : Units.smallSpacing
    leftPadding: internal.expectedLeftPadding()
    rightPadding: internal.expectedRightPadding()
    topPadding: padding
    bottomPadding: padding

    implicitWidth: contentItem ? implicitContentWidth : Units.gridUnit * 12
    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(Units.gridUnit * 2, implicitContentHeight) + topPadding + bottomPadding

    contentItem: Item {}

    swipe.enabled: false
    swipe.right: internal.swipeItems && !listItem.mirrored ? actionsBackgroundDelegate : null
    swipe.left: internal.swipeItems && listItem.mirrored ? actionsBackgroundDelegate : null

    // Releasing a press on what the row reveals runs the delegate's own
    // snapping rule, which would open the row fully or close it; it stays
    // where it is, and only the handle, the edge and slides move it.
    swipe.transition: Transition {
        NumberAnimation {
            property: "position"
            to: listItem.swipe.position
            duration: 0
        }
    }

    // While open, the row takes only presses on its displaced part, so that
    // what it reveals gets the others.
    containmentMask: QtObject {
        function contains(point: point): bool {
            const shift = listItem.swipe.position * listItem.width;
            return point.y >= 0 && point.y < listItem.height && point.x >= shift && point.x < listItem.width + shift;
        }
    }
    Component.onCompleted: {
        internal.swipeItems = internal.swipeMode;
        internal.installFilter();
        internal.schedulePaddingCheck();
    }
    onLeftPaddingChanged: internal.schedulePaddingCheck()
    onRightPaddingChanged: internal.schedulePaddingCheck()
    onPaddingChanged: internal.schedulePaddingCheck()
    onMirroredChanged: internal.schedulePaddingCheck()
    onContentItemChanged: internal.schedulePaddingCheck()

    QtObject {
        id: internal

        readonly property bool swipeMode: !listItem.alwaysVisibleActions && Settings.tabletMode
        // Follows swipeMode; a row leaving swipe mode closes at once first,
        // since the swipe items can only change while it is closed.
        property bool swipeItems: false

        readonly property Flickable view: {
            if (listItem.ListView.view) {
                return listItem.ListView.view;
            }
            const parentItem = listItem.parent;
            if (!parentItem) {
                return null;
            }
            if (parentItem.ListView.view) {
                return parentItem.ListView.view;
            }
            return parentItem as Flickable;
        }

        // The edge-swipe host: the view's grandparent, when it opts in with
        // the properties _swipeFilter and flickableItem.
        readonly property var host: viewHasPropertySwipeFilter() ? view.parent.parent : null
        readonly property Private.SwipeItemEventFilter swipeFilterItem: host ? hostFilter() as Private.SwipeItemEventFilter : null
        readonly property bool edgeEnabled: {
            if (!swipeFilterItem) {
                return false;
            }
            const current = swipeFilterItem.currentItem;
            return current === listItem || current === listItem.parent;
        }

        // False while overridden paddings wait to be bound again.
        property bool paddingsValid: true
        property bool paddingCheckPending: false

        function viewHasPropertySwipeFilter(): bool {
            return view !== null && view.parent !== null && view.parent.parent !== null
                   && "_swipeFilter" in view.parent.parent;
        }

        function expectedLeftPadding(): real {
            return listItem.padding * 2 + (listItem.mirrored ? overlayLoader.paddingOffset : 0);
        }

        function expectedRightPadding(): real {
            return listItem.padding * 2 + (listItem.mirrored ? 0 : overlayLoader.paddingOffset);
        }

        // Runs from the event loop once the bindings have settled, so it
        // sees overrides only, and restores the paddings outside any binding.
        function checkPaddings(): void {
            paddingCheckPending = false;
            if (listItem.leftPadding === expectedLeftPadding() && listItem.rightPadding === expectedRightPadding()) {
                return;
            }
            console.warn("Don't override the leftPadding or rightPadding on a SwipeListItem!\n"
                         + "This makes it impossible for me to adjust my layout as I need to for various usecases.\n"
                         + "I'll try to fix the mistake for you, but you should remove your overrides from your app's code entirely.\n"
                         + "If I can't fix the paddings, I'll fall back to a default layout, but it'll be slightly incorrect and lacks\n"
                         + "adaptations needed for touch screens and right-to-left languages, among other things.");
            paddingsValid = false;
            listItem.leftPadding = Qt.binding(expectedLeftPadding);
            listItem.rightPadding = Qt.binding(expectedRightPadding);
            paddingsValid = true;
        }

        function schedulePaddingCheck(): void {
            if (!paddingCheckPending) {
                paddingCheckPending = true;
                Qt.callLater(checkPaddings);
            }
        }

        // The host's _swipeFilter, which any host may declare: read and
        // written here alone.
        function hostFilter(): QtObject {
            return host._swipeFilter;
        }

        function setHostFilter(filter: QtObject): void {
            host._swipeFilter = filter;
        }

        function createFilter(): void {
            setHostFilter(swipeFilterComponent.createObject(host));
        }

        function installFilter(): void {
            if (swipeMode && host && !hostFilter()) {
                createFilter();
            }
        }

        onSwipeModeChanged: {
            if (!swipeMode) {
                slideAnim.stop();
                listItem.swipe.position = 0;
            }
            swipeItems = swipeMode;
        }
        onViewChanged: installFilter()
    }

    Connections {
        target: Settings

        function onTabletModeChanged(): void {
            if (!internal.host) {
                return;
            }
            const filter = internal.hostFilter();
            if (Settings.tabletMode) {
                if (!internal.swipeFilterItem) {
                    internal.createFilter();
                }
            } else if (filter) {
                internal.setHostFilter(null);
                filter.destroy();
                listItem.slide(0);
            } else {
                listItem.slide(0);
            }
        }
    }

    NumberAnimation {
        id: slideAnim

        target: listItem.swipe
        property: "position"
        duration: Units.longDuration
        easing.type: Easing.InOutQuad
    }

    Component {
        id: swipeFilterComponent

        Private.SwipeItemEventFilter {}
    }

    Loader {
        id: overlayLoader

        readonly property int paddingOffset: Math.trunc((overlayLoader.shown ? width : 0) + Units.smallSpacing)
        readonly property bool shown: listItem.actionsVisible && opacity > 0

        // The anchors of the overlay, or their fallback while overridden
        // paddings wait to be bound again.
        function validate(want: var, defaultValue: var): var {
            return internal.paddingsValid ? want : defaultValue;
        }

        anchors {
            top: listItem.top
            bottom: listItem.bottom
            right: validate(listItem.mirrored || !listItem.contentItem ? undefined : listItem.contentItem.right,
                            listItem.contentItem ? listItem.contentItem.right : undefined)
            rightMargin: validate(listItem.mirrored ? 0 : -paddingOffset, 0)
            left: validate(listItem.mirrored && listItem.contentItem ? listItem.contentItem.left : undefined, undefined)
            leftMargin: validate(listItem.mirrored ? -paddingOffset : 0, 0)
        }

        active: internal.swipeMode
        asynchronous: true
        sourceComponent: handleComponent
        width: item ? (item as Item).implicitWidth : actionsLayout.implicitWidth
        visible: shown
        z: listItem.contentItem ? listItem.contentItem.z + 1 : 0
        LayoutMirroring.enabled: false

        onPaddingOffsetChanged: internal.schedulePaddingCheck()

        opacity: internal.swipeMode || listItem.alwaysVisibleActions || Settings.tabletMode || listItem.hovered ? 1 : 0
        Behavior on opacity {
            OpacityAnimator {
                id: opacityAnim

                duration: Units.veryShortDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    Component {
        id: handleComponent

        MouseArea {
            id: dragButton

            readonly property real openPosition: (listItem.width - width - 2 * listItem.leftPadding) / listItem.width
            property real startX: 0
            property real lastPosition: 0
            property bool openIntention: false

            function handleX(): real {
                return mapToItem(listItem, 0, 0).x;
            }

            function pressStep() {
                startX = handleX();
            }

            function moveTo(position: real) {
                if (listItem.mirrored) {
                    openIntention = position > lastPosition;
                } else {
                    openIntention = position < lastPosition;
                }
                listItem.swipe.position = position;
                lastPosition = position;
            }

            function releaseStep() {
                if (openIntention) {
                    listItem.slide(listItem.mirrored ? openPosition : -openPosition);
                } else {
                    listItem.slide(0);
                }
            }

            function clickStep() {
                if (Math.abs(handleX() - startX) > Application.styleHints.startDragDistance) {
                    return;
                }
                const position = listItem.swipe.position;
                if (listItem.mirrored) {
                    listItem.slide(position < 0.5 ? openPosition : 0);
                } else {
                    listItem.slide(position > -0.5 ? -openPosition : 0);
                }
            }

            anchors.right: parent ? parent.right : undefined
            implicitWidth: Units.iconSizes.smallMedium
            preventStealing: true

            onPressed: pressStep()
            onPositionChanged: mouse => {
                const pos = mapToItem(listItem, mouse.x, mouse.y);
                if (listItem.mirrored) {
                    moveTo(Math.max(0, Math.min(openPosition, pos.x / listItem.width)));
                } else {
                    moveTo(Math.min(0, Math.max(-openPosition, pos.x / (listItem.width - listItem.rightPadding) - 1)));
                }
            }
            onReleased: releaseStep()
            onClicked: clickStep()

            Icon {
                id: handleIcon

                anchors.fill: parent
                selected: listItem.checked || (listItem.down && !listItem.sectionDelegate)
                source: {
                    const background = listItem.background;
                    const backgroundX = background ? background.x : 0;
                    const backgroundWidth = background ? background.width : 0;
                    const shifted = listItem.mirrored ? backgroundX < backgroundWidth / 2 : backgroundX < -backgroundWidth / 2;
                    return shifted ? "overflow-menu-right" : "overflow-menu-left";
                }
            }

            // The shared edge filter drives the row while it is the row
            // under the finger; once the finger moves on, the row closes.
            Connections {
                id: swipeFilterConnection

                target: internal.swipeFilterItem

                function onPeekChanged() {
                    if (!internal.edgeEnabled || !listItem.actionsVisible) {
                        return;
                    }
                    const peek = (internal.swipeFilterItem as Private.SwipeItemEventFilter).peek;
                    if (listItem.mirrored) {
                        dragButton.moveTo(Math.max(0, Math.min(dragButton.openPosition, peek)));
                    } else {
                        dragButton.moveTo(Math.min(0, Math.max(-dragButton.openPosition, -peek)));
                    }
                }

                function onPressed() {
                    if (internal.edgeEnabled) {
                        dragButton.pressStep();
                    }
                }

                function onClicked() {
                    const background = listItem.background;
                    if (internal.edgeEnabled && Math.abs(background ? background.x : 0) < Units.gridUnit) {
                        dragButton.clickStep();
                    }
                }

                function onReleased() {
                    if (internal.edgeEnabled) {
                        dragButton.releaseStep();
                    }
                }

                function onCurrentItemChanged() {
                    if (!internal.edgeEnabled) {
                        listItem.slide(0);
                    }
                }
            }
        }
    }

    Component {
        id: actionsBackgroundDelegate

        MouseArea {
            id: actionsBackground

            readonly property real rowBackgroundX: listItem.background ? listItem.background.x : 0
            readonly property real rowBackgroundWidth: listItem.background ? listItem.background.width : 0

            anchors.fill: parent
            visible: listItem.swipe.position !== 0

            onClicked: listItem.slide(0)

            Rectangle {
                anchors.fill: parent
                color: Qt.darker(Theme.backgroundColor, actionsBackground.pressed ? 1.1 : 1.05)
            }

            Private.EdgeShadow {
                edge: Qt.TopEdge
                visible: actionsBackground.rowBackgroundX !== 0
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                }
            }

            Private.EdgeShadow {
                edge: listItem.mirrored ? Qt.RightEdge : Qt.LeftEdge
                x: listItem.mirrored ? actionsBackground.rowBackgroundX - width
                                     : actionsBackground.rowBackgroundX + actionsBackground.rowBackgroundWidth
                visible: actionsBackground.rowBackgroundX !== 0
                anchors {
                    top: parent.top
                    bottom: parent.bottom
                }
            }
        }
    }

    RowLayout {
        id: actionsLayout

        property bool hasVisibleActions: false

        function isActionVisible(action: T.Action): bool {
            const tessarynAction = action as Action;
            return tessarynAction ? tessarynAction.visible : true;
        }

        function updateVisibleActions(definitelyVisible: bool) {
            let visibleAction = definitelyVisible;
            for (let i = 0; !visibleAction && i < listItem.actions.length; ++i) {
                visibleAction = listItem.actions[i] !== null && isActionVisible(listItem.actions[i]);
            }
            hasVisibleActions = visibleAction;
        }

        parent: {
            if (!internal.swipeMode) {
                return overlayLoader;
            }
            return listItem.swipe.leftItem ?? listItem.swipe.rightItem ?? listItem;
        }
        visible: parent !== listItem
        LayoutMirroring.enabled: listItem.mirrored
        anchors {
            right: parent ? parent.right : undefined
            top: parent ? parent.top : undefined
            bottom: parent ? parent.bottom : undefined
            rightMargin: Units.smallSpacing
        }

        Repeater {
            // Null entries get no button.
            model: {
                const entries = [];
                for (let i = 0; i < listItem.actions.length; ++i) {
                    if (listItem.actions[i]) {
                        entries.push(listItem.actions[i]);
                    }
                }
                return entries;
            }

            delegate: QQC2.ToolButton {
                id: actionButton

                required property T.Action modelData
                readonly property bool actionVisible: actionsLayout.isActionVisible(modelData)
                // The tooltip of an Action of this module, also when empty.
                readonly property bool hasTooltip: (modelData as Action) !== null
                readonly property string actionTooltip: hasTooltip ? (modelData as Action).tooltip : ""
                readonly property string tooltipText: hasTooltip ? actionTooltip : modelData ? modelData.text : ""

                action: modelData
                display: QQC2.AbstractButton.IconOnly
                visible: actionVisible

                QQC2.ToolTip.delay: Units.toolTipDelay
                QQC2.ToolTip.visible: (Settings.tabletMode ? pressed : hovered) && tooltipText.length > 0
                QQC2.ToolTip.text: tooltipText

                Accessible.name: text
                Accessible.description: actionTooltip

                onActionVisibleChanged: actionsLayout.updateVisibleActions(actionVisible)
                onClicked: listItem.slide(0)
                Component.onCompleted: actionsLayout.updateVisibleActions(actionVisible)
                Component.onDestruction: actionsLayout.updateVisibleActions(false)
            }
        }
    }
}
