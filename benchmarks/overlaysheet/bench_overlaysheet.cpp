#include <QGuiApplication>

#include "peerbench.h"

using namespace Tessaryn;

// An OverlaySheet with a title and a column of 20 labels, against a modal
// Controls Popup of the same width with a title label over the same
// column: creation, and opening and closing it. Neither animates.

namespace
{
constexpr int creations = 20;
constexpr int cycles = 20;

const QByteArray tessarynScene = R"(
import QtQuick
import QtQuick.Controls
import org.vyx.tessaryn

Item {
    id: root

    readonly property bool shown: sheet.opened
    readonly property bool hidden: !sheet.visible

    function open() { sheet.open(); }
    function close() { sheet.close(); }

    OverlaySheet {
        id: sheet
        parent: root
        title: "Benchmark"
        Column {
            Repeater {
                model: 20
                Label {
                    required property int index
                    text: "Row " + index + " of the sheet's content"
                }
            }
        }
    }
}
)";

const QByteArray qtScene = R"(
import QtQuick
import QtQuick.Controls

Item {
    id: root

    readonly property bool shown: sheet.opened
    readonly property bool hidden: !sheet.visible

    function open() { sheet.open(); }
    function close() { sheet.close(); }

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
            Repeater {
                model: 20
                Label {
                    required property int index
                    text: "Row " + index + " of the sheet's content"
                }
            }
        }
    }
}
)";
}

int main(int argc, char *argv[])
{
    Bench::renderUnpaced();
    Bench::useBasicStyleByDefault();
    QGuiApplication app(argc, argv);
    Bench::keepMainLibraryLoaded();
    return Bench::Peers::compare(tessarynScene, qtScene, creations, cycles) ? 0 : 1;
}
