import QtQuick
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as TP

// A header in the header colours with a line along its outer edge: at the
// bottom for a header at the top of its parent, at the top otherwise.
TP.AbstractApplicationHeader {
    id: header

    Theme.inherit: false
    Theme.colorSet: Theme.Header
    // Titles, labels and tool buttons on the header take its text colour.
    palette.windowText: Theme.textColor
    palette.text: Theme.textColor
    palette.buttonText: Theme.textColor

    background: Rectangle {
        color: Theme.backgroundColor

        Separator {
            anchors {
                left: parent.left
                right: parent.right
                top: header.y > 0 ? parent.top : undefined
                bottom: header.y > 0 ? undefined : parent.bottom
            }
            visible: header.separatorVisible
                     && (!header.page || !header.page.header || !header.page.header.visible
                         || !String(header.page.header).includes("ToolBar"))
        }
    }
}
