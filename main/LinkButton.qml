pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: calls of overloaded
// methods.
// qmllint disable compiler

// A text that looks like a link and behaves like a button.
QQC2.Label {
    id: control

    property T.Action action: null
    property alias acceptedButtons: area.acceptedButtons
    property alias mouseArea: area

    signal pressed(var mouse)
    signal clicked(var mouse)

    text: action?.text ?? ""
    enabled: action?.enabled ?? true

    color: enabled ? Theme.linkColor : Theme.textColor
    font.underline: enabled
    // The focus indicator.
    font.bold: activeFocus

    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight

    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked({ button: Qt.LeftButton })

    onClicked: action?.trigger()

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Space:
        case Qt.Key_Enter:
        case Qt.Key_Return:
        case Qt.Key_Select:
            control.clicked({ button: Qt.LeftButton });
            event.accepted = true;
            break;
        case Qt.Key_Menu:
            control.pressed({ button: Qt.RightButton });
            event.accepted = true;
            break;
        default:
            break;
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor

        onClicked: mouse => control.clicked(mouse)
        onPressed: mouse => control.pressed(mouse)
    }
}
