pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// A text field for a password: masked until the user reveals it, kept from
// input methods' prediction and memory, and deaf to Undo.
ActionTextField {
    id: root

    // The text shows in clear instead of masked.
    property bool showPassword: false

    echoMode: showPassword ? TextInput.Normal : TextInput.Password
    placeholderText: qsTr("Password")
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData

    rightActions: [
        Action {
            text: root.showPassword ? qsTr("Hide Password") : qsTr("Show Password")
            icon.name: root.showPassword ? "password-show-off" : "password-show-on"
            onTriggered: root.showPassword = !root.showPassword
        }
    ]

    // Runs before the field's own key handling: Undo must never bring back
    // earlier text.
    Keys.onPressed: event => {
        if (event.matches(StandardKey.Undo)) {
            event.accepted = true;
        }
    }
}
