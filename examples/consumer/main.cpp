#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

#ifdef CONSUMER_LINKED
#include <colorutils.h>
#endif

using namespace Qt::StringLiterals;

// Any warning fails the run, but for the notice that no platform plugin is
// installed: the consumer runs on the built-in theme.
static int warnings = 0;
static QtMessageHandler previousHandler = nullptr;

static void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"Failed to find a Tessaryn platform plugin"_s)) {
        return;
    }
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++warnings;
    }
    previousHandler(type, context, message);
}

// Shows a dialog over a subtitle delegate, checks that both are on screen
// once a frame is drawn, and quits: 0 when all went well.
int main(int argc, char *argv[])
{
    previousHandler = qInstallMessageHandler(countWarnings);
    QGuiApplication app(argc, argv);

#ifdef CONSUMER_LINKED
    // The native API, straight from the library.
    const ColorUtils colorUtils;
    if (colorUtils.brightnessForColor(Qt::white) != ColorUtils::Light) {
        std::fprintf(stderr, "ColorUtils took white for a dark colour\n");
        return 1;
    }
#endif

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
    engine.load(QUrl(u"qrc:/consumer/Main.qml"_s));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        return 1;
    }

    int result = 1;
    QObject::connect(
        window,
        &QQuickWindow::frameSwapped,
        &app,
        [window, &result] {
            // Let the dialog's opening run its course, then look.
            QTimer::singleShot(500, window, [window, &result] {
                auto *dialog = window->property("dialog").value<QObject *>();
                auto *delegate = window->property("delegate").value<QQuickItem *>();
                const bool shown = dialog && dialog->property("visible").toBool() && delegate && delegate->isVisible()
                    && delegate->width() > 0 && delegate->height() > 0;
                if (!shown) {
                    std::fprintf(stderr, "The dialog or the delegate is not shown\n");
                }
                result = shown && warnings == 0 ? 0 : 1;
                QCoreApplication::quit();
            });
        },
        Qt::SingleShotConnection);
    app.exec();
    if (warnings > 0) {
        std::fprintf(stderr, "%d warning(s)\n", warnings);
    }
    std::printf("%s\n", result == 0 ? "consumer: ok" : "consumer: failed");
    return result;
}
