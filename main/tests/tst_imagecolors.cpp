/*
 * Sets sources on ImageColors, from images built in memory to files, FIFOs and icons, and follows
 * its change signals with spies until the palette arrives from the global thread pool. The fixture
 * first prepares the files and the icon theme that the data functions name, then makes unexpected
 * warnings fail every test and drains the pool after it, so that one test's jobs cannot disturb
 * another's counts. Computed palettes show up once the event loop has run, which lets a test check
 * the state right after setSource() and again after waiting.
 */
#include <QElapsedTimer>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>

#include "colorutils.h"
#include "imagecolors.h"
#include "platformtheme.h"
#include "tessaryntestsupport.h"

using namespace Qt::StringLiterals;
using Tessaryn::Platform::PlatformTheme;

namespace
{
QImage filled(const QColor &color, int size = 16)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Vertical stripes of the given colours and widths.
QImage stripes(const QList<std::pair<QColor, int>> &colors)
{
    // The width is summed first so that the stripes cover each pixel of an image that starts
    // uninitialised: {yellow, 6}, {navy, 2} gives 8 by 4 pixels, yellow in columns 0 to 5 and navy
    // in 6 and 7.
    int width = 0;
    for (const auto &stripe : colors) {
        width += stripe.second;
    }
    QImage image(width, 4, QImage::Format_ARGB32);
    QPainter painter(&image);
    int x = 0;
    for (const auto &[color, stripeWidth] : colors) {
        painter.fillRect(x, 0, stripeWidth, 4, color);
        x += stripeWidth;
    }
    return image;
}

// Random opaque colours: a hundred-odd clusters, so that the palette job
// takes seconds.
QImage noise(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    // A fixed seed gives the same image on each run. It must not be zero: the shifts and xors
    // below would then give zero for ever and every pixel would be black.
    quint32 state = 0x9e3779b9u;
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            line[x] = 0xff000000u | (state & 0xffffffu);
        }
    }
    return image;
}

// The colour that the first swatch of a readable file must have, so green.png in the resources and
// this constant have to change together.
const QColor fileColor(30, 180, 60);
// Fills the pixmaps made in iconSource_data() and is expected of the theme icon as well, so the
// icon in the resources has to keep it.
const QColor iconColor(200, 40, 160);
}

class ImageColorsTest : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    QTemporaryDir m_dir;

    // Builds the object through QML, with body placed inside its braces, so tests can add
    // properties and functions. The component ends with this call while the object lives on, owned
    // by the caller. A body that does not compile gives a null pointer and logs the reason, and
    // that warning by itself fails a test once init() has run.
    std::unique_ptr<ImageColors> create(const QByteArray &body = {})
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport org.vyx.tessaryn\nImageColors {\n" + body + "\n}", QUrl(u"qrc:/ImageColorsTest.qml"_s));
        std::unique_ptr<ImageColors> colors(qobject_cast<ImageColors *>(component.create()));
        if (!colors) {
            qWarning() << component.errorString();
        }
        return colors;
    }

    QString localFile() const
    {
        return m_dir.filePath(u"green.png"_s);
    }

    QString fifo() const
    {
        return m_dir.filePath(u"fifo.png"_s);
    }

    // Passing false asks for an existing attached theme without creating one, so a test can look
    // for the theme without bringing about what it checks. The result is null until something has
    // created it.
    static PlatformTheme *attachedTheme(ImageColors *colors)
    {
        return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(colors, false));
    }

    // An empty palette gives an invalid colour, so the comparison in the calling test fails in the
    // normal way; constFirst() may not be called on an empty list. While a job is pending,
    // palette() logs a warning, so call this after the palette has arrived.
    static QColor firstSwatchColor(const ImageColors &colors)
    {
        const QList<PaletteSwatch> palette = colors.palette();
        return palette.isEmpty() ? QColor() : palette.constFirst().color();
    }

private Q_SLOTS:
    void initTestCase()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
        QVERIFY(m_dir.isValid());
        QVERIFY(QFile::copy(u":/imagecolors/green.png"_s, localFile()));
        // The FIFO gets no writer anywhere in these tests, so opening it for reading in the
        // ordinary blocking way would never return.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo()).constData(), 0600), 0);
        QIcon::setThemeSearchPaths({u":/imagecolors/icons"_s});
        QIcon::setThemeName(u"imagecolorstest"_s);
        QVERIFY(QIcon::hasThemeIcon(u"imagecolors-test"_s));

        // A first object and a first read of its theme happen here, before init() has made
        // warnings fatal, so that what is logged on first use does not fail a test.
        auto colors = create();
        QVERIFY(colors);
        QVERIFY(colors->dominant().isValid());
    }

    void init()
    {
        // The setting does not outlast the test function, so it is made again here. Tests that
        // provoke a warning announce it with ignoreMessage() beforehand.
        QTest::failOnWarning();
    }

    void cleanup()
    {
        // Some tests check the number of active threads, and a job left over from an earlier test
        // would add to it.
        QThreadPool::globalInstance()->waitForDone();
    }

    // Without a palette the colours come from the fallbacks, else from the
    // theme attached to the object, which the first such read creates.
    void themeFallbacks()
    {
        auto colors = create();
        QVERIFY(colors);
        QVERIFY(!attachedTheme(colors.get()));
        const QColor dominant = colors->dominant();
        PlatformTheme *theme = attachedTheme(colors.get());
        QVERIFY(theme);
        QVERIFY(theme->linkBackgroundColor().isValid());
        QCOMPARE(dominant, theme->linkBackgroundColor());
        QCOMPARE(colors->average(), theme->linkBackgroundColor());
        QCOMPARE(colors->dominantContrast(), theme->linkBackgroundColor());
        QCOMPARE(colors->highlight(), theme->linkColor());
        QCOMPARE(colors->foreground(), theme->textColor());
        QCOMPARE(colors->background(), theme->backgroundColor());
        QCOMPARE(colors->closestToWhite(), QColor(Qt::white));
        QCOMPARE(colors->closestToBlack(), QColor(Qt::black));
        QVERIFY(colors->palette().isEmpty());

        // The theme is read each time.
        theme->setCustomLinkColor(QColor(1, 2, 3));
        QCOMPARE(colors->highlight(), QColor(1, 2, 3));

        // A fallback wins without a palette change.
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        QSignalSpy dominantSpy(colors.get(), &ImageColors::fallbackDominantChanged);
        colors->setFallbackDominant(Qt::red);
        QCOMPARE(colors->dominant(), QColor(Qt::red));
        QCOMPARE(dominantSpy.count(), 1);
        QCOMPARE(paletteSpy.count(), 0);
        // An invalid colour gives the theme back.
        colors->setFallbackDominant(QColor());
        QCOMPARE(colors->dominant(), theme->linkBackgroundColor());
    }

    // A palette is adjusted to the theme in use, and only then.
    void postProcessing()
    {
        const QColor darkGreen(0, 80, 0);
        auto adjusted = create();
        // This read is what creates the attached theme; plain below is not read before its palette
        // arrives, so it goes without one.
        adjusted->foreground();
        PlatformTheme *theme = attachedTheme(adjusted.get());
        QVERIFY(theme);
        theme->setCustomBackgroundColor(Qt::white);
        theme->setCustomTextColor(Qt::black);
        auto plain = create();

        QSignalSpy adjustedSpy(adjusted.get(), &ImageColors::paletteChanged);
        QSignalSpy plainSpy(plain.get(), &ImageColors::paletteChanged);
        adjusted->setSource(filled(darkGreen));
        plain->setSource(filled(darkGreen));
        QVERIFY(adjustedSpy.wait());
        // The two jobs may finish in either order, so plain's signal may already have come;
        // another wait() would then time out.
        QTRY_COMPARE(plainSpy.count(), 1);

        // Raised to contrast 4.5 against black text.
        QVERIFY(ColorUtils::luminance(adjusted->dominant()) >= 0.175);
        QCOMPARE(adjusted->dominant().hslHue(), darkGreen.hslHue());
        QCOMPARE(adjusted->highlight(), adjusted->dominant());
        QCOMPARE(adjusted->average(), adjusted->dominant());
        // The adjustment touches the derived colours alone; the swatch keeps the colour that was
        // sampled.
        QCOMPARE(firstSwatchColor(*adjusted), darkGreen);

        QCOMPARE(plain->dominant(), darkGreen);
        QVERIFY(!attachedTheme(plain.get()));
    }

    void imageSource()
    {
        auto colors = create();
        QVERIFY(colors);
        QSignalSpy sourceSpy(colors.get(), &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        const QImage image = filled(QColor(255, 0, 0));
        colors->setSource(image);
        // The image is taken at once, the palette arrives from the pool.
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(colors->source().value<QImage>(), image);
        QCOMPARE(paletteSpy.count(), 0);
        QVERIFY(paletteSpy.wait());
        QCOMPARE(paletteSpy.count(), 1);
        // One colour fills the image, hence a single swatch with ratio 1.0. Its contrast colour is
        // the light grey that goes with colours rated dark.
        QCOMPARE(colors->palette(), (QList<PaletteSwatch>{PaletteSwatch(1.0, QColor(255, 0, 0), QColor(230, 230, 230))}));
        QCOMPARE(colors->dominant(), QColor(255, 0, 0));
        QCOMPARE(colors->average(), QColor(255, 0, 0));
        QCOMPARE(colors->highlight(), QColor(255, 0, 0));
        QCOMPARE(colors->dominantContrast(), QColor(230, 230, 230));

        // The same image again is a new source all the same.
        colors->setSource(image);
        QCOMPARE(sourceSpy.count(), 2);
        QVERIFY(paletteSpy.wait());
    }

    // Brightness, foreground and background follow the dominant colour and
    // the extremes.
    void derivedColors_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<ColorUtils::Brightness>("brightness");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("closestToWhite");
        QTest::addColumn<QColor>("closestToBlack");
        // These greys stand in for an extreme the palette lacks: yellow counts as its own closest
        // to white and gets the dark grey as closest to black, navy the reverse, and red, near
        // neither, gets both. On a light palette the foreground is the closest to black and the
        // background the closest to white; on a dark one they swap.
        const QColor dark(20, 20, 20);
        const QColor light(230, 230, 230);
        const QColor yellow(255, 255, 0);
        const QColor navy(0, 0, 128);
        QTest::newRow("yellow") << filled(yellow) << ColorUtils::Light << dark << yellow << yellow << dark;
        QTest::newRow("yellow and navy") << stripes({{yellow, 6}, {navy, 2}}) << ColorUtils::Light << navy << yellow << yellow << navy;
        QTest::newRow("red") << filled(Qt::red) << ColorUtils::Dark << light << dark << light << dark;
        QTest::newRow("navy") << filled(navy) << ColorUtils::Dark << light << navy << light << navy;
        // qGray() weighs a colour as (11 r + 16 g + 5 b) / 32: (255, 81, 0) gives 4101 / 32 = 128
        // and (255, 80, 0) gives 4085 / 32 = 127. The two rows pin the step between light and
        // dark.
        QTest::newRow("grey 128") << filled(QColor(255, 81, 0)) << ColorUtils::Light << dark << light << light << dark;
        QTest::newRow("grey 127") << filled(QColor(255, 80, 0)) << ColorUtils::Dark << light << dark << light << dark;
    }

    void derivedColors()
    {
        QFETCH(QImage, image);
        QFETCH(ColorUtils::Brightness, brightness);
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(QColor, closestToWhite);
        QFETCH(QColor, closestToBlack);
        auto colors = create();
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(image);
        QVERIFY(paletteSpy.wait());
        QCOMPARE(colors->paletteBrightness(), brightness);
        QCOMPARE(colors->foreground(), foreground);
        QCOMPARE(colors->background(), background);
        QCOMPARE(colors->closestToWhite(), closestToWhite);
        QCOMPARE(colors->closestToBlack(), closestToBlack);
    }

    // Nothing passes the sampling filter: no palette.
    void noPalette_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("transparent") << filled(Qt::transparent);
        QTest::newRow("grey") << filled(QColor(128, 128, 128));
        QTest::newRow("null") << QImage();
    }

    void noPalette()
    {
        QFETCH(QImage, image);
        auto colors = create();
        const QList<PaletteSwatch> fallback{PaletteSwatch(0.5, Qt::blue, Qt::white)};
        colors->setFallbackPalette(fallback);
        colors->setFallbackPaletteBrightness(ColorUtils::Light);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        // A real palette comes first, so that the test sees it being taken away and the fallbacks
        // coming back.
        colors->setSource(filled(Qt::red));
        QVERIFY(paletteSpy.wait());
        QCOMPARE(colors->palette().size(), 1);

        colors->setSource(image);
        QTRY_COMPARE(paletteSpy.count(), 2);
        QCOMPARE(colors->palette(), fallback);
        QCOMPARE(colors->paletteBrightness(), ColorUtils::Light);
        // Without a palette the extremes are pure white and black, even with a fallback palette
        // set, and not the greys used beside a real one.
        QCOMPARE(colors->closestToWhite(), QColor(Qt::white));
        QCOMPARE(colors->closestToBlack(), QColor(Qt::black));
    }

    void fileSource_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<bool>("readable");
        QTest::newRow("path") << QVariant(localFile()) << true;
        QTest::newRow("file URL") << QVariant(QUrl::fromLocalFile(localFile())) << true;
        QTest::newRow("file URL string") << QVariant(QUrl::fromLocalFile(localFile()).toString()) << true;
        QTest::newRow("resource path") << QVariant(u":/imagecolors/green.png"_s) << true;
        // The usual form in QML.
        QTest::newRow("qrc URL") << QVariant(QUrl(u"qrc:/imagecolors/green.png"_s)) << true;
        QTest::newRow("qrc URL string") << QVariant(u"qrc:///imagecolors/green.png"_s) << true;
        QTest::newRow("missing") << QVariant(m_dir.filePath(u"missing.png"_s)) << false;
        QTest::newRow("not an image") << QVariant(u":/imagecolors/icons/imagecolorstest/index.theme"_s) << false;
    }

    void fileSource()
    {
        QFETCH(QVariant, source);
        QFETCH(bool, readable);
        auto colors = create();
        QSignalSpy sourceSpy(colors.get(), &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(filled(Qt::red));
        QVERIFY(paletteSpy.wait());
        QCOMPARE(sourceSpy.count(), 1);

        // The source follows once the file has been read on the pool.
        colors->setSource(source);
        // The red image stays the reported source until the file has been tried, and that holds
        // for files that fail too.
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(colors->source().metaType(), QMetaType::fromType<QImage>());
        QVERIFY(sourceSpy.wait());
        QCOMPARE(colors->source(), source);
        if (readable) {
            QTRY_COMPARE(paletteSpy.count(), 2);
            QCOMPARE(firstSwatchColor(*colors), fileColor);
        } else {
            // Cleared at once.
            QCOMPARE(paletteSpy.count(), 2);
            QVERIFY(colors->palette().isEmpty());
        }
    }

    void iconSource_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::newRow("theme icon name") << QVariant(u"imagecolors-test"_s);
        QPixmap pixmap(32, 32);
        pixmap.fill(iconColor);
        QTest::newRow("icon") << QVariant(QIcon(pixmap));
        // A pixmap converts to an image first.
        QTest::newRow("pixmap") << QVariant(pixmap);
    }

    // Icons are taken at once.
    void iconSource()
    {
        QFETCH(QVariant, source);
        auto colors = create();
        QSignalSpy sourceSpy(colors.get(), &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(source);
        QCOMPARE(sourceSpy.count(), 1);
        // source() has to give back what was set, so the pixmap row expects a QPixmap although an
        // image was made from it.
        QCOMPARE(colors->source().metaType(), source.metaType());
        QVERIFY(paletteSpy.wait());
        QCOMPARE(firstSwatchColor(*colors), iconColor);
    }

    void unsupportedSource_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::newRow("point") << QVariant(QPointF(1, 2));
        QTest::newRow("undefined") << QVariant();
        QTest::newRow("object") << QVariant::fromValue(static_cast<QObject *>(&m_engine));
    }

    void unsupportedSource()
    {
        QFETCH(QVariant, source);
        auto colors = create();
        const QImage image = filled(Qt::red);
        colors->setSource(image);
        QSignalSpy sourceSpy(colors.get(), &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(source);
        QCOMPARE(sourceSpy.count(), 0);
        QCOMPARE(colors->source().value<QImage>(), image);
        // The image's job was still pending when the unsupported value came. Its palette must
        // arrive all the same: a rejected source leaves the running work alone.
        QVERIFY(paletteSpy.wait());
        QCOMPARE(paletteSpy.count(), 1);
        QCOMPARE(firstSwatchColor(*colors), QColor(Qt::red));
    }

    void nonRegularFile_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::newRow("FIFO path") << QVariant(fifo());
        QTest::newRow("FIFO file URL") << QVariant(QUrl::fromLocalFile(fifo()));
        QTest::newRow("FIFO file URL string") << QVariant(QUrl::fromLocalFile(fifo()).toString());
        QTest::newRow("directory") << QVariant(m_dir.path());
        QTest::newRow("resource directory") << QVariant(u":/imagecolors/icons"_s);
        QTest::newRow("device") << QVariant(u"/dev/zero"_s);
    }

    // Reading these would block a pool thread for ever, or read for ever:
    // they fail at once, as an unreadable file does.
    void nonRegularFile()
    {
        QFETCH(QVariant, source);
        auto colors = create();
        QSignalSpy sourceSpy(colors.get(), &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(filled(Qt::red));
        QVERIFY(paletteSpy.wait());
        // The palette can arrive slightly before its pool thread has gone idle, and that thread
        // would be counted at the end of this test.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));

        // This lets the one expected warning through despite failOnWarning() and also fails the
        // test if it does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ImageColors: cannot read \".+\" \\(not a regular file\\)$"_s));
        colors->setSource(source);
        // No event loop runs between setSource() and these checks, so both signals must have been
        // emitted inside the call, without waiting for a job on the pool.
        QCOMPARE(sourceSpy.count(), 2);
        QCOMPARE(colors->source(), source);
        QCOMPARE(paletteSpy.count(), 2);
        QVERIFY(colors->palette().isEmpty());
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    }

    void supersededJobStops_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("new source") << false;
        QTest::newRow("object destroyed") << true;
    }

    // A superseded palette job stops at its next step rather than keeping a
    // core busy for seconds.
    void supersededJobStops()
    {
        QFETCH(bool, destroy);
        auto colors = create();
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(noise(1536));
        // The wait lets the noise job get going; the thread count then proves that it has not
        // finished, without which a quick end below would say nothing.
        QTest::qWait(100);
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 1);
        if (destroy) {
            colors.reset();
        } else {
            colors->setSource(filled(Qt::red));
        }
        QElapsedTimer timer;
        timer.start();
        // The 5000 ms bound keeps a job that runs on from holding up the test; the real limit is
        // the 500 ms below, far under the seconds a full run takes.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        QVERIFY2(timer.elapsed() < 500, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
        if (!destroy) {
            QVERIFY(paletteSpy.wait());
            QCOMPARE(paletteSpy.count(), 1);
            QCOMPARE(firstSwatchColor(*colors), QColor(Qt::red));
        }
    }

    // A new source drops what an earlier one still has running.
    void supersession()
    {
        auto colors = create();
        QSignalSpy sourceSpy(colors.get(), &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);

        // A file and then an image in one turn: the image wins.
        const QImage image = filled(Qt::blue);
        colors->setSource(localFile());
        colors->setSource(image);
        QVERIFY(paletteSpy.wait());
        // The dropped job may still be running when the winning palette arrives. Waiting for the
        // pool and then letting the event loop turn gives a stale result every chance to show up
        // in the counts.
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        // The file was never announced as the source, since it was replaced before its read was
        // reported.
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(paletteSpy.count(), 1);
        QCOMPARE(colors->source().value<QImage>(), image);
        QCOMPARE(firstSwatchColor(*colors), QColor(Qt::blue));

        // Two images in one turn: only the second palette arrives.
        colors->setSource(filled(Qt::red));
        colors->setSource(filled(Qt::yellow));
        QVERIFY(paletteSpy.wait());
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        QCOMPARE(paletteSpy.count(), 2);
        QCOMPARE(firstSwatchColor(*colors), QColor(Qt::yellow));

        // update() supersedes a pending job too.
        colors->setSource(filled(Qt::red));
        // The red job is replaced by one for the same image, so the total rises from 2 to 3 and
        // not to 4.
        colors->update();
        QVERIFY(paletteSpy.wait());
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        QCOMPARE(paletteSpy.count(), 3);
        QCOMPARE(firstSwatchColor(*colors), QColor(Qt::red));
    }

    // Jobs outlive the object that started them.
    void destroyedWhileComputing()
    {
        auto colors = create();
        colors->setSource(filled(Qt::red, 512));
        colors->setSource(localFile());
        colors.reset();
        QThreadPool::globalInstance()->waitForDone();
        // This turn of the event loop handles whatever the jobs posted after their object had
        // gone. There is nothing to compare: the test passes if this neither crashes nor warns.
        QTest::qWait(0);
    }

    // Reading the palette while a job is pending says whether it finished.
    void pendingWarning()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        const int maxThreads = pool->maxThreadCount();
        // With a single thread held by the gate, the palette job has to stay queued until the
        // release, which makes both states below certain.
        pool->setMaxThreadCount(1);
        QSemaphore gate;
        pool->start([&gate] {
            gate.acquire();
        });

        auto colors = create();
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(filled(Qt::red));
        QTest::ignoreMessage(QtWarningMsg, "false");
        QVERIFY(colors->palette().isEmpty());
        gate.release();
        pool->waitForDone();
        // The job is done but its result still waits for the event loop, so the logged word is now
        // true while the palette is still empty.
        QTest::ignoreMessage(QtWarningMsg, "true");
        QVERIFY(colors->palette().isEmpty());
        QVERIFY(paletteSpy.wait());
        QCOMPARE(colors->palette().size(), 1);
        // The pool is shared by the whole process, so its size is put back for later tests.
        pool->setMaxThreadCount(maxThreads);
    }

    void fallbackSetters()
    {
        auto colors = create();
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        QSignalSpy paletteFallbackSpy(colors.get(), &ImageColors::fallbackPaletteChanged);
        QSignalSpy brightnessSpy(colors.get(), &ImageColors::fallbackPaletteBrightnessChanged);
        QSignalSpy averageSpy(colors.get(), &ImageColors::fallbackAverageChanged);
        QSignalSpy dominantSpy(colors.get(), &ImageColors::fallbackDominantChanged);
        QSignalSpy contrastSpy(colors.get(), &ImageColors::fallbackDominantContrastingChanged);
        QSignalSpy highlightSpy(colors.get(), &ImageColors::fallbackHighlightChanged);
        QSignalSpy foregroundSpy(colors.get(), &ImageColors::fallbackForegroundChanged);
        QSignalSpy backgroundSpy(colors.get(), &ImageColors::fallbackBackgroundChanged);

        // The second round sets equal values and must stay silent, which is why each spy ends at
        // 1. Each colour property gets a value of its own, so a setter that reached the wrong one
        // would show in the reads below.
        for (int round = 0; round < 2; ++round) {
            colors->setFallbackPalette({PaletteSwatch(0.25, Qt::red, Qt::white)});
            colors->setFallbackPaletteBrightness(ColorUtils::Light);
            colors->setFallbackAverage(QColor(1, 2, 3));
            colors->setFallbackDominant(QColor(4, 5, 6));
            colors->setFallbackDominantContrasting(QColor(7, 8, 9));
            colors->setFallbackHighlight(QColor(10, 11, 12));
            colors->setFallbackForeground(QColor(13, 14, 15));
            colors->setFallbackBackground(QColor(16, 17, 18));
        }
        for (const QSignalSpy *spy : {&paletteFallbackSpy, &brightnessSpy, &averageSpy, &dominantSpy, &contrastSpy, &highlightSpy,
                                      &foregroundSpy, &backgroundSpy}) {
            QCOMPARE(spy->count(), 1);
        }
        // A swatch that differs in one part is a change.
        colors->setFallbackPalette({PaletteSwatch(0.25, Qt::red, Qt::black)});
        QCOMPARE(paletteFallbackSpy.count(), 2);
        QCOMPARE(paletteSpy.count(), 0);

        QCOMPARE(colors->average(), QColor(1, 2, 3));
        QCOMPARE(colors->dominant(), QColor(4, 5, 6));
        QCOMPARE(colors->dominantContrast(), QColor(7, 8, 9));
        QCOMPARE(colors->highlight(), QColor(10, 11, 12));
        QCOMPARE(colors->foreground(), QColor(13, 14, 15));
        QCOMPARE(colors->background(), QColor(16, 17, 18));
        QCOMPARE(colors->paletteBrightness(), ColorUtils::Light);
    }

    // The swatch value type and its list, as QML sees them.
    void qmlValues()
    {
        // The bindings run once before there is a palette. The length tests keep them from reading
        // palette[0] then, which would log a warning and fail the test. Their later values show
        // that paletteChanged() makes QML evaluate them again.
        auto colors = create(
            "property int count: palette.length\n"
            "property real firstRatio: palette.length > 0 ? palette[0].ratio : -1\n"
            "property color firstColor: palette.length > 0 ? palette[0].color : \"transparent\"\n"
            "property color firstContrast: palette.length > 0 ? palette[0].contrastColor : \"transparent\"\n"
            "property bool light: paletteBrightness === ColorUtils.Light\n"
            "function colorNames() { let names = []; for (const swatch of palette) names.push(swatch.color.toString()); return names }\n"
            "function keepPalette() { fallbackPalette = palette }\n");
        QVERIFY(colors);
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->setSource(stripes({{Qt::yellow, 6}, {Qt::blue, 2}}));
        QVERIFY(paletteSpy.wait());
        QCOMPARE(colors->property("count").toInt(), 2);
        QCOMPARE(colors->property("firstRatio").toDouble(), colors->palette().constFirst().ratio());
        QCOMPARE(colors->property("firstColor").value<QColor>(), QColor(Qt::yellow));
        QCOMPARE(colors->property("firstContrast").value<QColor>(), QColor(20, 20, 20));
        QCOMPARE(colors->property("light").toBool(), true);
        QVariant names;
        QMetaObject::invokeMethod(colors.get(), "colorNames", Q_RETURN_ARG(QVariant, names));
        QCOMPARE(names.toStringList(), (QStringList{u"#ffff00"_s, u"#0000ff"_s}));

        QMetaObject::invokeMethod(colors.get(), "keepPalette");
        // The list survives the way through QML and back: keepPalette() read it and wrote it as
        // the fallback.
        QCOMPARE(colors->fallbackPalette(), colors->palette());
    }
};

QTEST_MAIN(ImageColorsTest)
#include "tst_imagecolors.moc"
