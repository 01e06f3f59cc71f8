/*
 * Tests the search for a style plugin, and which units and themes an engine gets with and without
 * one. A message handler turns each debug line about a loaded library into an entry of s_loaded,
 * so a test can tell which files a search opened. Results are cached for the whole process, so
 * order matters: later tests announce no warning for names that earlier ones have already missed.
 * An engine picks its style through the dynamic property _tessarynTheme, set before its first
 * theme or units object exists.
 */
#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

#include "platformpluginfactory.h"
#include "platformtheme.h"
#include "platformthemeevents.h"
#include "units.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Platform;

namespace
{
QStringList s_loaded;
// The handler that recordLoads() replaced. Other messages must still reach it, or ignoreMessage()
// and failOnWarning() would not see them.
QtMessageHandler s_previousHandler = nullptr;

void recordLoads(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && message.startsWith(u"Loading style plugin from"_s)) {
        // The path is the text between the first two quotes: from "/dir/liba.so" in the message,
        // section 1 is /dir/liba.so and the entry becomes liba.so.
        s_loaded << QFileInfo(message.section(u'"', 1, 1)).fileName();
        return;
    }
    s_previousHandler(type, context, message);
}

// The warning quotes the Controls style whatever name was searched for, so one text fits the
// misses of all rows and tests here.
QByteArray missWarning()
{
    return "Failed to find a Tessaryn platform plugin for style \"" + QQuickStyle::name().toUtf8() + '"';
}
}

class PlatformPluginFactoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Needed before the first search: a miss is cached, so a directory added later would not
        // be looked at for that name.
        QCoreApplication::addLibraryPath(QStringLiteral(TEST_PLUGIN_DIR));
        // The load messages are debug output, off by default; without this rule s_loaded would
        // stay empty.
        QLoggingCategory::setFilterRules(u"wexo.tessaryn.platform.debug=true"_s);
        s_previousHandler = qInstallMessageHandler(recordLoads);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(s_previousHandler);
    }

    void init()
    {
        QTest::failOnWarning();
        s_loaded.clear();
    }

    void findPlugin_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("loaded");

        const QString plugin = u"libplugins_wexo6_tessaryn_platform_teststyle.so"_s;
        const QString decoy = u"libplugins_wexo6_tessaryn_platform_decoystyle.so"_s;
        QTest::newRow("plugin") << u"teststyle"_s << true << QStringList{plugin};
        // The decoy file has the right prefix and name, so it is loaded and only then turned down;
        // the next row has no matching file and loads nothing.
        QTest::newRow("wrong interface") << u"decoystyle"_s << false << QStringList{decoy};
        QTest::newRow("no file with the name") << u"missing"_s << false << QStringList{};
        QTest::newRow("controls style") << QString() << false << QStringList{};
    }

    // A search loads only files with the prefix and the name, accepts only
    // the interface, and is made once per name, misses included.
    void findPlugin()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        QFETCH(QStringList, loaded);

        if (!found) {
            QTest::ignoreMessage(QtWarningMsg, missWarning().constData());
        }
        PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin(name);
        QCOMPARE(factory != nullptr, found);
        QCOMPARE(s_loaded, loaded);

        s_loaded.clear();
        // The same pointer, or null again, with nothing loaded and no second warning: the answer
        // comes from the cache.
        QCOMPARE(PlatformPluginFactory::findPlugin(name), factory);
        QCOMPARE(s_loaded, QStringList());
    }

    void unitsFromPlugin()
    {
        QQmlEngine engine;
        // Set before Units is requested, because the engine creates the singleton once and keeps
        // it.
        engine.setProperty("_tessarynTheme", u"teststyle"_s);
        auto *units = engine.singletonInstance<Units *>("org.vyx.tessaryn.platform", "Units");
        QVERIFY(units);
        // The test plugin gives 24 where the built-in units give 18, so the number tells which of
        // them made the object.
        QCOMPARE(units->gridUnit(), 24);
        QCOMPARE(units->parent(), &engine);
    }

    // A miss for the engine's style falls back to the Controls style, and
    // a miss there too to the built-in units. The Controls style's miss was
    // cached by findPlugin() above, so only the new name warns.
    void unitsFallback()
    {
        QQmlEngine engine;
        engine.setProperty("_tessarynTheme", u"nosuchstyle"_s);
        QTest::ignoreMessage(QtWarningMsg, missWarning().constData());
        auto *units = engine.singletonInstance<Units *>("org.vyx.tessaryn.platform", "Units");
        QVERIFY(units);
        QCOMPARE(units->gridUnit(), 18);
        QCOMPARE(units->parent(), &engine);
    }

    void themeForObject_data()
    {
        QTest::addColumn<QString>("engineStyle");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QByteArray>("themeClass");
        QTest::addColumn<QColor>("textColor");

        const QColor pluginText(0x12, 0x34, 0x56);
        const QColor builtinText(0x31, 0x36, 0x3B);
        QTest::newRow("plugin theme") << u"teststyle"_s << QString() << QByteArray("TestPluginTheme") << pluginText;
        // The object name is the switch here: for "builtin" the plugin is found but gives no
        // theme.
        QTest::newRow("plugin declines") << u"teststyle"_s << u"builtin"_s << QByteArray("Tessaryn::Platform::BasicTheme")
                                         << builtinText;
        QTest::newRow("no plugin for the engine's style")
            << u"nosuchstyle"_s << QString() << QByteArray("Tessaryn::Platform::BasicTheme") << builtinText;
        QTest::newRow("Controls style") << QString() << QString() << QByteArray("Tessaryn::Platform::BasicTheme") << builtinText;
    }

    // The attached theme comes from the plugin of the engine's style; where
    // there is none, or it gives none, from the built-in theme.
    void themeForObject()
    {
        QFETCH(QString, engineStyle);
        QFETCH(QString, objectName);
        QFETCH(QByteArray, themeClass);
        QFETCH(QColor, textColor);

        // No warning is announced for the rows without a plugin. Their misses were cached by
        // findPlugin() and unitsFallback(), which therefore have to run first.
        QQmlEngine engine;
        if (!engineStyle.isEmpty()) {
            engine.setProperty("_tessarynTheme", engineStyle);
        }
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport org.vyx.tessaryn.platform\nItem { property color text: Theme.textColor }", {});
        // The name has to be in place before the text binding runs, since that binding creates the
        // attached theme and the plugin decides by the name.
        std::unique_ptr<QObject> item(component.createWithInitialProperties({{u"objectName"_s, objectName}}));
        QVERIFY2(item, qPrintable(component.errorString()));
        // With false nothing is created, so this finds the theme that the binding made, or null.
        auto *theme = qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(item.get(), false));
        QVERIFY(theme);
        QCOMPARE(theme->metaObject()->className(), themeClass);
        QCOMPARE(theme->parent(), item.get());
        QCOMPARE(theme->textColor(), textColor);
        QCOMPARE(item->property("text").value<QColor>(), textColor);
    }

    // The plugin, a library of its own, sees the same event numbers.
    void eventTypesAcrossLibraries()
    {
        using namespace PlatformThemeEvents;
        QQmlEngine engine;
        engine.setProperty("_tessarynTheme", u"teststyle"_s);
        QQmlComponent component(&engine);
        // Writing any attached property is enough to create the theme.
        component.setData("import QtQuick\nimport org.vyx.tessaryn.platform\nItem { Theme.inherit: true }", {});
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QObject *theme = qmlAttachedPropertiesObject<PlatformTheme>(item.get(), false);
        QVariantList types;
        for (int type : {DataChangedEvent::type, ColorSetChangedEvent::type, ColorGroupChangedEvent::type, ColorChangedEvent::type, FontChangedEvent::type}) {
            types << type;
        }
        // The plugin's theme lists the numbers as its own library sees them, in the same order as
        // above.
        QCOMPARE(theme->property("eventTypes").toList(), types);
    }
};

QTEST_MAIN(PlatformPluginFactoryTest)
#include "tst_platformpluginfactory.moc"
