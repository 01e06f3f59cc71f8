#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "qmldirlines.h"

using namespace Qt::StringLiterals;

class DialogsModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void qmldirInResources()
    {
        const QStringList lines = Tessaryn::Test::qmldirLines(u"org.vyx.tessaryn.dialogs"_s);
        const QStringList head = {
            u"module org.vyx.tessaryn.dialogs"_s,
            u"linktarget TessarynDialogsplugin"_s,
            u"optional plugin qml_org_vyx_tessaryn_dialogs_TessarynDialogsplugin"_s,
            u"classname org_vyx_tessaryn_dialogsPlugin"_s,
            u"typeinfo TessarynDialogs.qmltypes"_s,
            u"depends QtQuick"_s,
            u"depends org.vyx.tessaryn.platform"_s,
            u"prefer :/qt/qml/org/vyx/tessaryn/dialogs/"_s,
        };
        QCOMPARE(lines.mid(0, head.size()), head);
    }

    // The module is registered at 2.0 only.
    void moduleVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("available");
        QTest::newRow("2.0") << u"2.0"_s << true;
        QTest::newRow("none") << QString() << true;
        QTest::newRow("2.1") << u"2.1"_s << false;
        QTest::newRow("3.0") << u"3.0"_s << false;
    }

    void moduleVersions()
    {
        QFETCH(QString, version);
        QFETCH(bool, available);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData((u"import QtQml\nimport org.vyx.tessaryn.dialogs "_s + version + u"\nQtObject {}"_s).toUtf8(), {});
        QCOMPARE(component.isReady(), available);
        if (!available) {
            QVERIFY2(component.errorString().contains(u"is not installed"_s), qPrintable(component.errorString()));
        }
    }
};

QTEST_MAIN(DialogsModuleTest)
#include "tst_dialogsmodule.moc"
