pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: the applicationWindow()
// context lookup, members of values whose type it cannot know.
// qmllint disable compiler

// A tool bar at the bottom of a page with the page's actions centred, for
// styles that show them nowhere else.
QQC2.ToolBar {
    id: footer

    // The window whose controls the footer follows, inside an application shell.
    readonly property var __appWindow: {
        // qmllint disable unqualified
        if (typeof applicationWindow !== "function") {
            return null;
        }
        return applicationWindow() ?? null;
        // qmllint enable unqualified
    }

    // Duck-typed: the page's footer loader names its page.
    readonly property var __host: parent

    // The tool bar's list is filled, not bound: follow the page's.
    function __syncActions(): void {
        (contentItem as ActionToolBar).actions = __host?.page?.actions ?? [];
    }

    position: QQC2.ToolBar.Footer

    contentItem: ActionToolBar {
        display: QQC2.Button.TextUnderIcon
        alignment: Qt.AlignCenter
    }

    Component.onCompleted: __syncActions()

    Connections {
        target: footer.__host?.page ?? null
        ignoreUnknownSignals: true

        function onActionsChanged(): void {
            footer.__syncActions();
        }
    }

    Connections {
        target: footer.__appWindow
        ignoreUnknownSignals: true

        function onControlsVisibleChanged(): void {
            heightAnimation.from = footer.__appWindow.controlsVisible ? 0 : footer.implicitHeight;
            heightAnimation.to = footer.__appWindow.controlsVisible ? footer.implicitHeight : 0;
            heightAnimation.restart();
        }
    }

    NumberAnimation {
        id: heightAnimation

        target: footer
        property: "height"
        duration: Units.longDuration
        easing.type: Easing.InOutQuad
    }
}
