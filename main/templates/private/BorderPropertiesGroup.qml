pragma ComponentBehavior: Bound

import QtQuick

// A border's colour and width as a grouped property.
QtObject {
    property color color
    property real width: 0
}
