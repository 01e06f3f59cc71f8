#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

#include "benchmarksupport.h"

using namespace Qt::StringLiterals;
using namespace Tessaryn;

// A NavigationTabBar in a window given 25, 100, 200 and 400 actions at
// once, then, with 100 tabs, 10 actions hidden one by one and one tab's
// action destroyed. Each step is timed until the window is laid out again;
// the best of a few rounds is printed.

namespace
{
constexpr int rounds = 3;
constexpr int tabCounts[] = {25, 100, 200, 400};

const QByteArray scene = R"(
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

struct Window {
    QQuickWindow window;
    std::unique_ptr<QQuickItem> scene;
};

std::unique_ptr<Window> makeWindow(QQmlEngine &engine)
{
    auto holder = std::make_unique<Window>();
    holder->scene = Bench::createItem(engine, scene, QUrl(u"file:///bench/tabbar.qml"_s));
    if (!holder->scene) {
        return {};
    }
    holder->window.resize(1000, 100);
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
    Bench::polishItems(window);
    return double(timer.nsecsElapsed()) / 1e6;
}

void call(QQuickItem *scene, const char *method, int argument = -1)
{
    if (argument < 0) {
        QMetaObject::invokeMethod(scene, method);
    } else {
        QMetaObject::invokeMethod(scene, method, QVariant(argument));
    }
}
}

int main(int argc, char *argv[])
{
    Bench::useOffscreenByDefault();
    Bench::useBasicStyleByDefault();
    QGuiApplication app(argc, argv);
    Bench::keepMainLibraryLoaded();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));

    std::printf("%-28s %10s\n", "step", "ms (best)");
    for (int count : tabCounts) {
        double best = -1;
        for (int round = 0; round < rounds; ++round) {
            auto holder = makeWindow(engine);
            if (!holder) {
                return 1;
            }
            const double ms = timed(holder->window, [&] { call(holder->scene.get(), "setActions", count); });
            best = best < 0 ? ms : std::min(best, ms);
        }
        std::printf("%-28s %10.1f\n", qPrintable(u"%1 tabs"_s.arg(count)), best);
    }

    double bestHide = -1;
    double bestDestroy = -1;
    for (int round = 0; round < rounds; ++round) {
        auto holder = makeWindow(engine);
        if (!holder) {
            return 1;
        }
        timed(holder->window, [&] { call(holder->scene.get(), "setActions", 100); });
        const double hide = timed(holder->window, [&] { call(holder->scene.get(), "hide", 10); });
        const double destroy = timed(holder->window, [&] {
            call(holder->scene.get(), "destroyOne");
            // Deferred deletion happens here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        bestHide = bestHide < 0 ? hide : std::min(bestHide, hide);
        bestDestroy = bestDestroy < 0 ? destroy : std::min(bestDestroy, destroy);
    }
    std::printf("%-28s %10.1f\n", "hide 10 of 100", bestHide);
    std::printf("%-28s %10.1f\n", "destroy 1 of 100 actions", bestDestroy);
    return 0;
}
