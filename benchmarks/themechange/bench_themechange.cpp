#include "peerbench.h"

using namespace Tessaryn;

// A theme change reaching 200 Controls (50 rows of a Button, a Label, a
// TextField and a CheckBox) under one parent, each change timed until a
// frame shows the last control changed and back. Tessaryn: the parent's
// Theme changes colour set (Window to Complementary and back) or has its
// text colour overridden and the override removed; each control takes its
// palette's text and background roles from its own Theme, as a style
// reading the theme does. Qt: the same roles of the parent's palette
// change, which the controls inherit.

namespace
{
constexpr int creations = 10;
constexpr int cycles = 20;

// CHANGE stands for what changes the theme of a side, CONTROLS for the
// controls of a row, check among them.
const QByteArray scene = R"(
import QtQuick
import QtQuick.Controls
IMPORTS

Item {
    id: root

    property bool changed: false
    property color restColor
    readonly property color probeColor: rows.itemAt(rows.count - 1).probe.palette.buttonText
    readonly property bool shown: changed && !Qt.colorEqual(probeColor, restColor)
    readonly property bool hidden: !changed && Qt.colorEqual(probeColor, restColor)

    function open() { changed = true; }
    function close() { changed = false; }

    CHANGE

    Column {
        Repeater {
            id: rows
            model: 50
            Row {
                property alias probe: check
                CONTROLS
            }
        }
    }

    Component.onCompleted: restColor = probeColor
}
)";

const QByteArray tessarynControls = R"(
Button {
    text: "Button"
    palette.buttonText: Theme.textColor
    palette.button: Theme.backgroundColor
}
Label {
    text: "Label"
    palette.windowText: Theme.textColor
    palette.window: Theme.backgroundColor
}
TextField {
    text: "Field"
    palette.text: Theme.textColor
    palette.base: Theme.backgroundColor
}
CheckBox {
    id: check
    text: "Check"
    palette.buttonText: Theme.textColor
    palette.windowText: Theme.textColor
    palette.base: Theme.backgroundColor
}
)";

const QByteArray qtControls = R"(
Button { text: "Button" }
Label { text: "Label" }
TextField { text: "Field" }
CheckBox {
    id: check
    text: "Check"
}
)";

QByteArray tessarynScene(const QByteArray &change)
{
    return Bench::Peers::fill(scene, {{"IMPORTS", "import org.vyx.tessaryn"},
                                      {"CHANGE", "Theme.inherit: false\n    " + change},
                                      {"CONTROLS", tessarynControls}});
}

QByteArray qtScene(const QByteArray &change)
{
    return Bench::Peers::fill(scene, {{"IMPORTS", ""}, {"CHANGE", change}, {"CONTROLS", qtControls}});
}
}

int main(int argc, char *argv[])
{
    Bench::Peers::Application app(argc, argv);

    std::printf("colour set: Theme.colorSet, against five palette roles\n");
    if (!Bench::Peers::compare(tessarynScene("Theme.colorSet: changed ? Theme.Complementary : Theme.Window"),
                               qtScene("palette.buttonText: changed ? \"#fcfcfc\" : \"#232629\"\n"
                                       "    palette.windowText: changed ? \"#fcfcfc\" : \"#232629\"\n"
                                       "    palette.text: changed ? \"#fcfcfc\" : \"#232629\"\n"
                                       "    palette.button: changed ? \"#2a2e32\" : \"#eff0f1\"\n"
                                       "    palette.window: changed ? \"#2a2e32\" : \"#eff0f1\"\n"
                                       "    palette.base: changed ? \"#2a2e32\" : \"#eff0f1\""),
                               creations, cycles, "change and back")) {
        return 1;
    }
    std::printf("\none colour: Theme.textColor, against the three text roles\n");
    if (!Bench::Peers::compare(tessarynScene("Theme.textColor: changed ? \"red\" : undefined"),
                               qtScene("palette.buttonText: changed ? \"red\" : \"#232629\"\n"
                                       "    palette.windowText: changed ? \"red\" : \"#232629\"\n"
                                       "    palette.text: changed ? \"red\" : \"#232629\""),
                               creations, cycles, "change and back")) {
        return 1;
    }
    return 0;
}
