/*
 * Runs the same steps on two QML scenes and prints the best times side by side with their ratio.
 * Both scenes offer setActions, hide and destroyOne, so measure drives either one by method name
 * through call. Each round gets a new window from makeWindow, and timed wraps each step with the
 * event handling and layout it causes. The minima are gathered in Figures, one for each scene.
 */
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <iterator>
#include <memory>

#include "benchmarksupport.h"

using namespace Qt::StringLiterals;
using namespace Tessaryn;

// A NavigationTabBar in a window given 25, 100, 200 and 400 actions at
// once, then, with 100 tabs, 10 actions hidden one by one and one tab's
// action destroyed. Each step is timed until the window is laid out again;
// the best of a few rounds is printed, beside the same steps on a Controls
// TabBar given as many TabButtons made from a component (hiding buttons,
// destroying one).

namespace
{
constexpr int rounds = 3;
constexpr int tabCounts[] = {25, 100, 200, 400};

// The whole list is assigned to the bar at once. hide(10) takes every second action, indexes 0 to
// 18, so action 50 is still visible when destroyOne picks it; that step needs at least 51 actions.
const QByteArray tessarynScene = R"(
import QtQuick
import org.vyx.tessaryn

Item {
    id: scene
    width: 1000
    height: 100
    property alias bar: bar
    property list<QtObject> made

    function makeActions(n) {
        const actions = [];
        for (let i = 0; i < n; ++i)
            actions.push(actionComponent.createObject(scene, { text: "Tab " + i }));
        return actions;
    }

    function setActions(n) { bar.actions = makeActions(n); }
    function hide(count) {
        for (let i = 0; i < count; ++i)
            bar.actions[i * 2].visible = false;
    }
    function destroyOne() { bar.actions[50].destroy(); }

    Component { id: actionComponent; Action {} }
    NavigationTabBar { id: bar; width: parent.width }
}
)";

// Buttons are made without a parent and handed over one at a time by addItem, which appends to
// those already there. Hiding a button does not remove it, so itemAt(i * 2) keeps matching the
// indexes of the other scene.
const QByteArray qtScene = R"(
import QtQuick
import QtQuick.Controls

Item {
    id: scene
    width: 1000
    height: 100
    property alias bar: bar

    function setActions(n) {
        for (let i = 0; i < n; ++i)
            bar.addItem(buttonComponent.createObject(null, { text: "Tab " + i }));
    }
    function hide(count) {
        for (let i = 0; i < count; ++i)
            bar.itemAt(i * 2).visible = false;
    }
    function destroyOne() { bar.itemAt(50).destroy(); }

    Component { id: buttonComponent; TabButton {} }
    TabBar { id: bar; width: parent.width }
}
)";

// Members are destroyed in reverse order, so the scene goes before the window whose content item
// it sits in.
struct Window {
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
};

std::unique_ptr<Window> makeWindow(QQmlEngine &engine, const QByteArray &scene)
{
    auto holder = std::make_unique<Window>();
    holder->scene = Bench::createItem(engine, scene, QUrl(u"file:///bench/tabbar.qml"_s));
    if (!holder->scene) {
        return {};
    }
    holder->window.resize(1000, 100);
    // This sets only the visual parent; the unique_ptr still owns the item.
    holder->scene->setParentItem(holder->window.contentItem());
    return holder;
}

// Milliseconds of the call, the events it posts and the layout after it.
template<typename Step>
double timed(QQuickWindow &window, Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    // Nothing here shows the window, so the layout is asked for explicitly and falls within the
    // measured time.
    Bench::polishItems(window);
    return double(timer.nsecsElapsed()) / 1e6;
}

void call(QQuickItem *scene, const char *method, int argument = -1)
{
    // A negative argument means the method takes none; 0 would be passed on.
    if (argument < 0) {
        QMetaObject::invokeMethod(scene, method);
    } else {
        // Untyped parameters of QML functions are QVariants, and invokeMethod matches by type, so
        // a bare int would not find the method.
        QMetaObject::invokeMethod(scene, method, QVariant(argument));
    }
}

// set runs parallel to tabCounts. In hide and destroy, -1 means that no round has been measured
// yet.
struct Figures {
    double set[std::size(tabCounts)] = {};
    double hide = -1;
    double destroy = -1;
};

// The best of the rounds of each step; false on failure.
bool measure(QQmlEngine &engine, const QByteArray &scene, Figures &figures)
{
    for (std::size_t i = 0; i < std::size(tabCounts); ++i) {
        double best = -1;
        for (int round = 0; round < rounds; ++round) {
            // A new window for each round, since setActions adds to what the Controls bar holds: a
            // second call with 25 would leave 50 tabs.
            auto holder = makeWindow(engine, scene);
            if (!holder) {
                return false;
            }
            const double ms = timed(holder->window, [&] { call(holder->scene.get(), "setActions", tabCounts[i]); });
            best = best < 0 ? ms : std::min(best, ms);
        }
        figures.set[i] = best;
    }
    for (int round = 0; round < rounds; ++round) {
        auto holder = makeWindow(engine, scene);
        if (!holder) {
            return false;
        }
        // This only prepares the 100 tabs, so its time is dropped.
        timed(holder->window, [&] { call(holder->scene.get(), "setActions", 100); });
        const double hide = timed(holder->window, [&] { call(holder->scene.get(), "hide", 10); });
        // QML's destroy() merely schedules the deletion, and processEvents() in timed does not
        // deliver such events without a running event loop. Sending them inside the step puts the
        // cost of the removal into the figure.
        const double destroy = timed(holder->window, [&] {
            call(holder->scene.get(), "destroyOne");
            // Deferred deletion happens here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        figures.hide = figures.hide < 0 ? hide : std::min(figures.hide, hide);
        figures.destroy = figures.destroy < 0 ? destroy : std::min(figures.destroy, destroy);
    }
    return true;
}
}

int main(int argc, char *argv[])
{
    Bench::useOffscreenByDefault();
    Bench::useBasicStyleByDefault();
    QGuiApplication app(argc, argv);
    Bench::keepMainLibraryLoaded();

    // Outlives the scenes made with it, as measure drops each window at the end of its round.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));

    Figures ours;
    Figures qt;
    if (!measure(engine, tessarynScene, ours) || !measure(engine, qtScene, qt)) {
        return 1;
    }
    const auto row = [](const QString &step, double a, double b) {
        // A ratio below 1 means Tessaryn was faster: 5 ms against 10 ms prints 0.50.
        std::printf("%-28s %12.1f %12.1f %8.2f\n", qPrintable(step), a, b, a / b);
    };
    std::printf("%-28s %12s %12s %8s\n", "step (ms, best)", "Tessaryn", "TabBar", "ratio");
    for (std::size_t i = 0; i < std::size(tabCounts); ++i) {
        row(u"%1 tabs"_s.arg(tabCounts[i]), ours.set[i], qt.set[i]);
    }
    row(u"hide 10 of 100"_s, ours.hide, qt.hide);
    row(u"destroy 1 of 100"_s, ours.destroy, qt.destroy);
    return 0;
}
