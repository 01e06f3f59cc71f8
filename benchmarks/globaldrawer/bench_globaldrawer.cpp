/*
 * Hands two QML scenes, both held as text, to Bench::Peers::compare with the two counts, and turns
 * its result into the exit code. The roots of both scenes offer the same four names, shown,
 * hidden, open() and close(), so either can be driven the same way. Only the first scene needs
 * preparing: withActions writes its actions into the text before the call.
 */
#include "peerbench.h"

using namespace Tessaryn;

// A GlobalDrawer with a title and 20 actions, against a Controls Drawer
// holding a title and a ListView of 20 ItemDelegates with the same icons
// and texts: creation, and opening and closing it. Both open and close
// without animation: each has its enter and exit transitions emptied.

namespace
{
constexpr int creations = 10;
constexpr int cycles = 20;

// ACTIONS is a placeholder that withActions fills. The root answers applicationWindow() with a
// plain QtObject of fixed values and its own size, so no application window is created for the
// drawer.
const QByteArray tessarynScene = R"(
import QtQuick
import org.vyx.tessaryn

Item {
    id: root

    readonly property bool shown: drawer.position >= 1
    readonly property bool hidden: !drawer.visible
    readonly property QtObject shell: QtObject {
        readonly property bool controlsVisible: true
        readonly property Item overlay: root.Overlay?.overlay ?? null
        readonly property real width: root.width
        readonly property real height: root.height
        readonly property Item footer: null
        readonly property QtObject pageStack: null
    }

    function applicationWindow(): QtObject { return shell; }
    function open() { drawer.drawerOpen = true; }
    function close() { drawer.drawerOpen = false; }

    GlobalDrawer {
        id: drawer
        title: "Benchmark"
        enter: Transition {}
        exit: Transition {}
        actions: [ACTIONS]
    }
}
)";

// The icon rule, odd index "document-open" and even "edit-copy", has to stay the same as in
// withActions, or the two drawers would show different content.
const QByteArray qtScene = R"(
import QtQuick
import QtQuick.Controls

Item {
    id: root

    readonly property bool shown: drawer.position >= 1
    readonly property bool hidden: !drawer.visible

    function open() { drawer.open(); }
    function close() { drawer.close(); }

    Drawer {
        id: drawer
        parent: root.Overlay?.overlay ?? null
        height: root.height
        enter: Transition {}
        exit: Transition {}

        contentItem: Column {
            Label {
                text: "Benchmark"
                font.pointSize: 16
                padding: 8
            }
            ListView {
                width: parent.width
                height: root.height - y
                model: 20
                delegate: ItemDelegate {
                    required property int index
                    width: ListView.view.width
                    text: "Action " + index
                    icon.name: index % 2 ? "document-open" : "edit-copy"
                }
            }
        }
    }
}
)";

// The scene with its 20 actions declared.
QByteArray withActions(QByteArray scene)
{
    QByteArrayList actions;
    for (int i = 0; i < 20; ++i) {
        // For i = 3 this gives: Action { text: "Action 3"; icon.name: "document-open" }.
        actions.append("Action { text: \"Action " + QByteArray::number(i) + "\"; icon.name: \"" + (i % 2 ? "document-open" : "edit-copy") + "\" }");
    }
    // The scene came by value, so the constant keeps its placeholder. The match is case-sensitive
    // and leaves the property name actions alone.
    return scene.replace("ACTIONS", actions.join(",\n            "));
}
}

int main(int argc, char *argv[])
{
    Bench::Peers::Application app(argc, argv);
    return Bench::Peers::compare(withActions(tessarynScene), qtScene, creations, cycles) ? 0 : 1;
}
