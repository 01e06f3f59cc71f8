import QtQuick
import org.vyx.tessaryn.templates.private

// A component with an icon group of its own, whose width it binds.
Item {
    id: consumer

    property bool wide: false
    property IconPropertiesGroup icon: IconPropertiesGroup {
        width: consumer.wide ? 48 : 16
    }
}
