import QtQuick
import QtQml

// The icon fields a component offers as a grouped property, as a Controls
// icon group would. Consumers take name when it is set, source otherwise.
QtObject {
    id: group

    property string name
    property var source
    // Fully transparent: no colour of its own, so mask icons take the
    // theme's text colour.
    property color color: Qt.rgba(0, 0, 0, 0)
    property real width
    property real height

    // Follows the fields of a Controls icon group from now on, dropping
    // whatever this group held before; anything else leaves the group as
    // it is. Returns the group itself.
    function fromControlsIcon(icon) {
        if (icon === null || typeof icon !== "object" || !("name" in icon) || !("source" in icon) || !("color" in icon)
                || !("width" in icon) || !("height" in icon)) {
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
