pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know, conversions and calls it cannot type.
// qmllint disable compiler

// The behaviour of the overlay sheet: a popup over the page or window with
// a header that stays in view, a scrolling content area and an optional
// footer. It dims its visual parent without being modal, and closes by its
// close icon, Escape, a click outside, a long vertical drag by touch, or
// when its parent hides. It draws no background.
T.Popup {
    id: root

    property string title
    property bool showCloseButton: !Settings.isMobile

    property Item header: Heading {
        level: 2
        text: root.title
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        // Written on the header row: its colour set's text colour.
        color: Theme.textColor

        T.ToolTip.text: root.title
        T.ToolTip.visible: truncated && titleHoverHandler.hovered

        HoverHandler {
            id: titleHoverHandler
        }
    }
    property Item footer: null

    default property alias flickableContentData: scrollView.contentData

    // The height the sheet asks for before the room below y limits it; y
    // is centred on it, so that y never depends on the limited height.
    readonly property real __unlimitedHeight: {
        const item = scrollView.itemForSizeHints;
        if (!item) {
            return parent ? parent.height : 0;
        }
        let height = 0;
        if (item.Layout.preferredHeight > 0) {
            height = item.Layout.preferredHeight;
        } else if (scrollView.hintImplicitHeight > 0) {
            height = scrollView.hintImplicitHeight + Units.largeSpacing * 2;
        } else if (scrollView.hintContentHeight > 0) {
            height = scrollView.hintContentHeight + Units.largeSpacing * 2;
        } else if (!scrollView.viewAsContent) {
            // A view is the scroll area itself: its height comes from the
            // sheet and hints at nothing.
            height = item.height;
        }
        // Both rows count, shown or not.
        return height + headerItem.implicitHeight + footerParent.implicitHeight + topPadding + bottomPadding;
    }

    // Whether the parent shows; the sheet closes when it hides.
    readonly property bool __parentVisible: parent ? parent.visible : true

    OverlayZStacking.layer: OverlayZStacking.FullScreen
    z: OverlayZStacking.z

    Theme.colorSet: Theme.View
    Theme.inherit: false

    modal: false
    dim: true
    focus: true
    clip: false

    leftInset: -1
    rightInset: -1
    topInset: -1
    bottomInset: -1

    closePolicy: T.Popup.CloseOnEscape

    x: parent ? Math.round(parent.width / 2 - width / 2) : 0
    y: parent ? Math.round(Math.max(sheetHandler.visualParent ? sheetHandler.visualParent.y : 0,
                                    parent.height / 2 - __unlimitedHeight / 2,
                                    Units.gridUnit * 3)) : 0

    implicitWidth: {
        if (!parent) {
            return 0;
        }
        const width = parent.width;
        const item = scrollView.itemForSizeHints;
        if (!item) {
            return width;
        }
        if (item.Layout.preferredWidth > 0) {
            return Math.min(width, item.Layout.preferredWidth);
        }
        if (scrollView.hintImplicitWidth > 0) {
            return Math.min(width, scrollView.hintImplicitWidth);
        }
        return width;
    }
    implicitHeight: {
        if (!parent) {
            return scrollView.itemForSizeHints ? __unlimitedHeight : 0;
        }
        return Math.min(__unlimitedHeight, parent.height - y);
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
            NumberAnimation {
                target: translation
                property: "y"
                from: Units.gridUnit * 5
                to: 0
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
        }
    }

    // Leaves the way it was dragged: upward when above its place, else
    // downward.
    exit: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
            NumberAnimation {
                target: translation
                property: "y"
                to: translation.y >= 0 ? translation.y + Units.gridUnit * 5 : translation.y - Units.gridUnit * 5
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
        }
    }

    // Dims the visual parent alone, not the whole overlay.
    T.Overlay.modeless: Item {
        id: overlay

        Rectangle {
            x: sheetHandler.visualParent ? sheetHandler.visualParent.ScenePosition.x : 0
            y: sheetHandler.visualParent ? sheetHandler.visualParent.ScenePosition.y : 0
            width: sheetHandler.visualParent ? sheetHandler.visualParent.width : 0
            height: sheetHandler.visualParent ? sheetHandler.visualParent.height : 0
            color: Qt.rgba(0, 0, 0, 0.2)
        }

        Behavior on opacity {
            NumberAnimation {
                property: "opacity"
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
        }
    }

    // Back to the top whenever the sheet opens or closes.
    onVisibleChanged: {
        const flickable = scrollView.contentItem as Flickable;
        if (flickable) {
            flickable.contentY = flickable.originY - flickable.topMargin;
        }
    }

    Component.onCompleted: {
        Qt.callLater(() => {
            // The sheet may be gone by then.
            // qmllint disable unqualified
            if (root && !root.parent && typeof applicationWindow !== "undefined") {
                root.parent = applicationWindow().overlay;
            }
            // qmllint enable unqualified
        });
    }

    // Closes when the parent hides. Kept on the sheet itself, not in a
    // Connections found by id: a parent that dies with the sheet still
    // reports its last change.
    on__ParentVisibleChanged: {
        if (!__parentVisible) {
            close();
        }
    }

    contentItem: MouseArea {
        id: dragArea

        property real scenePressY: 0
        property real lastY: 0
        property bool dragStarted: false
        // Set for a press by a mouse, which never drags the sheet.
        property bool __mousePress: false

        implicitWidth: mainLayout.implicitWidth
        implicitHeight: mainLayout.implicitHeight

        Theme.colorSet: root.Theme.colorSet
        Theme.inherit: false

        // Presses, moves and releases over the children reach the handlers
        // too, without being taken from them.
        drag.filterChildren: true

        onPressed: mouse => {
            scenePressY = mapToItem(null, mouse.x, mouse.y).y;
            lastY = scenePressY;
            dragStarted = false;
            __mousePress = mouseDragBlocker.active;
        }

        onPositionChanged: mouse => {
            if (__mousePress) {
                return;
            }
            const currentY = mapToItem(null, mouse.x, mouse.y).y;
            if (dragStarted && currentY !== lastY) {
                translation.y += currentY - lastY;
            }
            if (Math.abs(currentY - scenePressY) > Application.styleHints.startDragDistance) {
                dragStarted = true;
            }
            lastY = currentY;
        }

        onReleased: mouse => {
            if (__mousePress) {
                return;
            }
            const currentY = mapToItem(null, mouse.x, mouse.y).y;
            if (Math.abs(currentY - scenePressY) > Units.gridUnit * 5) {
                root.close();
            } else {
                restoreAnim.restart();
            }
        }

        onCanceled: restoreAnim.restart()

        // Tells mouse presses apart from touch ones. It only watches: the
        // press stays with whatever item took it, so a button or a slider
        // in the sheet keeps its click or drag.
        PointHandler {
            id: mouseDragBlocker

            target: null
            acceptedDevices: PointerDevice.Mouse

            onActiveChanged: {
                if (active) {
                    dragArea.dragStarted = false;
                    dragArea.__mousePress = true;
                }
            }
        }

        ColumnLayout {
            id: mainLayout

            anchors.fill: parent
            spacing: 0

            ShadowedRectangle {
                id: headerItem

                // Tall headers hold the close icon in their top corner.
                readonly property bool tallHeader: height > Units.iconSizes.smallMedium + Units.largeSpacing * 2

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                visible: root.header !== null || root.showCloseButton
                implicitHeight: Math.max(headerParent.implicitHeight, closeIcon.height) + Units.smallSpacing * 2
                z: 2

                corners.topLeftRadius: Units.smallSpacing
                corners.topRightRadius: Units.smallSpacing
                Theme.colorSet: Theme.Header
                Theme.inherit: false
                color: Theme.backgroundColor

                Padding {
                    id: headerParent

                    readonly property real leadingPadding: Units.largeSpacing
                    readonly property real trailingPadding: (root.showCloseButton ? closeIcon.width : 0) + Units.smallSpacing

                    anchors.fill: parent
                    contentItem: root.header
                    verticalPadding: Units.smallSpacing
                    leftPadding: root.mirrored ? trailingPadding : leadingPadding
                    rightPadding: root.mirrored ? leadingPadding : trailingPadding
                }

                Icon {
                    id: closeIcon

                    // The anchor being dropped goes first, so that the icon
                    // is never held by both and never stretches.
                    function placeIcon(): void {
                        if (headerItem.tallHeader) {
                            anchors.verticalCenter = undefined;
                            anchors.topMargin = Units.largeSpacing;
                            anchors.top = headerItem.top;
                        } else {
                            anchors.top = undefined;
                            anchors.topMargin = undefined;
                            anchors.verticalCenter = headerItem.verticalCenter;
                        }
                    }

                    z: 3
                    visible: root.showCloseButton
                    width: Units.iconSizes.smallMedium
                    height: width
                    anchors {
                        right: headerItem.right
                        rightMargin: Units.largeSpacing
                        margins: Units.smallSpacing
                    }
                    source: closeMouseArea.containsMouse ? "window-close" : "window-close-symbolic"
                    active: closeMouseArea.containsMouse

                    Component.onCompleted: placeIcon()

                    Connections {
                        target: headerItem

                        function onTallHeaderChanged(): void {
                            closeIcon.placeIcon();
                        }
                    }

                    MouseArea {
                        id: closeMouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.close()
                    }
                }

                Separator {
                    anchors {
                        left: headerItem.left
                        right: headerItem.right
                        top: headerItem.bottom
                    }
                }
            }

            QQC2.ScrollView {
                id: scrollView

                property bool initialized: false
                property Item itemForSizeHints: null

                // A list or grid view declared as the content is the scroll
                // area itself.
                readonly property bool viewAsContent: (itemForSizeHints as ListView) !== null
                                                      || (itemForSizeHints as GridView) !== null
                // The size hints of that item, each read in one place.
                readonly property real hintImplicitWidth: itemForSizeHints ? itemForSizeHints.implicitWidth : 0
                readonly property real hintImplicitHeight: itemForSizeHints ? itemForSizeHints.implicitHeight : 0
                readonly property real hintContentHeight: {
                    const flickable = itemForSizeHints as Flickable;
                    return flickable ? flickable.contentHeight : 0;
                }
                // The item that holds plain content inside the scroll
                // view's flickable.
                property Item contentHolder: null

                // Lays plain content out below the top, inside the margins.
                function placeContent(): void {
                    const holder = contentHolder;
                    const children = holder.children;
                    for (let i = 0; i < children.length; ++i) {
                        const child = children[i];
                        child.anchors.margins = Units.largeSpacing;
                        child.anchors.top = holder.top;
                        child.anchors.left = holder.left;
                        child.anchors.right = holder.right;
                    }
                    itemForSizeHints = children.length > 0 ? children[0] : null;
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff

                // The content item is only read once the view has made it.
                contentWidth: initialized ? contentItem.width : width
                // Plain content keeps its margin below it too.
                contentHeight: {
                    if (!itemForSizeHints) {
                        return 0;
                    }
                    if (viewAsContent) {
                        return hintImplicitHeight;
                    }
                    return hintImplicitHeight + Units.largeSpacing * 2;
                }

                onContentItemChanged: {
                    const flickable = contentItem as Flickable;
                    if (!flickable) {
                        return;
                    }
                    initialized = true;
                    flickable.boundsBehavior = Flickable.StopAtBounds;
                    if ((flickable as ListView) !== null || (flickable as GridView) !== null) {
                        itemForSizeHints = flickable;
                        return;
                    }
                    contentHolder = flickable.contentItem;
                    placeContent();
                }
                // The content declared with the sheet comes before the
                // connection to its holder is made.
                Component.onCompleted: {
                    if (contentHolder) {
                        placeContent();
                    }
                }
            }

            Separator {
                Layout.fillWidth: true
                visible: footerParent.visible
            }

            Padding {
                id: footerParent

                Layout.fillWidth: true
                padding: Units.smallSpacing
                contentItem: root.footer
                // Read from the sheet: a destroyed footer leaves the
                // padding's content null without telling.
                visible: root.footer !== null
            }
        }

        Translate {
            id: translation
        }

        // Plain content is laid out again whenever it changes.
        Connections {
            target: scrollView.contentHolder

            function onChildrenChanged(): void {
                scrollView.placeContent();
            }
        }

        // Catches presses over the visual parent outside the sheet.
        MouseArea {
            id: sheetHandler

            // Any item can be the parent: pages and controls show their
            // content in a content item.
            readonly property var __parentObject: root.parent
            readonly property Item visualParent: {
                if (!__parentObject) {
                    return null;
                }
                const contentItem = __parentObject.contentItem;
                return contentItem instanceof Item ? contentItem : __parentObject;
            }
            property point pressPos

            z: -1
            x: -root.x
            y: -root.y
            width: visualParent ? visualParent.width : 0
            height: visualParent ? visualParent.height * 2 : 0

            onPressed: mouse => {
                pressPos = mapToItem(null, mouse.x, mouse.y);
            }

            // A click, not the end of a long drag.
            onReleased: mouse => {
                const pos = mapToItem(null, mouse.x, mouse.y);
                if (Math.abs(pos.x - pressPos.x) + Math.abs(pos.y - pressPos.y) < Application.styleHints.startDragDistance) {
                    root.close();
                }
            }

            Component.onCompleted: {
                // The whole sheet moves, background included, and children
                // may reach outside it.
                root.contentItem.parent.transform = [translation];
                root.clip = false;
            }

            NumberAnimation {
                id: restoreAnim

                target: translation
                property: "y"
                to: 0
                easing.type: Easing.InOutQuad
                duration: Units.longDuration
            }
        }
    }
}
