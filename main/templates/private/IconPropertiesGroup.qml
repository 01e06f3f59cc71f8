pragma ComponentBehavior: Bound

import QtQml
import QtQuick

// The icon fields a component offers as a grouped property, like the icon
// group of a Controls button.
QtObject {
    id: group

    property string name
    property var source
    // Fully transparent: no colour of its own.
    property color color: Qt.rgba(0, 0, 0, 0)
    property real width: 0
    property real height: 0

    // Binds every field to the Controls icon group `icon` and returns this
    // group. Anything that is not an icon group leaves the fields as they are.
    // The Controls icon group is a value type without a QML name: `icon`
    // stays untyped.
    function fromControlsIcon(icon: var): var {
        if (icon === null || typeof icon !== "object" || icon.name === undefined || icon.source === undefined
                || icon.color === undefined || icon.width === undefined || icon.height === undefined) {
            return group;
        }
        group.name = Qt.binding(() => icon.name);
        group.source = Qt.binding(() => icon.source);
        group.color = Qt.binding(() => icon.color);
        group.width = Qt.binding(() => icon.width);
        group.height = Qt.binding(() => icon.height);
        return group;
    }
}
