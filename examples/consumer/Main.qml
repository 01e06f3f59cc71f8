pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.delegates as Delegates
import org.vyx.tessaryn.dialogs as Dialogs

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, conversions and
// calls it cannot type.
// qmllint disable compiler

// Two pages, a global drawer that switches between them and a page action
// that opens a dialog.
Tessaryn.ApplicationWindow {
    id: root

    title: "Hello Tessaryn"
    width: 480
    height: 360

    globalDrawer: Tessaryn.GlobalDrawer {
        actions: [
            Tessaryn.Action {
                text: "Home"
                icon.name: "go-home"
                onTriggered: root.pageStack.pop(root.pageStack.get(0))
            },
            Tessaryn.Action {
                text: "Files"
                icon.name: "document-open"
                onTriggered: {
                    root.pageStack.pop(root.pageStack.get(0));
                    root.pageStack.push(filesPage);
                }
            }
        ]
    }

    pageStack.initialPage: homePage

    Component {
        id: homePage

        Tessaryn.Page {
            title: "Home"
            actions: [
                Tessaryn.Action {
                    text: "Hello"
                    icon.name: "dialog-information"
                    onTriggered: helloDialog.open()
                }
            ]

            QQC2.Label {
                text: "Built against the installed package."
            }
        }
    }

    Component {
        id: filesPage

        Tessaryn.Page {
            title: "Files"

            Delegates.SubtitleDelegate {
                width: parent.width
                text: "Report.pdf"
                subtitle: "Changed today"
                icon.name: "document-open"
            }
        }
    }

    Dialogs.PromptDialog {
        id: helloDialog

        title: "Hello"
        subtitle: "The page action opened this dialog."
        standardButtons: Dialogs.Dialog.Ok
    }
}
