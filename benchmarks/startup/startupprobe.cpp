// One start of an application: loads the module's Main type, creates it and
// waits for the window's first swapped frame, then prints the moments of
// main(), loaded, created and first frame on the monotonic clock (µs) and
// quits. The launcher (bench_startup) takes the process start from its side.
// With STARTUP_PROBE_DOCUMENTS set, it then prints the URL of every QML
// document the engine loaded, one "document URL" line each. With
// STARTUP_PROBE_URL set, it loads the window of that QML file instead of the
// module's Main (to time a part of an application on its own).
#include <QDir>
#include <QGuiApplication>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

#include <QSet>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

Q_IMPORT_QML_PLUGIN(PROBE_PLUGIN)

// No platform plugin is installed here; the notice of that is left out.
static QtMessageHandler defaultHandler = nullptr;

static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"Failed to find a Tessaryn platform plugin"_s)) {
        return;
    }
    defaultHandler(type, context, message);
}

// Records the documents the engine asks for and changes none.
class DocumentRecorder : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile) {
            documents.insert(url);
        }
        return url;
    }

    QSet<QUrl> documents;
};

// Microseconds on the system's monotonic clock, which the launcher reads too.
static long long now()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int main(int argc, char *argv[])
{
    const long long mainReached = now();
    defaultHandler = qInstallMessageHandler(messageHandler);
    QGuiApplication app(argc, argv);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
    DocumentRecorder recorder;
    const bool listDocuments = qEnvironmentVariableIsSet("STARTUP_PROBE_DOCUMENTS");
    if (listDocuments) {
        engine.addUrlInterceptor(&recorder);
    }
    QQmlComponent component(&engine);
    if (qEnvironmentVariableIsSet("STARTUP_PROBE_URL")) {
        component.loadUrl(QUrl::fromUserInput(qEnvironmentVariable("STARTUP_PROBE_URL"), QDir::currentPath()));
    } else {
        component.loadFromModule(QStringLiteral(PROBE_URI), u"Main"_s);
    }
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    const long long loaded = now();
    QObject *root = component.create();
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        std::fprintf(stderr, "Main is not a window\n");
        return 1;
    }
    const long long created = now();
    window->show();

    QObject::connect(
        window,
        &QQuickWindow::frameSwapped,
        &app,
        [=] {
            std::printf("marks %lld %lld %lld %lld\n", mainReached, loaded, created, now());
            for (const QUrl &url : std::as_const(recorder.documents)) {
                std::printf("document %s\n", qPrintable(url.toString()));
            }
            std::fflush(stdout);
            QCoreApplication::quit();
        },
        Qt::SingleShotConnection);
    const int result = app.exec();
    delete root;
    if (listDocuments) {
        engine.removeUrlInterceptor(&recorder);
    }
    return result;
}
