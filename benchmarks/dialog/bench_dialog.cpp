#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "benchmarksupport.h"
#include "units.h"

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
        Repeater {
            model: 20
            Label {
                required property int index
                text: "Row " + index + " of the dialog's content"
            }
        }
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
            Repeater {
                model: 20
                Label {
                    required property int index
                    text: "Row " + index + " of the dialog's content"
                }
            }
        }
    }
}
)";

struct Figures {
    double createMs = -1;
    double cycleMs = -1;
};

// Spins the event loop, one frame after another, until a frame has been
// swapped with the condition met; false on time-out.
template<typename Condition>
bool waitFor(QQuickWindow *window, Condition condition)
{
    QEventLoop loop;
    const auto frames = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (condition()) {
            loop.quit();
        } else {
            window->update();
        }
    });
    QTimer::singleShot(10000, &loop, [&] {
        loop.exit(1);
    });
    window->update();
    const int result = loop.exec();
    QObject::disconnect(frames);
    return result == 0;
}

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
    Bench::renderUnpaced();
    Bench::useBasicStyleByDefault();
    QGuiApplication app(argc, argv);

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
        if (!keepBest(ours, measure(tessarynScene, "Tessaryn")) || !keepBest(qt, measure(qtScene, "Qt"))) {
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
