import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn as Tessaryn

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

            QQC2.Label {
                text: page.title
            }
        }
    }

    Component.onCompleted: {
        for (let number = 1; number <= 3; ++number) {
            pageStack.push(pageComponent, { number: number });
        }
    }
}
