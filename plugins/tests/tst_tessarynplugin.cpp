/*
 * Exercises one instance of the main plugin inside the test process: the types it registers, the
 * retranslation of engines on a language change, and the icon theme settings it makes.
 * initTestCase() loads the plugin and keeps it in m_plugin; later tests either import the module
 * through an engine or call registerTypes() on that pointer. The order of the tests counts,
 * because the direct calls expect the refusals that start once an engine has imported the module.
 * Icon settings, environment and type registry are global to the process, so each icon test first
 * sets what it depends on.
 */
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPluginLoader>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QResource>
#include <QTest>
#include <QThread>
#include <private/qqmlmetatype_p.h>

#include "qmldirlines.h"
#include "styleselector.h"

using namespace Qt::StringLiterals;

using Tessaryn::Platform::StyleSelector;

// Counts the evaluations of a binding.
class Counter : public QObject
{
    Q_OBJECT

public:
    int count = 0;

    // Called inside the binding ahead of qsTr(), so an evaluation counts even when the translated
    // text stays the same.
    Q_INVOKABLE void hit()
    {
        ++count;
    }
};

// Records the language changes that reach the application object.
class LanguageChangeRecorder : public QObject
{
public:
    int count = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object sees the events of the other objects in its thread as
        // well, so the receiver has to be compared.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
            ++count;
        }
        // Lets the event go on to its receiver.
        return false;
    }
};

// An engine that imports org.vyx.tessaryn with an object whose binding
// uses a translation.
struct TranslatedEngine {
    // Members are destroyed in reverse order: the object goes first, while the counter and the
    // engine that its binding uses still exist.
    QQmlEngine engine;
    Counter counter;
    std::unique_ptr<QObject> object;

    bool create()
    {
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml\n"
            "import org.vyx.tessaryn\n"
            "QtObject {\n"
            "    required property QtObject counter\n"
            "    property string text: { counter.hit(); return qsTr(\"hello\") }\n"
            "}",
            QUrl(u"qrc:/translated.qml"_s));
        // The property is required, so it must be passed at creation. The binding can then call
        // the counter on its first evaluation, which makes the count 1.
        object.reset(component.createWithInitialProperties({{u"counter"_s, QVariant::fromValue(&counter)}}));
        if (!object) {
            // With failOnWarning() set in init(), this message fails the test as well as
            // explaining it.
            qWarning() << component.errorString();
        }
        return bool(object);
    }
};

struct PublicType {
    QString name;
    QTypeRevision version;
};

// The type lines of the main qmldir ("Action 2.0 Action.qml"), in their
// order: what the plugin registers.
QList<PublicType> publicTypes()
{
    QList<PublicType> types;
    for (const QString &line : Tessaryn::Test::qmldirLines(u"org.vyx.tessaryn"_s, QStringLiteral(QML_DIR))) {
        const QStringList fields = line.split(u' ');
        // Accepts three fields whose last is the first plus .qml. A singleton line has four fields
        // and a module line two, so both are passed over.
        if (fields.size() == 3 && fields[0] != "internal"_L1 && fields[2] == fields[0] + ".qml"_L1) {
            // 2.4 gives major 2 and minor 4; without a dot the second section is empty and the
            // minor version becomes 0.
            types.append({fields[0], QTypeRevision::fromVersion(fields[1].section(u'.', 0, 0).toInt(),
                                                                fields[1].section(u'.', 1).toInt())});
        }
    }
    return types;
}

class TessarynPluginTest : public QObject
{
    Q_OBJECT

    LanguageChangeRecorder m_recorder;
    // Owned by the plugin library. The loader that created it may go away, since destroying a
    // QPluginLoader does not unload the library.
    QQmlExtensionPlugin *m_plugin = nullptr;

    // sendEvent() returns after delivery, so the counters can be compared right away, and the
    // event may live on the stack.
    static void sendLanguageChange(QObject *receiver)
    {
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(receiver, &languageChange);
    }

    // Registering again once an engine has imported the module is refused.
    static void expectRefusedRegistrations()
    {
        // Each ignoreMessage() covers one warning and fails the test if that warning does not
        // come, so the list has to match the registrations attempted: one for each public type
        // whose file exists.
        for (const PublicType &row : publicTypes()) {
            if (QFile::exists(StyleSelector::resolveFilePath(row.name + ".qml"_L1))) {
                QTest::ignoreMessage(QtWarningMsg,
                                     qPrintable(u"Cannot install type '%1' into protected module 'org.vyx.tessaryn' version '2'"_s.arg(row.name)));
            }
        }
    }

    static QString modulePath()
    {
        return QStringLiteral(QML_DIR "/org/vyx/tessaryn");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Installed before the plugin's filter, so it runs after it.
        QCoreApplication::instance()->installEventFilter(&m_recorder);

        // Files of two styled types, unless the library has them by now.
        if (!QFile::exists(StyleSelector::resolveFilePath(u"InlineMessage.qml"_s))) {
            // Mapped into the module's own resource folder, where registeredTypes() expects the
            // styled files. It has to happen before the first import, as types without a file are
            // not registered.
            QVERIFY(QResource::registerResource(QStringLiteral(STYLED_RCC), u"/qt/qml/org/vyx/tessaryn"_s));
        }

        // The engine may construct the plugin on a loader thread that ends
        // with that engine; this thread ends before any engine exists.
        std::unique_ptr<QThread> thread(QThread::create([this] {
            QPluginLoader loader(modulePath() + u"/libqml_org_vyx_tessaryn_Tessarynplugin.so"_s);
            m_plugin = qobject_cast<QQmlExtensionPlugin *>(loader.instance());
        }));
        thread->start();
        // m_plugin is written by the thread and read only after it has ended, so no lock is
        // needed.
        QVERIFY(thread->wait(10000));
        QVERIFY(m_plugin);
    }

    void init()
    {
        QTest::failOnWarning();
    }

    // Every engine that imports the module retranslates once per language
    // change of the application, also after the first engine is gone.
    void retranslation()
    {
        // On the heap, so that it can be destroyed halfway while the second engine lives on.
        auto first = std::make_unique<TranslatedEngine>();
        TranslatedEngine second;
        QVERIFY(first->create());
        QVERIFY(second.create());
        QCOMPARE(first->counter.count, 1);
        QCOMPARE(second.counter.count, 1);

        // Compared as a difference, since other language changes may have reached the application
        // before.
        const int recorded = m_recorder.count;
        sendLanguageChange(QCoreApplication::instance());
        QCOMPARE(first->counter.count, 2);
        QCOMPARE(second.counter.count, 2);
        // The event went on to the application.
        QCOMPARE(m_recorder.count, recorded + 1);

        // Language changes of other objects do not count.
        QObject other;
        // The application's filters see this event too, although it is meant for a plain object;
        // they have to tell the receivers apart.
        sendLanguageChange(&other);
        QCOMPARE(first->counter.count, 2);
        QCOMPARE(second.counter.count, 2);

        first.reset();
        sendLanguageChange(QCoreApplication::instance());
        QCOMPARE(second.counter.count, 3);

        // Joins after two changes: creation makes its count 1 and the next change 2, while the
        // second engine goes from 3 to 4. One more import must not add a second retranslation for
        // either.
        TranslatedEngine third;
        QVERIFY(third.create());
        sendLanguageChange(QCoreApplication::instance());
        QCOMPARE(second.counter.count, 4);
        QCOMPARE(third.counter.count, 2);
    }

    // Each public file that exists is registered at the version of its
    // qmldir line, in the order of the lines, from the variant the style
    // chain picks; the others are not registered.
    void registeredTypes()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport org.vyx.tessaryn\nQtObject {}", {});
        // This import is what registers the types, so the lookups below have to come after it.
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));

        const QList<PublicType> types = publicTypes();
        QVERIFY(!types.isEmpty());
        int previousIndex = -1;
        for (const PublicType &row : types) {
            const QString fileName = row.name + ".qml"_L1;
            const QQmlType type = QQmlMetaType::qmlType(row.name, u"org.vyx.tessaryn"_s, row.version);
            if (!QFile::exists(StyleSelector::resolveFilePath(fileName))) {
                QVERIFY2(!type.isValid(), qPrintable(row.name));
                continue;
            }
            QVERIFY2(type.isValid(), qPrintable(row.name));
            QCOMPARE(type.sourceUrl(), StyleSelector::componentUrl(fileName));
            QCOMPARE(type.version(), row.version);
            // Type indexes grow with each registration, so a strictly rising index proves the
            // order. Starting at -1 lets index 0 pass.
            QVERIFY2(type.index() > previousIndex, qPrintable(row.name));
            previousIndex = type.index();
            // Not available before its version.
            if (row.version.minorVersion() > 0) {
                // A type of version 2.4 must be unknown at 2.3. Minor version 0 has no predecessor
                // to ask for.
                QVERIFY(!QQmlMetaType::qmlType(row.name, u"org.vyx.tessaryn"_s,
                                               QTypeRevision::fromVersion(row.version.majorVersion(), row.version.minorVersion() - 1))
                             .isValid());
            }
        }

        // Material ends every chain; the desktop style adds its own variants.
        const bool desktop = QQuickStyle::name() == "org.vyx.desktop"_L1;
        const auto sourceUrl = [](const char *name, int minor) {
            return QQmlMetaType::qmlType(QString::fromLatin1(name), u"org.vyx.tessaryn"_s, QTypeRevision::fromVersion(2, minor))
                .sourceUrl();
        };
        QCOMPARE(sourceUrl("InlineMessage", 4), QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/styles/Material/InlineMessage.qml"_s));
        QCOMPARE(sourceUrl("AbstractApplicationHeader", 0),
                 QUrl(desktop ? u"qrc:/qt/qml/org/vyx/tessaryn/styles/org.vyx.desktop/AbstractApplicationHeader.qml"_s
                              : u"qrc:/qt/qml/org/vyx/tessaryn/AbstractApplicationHeader.qml"_s));
        QCOMPARE(StyleSelector::styleChain(), (desktop ? QStringList{u"org.vyx.desktop"_s, u"Material"_s} : QStringList{u"Material"_s}));
    }

    // An invalid variant stands for an unset variable, a variant with an empty string for one that
    // is set but empty. The internal theme is expected only when there is neither a theme name nor
    // the variable.
    void iconSetUp_data()
    {
        QTest::addColumn<QString>("themeName");
        QTest::addColumn<QVariant>("desktop");
        QTest::addColumn<bool>("internalTheme");
        QTest::newRow("platform theme") << u"platformtheme"_s << QVariant() << false;
        QTest::newRow("no theme, no desktop") << QString() << QVariant() << true;
        QTest::newRow("no theme, empty desktop") << QString() << QVariant(QString()) << false;
        QTest::newRow("no theme, desktop") << QString() << QVariant(u"Ondrel"_s) << false;
    }

    void iconSetUp()
    {
        QFETCH(QString, themeName);
        QFETCH(QVariant, desktop);
        QFETCH(bool, internalTheme);

        QIcon::setThemeName(themeName);
        // Without a name of its own QIcon reports the platform's theme, so this stops the rows
        // with an empty name where the platform supplies one.
        QCOMPARE(QIcon::themeName(), themeName);
        // Marker paths that show afterwards whether the plugin replaced, extended or left each
        // list.
        const QStringList searchPaths{u"/somewhere"_s};
        QIcon::setThemeSearchPaths(searchPaths);
        const QStringList fallbackPaths{u"/fallback"_s};
        QIcon::setFallbackSearchPaths(fallbackPaths);
        if (desktop.isValid()) {
            qputenv("XDG_CURRENT_DESKTOP", desktop.toString().toUtf8());
        } else {
            qunsetenv("XDG_CURRENT_DESKTOP");
        }

        // Relies on an earlier test having imported the module; the refusals would otherwise count
        // as unexpected warnings under init().
        expectRefusedRegistrations();
        m_plugin->registerTypes("org.vyx.tessaryn");
        // Cleared before the comparisons, because a failing one returns at once and would leave
        // the variable to the next row.
        qunsetenv("XDG_CURRENT_DESKTOP");

        // The internal theme replaces the search paths and leaves the fallback paths alone. In the
        // other case name and search paths stay, and the module's icons are appended to the
        // fallback paths.
        if (internalTheme) {
            QCOMPARE(QIcon::themeName(), u"calyra-internal"_s);
            QCOMPARE(QIcon::themeSearchPaths(),
                     (QStringList{QCoreApplication::applicationDirPath() + u"/qml/org/vyx/tessaryn"_s, u":/icons"_s}));
            QCOMPARE(QIcon::fallbackSearchPaths(), fallbackPaths);
        } else {
            QCOMPARE(QIcon::themeName(), themeName);
            QCOMPARE(QIcon::themeSearchPaths(), searchPaths);
            QCOMPARE(QIcon::fallbackSearchPaths(), fallbackPaths + QStringList{u":/qt/qml/org/vyx/tessaryn/icons"_s});
        }
    }

    // Icon settings are made on the application's thread.
    void iconSetUpFromAnotherThread()
    {
        QIcon::setThemeName(QString());
        QIcon::setThemeSearchPaths({});
        qunsetenv("XDG_CURRENT_DESKTOP");

        expectRefusedRegistrations();
        std::unique_ptr<QThread> thread(QThread::create([this] {
            m_plugin->registerTypes("org.vyx.tessaryn");
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        // The worker has ended, yet the name is still empty: the change waits for this thread's
        // event loop, which QTRY_COMPARE keeps running until the name appears.
        QCOMPARE(QIcon::themeName(), QString());
        QTRY_COMPARE(QIcon::themeName(), u"calyra-internal"_s);
    }
};

int main(int argc, char *argv[])
{
    // Must precede the application object, which picks its platform theme from this variable and
    // could bring an icon theme name along.
    qunsetenv("XDG_CURRENT_DESKTOP");
    QGuiApplication app(argc, argv);
    TessarynPluginTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tessarynplugin.moc"
