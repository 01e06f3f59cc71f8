pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn

// The heading of a list section: a small bold title, then a line that fills
// the rest of the row, then the items declared inside the header.
QQC2.ItemDelegate {
    id: listSection

    @Deprecated {
        reason: "Use base type's AbstractButton::text property directly"
    }
    property alias label: listSection.text

    default property alias _contents: rowLayout.data

    hoverEnabled: false
    activeFocusOnTab: false
    background: Item {}
    topPadding: Units.largeSpacing + Units.smallSpacing

    contentItem: RowLayout {
        id: rowLayout

        spacing: Units.largeSpacing

        Heading {
            level: 5
            type: Heading.Primary
            // Bolder than Primary gives: contrast at this size.
            font.weight: Font.Bold
            opacity: 0.7
            text: listSection.text
            elide: Text.ElideRight
            Layout.maximumWidth: rowLayout.width
            Layout.alignment: Qt.AlignVCenter
            Accessible.ignored: true
        }

        Separator {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Accessible.ignored: true
        }
    }
}
