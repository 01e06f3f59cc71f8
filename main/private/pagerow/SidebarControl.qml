pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn.templates as Templates

// Takes a drawer's content beside the pages while it is not modal, and
// hands it back when it becomes modal or another drawer is set.
QQC2.Control {
    id: sidebar

    // The row's sidebar drawer, whose paddings the control takes.
    required property Templates.OverlayDrawer leftSidebar
    // The drawer followed, which may have handed its content over.
    property Templates.OverlayDrawer drawer: null
    property bool holdsContent: false

    // Follows the drawer now set as the row's sidebar.
    function follow(newDrawer: Templates.OverlayDrawer): void {
        // A drawer that is gone leaves content no drawer takes back.
        if (drawer !== newDrawer || !drawer) {
            giveBack();
            drawer = newDrawer;
        }
        sync();
    }

    function sync(): void {
        if (!drawer) {
            return;
        }
        if (drawer.modal) {
            giveBack();
        } else {
            take();
        }
    }

    function take(): void {
        if (holdsContent) {
            return;
        }
        const content = drawer.contentItem;
        const background = drawer.background;
        drawer.contentItem = null;
        drawer.background = null;
        sidebar.contentItem = content;
        sidebar.background = background;
        if (content) {
            content.visible = true;
        }
        if (background) {
            background.visible = true;
            // Sized by the drawer so far, which the control takes for
            // a size of the application's own.
            background.x = 0;
            background.y = 0;
            background.width = Qt.binding(() => sidebar.width);
            background.height = Qt.binding(() => sidebar.height);
        }
        holdsContent = true;
    }

    function giveBack(): void {
        if (!holdsContent) {
            return;
        }
        holdsContent = false;
        const content = sidebar.contentItem;
        const background = sidebar.background;
        sidebar.contentItem = null;
        sidebar.background = null;
        if (background) {
            // Ends the bindings to the control.
            background.width = background.width;
            background.height = background.height;
        }
        if (!drawer) {
            return;
        }
        drawer.contentItem = content;
        drawer.background = background;
        if (content) {
            content.visible = true;
        }
        if (background) {
            background.visible = true;
        }
    }

    visible: contentItem !== null
    leftPadding: leftSidebar ? leftSidebar.leftPadding : 0
    topPadding: leftSidebar ? leftSidebar.topPadding : 0
    rightPadding: leftSidebar ? leftSidebar.rightPadding : 0
    bottomPadding: leftSidebar ? leftSidebar.bottomPadding : 0

    Connections {
        target: sidebar.drawer

        function onModalChanged(): void {
            sidebar.sync();
        }
    }
}
