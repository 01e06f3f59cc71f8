pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: calls of overloaded
// methods.
// qmllint disable compiler

// An application window whose pages live in a page row.
AbstractApplicationWindow {
    id: root

    readonly property alias pageStack: pageRow

    function applicationWindow(): QQC2.ApplicationWindow {
        return root;
    }

    // Room for one column beside the drawers; the system's context drawer
    // only shows page actions and does not count.
    wideScreen: width >= pageRow.defaultColumnWidth
                + (contextDrawer && (contextDrawer as ContextDrawer) === null ? contextDrawer.width : 0)
                + (globalDrawer ? globalDrawer.width : 0)
    __pageStack: pageRow

    Component.onCompleted: pageRow.currentItem?.forceActiveFocus()

    PageRow {
        id: pageRow

        anchors.fill: parent
        focus: true
        globalToolBar.style: ApplicationHeaderStyle.Auto
    }
}
