/*
 * Checks what a QML engine gets from the platform module: the qmldir entry, one Units object per
 * engine, a type that QML may not create, and the log levels that are on by default. Tests that
 * need an engine build their own, so no singleton carries over between them. Warnings fail a test
 * unless it announces them first, which makes the expected ones part of the check.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTest>

#include "platformlogging.h"
#include "qmldirlines.h"
#include "units.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Platform;

class PlatformModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void qmldirInResources()
    {
        const QStringList lines = Tessaryn::Test::qmldirLines(u"org.vyx.tessaryn.platform"_s);
        const QStringList expected = {
            u"module org.vyx.tessaryn.platform"_s,
            u"linktarget TessarynPlatformplugin"_s,
            u"optional plugin qml_org_vyx_tessaryn_platform_TessarynPlatformplugin"_s,
            u"classname org_vyx_tessaryn_platformPlugin"_s,
            u"typeinfo TessarynPlatform.qmltypes"_s,
            u"depends QtQuick"_s,
            u"prefer :/qt/qml/org/vyx/tessaryn/platform/"_s,
        };
        QCOMPARE(lines, expected);
    }

    void unitsSingletonPerEngine()
    {
        QQmlEngine engine;
        // This must precede the first request for Units, which sets off the plugin search. It
        // covers one message, so the second engine below also shows that the miss is not reported
        // again.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(u"Failed to find a Tessaryn platform plugin for style \"%1\""_s.arg(QQuickStyle::name())));
        auto *units = engine.singletonInstance<Units *>("org.vyx.tessaryn.platform", "Units");
        QVERIFY(units);
        // With the engine as parent, the object is destroyed together with it.
        QCOMPARE(units->parent(), &engine);
        QCOMPARE(engine.singletonInstance<Units *>("org.vyx.tessaryn.platform", "Units"), units);

        QQmlEngine other;
        auto *otherUnits = other.singletonInstance<Units *>("org.vyx.tessaryn.platform", "Units");
        QVERIFY(otherUnits);
        QVERIFY(otherUnits != units);

        // The QML singleton is the same object.
        QQmlComponent component(&engine);
        component.setData("import org.vyx.tessaryn.platform\nimport QtQml\nQtObject { property QtObject units: Units }", {});
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("units").value<QObject *>(), units);
    }

    void uncreatableTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reason");
        QTest::newRow("IconSizes") << u"IconSizes"_s << u"Grouped Property"_s;
    }

    void uncreatableTypes()
    {
        QFETCH(QString, type);
        QFETCH(QString, reason);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData((u"import org.vyx.tessaryn.platform\n"_s + type + u" {}"_s).toUtf8(), {});
        // QML refuses the type while compiling, so the error is there straight after setData() and
        // create() is not needed.
        QVERIFY(component.isError());
        QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));
    }

    void debugMessagesOffByDefault()
    {
        // Messages about loaded plugins are debug ones, so a test that reads them has to switch
        // them on by a filter rule.
        QVERIFY(!TessarynPlatformLog().isDebugEnabled());
        QVERIFY(!TessarynPlatformLog().isInfoEnabled());
        QVERIFY(TessarynPlatformLog().isWarningEnabled());
        QCOMPARE(TessarynPlatformLog().categoryName(), "wexo.tessaryn.platform");
    }
};

QTEST_MAIN(PlatformModuleTest)
#include "tst_platformmodule.moc"
