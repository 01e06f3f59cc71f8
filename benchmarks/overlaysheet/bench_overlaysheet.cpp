#include "peerbench.h"

using namespace Tessaryn;

// An OverlaySheet with a title and a column of 20 labels, against a modal
// Controls Popup of the same width with a title label over the same
// column: creation, and opening and closing it. Neither animates.

namespace
{
constexpr int creations = 20;
constexpr int cycles = 20;

// SHEET stands for the sheet of a side, ROWS for its labels.
const QByteArray scene = R"(
import QtQuick
import QtQuick.Controls
IMPORTS

Item {
    id: root

    readonly property bool shown: sheet.opened
    readonly property bool hidden: !sheet.visible

    function open() { sheet.open(); }
    function close() { sheet.close(); }

    SHEET
}
)";

const QByteArray tessarynSheet = R"(
OverlaySheet {
    id: sheet
    parent: root
    title: "Benchmark"
    Column {
        ROWS
    }
}
)";

const QByteArray qtSheet = R"(
Popup {
    id: sheet
    parent: root
    modal: true
    anchors.centerIn: parent
    width: Math.min(root.width, 600)
    Column {
        Label {
            text: "Benchmark"
            font.pointSize: 16
        }
        ROWS
    }
}
)";
}

int main(int argc, char *argv[])
{
    Bench::Peers::Application app(argc, argv);
    using Bench::Peers::fill;
    const QByteArray rows = Bench::Peers::labelRows(20, "sheet's");
    return Bench::Peers::compare(fill(scene, {{"IMPORTS", "import org.vyx.tessaryn"}, {"SHEET", tessarynSheet}, {"ROWS", rows}}),
                                 fill(scene, {{"IMPORTS", ""}, {"SHEET", qtSheet}, {"ROWS", rows}}), creations, cycles)
        ? 0
        : 1;
}
