pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// The first page: one button per page of the gallery.
Page {
    id: startPage

    required property list<GalleryEntry> entries

    signal entryChosen(GalleryEntry entry)
    signal notificationRequested()

    title: "Tessaryn Gallery"

    actions: [
        Action {
            text: "Notify"
            icon.name: "preferences-desktop-notification"
            onTriggered: startPage.notificationRequested()
        }
    ]

    Column {
        anchors.fill: parent
        spacing: Units.smallSpacing

        SectionHeading {
            text: "Tessaryn Gallery"
        }

        Repeater {
            model: startPage.entries
            delegate: QQC2.Button {
                required property GalleryEntry modelData

                width: parent.width
                text: modelData.title
                onClicked: startPage.entryChosen(modelData)
            }
        }

        QQC2.Button {
            width: parent.width
            text: "Show a passive notification"
            onClicked: startPage.notificationRequested()
        }
    }
}
