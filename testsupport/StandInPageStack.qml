import QtQuick

// What the drawers read of a page row: the global toolbar's height and
// handle placeholders, the layers and the columns.
QtObject {
    id: pageStack

    property QtObject globalToolBar: QtObject {
        property int preferredHeight: 40
        property Item leftHandleAnchor: null
        property Item rightHandleAnchor: null
    }
    property QtObject layers: QtObject {
        property int depth: 1
        property Item currentItem: null
    }
    property QtObject contentItem: QtObject {
        property real contentX: 0
        // Items side by side from x 0, as a column view lays them out.
        property list<Item> columns

        function itemAt(x: real, y: real): Item {
            for (let i = 0; i < columns.length; ++i) {
                const column = columns[i];
                if (x >= column.x && x < column.x + column.width) {
                    return column;
                }
            }
            return null;
        }
    }
    property Item lastItem: null
}
