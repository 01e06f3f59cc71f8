import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.delegates as Delegates
import org.vyx.tessaryn.dialogs as Dialogs

QQC2.ApplicationWindow {
    id: window

    readonly property alias dialog: helloDialog
    readonly property alias delegate: fileDelegate

    width: 480
    height: 360
    visible: true
    title: "Tessaryn consumer"

    Delegates.SubtitleDelegate {
        id: fileDelegate

        width: parent.width
        text: "Report.pdf"
        subtitle: "Changed today"
        icon.name: "document-open"
    }

    Dialogs.Dialog {
        id: helloDialog

        title: "Hello"
        padding: Tessaryn.Units.largeSpacing
        standardButtons: Dialogs.Dialog.Ok

        QQC2.Label {
            text: "Built against the installed package."
        }
    }

    Component.onCompleted: helloDialog.open()
}
