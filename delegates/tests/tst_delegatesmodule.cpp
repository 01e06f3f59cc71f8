/*
 * Checks how the org.vyx.tessaryn.delegates QML module is packaged, without creating any of its
 * delegates: the text of its qmldir, the compiled units found for its URLs and the versions an
 * import accepts. QTest runs a slot ending in _data first, then the slot of the same name once per
 * row, which fetches its columns by name. The tests share no state; the import test makes a fresh
 * engine for each row.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "cachedunit.h"
#include "qmldirlines.h"

using namespace Qt::StringLiterals;

class DelegatesModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Set before each test function and data row, because QTest drops the setting when a test
        // function ends; in initTestCase it would not reach the tests.
        QTest::failOnWarning();
    }

    void qmldirInResources()
    {
        const QStringList lines = Tessaryn::Test::qmldirLines(u"org.vyx.tessaryn.delegates"_s);
        const QStringList head = {
            u"module org.vyx.tessaryn.delegates"_s,
            u"linktarget TessarynDelegatesplugin"_s,
            u"optional plugin qml_org_vyx_tessaryn_delegates_TessarynDelegatesplugin"_s,
            u"classname org_vyx_tessaryn_delegatesPlugin"_s,
            u"typeinfo TessarynDelegates.qmltypes"_s,
            u"depends QtQuick"_s,
            u"depends org.vyx.tessaryn.platform"_s,
            u"depends org.vyx.tessaryn.primitives"_s,
            u"prefer :/qt/qml/org/vyx/tessaryn/delegates/"_s,
            u"IconTitleSubtitle 254.0 IconTitleSubtitle.qml"_s,
            u"TitleSubtitle 254.0 TitleSubtitle.qml"_s,
            u"SubtitleDelegate 254.0 SubtitleDelegate.qml"_s,
            u"CheckSubtitleDelegate 254.0 CheckSubtitleDelegate.qml"_s,
            u"RadioSubtitleDelegate 254.0 RadioSubtitleDelegate.qml"_s,
            u"SwitchSubtitleDelegate 254.0 SwitchSubtitleDelegate.qml"_s,
        };
        // Order and count matter as well as content, so a type added to the module needs its line
        // in head at the same position.
        QCOMPARE(lines, head);
    }

    // The library hands the engine the compiled unit of each of its files,
    // looked up by cleaned qrc path.
    void unitCacheLookup_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("found");
        const QString titleSubtitle = u"qrc:/qt/qml/org/vyx/tessaryn/delegates/TitleSubtitle.qml"_s;
        QTest::newRow("plain path") << QUrl(titleSubtitle) << true;
        QTest::newRow("./ part") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/delegates/./TitleSubtitle.qml"_s) << true;
        QTest::newRow("no leading slash") << QUrl(u"qrc:qt/qml/org/vyx/tessaryn/delegates/TitleSubtitle.qml"_s) << true;
        QTest::newRow("every file") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/delegates/SwitchSubtitleDelegate.qml"_s) << true;
        QTest::newRow("qmldir") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/delegates/qmldir"_s) << false;
        // The path is that of the first row, so the scheme alone must make this lookup miss.
        QTest::newRow("file scheme") << QUrl(u"file:///qt/qml/org/vyx/tessaryn/delegates/TitleSubtitle.qml"_s) << false;
    }

    void unitCacheLookup()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, found);
        const QQmlPrivate::CachedQmlUnit *unit = Tessaryn::Test::cachedUnit(url);
        QCOMPARE(unit != nullptr, found);
    }

    void moduleVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("available");
        QTest::newRow("254.0") << u"254.0"_s << true;
        // A minor version above the 254.0 of the types is accepted too.
        QTest::newRow("254.254") << u"254.254"_s << true;
        QTest::newRow("none") << QString() << true;
        QTest::newRow("2.0") << u"2.0"_s << false;
    }

    void moduleVersions()
    {
        QFETCH(QString, version);
        QFETCH(bool, available);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // An empty version leaves an import without a version. QtObject comes from QtQml, so
        // whether the component is ready depends on the imports and not on a delegate.
        component.setData((u"import QtQml\nimport org.vyx.tessaryn.delegates "_s + version + u"\nQtObject {}"_s).toUtf8(), {});
        QCOMPARE(component.isReady(), available);
        if (!available) {
            // Tells a refused version from another failure, such as a syntax error in the
            // document.
            QVERIFY2(component.errorString().contains(u"is not installed"_s), qPrintable(component.errorString()));
        }
    }
};

QTEST_MAIN(DelegatesModuleTest)
#include "tst_delegatesmodule.moc"
