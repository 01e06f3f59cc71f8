pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know.
// qmllint disable compiler

// A grip that reorders the rows of a ListView: while dragged it lifts its
// row out of the delegate, asks for the model row to move as the grab point
// passes other rows, scrolls the view at its edges and puts the row back
// when let go. The model itself is left to the application.
Item {
    id: root

    property Item listItem
    property ListView listView

    // The row, whatever type it is; a row without `hovered` is not hovered.
    readonly property var _row: listItem

    signal moveRequested(int oldIndex, int newIndex)
    signal dropped()

    implicitWidth: Units.iconSizes.smallMedium
    implicitHeight: Units.iconSizes.smallMedium

    MouseArea {
        id: mouseArea

        // Puts the row back into its delegate.
        function dropped(): void {
            if (!internal.originalParent) {
                return;
            }
            // Mapped through the handle, whose type is known here: the
            // same point as from the row to its old parent.
            const inHandle = root.mapFromItem(root.listItem, 0, 0);
            const origin = root.mapToItem(internal.originalParent, inHandle.x, inHandle.y);
            root.listItem.parent = internal.originalParent;
            root.listItem.y = origin.y;
            dropAnimation.restart();
            scrollTimer.running = false;
            root.dropped();
        }

        anchors.fill: parent
        drag {
            target: root.listItem
            axis: Drag.YAxis
            minimumY: 0
        }
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        preventStealing: true

        onPressed: mouse => {
            if (!root.listItem || !root.listView) {
                mouse.accepted = false;
                console.warn("ListItemDragHandle: set listItem and listView before dragging");
                return;
            }
            internal.originalParent = root.listItem.parent;
            // Mapped through the handle, as on dropping.
            const inHandle = root.mapFromItem(root.listItem, 0, 0);
            const position = root.mapToItem(root.listView, inHandle.x, inHandle.y);
            root.listItem.parent = root.listView;
            root.listItem.y = position.y;
            internal.originalParent.z = 99;
            internal.listItemLastY = Math.trunc(root.listItem.y);
            internal.mouseDownY = Math.trunc(mouse.y);
            drag.maximumY = root.listView.height - root.listItem.height;
        }

        onPositionChanged: {
            if (!pressed || !internal.originalParent || root.listItem.y === internal.listItemLastY) {
                return;
            }
            internal.draggingUp = root.listItem.y < internal.listItemLastY;
            internal.listItemLastY = Math.trunc(root.listItem.y);
            internal.arrangeItem();
            scrollTimer.running = root.listView.contentHeight > root.listView.height
                                  && ((root.listItem.y === 0 && !root.listView.atYBeginning)
                                      || (root.listItem.y === drag.maximumY && !root.listView.atYEnd));
        }

        onReleased: dropped()
        onCanceled: dropped()

        Icon {
            id: internal

            property int mouseDownY
            property Item originalParent
            property int listItemLastY
            property bool draggingUp

            // Asks for the row to move to the content row under the grab
            // point, when that row lies in the drag direction.
            function arrangeItem(): void {
                const point = root.mapToItem(root.listView.contentItem, 0, mouseDownY);
                const newIndex = root.listView.indexAt(1, point.y);
                // The delegate's model index.
                // qmllint disable unqualified
                const currentIndex = index;
                if (newIndex > -1 && ((draggingUp && newIndex < currentIndex) || (!draggingUp && newIndex > currentIndex))) {
                    root.moveRequested(currentIndex, newIndex);
                }
            }

            anchors.fill: parent
            source: "handle-sort"
            opacity: mouseArea.pressed || (!Settings.tabletMode && root._row && root._row.hovered === true) ? 1 : 0.6
        }
    }

    SequentialAnimation {
        id: dropAnimation

        YAnimator {
            target: root.listItem
            to: 0
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
        PropertyAction {
            target: root.listItem ? root.listItem.parent : null
            property: "z"
            value: 0
        }
    }

    Timer {
        id: scrollTimer

        interval: 50
        repeat: true

        onTriggered: {
            const view = root.listView;
            view.contentY += internal.draggingUp ? -Units.gridUnit : Units.gridUnit;
            if (internal.draggingUp && view.atYBeginning) {
                view.positionViewAtBeginning();
                stop();
            } else if (!internal.draggingUp && view.atYEnd) {
                view.positionViewAtEnd();
                stop();
            }
            internal.arrangeItem();
        }
    }
}
