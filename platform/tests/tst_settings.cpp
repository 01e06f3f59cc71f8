/*
 * Exercises the platform settings object, the watchers that feed it, the input method relay and
 * the per-engine QML singletons. Before each test function or data row, the configuration home
 * moves to a fresh folder, so a test controls the settings file by writing it before it creates
 * its own Settings object. Changes then arrive through setters, watcher signals or an
 * application-wide event filter, and signal spies count what is announced. The watchers are shared
 * by the whole process and are not reset between tests, so a test that switches one must put it
 * back.
 */
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTouchEvent>
#include <QWheelEvent>

#include "inputmethod.h"
#include "settings.h"
#include "smoothscrollwatcher.h"
#include "tabletmodechangedevent.h"
#include "tabletmodewatcher.h"
#include "virtualkeyboardwatcher.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Platform;

namespace
{
// Calls the watcher by method name through the meta-object, with a bool argument matching the
// signature. A failed QVERIFY here returns from this helper only; the calling test is marked as
// failed but carries on.
void setSmoothScrollWatcher(bool enabled)
{
    QVERIFY(QMetaObject::invokeMethod(SmoothScrollWatcher::self(), "setEnabled", Q_ARG(bool, enabled)));
}
}

class SettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init(). Pointing the system-wide search path at an empty folder
    // keeps the machine's own configuration from supplying values when a test writes no file.
    void initTestCase()
    {
        QVERIFY(m_systemConfig.isValid());
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_systemConfig.path()));
    }

    void init()
    {
        // The setting lasts for the current test function only, which is why it is made again here
        // and not once in initTestCase().
        QTest::failOnWarning();
        // A new folder each time: QSettings caches what it read per path.
        m_configHome = std::make_unique<QTemporaryDir>();
        QVERIFY(m_configHome->isValid());
        // Must be set before a test creates Settings, since globalsPath() places the test's file
        // in this same folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome->path()));
    }

    // The window icon belongs to the application and outlives a test, while
    // applicationWindowIcon() expects to start without one.
    void cleanup()
    {
        QGuiApplication::setWindowIcon({});
    }

    void globals_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("scrollLines");
        QTest::addColumn<bool>("smoothScroll");

        // A null array means that no file is written, while the empty but non-null one in the next
        // row creates a file of zero bytes. Both give the defaults, 3 lines and smooth scrolling
        // on.
        QTest::newRow("no file") << QByteArray() << 3 << true;
        QTest::newRow("empty file") << QByteArray("") << 3 << true;
        QTest::newRow("other group") << QByteArray("[General]\nWheelScrollLines=7\nSmoothScroll=false\n") << 3 << true;
        // Values below 1 are raised to 1, so 0 and -4 both give 1. Text that is no number also
        // ends at 1, not at the default of 3, which applies when the key is absent from the group.
        QTest::newRow("lines 0") << QByteArray("[Vyx]\nWheelScrollLines=0\n") << 1 << true;
        QTest::newRow("lines -4") << QByteArray("[Vyx]\nWheelScrollLines=-4\n") << 1 << true;
        QTest::newRow("lines 1") << QByteArray("[Vyx]\nWheelScrollLines=1\n") << 1 << true;
        QTest::newRow("lines 7") << QByteArray("[Vyx]\nWheelScrollLines=7\n") << 7 << true;
        QTest::newRow("lines unreadable") << QByteArray("[Vyx]\nWheelScrollLines=many\n") << 1 << true;
        QTest::newRow("smooth false") << QByteArray("[Vyx]\nSmoothScroll=false\n") << 3 << false;
        QTest::newRow("both") << QByteArray("[Vyx]\nWheelScrollLines=5\nSmoothScroll=false\n") << 5 << false;
    }

    void globals()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, scrollLines);
        QFETCH(bool, smoothScroll);

        // isNull() and not isEmpty() decides here, because the empty file row must still create
        // its file. The QFile goes out of scope with this block, which flushes and closes it
        // before Settings is created.
        if (!contents.isNull()) {
            QFile file(globalsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }

        Settings settings;
        QCOMPARE(settings.mouseWheelScrollLines(), scrollLines);
        QCOMPARE(settings.smoothScroll(), smoothScroll);
    }

    void smoothScrollFollowsWatcher()
    {
        QFile file(globalsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Vyx]\nSmoothScroll=false\n");
        // The file object lives until the end of the test, so it is closed by hand to get the text
        // onto disk before Settings reads it.
        file.close();

        Settings settings;
        QSignalSpy changed(&settings, &Settings::smoothScrollChanged);
        QSignalSpy watcherChanged(SmoothScrollWatcher::self(), &SmoothScrollWatcher::enabledChanged);
        // The file's value wins at the start, even though the watcher is enabled at this point.
        // Only a later report from the watcher replaces it.
        QVERIFY(!settings.smoothScroll());

        setSmoothScrollWatcher(true);
        QVERIFY(settings.smoothScroll());
        QCOMPARE(changed.count(), 1);

        // The watcher announces every report, and Settings passes each on.
        setSmoothScrollWatcher(true);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(watcherChanged.count(), 2);
        QCOMPARE(watcherChanged.last().at(0).toBool(), true);

        // The third report brings the count to 3: one for the change to true, one for the repeated
        // true and one for this change to false.
        setSmoothScrollWatcher(false);
        QVERIFY(!settings.smoothScroll());
        QVERIFY(!SmoothScrollWatcher::self()->isEnabled());
        QCOMPARE(changed.count(), 3);

        // Puts the shared watcher back to enabled, which valuesOfThisSystem() checks later in the
        // same process.
        setSmoothScrollWatcher(true);
    }

    void valuesOfThisSystem()
    {
        Settings settings;
        QVERIFY(settings.isTabletModeAvailable());
        QVERIFY(settings.isMobile());
        QVERIFY(settings.tabletMode());
        // No touch event has been sent. The value is true because tablet mode is on, as
        // transientTouchInput() shows in detail.
        QVERIFY(settings.hasTransientTouchInput());
        QVERIFY(settings.style().isEmpty());
        // The offscreen platform theme makes no native menu bars.
        QVERIFY(!settings.hasPlatformMenuBar());

        auto *watcher = TabletModeWatcher::self();
        QVERIFY(watcher);
        QCOMPARE(TabletModeWatcher::self(), watcher);
        QVERIFY(watcher->isTabletModeAvailable());
        QVERIFY(watcher->isTabletMode());
        // The event type has to lie in the range Qt leaves to applications, or it could collide
        // with one of Qt's own events.
        QVERIFY(TabletModeChangedEvent::type >= QEvent::User);
        QVERIFY(TabletModeChangedEvent::type <= QEvent::MaxUser);
        const TabletModeChangedEvent event(false);
        // The static member named type hides the inherited function of that name, so the call has
        // to be qualified with QEvent.
        QCOMPARE(int(event.QEvent::type()), TabletModeChangedEvent::type);
        QVERIFY(!event.tabletMode);

        QVERIFY(SmoothScrollWatcher::self()->isEnabled());
    }

    // The framework's version is the package's; the Qt it was built
    // against is the one of the build, not the one it runs on.
    void information()
    {
        Settings settings;
        // The order of the entries matters as well as their text. The second one holds only when
        // the test runs on the offscreen platform plugin.
        const QStringList expected = {
            u"Vyx Frameworks "_s + QStringLiteral(TESSARYN_PACKAGE_VERSION),
            u"The offscreen windowing system"_s,
            u"Qt %1 (built against %2)"_s.arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
        };
        QCOMPARE(settings.information(), expected);
        // Reads the same list by property name, the way QML reaches it.
        QCOMPARE(settings.property("information").toStringList(), expected);
    }

    void applicationWindowIcon()
    {
        Settings settings;
        // Without an icon the result is an invalid QVariant, not a valid one that wraps a null
        // QIcon.
        QVERIFY(!settings.applicationWindowIcon().isValid());

        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        QGuiApplication::setWindowIcon(QIcon(pixmap));
        const QVariant icon = settings.applicationWindowIcon();
        QCOMPARE(icon.metaType(), QMetaType::fromType<QIcon>());
        // QIcon has no equality operator, so matching cache keys show that both refer to the same
        // icon data.
        QCOMPARE(icon.value<QIcon>().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    }

    void setters()
    {
        Settings settings;
        QSignalSpy availableChanged(&settings, &Settings::tabletModeAvailableChanged);
        QSignalSpy mobileChanged(&settings, &Settings::isMobileChanged);
        QSignalSpy tabletChanged(&settings, &Settings::tabletModeChanged);

        // All three values start as true, so setting true again is no change and must stay silent.
        // The calls with false below then announce one change each.
        settings.setTabletModeAvailable(true);
        settings.setIsMobile(true);
        settings.setTabletMode(true);
        QCOMPARE(availableChanged.count(), 0);
        QCOMPARE(mobileChanged.count(), 0);
        QCOMPARE(tabletChanged.count(), 0);

        settings.setTabletModeAvailable(false);
        settings.setIsMobile(false);
        settings.setTabletMode(false);
        QVERIFY(!settings.isTabletModeAvailable());
        QVERIFY(!settings.isMobile());
        QVERIFY(!settings.tabletMode());
        QCOMPARE(availableChanged.count(), 1);
        QCOMPARE(mobileChanged.count(), 1);
        QCOMPARE(tabletChanged.count(), 1);

        settings.setStyle(u"Material"_s);
        QCOMPARE(settings.style(), u"Material"_s);
    }

    void followsTabletModeWatcher()
    {
        Settings settings;
        QSignalSpy availableChanged(&settings, &Settings::tabletModeAvailableChanged);
        QSignalSpy tabletChanged(&settings, &Settings::tabletModeChanged);
        auto *watcher = TabletModeWatcher::self();

        // Emitting the watcher's signal directly runs the connected Settings code without
        // switching the watcher itself, so the following tests still start with tablet mode on.
        Q_EMIT watcher->tabletModeChanged(false);
        QVERIFY(!settings.tabletMode());
        QCOMPARE(tabletChanged.count(), 1);
        Q_EMIT watcher->tabletModeAvailableChanged(false);
        QVERIFY(!settings.isTabletModeAvailable());
        QCOMPARE(availableChanged.count(), 1);
    }

    void transientTouchInput()
    {
        Settings settings;
        // Tablet mode starts on and would hold the touch value at true, so it is turned off to
        // expose the flag that input events drive.
        settings.setTabletMode(false);
        QVERIFY(!settings.hasTransientTouchInput());
        // A filter on the application sees events sent to any object in its thread, so the plain
        // QObject below is enough as a receiver.
        qApp->installEventFilter(&settings);
        QSignalSpy changed(&settings, &Settings::hasTransientTouchInputChanged);
        QObject target;

        // The event is borrowed from the owning pointers below, and touch is the value expected
        // after it was delivered. sendEvent() takes no ownership, so one event can serve several
        // steps.
        struct Step {
            const char *name;
            QEvent *event;
            bool touch;
        };
        const QPointF origin;
        const std::unique_ptr<QEvent> touch(touchBegin());
        const std::unique_ptr<QEvent> wheel(new QWheelEvent(origin, origin, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
        const std::unique_ptr<QEvent> press(mouse(QEvent::MouseButtonPress, Qt::MouseEventNotSynthesized));
        const std::unique_ptr<QEvent> move(mouse(QEvent::MouseMove, Qt::MouseEventNotSynthesized));
        const std::unique_ptr<QEvent> touchPress(mouse(QEvent::MouseButtonPress, Qt::MouseEventSynthesizedBySystem));
        const std::unique_ptr<QEvent> touchMove(mouse(QEvent::MouseMove, Qt::MouseEventSynthesizedByQt));
        const std::unique_ptr<QEvent> release(mouse(QEvent::MouseButtonRelease, Qt::MouseEventNotSynthesized));

        // A touch sets the flag, and a wheel turn or a genuine mouse press or move clears it.
        // Mouse events synthesized from touch change nothing, and neither does a release. The
        // value flips at the first touch, the mouse move, the second touch, the wheel, the third
        // touch and the first genuine press, which makes 6 signals; the second press adds none.
        const Step steps[] = {
            {"synthesized press at start", touchPress.get(), false},
            {"touch begin", touch.get(), true},
            {"synthesized press", touchPress.get(), true},
            {"synthesized move", touchMove.get(), true},
            {"release", release.get(), true},
            {"mouse move", move.get(), false},
            {"touch begin again", touch.get(), true},
            {"wheel", wheel.get(), false},
            {"touch begin once more", touch.get(), true},
            {"mouse press", press.get(), false},
            {"second mouse press", press.get(), false},
        };
        bool previous = false;
        int expectedSignals = 0;
        for (const Step &step : steps) {
            QCoreApplication::sendEvent(&target, step.event);
            if (step.touch != previous) {
                ++expectedSignals;
            }
            previous = step.touch;
            QVERIFY2(settings.hasTransientTouchInput() == step.touch, step.name);
            QVERIFY2(changed.count() == expectedSignals, step.name);
        }

        // Tablet mode masks the flag: nothing shows and nothing is announced.
        settings.setTabletMode(true);
        // The last step left the flag false, so entering tablet mode turns the visible value true
        // and brings the count from 6 to 7.
        QCOMPARE(changed.count(), ++expectedSignals);
        for (QEvent *event : {touch.get(), wheel.get(), touch.get(), press.get()}) {
            QCoreApplication::sendEvent(&target, event);
            QVERIFY(settings.hasTransientTouchInput());
        }
        QCOMPARE(changed.count(), expectedSignals);

        // Leaving tablet mode with the latest input a touch keeps the value.
        QCoreApplication::sendEvent(&target, touch.get());
        settings.setTabletMode(false);
        QVERIFY(settings.hasTransientTouchInput());
        QCOMPARE(changed.count(), expectedSignals);

        qApp->removeEventFilter(&settings);
    }

    void tabletModeFlagsTouchInput_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("announced");
        // With the mouse as latest input, the value goes from false to true and back, giving 1 and
        // then 2 signals. With touch it is true throughout, so the count stays 0.
        QTest::newRow("latest input mouse") << false << true;
        QTest::newRow("latest input touch") << true << false;
    }

    void tabletModeFlagsTouchInput()
    {
        QFETCH(bool, touch);
        QFETCH(bool, announced);
        Settings settings;
        settings.setTabletMode(false);
        settings.setTransientTouchInput(touch);
        // The spy is created after the starting state is set up, so those first calls are not
        // counted.
        QSignalSpy changed(&settings, &Settings::hasTransientTouchInputChanged);

        settings.setTabletMode(true);
        QVERIFY(settings.hasTransientTouchInput());
        QCOMPARE(changed.count(), announced ? 1 : 0);

        settings.setTabletMode(false);
        QCOMPARE(settings.hasTransientTouchInput(), touch);
        QCOMPARE(changed.count(), announced ? 2 : 0);
    }

    void inputMethod()
    {
        InputMethod inputMethod;
        QVERIFY(!inputMethod.available());
        QVERIFY(!inputMethod.enabled());
        QVERIFY(!inputMethod.active());
        QVERIFY(!inputMethod.visible());
        QVERIFY(!inputMethod.willShowOnActive());

        // Each watcher signal reaches the matching InputMethod signal.
        auto *watcher = VirtualKeyboardWatcher::self();
        QVERIFY(watcher);
        const QList<QByteArray> names = {"available", "enabled", "active", "visible", "willShowOnActive"};
        for (const QByteArray &name : names) {
            const QByteArray signal = name + "Changed()";
            // The leading 2 is the code that Qt's SIGNAL() macro puts before a signature, and the
            // string form of QSignalSpy needs it. For "available" the result is
            // "2availableChanged()".
            QSignalSpy spy(&inputMethod, ("2" + signal).constData());
            QVERIFY(spy.isValid());
            // Signals can be invoked by name like slots, but here the name goes without
            // parentheses, unlike the signature given to the spy.
            QVERIFY(QMetaObject::invokeMethod(watcher, (name + "Changed").constData()));
            QVERIFY2(spy.count() == 1, name.constData());
            // Only the notification is passed on: the signal carries no value, so the property
            // still reads false.
            QVERIFY2(!inputMethod.property(name.constData()).toBool(), name.constData());
        }
    }

    void singletonsPerEngine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("Settings") << u"Settings"_s;
        QTest::newRow("InputMethod") << u"InputMethod"_s;
    }

    void singletonsPerEngine()
    {
        QFETCH(QString, type);
        auto engine = std::make_unique<QQmlEngine>();
        // QPointer turns null when its object is destroyed, which lets the last check observe the
        // deletion without touching a dangling pointer.
        QPointer<QObject> instance = engine->singletonInstance<QObject *>(u"org.vyx.tessaryn.platform"_s, type);
        QVERIFY(instance);
        QCOMPARE(instance->metaObject()->className(), (u"Tessaryn::Platform::"_s + type).toLatin1());
        QCOMPARE(instance->parent(), nullptr);
        // A second request to the same engine returns the existing instance, whereas the other
        // engine below creates one of its own.
        QCOMPARE(engine->singletonInstance<QObject *>(u"org.vyx.tessaryn.platform"_s, type), instance.data());

        QQmlEngine other;
        QVERIFY(other.singletonInstance<QObject *>(u"org.vyx.tessaryn.platform"_s, type) != instance);

        // The singleton has no parent, yet it goes away together with the engine that created it.
        engine.reset();
        QVERIFY(!instance);
    }

private:
    // Valid only once init() has created the folder, and different for each test because that
    // folder is replaced.
    QString globalsPath() const
    {
        return QDir(m_configHome->path()).filePath(u"vyxglobals"_s);
    }

    // The device is created on the first call and shared by later ones. The caller owns the
    // returned event, which holds one pressed point with id 0.
    static QTouchEvent *touchBegin()
    {
        static QPointingDevice *device = QTest::createTouchDevice();
        return new QTouchEvent(QEvent::TouchBegin, device, Qt::NoModifier, {QEventPoint(0, QEventPoint::Pressed, {}, {})});
    }

    // The caller owns the event. Position and buttons are the same for every type, so the type and
    // the source are all that tells two of these events apart.
    static QMouseEvent *mouse(QEvent::Type type, Qt::MouseEventSource source)
    {
        const QPointF origin;
        return new QMouseEvent(type, origin, origin, origin, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, source);
    }

    // Held by pointer so that init() can replace it. The new folder is created before the old one
    // is deleted, so the two paths cannot be the same.
    std::unique_ptr<QTemporaryDir> m_configHome;
    QTemporaryDir m_systemConfig;
};

// The class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
