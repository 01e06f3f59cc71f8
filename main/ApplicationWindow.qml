import QtQuick
import org.vyx.tessaryn

// An application window whose pages live in a page row.
AbstractApplicationWindow {
    id: root

    readonly property alias pageStack: pageRow

    // Room for one column beside the drawers; the system's context drawer
    // only shows page actions and does not count.
    wideScreen: width >= pageRow.defaultColumnWidth
                + (contextDrawer && !(contextDrawer instanceof ContextDrawer) ? contextDrawer.width : 0)
                + (globalDrawer ? globalDrawer.width : 0)
    __pageStack: pageRow

    function applicationWindow() {
        return root;
    }

    Component.onCompleted: pageRow.currentItem?.forceActiveFocus()

    PageRow {
        id: pageRow

        anchors.fill: parent
        focus: true
        globalToolBar.style: ApplicationHeaderStyle.Auto
    }
}
