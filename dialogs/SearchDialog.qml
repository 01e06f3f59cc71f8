pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn

// A search field over a list of results that the application supplies. The
// arrow and page keys move through the results; typing edits the search text
// wherever the focus is. Connect to `text` changes to filter the model and to
// `accepted` to act on the current result.
QQC2.Dialog {
    id: root

    property alias model: listView.model
    property alias delegate: listView.delegate
    readonly property alias currentItem: listView.currentItem
    property alias section: listView.section
    property alias text: searchField.text
    property alias searchFieldLeftActions: searchField.leftActions
    // Holds the field's clear action until assigned.
    property alias searchFieldRightActions: searchField.rightActions
    property alias searchFieldPlaceholderText: searchField.placeholderText
    readonly property alias count: listView.count
    // No message shows while it is empty.
    property alias emptyText: placeholder.text
    property alias emptyIcon: placeholder.icon

    // Without a parent yet, the full size.
    width: parent ? Math.min(Units.gridUnit * 35, parent.width) : Units.gridUnit * 35
    height: parent ? Math.min(Units.gridUnit * 20, parent.height) : Units.gridUnit * 20
    padding: 0
    anchors.centerIn: parent
    modal: true

    // A new search each time.
    onOpened: {
        searchField.forceActiveFocus();
        searchField.text = "";
        listView.currentIndex = 0;
    }

    contentItem: ColumnLayout {
        spacing: 0

        SearchField {
            id: searchField

            Layout.fillWidth: true
            Layout.margins: Units.smallSpacing
            background: null
            // No Find shortcut inside the dialog.
            focusSequence: ""
            autoAccept: false

            // The signal only: the dialog stays open.
            onAccepted: root.accepted()

            // The first Down from the field only moves the focus.
            Keys.onDownPressed: {
                const listHadFocus = listView.activeFocus;
                listView.forceActiveFocus();
                if (listView.currentIndex < listView.count - 1) {
                    if (listHadFocus) {
                        ++listView.currentIndex;
                    }
                } else {
                    listView.currentIndex = 0;
                }
            }

            // Wraps from the first result, and from the −1 of an empty list,
            // which would otherwise keep falling.
            Keys.onUpPressed: {
                listView.forceActiveFocus();
                if (listView.currentIndex <= 0) {
                    listView.currentIndex = listView.count - 1;
                } else {
                    --listView.currentIndex;
                }
            }

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_PageDown && event.key !== Qt.Key_PageUp) {
                    return;
                }
                event.accepted = true;
                listView.forceActiveFocus();
                if (!listView.currentItem) {
                    return;
                }
                if (event.key === Qt.Key_PageDown) {
                    listView.currentIndex = Math.min(listView.count - 1, listView.currentIndex + listView.pageStep());
                } else {
                    listView.currentIndex = Math.max(0, listView.currentIndex - listView.pageStep());
                }
            }
        }

        Separator {
            Layout.fillWidth: true
        }

        QQC2.ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Keys.forwardTo: [searchField]

            ListView {
                id: listView

                // The rows a page holds, at least one: a row without height
                // would make it endless, or NaN in a list without height.
                function pageStep(): int {
                    const rowHeight = currentItem?.height ?? 0;
                    return rowHeight > 0 ? Math.max(1, Math.floor(height / rowHeight)) : 1;
                }

                currentIndex: 0
                clip: true
                keyNavigationEnabled: true
                highlightMoveDuration: 200

                Keys.forwardTo: [searchField]
                // The field has had Enter already and leaves it unaccepted:
                // stop it here, or the scroll view would forward it again.
                Keys.onReturnPressed: {}
                Keys.onEnterPressed: {}

                PlaceholderMessage {
                    id: placeholder

                    // On the list, not its content, so that it stays centred
                    // while the list scrolls.
                    parent: listView
                    anchors.centerIn: parent
                    width: listView.width - Units.gridUnit * 4
                    visible: listView.count === 0 && text.length > 0
                    icon.name: "system-search-symbolic"
                }
            }
        }
    }
}
