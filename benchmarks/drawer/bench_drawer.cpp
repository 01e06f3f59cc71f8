#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <memory>
#include <vector>

#include "benchmarksupport.h"

using namespace Qt::StringLiterals;
using namespace Tessaryn;

// Opens and closes a default OverlayDrawer 50 times and drags its handle
// across in 100 steps of one frame each (five times), beside a Controls
// Drawer with a Rectangle background and the same content, the two taking
// turns, and prints the mean and worst frame time of each phase after one
// unmeasured cycle. Animations advance by one 16 ms step per frame.

namespace
{
constexpr int cycles = 50;
constexpr int dragSteps = 100;
constexpr int drags = 5;
// No animation of either drawer takes longer than this.
constexpr int settleFrames = 120;

class Scene
{
public:
    Scene(const QString &file, Bench::SteppedAnimationDriver *driver)
        : m_driver(driver)
    {
        m_window.setColor(Qt::white);
        m_window.resize(800, 600);
        m_engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
        QQmlComponent component(&m_engine, QUrl(u"qrc:/bench/"_s + file));
        // In the window before completion, as a declared scene would be.
        m_root.reset(qobject_cast<QQuickItem *>(component.beginCreate(m_engine.rootContext())));
        if (!m_root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(m_window.size());
        component.completeCreate();
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window)) {
            m_root.reset();
            return;
        }
        for (int i = 0; i < 10; ++i) {
            frame();
        }
    }

    bool isValid() const
    {
        return m_root != nullptr;
    }

    // Advances the animations by a step and renders a frame; returns the
    // milliseconds it took.
    double frame()
    {
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents();
        m_driver->step();
        m_window.update();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_window, &request);
        return double(timer.nsecsElapsed()) / 1e6;
    }

    qreal position() const
    {
        return m_root->property("position").toReal();
    }

    // Renders frames until the drawer stands at the position.
    bool settle(qreal target, std::vector<double> &frames)
    {
        for (int i = 0; i < settleFrames; ++i) {
            frames.push_back(frame());
            if (qFuzzyCompare(position() + 1, target + 1)) {
                frames.push_back(frame());
                return true;
            }
        }
        std::fprintf(stderr, "The drawer did not reach %.2f, it stands at %.2f\n", target, position());
        return false;
    }

    // The first opening creates what the drawer shows only when open
    // (the dimming, for one): a cycle before measuring.
    bool warmUp()
    {
        std::vector<double> frames;
        QMetaObject::invokeMethod(m_root.get(), "openDrawer");
        const bool opened = settle(1, frames);
        QMetaObject::invokeMethod(m_root.get(), "closeDrawer");
        return opened && settle(0, frames);
    }

    bool openAndClose(std::vector<double> &frames)
    {
        QMetaObject::invokeMethod(m_root.get(), "openDrawer");
        if (!settle(1, frames)) {
            return false;
        }
        QMetaObject::invokeMethod(m_root.get(), "closeDrawer");
        return settle(0, frames);
    }

    bool drag(std::vector<double> &frames)
    {
        QPointF startPoint;
        QMetaObject::invokeMethod(m_root.get(), "dragStart", qReturnArg(startPoint));
        const QPoint start = startPoint.toPoint();
        QTest::mousePress(&m_window, Qt::LeftButton, {}, start);
        frames.push_back(frame());
        const int distance = 300;
        for (int i = 1; i <= dragSteps; ++i) {
            QTest::mouseMove(&m_window, start + QPoint(distance * i / dragSteps, 0));
            frames.push_back(frame());
        }
        QTest::mouseRelease(&m_window, Qt::LeftButton, {}, start + QPoint(distance, 0));
        if (!settle(1, frames)) {
            return false;
        }
        QMetaObject::invokeMethod(m_root.get(), "closeDrawer");
        std::vector<double> closing;
        return settle(0, closing);
    }

private:
    Bench::SteppedAnimationDriver *m_driver;
    QQuickWindow m_window;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

void printRow(const char *phase, const Bench::MeanAndWorst &ours, const Bench::MeanAndWorst &qt)
{
    std::printf("%-16s %8.3f %8.3f %10.3f %8.3f %8.2f %8.2f\n", phase, ours.mean, ours.worst, qt.mean, qt.worst, ours.mean / qt.mean,
                ours.worst / qt.worst);
}
}

int main(int argc, char *argv[])
{
    Bench::renderUnpaced();
    Bench::useBasicStyleByDefault();
    QGuiApplication app(argc, argv);
    Bench::keepMainLibraryLoaded();

    Bench::SteppedAnimationDriver driver;
    driver.install();

    Scene ours(u"TessarynScene.qml"_s, &driver);
    Scene qt(u"QtScene.qml"_s, &driver);
    if (!ours.isValid() || !qt.isValid() || !ours.warmUp() || !qt.warmUp()) {
        std::fprintf(stderr, "A scene failed to load or open\n");
        return 1;
    }
    // Taken in turns, so that both see the same load of the machine.
    std::vector<double> oursCycle, oursDrag, qtCycle, qtDrag;
    for (int i = 0; i < cycles; ++i) {
        if (!ours.openAndClose(oursCycle) || !qt.openAndClose(qtCycle)) {
            std::fprintf(stderr, "A drawer did not open or close\n");
            return 1;
        }
    }
    for (int i = 0; i < drags; ++i) {
        if (!ours.drag(oursDrag) || !qt.drag(qtDrag)) {
            std::fprintf(stderr, "A drag did not open its drawer\n");
            return 1;
        }
    }

    std::printf("%d open/close cycles, %d drags of %d steps; ms per frame\n", cycles, drags, dragSteps);
    std::printf("%-16s %8s %8s %10s %8s %8s %8s\n", "phase", "ours", "worst", "Drawer", "worst", "mean x", "worst x");
    printRow("open and close", Bench::meanAndWorst(oursCycle), Bench::meanAndWorst(qtCycle));
    printRow("drag", Bench::meanAndWorst(oursDrag), Bench::meanAndWorst(qtDrag));
    return 0;
}
