import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Goes forward to the next page of the application's page row.
QQC2.ToolButton {
    id: button

    // The application's row, which the button acts on.
    readonly property PageRow __pageStack: {
        // qmllint disable unqualified
        if (typeof applicationWindow !== "function") {
            return null;
        }
        // qmllint disable unqualified
        return applicationWindow()?.pageStack as PageRow;
    }
    // The row whose toolbar holds the button, which says whether it may show.
    readonly property PageRow __hostRow: {
        let item = button.parent;
        while (item && !(item instanceof PageRow)) {
            item = item.parent;
        }
        return item as PageRow;
    }
    readonly property int __flags: __hostRow?.globalToolBar.showNavigationButtons ?? ApplicationHeaderStyle.NoNavigationButtons

    icon.name: mirrored ? "go-next-symbolic-rtl" : "go-next-symbolic"
    text: qsTr("Navigate Forward")
    display: QQC2.AbstractButton.IconOnly

    enabled: !!__pageStack && __pageStack.currentIndex < __pageStack.depth - 1
    visible: !!__pageStack && __pageStack.layers.depth === 1
             && __pageStack.columnView.contentWidth > __pageStack.width + Units.gridUnit
             && (__flags & ApplicationHeaderStyle.ShowForwardButton)

    onClicked: __pageStack.goForward()

    QQC2.ToolTip {
        y: button.height
        visible: button.hovered
        delay: Units.toolTipDelay
        text: button.text
    }
}
