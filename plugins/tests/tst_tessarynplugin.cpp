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

#include "styleselector.h"

using namespace Qt::StringLiterals;

using Tessaryn::Platform::StyleSelector;

// Counts the evaluations of a binding.
class Counter : public QObject
{
    Q_OBJECT

public:
    int count = 0;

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
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
            ++count;
        }
        return false;
    }
};

// An engine that imports org.vyx.tessaryn with an object whose binding
// uses a translation.
struct TranslatedEngine {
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
        object.reset(component.createWithInitialProperties({{u"counter"_s, QVariant::fromValue(&counter)}}));
        if (!object) {
            qWarning() << component.errorString();
        }
        return bool(object);
    }
};

struct PublicType {
    const char *name;
    int minorVersion;
};

const PublicType publicTypes[] = {
    {"Action", 0}, {"AbstractApplicationHeader", 0}, {"AbstractApplicationWindow", 0}, {"ApplicationWindow", 0},
    {"OverlayDrawer", 0}, {"ContextDrawer", 0}, {"GlobalDrawer", 0}, {"Heading", 0}, {"PageRow", 0},
    {"OverlaySheet", 0}, {"Page", 0}, {"ScrollablePage", 0}, {"SwipeListItem", 0}, {"AbstractApplicationItem", 1},
    {"ApplicationItem", 1}, {"AbstractCard", 4}, {"Card", 4}, {"CardsListView", 4}, {"CardsLayout", 4},
    {"InlineMessage", 4}, {"ListItemDragHandle", 5}, {"ActionToolBar", 5}, {"AboutPage", 6}, {"LinkButton", 6},
    {"UrlButton", 6}, {"ActionTextField", 7}, {"SearchField", 8}, {"PasswordField", 8}, {"ListSectionHeader", 10},
    {"PagePoolAction", 11}, {"PlaceholderMessage", 12}, {"FlexColumn", 14}, {"AboutItem", 19},
    {"NavigationTabBar", 19}, {"NavigationTabButton", 19}, {"Chip", 19}, {"LoadingPlaceholder", 19},
    {"SelectableLabel", 20}, {"InlineViewHeader", 20}, {"ContextualHelpButton", 20},
};

class TessarynPluginTest : public QObject
{
    Q_OBJECT

    LanguageChangeRecorder m_recorder;
    QQmlExtensionPlugin *m_plugin = nullptr;

    static void sendLanguageChange(QObject *receiver)
    {
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(receiver, &languageChange);
    }

    // Registering again once an engine has imported the module is refused.
    static void expectRefusedRegistrations()
    {
        for (const PublicType &row : publicTypes) {
            if (QFile::exists(StyleSelector::resolveFilePath(QLatin1StringView(row.name) + ".qml"_L1))) {
                QTest::ignoreMessage(QtWarningMsg,
                                     qPrintable(u"Cannot install type '%1' into protected module 'org.vyx.tessaryn' version '2'"_s.arg(
                                         QLatin1StringView(row.name))));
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
            QVERIFY(QResource::registerResource(QStringLiteral(STYLED_RCC), u"/qt/qml/org/vyx/tessaryn"_s));
        }

        // The engine may construct the plugin on a loader thread that ends
        // with that engine; this thread ends before any engine exists.
        std::unique_ptr<QThread> thread(QThread::create([this] {
            QPluginLoader loader(modulePath() + u"/libqml_org_vyx_tessaryn_Tessarynplugin.so"_s);
            m_plugin = qobject_cast<QQmlExtensionPlugin *>(loader.instance());
        }));
        thread->start();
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
        auto first = std::make_unique<TranslatedEngine>();
        TranslatedEngine second;
        QVERIFY(first->create());
        QVERIFY(second.create());
        QCOMPARE(first->counter.count, 1);
        QCOMPARE(second.counter.count, 1);

        const int recorded = m_recorder.count;
        sendLanguageChange(QCoreApplication::instance());
        QCOMPARE(first->counter.count, 2);
        QCOMPARE(second.counter.count, 2);
        // The event went on to the application.
        QCOMPARE(m_recorder.count, recorded + 1);

        // Language changes of other objects do not count.
        QObject other;
        sendLanguageChange(&other);
        QCOMPARE(first->counter.count, 2);
        QCOMPARE(second.counter.count, 2);

        first.reset();
        sendLanguageChange(QCoreApplication::instance());
        QCOMPARE(second.counter.count, 3);

        TranslatedEngine third;
        QVERIFY(third.create());
        sendLanguageChange(QCoreApplication::instance());
        QCOMPARE(second.counter.count, 4);
        QCOMPARE(third.counter.count, 2);
    }

    // Each public file that exists is registered at its version, from the
    // variant the style chain picks; the others are not registered.
    void registeredTypes()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport org.vyx.tessaryn\nQtObject {}", {});
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));

        for (const PublicType &row : publicTypes) {
            const QString fileName = QLatin1StringView(row.name) + ".qml"_L1;
            const QQmlType type = QQmlMetaType::qmlType(QString::fromLatin1(row.name), u"org.vyx.tessaryn"_s,
                                                        QTypeRevision::fromVersion(2, row.minorVersion));
            if (!QFile::exists(StyleSelector::resolveFilePath(fileName))) {
                QVERIFY2(!type.isValid(), row.name);
                continue;
            }
            QVERIFY2(type.isValid(), row.name);
            QCOMPARE(type.sourceUrl(), StyleSelector::componentUrl(fileName));
            QCOMPARE(type.version(), QTypeRevision::fromVersion(2, row.minorVersion));
            // Not available before its version.
            if (row.minorVersion > 0) {
                QVERIFY(!QQmlMetaType::qmlType(QString::fromLatin1(row.name), u"org.vyx.tessaryn"_s,
                                               QTypeRevision::fromVersion(2, row.minorVersion - 1))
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
        QCOMPARE(QIcon::themeName(), themeName);
        const QStringList searchPaths{u"/somewhere"_s};
        QIcon::setThemeSearchPaths(searchPaths);
        const QStringList fallbackPaths{u"/fallback"_s};
        QIcon::setFallbackSearchPaths(fallbackPaths);
        if (desktop.isValid()) {
            qputenv("XDG_CURRENT_DESKTOP", desktop.toString().toUtf8());
        } else {
            qunsetenv("XDG_CURRENT_DESKTOP");
        }

        expectRefusedRegistrations();
        m_plugin->registerTypes("org.vyx.tessaryn");
        qunsetenv("XDG_CURRENT_DESKTOP");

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
        QCOMPARE(QIcon::themeName(), QString());
        QTRY_COMPARE(QIcon::themeName(), u"calyra-internal"_s);
    }
};

int main(int argc, char *argv[])
{
    qunsetenv("XDG_CURRENT_DESKTOP");
    QGuiApplication app(argc, argv);
    TessarynPluginTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tessarynplugin.moc"
