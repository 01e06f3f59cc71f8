import QtQuick
import org.vyx.tessaryn

// A heading over a group of examples.
Text {
    font.bold: true
    font.pixelSize: Units.gridUnit
    color: Theme.textColor
}
