pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

// Read-only text that can be selected and copied and may hold links; it
// looks like a plain label.
TextArea {
    id: selectableLabel

    property alias cursorShape: hoverHandler.cursorShape

    // All four sides follow padding, whatever the style sets.
    padding: 0
    topPadding: undefined
    leftPadding: undefined
    rightPadding: undefined
    bottomPadding: undefined

    readOnly: true
    activeFocusOnTab: false

    wrapMode: TextEdit.WordWrap
    textFormat: TextEdit.AutoText
    verticalAlignment: TextEdit.AlignTop

    Accessible.selectableText: true
    Accessible.editable: false

    background: Item {}

    // Stays disabled: an enabled handler would take the left button's
    // presses from the text, and its buttons cannot be set to none.
    HoverHandler {
        id: hoverHandler

        enabled: false
        cursorShape: selectableLabel.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
