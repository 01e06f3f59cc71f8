pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import org.vyx.tessaryn.dialogs as Dialogs

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// A search dialog over a list of cities, filtered as the user types.
Page {
    id: searchPage

    title: "Search dialog"

    readonly property alias dialog: searchDialog
    readonly property list<string> cities: ["Amsterdam", "Athens", "Berlin", "Bern", "Brussels", "Copenhagen",
        "Dublin", "Helsinki", "Lisbon", "Ljubljana", "London", "Madrid", "Oslo", "Paris", "Prague", "Reykjavik",
        "Riga", "Rome", "Sofia", "Stockholm", "Tallinn", "Valletta", "Vienna", "Vilnius", "Warsaw", "Zagreb"]
    property string lastChoice: "Nothing chosen yet"

    actions: [
        Action {
            id: searchAction

            text: "Search a city"
            icon.name: "search"
            onTriggered: searchDialog.open()
        }
    ]

    Column {
        anchors.fill: parent
        spacing: Units.smallSpacing

        QQC2.Button {
            action: searchAction
        }
        QQC2.Label {
            text: searchPage.lastChoice
        }
    }

    Dialogs.SearchDialog {
        id: searchDialog

        title: "Cities"
        model: searchPage.cities.filter(city => city.toLowerCase().includes(text.toLowerCase()))
        emptyText: "No city matches “%1”".arg(text)
        delegate: QQC2.ItemDelegate {
            required property string modelData
            required property int index

            width: ListView.view.width
            text: modelData
            highlighted: ListView.isCurrentItem
            onClicked: {
                ListView.view.currentIndex = index;
                searchDialog.accepted();
            }
        }
        onAccepted: {
            const city = (currentItem as QQC2.ItemDelegate)?.text ?? "";
            if (city.length > 0) {
                searchPage.lastChoice = "Going to " + city;
                close();
            }
        }
    }
}
