// Starts the gallery as a user would and checks the frame it writes: the
// offscreen run's default PNG, or under Xvfb the file given to --screenshot.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_GallerySmoke : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frame();
};

void tst_GallerySmoke::frame()
{
    const bool offscreen = qEnvironmentVariable("QT_QPA_PLATFORM") == u"offscreen"_s;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QString expected;
    QStringList arguments;
    if (offscreen) {
        expected = QDir(QStringLiteral(GALLERY_BUILD_DIR)).filePath(u"tessaryn-gallery.png"_s);
        QFile::remove(expected);
    } else {
        expected = dir.filePath(u"frame.png"_s);
        arguments << u"--screenshot"_s << expected;
    }

    QProcess gallery;
    gallery.start(QStringLiteral(GALLERY_EXECUTABLE), arguments);
    QVERIFY2(gallery.waitForFinished(60000), "the gallery did not quit");
    const QString output = QString::fromLocal8Bit(gallery.readAllStandardOutput()).trimmed();
    const QString errors = QString::fromLocal8Bit(gallery.readAllStandardError()).trimmed();
    QCOMPARE(errors, QString());
    QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);
    QCOMPARE(gallery.exitCode(), 0);
    QCOMPARE(output, QFileInfo(expected).canonicalFilePath());

    // The window's size, and a real picture rather than a plain fill.
    const QImage frame(expected);
    QVERIFY(!frame.isNull());
    QCOMPARE(frame.size(), QSize(1000, 700));
    QSet<QRgb> colours;
    for (int y = 0; y < frame.height(); y += 2) {
        for (int x = 0; x < frame.width(); x += 2) {
            colours.insert(frame.pixel(x, y));
        }
    }
    QVERIFY2(colours.size() > 32, qPrintable(u"only %1 colours"_s.arg(colours.size())));
}

QTEST_GUILESS_MAIN(tst_GallerySmoke)

#include "tst_gallerysmoke.moc"
