pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn

// Cards in a layout that adds columns as the page widens.
Page {
    id: cardsPage

    title: "Cards"

    property int likes: 0

    actions: [
        Action {
            id: likeAction

            text: "Like"
            icon.name: "emblem-favorite"
            onTriggered: cardsPage.likes += 1
        }
    ]

    QQC2.ScrollView {
        anchors.fill: parent

        // The cards' layout takes its width from an enclosing layout.
        ColumnLayout {
            width: cardsPage.width - cardsPage.leftPadding - cardsPage.rightPadding

            CardsLayout {
                Layout.fillWidth: true

                Repeater {
                    model: ["Sunrise", "Harbour", "Forest", "Dunes"]
                    delegate: Card {
                        id: card

                        required property string modelData
                        required property int index

                        // Columns of one width, whatever each card holds.
                        Layout.fillWidth: true
                        Layout.preferredWidth: Units.gridUnit * 20

                        actions: index === 0 ? [likeAction] : []
                        contentItem: Column {
                            spacing: Units.smallSpacing

                            Image {
                                width: parent.width
                                height: Units.gridUnit * 4
                                fillMode: Image.PreserveAspectCrop
                                source: Qt.resolvedUrl("gradient.png")
                            }
                            Heading {
                                width: parent.width
                                level: 3
                                text: card.modelData
                            }
                            QQC2.Label {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: card.index === 0 ? "Liked %1 times.".arg(cardsPage.likes) : "A card with a picture and a text."
                            }
                        }
                    }
                }
            }
        }
    }
}
