pragma ComponentBehavior: Bound

import QtQuick
import QtQml
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import "templates" as KT
import "private" as P

// A page whose content scrolls: a flickable child becomes the page's
// flickable, other children are stacked in an area that the page's own
// flickable scrolls. Pulling the content down can ask for a refresh.
Page {
    id: root

    property bool refreshing: false
    property bool supportsRefreshing: false
    property int verticalScrollBarPolicy: QQC2.ScrollBar.AsNeeded
    property int horizontalScrollBarPolicy: QQC2.ScrollBar.AlwaysOff
    default property alias scrollablePageData: itemsParent.data
    property alias scrollablePageChildren: itemsParent.children
    property QtObject mainItem: null
    property bool keyboardNavigationEnabled: true
    // The flickable as an item view, whose members vary.
    readonly property var __view: flickable

    // Parts of the page outside its content.
    readonly property Item __scrollingArea: MouseArea {
        id: scrollingArea

        parent: root
        visible: false
        // The page is null while it is torn down.
        width: !root?.flickable ? 0
               : root.horizontalScrollBarPolicy === QQC2.ScrollBar.AlwaysOff ? root.flickable.width
               : Math.max(root.flickable.width, implicitWidth)
        height: Math.max(root?.flickable?.height ?? 0, implicitHeight)
        implicitWidth: {
            let widest = 0;
            for (const child of itemsParent.visibleChildren) {
                widest = Math.max(widest, child.implicitWidth > 0 ? child.implicitWidth : child.width);
            }
            return widest + itemsParent.anchors.leftMargin + itemsParent.anchors.rightMargin;
        }
        implicitHeight: {
            let tallest = 0;
            for (const child of itemsParent.visibleChildren) {
                tallest = Math.max(tallest, child.implicitHeight > 0 ? child.implicitHeight : child.height);
            }
            return tallest + itemsParent.anchors.topMargin + itemsParent.anchors.bottomMargin;
        }

        Item {
            id: itemsParent

            anchors.fill: parent
            anchors.topMargin: root.topPadding
            anchors.leftMargin: root.leftPadding
            anchors.rightMargin: root.rightPadding
            anchors.bottomMargin: root.bottomPadding

            onChildrenChanged: {
                const last = children[children.length - 1];
                if (last instanceof QQC2.ScrollView) {
                    print("Warning: it's not supported to have ScrollViews inside a ScrollablePage");
                }
            }
        }
    }
    readonly property Binding __bottomMarginBinding: Binding {
        target: root.flickable
        property: "bottomMargin"
        value: root.bottomPadding
        restoreMode: Binding.RestoreBindingOrValue
    }
    readonly property Loader __pullDownLoader: Loader {
        parent: root
        active: root.supportsRefreshing
        sourceComponent: P.PullDownIndicator {
            active: root.refreshing
            onTriggered: root.refreshing = true
        }
    }

    flickable: Flickable {}

    implicitWidth: {
        if (flickable && flickable.contentItem) {
            return flickable.contentItem.implicitWidth;
        }
        return Math.max(implicitBackgroundWidth + leftInset + rightInset,
                        contentWidth + leftPadding + rightPadding,
                        implicitHeaderWidth, implicitFooterWidth);
    }
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    contentHeight: flickable ? flickable.contentHeight : 0

    Theme.inherit: false
    Theme.colorSet: flickable && flickable.hasOwnProperty("model") ? Theme.View : Theme.Window

    onMainItemChanged: {
        print("Warning: the mainItem property is deprecated");
        scrollablePageData.push(mainItem);
    }

    Keys.forwardTo: {
        if (!keyboardNavigationEnabled || !flickable) {
            return [];
        }
        // Item views carry a current item.
        const current = "currentItem" in __view ? __view.currentItem as Item : null;
        return current ? [current, flickable] : [flickable];
    }

    contentItem: QQC2.ScrollView {
        id: scrollView

        anchors.top: root.header && root.header.visible ? root.header.bottom : root.top
        anchors.bottom: root.footer && root.footer.visible ? root.footer.top : root.bottom
        anchors.left: root.left
        anchors.right: root.right
        clip: true
        contentItem: root.flickable
        QQC2.ScrollBar.vertical.policy: root.verticalScrollBarPolicy
        QQC2.ScrollBar.horizontal.policy: root.horizontalScrollBarPolicy
    }

    Component.onCompleted: {
        let found = null;
        for (const object of itemsParent.data) {
            if (object instanceof Flickable) {
                const view = object as Flickable;
                view.activeFocusOnTab = true;
                if (view instanceof ListView) {
                    (view as ListView).keyNavigationEnabled = true;
                    (view as ListView).keyNavigationWraps = false;
                }
                found = view;
            } else if (object instanceof Item) {
                const item = object as Item;
                item.anchors.left = itemsParent.left;
                item.anchors.right = itemsParent.right;
            } else if (object instanceof KT.OverlaySheet) {
                const sheet = object as KT.OverlaySheet;
                if (sheet.parent === itemsParent || !sheet.parent) {
                    sheet.parent = root;
                }
            }
        }

        if (found) {
            root.flickable = found;
            found.parent = scrollView;
            Qt.callLater(() => {
                if (root?.activeFocus && root.flickable) {
                    root.flickable.forceActiveFocus();
                }
            });
            found.anchors.fill = undefined;
            found.anchors.top = undefined;
            found.anchors.left = undefined;
            found.anchors.right = undefined;
            found.anchors.bottom = undefined;
            scrollingArea.visible = false;
        } else {
            const view = root.flickable;
            scrollingArea.parent = view.contentItem;
            scrollingArea.visible = true;
            view.contentHeight = Qt.binding(() => scrollingArea.implicitHeight - view.topMargin - view.bottomMargin);
            view.contentWidth = Qt.binding(() => scrollingArea.implicitWidth);
            scrollView.forceActiveFocus(Qt.TabFocusReason);
        }
        root.flickable.flickableDirection = Flickable.VerticalFlick;
        root.flickable.flickDeceleration = 1500;
        root.flickable.maximumFlickVelocity = 5000;
    }
}
