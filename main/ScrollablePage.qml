pragma ComponentBehavior: Bound

import QtQuick
import QtQml
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import "private" as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know, conversions and calls it cannot type.
// qmllint disable compiler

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
            const shown = itemsParent.visibleChildren;
            let widest = 0;
            for (let i = 0; i < shown.length; ++i) {
                const child = shown[i];
                widest = Math.max(widest, child.implicitWidth > 0 ? child.implicitWidth : child.width);
            }
            return widest + itemsParent.anchors.leftMargin + itemsParent.anchors.rightMargin;
        }
        implicitHeight: {
            const shown = itemsParent.visibleChildren;
            let tallest = 0;
            for (let i = 0; i < shown.length; ++i) {
                const child = shown[i];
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
                if (children.length > 0 && (children[children.length - 1] as QQC2.ScrollView) !== null) {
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
        sourceComponent: Private.PullDownIndicator {
            flickable: root.flickable
            active: root.refreshing
            onTriggered: root.refreshing = true
        }
    }

    // Not compiled: Qt 6.8's compiler cannot assign undefined to an anchor.
    function __releaseAnchors(item: Item): void {
        item.anchors.fill = undefined;
        item.anchors.top = undefined;
        item.anchors.left = undefined;
        item.anchors.right = undefined;
        item.anchors.bottom = undefined;
    }

    // The page's own flickable scrolls the items area.
    function __scrollItemsArea(view: Flickable): void {
        scrollingArea.parent = view.contentItem;
        scrollingArea.visible = true;
        view.contentHeight = Qt.binding(() => scrollingArea.implicitHeight - view.topMargin - view.bottomMargin);
        view.contentWidth = Qt.binding(() => scrollingArea.implicitWidth);
        scrollView.forceActiveFocus(Qt.TabFocusReason);
    }

    flickable: Flickable {}

    implicitWidth: {
        const content = flickable ? flickable.contentItem : null;
        if (content) {
            return content.implicitWidth;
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
    // An item view has a model.
    Theme.colorSet: flickable && "model" in flickable ? Theme.View : Theme.Window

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
        const declared = itemsParent.data;
        for (let i = 0; i < declared.length; ++i) {
            const object = declared[i];
            const view = object as Flickable;
            const item = object as Item;
            const sheet = object as Templates.OverlaySheet;
            if (view) {
                view.activeFocusOnTab = true;
                const list = view as ListView;
                if (list) {
                    list.keyNavigationEnabled = true;
                    list.keyNavigationWraps = false;
                }
                found = view;
            } else if (item) {
                item.anchors.left = itemsParent.left;
                item.anchors.right = itemsParent.right;
            } else if (sheet) {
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
            __releaseAnchors(found);
            scrollingArea.visible = false;
        } else {
            __scrollItemsArea(root.flickable);
        }
        root.flickable.flickableDirection = Flickable.VerticalFlick;
        root.flickable.flickDeceleration = 1500;
        root.flickable.maximumFlickVelocity = 5000;
    }
}
