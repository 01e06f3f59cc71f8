pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// A text field for searching: a search icon at the leading edge, a clear
// button while there is text, the Find shortcut, and `accepted` emitted by
// itself shortly after the typing stops.
ActionTextField {
    id: root

    // Emit `accepted` once the text has stopped changing for the delay.
    property bool autoAccept: true
    // Wait a human moment instead of a short while, for expensive searches.
    property bool delaySearch: false

    // The leading side belongs to the search icon, not to left actions.
    leftPadding: effectiveHorizontalAlignment === TextInput.AlignRight
                 ? _rightActionsRow.width + Units.smallSpacing
                 : searchIcon.width + Units.smallSpacing * 3
    rightPadding: effectiveHorizontalAlignment === TextInput.AlignRight
                  ? searchIcon.width + Units.smallSpacing * 3
                  : _rightActionsRow.width + Units.smallSpacing

    placeholderText: qsTr("Search…")

    Accessible.name: qsTr("Search")
    Accessible.searchEdit: true

    focusSequence: StandardKey.Find
    inputMethodHints: Qt.ImhNoPredictiveText
    EnterKey.type: Qt.EnterKeySearch

    rightActions: [
        Action {
            // The suffix names where the drawn arrow points, so left to
            // right takes the "-rtl" icon.
            icon.name: root.effectiveHorizontalAlignment === TextInput.AlignRight
                       ? "edit-clear-locationbar-ltr" : "edit-clear-locationbar-rtl"
            visible: root.text.length > 0
            text: qsTr("Clear search")
            onTriggered: {
                root.clear();
                fireSearchDelay.stop();
                root.accepted();
            }
        }
    ]

    onTextChanged: {
        if (autoAccept) {
            fireSearchDelay.restart();
        } else {
            fireSearchDelay.stop();
        }
    }

    // Whatever emitted it, no second signal follows.
    onAccepted: fireSearchDelay.running = false

    Icon {
        id: searchIcon

        source: "search"
        color: root.placeholderTextColor
        implicitWidth: Units.iconSizes.sizeForLabels
        implicitHeight: Units.iconSizes.sizeForLabels
        LayoutMirroring.enabled: root.effectiveHorizontalAlignment === TextInput.AlignRight

        anchors {
            left: parent.left
            leftMargin: Units.smallSpacing * 2
            verticalCenter: parent.verticalCenter
            verticalCenterOffset: Math.round((root.topPadding - root.bottomPadding) / 2)
        }
    }

    Timer {
        id: fireSearchDelay

        interval: root.delaySearch ? Units.humanMoment : Units.shortDuration
        repeat: false
        running: false

        onTriggered: {
            if (root.acceptableInput) {
                root.accepted();
            }
        }
    }
}
