pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup, members of values whose type it cannot
// know, conversions and calls it cannot type.
// qmllint disable compiler

// The behaviour of every header strip: heights, paddings, a centred content
// area, a background slot, sliding away on touch scrolling and following
// the window's controls. It has no look of its own.
Item {
    id: root

    property int minimumHeight: 0
    // The tallest direct child of the content area, plus the paddings.
    property int preferredHeight: {
        let tallest = 0;
        const children = contentArea.children;
        for (let i = 0; i < children.length; ++i) {
            tallest = Math.max(tallest, children[i].implicitHeight);
        }
        return tallest + topPadding + bottomPadding;
    }
    property int maximumHeight: Units.gridUnit * 3
    // Header or footer: on mobile a footer slides down instead of up.
    property int position: T.ToolBar.Header

    // The window the header follows, when it runs inside an application shell.
    property var __appWindow: {
        // qmllint disable unqualified
        if (typeof applicationWindow !== "function") {
            return null;
        }
        return applicationWindow() ?? null;
        // qmllint enable unqualified
    }
    property PageRow pageRow: (__appWindow?.pageStack ?? null) as PageRow
    property Page page: (pageRow?.currentItem ?? null) as Page

    default property alias contentItem: contentArea.data
    readonly property int paintedHeight: headerItem.y + headerItem.height - 1

    property int leftPadding: 0
    property int topPadding: 0
    property int rightPadding: 0
    property int bottomPadding: 0

    property bool separatorVisible: true
    property bool hideWhenTouchScrolling: pageRow?.globalToolBar.hideWhenTouchScrolling ?? false

    property Item background

    // Set by a header that shows its page's actions as a tool bar: a header
    // above it then treats it as the page's own tool bar.
    property bool __isToolBar: false

    function _placeBackground(): void {
        if (!background) {
            return;
        }
        background.z = -1;
        background.parent = headerItem;
        background.anchors.fill = headerItem;
    }

    function _animateHeight(to: real): void {
        // Every header of a row hears of every page change: one already
        // there has nothing to animate.
        if (!heightAnimation.running && implicitHeight === to) {
            return;
        }
        heightAnimation.from = implicitHeight;
        heightAnimation.to = to;
        heightAnimation.restart();
    }

    // Whether the view the page lives in shows several columns.
    function _isWide(): bool {
        if (pageRow) {
            return pageRow.wideMode;
        }
        return __appWindow?.wideScreen ?? false;
    }

    z: 90
    implicitHeight: preferredHeight
    // What the size group writes; a header it cannot reach keeps its own.
    height: Layout.preferredHeight >= 0 ? Layout.preferredHeight : implicitHeight
    opacity: height > 0 ? 1 : 0

    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    Theme.inherit: true

    onMinimumHeightChanged: implicitHeight = preferredHeight
    onPreferredHeightChanged: implicitHeight = preferredHeight
    onBackgroundChanged: _placeBackground()

    Component.onCompleted: {
        _placeBackground();
        AppHeaderSizeGroup.items.push(root);
    }

    Connections {
        target: root.__appWindow
        ignoreUnknownSignals: true

        function onControlsVisibleChanged(): void {
            root._animateHeight(root.__appWindow.controlsVisible ? root.preferredHeight : 0);
        }
    }

    Connections {
        target: root.pageRow

        function onCurrentItemChanged(): void {
            if (root.page) {
                root._animateHeight(root.preferredHeight);
            }
        }
    }

    Connections {
        target: root.page?.globalToolBarItem ?? null

        function onImplicitHeightChanged(): void {
            root.implicitHeight = root.page.globalToolBarItem.implicitHeight;
        }
    }

    Connections {
        target: root.page?.ColumnView ?? null

        function onScrollIntention(event) {
            if (!root.hideWhenTouchScrolling) {
                return;
            }
            if (root.pageRow && root.pageRow.globalToolBar.actualStyle !== ApplicationHeaderStyle.Breadcrumb) {
                return;
            }
            const flickable = root.page.flickable as Flickable;
            if (!flickable || (flickable.atYBeginning && flickable.atYEnd)) {
                return;
            }

            heightAnimation.stop();
            root.implicitHeight = Math.max(0, Math.min(root.preferredHeight, root.implicitHeight + event.delta.y));
            event.accepted = root.implicitHeight > 0 && root.implicitHeight < root.preferredHeight;
            slideResetTimer.restart();

            const list = flickable as ListView;
            if (list && list.verticalLayoutDirection === ListView.BottomToTop) {
                list.contentY -= event.delta.y;
            }
        }
    }

    // Snaps a header left half shown back in or out.
    Timer {
        id: slideResetTimer

        interval: 500
        onTriggered: {
            if (root._isWide() || !Settings.isMobile) {
                return;
            }
            const half = root.minimumHeight + (root.preferredHeight - root.minimumHeight) / 2;
            root._animateHeight(root.height > half ? root.preferredHeight : root.minimumHeight);
        }
    }

    NumberAnimation {
        id: heightAnimation

        target: root
        property: "implicitHeight"
        duration: Units.longDuration
        easing.type: Easing.InOutQuad
    }

    Item {
        id: headerItem

        anchors {
            left: parent.left
            right: parent.right
            top: !Settings.isMobile || root.position === T.ToolBar.Footer ? parent.top : undefined
            bottom: !Settings.isMobile || root.position === T.ToolBar.Header ? parent.bottom : undefined
        }
        // On mobile the content keeps its full height and slides out.
        height: Math.max(root.height, root.minimumHeight > 0 ? root.minimumHeight : root.preferredHeight)

        Item {
            id: contentArea

            anchors {
                fill: parent
                leftMargin: root.leftPadding
                topMargin: root.topPadding
                rightMargin: root.rightPadding
                bottomMargin: root.bottomPadding
            }
            clip: childrenRect.width > width

            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i) {
                    children[i].anchors.verticalCenter = contentArea.verticalCenter;
                }
            }
        }
    }
}
