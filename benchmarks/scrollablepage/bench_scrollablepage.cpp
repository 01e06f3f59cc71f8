/*
 * Two QML scenes are filled with the same rows in main() and passed as text first to compare() for
 * the creation figures, then to scroll() for the frame times. scroll() builds a stage of its own
 * per scene and moves the content from inside the frame callback of waitFor(), so each swapped
 * frame triggers the next step. Both scenes must expose their Flickable as a root property named
 * flick, which is how scroll() reaches it.
 */
#include "peerbench.h"

using namespace Tessaryn;

// A ScrollablePage with a title and a column of 200 labels, against a
// Controls Page with the same title and a ScrollView holding the same
// column: creation, and scrolling end to end by 20 px a frame (mean and
// worst frame time).

namespace
{
constexpr int creations = 20;
constexpr qreal step = 20;

const QByteArray tessarynScene = R"(
import QtQuick
import QtQuick.Controls
import org.vyx.tessaryn

Item {
    id: root

    readonly property Flickable flick: page.flickable

    ScrollablePage {
        id: page
        anchors.fill: parent
        title: "Benchmark"
        Column {
            ROWS
        }
    }
}
)";

const QByteArray qtScene = R"(
import QtQuick
import QtQuick.Controls

Item {
    id: root

    readonly property Flickable flick: view.contentItem as Flickable

    Page {
        anchors.fill: parent
        title: "Benchmark"
        header: Label {
            text: "Benchmark"
            font.pointSize: 16
            padding: 8
        }
        ScrollView {
            id: view
            anchors.fill: parent
            Column {
                ROWS
            }
        }
    }
}
)";

// Frame times of scrolling the scene's flickable end to end; empty on failure.
std::vector<double> scroll(const QByteArray &qml, const char *name)
{
    // Declared first so that it is destroyed last: the component and the scene depend on its
    // engine and window.
    Bench::Peers::Stage stage;
    const auto component = stage.component(qml, name);
    const auto scene = component ? stage.create(*component) : nullptr;
    auto *flick = scene ? scene->property("flick").value<QQuickItem *>() : nullptr;
    if (!flick) {
        std::fprintf(stderr, "%s: no flickable\n", name);
        return {};
    }
    int warmUp = 10;
    std::vector<double> times;
    QElapsedTimer timer;
    Bench::Peers::waitFor(&stage.window, [&] {
        // The timer restarts on each warm-up frame, so the first recorded time runs from the tenth
        // frame to the eleventh.
        if (warmUp > 0) {
            --warmUp;
            timer.start();
            return false;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        // With a content height of 1010 and a view height of 600, end is 410: contentY goes 0, 20,
        // ... 400, then 410, as the last step is clamped. Content no taller than the view ends the
        // run after one recorded frame.
        const qreal end = flick->property("contentHeight").toReal() - flick->height();
        const qreal contentY = flick->property("contentY").toReal();
        if (contentY >= end) {
            return true;
        }
        flick->setProperty("contentY", std::min(end, contentY + step));
        return false;
    });
    return times;
}
}

int main(int argc, char *argv[])
{
    Bench::Peers::Application app(argc, argv);
    const QByteArray rows = Bench::Peers::labelRows(200, "page's");
    const QByteArray ourScene = Bench::Peers::fill(tessarynScene, {{"ROWS", rows}});
    const QByteArray theirScene = Bench::Peers::fill(qtScene, {{"ROWS", rows}});
    // Zero cycles skips the open-and-close part, so these scenes need no open(), close(), shown or
    // hidden.
    if (!Bench::Peers::compare(ourScene, theirScene, creations, 0)) {
        return 1;
    }
    const auto ours = Bench::meanAndWorst(scroll(ourScene, "Tessaryn"));
    const auto qt = Bench::meanAndWorst(scroll(theirScene, "Qt"));
    if (ours.frames == 0 || qt.frames == 0) {
        return 1;
    }
    std::printf("scrolling by %.0f px a frame (%d and %d frames)\n", step, ours.frames, qt.frames);
    Bench::Peers::printRow("mean frame", ours.mean, qt.mean);
    Bench::Peers::printRow("worst frame", ours.worst, qt.worst);
    return 0;
}
