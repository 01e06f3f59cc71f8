import QtQuick.Templates as T
import org.vyx.tessaryn

// A page with one action, made by the window's row from its URL.
Page {
    title: "Actions"
    actions: [
        T.Action {
            text: "Some action"
        }
    ]
}
