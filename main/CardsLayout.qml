pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import org.vyx.tessaryn

// A grid of cards that takes as many columns as its width holds, up to
// maximumColumns, and stays centred in a wider parent.
GridLayout {
    id: root

    // 0 or less: no bound.
    property int maximumColumns: 2
    property int maximumColumnWidth: Units.gridUnit * 20
    property int minimumColumnWidth: Units.gridUnit * 12

    function __columnsFor(width: real): int {
        const bound = maximumColumns > 0 ? maximumColumns : Infinity;
        return Math.trunc(Math.max(1, Math.min(bound, Math.floor(width / minimumColumnWidth),
                                               Math.ceil(width / maximumColumnWidth))));
    }

    function __fillChildrenHeight(): void {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i] as Item;
            child.Layout.fillHeight = true;
        }
    }

    columns: __columnsFor(width)
    rowSpacing: Units.largeSpacing
    columnSpacing: Units.largeSpacing

    // Replaced by the enclosing layout; it keeps columns and the preferred
    // width from depending on each other at start.
    width: maximumColumnWidth * 2 + Units.largeSpacing

    Layout.preferredWidth: maximumColumnWidth * __columnsFor(parent ? parent.width : 0) + Units.largeSpacing * (columns - 1)
    Layout.maximumWidth: Layout.preferredWidth
    Layout.alignment: Qt.AlignHCenter

    Component.onCompleted: __fillChildrenHeight()
    onChildrenChanged: __fillChildrenHeight()
}
