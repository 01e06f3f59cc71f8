// Stands in for the primitives module's Separator, which the main module
// does not offer yet, so that the column separators can be tested.
import QtQuick

Rectangle {
    implicitWidth: 1
    implicitHeight: 1
    color: "black"
}
