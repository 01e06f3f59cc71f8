import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Goes back on the application's page row: the top layer first, then the
// previous page.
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

    icon.name: mirrored ? "go-previous-symbolic-rtl" : "go-previous-symbolic"
    text: qsTr("Navigate Back")
    display: QQC2.AbstractButton.IconOnly

    enabled: {
        const row = __pageStack;
        if (!row) {
            return false;
        }
        if (row.layers.depth > 1) {
            return true;
        }
        if (row.depth > 1) {
            if (row.currentIndex > 0) {
                return true;
            }
            const view = row.columnView;
            return mirrored ? view.contentWidth - view.width < view.contentX : view.contentX > 0;
        }
        return false;
    }
    // The columns must overflow by a grid unit, so that the button does not
    // flicker while the row's width animates.
    visible: !!__pageStack && (__pageStack.layers.depth > 1
                               || (__pageStack.columnView.contentWidth > __pageStack.width + Units.gridUnit
                                   && (__flags & ApplicationHeaderStyle.ShowBackButton)))

    onClicked: __pageStack.goBack()

    QQC2.ToolTip {
        y: button.height
        visible: button.hovered
        delay: Units.toolTipDelay
        timeout: 5000
        text: button.text
    }
}
