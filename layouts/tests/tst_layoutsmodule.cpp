/*
 * Checks the layouts module as its users meet it: the qmldir file, the types that an import makes
 * available in QML, the names they have in Qt's metatype system, the DisplayHint singleton and the
 * logging category. The tests that import the module compile a small document in an engine of
 * their own and then look at the created objects, the errors or the registered names. Every test
 * runs with warnings counted as failures.
 */
#include <QMetaType>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "columnview.h"
#include "displayhint.h"
#include "layoutslogging.h"
#include "platformpluginfactory.h"
#include "qmldirlines.h"

using namespace Qt::StringLiterals;

// A native action whose hints are a flags value rather than an int.
class FlagsAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DisplayHint::DisplayHints displayHint MEMBER displayHint)

public:
    // displayHintSet() cannot know this class and gets at the value only through the property,
    // which carries the flags type instead of an int.
    DisplayHint::DisplayHints displayHint;
};

class LayoutsModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void qmldir()
    {
        // The lists are compared element by element, so the order of the lines counts as well as
        // their text.
        const QStringList expected = {
            u"module org.vyx.tessaryn.layouts"_s,
            u"linktarget TessarynLayoutsplugin"_s,
            u"optional plugin qml_org_vyx_tessaryn_layouts_TessarynLayoutsplugin"_s,
            u"classname org_vyx_tessaryn_layoutsPlugin"_s,
            u"typeinfo TessarynLayouts.qmltypes"_s,
            u"depends QtQuick"_s,
            u"depends org.vyx.tessaryn.platform"_s,
            u"prefer :/qt/qml/org/vyx/tessaryn/layouts/"_s,
            u"FormLayout 2.0 FormLayout.qml"_s,
        };
        QCOMPARE(Tessaryn::Test::qmldirLines(u"org.vyx.tessaryn.layouts"_s), expected);

        // The copy in the import path is the same file.
        const QString importPath = qEnvironmentVariable("QML_IMPORT_PATH");
        // An unset variable reads as an empty string, so the test needs QML_IMPORT_PATH in its
        // environment and fails here without it, before it looks for the second copy.
        QVERIFY(!importPath.isEmpty());
        QCOMPARE(Tessaryn::Test::qmldirLines(u"org.vyx.tessaryn.layouts"_s, importPath), expected);
    }

    void typesAvailable_data()
    {
        QTest::addColumn<QString>("version");
        // An empty version leaves nothing after the module's name, which is how QML writes an
        // unversioned import.
        QTest::newRow("unversioned") << QString();
        QTest::newRow("2.0") << u"2.0"_s;
        QTest::newRow("2.15") << u"2.15"_s;
    }

    void typesAvailable()
    {
        QFETCH(QString, version);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(u"import QtQuick\n"
                          "import org.vyx.tessaryn.layouts %1\n"
                          "Item {\n"
                          "    property int hint: DisplayHint.HideChildIndicator\n"
                          "    property Item headerFooter: HeaderFooterLayout {}\n"
                          "    property Item padding: Padding {}\n"
                          "    property QtObject sizeGroup: SizeGroup { mode: SizeGroup.Both }\n"
                          "    FormData.label: \"Name\"\n"
                          "}\n"_s.arg(version)
                              .toUtf8(),
                          QUrl(u"qrc:/typesAvailable.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("hint").toInt(), 8);
        // Types written in C++ keep their plain class names, so the whole name can be compared.
        QCOMPARE(object->property("headerFooter").value<QObject *>()->metaObject()->className(), "HeaderFooterLayout");
        QCOMPARE(object->property("padding").value<QObject *>()->metaObject()->className(), "Padding");
        QCOMPARE(object->property("sizeGroup").value<QObject *>()->property("mode").toInt(), 3);
    }

    void columnViewTypes()
    {
        // A view reads Units, whose first use looks for a platform plugin
        // and warns that there is none.
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        Tessaryn::Platform::PlatformPluginFactory::findPlugin({});
        // The old handler has to come back before the engine runs: it is through Qt Test's own
        // handler that warnings fail a test, and with the empty one in place they would go
        // unnoticed.
        qInstallMessageHandler(previous);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "import org.vyx.tessaryn.layouts 2.15\n"
                          "Item {\n"
                          "    property int mode: ColumnView.SingleColumn\n"
                          "    property Item view: ColumnView {}\n"
                          "    property Item outside: Item {}\n"
                          "    property QtObject outsideView: outside.ColumnView.view\n"
                          "}\n",
                          QUrl(u"qrc:/columnView.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("mode").toInt(), 2);
        QCOMPARE(object->property("view").value<QObject *>()->metaObject()->className(), "ColumnView");
        // Reading the attached view of an item outside a view makes its
        // attached object, a child of the item.
        QCOMPARE(object->property("outsideView").value<QObject *>(), nullptr);
        auto *outside = object->property("outside").value<QObject *>();
        // false means that no attached object is made here, so finding one proves that the binding
        // on outsideView made it.
        QObject *attached = qmlAttachedPropertiesObject<ColumnView>(outside, false);
        QVERIFY(attached);
        QCOMPARE(attached->parent(), outside);

        // fromName() finds registered types only; the import above has to have registered these.
        for (const char *name : {"ColumnView*", "ColumnView::ColumnResizeMode", "ColumnViewAttached*"}) {
            QVERIFY2(QMetaType::fromName(name).isValid(), name);
        }
    }

    void formDataIsUncreatable()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import org.vyx.tessaryn.layouts\nFormData {}", QUrl(u"qrc:/formData.qml"_s));
        // The document already fails when it is compiled, without any call of create().
        QVERIFY(component.isError());
        QCOMPARE(component.errors().size(), 1);
        // The engine's own text: the type gives no reason of its own.
        QCOMPARE(component.errors().constFirst().description(), u"Type cannot be created in QML."_s);
    }

    void displayHintSingletonPerEngine()
    {
        auto engine = std::make_unique<QQmlEngine>();
        // The engine makes the singleton at the first request and gives the same object from then
        // on. It has no QObject parent, so its end with the engine, checked last, does not come
        // from parent ownership. The engine is held by a pointer so that it can be destroyed in
        // the middle of the test.
        QPointer hint = engine->singletonInstance<DisplayHint *>("org.vyx.tessaryn.layouts", "DisplayHint");
        QVERIFY(hint);
        QCOMPARE(hint->parent(), nullptr);
        QCOMPARE(engine->singletonInstance<DisplayHint *>("org.vyx.tessaryn.layouts", "DisplayHint"), hint.data());

        QQmlEngine other;
        auto *otherHint = other.singletonInstance<DisplayHint *>("org.vyx.tessaryn.layouts", "DisplayHint");
        QVERIFY(otherHint);
        QVERIFY(otherHint != hint);

        engine.reset();
        QVERIFY(!hint);
    }

    void displayHintOfFlagsProperty_data()
    {
        QTest::addColumn<DisplayHint::DisplayHints>("values");
        QTest::addColumn<DisplayHint::Hint>("hint");
        QTest::addColumn<bool>("set");
        QTest::newRow("icon only") << DisplayHint::DisplayHints(DisplayHint::IconOnly) << DisplayHint::IconOnly << true;
        QTest::newRow("other bit") << DisplayHint::DisplayHints(DisplayHint::IconOnly) << DisplayHint::KeepVisible << false;
        // Both bits are set, yet asking for AlwaysHide gives false: KeepVisible cancels it.
        QTest::newRow("keep visible wins") << (DisplayHint::KeepVisible | DisplayHint::AlwaysHide) << DisplayHint::AlwaysHide << false;
    }

    void displayHintOfFlagsProperty()
    {
        QFETCH(DisplayHint::DisplayHints, values);
        QFETCH(DisplayHint::Hint, hint);
        QFETCH(bool, set);
        FlagsAction action;
        action.displayHint = values;
        QCOMPARE(DisplayHint::displayHintSet(&action, hint), set);
    }

    void metatypeNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char *name : {"DisplayHint*", "DisplayHint::Hint", "DisplayHint::DisplayHints", "FormLayoutAttached*", "HeaderFooterLayout*",
                                 "Padding*", "SizeGroup*", "SizeGroup::Mode"}) {
            QTest::newRow(name) << QByteArray(name);
        }
    }

    // Compiled QML finds the native types by these names.
    void metatypeNames()
    {
        QFETCH(QByteArray, name);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import org.vyx.tessaryn.layouts\nimport QtQml\nQtObject {}", QUrl(u"qrc:/import.qml"_s));
        // Importing the module is what registers its types, so the document has to compile before
        // the name is looked up.
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QVERIFY(QMetaType::fromName(name).isValid());
    }

    void loggingCategory()
    {
        QCOMPARE(TessarynLayoutsLog().categoryName(), "wexo.tessaryn.layouts");
        // Logging rules from outside, such as QT_LOGGING_RULES, can switch these levels and so
        // change the result.
        QVERIFY(TessarynLayoutsLog().isWarningEnabled());
        QVERIFY(!TessarynLayoutsLog().isInfoEnabled());
        QVERIFY(!TessarynLayoutsLog().isDebugEnabled());
    }
};

// The classes with Q_OBJECT are defined in a source file and not in a header, so the output of moc
// has to be included after them; FlagsAction needs it for its property too.
QTEST_MAIN(LayoutsModuleTest)
#include "tst_layoutsmodule.moc"
