import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn as Tessaryn

// Three pages with page headers in the ToolBar style, three actions each.
Tessaryn.ApplicationWindow {
    width: 990
    height: 720
    title: "Tessaryn"

    Component {
        id: pageComponent

        Tessaryn.Page {
            id: page

            required property int number

            title: "Page " + number
            actions: [
                Tessaryn.Action {
                    text: "Add"
                    icon.name: "list-add"
                },
                Tessaryn.Action {
                    text: "Edit"
                    icon.name: "document-edit"
                },
                Tessaryn.Action {
                    text: "Remove"
                    icon.name: "list-remove"
                }
            ]

            QQC2.Label {
                text: page.title
            }
        }
    }

    Component.onCompleted: {
        (pageStack as Tessaryn.PageRow).globalToolBar.style = Tessaryn.ApplicationHeaderStyle.ToolBar;
        for (let number = 1; number <= 3; ++number) {
            pageStack.push(pageComponent, { number: number });
        }
    }
}
