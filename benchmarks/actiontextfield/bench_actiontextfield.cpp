#include "peerbench.h"

using namespace Tessaryn;

// A column of 50 ActionTextFields, each with one action at the left and
// one at the right, against 50 Controls TextFields each holding two
// ToolButtons with the same icons at its edges and paddings that leave
// them room: creation, and the text of every field set and cleared, a
// frame shown after each.

namespace
{
constexpr int creations = 5;
constexpr int cycles = 20;

// The column of fields, FIELD standing for the field of a side.
const QByteArray scene = R"(
import QtQuick
import QtQuick.Controls
IMPORTS

Item {
    id: root

    property bool shown: true
    property bool hidden: true

    function setAll(text) {
        for (let i = 0; i < fields.count; ++i)
            fields.itemAt(i).text = text;
    }
    function open() { setAll("Some text typed in"); }
    function close() { setAll(""); }

    Column {
        width: root.width
        Repeater {
            id: fields
            model: 50
            FIELD
        }
    }
}
)";

const QByteArray tessarynField = R"(
ActionTextField {
    width: root.width
    placeholderText: "Search"
    leftActions: Action { icon.name: "edit-find" }
    rightActions: Action { icon.name: "edit-clear" }
}
)";

const QByteArray qtField = R"(
TextField {
    id: field
    width: root.width
    placeholderText: "Search"
    leftPadding: leftButton.width + 4
    rightPadding: rightButton.width + 4
    ToolButton {
        id: leftButton
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        icon.name: "edit-find"
        display: AbstractButton.IconOnly
    }
    ToolButton {
        id: rightButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon.name: "edit-clear"
        display: AbstractButton.IconOnly
    }
}
)";
}

int main(int argc, char *argv[])
{
    Bench::Peers::Application app(argc, argv);
    using Bench::Peers::fill;
    return Bench::Peers::compare(fill(scene, {{"IMPORTS", "import org.vyx.tessaryn"}, {"FIELD", tessarynField}}),
                                 fill(scene, {{"IMPORTS", ""}, {"FIELD", qtField}}), creations, cycles, "text set and cleared")
        ? 0
        : 1;
}
