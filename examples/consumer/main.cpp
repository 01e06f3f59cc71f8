/*
 * Runs a small QML application once, by itself, as a pass or fail check of the installed library.
 * The first frame the window shows starts a timer, whose callback drives the interface through
 * properties and meta-object calls; a second timer checks the result and quits. Two pieces of
 * shared state decide the exit code: the warning counter fed by the message handler and the ok
 * flag in main(). Each check goes through failed(), which names the first thing that went wrong.
 */
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlListReference>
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

// Everything but debug and info messages counts, so critical ones fail the run too. The excepted
// notice is neither counted nor printed; all else still reaches the previous handler.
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

// The constant false lets callers write "condition || failed(...)" or return the call directly.
static bool failed(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    return false;
}

static QObject *currentPage(QQuickWindow *window)
{
    auto *pageStack = window->property("pageStack").value<QObject *>();
    return pageStack ? pageStack->property("currentItem").value<QObject *>() : nullptr;
}

// A page of zero width counts as not shown, even when it is the current item and has the right
// title.
static bool showsPage(QQuickWindow *window, const QString &title)
{
    auto *page = qobject_cast<QQuickItem *>(currentPage(window));
    return page && page->isVisible() && page->width() > 0 && page->property("title").toString() == title;
}

// An object without an "actions" list gives an invalid reference with a count of 0, so the result
// is null, as for an index past the end.
static QObject *actionOf(QObject *object, qsizetype index)
{
    const QQmlListReference actions(object, "actions");
    return index < actions.count() ? actions.at(index) : nullptr;
}

// The page action opens the dialog.
static bool openDialog(QQuickWindow *window)
{
    if (!showsPage(window, u"Home"_s)) {
        return failed("The home page is not shown");
    }
    QObject *action = actionOf(currentPage(window), 0);
    if (!action || !QMetaObject::invokeMethod(action, "trigger")) {
        return failed("The home page has no action");
    }
    QObject *dialog = nullptr;
    // Dialogs are found by class name, as their C++ type is private to Qt. With several in the
    // window, the last one found is judged.
    for (QObject *child : window->findChildren<QObject *>()) {
        if (child->inherits("QQuickDialog")) {
            dialog = child;
        }
    }
    if (!dialog || !dialog->property("visible").toBool()) {
        return failed("The page action did not open the dialog");
    }
    QMetaObject::invokeMethod(dialog, "close");
    return true;
}

// The global drawer's second action shows the second page.
static bool showFiles(QQuickWindow *window)
{
    auto *drawer = window->property("globalDrawer").value<QObject *>();
    QObject *action = drawer ? actionOf(drawer, 1) : nullptr;
    if (!action || !QMetaObject::invokeMethod(action, "trigger")) {
        return failed("The global drawer has no second action");
    }
    return true;
}

// Opens the dialog from the page action, switches pages through the global
// drawer, checks that the icons the application ships are found, and quits:
// 0 when all went well.
int main(int argc, char *argv[])
{
    // Installed before the application object exists, so warnings from its construction count as
    // well.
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

    // The callbacks below hold this by reference; it outlives them because they run inside
    // app.exec().
    bool ok = true;
    QObject::connect(
        window,
        &QQuickWindow::frameSwapped,
        &app,
        [window, &ok] {
            // Let the window's opening run its course, then look.
            QTimer::singleShot(500, window, [window, &ok] {
                ok = QIcon::hasThemeIcon(u"overflow-menu"_s) || failed("The application's icons are not found");
                // The earlier result stands last in the chain, so missing icons do not keep the
                // dialog and drawer steps from running. If the dialog fails, showFiles() is
                // skipped.
                ok = openDialog(window) && showFiles(window) && ok;
                // The page change gets its own half second before it is judged.
                QTimer::singleShot(500, window, [window, &ok] {
                    ok = (showsPage(window, u"Files"_s) || failed("The second page is not shown")) && ok;
                    QCoreApplication::quit();
                });
            });
        },
        Qt::SingleShotConnection);
    app.exec();
    if (warnings > 0) {
        std::fprintf(stderr, "%d warning(s)\n", warnings);
    }
    const bool passed = ok && warnings == 0;
    std::printf("%s\n", passed ? "consumer: ok" : "consumer: failed");
    return passed ? 0 : 1;
}
