/*
 * Checks the main QML module from the outside: the lines of its qmldir files, the enums it offers
 * to C++ and QML, the compiled units behind its QML URLs and its logging category. The test slots
 * share no state, so their order does not matter, and a slot with a partner ending in _data runs
 * once for each row set up there. Qmldir text comes from qmldirLines(), asked once for its default
 * place and once for the build folder QML_DIR, and compiled units come from cachedUnit(). The
 * expected values are written out in full, so a new type, version or enum value in the module has
 * to be entered here too.
 */
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <utility>

#include "applicationheaderstyle.h"
#include "cachedunit.h"
#include "messagetype.h"
#include "qmldirlines.h"
#include "tessarynlogging.h"

using namespace Qt::StringLiterals;

class MainModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test drops this setting when a test function ends, so it is made in init(), which
        // runs before each function and each data row, and not once in initTestCase().
        QTest::failOnWarning();
    }

    void mainQmldir()
    {
        const QStringList lines = Tessaryn::Test::qmldirLines(u"org.vyx.tessaryn"_s);
        const QStringList head = {
            u"module org.vyx.tessaryn"_s,
            u"linktarget Tessarynplugin"_s,
            u"plugin qml_org_vyx_tessaryn_Tessarynplugin"_s,
            u"classname TessarynPlugin"_s,
            u"typeinfo Tessaryn.qmltypes"_s,
            u"import org.vyx.tessaryn.platform"_s,
            u"import org.vyx.tessaryn.primitives"_s,
            u"import org.vyx.tessaryn.delegates"_s,
            u"import org.vyx.tessaryn.dialogs"_s,
            u"import org.vyx.tessaryn.layouts"_s,
            u"optional import org.vyx.calyra"_s,
            u"depends QtQuick.Controls"_s,
            u"depends org.vyx.tessaryn.private"_s,
            u"prefer :/qt/qml/org/vyx/tessaryn/"_s,
        };
        // The public types by version, in the order of their lines.
        const std::pair<const char *, const char *> publicTypes[] = {
            {"2.0",
             "Action AbstractApplicationHeader AbstractApplicationWindow ApplicationWindow OverlayDrawer ContextDrawer "
             "GlobalDrawer Heading PageRow OverlaySheet Page ScrollablePage SwipeListItem"},
            {"2.1", "AbstractApplicationItem ApplicationItem"},
            {"2.4", "AbstractCard Card CardsListView CardsLayout InlineMessage"},
            {"2.5", "ListItemDragHandle ActionToolBar"},
            {"2.6", "AboutPage LinkButton UrlButton"},
            {"2.7", "ActionTextField"},
            {"2.8", "SearchField PasswordField"},
            {"2.10", "ListSectionHeader"},
            {"2.11", "PagePoolAction"},
            {"2.12", "PlaceholderMessage"},
            {"2.14", "FlexColumn"},
            {"2.19", "AboutItem NavigationTabBar NavigationTabButton Chip LoadingPlaceholder"},
            {"2.20", "SelectableLabel InlineViewHeader ContextualHelpButton"},
        };
        // The internal files by folder, in the order of their lines.
        const std::pair<const char *, const char *> internalTypes[] = {
            {"private/",
             "ActionIconGroup ActionMenuItem ActionsMenu BannerImage ContextDrawerActionItem DefaultCardBackground "
             "DefaultChipBackground DefaultPageTitleDelegate EdgeShadow GlobalDrawerActionItem MobileDialogLayer "
             "PrivateActionToolButton PullDownIndicator SwipeItemEventFilter"},
            {"private/globaltoolbar/",
             "AbstractPageHeader BreadcrumbControl PageRowGlobalToolBarStyleGroup PageRowGlobalToolBarUI TitlesPageHeader "
             "ToolBarPageHeader ToolBarPageFooter"},
            {"private/pagerow/",
             "DialogLayerHost LayerStack LayerStrip LayerStripSync PageFactory RowScrollIndicator SidebarControl"},
            {"templates/", "AbstractApplicationHeader AbstractCard Chip InlineMessage OverlayDrawer OverlaySheet SingletonHeaderSizeGroup"},
            {"templates/private/",
             "BackButton BorderPropertiesGroup ContextIcon DrawerHandle ForwardButton GenericDrawerIcon IconPropertiesGroup "
             "MenuIcon PassiveNotificationsManager"},
        };
        QStringList expected = head;
        // Each name becomes a line of type, version and file: "2.1" with "ApplicationItem" gives
        // "ApplicationItem 2.1 ApplicationItem.qml". The names are split at single spaces, so a
        // string that is continued on the next source line needs the space before its closing
        // quote.
        for (const auto &[version, types] : publicTypes) {
            for (const QString &type : QString::fromLatin1(types).split(u' ')) {
                expected.append(type + u' ' + QLatin1StringView(version) + u' ' + type + ".qml"_L1);
            }
        }
        // Internal types carry no version, but a folder in front of the file: "templates/private/"
        // with "MenuIcon" gives "internal MenuIcon templates/private/MenuIcon.qml". Chip and
        // AbstractCard therefore occur twice in the whole list, once as public types and once as
        // internal ones.
        for (const auto &[folder, types] : internalTypes) {
            for (const QString &type : QString::fromLatin1(types).split(u' ')) {
                expected.append("internal "_L1 + type + u' ' + QLatin1StringView(folder) + type + ".qml"_L1);
            }
        }
        // The lists are compared line by line, so the order counts as much as the content. A type
        // put in the wrong group or place fails here even if its line is right.
        QCOMPARE(lines, expected);
        // The same file lies in the build's qml folder.
        QCOMPARE(Tessaryn::Test::qmldirLines(u"org.vyx.tessaryn"_s, QStringLiteral(QML_DIR)), lines);
    }

    void templatesQmldirs_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QStringList>("expected");
        // The empty string is the blank line between the module line and the type lines. The test
        // slot relies on the module line being first and the blank line second.
        QTest::newRow("templates") << u"org.vyx.tessaryn.templates"_s
                                   << QStringList{
                                          u"module org.vyx.tessaryn.templates"_s,
                                          QString(),
                                          u"AbstractApplicationHeader 2.2 AbstractApplicationHeader.qml"_s,
                                          u"AbstractCard 2.4 AbstractCard.qml"_s,
                                          u"singleton AppHeaderSizeGroup 2.2 SingletonHeaderSizeGroup.qml"_s,
                                          u"Chip 2.19 Chip.qml"_s,
                                          u"InlineMessage 2.4 InlineMessage.qml"_s,
                                          u"OverlayDrawer 2.2 OverlayDrawer.qml"_s,
                                          u"OverlaySheet 2.2 OverlaySheet.qml"_s,
                                      };
        // Built in a loop because the type lines differ only in the name: "MenuIcon" gives
        // "MenuIcon 1.0 MenuIcon.qml".
        QStringList privateLines{u"module org.vyx.tessaryn.templates.private"_s, QString()};
        for (const char *type : {"BackButton", "BorderPropertiesGroup", "ContextIcon", "DrawerHandle", "ForwardButton",
                                 "GenericDrawerIcon", "IconPropertiesGroup", "MenuIcon", "PassiveNotificationsManager"}) {
            privateLines.append(QLatin1StringView(type) + " 1.0 "_L1 + QLatin1StringView(type) + ".qml"_L1);
        }
        QTest::newRow("templates/private") << u"org.vyx.tessaryn.templates.private"_s << privateLines;
    }

    void templatesQmldirs()
    {
        QFETCH(QString, uri);
        QFETCH(QStringList, expected);
        // A type line stands only once its file is there.
        const QString folder = u":/qt/qml/"_s + QString(uri).replace(u'.', u'/') + u'/';
        // The last word of a type line is its file, which also holds for the singleton line, where
        // SingletonHeaderSizeGroup.qml differs from the type name. The module line and the blank
        // line do not end in .qml and so stay.
        expected.removeIf([&folder](const QString &line) {
            return line.endsWith(".qml"_L1) && !QFile::exists(folder + line.section(u' ', -1));
        });
        // If no type line is left, the blank separator would end the list, and a qmldir without
        // types is expected to have none. The list still holds the module line, so constLast() has
        // something to read.
        if (expected.constLast().isEmpty()) {
            expected.removeLast();
        }
        // This comparison has to come before the insertion below, since the prefer line is
        // expected in the copy under QML_DIR only.
        QCOMPARE(Tessaryn::Test::qmldirLines(uri), expected);
        // The copy on the import path takes the files from the resources,
        // so that the module's types are the ones the main module uses.
        expected.insert(1, u"prefer "_s + folder);
        QCOMPARE(Tessaryn::Test::qmldirLines(uri, QStringLiteral(QML_DIR)), expected);
    }

    void enumHolders()
    {
        // The sum of 3 shows that the two buttons are separate bits, so that they can be combined
        // and tested one by one.
        QCOMPARE(ApplicationHeaderStyle::ShowBackButton | ApplicationHeaderStyle::ShowForwardButton, 3);

        // The engine is declared before the component and the object, so it is destroyed after
        // them.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The enums are read through QML properties, because names that C++ accepts could still be
        // unknown to the QML engine. The bits are combined and masked in the script too, the way a
        // QML file would use them.
        component.setData(
            "import QtQml\n"
            "import org.vyx.tessaryn\n"
            "QtObject {\n"
            "    property var statuses: [ApplicationHeaderStyle.Auto, ApplicationHeaderStyle.Breadcrumb,\n"
            "        ApplicationHeaderStyle.Titles, ApplicationHeaderStyle.ToolBar, ApplicationHeaderStyle.None]\n"
            "    property int buttons: ApplicationHeaderStyle.ShowBackButton | ApplicationHeaderStyle.ShowForwardButton\n"
            "    property bool backShown: (buttons & ApplicationHeaderStyle.ShowBackButton) !== 0\n"
            "    property int noButtons: ApplicationHeaderStyle.NoNavigationButtons\n"
            "    property var messages: [MessageType.Information, MessageType.Positive, MessageType.Warning, MessageType.Error]\n"
            "}",
            QUrl(u"qrc:/enums.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        // Checked before the properties are read: a misspelt enum holder or a failed import would
        // otherwise end in a null pointer access instead of the component's error text.
        QVERIFY2(object, qPrintable(component.errorString()));
        // The position in the list is the expected number, so Auto is 0 and None is 4. Reordering
        // the enum would break code that stores or compares the numbers.
        QCOMPARE(object->property("statuses").toList(), (QVariantList{0, 1, 2, 3, 4}));
        QCOMPARE(object->property("buttons").toInt(), 3);
        QCOMPARE(object->property("backShown").toBool(), true);
        QCOMPARE(object->property("noButtons").toInt(), 0);
        QCOMPARE(object->property("messages").toList(), (QVariantList{0, 1, 2, 3}));
    }

    // Neither enum is a flags type.
    void enumMetaData()
    {
        const QMetaObject &headerStyle = ApplicationHeaderStyle::staticMetaObject;
        QCOMPARE(headerStyle.className(), "ApplicationHeaderStyle");
        // The count is checked along with the names, so an enum added to the class fails the test
        // until it is listed here.
        QCOMPARE(headerStyle.enumeratorCount(), 2);
        QCOMPARE(headerStyle.enumerator(0).name(), "Status");
        QCOMPARE(headerStyle.enumerator(1).name(), "NavigationButton");
        QVERIFY(!headerStyle.enumerator(1).isFlag());
        const QMetaObject &messageType = MessageType::staticMetaObject;
        QCOMPARE(messageType.className(), "MessageType");
        QCOMPARE(messageType.enumeratorCount(), 1);
        QCOMPARE(messageType.enumerator(0).name(), "Type");
        QVERIFY(!messageType.enumerator(0).isFlag());
    }

    // The error already arises while the text is compiled, so create() is not called. The import
    // is the same one that enumHolders() loads with success, which leaves the object declaration
    // as the part that is refused.
    void enumHoldersAreNotCreatable()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import org.vyx.tessaryn\nMessageType {}", {});
        QVERIFY(component.isError());
    }

    // Every library with QML files hands the engine its compiled units
    // through a unit-cache hook, looked up by cleaned qrc path.
    void unitCacheLookup_data()
    {
        // Each row pairs a URL with the plain URL whose unit it must find. A null string stands
        // for a URL that must find no unit.
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("unitOf");

        const QString separator = u"qrc:/qt/qml/org/vyx/tessaryn/primitives/Separator.qml"_s;
        const QString shadowedImage = u"qrc:/qt/qml/org/vyx/tessaryn/primitives/ShadowedImage.qml"_s;
        QTest::newRow("plain path") << QUrl(separator) << separator;
        // Cleaning the path turns layouts/../primitives into primitives, so this URL must reach
        // the same unit as the plain one.
        QTest::newRow("../ segments") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/layouts/../primitives/Separator.qml"_s) << separator;
        QTest::newRow("./ and //") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn//primitives/./ShadowedImage.qml"_s) << shadowedImage;
        QTest::newRow("no leading slash") << QUrl(u"qrc:qt/qml/org/vyx/tessaryn/primitives/ShadowedImage.qml"_s) << shadowedImage;
        QTest::newRow("style file") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/styles/Material/Theme.qml"_s) << QString();
        // The path is the same as Separator's in the first row, so only the scheme can make this
        // lookup fail.
        QTest::newRow("file scheme") << QUrl(u"file:///qt/qml/org/vyx/tessaryn/primitives/Separator.qml"_s) << QString();
        QTest::newRow("empty path") << QUrl(u"qrc:"_s) << QString();
        QTest::newRow("not a QML file") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/primitives/qmldir"_s) << QString();
        QTest::newRow("case differs") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/primitives/separator.qml"_s) << QString();
    }

    void unitCacheLookup()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, unitOf);

        const auto lookup = Tessaryn::Test::cachedUnit;
        const QQmlPrivate::CachedQmlUnit *unit = lookup(url);
        // Without this check the row would also pass if the style file were missing altogether.
        // Putting ':' before the URL's path gives the resource name that QFile understands.
        if (QLatin1StringView(QTest::currentDataTag()) == "style file"_L1) {
            // There, but left to compile from source.
            QVERIFY(QFile::exists(u':' + url.path()));
        }
        if (unitOf.isEmpty()) {
            QCOMPARE(unit, nullptr);
            return;
        }
        // Needed before the comparison, since two failed lookups would both give null and compare
        // as equal.
        QVERIFY(unit);
        // The pointers are compared and not the contents: different spellings of a path must lead
        // to one and the same unit.
        QCOMPARE(unit, lookup(QUrl(unitOf)));
    }

    // The bindings of the primitives' QML files are compiled to native code.
    void nativelyCompiledBindings_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<int>("functions");
        // The numbers follow the bindings in the QML files. Adding a binding, or writing one that
        // the compiler cannot turn into native code, changes the count.
        QTest::newRow("Separator") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/primitives/Separator.qml"_s) << 3;
        QTest::newRow("ShadowedImage") << QUrl(u"qrc:/qt/qml/org/vyx/tessaryn/primitives/ShadowedImage.qml"_s) << 7;
    }

    void nativelyCompiledBindings()
    {
        QFETCH(QUrl, url);
        QFETCH(int, functions);
        const QQmlPrivate::CachedQmlUnit *unit = Tessaryn::Test::cachedUnit(url);
        QVERIFY(unit);
        int count = 0;
        // The table has no length field; an entry whose functionPtr is null ends it. That entry is
        // not counted.
        for (const QQmlPrivate::AOTCompiledFunction *function = unit->aotCompiledFunctions; function->functionPtr; ++function) {
            ++count;
        }
        QCOMPARE(count, functions);
    }

    void loggingCategory()
    {
        // Filter rules name the category by this string, so changing it would silently switch off
        // rules that users have set.
        QCOMPARE(TessarynLog().categoryName(), "wexo.tessaryn");
        // Holds for the default rules. A QT_LOGGING_RULES variable in the environment that enables
        // debug output for the category would make the test fail.
        QVERIFY(!TessarynLog().isDebugEnabled());
        QVERIFY(!TessarynLog().isInfoEnabled());
        QVERIFY(TessarynLog().isWarningEnabled());
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below; without it the
// meta-object would be undefined at link time.
QTEST_MAIN(MainModuleTest)
#include "tst_mainmodule.moc"
