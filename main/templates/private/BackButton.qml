pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup, conversions and calls it cannot type.
// qmllint disable compiler

// Goes back on the application's page row: the top layer first, then the
// previous page.
QQC2.ToolButton {
    id: button

    // The row whose toolbar holds the button, set by that toolbar: its flags
    // say whether the button may show. Without it no button is allowed.
    property PageRow hostRow: null
    // The application's row, which the button acts on.
    readonly property PageRow __pageStack: {
        // qmllint disable unqualified
        if (typeof applicationWindow !== "function") {
            return null;
        }
        return applicationWindow()?.pageStack as PageRow;
        // qmllint enable unqualified
    }
    // What the button reads of that row, each looked up once.
    readonly property T.StackView __layers: __pageStack?.layers ?? null
    readonly property ColumnView __view: __pageStack?.columnView ?? null
    readonly property int __flags: hostRow?.globalToolBar.showNavigationButtons ?? ApplicationHeaderStyle.NoNavigationButtons

    icon.name: mirrored ? "go-previous-symbolic-rtl" : "go-previous-symbolic"
    text: qsTr("Navigate Back")
    display: QQC2.AbstractButton.IconOnly

    // The row's depth and current index are its view's.
    enabled: {
        const view = __view;
        if (!__pageStack || !view) {
            return false;
        }
        if (__layers.depth > 1) {
            return true;
        }
        if (view.count > 1) {
            if (view.currentIndex > 0) {
                return true;
            }
            const x = view.contentX;
            return mirrored ? view.contentWidth - view.width < x : x > 0;
        }
        return false;
    }
    // The columns must overflow by a grid unit, so that the button does not
    // flicker while the row's width animates.
    visible: !!__pageStack && !!__view && (__layers.depth > 1
                                           || (__view.contentWidth > __pageStack.width + Units.gridUnit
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
