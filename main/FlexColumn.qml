pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import org.vyx.tessaryn

// A column that fills its parent layout and holds an inner column that grows
// up to a maximum width, then stays at it and is placed by an alignment.
ColumnLayout {
    id: __outer

    enum CrossAxis {
        Left,
        Center,
        Right
    }

    default property alias columnChildren: __inner.children
    property real padding: Units.largeSpacing
    property real maximumWidth: Units.gridUnit * 50
    property int alignment: Qt.AlignHCenter | Qt.AlignTop
    property real innerWidth: __inner.width

    Layout.fillWidth: true
    Layout.fillHeight: true
    // The inner column's maximum would otherwise cap the outer one, which
    // then no longer fills its parent layout.
    Layout.maximumWidth: Number.POSITIVE_INFINITY

    ColumnLayout {
        id: __inner

        spacing: __outer.spacing
        Layout.maximumWidth: __outer.maximumWidth
        Layout.leftMargin: (__outer.alignment & (Qt.AlignLeft | Qt.AlignHCenter)) ? __outer.padding : 0
        Layout.rightMargin: (__outer.alignment & (Qt.AlignRight | Qt.AlignHCenter)) ? __outer.padding : 0
        Layout.alignment: __outer.alignment
    }
}
