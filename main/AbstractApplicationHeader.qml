import QtQuick
import org.vyx.tessaryn
import "private" as P
import "templates" as TP

// A header in the header colours with a shadow below it. A page that shows
// a tool bar of its own right under it gets no shadow between the two.
TP.AbstractApplicationHeader {
    id: header

    Theme.inherit: false
    Theme.colorSet: Theme.Header
    // Titles, labels and tool buttons on the header take its text colour.
    palette.windowText: Theme.textColor
    palette.text: Theme.textColor
    palette.buttonText: Theme.textColor

    background: Rectangle {
        id: headerBackground

        color: Theme.backgroundColor

        Behavior on opacity {
            NumberAnimation {
                duration: Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }

        P.EdgeShadow {
            id: shadow

            anchors {
                left: parent.left
                right: parent.right
                top: parent.bottom
            }
            edge: Qt.TopEdge
            visible: header.separatorVisible
            opacity: !header.page || !header.page.header || !String(header.page.header).includes("ToolBar") ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: Units.longDuration
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }
}
