pragma ComponentBehavior: Bound

import QtQuick

// The icon of a page or a placeholder: users bind an Icon to it.
QtObject {
    property string name
    property string source
    property int width
    property int height
    // Fully transparent: no tint.
    property color color: Qt.rgba(0, 0, 0, 0)
}
