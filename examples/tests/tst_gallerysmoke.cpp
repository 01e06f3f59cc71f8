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

    // The menu icon in the header's top-left corner: light bars on the
    // header's colour, with that colour between them.
    const QColor header = frame.pixelColor(4, 4);
    QVERIFY2(header.lightness() < 160, qPrintable(header.name()));
    for (const QPoint between : {QPoint(14, 10), QPoint(24, 16), QPoint(24, 22), QPoint(33, 29)}) {
        QCOMPARE(frame.pixelColor(between), header);
    }
    for (const QPoint bar : {QPoint(24, 13), QPoint(24, 19), QPoint(24, 25)}) {
        QVERIFY2(frame.pixelColor(bar).lightness() > 200, qPrintable(frame.pixelColor(bar).name()));
    }

    // Nothing hovered: the page between the header's shadow and its first
    // heading is bare, with no tooltip of the drawer handle on it.
    const QRgb page = frame.pixel(500, 600);
    const auto near = [page](QRgb pixel) {
        return qAbs(qRed(pixel) - qRed(page)) <= 4 && qAbs(qGreen(pixel) - qGreen(page)) <= 4
            && qAbs(qBlue(pixel) - qBlue(page)) <= 4;
    };
    for (int y = 44; y < 58; ++y) {
        for (int x = 0; x < 120; ++x) {
            QVERIFY2(near(frame.pixel(x, y)), qPrintable(u"(%1, %2) is %3"_s.arg(x).arg(y).arg(frame.pixelColor(x, y).name())));
        }
    }
}

QTEST_GUILESS_MAIN(tst_GallerySmoke)

#include "tst_gallerysmoke.moc"
