#include "peerbench.h"

using namespace Qt::StringLiterals;
using namespace Tessaryn;

// Creates a dialog with a title, Ok and Cancel and a column of labels in a
// scroll view, then opens and closes it, each open and each close waiting
// until it has opened (closed) and a frame has been swapped; the Tessaryn Dialog against a Qt
// Quick Controls Dialog holding a ScrollView of the same content. Prints the
// mean creation time of the best round and the mean time of one
// open-and-close cycle.

namespace
{
constexpr int creations = 100;
constexpr int creationRounds = 5;
constexpr int runs = 3;
constexpr int cycles = 100;

const QByteArray tessarynScene = R"(
import QtQuick
import QtQuick.Controls
import org.vyx.tessaryn.dialogs as Dialogs

Dialogs.Dialog {
    title: "Benchmark"
    standardButtons: Dialog.Ok | Dialog.Cancel
    Column {
        ROWS
    }
}
)";

const QByteArray qtScene = R"(
import QtQuick
import QtQuick.Controls

Dialog {
    title: "Benchmark"
    standardButtons: Dialog.Ok | Dialog.Cancel
    anchors.centerIn: parent
    ScrollView {
        Column {
            ROWS
        }
    }
}
)";

using Bench::Peers::Figures;
using Bench::Peers::waitFor;

Figures measure(const QByteArray &scene, const char *name)
{
    QQuickWindow window;
    window.resize(800, 600);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
    // Transitions of no length: the cycle measures the dialog, not the animation.
    engine.singletonInstance<Tessaryn::Platform::Units *>(u"org.vyx.tessaryn.platform"_s, u"Units"_s)->setLongDuration(0);

    QQmlComponent dialogComponent(&engine);
    dialogComponent.setData(scene, QUrl(u"file:///bench/"_s + QLatin1StringView(name) + u".qml"_s));
    if (!dialogComponent.isReady()) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(dialogComponent.errorString()));
        return {};
    }

    window.show();
    if (!waitFor(&window, [] {
            return true;
        })) {
        std::fprintf(stderr, "%s: no frame\n", name);
        return {};
    }

    const auto create = [&] {
        return std::unique_ptr<QObject>(dialogComponent.createWithInitialProperties({{u"parent"_s, QVariant::fromValue(window.contentItem())}}));
    };
    // The first creation loads the types; the best of a few rounds keeps
    // the figure clear of other work on the machine.
    if (!create()) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(dialogComponent.errorString()));
        return {};
    }
    Figures figures;
    QElapsedTimer timer;
    for (int round = 0; round < creationRounds; ++round) {
        timer.start();
        for (int i = 0; i < creations; ++i) {
            create();
        }
        const double mean = double(timer.nsecsElapsed()) / 1e6 / creations;
        if (figures.createMs < 0 || mean < figures.createMs) {
            figures.createMs = mean;
        }
    }

    const std::unique_ptr<QObject> dialog = create();
    // One cycle before measuring, so that first-use costs stay out.
    for (int i = -1; i < cycles; ++i) {
        if (i == 0) {
            timer.restart();
        }
        QMetaObject::invokeMethod(dialog.get(), "open");
        if (!waitFor(&window, [&] {
                return dialog->property("opened").toBool();
            })) {
            std::fprintf(stderr, "%s: not opened\n", name);
            return {};
        }
        QMetaObject::invokeMethod(dialog.get(), "close");
        if (!waitFor(&window, [&] {
                return !dialog->property("visible").toBool();
            })) {
            std::fprintf(stderr, "%s: not closed\n", name);
            return {};
        }
    }
    figures.cycleMs = double(timer.nsecsElapsed()) / 1e6 / cycles;
    return figures;
}
}

int main(int argc, char *argv[])
{
    Bench::Peers::Application app(argc, argv);
    const QByteArray rows = Bench::Peers::labelRows(20, "dialog's");
    const QByteArray ourScene = Bench::Peers::fill(tessarynScene, {{"ROWS", rows}});
    const QByteArray theirScene = Bench::Peers::fill(qtScene, {{"ROWS", rows}});

    // Taken in turns, each figure the best of its runs: the machine's other
    // work then weighs on both alike.
    Figures ours;
    Figures qt;
    const auto keepBest = [](Figures &best, const Figures &run) {
        if (run.createMs < 0 || run.cycleMs < 0) {
            return false;
        }
        best.createMs = best.createMs < 0 ? run.createMs : std::min(best.createMs, run.createMs);
        best.cycleMs = best.cycleMs < 0 ? run.cycleMs : std::min(best.cycleMs, run.cycleMs);
        return true;
    };
    for (int run = 0; run < runs; ++run) {
        if (!keepBest(ours, measure(ourScene, "Tessaryn")) || !keepBest(qt, measure(theirScene, "Qt"))) {
            return 1;
        }
    }
    std::printf("best of %d runs; creation: best of %d rounds of %d; %d open-and-close cycles\n", runs, creationRounds,
                creations, cycles);
    std::printf("%-10s %12s %12s %8s\n", "", "Tessaryn ms", "Qt ms", "ratio");
    std::printf("%-10s %12.3f %12.3f %8.2f\n", "creation", ours.createMs, qt.createMs, ours.createMs / qt.createMs);
    std::printf("%-10s %12.3f %12.3f %8.2f\n", "cycle", ours.cycleMs, qt.cycleMs, ours.cycleMs / qt.cycleMs);
    return 0;
}
