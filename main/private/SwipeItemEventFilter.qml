import QtQuick
import org.vyx.tessaryn

// A strip along the right edge of a list's host that tracks the row under
// the finger and how far the finger has moved in from the edge. The host
// names its list in `flickableItem`.
MouseArea {
    id: swipeFilter

    property Item currentItem: null
    property real peek: 0

    // The parent, an edge-swipe host that names its list.
    readonly property var _host: parent

    // The point in the list's content, or null without a list.
    function contentPoint(mouse: MouseEvent): point {
        const flickable = _host ? _host.flickableItem : null;
        if (!(flickable instanceof Flickable) || !(flickable as Flickable).contentItem) {
            return Qt.point(NaN, NaN);
        }
        return mapToItem((flickable as Flickable).contentItem, mouse.x, mouse.y);
    }

    function updateCurrentItem(point: point) {
        const flickable = _host.flickableItem;
        if (!isNaN(point.x) && typeof flickable.itemAt === "function") {
            currentItem = flickable.itemAt(point.x, point.y);
        }
    }

    anchors {
        right: parent ? parent.right : undefined
        top: parent ? parent.top : undefined
        bottom: parent ? parent.bottom : undefined
    }
    width: Units.gridUnit
    z: 99999
    preventStealing: true

    onPressed: mouse => updateCurrentItem(contentPoint(mouse))
    onPositionChanged: mouse => {
        const point = contentPoint(mouse);
        updateCurrentItem(point);
        const flickable = _host.flickableItem as Flickable;
        // A vertical list may leave its content width unset.
        const contentWidth = flickable ? (flickable.contentWidth > 0 ? flickable.contentWidth : flickable.contentItem.width) : 0;
        if (!isNaN(point.x) && contentWidth > 0) {
            peek = 1 - point.x / contentWidth;
        }
    }
}
