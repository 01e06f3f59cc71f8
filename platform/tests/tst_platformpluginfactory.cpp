#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTest>

#include "platformpluginfactory.h"
#include "units.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Platform;

namespace
{
QStringList s_loaded;
QtMessageHandler s_previousHandler = nullptr;

void recordLoads(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && message.startsWith(u"Loading style plugin from"_s)) {
        s_loaded << QFileInfo(message.section(u'"', 1, 1)).fileName();
        return;
    }
    s_previousHandler(type, context, message);
}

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
        QCoreApplication::addLibraryPath(QStringLiteral(TEST_PLUGIN_DIR));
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
        QCOMPARE(PlatformPluginFactory::findPlugin(name), factory);
        QCOMPARE(s_loaded, QStringList());
    }

    void unitsFromPlugin()
    {
        QQmlEngine engine;
        engine.setProperty("_tessarynTheme", u"teststyle"_s);
        auto *units = engine.singletonInstance<Units *>("org.vyx.tessaryn.platform", "Units");
        QVERIFY(units);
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
};

QTEST_MAIN(PlatformPluginFactoryTest)
#include "tst_platformpluginfactory.moc"
