pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T

// The behaviour of a chip: a button that may carry a close button. It draws
// nothing; removal is left to the application.
T.AbstractButton {
    property bool closable: true
    // Tint the icon with its colour.
    property bool iconMask: false

    // The close button was clicked.
    signal removed()
}
