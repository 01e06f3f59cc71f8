#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "qmldirlines.h"

using namespace Qt::StringLiterals;

class DelegatesModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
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
        };
        QCOMPARE(lines.mid(0, head.size()), head);
    }

    void moduleVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("available");
        QTest::newRow("254.0") << u"254.0"_s << true;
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
        component.setData((u"import QtQml\nimport org.vyx.tessaryn.delegates "_s + version + u"\nQtObject {}"_s).toUtf8(), {});
        QCOMPARE(component.isReady(), available);
        if (!available) {
            QVERIFY2(component.errorString().contains(u"is not installed"_s), qPrintable(component.errorString()));
        }
    }
};

QTEST_MAIN(DelegatesModuleTest)
#include "tst_delegatesmodule.moc"
