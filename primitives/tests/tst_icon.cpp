/*
 * Tests an icon item from the outside: a test sets a source or property, lets the item polish and
 * the window render, then compares status, painted size, scene graph rectangles and grabbed
 * pixels. Most tests build an IconScene, whose frame() runs that cycle, and feed it from image
 * providers, a local server or files in plain colours, so that one pixel tells which image was
 * shown. initTestCase() has to come first, because it registers the QML types and sets up the icon
 * theme. Warnings fail a test, so an expected one is announced before it is provoked.
 */
#include <QBitmap>
#include <QBrush>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSGSimpleTextureNode>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "icontestsupport.h"
#include "platformtheme.h"
#include "peakmemory.h"
#include "scene.h"
#include "tessaryntestsupport.h"

using namespace Qt::StringLiterals;
using Tessaryn::Platform::PlatformTheme;

namespace
{
const QColor Red(Qt::red);
const QColor Green(Qt::green);
const QColor Blue(Qt::blue);
const QColor Black(Qt::black);
const QColor Magenta(Qt::magenta); // the "unknown" fallback
const QColor Yellow(Qt::yellow); // the "image-png" placeholder

// TEST_DATA_DIR has to be defined as a quoted string, because it is joined to the "/" as an
// adjacent literal inside QStringLiteral.
QString dataPath(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

// Holds one window with an icon as its root, and the image of the last grab. Tests check loaded
// before they touch icon, which stays null when the QML does not load.
struct IconScene {
    explicit IconScene(const QByteArray &qml = "ProbeIcon { width: 32; height: 32 }", const QString &themeStyle = {})
    {
        // The engine has to know the factory before it first needs a network access manager, so
        // this comes ahead of loading any QML.
        scene.engine.setNetworkAccessManagerFactory(&networkFactory);
        if (!themeStyle.isEmpty()) {
            // Set before the load, so that the property is already there when the first items are
            // created.
            scene.engine.setProperty("_tessarynTheme", themeStyle);
        }
        // The import goes in front, so the given QML may start with further imports of its own, as
        // themeTint() does with the platform module.
        loaded = scene.load("import IconTest\n" + qml);
        if (loaded) {
            icon = qobject_cast<ProbeIcon *>(scene.root.get());
        }
    }

    // Runs the pending polish and one frame.
    ProbeIcon::Frame frame()
    {
        // This returns as soon as no polish is scheduled for the item, or after a timeout. In a
        // timeout the warning fails the test, because init() asks for that.
        if (!QQuickTest::qWaitForPolish(icon)) {
            qWarning("The icon was not polished");
        }
        // The grab is what renders the scene, so lastFrame() has to be read after it to describe
        // this frame and not the one before.
        image = scene.grab();
        return icon->lastFrame();
    }

    // Declared before scene and so destroyed after it: the engine keeps a pointer to the factory
    // without owning it.
    FakeHttpsFactory networkFactory;
    Scene scene;
    bool loaded = false;
    ProbeIcon *icon = nullptr;
    QImage image;
};

using Tessaryn::Test::peakMemory;
using Tessaryn::Test::resetPeakMemory;

// Opens a FIFO for writing once a few seconds have passed, again and again
// until destroyed, so that a reader blocked on it gets its end of file and
// the test fails instead of hanging.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QString &path)
        : m_path(QFile::encodeName(path))
        , m_thread([this]() {
            run();
        })
    {
    }

    // The thread looks at the flag after each sleep of 20 ms, so the join is short even before the
    // deadline. It can't be left out: destroying a thread that is still joinable ends the program.
    ~FifoWatchdog()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void run()
    {
        using namespace std::chrono_literals;
        // Three seconds lie above the 2000 ms that nonRegularFiles() allows, so a reader that had
        // to be freed from here has already missed its time limit.
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        while (!m_stop) {
            std::this_thread::sleep_for(20ms);
            if (std::chrono::steady_clock::now() < deadline) {
                continue;
            }
            // Fails while nobody reads; then nothing waits either.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            // Opening and closing is enough to free the reader: no byte is written, and it sees
            // the end of the file once the last writer has gone. The loop then goes on, because
            // the same path may be opened again.
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    // The order of these members matters. The thread starts running as soon as it is constructed
    // and reads the path and the flag, so it has to be declared after both.
    QByteArray m_path;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

QImage pixmapImage(const QColor &color)
{
    return filledImage(QSize(16, 16), color);
}

// Gives each mode a colour of its own, so that the pixel shown tells which mode was asked for. No
// mode may be left out: QIcon fills a gap with the pixmap of another mode, which would hide a
// wrong choice.
QIcon iconWithModes()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(pixmapImage(Red)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(pixmapImage(Green)), QIcon::Disabled);
    icon.addPixmap(QPixmap::fromImage(pixmapImage(Blue)), QIcon::Selected);
    icon.addPixmap(QPixmap::fromImage(pixmapImage(Yellow)), QIcon::Active);
    return icon;
}
}

// Qt Test runs the private slots in the order they are declared, with init() before each test and
// each of its data rows. A slot named like another with "_data" added builds the rows for it.
// QFETCH and QTEST find a column by its name, and the type has to be the one given to addColumn().
class IconTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, ahead of the first init(), so warnings during this set-up do not yet count as
    // failures.
    void initTestCase()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
        useTestIconTheme();
        loadThemeDefinitionQuietly();
        // Qt looks for plugins in the library paths, so the directory has to be added before the
        // first scene that needs the test plugin is loaded.
        QCoreApplication::addLibraryPath(QStringLiteral(TEST_PLUGIN_DIR));
        qmlRegisterType<ProbeIcon>("IconTest", 1, 0, "ProbeIcon");
        qmlRegisterType<TextureProbeIcon>("IconTest", 1, 0, "TextureProbeIcon");
    }

    // The effect of failOnWarning() ends with the test function it was called for, so it is asked
    // for again before each one.
    void init()
    {
        QTest::failOnWarning();
    }

    // Looks at an icon that has no window, no engine and no polish behind it, so these are the
    // values straight from construction.
    void defaults()
    {
        Icon icon;
        QCOMPARE(icon.implicitWidth(), 32.0);
        QCOMPARE(icon.implicitHeight(), 32.0);
        QVERIFY(icon.flags().testFlag(QQuickItem::ItemHasContents));
        QCOMPARE(icon.fallback(), u"unknown"_s);
        QCOMPARE(icon.placeholder(), u"image-png"_s);
        QCOMPARE(icon.color(), QColor(Qt::transparent));
        // Null belongs to an icon nothing has happened to yet. After a polish in a scene an
        // undefined source ends in Ready instead, as the first row of sources_data() expects.
        QCOMPARE(icon.status(), Icon::Null);
        QVERIFY(!icon.valid());
        QVERIFY(icon.roundToIconSize());
        // Nothing is painted until there is an image.
        QCOMPARE(icon.paintedWidth(), 0.0);
        QCOMPARE(icon.paintedHeight(), 0.0);
    }

    // Sets each value twice, since a repeated value must not notify again. The icon is in no
    // window, so no polish follows and the status seen is the one setSource() itself leaves.
    void setters()
    {
        Icon icon;
        QSignalSpy fallbackSpy(&icon, &Icon::fallbackChanged);
        icon.setFallback(u"dialog-error"_s);
        icon.setFallback(u"dialog-error"_s);
        QCOMPARE(fallbackSpy.count(), 1);
        QCOMPARE(fallbackSpy.at(0).at(0).toString(), u"dialog-error"_s);

        QSignalSpy sourceSpy(&icon, &Icon::sourceChanged);
        QSignalSpy validSpy(&icon, &Icon::validChanged);
        QSignalSpy statusSpy(&icon, &Icon::statusChanged);
        icon.setSource(u"document-open"_s);
        icon.setSource(u"document-open"_s);
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(validSpy.count(), 1);
        QCOMPARE(statusSpy.count(), 1);
        QCOMPARE(icon.status(), Icon::Loading);
        icon.setSource(u"edit-copy"_s);
        // The spy still counts from the first source. Going from one name to another keeps the
        // status at Loading, so the total stays at one.
        QCOMPARE(statusSpy.count(), 1);

        QSignalSpy colorSpy(&icon, &Icon::colorChanged);
        icon.setColor(Qt::red);
        icon.setColor(Qt::red);
        QCOMPARE(colorSpy.count(), 1);
    }

    void valid_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<bool>("valid");
        QTest::newRow("undefined") << QVariant() << false;
        QTest::newRow("null") << QVariant::fromValue(nullptr) << false;
        QTest::newRow("empty string") << QVariant(QString()) << false;
        QTest::newRow("empty url") << QVariant(QUrl()) << false;
        // A source counts as valid once it holds something, whether or not it can be shown: an
        // unknown name, a resource that does not exist and even a null image pass. The rows above
        // hold nothing, or an empty name or address.
        QTest::newRow("unknown name") << QVariant(u"no-such-icon"_s) << true;
        QTest::newRow("url") << QVariant(QUrl(u"qrc:/nothing.png"_s)) << true;
        QTest::newRow("null image") << QVariant(QImage()) << true;
    }

    void valid()
    {
        QFETCH(QVariant, source);
        Icon icon;
        // The icon starts out with a name and thus valid, so the rows that expect false prove that
        // validity is taken back and not just missing from the start.
        icon.setSource(u"placeholder"_s);
        icon.setSource(source);
        QTEST(icon.valid(), "valid");
    }

    // What each kind of source shows, and the status it ends in.
    void sources_data()
    {
        // The pixel is taken at (16, 16), the middle of the 32x32 item. Black is the background of
        // the scene, so a row expecting it with an Error or Loading status expects nothing
        // visible.
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<Icon::Status>("status");
        QTest::addColumn<QColor>("pixel");

        const QString resource = u":/icons/tessaryn-test/48x48/document-open.png"_s;
        QTest::newRow("undefined") << QVariant() << Icon::Ready << Black;
        // An empty string is still a set QVariant. The status therefore stays at Loading and a
        // node is built, although nothing is painted.
        QTest::newRow("empty string") << QVariant(u""_s) << Icon::Loading << Black;
        QTest::newRow("theme name") << QVariant(u"document-open"_s) << Icon::Ready << Red;
        QTest::newRow("unknown name") << QVariant(u"no-such-icon"_s) << Icon::Error << Magenta;
        // With no provider of that name the icon keeps waiting, and the yellow placeholder does
        // not appear either. A provider that has yet to answer does show it, as in
        // asyncResponse().
        QTest::newRow("unregistered provider") << QVariant(u"image://nowhere/red"_s) << Icon::Loading << Black;
        QTest::newRow("qrc string") << QVariant(u"qrc"_s + resource) << Icon::Ready << Red;
        QTest::newRow("qrc url") << QVariant(QUrl(u"qrc"_s + resource)) << Icon::Ready << Red;
        QTest::newRow("resource path") << QVariant(resource) << Icon::Ready << Red;
        QTest::newRow("file url") << QVariant(QUrl::fromLocalFile(dataPath(u"green.png"_s)).toString()) << Icon::Ready << Green;
        QTest::newRow("absolute path") << QVariant(dataPath(u"green.png"_s)) << Icon::Ready << Green;
        QTest::newRow("missing file") << QVariant(u"file:///nonexistent/icon.png"_s) << Icon::Error << Magenta;
        QTest::newRow("color") << QVariant(Blue) << Icon::Ready << Blue;
        QTest::newRow("brush") << QVariant(QBrush(Blue)) << Icon::Ready << Blue;
        QTest::newRow("image") << QVariant(pixmapImage(Green)) << Icon::Ready << Green;
        QTest::newRow("pixmap") << QVariant(QPixmap::fromImage(pixmapImage(Red))) << Icon::Ready << Red;
        QTest::newRow("icon") << QVariant(QIcon::fromTheme(u"document-open"_s)) << Icon::Ready << Red;
        QTest::newRow("bitmap") << QVariant(QBitmap::fromImage(pixmapImage(Black))) << Icon::Ready << Black;
        // A null icon and a value of an unsupported type end in Error without the fallback: the
        // pixel is black and not magenta, unlike for an unknown name or a missing file.
        QTest::newRow("null icon") << QVariant(QIcon()) << Icon::Error << Black;
        QTest::newRow("number") << QVariant(5) << Icon::Error << Black;
    }

    void sources()
    {
        QFETCH(QVariant, source);
        QFETCH(Icon::Status, status);
        QFETCH(QColor, pixel);

        IconScene scene;
        QVERIFY(scene.loaded);
        scene.icon->setSource(source);
        const ProbeIcon::Frame frame = scene.frame();
        QCOMPARE(scene.icon->status(), status);
        COMPARE_PIXEL(scene.image, 16, 16, pixel);
        // This point lies outside the 32x32 item, so it catches an image drawn past the item's
        // edge.
        COMPARE_PIXEL(scene.image, 40, 40, Black);
        // An undefined source builds no node at all.
        QCOMPARE(frame.hasNode, source.isValid());
    }

    void iconModes_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QColor>("pixel");
        // Disabled comes before selected, selected before active, and active before normal. The
        // rows that set several flags at once pin down this order.
        QTest::newRow("normal") << true << false << false << Red;
        QTest::newRow("active") << true << false << true << Yellow;
        QTest::newRow("selected") << true << true << false << Blue;
        QTest::newRow("selected wins over active") << true << true << true << Blue;
        QTest::newRow("disabled wins") << false << true << true << Green;
    }

    void iconModes()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, selected);
        QFETCH(bool, active);

        IconScene scene;
        QVERIFY(scene.loaded);
        scene.icon->setSource(QVariant::fromValue(iconWithModes()));
        scene.icon->setEnabled(enabled);
        scene.icon->setSelected(selected);
        scene.icon->setActive(active);
        scene.frame();
        QCOMPARE(scene.icon->status(), Icon::Ready);
        QTEST(scene.image.pixelColor(16, 16), "pixel");
    }

    void tint_data()
    {
        QTest::addColumn<bool>("mask");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("shape");
        QTest::newRow("mask with colour") << true << Green << Green;
        QTest::newRow("not a mask") << false << Green << Black;
        // Blue with alpha 128 is blended onto the white window: red and green come to 255 - 128 =
        // 127 and blue stays at 255, which gives (127, 127, 255).
        QTest::newRow("mask, half transparent colour") << true << QColor(0, 0, 255, 128) << QColor(127, 127, 255);
    }

    // The shape keeps its alpha and takes the colour; transparent parts stay so.
    void tint()
    {
        QFETCH(bool, mask);
        QFETCH(QColor, color);
        QFETCH(QColor, shape);

        IconScene scene;
        QVERIFY(scene.loaded);
        // On the default black background an untinted black shape could not be told from a
        // transparent part, so the window is made white.
        scene.scene.window.setColor(Qt::white);
        scene.icon->setSource(u"tessaryn-mask"_s);
        scene.icon->setIsMask(mask);
        scene.icon->setColor(color);
        scene.frame();
        // In this icon x = 8 lies on the shape and x = 24 in the transparent part, where the white
        // window has to show through whatever the tint is.
        COMPARE_PIXEL(scene.image, 8, 16, shape);
        COMPARE_PIXEL(scene.image, 24, 16, QColor(Qt::white));
    }

    void themeTint_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QColor>("shape");
        // The QML name "lime" is (0, 255, 0), the same as Qt::green. The QML name "green" is a
        // darker colour and would not match.
        QTest::newRow("text colour") << QByteArray("isMask: true; Theme.textColor: \"lime\"") << Green;
        QTest::newRow("selected") << QByteArray("isMask: true; selected: true; Theme.highlightedTextColor: \"blue\"") << Blue;
        QTest::newRow("own colour wins") << QByteArray("isMask: true; color: \"red\"; Theme.textColor: \"lime\"") << Red;
        // Transparent is also the default of the color property, so setting it by hand has to act
        // as having no colour at all.
        QTest::newRow("transparent colour gives way") << QByteArray("isMask: true; color: \"transparent\"; Theme.textColor: \"lime\"") << Green;
        QTest::newRow("not a mask") << QByteArray("Theme.textColor: \"lime\"") << Black;
    }

    // Mask icons without a colour of their own take the theme's.
    void themeTint()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QColor, shape);

        IconScene scene("import org.vyx.tessaryn.platform\nProbeIcon { width: 32; height: 32; " + qml + " }");
        QVERIFY(scene.loaded);
        scene.scene.window.setColor(Qt::white);
        scene.icon->setSource(u"tessaryn-mask"_s);
        scene.frame();
        COMPARE_PIXEL(scene.image, 8, 16, shape);
        COMPARE_PIXEL(scene.image, 24, 16, QColor(Qt::white));
    }

    // A change of the theme's colours repaints the icon.
    void themeColorChange()
    {
        IconScene scene("import org.vyx.tessaryn.platform\nProbeIcon { width: 32; height: 32; isMask: true; Theme.textColor: \"lime\" }");
        QVERIFY(scene.loaded);
        scene.icon->setSource(u"tessaryn-mask"_s);
        scene.frame();
        COMPARE_PIXEL(scene.image, 8, 16, Green);

        // Passing false asks for the attached object that the QML has already created and makes no
        // new one. The change below thus reaches the theme the icon got its first colour from.
        auto *theme = qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(scene.icon, false));
        QVERIFY(theme);
        theme->setCustomTextColor(Qt::blue);
        // Nothing here asks the icon to polish. The colour change has to bring that about itself,
        // so the scene is grabbed again and again until blue appears or the time runs out.
        QTRY_VERIFY(sameColor(scene.scene.grab().pixelColor(8, 16), Blue));
    }

    void themeLookup_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QColor>("pixel");

        const QString resource = u":/icons/tessaryn-test/48x48/document-open.png"_s;
        const QString file = dataPath(u"green.png"_s);
        // The expected colours are those set by the theme in the test plugin: #ff123456 is its
        // text colour and #ff654321 its highlighted text colour. The lookup therefore shows where
        // the tint came from.
        QTest::newRow("name") << u"document-open"_s << QByteArray() << u"document-open #ff123456"_s << Red;
        QTest::newRow("name, colour") << u"document-open"_s << QByteArray("color: \"red\"") << u"document-open #ffff0000"_s << Red;
        QTest::newRow("name, selected") << u"document-open"_s << QByteArray("selected: true") << u"document-open #ff654321"_s << Red;
        // Addresses reach the theme as paths: "qrc:/icons/..." is looked up as ":/icons/...", and
        // a file URL as the absolute path of the file.
        QTest::newRow("qrc") << u"qrc"_s + resource << QByteArray() << resource + u" #ff123456"_s << Red;
        QTest::newRow("file") << QUrl::fromLocalFile(file).toString() << QByteArray() << file + u" #ff123456"_s << Green;
        QTest::newRow("theme's own icon") << u"plugin-only"_s << QByteArray() << u"plugin-only #ff123456"_s << QColor(Qt::cyan);
    }

    // Names and paths go through the theme's lookup, with the tint colour.
    void themeLookup()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, qml);
        QFETCH(QString, lookup);
        QFETCH(QColor, pixel);

        // The theme style is what selects the plugin's theme, and with it the "lookups" record
        // read below.
        IconScene scene("ProbeIcon { width: 32; height: 32; " + qml + " }", u"icontest"_s);
        QVERIFY(scene.loaded);
        scene.icon->setSource(source);
        scene.frame();
        QCOMPARE(scene.icon->status(), Icon::Ready);
        COMPARE_PIXEL(scene.image, 16, 16, pixel);

        QObject *theme = qmlAttachedPropertiesObject<PlatformTheme>(scene.icon, false);
        QVERIFY(theme);
        const QStringList lookups = theme->property("lookups").toStringList();
        QVERIFY(!lookups.isEmpty());
        QCOMPARE(lookups.first(), lookup);
        // How often the icon is looked up is left open, since more than one polish may run. Each
        // entry has to be the expected one, though, so a lookup with a different colour in between
        // would fail.
        QCOMPARE(lookups.count(lookup), lookups.size());
    }

    // Icons of one name at one size show the same image, through one
    // texture.
    void sharedThemeImages()
    {
        // The twin is a child of the root and has the same size. Both are TextureProbeIcon, which
        // gives the test access to the texture in use.
        IconScene scene("TextureProbeIcon { width: 32; height: 32; TextureProbeIcon { objectName: \"twin\"; width: 32; height: 32 } }");
        QVERIFY(scene.loaded);
        auto *first = static_cast<TextureProbeIcon *>(scene.icon);
        auto *twin = first->findChild<TextureProbeIcon *>(u"twin"_s);
        QVERIFY(twin);
        first->setSource(u"document-open"_s);
        twin->setSource(u"document-open"_s);
        scene.frame();
        // The first frame() waits for the polish of the root only. The twin is waited for here,
        // and the second frame() then renders both icons with their images.
        QVERIFY(QQuickTest::qWaitForPolish(twin));
        scene.frame();
        QCOMPARE(first->status(), Icon::Ready);
        QCOMPARE(twin->status(), Icon::Ready);
        COMPARE_PIXEL(scene.image, 16, 16, Red);
        // Two null textures would compare equal as well, so one is checked on its own first.
        QVERIFY(first->texture());
        QCOMPARE(twin->texture(), first->texture());
    }

    void iconThemeChange_data()
    {
        QTest::addColumn<QString>("themeName");
        QTest::addColumn<QString>("searchPath");
        QTest::addColumn<int>("status");
        QTest::addColumn<QColor>("pixel");

        QTest::newRow("theme name") << u"tessaryn-test-blue"_s << u":/icons"_s << int(Icon::Ready) << Blue;
        // The theme name stays the same here and only the search path changes. The fallback icon
        // can't be found there either, so the item ends in Error and the white window shows
        // through.
        QTest::newRow("search paths") << u"tessaryn-test-red"_s << dataPath(u"none"_s) << int(Icon::Error) << QColor(Qt::white);
    }

    // A change of the icon theme shows at the next polish, also for a name
    // already shown.
    void iconThemeChange()
    {
        QFETCH(QString, themeName);
        QFETCH(QString, searchPath);

        QIcon::setThemeName(u"tessaryn-test-red"_s);
        // Theme name and search paths belong to the whole process. The guard puts them back even
        // when a check fails, since a failing check returns from the function early.
        const auto restore = qScopeGuard(useTestIconTheme);
        IconScene scene;
        QVERIFY(scene.loaded);
        scene.scene.window.setColor(Qt::white);
        scene.icon->setSource(u"tessaryn-swap"_s);
        scene.frame();
        QCOMPARE(scene.icon->status(), Icon::Ready);
        COMPARE_PIXEL(scene.image, 16, 16, Red);

        QIcon::setThemeSearchPaths({searchPath});
        QIcon::setThemeName(themeName);
        // The source is still the same name, and setting it again would count as no change. The
        // polish is therefore requested directly.
        scene.icon->polish();
        scene.frame();
        QTEST(int(scene.icon->status()), "status");
        QTEST(scene.image.pixelColor(16, 16), "pixel");
    }

    void imageProviders_data()
    {
        QTest::addColumn<QQmlImageProviderBase::ImageType>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<Icon::Status>("status");
        QTest::addColumn<QColor>("pixel");
        using Base = QQmlImageProviderBase;
        QTest::newRow("image") << Base::Image << u"blue"_s << Icon::Ready << Blue;
        QTest::newRow("image, none") << Base::Image << u"none"_s << Icon::Error << Magenta;
        QTest::newRow("pixmap") << Base::Pixmap << u"blue"_s << Icon::Ready << Blue;
        QTest::newRow("pixmap, none") << Base::Pixmap << u"none"_s << Icon::Error << Magenta;
        QTest::newRow("texture") << Base::Texture << u"blue"_s << Icon::Ready << Blue;
        QTest::newRow("texture, none") << Base::Texture << u"none"_s << Icon::Error << Magenta;
        // This type has no request function that would fit it, so the icon has to give up with
        // Error and the fallback. For the same reason the requested size is not checked for it.
        QTest::newRow("invalid type") << Base::Invalid << u"blue"_s << Icon::Error << Magenta;
    }

    void imageProviders()
    {
        QFETCH(QQmlImageProviderBase::ImageType, type);
        QFETCH(QString, id);
        QFETCH(QColor, pixel);

        // Width and height differ and neither is an icon size. The size the provider receives thus
        // shows that it is the item's own, in the right order and not rounded to 32 or 22.
        IconScene scene("ProbeIcon { width: 40; height: 30 }");
        QVERIFY(scene.loaded);
        auto *provider = new ColorProvider(type);
        // The engine takes ownership of the provider, so it is never deleted here and stays usable
        // as long as the scene exists.
        scene.scene.engine.addImageProvider(u"colors"_s, provider);
        scene.icon->setSource(u"image://colors/"_s + id);
        scene.frame();
        QTEST(scene.icon->status(), "status");
        COMPARE_PIXEL(scene.image, 20, 15, pixel);
        if (type != QQmlImageProviderBase::Invalid) {
            // If the provider was never asked, value(0) gives an invalid size and the comparison
            // fails instead of reading past the end of the list.
            QCOMPARE(provider->requestedSizes.value(0), QSize(40, 30));
        }
    }

    void asyncResponse()
    {
        IconScene scene("ProbeIcon { width: 40; height: 40 }");
        QVERIFY(scene.loaded);
        auto *provider = new ManualProvider;
        scene.scene.engine.addImageProvider(u"manual"_s, provider);
        scene.icon->setSource(u"image://manual/wide"_s);
        scene.frame();
        QCOMPARE(scene.icon->status(), Icon::Loading);
        COMPARE_PIXEL(scene.image, 20, 20, Yellow);

        // A resize while the response is pending asks for nothing new.
        scene.icon->setWidth(48);
        scene.frame();
        // Returning to 40 matters for the numbers further down, which hold for a 40x40 item.
        scene.icon->setWidth(40);
        scene.frame();
        QCOMPARE(provider->requested, QStringList{u"wide"_s});
        QCOMPARE(provider->requestedSizes.value(0), QSize(40, 40));

        QSignalSpy statusSpy(scene.icon, &Icon::statusChanged);
        provider->responses.value(0)->finish(filledImage(QSize(64, 32), Blue));
        // Compared directly and without waiting: the status has to change while finish() runs,
        // before the next polish or frame.
        QCOMPARE(scene.icon->status(), Icon::Ready);
        QCOMPARE(statusSpy.count(), 1);
        const ProbeIcon::Frame frame = scene.frame();
        // Scaled to 40x20, then painted at the rounded icon size.
        QCOMPARE(scene.icon->paintedWidth(), 32.0);
        QCOMPARE(scene.icon->paintedHeight(), 16.0);
        // The 32x16 image is centred in the 40x40 item: (40 - 32) / 2 = 4 and (40 - 16) / 2 = 12.
        // Of the pixels below, y = 20 lies inside it, while y = 8 lies above it and stays black.
        QCOMPARE(frame.rects, QList<QRectF>{QRectF(4, 12, 32, 16)});
        COMPARE_PIXEL(scene.image, 20, 20, Blue);
        COMPARE_PIXEL(scene.image, 20, 8, Black);

        // The finished image is kept, so a new size must neither ask the provider again nor take
        // the status back to Loading.
        scene.icon->setWidth(48);
        scene.frame();
        QCOMPARE(provider->requested.size(), 1);
        QCOMPARE(scene.icon->status(), Icon::Ready);
    }

    void asyncFailure_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QColor>("pixel");
        // The response carries a good image along with its error text. The error has to win, so
        // blue must not appear.
        QTest::newRow("error") << filledImage(QSize(8, 8), Blue) << u"gone"_s << u"unknown"_s << Magenta;
        QTest::newRow("no image") << QImage() << QString() << u"unknown"_s << Magenta;
        // With an empty fallback name there is nothing to draw in place of the image, and the
        // background stays visible.
        QTest::newRow("no image, no fallback") << QImage() << QString() << QString() << Black;
    }

    // A failed response ends in Error with the fallback and is not asked
    // for again until the source changes.
    void asyncFailure()
    {
        QFETCH(QImage, image);
        QFETCH(QString, error);
        QFETCH(QString, fallback);

        IconScene scene;
        QVERIFY(scene.loaded);
        auto *provider = new ManualProvider;
        scene.scene.engine.addImageProvider(u"manual"_s, provider);
        scene.icon->setFallback(fallback);
        scene.icon->setSource(u"image://manual/broken"_s);
        scene.frame();
        QCOMPARE(provider->requested.size(), 1);

        // Attached after the first frame, so Loading is already behind it and just the step to
        // Error is left to count.
        QSignalSpy statusSpy(scene.icon, &Icon::statusChanged);
        provider->responses.value(0)->finish(image, error);
        scene.frame();
        scene.icon->setWidth(40);
        scene.frame();
        scene.icon->setSelected(true);
        scene.frame();
        QCOMPARE(scene.icon->status(), Icon::Error);
        // The new width and the selection each lead to another polish. Had one of them restarted
        // the request, the status would have gone back to Loading and the count would be higher.
        QCOMPARE(statusSpy.count(), 1);
        QCOMPARE(provider->requested.size(), 1);
        QTEST(scene.image.pixelColor(16, 16), "pixel");

        // A new source asks again.
        scene.icon->setSource(u"image://manual/again"_s);
        scene.frame();
        QCOMPARE(provider->requested, (QStringList{u"broken"_s, u"again"_s}));
        QCOMPARE(scene.icon->status(), Icon::Loading);
    }

    // The response of an earlier source is cancelled and never shown.
    void asyncStaleResponse()
    {
        IconScene scene;
        QVERIFY(scene.loaded);
        auto *provider = new ManualProvider;
        scene.scene.engine.addImageProvider(u"manual"_s, provider);
        scene.icon->setSource(u"image://manual/first"_s);
        scene.frame();
        // QPointer becomes null when the response is deleted, which is how the test can tell below
        // that the cancelled one was cleaned up.
        const QPointer<ManualProvider::Response> first = provider->responses.value(0);
        QVERIFY(first);

        scene.icon->setSource(u"image://manual/second"_s);
        // The cancellation has to happen within setSource() and not wait for the next polish, so
        // no frame is run before this check.
        QCOMPARE(provider->cancelled, QStringList{u"first"_s});
        // A cancelled response may still finish. Its red image must neither be shown nor end the
        // Loading status, which by now belongs to the second source.
        first->finish(filledImage(QSize(8, 8), Red));
        QCOMPARE(scene.icon->status(), Icon::Loading);
        scene.frame();
        COMPARE_PIXEL(scene.image, 16, 16, Yellow);
        // Deletion may have to wait for the event loop, so this is retried and not checked once.
        QTRY_VERIFY(!first);

        provider->responses.value(1)->finish(filledImage(QSize(8, 8), Green));
        scene.frame();
        QCOMPARE(scene.icon->status(), Icon::Ready);
        COMPARE_PIXEL(scene.image, 16, 16, Green);
    }

    void network()
    {
        ImageServer server;
        QVERIFY(server.isListening());
        server.handler = [](const QString &) {
            return ImageServer::Response{200, pngData(filledImage(QSize(64, 32), Blue)), {}};
        };
        // The server keeps its replies back until release(), which makes the loading phase last as
        // long as the test needs to look at it.
        server.hold = true;

        IconScene scene("ProbeIcon { width: 40; height: 40 }");
        QVERIFY(scene.loaded);
        scene.icon->setSource(server.url(u"/wide.png"_s).toString());
        scene.frame();
        QCOMPARE(scene.icon->status(), Icon::Loading);
        COMPARE_PIXEL(scene.image, 20, 20, Yellow);
        // The request travels through the event loop, so it may reach the server only after
        // frame() has returned.
        QTRY_COMPARE(server.requests.size(), 1);

        // No second request while the first is under way.
        scene.icon->setWidth(48);
        scene.frame();
        scene.icon->setWidth(40);
        scene.frame();
        QCOMPARE(server.requests.size(), 1);

        server.release();
        QTRY_COMPARE(scene.icon->status(), Icon::Ready);
        const ProbeIcon::Frame frame = scene.frame();
        QCOMPARE(scene.icon->paintedWidth(), 32.0);
        QCOMPARE(scene.icon->paintedHeight(), 16.0);
        QCOMPARE(frame.rects, QList<QRectF>{QRectF(4, 12, 32, 16)});
        COMPARE_PIXEL(scene.image, 20, 20, Blue);
        COMPARE_PIXEL(scene.image, 20, 8, Black);

        // The loaded image serves later polishes.
        scene.icon->setWidth(64);
        scene.frame();
        QCOMPARE(server.requests, QStringList{u"/wide.png"_s});
        QCOMPARE(scene.icon->status(), Icon::Ready);
    }

    void networkOutcomes_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<Icon::Status>("status");
        QTest::addColumn<QColor>("pixel");

        // Each hop redirects to the next number. The first request and five redirects are made,
        // and the redirect to /hop/6 that the last reply asks for is no longer followed.
        const QString hops = u"/hop/0,/hop/1,/hop/2,/hop/3,/hop/4,/hop/5"_s;
        // The port is known only once the server is running, so networkOutcomes() fills it in.
        const QString toServer = u"https://secure.test/r?to=http://127.0.0.1:{port}/blue.png"_s;
        QTest::newRow("not an image") << u"/broken.png"_s << u"unknown"_s << QStringList{u"/broken.png"_s} << Icon::Error << Magenta;
        QTest::newRow("not an image, no fallback") << u"/broken.png"_s << QString() << QStringList{u"/broken.png"_s} << Icon::Error << Black;
        QTest::newRow("http error") << u"/missing.png"_s << u"unknown"_s << QStringList{u"/missing.png"_s} << Icon::Error << Magenta;
        QTest::newRow("redirect") << u"/moved"_s << u"unknown"_s << QStringList{u"/moved"_s, u"/blue.png"_s} << Icon::Ready << Blue;
        // One request is enough to see that the reply points back to the address it came from, so
        // the server is not asked a second time.
        QTest::newRow("redirect to itself") << u"/self"_s << u"unknown"_s << QStringList{u"/self"_s} << Icon::Error << Magenta;
        QTest::newRow("endless redirects") << u"/hop/0"_s << u"unknown"_s << hops.split(u',') << Icon::Error << Magenta;
        // The https addresses are not answered by the local server, so its list holds just what
        // was fetched over plain http.
        QTest::newRow("to https") << u"/secure"_s << u"unknown"_s << QStringList{u"/secure"_s} << Icon::Ready << Blue;
        QTest::newRow("https") << u"https://secure.test/image.png"_s << u"unknown"_s << QStringList() << Icon::Ready << Blue;
        QTest::newRow("https to https") << u"https://secure.test/r?to=https://secure.test/image.png"_s << u"unknown"_s << QStringList() << Icon::Ready
                                        << Blue;
        // The empty list is the point of this row: a redirect from https down to http must end in
        // Error without the http address being asked.
        QTest::newRow("https to http") << toServer << u"unknown"_s << QStringList() << Icon::Error << Magenta;
    }

    // Failures end in Error with the fallback, and nothing is fetched again.
    void networkOutcomes()
    {
        QFETCH(QString, source);
        QFETCH(QString, fallback);
        QFETCH(Icon::Status, status);

        ImageServer server;
        QVERIFY(server.isListening());
        server.handler = [](const QString &path) -> ImageServer::Response {
            if (path == "/blue.png"_L1) {
                return {200, pngData(filledImage(QSize(16, 16), Blue)), {}};
            }
            if (path == "/broken.png"_L1) {
                return {200, "not an image", {}};
            }
            if (path == "/moved"_L1) {
                return {302, {}, "/blue.png"};
            }
            if (path == "/self"_L1) {
                return {302, {}, "/self"};
            }
            if (path == "/secure"_L1) {
                return {301, {}, "https://secure.test/image.png"};
            }
            if (path.startsWith("/hop/"_L1)) {
                // The first five characters are "/hop/", so mid(5) leaves the number: "/hop/3"
                // leads to "/hop/4".
                return {302, {}, "/hop/" + QByteArray::number(path.mid(5).toInt() + 1)};
            }
            // The 404 comes with a proper blue image as its body. The magenta pixel expected for
            // it shows that the HTTP status decides and not whether the body can be decoded.
            return {404, pngData(filledImage(QSize(16, 16), Blue)), {}};
        };
        // A source that starts with a slash is a path on the local server and gets its address in
        // front. The others are complete except for the port.
        if (source.startsWith(u'/')) {
            source = server.url(source).toString();
        } else {
            source.replace(u"{port}"_s, QString::number(server.serverPort()));
        }

        IconScene scene;
        QVERIFY(scene.loaded);
        scene.icon->setFallback(fallback);
        // Attached before the source is set, so that the step to Loading is counted too.
        QSignalSpy statusSpy(scene.icon, &Icon::statusChanged);
        scene.icon->setSource(source);
        QTRY_COMPARE(scene.icon->status(), status);

        // More polishes fetch nothing more.
        scene.frame();
        scene.icon->setWidth(40);
        scene.frame();
        scene.icon->setWidth(32);
        scene.frame();
        // A request too many would reach the server through the event loop. The wait gives it time
        // to show up in the list before that is compared.
        QTest::qWait(50);
        QTEST(server.requests, "requests");
        QCOMPARE(scene.icon->status(), status);
        // Loading, then the outcome, and nothing in between.
        QCOMPARE(statusSpy.count(), 2);
        QTEST(scene.image.pixelColor(16, 16), "pixel");
    }

    // A download for an earlier source never fills the current one.
    void networkSourceChange()
    {
        ImageServer server;
        QVERIFY(server.isListening());
        server.handler = [](const QString &path) {
            return ImageServer::Response{200, pngData(filledImage(QSize(16, 16), path == "/red.png"_L1 ? Red : Green)), {}};
        };
        server.hold = true;

        IconScene scene;
        QVERIFY(scene.loaded);
        scene.icon->setSource(server.url(u"/red.png"_s));
        scene.frame();
        // The first download has to be really under way before the source changes. Otherwise it
        // might never start, and no stale reply would be there to test with.
        QTRY_COMPARE(server.requests.size(), 1);
        scene.icon->setSource(server.url(u"/green.png"_s));
        scene.frame();
        QTRY_COMPARE(server.requests.size(), 2);
        server.release();
        QTRY_COMPARE(scene.icon->status(), Icon::Ready);
        scene.frame();
        COMPARE_PIXEL(scene.image, 16, 16, Green);
        // Gives a late red reply time to arrive. The second look then shows that it did not
        // replace the green image.
        QTest::qWait(50);
        scene.frame();
        COMPARE_PIXEL(scene.image, 16, 16, Green);
    }

    // Without an engine there is no provider, no network and no Units.
    void withoutEngine()
    {
        QQuickWindow window;
        window.resize(100, 100);
        // Made in C++ and not by QML, which is why the item belongs to no engine. It is declared
        // after the window and so destroyed before it.
        ProbeIcon icon;
        icon.setParentItem(window.contentItem());
        icon.setSize(QSizeF(40, 40));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        icon.setSource(u"image://colors/red"_s);
        QVERIFY(QQuickTest::qWaitForPolish(&icon));
        // Without an engine there is nobody to ask for the image. This source and the http one
        // below stay in Loading and do not turn into an Error.
        QCOMPARE(icon.status(), Icon::Loading);

        icon.setSource(u"http://127.0.0.1:1/icon.png"_s);
        QVERIFY(QQuickTest::qWaitForPolish(&icon));
        QCOMPARE(icon.status(), Icon::Loading);

        // Without Units the size is not rounded to an icon size.
        icon.setSource(filledImage(QSize(64, 32), Blue));
        QVERIFY(QQuickTest::qWaitForPolish(&icon));
        QCOMPARE(icon.status(), Icon::Ready);
        // The 64x32 image is fitted to the full width of 40, and the height follows as 40 * 32 /
        // 64 = 20. Rounding to an icon size would have given 32x16.
        QCOMPARE(icon.paintedWidth(), 40.0);
        QCOMPARE(icon.paintedHeight(), 20.0);
    }

    void paintedSize_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QSizeF>("painted");
        QTest::addColumn<QRectF>("rect");

        // The item's 30 pixels are rounded down to the icon size 22, and the image is centred at
        // (30 - 22) / 2 = 4.
        QTest::newRow("30, square image") << QByteArray("width: 30; height: 30") << QSize(64, 64) << QSizeF(22, 22) << QRectF(4, 4, 22, 22);
        QTest::newRow("40, wide image") << QByteArray("width: 40; height: 40") << QSize(100, 50) << QSizeF(32, 16) << QRectF(4, 12, 32, 16);
        // The painted size and the rectangle drawn are separate values. For this tall image the
        // item reports 32x32, while the node covers 16x32 at x = (40 - 16) / 2 = 12.
        QTest::newRow("40, tall image") << QByteArray("width: 40; height: 40") << QSize(50, 100) << QSizeF(32, 32) << QRectF(12, 4, 16, 32);
        // The exact height is 32 * 30 / 100 = 9.6. The rectangle keeps it, while the painted
        // height is reported as 10, and the offset agrees with the rounded value: (40 - 10) / 2 =
        // 15.
        QTest::newRow("40, fractional height") << QByteArray("width: 40; height: 40") << QSize(100, 30) << QSizeF(32, 10) << QRectF(4, 15, 32, 9.6);
        QTest::newRow("icon size, not rounded") << QByteArray("width: 32; height: 32; roundToIconSize: false") << QSize(100, 50) << QSizeF(32, 32)
                                                << QRectF(0, 8, 32, 16);
        QTest::newRow("not rounded") << QByteArray("width: 40; height: 40; roundToIconSize: false") << QSize(64, 32) << QSizeF(40, 20)
                                     << QRectF(0, 10, 40, 20);
        // No height is given, so the implicit 32 applies and the offset is (32 - 20) / 2 = 6.
        QTest::newRow("not rounded, implicit height") << QByteArray("width: 40; roundToIconSize: false") << QSize(64, 32) << QSizeF(40, 20)
                                                      << QRectF(0, 6, 40, 20);
        QTest::newRow("not rounded, image fits") << QByteArray("width: 64; height: 32; roundToIconSize: false") << QSize(64, 32) << QSizeF(64, 32)
                                                 << QRectF(0, 0, 64, 32);
    }

    void paintedSize()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QSize, imageSize);
        QFETCH(QSizeF, painted);

        IconScene scene("ProbeIcon { " + qml + " }");
        QVERIFY(scene.loaded);
        scene.icon->setSource(filledImage(imageSize, Blue));
        const ProbeIcon::Frame frame = scene.frame();
        QCOMPARE(scene.icon->paintedWidth(), painted.width());
        QCOMPARE(scene.icon->paintedHeight(), painted.height());
        // One rectangle means one image node, so a second image drawn over or under the first
        // would be noticed.
        QCOMPARE(frame.rects.size(), 1);
        QTEST(frame.rects.value(0), "rect");
    }

    void paintedAreaChanged()
    {
        // At its rounded icon size the item notifies at every recomputation.
        IconScene atIconSize;
        QVERIFY(atIconSize.loaded);
        atIconSize.icon->setSource(filledImage(QSize(64, 32), Blue));
        atIconSize.frame();
        // Attached after the first frame, so the signals of the initial layout are not counted.
        QSignalSpy iconSizeSpy(atIconSize.icon, &Icon::paintedAreaChanged);
        atIconSize.icon->setSelected(true);
        atIconSize.frame();
        QCOMPARE(iconSizeSpy.count(), 1);

        // Otherwise only on a change.
        IconScene larger("ProbeIcon { width: 40; height: 40 }");
        QVERIFY(larger.loaded);
        larger.icon->setSource(filledImage(QSize(64, 32), Blue));
        larger.frame();
        QSignalSpy spy(larger.icon, &Icon::paintedAreaChanged);
        larger.icon->setSelected(true);
        larger.frame();
        QCOMPARE(spy.count(), 0);

        larger.icon->setRoundToIconSize(false);
        // Switching the rounding off recomputes the area within the setter, so the signal and the
        // new size, 40 wide and 40 * 32 / 64 = 20 high, are there before another frame.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(larger.icon->paintedWidth(), 40.0);
        QCOMPARE(larger.icon->paintedHeight(), 20.0);
        const ProbeIcon::Frame frame = larger.frame();
        QCOMPARE(frame.rects, QList<QRectF>{QRectF(0, 10, 40, 20)});

        larger.icon->setSize(QSizeF(60, 60));
        // Both dimensions change, yet they are announced by one signal. The 2:1 image now measures
        // 60x30.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(larger.icon->paintedWidth(), 60.0);
        QCOMPARE(larger.icon->paintedHeight(), 30.0);
    }

    // Smaller than a pixel there is no image to make a texture of.
    void subPixelSize_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("narrow") << QSizeF(0.5, 32);
        QTest::newRow("flat") << QSizeF(32, 0.5);
        QTest::newRow("both") << QSizeF(0.9, 0.9);
    }

    void subPixelSize()
    {
        QFETCH(QSizeF, size);
        IconScene scene(QByteArray("ProbeIcon { width: ") + QByteArray::number(size.width()) + "; height: " + QByteArray::number(size.height()) + " }");
        QVERIFY(scene.loaded);
        scene.icon->setSource(u"document-open"_s);
        ProbeIcon::Frame frame = scene.frame();
        // Makes sure the item was processed for a frame at all. Without this, a missing node could
        // just mean that nothing had been rendered yet.
        QVERIFY(scene.icon->frames() > 0);
        QVERIFY(!frame.hasNode);

        // Once large enough it shows the icon.
        scene.icon->setSize(QSizeF(32, 32));
        frame = scene.frame();
        QVERIFY(frame.hasNode);
        COMPARE_PIXEL(scene.image, 16, 16, Red);

        // Shrunk again it keeps its image rather than losing it.
        scene.icon->setSize(size);
        // The source changes while the item is too small to show it. The old node has to survive
        // that, and the result for the new name, the magenta fallback, appears once the item has
        // grown again.
        scene.icon->setSource(u"no-such-icon"_s);
        frame = scene.frame();
        QVERIFY(frame.hasNode);
        scene.icon->setSize(QSizeF(32, 32));
        scene.frame();
        COMPARE_PIXEL(scene.image, 16, 16, Magenta);
    }

    void clearedSource()
    {
        IconScene scene;
        QVERIFY(scene.loaded);
        scene.icon->setSource(u"document-open"_s);
        // A node has to exist first, so that its absence after clearing proves it was removed.
        QVERIFY(scene.frame().hasNode);
        scene.icon->setSource(QVariant());
        const ProbeIcon::Frame frame = scene.frame();
        QVERIFY(!frame.hasNode);
        // Clearing ends in Ready and does not return to Null, although valid() is false again.
        QCOMPARE(scene.icon->status(), Icon::Ready);
        QVERIFY(!scene.icon->valid());
        COMPARE_PIXEL(scene.image, 16, 16, Black);
    }

    // Files that are not regular end in Error at once, with the fallback:
    // opening a FIFO would wait for a writer, a device might never end.
    void nonRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("asUrl");
        QTest::newRow("fifo, file url") << u"fifo"_s << true;
        QTest::newRow("fifo, path") << u"fifo"_s << false;
        QTest::newRow("device") << u"device"_s << false;
        QTest::newRow("folder") << u"folder"_s << true;
    }

    void nonRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, asUrl);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString path = folder.filePath(u"icon.png"_s);
        // Declared after the folder and so destroyed before it: the thread has stopped by the time
        // the FIFO is removed. For the kinds without a FIFO the pointer stays null.
        std::unique_ptr<FifoWatchdog> watchdog;
        if (kind == "fifo"_L1) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            watchdog = std::make_unique<FifoWatchdog>(path);
        } else if (kind == "device"_L1) {
            path = u"/dev/null"_s;
        } else {
            QVERIFY(QDir().mkdir(path));
        }

        IconScene scene;
        QVERIFY(scene.loaded);
        // Takes in one matching warning, and fails the test if none comes. A second one would fail
        // through init(), which is how the resize at the end proves that the message is not
        // repeated.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Icon: not reading .*: it is not a regular file$"_s));
        QElapsedTimer timer;
        timer.start();
        scene.icon->setSource(asUrl ? QUrl::fromLocalFile(path).toString() : path);
        scene.frame();
        QVERIFY2(timer.elapsed() < 2000, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
        QCOMPARE(scene.icon->status(), Icon::Error);
        COMPARE_PIXEL(scene.image, 16, 16, Magenta);

        // Said once per source.
        scene.icon->setSize(QSizeF(48, 48));
        scene.frame();
        QCOMPARE(scene.icon->status(), Icon::Error);
    }

    // An image beyond what the window can texture (8192 per side without a
    // GPU) is made, or scaled down, to fit with its aspect ratio kept, and
    // said once per item.
    void oversizedImages_data()
    {
        QTest::addColumn<QSizeF>("itemSize");
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QSize>("textureSize");
        QTest::addColumn<bool>("warns");

        // Fitting 20000 into 8192 scales the height to 4 * 8192 / 20000 = 1.6, and the fraction is
        // dropped, leaving 1.
        QTest::newRow("wide colour") << QSizeF(20000, 4) << QVariant(Blue) << QSize(8192, 1) << true;
        // Here the height is the limit: 3 * 8192 / 9000.5 = 2.7, which becomes 2.
        QTest::newRow("tall brush") << QSizeF(3, 9000.5) << QVariant(QBrush(Blue)) << QSize(2, 8192) << true;
        // A width of 1e30 does not fit into an int, so it has to be limited before it is
        // converted. The scaled height would be practically zero, yet the texture keeps at least
        // one pixel.
        QTest::newRow("1e30 wide colour") << QSizeF(1e30, 4) << QVariant(Blue) << QSize(8192, 1) << true;
        // Exactly 8192 is still allowed: the size is taken as it is and no warning is given.
        QTest::newRow("colour at the limit") << QSizeF(8192, 2) << QVariant(Blue) << QSize(8192, 2) << false;
        // An image given as a value is limited by its own size, whatever the size of the item: 20
        // * 8192 / 10000 = 16.4, which becomes 16.
        QTest::newRow("image value") << QSizeF(32, 32) << QVariant(filledImage(QSize(10000, 20), Green)) << QSize(8192, 16) << true;
    }

    void oversizedImages()
    {
        QFETCH(QSizeF, itemSize);
        QFETCH(QVariant, source);
        QFETCH(bool, warns);

        IconScene scene("TextureProbeIcon {}");
        QVERIFY(scene.loaded);
        // The cast is unchecked and relies on the QML above having a TextureProbeIcon as its root.
        auto icon = static_cast<TextureProbeIcon *>(scene.icon);
        if (warns) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"^Icon: a \\d+x\\d+ image is larger than the window can texture; drawing it at most 8192 pixels per side$"_s));
        }
        icon->setSize(itemSize);
        icon->setSource(source);
        scene.frame();
        QCOMPARE(icon->status(), Icon::Ready);
        QTEST(icon->textureSize(), "textureSize");

        // Once per item.
        if (warns) {
            // A new width makes the icon compute its image again. No further message is announced
            // here, so a second warning would fail the test.
            icon->setWidth(itemSize.width() + 1000);
            scene.frame();
            QVERIFY(icon->textureSize().width() <= 8192 && icon->textureSize().height() <= 8192);
        }
    }

    // A colour in a 40000x40000 item costs one 8192x8192 image (256 MiB)
    // and its texture, not the 6 GB of an image of the item's size.
    void hugeColorMemory()
    {
        IconScene scene("TextureProbeIcon { width: 40000; height: 40000 }");
        QVERIFY(scene.loaded);
        auto icon = static_cast<TextureProbeIcon *>(scene.icon);
        // An earlier test may have used more memory than this one does, and its peak would hide
        // any growth. Where the mark can't be reset, the measurement would mean nothing and the
        // test is skipped.
        if (!resetPeakMemory()) {
            QSKIP("The peak memory of the process cannot be reset here");
        }
        const qint64 before = peakMemory();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Icon: a 40000x40000 image is larger than the window can texture"_s));
        icon->setSource(QColor(Blue));
        scene.frame();
        const qint64 growth = peakMemory() - before;
        QCOMPARE(icon->textureSize(), QSize(8192, 8192));
        // The growth is counted in MiB. The limit leaves room for the 256 MiB image, its texture
        // and the grab, and is far below the 40000 * 40000 * 4 bytes, about 6100 MiB, of a
        // full-size image.
        QVERIFY2(growth < 1024, qPrintable(u"the peak grew by %1 MiB"_s.arg(growth)));
    }
};

// Supplies main() with an application object. The generated file is included after it because the
// test class, with its Q_OBJECT, is declared in a source file and not in a header.
QTEST_MAIN(IconTest)
#include "tst_icon.moc"
