import QtQuick

// The colour and width of a border, as a grouped property.
QtObject {
    property color color
    property real width: 0
}
