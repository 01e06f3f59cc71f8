pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn
import "private" as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, calls of
// overloaded methods.
// qmllint disable compiler

// A centred message for an empty view: an optional icon, a title, an
// optional explanation that may hold links, and an optional button for a
// helpful action. Items declared inside it follow in the same column.
ColumnLayout {
    id: root

    enum Type {
        // Prominent: the user is expected to act.
        Actionable,
        Informational
    }

    // Follows the helpful action until assigned.
    property int type: helpfulAction?.enabled ? PlaceholderMessage.Type.Actionable : PlaceholderMessage.Type.Informational
    property string text
    property string explanation
    // Only its name and source are read; the source wins.
    property Private.ActionIconGroup icon: Private.ActionIconGroup {}
    // Held here rather than only by the button, whose pointer forgets a
    // destroyed action without telling anyone: this property notifies.
    property T.Action helpfulAction: null
    readonly property alias hoveredLink: label.hoveredLink

    signal linkHovered(string link)
    signal linkActivated(string link)

    // Tells assistive technology the title, then the explanation, while the
    // message is visible.
    function _announce() {
        // Announcements exist from Qt 6.8 on.
        if (!visible || typeof Accessible.announce !== "function") {
            return;
        }
        if (text.length > 0) {
            Accessible.announce(text);
        }
        if (explanation.length > 0) {
            Accessible.announce(explanation);
        }
    }

    spacing: Units.largeSpacing

    Component.onCompleted: _announce()
    onVisibleChanged: _announce()

    Icon {
        id: placeholderIcon

        source: {
            const source = root.icon?.source ?? "";
            if (source.length > 0) {
                return source;
            }
            const name = root.icon?.name ?? "";
            if (name.length > 0) {
                return name;
            }
            return undefined;
        }
        visible: source !== undefined
        opacity: 0.5

        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.round(Units.iconSizes.huge * 1.5)
        Layout.preferredHeight: Math.round(Units.iconSizes.huge * 1.5)
    }

    Heading {
        id: title

        text: root.text
        visible: text.length > 0
        type: Heading.Type.Primary
        opacity: root.type === PlaceholderMessage.Type.Actionable ? 1 : 0.65

        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        wrapMode: Text.WordWrap

        Layout.fillWidth: true
    }

    SelectableLabel {
        id: label

        text: root.explanation
        visible: text.length > 0
        opacity: root.type === PlaceholderMessage.Type.Actionable ? 1 : 0.65

        horizontalAlignment: Qt.AlignHCenter
        wrapMode: Text.WordWrap

        Layout.fillWidth: true

        onLinkHovered: link => root.linkHovered(link)
        onLinkActivated: link => root.linkActivated(link)
    }

    // A disabled action hides the button rather than showing it disabled.
    QQC2.Button {
        id: actionButton

        action: root.helpfulAction
        visible: root.helpfulAction?.enabled ?? false

        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Units.gridUnit
    }
}
