#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QTimer>

using namespace Qt::StringLiterals;

Q_IMPORT_QML_PLUGIN(org_vyx_tessaryn_galleryPlugin)

// No platform plugin comes with the gallery: the built-in theme is the one
// it shows, so the notice that none was found is left out.
static QtMessageHandler defaultHandler = nullptr;

static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"Failed to find a Tessaryn platform plugin"_s)) {
        return;
    }
    defaultHandler(type, context, message);
}

// A screenshot shows the window as nobody points at it: a pointer that rests
// over it (the offscreen one stays at the top-left corner, over the drawer
// handle) hovers nothing.
class NoHoverFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            return true;
        case QEvent::MouseMove:
            return static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// Shows what the framework offers. Without a display (or with --screenshot)
// it renders one frame, writes it to a PNG and prints the file's path.
int main(int argc, char *argv[])
{
    defaultHandler = qInstallMessageHandler(messageHandler);
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshotOption(u"screenshot"_s, u"Render one frame into <file> and quit."_s, u"file"_s);
    parser.addOption(screenshotOption);
    parser.process(app);

    QString screenshot = parser.value(screenshotOption);
    if (screenshot.isEmpty() && QGuiApplication::platformName() == u"offscreen"_s) {
        screenshot = QDir(QCoreApplication::applicationDirPath()).filePath(u"../tessaryn-gallery.png"_s);
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] {
        QCoreApplication::exit(1);
    });
    engine.loadFromModule("org.vyx.tessaryn.gallery", "Main");
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }

    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (window && !screenshot.isEmpty()) {
        window->installEventFilter(new NoHoverFilter(window));
        // Grab once the opening animations are over: they start with the
        // first frame, which a busy machine shows late, and the picture is
        // taken when two grabs a moment apart agree.
        auto *settle = new QTimer(window);
        settle->setInterval(200);
        QObject::connect(settle, &QTimer::timeout, window, [window, screenshot, settle, previous = QImage(), tries = 0]() mutable {
            const QImage frame = window->grabWindow();
            if (frame != previous && ++tries < 25) {
                previous = frame;
                return;
            }
            settle->stop();
            if (!frame.save(screenshot)) {
                qWarning("Could not write %s", qPrintable(screenshot));
                QCoreApplication::exit(1);
                return;
            }
            printf("%s\n", qPrintable(QFileInfo(screenshot).canonicalFilePath()));
            fflush(stdout);
            QCoreApplication::quit();
        });
        QObject::connect(
            window,
            &QQuickWindow::frameSwapped,
            window,
            [settle] { QTimer::singleShot(1000, settle, qOverload<>(&QTimer::start)); },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    return app.exec();
}
