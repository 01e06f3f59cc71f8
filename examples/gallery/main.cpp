#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QTimer>

using namespace Qt::StringLiterals;

// Pictures for the gallery's images ("image://gallery/gradient").
class GalleryImageProvider : public QQuickImageProvider
{
public:
    GalleryImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString &, QSize *size, const QSize &requestedSize) override
    {
        const QSize imageSize = requestedSize.isValid() ? requestedSize : QSize(216, 144);
        QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, imageSize.width(), imageSize.height());
        gradient.setColorAt(0, QColor(0xf6, 0x74, 0x00));
        gradient.setColorAt(0.5, QColor(0xda, 0x44, 0x53));
        gradient.setColorAt(1, QColor(0x8e, 0x44, 0xad));
        painter.fillRect(image.rect(), gradient);
        *size = imageSize;
        return image;
    }
};

// Shows what the framework offers. Without a display (or with --screenshot)
// it renders one frame, writes it to a PNG and prints the file's path.
int main(int argc, char *argv[])
{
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
    engine.addImageProvider(u"gallery"_s, new GalleryImageProvider);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] {
        QCoreApplication::exit(1);
    });
    engine.loadFromModule("org.vyx.tessaryn.gallery", "Main");
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }

    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (window && !screenshot.isEmpty()) {
        // Grab the first frame drawn once the opening animations are over.
        QTimer::singleShot(1000, window, [window, screenshot] {
            QObject::connect(
                window,
                &QQuickWindow::frameSwapped,
                window,
                [window, screenshot] {
                    const QImage frame = window->grabWindow();
                    if (!frame.save(screenshot)) {
                        qWarning("Could not write %s", qPrintable(screenshot));
                        QCoreApplication::exit(1);
                        return;
                    }
                    printf("%s\n", qPrintable(QFileInfo(screenshot).canonicalFilePath()));
                    fflush(stdout);
                    QCoreApplication::quit();
                },
                // Once: grabbing again from queued frames races the render thread.
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            window->update();
        });
    }
    return app.exec();
}
