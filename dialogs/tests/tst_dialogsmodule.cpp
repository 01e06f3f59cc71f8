/*
 * Checks the org.vyx.tessaryn.dialogs QML module from its packaging up to live objects: the
 * qmldir, the compiled units behind its URLs, the versions an import accepts and the creation of
 * each dialog type. The creation test goes through both the module itself and the main
 * org.vyx.tessaryn module. Tests with a _data slot run once per row of it. Those that load QML
 * build their own engine each time, so no import or cached type carries over between rows.
 */
#include <QFile>
#include <memory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "cachedunit.h"
#include "tessaryntestsupport.h"

#include "qmldirlines.h"

using namespace Qt::StringLiterals;

class DialogsModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once, before the first init, so a warning raised during this call is not yet turned
        // into a failure.
        Tessaryn::Test::searchPlatformPluginQuietly();
    }

    void init()
    {
        // QTest forgets this at the end of each test function, hence the call before every one and
        // every data row.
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
            u"Dialog 2.0 Dialog.qml"_s,
            u"MenuDialog 2.0 MenuDialog.qml"_s,
            u"PromptDialog 2.0 PromptDialog.qml"_s,
            u"SearchDialog 2.0 SearchDialog.qml"_s,
        };
        QCOMPARE(lines, head);

        // As Qt writes it: each line ended by a newline.
        QFile qmldir(u":/qt/qml/org/vyx/tessaryn/dialogs/qmldir"_s);
        // Catches bytes the list of lines cannot show, such as line endings. The twelve lines hold
        // 407 characters and their newlines 12 more, which leaves one further byte in 420. A
        // changed type line shifts the number: MenuDialog's takes 29 characters and a newline. A
        // missing file has size 0 and fails here as well.
        QCOMPARE(qmldir.size(), 420);
    }

    // Each type at 2.0, through the module and through the main module.
    void types_data()
    {
        QTest::addColumn<QString>("import");
        QTest::addColumn<QString>("type");
        // A property that the type must have beyond being a Controls dialog, which shows that the
        // name resolved to the module's own type.
        QTest::addColumn<QByteArray>("ownProperty");
        for (const QString &import : {u"org.vyx.tessaryn.dialogs 2.0"_s, u"org.vyx.tessaryn"_s}) {
            for (const QString &type : {u"Dialog"_s, u"MenuDialog"_s, u"PromptDialog"_s}) {
                QTest::addRow("%s %s", qPrintable(import), qPrintable(type))
                    << import << type << QByteArray("customFooterActions");
            }
            QTest::addRow("%s SearchDialog", qPrintable(import)) << import << u"SearchDialog"_s << QByteArray("emptyText");
        }
    }

    void types()
    {
        QFETCH(QString, import);
        QFETCH(QString, type);
        QFETCH(QByteArray, ownProperty);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // For the first row the document is "import org.vyx.tessaryn.dialogs 2.0", a newline and
        // "Dialog {}". Nothing else is imported, so the module alone must provide the type.
        component.setData((u"import "_s + import + u'\n' + type + u" {}"_s).toUtf8(), {});
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Declared after the engine and the component, so the dialog is destroyed before both.
        std::unique_ptr<QObject> dialog(component.create());
        QVERIFY(dialog);
        // Matches by class name along the chain of base classes, so the test needs no private Qt
        // Quick header.
        QVERIFY(dialog->inherits("QQuickDialog"));
        // Reading a property the object lacks gives an invalid QVariant, so this tests that the
        // property exists, whatever its value.
        QVERIFY(dialog->property(ownProperty.constData()).isValid());
        // The search dialog stands on the Controls dialog, not on the module's.
        QCOMPARE(dialog->property("customFooterActions").isValid(), type != u"SearchDialog"_s);
    }

    // The compiled units of the QML files, found by cleaned qrc path.
    void unitCacheLookup_data()
    {
        QTest::addColumn<QUrl>("url");
        // The plain URL of the file whose unit must be found, or an empty string when the lookup
        // must find none.
        QTest::addColumn<QString>("unitOf");

        const QString dialog = u"qrc:/qt/qml/org/vyx/tessaryn/dialogs/Dialog.qml"_s;
        const QString menuDialog = u"qrc:/qt/qml/org/vyx/tessaryn/dialogs/MenuDialog.qml"_s;
        const QString promptDialog = u"qrc:/qt/qml/org/vyx/tessaryn/dialogs/PromptDialog.qml"_s;
        const QString searchDialog = u"qrc:/qt/qml/org/vyx/tessaryn/dialogs/SearchDialog.qml"_s;
        QTest::newRow("Dialog") << QUrl(dialog) << dialog;
        QTest::newRow("MenuDialog") << QUrl(menuDialog) << menuDialog;
        QTest::newRow("PromptDialog") << QUrl(promptDialog) << promptDialog;
        QTest::newRow("SearchDialog") << QUrl(searchDialog) << searchDialog;
        QTest::newRow("no leading slash") << QUrl(u"qrc:qt/qml/org/vyx/tessaryn/dialogs/Dialog.qml"_s) << dialog;
        // Cleaning reduces layouts/../dialogs to dialogs, so the unit must be the one of the first
        // row.
        QTest::newRow("../ segments") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/layouts/../dialogs/Dialog.qml"_s) << dialog;
        QTest::newRow("./ and //") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn//dialogs/./PromptDialog.qml"_s) << promptDialog;
        QTest::newRow("file scheme") << QUrl(u"file:///qt/qml/org/vyx/tessaryn/dialogs/Dialog.qml"_s) << QString();
        // In the right directory but naming no file of the module, so a matching directory is not
        // enough.
        QTest::newRow("not a key") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/dialogs/Other.qml"_s) << QString();
        QTest::newRow("qmldir") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/dialogs/qmldir"_s) << QString();
    }

    void unitCacheLookup()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, unitOf);

        const auto lookup = Tessaryn::Test::cachedUnit;
        const QQmlPrivate::CachedQmlUnit *unit = lookup(url);
        if (unitOf.isEmpty()) {
            QCOMPARE(unit, nullptr);
            return;
        }
        QVERIFY(unit);
        // Compares addresses: another spelling of a URL must lead to the very same unit. Where the
        // row's URL is already the plain one, both lookups are alike and the checks around this
        // one carry the row.
        QCOMPARE(unit, lookup(QUrl(unitOf)));
        // Distinct files have distinct units.
        if (!unitOf.endsWith(u"/Dialog.qml"_s)) {
            // The slash in the suffix above matters: MenuDialog.qml also ends in Dialog.qml and
            // would skip this check without it. Rows that expect Dialog's unit stay out, as they
            // would compare it with itself.
            QVERIFY(unit != lookup(QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/dialogs/Dialog.qml"_s)));
        }
    }

    // The module is registered at 2.0 only.
    void moduleVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("available");
        QTest::newRow("2.0") << u"2.0"_s << true;
        QTest::newRow("none") << QString() << true;
        // The major version matches here, so this row shows that a minor version above the
        // registered one is refused too.
        QTest::newRow("2.1") << u"2.1"_s << false;
        QTest::newRow("3.0") << u"3.0"_s << false;
    }

    void moduleVersions()
    {
        QFETCH(QString, version);
        QFETCH(bool, available);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // QtObject needs only QtQml, so the row's version decides whether the component becomes
        // ready.
        component.setData((u"import QtQml\nimport org.vyx.tessaryn.dialogs "_s + version + u"\nQtObject {}"_s).toUtf8(), {});
        QCOMPARE(component.isReady(), available);
        if (!available) {
            QVERIFY2(component.errorString().contains(u"is not installed"_s), qPrintable(component.errorString()));
        }
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below for Q_OBJECT to
// link.
QTEST_MAIN(DialogsModuleTest)
#include "tst_dialogsmodule.moc"
