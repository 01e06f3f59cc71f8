/*
 * Tests how the theme definition is found, loaded and replaced by built-in defaults, and how
 * themes then pass colours on to QML bindings, palettes and Material objects. A normal run
 * executes BasicThemeTest, whose scenario() starts this same executable again once per data row.
 * In that child, main() registers the row's resource bundle if there is one and runs the single
 * BasicThemeScenarios slot named by the row. The row's tag is therefore slot name, bundle name and
 * command line argument at once, and the three must stay equal. The child answers through its exit
 * code and its totals line, which the parent checks.
 */
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include "basicthemedefinition.h"
#include "platformtheme.h"
#include "tessaryntestsupport.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Platform;

// The theme definition is loaded once per process, so every way of loading
// it runs in a child process of this executable, with the style's Theme.qml
// in a resource bundle of its own (THEME_SCENARIOS_DIR/<scenario>.rcc).
namespace
{
// Passing true creates the theme when the object has none yet, so a mere call can attach a theme
// to a plain item and set off its loading.
PlatformTheme *themeOf(QObject *object)
{
    return static_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}

// Returns null after printing the component's errors, so callers check the result before use. The
// component dies here while the object lives on, but the engine must outlive the object: tests
// declare the engine first so that it is destroyed last.
std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    // The QML text comes from the bytes, so nothing has to exist under this URL; it only serves as
    // the base for relative references and as the name in messages.
    component.setData(qml, QUrl(u"qrc:/scenario.qml"_s));
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        qCritical("%s", qPrintable(component.errorString()));
    }
    return object;
}

// Looks up a property that holds an object, not a QObject child by object name. An unknown
// property gives null.
QObject *child(QObject *root, const char *name)
{
    return root->property(name).value<QObject *>();
}

// Takes two lookups: first the attached object that the QML root exposes as a property, such as
// "lightMaterial", then the colour on it. Going through properties spares the test the attached
// object's C++ type.
QColor attachedColor(QObject *root, const char *attached, const char *property)
{
    return child(root, attached)->property(property).value<QColor>();
}

// The root stays on the default colour set, while the view turns inheritance off and picks its
// own, so one load checks two sets. The textColor property shows whether a QML binding sees the
// same value as the C++ getter.
const QByteArray s_themedItem = "import QtQuick\n"
                                "import org.vyx.tessaryn.platform\n"
                                "Item {\n"
                                "    readonly property color textColor: Theme.textColor\n"
                                "    readonly property Item view: Item { Theme.colorSet: Theme.View; Theme.inherit: false }\n"
                                "}\n";

// Only the defaults, whatever the file did wrong.
void verifyDefaults(QObject *root)
{
    // A failing QCOMPARE returns from this helper only, not from the test slot, so callers keep
    // this call as their last statement.
    PlatformTheme *theme = themeOf(root);
    QCOMPARE(theme->textColor(), QColor(u"#31363B"_s));
    QCOMPARE(theme->backgroundColor(), QColor(u"#EFF0F1"_s));
    QCOMPARE(themeOf(child(root, "view"))->backgroundColor(), QColor(u"#FCFCFC"_s));
    QCOMPARE(root->property("textColor").value<QColor>(), QColor(u"#31363B"_s));
}

// Expected word for word by the three scenarios whose file is found but cannot be used; a plain
// string given to ignoreMessage() has to match the whole message.
const QByteArray s_invalidThemeFile = "Invalid Theme file, using default Basic theme.";
}

// Each slot runs alone in its own child process and may assume that no theme definition has been
// loaded yet. A new slot also needs a row of the same name in scenario_data(), or it is never
// started.
class BasicThemeScenarios : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before init(), so warnings printed here do not yet count as failures. It adds one to
    // the passes that the parent expects in the totals line.
    void initTestCase()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
    }

    // Set before each test function because QTest drops the setting when a function ends. Any
    // warning a slot does not announce with ignoreMessage() beforehand then fails it.
    void init()
    {
        QTest::failOnWarning();
    }

    // No style folder holds a Theme.qml.
    void missing()
    {
        // The second expected message is a debug one. With its category switched off it would not
        // be printed, and QTest fails a test whose announced message does not arrive.
        QLoggingCategory::setFilterRules(u"wexo.tessaryn.platform.debug=true"_s);
        QQmlEngine engine;
        QTest::ignoreMessage(QtWarningMsg, "Requested an unexisting component \"Theme.qml\"");
        QTest::ignoreMessage(QtDebugMsg, "No Theme file found, using default Basic theme");
        // Creating the item attaches the first theme and thereby triggers the load, so the
        // expected messages have to be announced above this line.
        const auto root = create(engine, s_themedItem);
        QVERIFY(root);
        verifyDefaults(root.get());
    }

    // Exactly one warning is expected: the file gets as far as being instantiated without a QML
    // error, and only its result is turned down.
    void invalidRoot()
    {
        QQmlEngine engine;
        QTest::ignoreMessage(QtWarningMsg, s_invalidThemeFile.constData());
        const auto root = create(engine, s_themedItem);
        QVERIFY(root);
        verifyDefaults(root.get());
    }

    // Here the file compiles but its object cannot be made, so QML's own error has to appear next
    // to the general warning.
    void creationFails()
    {
        QQmlEngine engine;
        // A pattern, because the message begins with the file's location, which is left open here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Theme\\.qml:.*Required property unset was not initialized"_s));
        QTest::ignoreMessage(QtWarningMsg, s_invalidThemeFile.constData());
        const auto root = create(engine, s_themedItem);
        QVERIFY(root);
        verifyDefaults(root.get());
    }

    // A file that does not compile is reported, not taken for a missing one.
    void compileError()
    {
        QQmlEngine engine;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Theme\\.qml:4:5: Cannot assign to non-existent property \"noSuchColor\""_s));
        QTest::ignoreMessage(QtWarningMsg, s_invalidThemeFile.constData());
        const auto root = create(engine, s_themedItem);
        QVERIFY(root);
        verifyDefaults(root.get());
    }

    // The file attaches a theme to itself while it loads: the load runs
    // once, and that theme too ends up with the loaded colours.
    void reentrant()
    {
        QQmlEngine engine;
        // One call absorbs one message. If the file were loaded a second time, its message would
        // be printed again and fail the test as an unexpected warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"theme definition created"_s));
        const auto root = create(engine, s_themedItem);
        QVERIFY(root);
        // The getter has the loaded colour at once, but the binding below may have read an earlier
        // value during the load and is updated from the event loop, hence the retrying comparison.
        QCOMPARE(themeOf(root.get())->textColor(), QColor(u"#123456"_s));
        QTRY_COMPARE(root->property("textColor").value<QColor>(), QColor(u"#123456"_s));
    }

    // A theme without an engine has the built-in defaults until an engine
    // loads the style's file.
    void withoutEngine()
    {
        // An item made in C++ belongs to no QML engine, so its theme has nothing to load the file
        // with.
        std::unique_ptr<QQuickItem> plain(new QQuickItem);
        PlatformTheme *plainTheme = themeOf(plain.get());
        QCOMPARE(plainTheme->textColor(), QColor(u"#31363B"_s));
        QSignalSpy plainColorsSpy(plainTheme, &PlatformTheme::colorsChanged);
        // The theme's first notification arrives through the event loop. It is waited for here so
        // that the second one, counted below, can only come from the load.
        QTRY_COMPARE(plainColorsSpy.count(), 1);

        QQmlEngine engine;
        const auto root = create(engine, s_themedItem);
        QVERIFY(root);
        QCOMPARE(themeOf(root.get())->textColor(), QColor(u"#123456"_s));
        // The older theme has the new colours as soon as create() returns, although nobody touched
        // it; only its signal comes later. The spy is not reset, so the total goes from 1 to 2.
        QCOMPARE(plainTheme->textColor(), QColor(u"#123456"_s));
        QTRY_COMPARE(plainColorsSpy.count(), 2);
    }

    // The Material style's colours, and the items' Material attached
    // objects follow their themes.
    void material()
    {
        QQmlEngine engine;
        // The light and dark items supply reference colours, exposed as properties so that
        // attachedColor() can reach them. The synced item notes the theme background it sees at
        // each change of its Material foreground, which reveals when the sync happens.
        const auto root = create(engine,
                                 "import QtQuick\n"
                                 "import QtQuick.Controls.Material\n"
                                 "import org.vyx.tessaryn.platform\n"
                                 "Item {\n"
                                 "    readonly property Item light: Item {}\n"
                                 "    readonly property Item dark: Item { Material.theme: Material.Dark }\n"
                                 "    readonly property QtObject lightMaterial: light.Material\n"
                                 "    readonly property QtObject darkMaterial: dark.Material\n"
                                 "    readonly property Item synced: Item {\n"
                                 "        property list<color> backgroundsSeen\n"
                                 "        Theme.inherit: false\n"
                                 "        Material.onForegroundChanged: backgroundsSeen.push(Theme.backgroundColor)\n"
                                 "    }\n"
                                 "    readonly property QtObject syncedMaterial: synced.Material\n"
                                 "}\n");
        QVERIFY(root);
        PlatformTheme *theme = themeOf(root.get());
        // With the default colour set, text, background, highlight and active text come from
        // Material's foreground, background, accent and primary. Disabled text is the foreground
        // at 60% opacity, and link and positive colours are fixed values that do not come from
        // Material.
        const QColor foreground = attachedColor(root.get(), "lightMaterial", "foreground");
        QCOMPARE(theme->textColor(), foreground);
        QCOMPARE(theme->backgroundColor(), attachedColor(root.get(), "lightMaterial", "background"));
        QCOMPARE(theme->highlightColor(), attachedColor(root.get(), "lightMaterial", "accent"));
        QCOMPARE(theme->activeTextColor(), attachedColor(root.get(), "lightMaterial", "primary"));
        QCOMPARE(theme->disabledTextColor().rgb(), foreground.rgb());
        QCOMPARE(theme->disabledTextColor().alphaF(), 0.6f);
        QCOMPARE(theme->linkColor(), QColor(u"#2980B9"_s));
        QCOMPARE(theme->positiveTextColor(), QColor(u"#27AE60"_s));

        // The getters are read straight after each setter, without running the event loop, so a
        // change of colour set must take effect immediately.
        theme->setColorSet(PlatformTheme::View);
        QCOMPARE(theme->backgroundColor(), attachedColor(root.get(), "lightMaterial", "dialogColor"));
        QCOMPARE(theme->hoverColor(), attachedColor(root.get(), "lightMaterial", "listHighlightColor"));
        // Complementary and Header are compared with the dark item, although the default set
        // matches the light one.
        theme->setColorSet(PlatformTheme::Complementary);
        QCOMPARE(theme->textColor(), attachedColor(root.get(), "darkMaterial", "foreground"));
        QCOMPARE(theme->backgroundColor(), attachedColor(root.get(), "darkMaterial", "background"));
        theme->setColorSet(PlatformTheme::Header);
        QCOMPARE(theme->textColor(), attachedColor(root.get(), "darkMaterial", "primaryTextColor"));
        QCOMPARE(theme->backgroundColor(), attachedColor(root.get(), "darkMaterial", "primaryColor"));

        // Colour changes of a theme reach its item's Material object.
        QObject *synced = child(root.get(), "synced");
        QObject *syncedMaterial = child(root.get(), "syncedMaterial");
        PlatformTheme *syncedTheme = themeOf(synced);
        // Drops whatever was recorded while the item was being created, so that only the next
        // change of colour set is examined.
        synced->setProperty("backgroundsSeen", QVariantList());
        syncedTheme->setColorSet(PlatformTheme::Complementary);
        // Synced once the colour set is written whole, not colour by colour.
        const QVariantList backgroundsSeen = synced->property("backgroundsSeen").toList();
        // Without this check an empty list would skip the loop below and pass without having
        // tested anything.
        QVERIFY(!backgroundsSeen.isEmpty());
        for (const QVariant &seen : backgroundsSeen) {
            // Every recorded background has to be the final one. A sync in the middle of the
            // update would have recorded the old background next to the new foreground.
            QCOMPARE(seen.value<QColor>(), syncedTheme->backgroundColor());
        }
        QCOMPARE(syncedMaterial->property("theme").toInt(), 1); // Dark
        QCOMPARE(syncedMaterial->property("foreground").value<QColor>(), syncedTheme->textColor());
        QCOMPARE(syncedMaterial->property("background").value<QColor>(), syncedTheme->backgroundColor());
        syncedTheme->setColorSet(PlatformTheme::View);
        QCOMPARE(syncedMaterial->property("theme").toInt(), 0); // Light
        // A custom colour set by hand must reach Material's accent as well, not only colours that
        // come from a colour set.
        syncedTheme->setCustomHighlightColor(Qt::red);
        QCOMPARE(syncedMaterial->property("accent").value<QColor>(), QColor(Qt::red));

        // A theme alone on its record gets the colours, palette, signals and
        // Material sync of one whose record another theme shares.
        const QByteArray themed = "        property int colorsChanges\n"
                                  "        property int paletteChanges\n"
                                  "        readonly property int materialTheme: Material.theme\n"
                                  "        readonly property color materialForeground: Material.foreground\n"
                                  "        readonly property color materialBackground: Material.background\n"
                                  "        Theme.inherit: false\n"
                                  "        Theme.onColorsChanged: ++colorsChanges\n"
                                  "        Theme.onPaletteChanged: ++paletteChanges\n";
        // Both items get the same QML text; they differ only in the inheriting child, which makes
        // the first theme share its record.
        const auto pair = create(engine,
                                 "import QtQuick\n"
                                 "import QtQuick.Controls.Material\n"
                                 "import org.vyx.tessaryn.platform\n"
                                 "Item {\n"
                                 "    readonly property Item shared: Item {\n"
                                 + themed
                                 + "        Item { Theme.inherit: true }\n"
                                   "    }\n"
                                   "    readonly property Item alone: Item {\n"
                                 + themed
                                 + "    }\n"
                                   "}\n");
        QVERIFY(pair);
        QObject *shared = child(pair.get(), "shared");
        QObject *alone = child(pair.get(), "alone");
        themeOf(shared->findChild<QQuickItem *>());
        // Delivers the notifications still pending from creation, which would otherwise be added
        // to the first step's counts.
        QTest::qWait(0);
        // Neighbouring entries differ, so each step asks for another set than the step before.
        // Header comes up twice, reached from different sets.
        for (const PlatformTheme::ColorSet colorSet : {PlatformTheme::Header, PlatformTheme::Complementary, PlatformTheme::View, PlatformTheme::Header, PlatformTheme::Window}) {
            for (QObject *item : {shared, alone}) {
                // Reset at each step, so the counts compared further down belong to one change of
                // colour set.
                item->setProperty("colorsChanges", 0);
                item->setProperty("paletteChanges", 0);
                themeOf(item)->setColorSet(colorSet);
                // Read before the event loop runs, so the Material sync has to be immediate. Only
                // Complementary switches to Dark (1); Header stays on Light (0) even though its
                // colours match the dark item's above.
                QCOMPARE(item->property("materialTheme").toInt(), colorSet == PlatformTheme::Complementary ? 1 : 0);
                QCOMPARE(item->property("materialForeground").value<QColor>(), themeOf(item)->textColor());
                QCOMPARE(item->property("materialBackground").value<QColor>(), themeOf(item)->backgroundColor());
            }
            const QMetaObject *meta = &PlatformTheme::staticMetaObject;
            // Starts at propertyOffset() to leave out what QObject itself declares. Going through
            // the meta-object means a property added to PlatformTheme later is compared without a
            // change here.
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
                const QMetaProperty property = meta->property(i);
                QCOMPARE(property.read(themeOf(alone)), property.read(themeOf(shared)));
            }
            QCOMPARE(themeOf(alone)->palette(), themeOf(shared)->palette());
            // Unlike the Material sync, the change signals are delivered from the event loop, so
            // the counters are read only after it has run. Each setter call must end in one signal
            // of each kind.
            QTest::qWait(0);
            for (QObject *item : {shared, alone}) {
                QCOMPARE(item->property("colorsChanges").toInt(), 1);
                QCOMPARE(item->property("paletteChanges").toInt(), 1);
            }
        }
    }

    // The desktop style takes the system palette and follows its changes.
    void desktop()
    {
        QQmlEngine engine;
        const auto root = create(engine, s_themedItem);
        QVERIFY(root);
        PlatformTheme *theme = themeOf(root.get());
        PlatformTheme *viewTheme = themeOf(child(root.get(), "view"));
        // A copy: the changes made to it below reach the themes only through setPalette().
        QPalette palette = QGuiApplication::palette();
        QCOMPARE(theme->textColor(), palette.color(QPalette::Active, QPalette::WindowText));
        QCOMPARE(theme->backgroundColor(), palette.color(QPalette::Active, QPalette::Window));
        QCOMPARE(theme->disabledTextColor(), palette.color(QPalette::Disabled, QPalette::WindowText));
        QCOMPARE(theme->linkColor(), QColor(u"#2980B9"_s));
        QCOMPARE(viewTheme->backgroundColor(), palette.color(QPalette::Active, QPalette::Base));
        QCOMPARE(viewTheme->alternateBackgroundColor(), palette.color(QPalette::Active, QPalette::AlternateBase));
        QCOMPARE(theme->defaultFont(), QGuiApplication::font());
        // Lets the notifications from creation go out before the spy starts counting.
        QTest::qWait(0);

        // Several definition properties change; each theme signals once.
        QSignalSpy colorsSpy(theme, &PlatformTheme::colorsChanged);
        palette.setColor(QPalette::Window, Qt::red);
        palette.setColor(QPalette::Base, Qt::green);
        // Both roles are published in one call, yet two definition properties change with it,
        // window background and view background.
        QGuiApplication::setPalette(palette);
        QTRY_COMPARE(theme->backgroundColor(), QColor(Qt::red));
        // The window's alternate background is derived, not read from the palette: darker(105)
        // divides the brightness by 1.05, which makes red about 5% darker.
        QCOMPARE(theme->alternateBackgroundColor(), QColor(Qt::red).darker(105));
        QCOMPARE(viewTheme->backgroundColor(), QColor(Qt::green));
        // Gives a surplus second signal time to arrive; checking at once would miss it.
        QTest::qWait(10);
        QCOMPARE(colorsSpy.count(), 1);

        // Themes made afterwards start from the definition and from the
        // application palette as they are now: one whose colours did not
        // change, the other whose roles the theme leaves alone did.
        const auto later = create(engine, s_themedItem);
        QVERIFY(later);
        QCOMPARE(themeOf(later.get())->backgroundColor(), QColor(Qt::red));
        // The application's Base is green at this point, but the theme fills that role of its own
        // palette with its background, so red is expected.
        QCOMPARE(themeOf(later.get())->palette().color(QPalette::Base), QColor(Qt::red));
        // No theme colour depends on this role, so the background stays red below, while the new
        // yellow must still show through in the palette of a theme made later.
        palette.setColor(QPalette::ToolTipBase, Qt::yellow);
        QGuiApplication::setPalette(palette);
        QTest::qWait(10);
        const auto last = create(engine, s_themedItem);
        QVERIFY(last);
        QCOMPARE(themeOf(last.get())->backgroundColor(), QColor(Qt::red));
        QCOMPARE(themeOf(last.get())->palette().color(QPalette::ToolTipBase), QColor(Qt::yellow));
    }
};

// Runs in the parent process and creates no QML engine there; whatever needs a loaded definition
// is left to the child processes.
class BasicThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void definitionDefaults()
    {
        // Constructed directly, without an engine, so the values below are those the class itself
        // starts with.
        BasicThemeDefinition definition;
        const QMetaObject &mo = BasicThemeDefinition::staticMetaObject;
        // Count and order of the properties are both pinned: indexes 0, 20, 49 and 50 are spot
        // checks, and a property inserted before one of them shifts its name and fails here.
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 52);
        QCOMPARE(mo.property(mo.propertyOffset()).name(), "textColor");
        QCOMPARE(mo.property(mo.propertyOffset() + 20).name(), "buttonTextColor");
        QCOMPARE(mo.property(mo.propertyOffset() + 49).name(), "headerFocusColor");
        QCOMPARE(mo.property(mo.propertyOffset() + 50).name(), "defaultFont");
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            QVERIFY(mo.property(i).isFinal());
            // All properties share one notify signal, so a listener learns that something changed
            // but not which property.
            QCOMPARE(mo.property(i).notifySignal().name(), "changed");
        }

        // Alpha 153 is 60% of 255, applied to the normal text colour #31363B.
        QCOMPARE(definition.disabledTextColor(), QColor(0x31, 0x36, 0x3B, 153));
        QCOMPARE(definition.highlightedTextColor(), QColor(u"#EFF0FA"_s));
        QCOMPARE(definition.selectionAlternateBackgroundColor(), QColor(u"#1D99F3"_s));
        QCOMPARE(definition.tooltipAlternateBackgroundColor(), QColor(u"#4D4D4D"_s));
        QCOMPARE(definition.complementaryAlternateBackgroundColor(), QColor(u"#3B4045"_s));
        QCOMPARE(definition.headerFocusColor(), QColor(u"#93CEE9"_s));
        QCOMPARE(definition.defaultFont(), QGuiApplication::font());
        QCOMPARE(definition.smallFont().pointSizeF(), QGuiApplication::font().pointSizeF() - 2);

        QSignalSpy changedSpy(&definition, &BasicThemeDefinition::changed);
        definition.setViewBackgroundColor(Qt::red);
        definition.setViewBackgroundColor(Qt::red);
        definition.setSmallFont(QFont(u"Serif"_s, 5));
        // Three setter calls give two signals: the first red, then the font. Setting the same red
        // again must stay silent.
        QCOMPARE(changedSpy.count(), 2);
    }

    void scenario_data()
    {
        // Each row names a slot of BasicThemeScenarios and the Controls style its process runs
        // with.
        QTest::addColumn<QString>("controlsStyle");
        QTest::newRow("missing") << u"Basic"_s;
        QTest::newRow("invalidRoot") << u"Basic"_s;
        QTest::newRow("creationFails") << u"Basic"_s;
        QTest::newRow("compileError") << u"Basic"_s;
        QTest::newRow("reentrant") << u"Basic"_s;
        QTest::newRow("withoutEngine") << u"Basic"_s;
        QTest::newRow("material") << u"Material"_s;
        QTest::newRow("desktop") << u"org.vyx.desktop"_s;
    }

    void scenario()
    {
        QFETCH(QString, controlsStyle);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The style is passed through the environment so that it is in place before the child
        // loads any QML.
        env.insert(u"QT_QUICK_CONTROLS_STYLE"_s, controlsStyle);
        // Every scenario's file has the same URL, so a cached compilation
        // of one would be taken for another.
        env.insert(u"QML_DISABLE_DISK_CACHE"_s, u"1"_s);
        QProcess process;
        process.setProcessEnvironment(env);
        // Merging error output into standard output lets the failure messages below show
        // everything the child printed.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationFilePath(), {u"--scenario"_s, QString::fromLatin1(QTest::currentDataTag())});
        // Gives a hanging child 60 seconds, then fails the row.
        QVERIFY(process.waitForFinished(60000));
        const QByteArray output = process.readAll();
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
        // The three passes are initTestCase(), the scenario and cleanupTestCase(). The exit code
        // alone is not enough: a skipped scenario also exits with 0 but leaves only two passes.
        QVERIFY2(output.contains("Totals: 3 passed, 0 failed"), output.constData());
    }
};

// Works as parent or as child depending on the arguments; both need a QGuiApplication before any
// test object is used.
int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--scenario") == 0) {
        QGuiApplication app(argc, argv);
        const QString scenario = QString::fromLatin1(argv[2]);
        const QString bundle = QStringLiteral(THEME_SCENARIOS_DIR "/") + scenario + u".rcc"_s;
        // A bundle is optional, so a scenario can run without a Theme.qml. One that exists but
        // cannot be registered ends the process with a non-zero code, which fails the parent's
        // row. Registration comes before the tests because the definition is loaded only once.
        if (QFile::exists(bundle) && !QResource::registerResource(bundle)) {
            return 2;
        }
        BasicThemeScenarios scenarios;
        // Hands QTest a fresh argument list with just the program and the slot name, because it
        // would not understand "--scenario".
        return QTest::qExec(&scenarios, {QString::fromLocal8Bit(argv[0]), scenario});
    }
    QGuiApplication app(argc, argv);
    BasicThemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_basictheme.moc"
