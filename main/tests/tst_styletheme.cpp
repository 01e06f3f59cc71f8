/*
 * Checks that the colours Theme hands to QML items equal those of the running Qt Quick Controls
 * style. Two small QML objects are built in one engine: a reference that reads the style's own
 * source directly, and an item that reads Theme. Both carry the properties text, background and
 * view, so a single loop compares them role by role. The style name of the process decides which
 * reference is built, so one run covers one style.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

#include "tessaryntestsupport.h"

using namespace Qt::StringLiterals;

// The built-in theme takes its colours from the style theme file in the main
// module's resources: Material's colours by default, the platform palette
// for the desktop style (one process per style).
class StyleThemeTest : public QObject
{
    Q_OBJECT

    static std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml)
    {
        // The component may go when this returns, but the object still needs the engine, so
        // callers keep the engine alive longer than the result.
        QQmlComponent component(&engine);
        // The QML comes from memory; the URL gives it a base address and a name in error messages.
        component.setData(qml, QUrl(u"qrc:/styletheme.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        // A null result is handed on to the caller, which has to check it. The warning carries the
        // QML errors, and noquote() keeps their line breaks readable.
        if (!object) {
            qWarning().noquote() << component.errorString();
        }
        return object;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
    }

    // failOnWarning() holds for one test function, so it is set again before each.
    void init()
    {
        QTest::failOnWarning();
    }

    void themeColours()
    {
        // Declared before both objects, so it is destroyed after them.
        QQmlEngine engine;
        // What the style's file reads, from a document that has no theme.
        const bool desktop = QQuickStyle::name() == "org.vyx.desktop"_L1;
        // SystemPalette already has members for its colours, and the new properties give them the
        // names used below. The Material branch reads attached properties instead, which a plain
        // QtObject can carry.
        const std::unique_ptr<QObject> reference = create(engine,
                                                          desktop ? "import QtQuick\n"
                                                                    "SystemPalette {\n"
                                                                    "    property color text: windowText\n"
                                                                    "    property color background: window\n"
                                                                    "    property color view: base\n"
                                                                    "}"
                                                                  : "import QtQuick\n"
                                                                    "import QtQuick.Controls.Material\n"
                                                                    "QtObject {\n"
                                                                    "    property color text: Material.foreground\n"
                                                                    "    property color background: Material.background\n"
                                                                    "    property color view: Material.dialogColor\n"
                                                                    "}");
        QVERIFY(reference);

        // The inner item picks the View colour set and stops inheriting, so "view" comes from
        // another set than the "background" of the outer item.
        const std::unique_ptr<QObject> item = create(engine,
                                                     "import QtQuick\n"
                                                     "import org.vyx.tessaryn\n"
                                                     "Item {\n"
                                                     "    property color text: Theme.textColor\n"
                                                     "    property color background: Theme.backgroundColor\n"
                                                     "    property color view: view.Theme.backgroundColor\n"
                                                     "    Item { id: view; Theme.colorSet: Theme.View; Theme.inherit: false }\n"
                                                     "}");
        QVERIFY(item);
        for (const char *role : {"text", "background", "view"}) {
            QCOMPARE(item->property(role).value<QColor>(), reference->property(role).value<QColor>());
        }
        // Not the built-in defaults.
        QVERIFY(item->property("text").value<QColor>() != QColor(u"#31363B"_s)
                || item->property("background").value<QColor>() != QColor(u"#EFF0F1"_s));
    }
};

QTEST_MAIN(StyleThemeTest)
#include "tst_styletheme.moc"
