pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// A placeholder that says it is loading, with a progress bar that is busy
// until made determinate.
PlaceholderMessage {
    id: root

    // The bar shows progressBar.value, a percentage, instead of running.
    property bool determinate: false
    property alias progressBar: _progressBar

    text: qsTr("Loading…")

    QQC2.ProgressBar {
        id: _progressBar

        indeterminate: !root.determinate
        from: 0
        to: 100

        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: Units.gridUnit * 20
    }
}
