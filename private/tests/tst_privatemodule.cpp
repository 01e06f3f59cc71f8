/*
 * Checks the private QML module from both sides: its helpers are called directly from C++, then
 * through engines that import the module by name. A slot ending in _data supplies the rows for the
 * slot it is named after. The clipboard belongs to the whole process and keeps its text between
 * tests, so each check writes before it reads.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPixmap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "actionhelper.h"
#include "copyhelperprivate.h"
#include "qmldirlines.h"

using namespace Qt::StringLiterals;

// Stands for an icon of the platform theme, which tests do not have.
class ThemeIconEngine : public QIconEngine
{
public:
    explicit ThemeIconEngine(const QString &name)
        : m_name(name)
    {
    }

    // Pure virtual in QIconEngine, so it must be defined; the tests read the name and draw
    // nothing.
    void paint(QPainter *, const QRect &, QIcon::Mode, QIcon::State) override
    {
    }

    // QIcon calls this when a shared icon detaches, and owns the copy, which must carry the name
    // along.
    QIconEngine *clone() const override
    {
        return new ThemeIconEngine(m_name);
    }

    // QIcon::name() asks the engine, so the name reaches ActionHelper::iconName() without any
    // theme lookup.
    QString iconName() override
    {
        return m_name;
    }

private:
    QString m_name;
};

class PrivateModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Runs before each test function and data row, so a warning fails the very test that
        // raised it.
        QTest::failOnWarning();
    }

    void qmldirInResources()
    {
        const QStringList lines = Tessaryn::Test::qmldirLines(u"org.vyx.tessaryn.private"_s);
        const QStringList expected = {
            u"module org.vyx.tessaryn.private"_s,
            u"linktarget TessarynPrivateplugin"_s,
            u"optional plugin qml_org_vyx_tessaryn_private_TessarynPrivateplugin"_s,
            u"classname org_vyx_tessaryn_privatePlugin"_s,
            u"typeinfo TessarynPrivate.qmltypes"_s,
            u"prefer :/qt/qml/org/vyx/tessaryn/private/"_s,
        };
        // Compared as a whole list, so an added, missing or reordered line fails as well.
        QCOMPARE(lines, expected);
    }

    void alternateShortcuts_data()
    {
        QTest::addColumn<QStringList>("shortcuts");
        QTest::addColumn<QStringList>("alternates");
        QTest::newRow("three") << QStringList{u"Ctrl+A"_s, u"Ctrl+B"_s, u"Ctrl+C"_s} << QStringList{u"Ctrl+B"_s, u"Ctrl+C"_s};
        QTest::newRow("one") << QStringList{u"Ctrl+A"_s} << QStringList{};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }

    void alternateShortcuts()
    {
        QFETCH(QStringList, shortcuts);
        QFETCH(QStringList, alternates);
        QAction action;
        QList<QKeySequence> sequences;
        for (const QString &shortcut : std::as_const(shortcuts)) {
            sequences.append(QKeySequence(shortcut));
        }
        // The order matters here: QAction treats the first sequence as the primary one, which the
        // helper leaves out.
        action.setShortcuts(sequences);

        QList<QKeySequence> expected;
        for (const QString &shortcut : std::as_const(alternates)) {
            expected.append(QKeySequence(shortcut));
        }
        QCOMPARE(ActionHelper().alternateShortcuts(&action), expected);
    }

    void alternateShortcutsOfNullAction()
    {
        QVERIFY(ActionHelper().alternateShortcuts(nullptr).isEmpty());
    }

    void iconName()
    {
        ActionHelper helper;
        // QIcon takes ownership of the engine, so nothing deletes it here.
        QCOMPARE(helper.iconName(QIcon(new ThemeIconEngine(u"document-open"_s))), u"document-open"_s);
        QCOMPARE(helper.iconName(QIcon(QPixmap(16, 16))), QString());
        QCOMPARE(helper.iconName(QIcon()), QString());
    }

    void copyTextToClipboard()
    {
        CopyHelperPrivate helper;
        helper.copyTextToClipboard(u"tessaryn"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"tessaryn"_s);
        // A null string must replace the earlier text rather than leave it in place.
        helper.copyTextToClipboard(QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    // Both versions import, and the singletons reach QML once per engine
    // with the types crossing as QML understands them.
    void qmlSingletons_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("254.0") << u"254.0"_s;
        QTest::newRow("254.254") << u"254.254"_s;
    }

    void qmlSingletons()
    {
        QFETCH(QString, version);
        // Declared before the engine and the QML object, so it is destroyed after both of them.
        QAction action;
        action.setShortcuts({QKeySequence(u"Ctrl+A"_s), QKeySequence(u"Ctrl+B"_s), QKeySequence(u"Ctrl+C"_s)});

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The version is pasted into the import line, so each row compiles a document of its own.
        component.setData((u"import QtQml\nimport org.vyx.tessaryn.private "_s + version
                           + u"\nQtObject {\n"
                             "    required property QtObject action\n"
                             "    property int alternates: ActionHelper.alternateShortcuts(action).length\n"
                             "    property QtObject helper: ActionHelper\n"
                             "    function copy(text) { CopyHelperPrivate.copyTextToClipboard(text) }\n"
                             "}"_s)
                              .toUtf8(),
                          {});
        // The required property must be given during creation; set afterwards, it would be too
        // late and create no object.
        std::unique_ptr<QObject> object(component.createWithInitialProperties({{u"action"_s, QVariant::fromValue(&action)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        // Three shortcuts minus the primary one leave 2, read in QML as the length of the
        // converted list.
        QCOMPARE(object->property("alternates").toInt(), 2);

        auto *helper = object->property("helper").value<ActionHelper *>();
        QVERIFY(helper);
        // The engine keeps the singleton without becoming its QObject parent.
        QCOMPARE(helper->parent(), nullptr);
        QCOMPARE(engine.singletonInstance<ActionHelper *>("org.vyx.tessaryn.private", "ActionHelper"), helper);

        QPointer<CopyHelperPrivate> otherCopyHelper;
        {
            // This scope ends the second engine, which deletes the singletons it made; the
            // QPointer outside then turns null.
            QQmlEngine other;
            QVERIFY(other.singletonInstance<ActionHelper *>("org.vyx.tessaryn.private", "ActionHelper") != helper);
            otherCopyHelper = other.singletonInstance<CopyHelperPrivate *>("org.vyx.tessaryn.private", "CopyHelperPrivate");
            QVERIFY(otherCopyHelper);
        }
        QVERIFY(!otherCopyHelper);

        // Untyped parameters of a QML function are QVariants to the meta-object system, so the
        // argument must be passed as one.
        QMetaObject::invokeMethod(object.get(), "copy", Q_ARG(QVariant, u"from qml"_s));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"from qml"_s);
    }
};

QTEST_MAIN(PrivateModuleTest)
#include "tst_privatemodule.moc"
