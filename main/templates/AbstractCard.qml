pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// The behaviour of every card: a delegate whose header, content and footer
// are stacked inside its paddings. It draws nothing itself.
T.ItemDelegate {
    id: root

    property alias header: headerFooterLayout.header
    // Kept for applications that set it: the header always sits on top.
    property int headerOrientation: Qt.Vertical
    property alias footer: headerFooterLayout.footer
    property bool showClickFeedback: false

    Layout.fillWidth: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, outerPaddingLayout.implicitWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, outerPaddingLayout.implicitHeight)

    hoverEnabled: showClickFeedback && !Settings.tabletMode

    Theme.inherit: false
    Theme.colorSet: Theme.View

    // A list's delegate spans the list between its margins.
    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : undefined

    padding: Units.largeSpacing

    Padding {
        id: outerPaddingLayout

        anchors.fill: parent
        leftPadding: root.leftPadding
        topPadding: root.topPadding
        rightPadding: root.rightPadding
        bottomPadding: root.bottomPadding

        contentItem: HeaderFooterLayout {
            id: headerFooterLayout

            contentItem: Padding {
                id: innerPaddingLayout

                contentItem: root.contentItem
                // Hidden without content, so that its gaps take no room.
                visible: root.contentItem !== null
                // The gaps follow a slot being set, not its visibility.
                topPadding: root.header ? Units.largeSpacing : 0
                bottomPadding: root.footer ? Units.largeSpacing : 0
            }
        }
    }

    // The control places its content at its paddings; here it belongs to
    // the inner padding.
    Connections {
        target: root.contentItem

        function onXChanged(): void {
            root.contentItem.x = 0;
        }

        function onYChanged(): void {
            root.contentItem.y = Qt.binding(() => innerPaddingLayout.topPadding);
        }
    }
}
