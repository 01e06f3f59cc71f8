pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know.
// qmllint disable compiler

// A strip along the right edge of a list's host that tracks the row under
// the finger and how far the finger has moved in from the edge. The host
// names its list in `flickableItem`.
MouseArea {
    id: swipeFilter

    property Item currentItem: null
    property real peek: 0

    // The parent, an edge-swipe host, and the list it names.
    readonly property var __host: parent
    readonly property Flickable __flickable: __host ? (__host.flickableItem ?? null) as Flickable : null
    readonly property Item __content: __flickable ? __flickable.contentItem : null
    // A vertical list may leave its content width unset.
    readonly property real __contentWidth: {
        const width = __flickable ? __flickable.contentWidth : 0;
        return width > 0 ? width : __content ? __content.width : 0;
    }

    // The point in the list's content, or NaN without a list.
    function contentPoint(mouse: MouseEvent): point {
        if (!__content) {
            return Qt.point(NaN, NaN);
        }
        return mapToItem(__content, mouse.x, mouse.y);
    }

    // Any item view of the host: it has itemAt().
    function updateCurrentItem(point: point): void {
        const view = __host.flickableItem;
        if (!isNaN(point.x) && typeof view.itemAt === "function") {
            currentItem = view.itemAt(point.x, point.y);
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
        if (!isNaN(point.x) && __contentWidth > 0) {
            peek = 1 - point.x / __contentWidth;
        }
    }
}
