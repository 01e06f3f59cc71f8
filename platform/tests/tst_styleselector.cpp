/*
 * Checks how the style selector builds its chain of styles and resolves component files from
 * environment settings. The executable plays two roles: started normally it runs the test cases,
 * and started with --child it queries the selector and prints the answers as one line of JSON. The
 * chain test turns each data row into an environment, starts the child with it, and compares the
 * child's output and warnings with the row's expectations. The path test needs no such environment
 * and calls the selector in the parent process.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QResource>
#include <QTest>

#include "styleselector.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Platform;

// The style chain is fixed once per process, so every case runs in a
// child process of this executable with its own environment. The child
// prints what the selector answers as JSON.
namespace
{
int childMain(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Must come before the first selector call: the chain is fixed then, so a style variant
    // registered later could no longer enter it.
    if (qEnvironmentVariableIsSet("TEST_WITH_ONDREL")) {
        QResource::registerResource(QStringLiteral(ONDREL_RCC));
    }
    QJsonObject result;
    result[u"chain"_s] = QJsonArray::fromStringList(StyleSelector::styleChain());
    result[u"style"_s] = StyleSelector::style();
    QJsonObject urls;
    // Theme.qml and InlineMessage.qml exist only as style variants, Plain.qml resolves to the base
    // folder without a warning, and Missing.qml is found nowhere.
    for (const auto *file : {"Theme.qml", "InlineMessage.qml", "Plain.qml", "Missing.qml"}) {
        urls[QString::fromLatin1(file)] = StyleSelector::componentUrl(QString::fromLatin1(file)).toString();
    }
    result[u"urls"_s] = urls;
    printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    return 0;
}
}

class StyleSelectorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Covers warnings logged in this process only. Those of the child arrive as text on its
    // standard error, and chain() checks them there.
    void init()
    {
        QTest::failOnWarning();
    }

    // An empty force leaves TESSARYN_FORCE_STYLE unset. In the unforced rows Material ends the
    // chain, so Basic yields Material alone; with force set to 1 the requested style stands alone.
    void chain_data()
    {
        QTest::addColumn<QString>("controlsStyle");
        QTest::addColumn<QString>("force");
        QTest::addColumn<bool>("ondrel");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QString>("themeUrl");
        QTest::addColumn<QString>("inlineMessageUrl");
        QTest::addColumn<bool>("warnsForTheme");

        const QString prefix = u"qrc:/qt/qml/org/vyx/tessaryn/"_s;
        const QString materialTheme = prefix + u"styles/Material/Theme.qml"_s;
        const QString desktopTheme = prefix + u"styles/org.vyx.desktop/Theme.qml"_s;
        const QString materialMessage = prefix + u"styles/Material/InlineMessage.qml"_s;

        QTest::newRow("Material") << u"Material"_s << QString() << false << QStringList{u"Material"_s} << materialTheme
                                  << materialMessage << false;
        QTest::newRow("desktop") << u"org.vyx.desktop"_s << QString() << false
                                 << QStringList{u"org.vyx.desktop"_s, u"Material"_s} << desktopTheme << materialMessage << false;
        // The registered variant goes in front of the desktop style and supplies Theme.qml, while
        // InlineMessage.qml falls through both desktop entries to Material.
        QTest::newRow("desktop with shell variant")
            << u"org.vyx.desktop"_s << QString() << true
            << QStringList{u"org.vyx.desktop.ondrel"_s, u"org.vyx.desktop"_s, u"Material"_s}
            << prefix + u"styles/org.vyx.desktop.ondrel/Theme.qml"_s << materialMessage << false;
        QTest::newRow("Basic") << u"Basic"_s << QString() << false << QStringList{u"Material"_s} << materialTheme
                               << materialMessage << false;
        QTest::newRow("force ignored unless 1")
            << u"Basic"_s << u"yes"_s << false << QStringList{u"Material"_s} << materialTheme << materialMessage << false;
        // The chain holds only Basic, which has neither file, so both URLs name the base folder.
        // The files do not exist there either, hence the warnings.
        QTest::newRow("forced Basic") << u"Basic"_s << u"1"_s << false << QStringList{u"Basic"_s}
                                      << prefix + u"Theme.qml"_s << prefix + u"InlineMessage.qml"_s << true;
        QTest::newRow("forced Material") << u"Material"_s << u"1"_s << false << QStringList{u"Material"_s}
                                         << materialTheme << materialMessage << false;
    }

    void chain()
    {
        QFETCH(QString, controlsStyle);
        QFETCH(QString, force);
        QFETCH(bool, ondrel);
        QFETCH(QStringList, chain);
        QFETCH(QString, themeUrl);
        QFETCH(QString, inlineMessageUrl);
        QFETCH(bool, warnsForTheme);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QUICK_CONTROLS_STYLE"_s, controlsStyle);
        // Removed first, so that a value inherited from the calling shell cannot reach the rows
        // that leave force empty.
        env.remove(u"TESSARYN_FORCE_STYLE"_s);
        if (!force.isEmpty()) {
            env.insert(u"TESSARYN_FORCE_STYLE"_s, force);
        }
        if (ondrel) {
            env.insert(u"TEST_WITH_ONDREL"_s, u"1"_s);
        }

        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {u"--child"_s});
        // Fails after 30 seconds, or at once if the child could not start. The QProcess destructor
        // kills a child that is still running when the function returns.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);

        // Output that is not valid JSON gives an empty object, so the chain comparison below
        // reports the failure.
        const QJsonObject result = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
        QCOMPARE(result[u"chain"_s].toVariant().toStringList(), chain);
        QCOMPARE(result[u"style"_s].toString(), chain.constFirst());

        const QJsonObject urls = result[u"urls"_s].toObject();
        const QString prefix = u"qrc:/qt/qml/org/vyx/tessaryn/"_s;
        QCOMPARE(urls[u"Theme.qml"_s].toString(), themeUrl);
        QCOMPARE(urls[u"InlineMessage.qml"_s].toString(), inlineMessageUrl);
        QCOMPARE(urls[u"Plain.qml"_s].toString(), prefix + u"Plain.qml"_s);
        QCOMPARE(urls[u"Missing.qml"_s].toString(), prefix + u"Missing.qml"_s);

        // Only files found nowhere warn.
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(errors.contains(u"Requested an unexisting component \"Missing.qml\""_s), qPrintable(errors));
        QCOMPARE(errors.contains(u"Requested an unexisting component \"Theme.qml\""_s), warnsForTheme);
        // Counts the warnings for all files: one for Missing.qml, and in the forced Basic row two
        // more for Theme.qml and InlineMessage.qml, which makes 3.
        QCOMPARE(errors.count(u"Requested an unexisting component"_s), warnsForTheme ? 3 : 1);
    }

    void resolvePaths()
    {
        QCOMPARE(StyleSelector::resolveFilePath(u"icons"_s), u":/qt/qml/org/vyx/tessaryn/icons"_s);
        QCOMPARE(StyleSelector::resolveFileUrl(u"Action.qml"_s), u"qrc:/qt/qml/org/vyx/tessaryn/Action.qml"_s);
        // A leading slash gives two, which the resource system reads as one.
        QCOMPARE(StyleSelector::resolveFilePath(u"/styles"_s), u":/qt/qml/org/vyx/tessaryn//styles"_s);
        QVERIFY(QFile::exists(StyleSelector::resolveFilePath(u"/styles/Material"_s)));
    }
};

int main(int argc, char **argv)
{
    // Decided before an application object exists, because childMain() creates its own and a
    // process may have only one. It also keeps --child away from QTest, which rejects options it
    // does not know.
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        return childMain(argc, argv);
    }
    QGuiApplication app(argc, argv);
    StyleSelectorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_styleselector.moc"
