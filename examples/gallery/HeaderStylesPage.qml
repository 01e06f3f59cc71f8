pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of values whose
// type it cannot know.
// qmllint disable compiler

// Sets the style of the page row's global toolbar, for every page of the
// gallery.
Page {
    id: headerStylesPage

    required property PageRow pageRow

    title: "Header styles"

    Column {
        anchors.fill: parent
        spacing: Units.smallSpacing

        SectionHeading {
            text: "Application header style"
        }
        Repeater {
            model: [
                { text: "Automatic", style: ApplicationHeaderStyle.Auto },
                { text: "Tool bar", style: ApplicationHeaderStyle.ToolBar },
                { text: "Titles", style: ApplicationHeaderStyle.Titles },
                { text: "Breadcrumb", style: ApplicationHeaderStyle.Breadcrumb },
                { text: "None", style: ApplicationHeaderStyle.None }
            ]
            delegate: QQC2.RadioButton {
                required property var modelData

                text: modelData.text
                checked: headerStylesPage.pageRow.globalToolBar.style === modelData.style
                onToggled: headerStylesPage.pageRow.globalToolBar.style = modelData.style
            }
        }
        QQC2.Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "The automatic style is a tool bar on the desktop; on a phone it shows titles while two pages "
                  + "fit side by side and a breadcrumb of page titles otherwise."
        }
    }
}
