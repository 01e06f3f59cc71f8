#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "benchmarksupport.h"
#include "shadowedrectangle.h"

using namespace Qt::StringLiterals;

// Renders 500 rounded rectangles with border and shadow for a number of
// frames, drawn by ShadowedRectangle and by Qt's Rectangle with a MultiEffect
// shadow, and prints the mean frame time of each.
//
// "static": every frame renders the same scene again. "changing": every frame
// also changes the colour of every rectangle, so cached shadow textures must
// be rendered again.

namespace
{
constexpr int warmUpFrames = 20;
constexpr int measuredFrames = 200;

// Mean milliseconds per frame, or a negative value on failure.
double measure(const QString &scene, bool changing)
{
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(1024, 680);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
    QQmlComponent component(&engine, QUrl(u"qrc:/bench/"_s + scene));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return -1;
    }
    root->setParentItem(window.contentItem());

    int frame = 0;
    QElapsedTimer timer;
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        ++frame;
        if (frame == warmUpFrames) {
            timer.start();
        } else if (frame == warmUpFrames + measuredFrames) {
            loop.quit();
            return;
        }
        if (changing) {
            root->setProperty("tick", frame);
        }
        window.update();
    });
    QTimer::singleShot(600000, &loop, [&] {
        std::fprintf(stderr, "%s: timed out after %d frames\n", qPrintable(scene), frame);
        loop.exit(1);
    });

    window.show();
    if (loop.exec() != 0) {
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6 / measuredFrames;
}
}

int main(int argc, char *argv[])
{
    Tessaryn::Bench::renderUnpaced();
    QGuiApplication app(argc, argv);
    // Keeps the module library loaded, which registers the module.
    qRegisterMetaType<ShadowedRectangle *>();

    std::printf("%d rectangles with border and shadow, %d frames each\n", 500, measuredFrames);
    std::printf("%-10s %22s %22s %8s\n", "frames", "ShadowedRectangle ms", "Rectangle+MultiEffect ms", "ratio");
    int status = 0;
    for (const bool changing : {false, true}) {
        const double ours = measure(u"TessarynScene.qml"_s, changing);
        const double qt = measure(u"QtScene.qml"_s, changing);
        if (ours < 0 || qt < 0) {
            status = 1;
            continue;
        }
        std::printf("%-10s %22.2f %24.2f %8.2f\n", changing ? "changing" : "static", ours, qt, ours / qt);
    }
    return status;
}
