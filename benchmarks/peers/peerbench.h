// What the benchmarks of a component against its Qt Quick Controls peer
// share: a window with an engine on the build's modules, creation timing,
// open-and-close cycles and the table they print.
//
// A scene is a QML Item filling the window. A scene that opens something
// has the functions open() and close() and the properties shown (opened
// and settled) and hidden (closed and settled).
#ifndef TESSARYN_PEERBENCH_H
#define TESSARYN_PEERBENCH_H

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <utility>

#include "benchmarksupport.h"
#include "units.h"

namespace Tessaryn::Bench::Peers
{

// The application of a benchmark: frames unpaced, the Basic style unless
// the environment names another, and the main library kept loaded.
class Application : public QGuiApplication
{
public:
    Application(int &argc, char **argv)
        : QGuiApplication(prepared(argc), argv)
    {
        keepMainLibraryLoaded();
    }

private:
    static int &prepared(int &argc)
    {
        renderUnpaced();
        useBasicStyleByDefault();
        return argc;
    }
};

// The scene with each placeholder, in turn, replaced by its QML.
inline QByteArray fill(QByteArray scene, std::initializer_list<std::pair<const char *, QByteArray>> parts)
{
    for (const auto &[placeholder, qml] : parts) {
        scene.replace(placeholder, qml);
    }
    return scene;
}

// A Repeater of count labels of the type, each reading "Row N of the
// whose content".
inline QByteArray labelRows(int count, const char *whose, const char *type = "Label")
{
    return QByteArray(R"(Repeater {
    model: COUNT
    TYPE {
        required property int index
        text: "Row " + index + " of the WHOSE content"
    }
})")
        .replace("COUNT", QByteArray::number(count))
        .replace("TYPE", type)
        .replace("WHOSE", whose);
}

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

// The mean milliseconds of one open-and-close cycle of the scene, each
// waiting until a frame of the window shows it opened (closed); -1 on
// failure. One cycle before measuring keeps first-use costs out.
inline double cycleMs(QQuickWindow *window, QObject *scene, int cycles)
{
    QElapsedTimer timer;
    for (int i = -1; i < cycles; ++i) {
        if (i == 0) {
            timer.start();
        }
        QMetaObject::invokeMethod(scene, "open");
        if (!waitFor(window, [&] {
                return scene->property("shown").toBool();
            })) {
            std::fprintf(stderr, "not opened\n");
            return -1;
        }
        QMetaObject::invokeMethod(scene, "close");
        if (!waitFor(window, [&] {
                return scene->property("hidden").toBool();
            })) {
            std::fprintf(stderr, "not closed\n");
            return -1;
        }
    }
    return double(timer.nsecsElapsed()) / 1e6 / cycles;
}

// Makes the engine find the build's modules and run Tessaryn's transitions
// in no time, so that a cycle measures the component rather than its
// animation (the peers' scenes do the same).
inline void prepare(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
    auto *units = engine.singletonInstance<Tessaryn::Platform::Units *>(QStringLiteral("org.vyx.tessaryn.platform"), QStringLiteral("Units"));
    units->setVeryLongDuration(0);
    units->setLongDuration(0);
    units->setShortDuration(0);
    units->setVeryShortDuration(0);
}

// A shown window of the size with a prepared engine.
class Stage
{
public:
    explicit Stage(QSize size = {800, 600})
    {
        prepare(engine);
        window.resize(size);
        window.setColor(Qt::white);
        window.show();
        waitFor(&window, [] {
            return true;
        });
    }

    // The scene's component, or null with its errors printed.
    std::unique_ptr<QQmlComponent> component(const QByteArray &qml, const char *name)
    {
        auto made = std::make_unique<QQmlComponent>(&engine);
        made->setData(qml, QUrl(QStringLiteral("file:///bench/%1.qml").arg(QLatin1StringView(name))));
        if (!made->isReady()) {
            std::fprintf(stderr, "%s: %s\n", name, qPrintable(made->errorString()));
            return {};
        }
        return made;
    }

    // A scene filling the window, or null with the errors printed.
    std::unique_ptr<QQuickItem> create(QQmlComponent &component)
    {
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{QStringLiteral("parent"), QVariant::fromValue(window.contentItem())},
             {QStringLiteral("width"), window.width()},
             {QStringLiteral("height"), window.height()}})));
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        }
        return item;
    }

    // The mean milliseconds of creating a scene and laying it out, of the
    // best of the rounds; -1 on failure. The first creation, which loads
    // the types, is left out.
    double creationMs(QQmlComponent &component, int count, int rounds = 5)
    {
        if (!create(component)) {
            return -1;
        }
        double best = -1;
        QElapsedTimer timer;
        for (int round = 0; round < rounds; ++round) {
            timer.start();
            for (int i = 0; i < count; ++i) {
                const auto scene = create(component);
                if (!scene) {
                    return -1;
                }
                polishItems(window);
            }
            const double mean = double(timer.nsecsElapsed()) / 1e6 / count;
            best = best < 0 ? mean : std::min(best, mean);
        }
        return best;
    }

    double cycleMs(QQuickItem *scene, int cycles)
    {
        return Peers::cycleMs(&window, scene, cycles);
    }

    QQmlEngine engine;
    QQuickWindow window;
};

// The smaller of two figures, a negative one (a failure) counting as none.
inline double best(double a, double b)
{
    return a < 0 ? b : (b < 0 ? a : std::min(a, b));
}

inline void printHeader()
{
    std::printf("%-34s %12s %12s %8s\n", "", "Tessaryn ms", "Qt ms", "ratio");
}

inline void printRow(const char *what, double ours, double qt)
{
    std::printf("%-34s %12.3f %12.3f %8.2f\n", what, ours, qt, ours / qt);
}

struct Figures {
    double createMs = -1;
    double cycleMs = -1;
};

// Creation and, with cycles, open-and-close figures of a scene in a stage
// of its own.
inline Figures measureScene(const QByteArray &qml, const char *name, int creations, int cycles, QSize size = {800, 600})
{
    Stage stage(size);
    const auto component = stage.component(qml, name);
    if (!component) {
        return {};
    }
    Figures figures;
    figures.createMs = stage.creationMs(*component, creations);
    if (cycles > 0 && figures.createMs >= 0) {
        const auto scene = stage.create(*component);
        figures.cycleMs = scene ? stage.cycleMs(scene.get(), cycles) : -1;
    }
    return figures;
}

// Both scenes measured in turns, each figure the best of its runs, so
// that the machine's other work weighs on both alike; prints the table.
// False when a scene failed.
inline bool compare(const QByteArray &ours, const QByteArray &qt, int creations, int cycles, const char *cycleLabel = "open and close",
                    QSize size = {800, 600}, int runs = 3)
{
    Figures bestOurs;
    Figures bestQt;
    for (int run = 0; run < runs; ++run) {
        const Figures a = measureScene(ours, "Tessaryn", creations, cycles, size);
        const Figures b = measureScene(qt, "Qt", creations, cycles, size);
        if (a.createMs < 0 || b.createMs < 0 || (cycles > 0 && (a.cycleMs < 0 || b.cycleMs < 0))) {
            return false;
        }
        bestOurs = {best(bestOurs.createMs, a.createMs), best(bestOurs.cycleMs, a.cycleMs)};
        bestQt = {best(bestQt.createMs, b.createMs), best(bestQt.cycleMs, b.cycleMs)};
    }
    std::printf("best of %d runs; creation: mean of %d, best of 5 rounds", runs, creations);
    if (cycles > 0) {
        std::printf("; %d cycles", cycles);
    }
    std::printf("\n");
    printHeader();
    printRow("creation", bestOurs.createMs, bestQt.createMs);
    if (cycles > 0) {
        printRow(cycleLabel, bestOurs.cycleMs, bestQt.cycleMs);
    }
    return true;
}

} // namespace Tessaryn::Bench::Peers

#endif
