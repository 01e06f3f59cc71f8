import QtQuick
import org.vyx.tessaryn

// A label and the value it names.
Row {
    id: valueRow

    required property string label
    required property var value

    spacing: Units.largeSpacing

    Text {
        width: Units.gridUnit * 12
        text: valueRow.label
        color: "#6e6e6e"
    }
    Text {
        text: String(valueRow.value)
        color: "#232629"
    }
}
