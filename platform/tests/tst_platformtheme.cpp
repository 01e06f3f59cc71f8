/*
 * Tests how attached themes share colours. A theme either owns a colour record or shares the one
 * of its nearest owning ancestor, and only an owner's setters write to the record. Sharers read a
 * changed record at once and signal a new colour set at once. The colour signals, and the walk
 * that moves descendants to another record, wait for posted events, so the tests call nextTurn()
 * between such a change and its check.
 */
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "platformtheme.h"
#include "platformthemeevents.h"
#include "tessaryntestsupport.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Platform;

// Themes of plain items: no QML engine is involved, so every theme takes
// the built-in default colours.
namespace
{
// The first call for an object creates its theme and later calls return the same one, so some
// tests call this just to make an item themed.
PlatformTheme *themeOf(QObject *object)
{
    return static_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}

// The parent given here is both the QObject parent, which destroys the item, and the visual
// parent. setParentItem() later changes only the visual one.
QQuickItem *newItem(QQuickItem *parent = nullptr)
{
    return new QQuickItem(parent);
}

// Lets the queued colour signals and child walks run.
void nextTurn()
{
    // Delivers the events already posted in this thread directly, so no event loop has to run and
    // no time has to pass.
    QCoreApplication::sendPostedEvents();
}

// A themed parent with themed children, its first turn already run.
struct ThemedFamily {
    // Owns the children too, through QObject parentage.
    std::unique_ptr<QQuickItem> parent;
    PlatformTheme *parentTheme = nullptr;
    // Guarded pointers, so that a test can destroy a child and then see that it is gone.
    QList<QPointer<QQuickItem>> children;
    // Same indexes as children. These are plain pointers: an entry must not be used once its child
    // is destroyed, because the theme goes with the item.
    QList<PlatformTheme *> themes;
};

ThemedFamily themedFamily(int childCount)
{
    ThemedFamily family;
    family.parent.reset(newItem());
    family.parentTheme = themeOf(family.parent.get());
    for (int i = 0; i < childCount; ++i) {
        family.children << newItem(family.parent.get());
        family.themes << themeOf(family.children.constLast());
    }
    // New themes signal their colours once in their first turn. Running it here keeps those
    // signals out of the counts the tests make.
    nextTurn();
    return family;
}

// Works out the expected colour of a theme that is not in the active group: same hue, scaled
// saturation and value, fully opaque. For #EFF0F1 the value is 241/255, about 0.945, so a factor
// of 0.8 gives about 0.756. A grey has hue -1, which fromHsvF() accepts.
QColor hsvAdjusted(const QColor &color, float saturationFactor, float valueFactor)
{
    float h, s, v;
    color.getHsvF(&h, &s, &v);
    return QColor::fromHsvF(h, s * saturationFactor, v * valueFactor, 1.0f);
}

// The five roles that depend on the colour set, as strings that colorSets() turns into colours.
struct SetDefaults {
    PlatformTheme::ColorSet set;
    const char *text;
    const char *background;
    const char *alternateBackground;
    const char *hover;
    const char *focus;
};

// Window and Button have the same five colours, so only colorSet() tells those two apart. Hover is
// the same in every row, and focus differs in Header alone.
constexpr SetDefaults s_setDefaults[] = {
    {PlatformTheme::View, "#31363B", "#FCFCFC", "#EFF0F1", "#2196F3", "#2196F3"},
    {PlatformTheme::Window, "#31363B", "#EFF0F1", "#BDC3C7", "#2196F3", "#2196F3"},
    {PlatformTheme::Button, "#31363B", "#EFF0F1", "#BDC3C7", "#2196F3", "#2196F3"},
    {PlatformTheme::Selection, "#EFF0FA", "#2196F3", "#1D99F3", "#2196F3", "#2196F3"},
    {PlatformTheme::Tooltip, "#EFF0F1", "#31363B", "#4D4D4D", "#2196F3", "#2196F3"},
    {PlatformTheme::Complementary, "#EFF0F1", "#31363B", "#3B4045", "#2196F3", "#2196F3"},
    {PlatformTheme::Header, "#232629", "#E3E5E7", "#EFF0F1", "#2196F3", "#93CEE9"},
};

// All twenty colours in property order.
QList<QColor> allColors(const PlatformTheme *theme)
{
    // The order matters: colorSets() picks out text, background, alternate background, focus and
    // hover by their positions 0, 9, 10, 18 and 19.
    return {theme->textColor(),
            theme->disabledTextColor(),
            theme->highlightedTextColor(),
            theme->activeTextColor(),
            theme->linkColor(),
            theme->visitedLinkColor(),
            theme->negativeTextColor(),
            theme->neutralTextColor(),
            theme->positiveTextColor(),
            theme->backgroundColor(),
            theme->alternateBackgroundColor(),
            theme->highlightColor(),
            theme->activeBackgroundColor(),
            theme->linkBackgroundColor(),
            theme->visitedLinkBackgroundColor(),
            theme->negativeBackgroundColor(),
            theme->neutralBackgroundColor(),
            theme->positiveBackgroundColor(),
            theme->focusColor(),
            theme->hoverColor()};
}

// Records the coalesced signals of several themes in one list.
struct SignalLog {
    // One list for all watched themes, which shows the order between themes that separate signal
    // spies would not.
    QStringList entries;

    void watch(PlatformTheme *theme, const QString &name)
    {
        // The lambdas hold a pointer to this log, so it has to stay in place for as long as the
        // watched themes may signal.
        QObject::connect(theme, &PlatformTheme::paletteChanged, theme, [this, name] {
            entries << name + u" palette"_s;
        });
        QObject::connect(theme, &PlatformTheme::colorsChanged, theme, [this, name] {
            entries << name + u" colors"_s;
        });
    }
};
}

class PlatformThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
    }

    void init()
    {
        QTest::failOnWarning();
    }

    // Registered once at library load, in this order, before any theme.
    void eventTypes()
    {
        using namespace PlatformThemeEvents;
        const QList<int> types{DataChangedEvent::type,
                               ColorSetChangedEvent::type,
                               ColorGroupChangedEvent::type,
                               ColorChangedEvent::type,
                               FontChangedEvent::type};
        for (int i = 1; i < types.size(); ++i) {
            // Qt hands out free event numbers downwards from the top of the user range, so
            // neighbours in registration order differ by one. If the first were 65535, the fifth
            // would be 65531.
            QCOMPARE(types[i], types[i - 1] - 1);
        }
        QVERIFY(types.constLast() > QEvent::User);
        // A number registered now lies below all five, which shows that they were taken earlier.
        QVERIFY(QEvent::registerEventType() < types.constLast());
    }

    void metaObject()
    {
        const QMetaObject &mo = PlatformTheme::staticMetaObject;
        QStringList properties;
        QStringList notFinal;
        // Starting at the offset leaves out what QObject declares itself, here objectName.
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            properties << QString::fromLatin1(mo.property(i).name());
            if (!mo.property(i).isFinal()) {
                notFinal << properties.constLast();
            }
        }
        // Compared as a whole list, so adding, removing, renaming or moving a property has to be
        // matched here.
        const QStringList expected{
            u"colorSet"_s,
            u"colorGroup"_s,
            u"inherit"_s,
            u"textColor"_s,
            u"disabledTextColor"_s,
            u"highlightedTextColor"_s,
            u"activeTextColor"_s,
            u"linkColor"_s,
            u"visitedLinkColor"_s,
            u"negativeTextColor"_s,
            u"neutralTextColor"_s,
            u"positiveTextColor"_s,
            u"backgroundColor"_s,
            u"alternateBackgroundColor"_s,
            u"highlightColor"_s,
            u"activeBackgroundColor"_s,
            u"linkBackgroundColor"_s,
            u"visitedLinkBackgroundColor"_s,
            u"negativeBackgroundColor"_s,
            u"neutralBackgroundColor"_s,
            u"positiveBackgroundColor"_s,
            u"focusColor"_s,
            u"hoverColor"_s,
            u"useAlternateBackgroundColor"_s,
            u"defaultFont"_s,
            u"smallFont"_s,
            u"palette"_s,
            u"frameContrast"_s,
            u"lightFrameContrast"_s,
        };
        QCOMPARE(properties, expected);
        // A final property cannot be overridden by one of the same name in a derived type; these
        // seven are the ones that still can.
        QCOMPARE(notFinal,
                 QStringList({u"highlightedTextColor"_s,
                              u"alternateBackgroundColor"_s,
                              u"activeBackgroundColor"_s,
                              u"visitedLinkBackgroundColor"_s,
                              u"negativeBackgroundColor"_s,
                              u"neutralBackgroundColor"_s,
                              u"positiveBackgroundColor"_s}));
        const QMetaProperty textColor = mo.property(mo.indexOfProperty("textColor"));
        QVERIFY(textColor.isResettable());
        QCOMPARE(textColor.notifySignal().name(), "colorsChanged");

        QStringList signalNames;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            if (mo.method(i).methodType() == QMetaMethod::Signal) {
                signalNames << QString::fromLatin1(mo.method(i).name());
            }
        }
        QCOMPARE(signalNames,
                 QStringList({u"colorsChanged"_s,
                              u"defaultFontChanged"_s,
                              u"smallFontChanged"_s,
                              u"colorSetChanged"_s,
                              u"colorGroupChanged"_s,
                              u"paletteChanged"_s,
                              u"inheritChanged"_s,
                              u"useAlternateBackgroundColorChanged"_s}));
        // The name carries the full scope, which code that looks the type up by name depends on.
        QCOMPARE(QMetaType::fromType<PlatformTheme::ColorSet>().name(), "Tessaryn::Platform::PlatformTheme::ColorSet");
        QCOMPARE(int(PlatformTheme::ColorGroupCount), 1);
    }

    // Inherits, but with no owning ancestor it owns a record of its own.
    void loneItem()
    {
        std::unique_ptr<QQuickItem> item(newItem());
        PlatformTheme *theme = themeOf(item.get());
        QVERIFY(theme->inherit());
        QCOMPARE(theme->colorSet(), PlatformTheme::Window);
        QCOMPARE(theme->colorGroup(), PlatformTheme::Active);
        QCOMPARE(theme->textColor(), QColor(u"#31363B"_s));
        QCOMPARE(theme->backgroundColor(), QColor(u"#EFF0F1"_s));
        // The text colour at 60 percent opacity: 0.6 times 255 is 153.
        QCOMPARE(theme->disabledTextColor(), QColor(0x31, 0x36, 0x3B, 153));
        QCOMPARE(theme->highlightedTextColor(), QColor(u"#EFF0FA"_s));
        QCOMPARE(theme->activeTextColor(), QColor(u"#0176D3"_s));
        QCOMPARE(theme->negativeTextColor(), QColor(u"#DA4453"_s));

        QCOMPARE(theme->defaultFont(), QGuiApplication::font());
        QCOMPARE(theme->smallFont().pointSizeF(), QGuiApplication::font().pointSizeF() - 2);
        const QPalette palette = theme->palette();
        QCOMPARE(palette.color(QPalette::Active, QPalette::Window), theme->backgroundColor());
        // Each of these three checks reads a different palette group, because the theme's colours
        // go into all of them. Even the disabled group has the plain text colour, not the
        // translucent one.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), theme->textColor());
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight), theme->highlightColor());
        // Nothing has been changed yet, but a new theme still announces its colours once in its
        // first turn.
        QSignalSpy colorsSpy(theme, &PlatformTheme::colorsChanged);
        nextTurn();
        QCOMPARE(colorsSpy.count(), 1);

        // Owning its record, its colour set takes effect.
        theme->setColorSet(PlatformTheme::View);
        QCOMPARE(theme->backgroundColor(), QColor(u"#FCFCFC"_s));

        QCOMPARE(theme->frameContrast(), 0.2);
        QCOMPARE(theme->lightFrameContrast(), 0.1);
    }

    void colorSets_data()
    {
        QTest::addColumn<int>("index");
        // Rows carry only an index into the table, and the enum's own key names serve as row
        // names.
        for (int i = 0; i < int(std::size(s_setDefaults)); ++i) {
            QTest::newRow(QMetaEnum::fromType<PlatformTheme::ColorSet>().valueToKey(s_setDefaults[i].set)) << i;
        }
    }

    // Each colour set rewrites its five roles; the other fifteen are the
    // general ones.
    void colorSets()
    {
        QFETCH(int, index);
        const SetDefaults &expected = s_setDefaults[index];

        std::unique_ptr<QQuickItem> windowItem(newItem());
        // A fresh theme has the Window set, so this is the reference for the fifteen roles that no
        // set changes.
        const QList<QColor> window = allColors(themeOf(windowItem.get()));

        std::unique_ptr<QQuickItem> item(newItem());
        PlatformTheme *theme = themeOf(item.get());
        theme->setColorSet(expected.set);
        QCOMPARE(theme->colorSet(), expected.set);
        QCOMPARE(theme->textColor(), QColor(QLatin1StringView(expected.text)));
        QCOMPARE(theme->backgroundColor(), QColor(QLatin1StringView(expected.background)));
        QCOMPARE(theme->alternateBackgroundColor(), QColor(QLatin1StringView(expected.alternateBackground)));
        QCOMPARE(theme->hoverColor(), QColor(QLatin1StringView(expected.hover)));
        QCOMPARE(theme->focusColor(), QColor(QLatin1StringView(expected.focus)));

        const QList<QColor> colors = allColors(theme);
        for (int i = 0; i < colors.size(); ++i) {
            // Skips the five roles already checked above, by their positions in allColors().
            if (i != 0 && i != 9 && i != 10 && i != 18 && i != 19) {
                QCOMPARE(colors[i], window[i]);
            }
        }
    }

    void colorGroups()
    {
        std::unique_ptr<QQuickItem> item(newItem());
        PlatformTheme *theme = themeOf(item.get());
        QSignalSpy groupSpy(theme, &PlatformTheme::colorGroupChanged);
        const QColor background(u"#EFF0F1"_s);

        theme->setColorGroup(PlatformTheme::Disabled);
        QCOMPARE(groupSpy.count(), 1);
        QCOMPARE(groupSpy.takeFirst().at(0).value<PlatformTheme::ColorGroup>(), PlatformTheme::Disabled);
        // Disabled halves the saturation and takes the value down to 80 percent.
        QCOMPARE(theme->backgroundColor(), hsvAdjusted(background, 0.5f, 0.8f));
        // The translucency of disabled text belongs to the active group; the adjusted colours of
        // the other groups are opaque.
        QCOMPARE(theme->disabledTextColor().alphaF(), 1.0f);
        QCOMPARE(theme->palette().currentColorGroup(), QPalette::Disabled);

        theme->setColorGroup(PlatformTheme::Inactive);
        // Inactive halves the saturation too, but leaves the value alone.
        QCOMPARE(theme->backgroundColor(), hsvAdjusted(background, 0.5f, 1.0f));
        QCOMPARE(theme->disabledTextColor().alphaF(), 1.0f);

        // A grey stays grey.
        theme->setColorSet(PlatformTheme::View);
        // #FCFCFC has no saturation, and Qt reports the hue of such a colour as -1. Losing that
        // mark in the adjustment could tint the grey.
        QCOMPARE(theme->backgroundColor().hsvHueF(), -1.0f);
        QCOMPARE(theme->backgroundColor().valueF(), QColor(u"#FCFCFC"_s).valueF());

        theme->setColorGroup(PlatformTheme::Active);
        // The exact starting colours are back, so each group is worked out from the set's own
        // colours and not from the result of the group before.
        QCOMPARE(theme->backgroundColor(), QColor(u"#FCFCFC"_s));
        QCOMPARE(theme->disabledTextColor(), QColor(0x31, 0x36, 0x3B, 153));
    }

    void colorSetAndInheritInEitherOrder_data()
    {
        QTest::addColumn<bool>("colorSetFirst");
        QTest::newRow("colorSet, then inherit") << true;
        QTest::newRow("inherit, then colorSet") << false;
    }

    void colorSetAndInheritInEitherOrder()
    {
        QFETCH(bool, colorSetFirst);
        std::unique_ptr<QQuickItem> parent(newItem());
        QQuickItem *child = newItem(parent.get());
        QQuickItem *grandChild = newItem(child);
        PlatformTheme *parentTheme = themeOf(parent.get());
        PlatformTheme *childTheme = themeOf(child);
        PlatformTheme *grandChildTheme = themeOf(grandChild);
        parentTheme->setColorSet(PlatformTheme::Complementary);
        // No turn is needed here: the child reads the parent's record itself.
        QCOMPARE(childTheme->colorSet(), PlatformTheme::Complementary);

        if (colorSetFirst) {
            childTheme->setColorSet(PlatformTheme::View);
            // A request only, while the child inherits.
            QCOMPARE(childTheme->colorSet(), PlatformTheme::Complementary);
            QCOMPARE(childTheme->backgroundColor(), QColor(u"#31363B"_s));
            // The child now gets a record of its own, and the View request it kept while
            // inheriting is applied to it.
            childTheme->setInherit(false);
        } else {
            childTheme->setInherit(false);
            // Without an earlier request the new record starts as Window, not as a copy of the
            // parent's Complementary.
            QCOMPARE(childTheme->colorSet(), PlatformTheme::Window);
            childTheme->setColorSet(PlatformTheme::View);
        }
        // The grandchild is still on the old record until the queued walk hands it the child's new
        // one.
        nextTurn();

        QCOMPARE(childTheme->colorSet(), PlatformTheme::View);
        QCOMPARE(childTheme->backgroundColor(), QColor(u"#FCFCFC"_s));
        QCOMPARE(grandChildTheme->colorSet(), PlatformTheme::View);
        QCOMPARE(grandChildTheme->backgroundColor(), QColor(u"#FCFCFC"_s));
        QCOMPARE(parentTheme->colorSet(), PlatformTheme::Complementary);

        // Inheriting again follows the parent.
        QSignalSpy inheritSpy(childTheme, &PlatformTheme::inheritChanged);
        // The child itself is back on the parent's record at once; the grandchild follows in the
        // next turn.
        childTheme->setInherit(true);
        QCOMPARE(inheritSpy.count(), 1);
        QCOMPARE(childTheme->colorSet(), PlatformTheme::Complementary);
        nextTurn();
        QCOMPARE(grandChildTheme->colorSet(), PlatformTheme::Complementary);
    }

    // Colour-set signals are synchronous; the colour signals come once per
    // theme in the next turn, palette first, however many colours changed.
    void coalescedSignals()
    {
        std::unique_ptr<QQuickItem> parent(newItem());
        QQuickItem *child = newItem(parent.get());
        PlatformTheme *parentTheme = themeOf(parent.get());
        PlatformTheme *childTheme = themeOf(child);
        // Gets the first-turn signals out of the way before the spies and the log start counting.
        nextTurn();

        QSignalSpy parentSetSpy(parentTheme, &PlatformTheme::colorSetChanged);
        QSignalSpy childSetSpy(childTheme, &PlatformTheme::colorSetChanged);
        QSignalSpy childColorsSpy(childTheme, &PlatformTheme::colorsChanged);
        QSignalSpy childPaletteSpy(childTheme, &PlatformTheme::paletteChanged);
        SignalLog log;
        log.watch(parentTheme, u"parent"_s);
        log.watch(childTheme, u"child"_s);

        parentTheme->setColorSet(PlatformTheme::View);
        QCOMPARE(parentSetSpy.count(), 1);
        // The child inherits and was not touched itself, but it signals too, since the set of the
        // record it shares has changed.
        QCOMPARE(childSetSpy.count(), 1);
        QCOMPARE(childSetSpy.at(0).at(0).value<PlatformTheme::ColorSet>(), PlatformTheme::View);
        QCOMPARE(childTheme->backgroundColor(), QColor(u"#FCFCFC"_s));
        QCOMPARE(childColorsSpy.count(), 0);

        // With the call above, four changes are now waiting: two of the set, one of the group and
        // one override. They must still end in one pair of signals per theme.
        parentTheme->setColorGroup(PlatformTheme::Disabled);
        parentTheme->setCustomTextColor(Qt::red);
        parentTheme->setColorSet(PlatformTheme::Header);
        QCOMPARE(log.entries, QStringList());

        nextTurn();
        QCOMPARE(log.entries,
                 QStringList({u"parent palette"_s, u"parent colors"_s, u"child palette"_s, u"child colors"_s}));
        // The signal carries the palette as it stands after the last change, not one from in
        // between.
        QCOMPARE(childPaletteSpy.at(0).at(0).value<QPalette>(), childTheme->palette());

        // Nothing is left for a later turn.
        nextTurn();
        QCOMPARE(childColorsSpy.count(), 1);
    }

    void deepChainInOneTurn_data()
    {
        QTest::addColumn<bool>("reparent");
        QTest::newRow("top stops inheriting") << false;
        QTest::newRow("top reparented") << true;
    }

    // A record change at the top of a 100-level chain reaches the bottom in
    // one turn, each theme signalling its colours once.
    void deepChainInOneTurn()
    {
        QFETCH(bool, reparent);
        std::unique_ptr<QQuickItem> container(newItem());
        themeOf(container.get())->setColorSet(PlatformTheme::Complementary);
        std::unique_ptr<QQuickItem> viewContainer(newItem());
        themeOf(viewContainer.get())->setColorSet(PlatformTheme::View);

        QQuickItem *top = newItem(container.get());
        QList<PlatformTheme *> chain{themeOf(top)};
        QQuickItem *level = top;
        // Even values of i are themed, which makes 50 of the 100 levels. With the top and the leaf
        // added below, the chain has 52 themes over 102 items.
        for (int i = 0; i < 100; ++i) {
            level = newItem(level);
            // Every other level is not themed, and does not break the chain.
            if (i % 2 == 0) {
                chain << themeOf(level);
            }
        }
        // The last level of the loop has no theme, so the leaf has to look past its direct parent.
        chain << themeOf(newItem(level));
        nextTurn();
        QCOMPARE(chain.constLast()->colorSet(), PlatformTheme::Complementary);

        QList<std::shared_ptr<QSignalSpy>> colorSpies;
        for (PlatformTheme *theme : std::as_const(chain)) {
            // Held by pointer because a QSignalSpy cannot be copied into the list.
            colorSpies << std::make_shared<QSignalSpy>(theme, &PlatformTheme::colorsChanged);
        }
        if (reparent) {
            top->setParentItem(viewContainer.get());
        } else {
            // The request comes first, so the new record takes the View set as soon as inheriting
            // stops.
            chain.constFirst()->setColorSet(PlatformTheme::View);
            chain.constFirst()->setInherit(false);
        }
        nextTurn();
        for (int i = 0; i < chain.size(); ++i) {
            QCOMPARE(chain[i]->colorSet(), PlatformTheme::View);
            QCOMPARE(chain[i]->backgroundColor(), QColor(u"#FCFCFC"_s));
            QCOMPARE(colorSpies[i]->count(), 1);
        }
        // A second turn must bring nothing new, or the walk would have left work behind or queued
        // some twice.
        nextTurn();
        for (const auto &spy : std::as_const(colorSpies)) {
            QCOMPARE(spy->count(), 1);
        }
    }

    // Values QML can write that are no colour set or group: refused with a
    // warning, the previous one kept.
    void outOfRangeColorSetAndGroup_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        // One value below the range, the first one past its end, and one far outside.
        for (int value : {-1, int(PlatformTheme::ColorSetCount), 42}) {
            QTest::addRow("colorSet %d", value) << "colorSet"_ba << value;
        }
        // The first value past the end is written as 3, because metaObject() pins ColorGroupCount
        // at 1 and it cannot serve as the bound.
        for (int value : {-1, 3, 42}) {
            QTest::addRow("colorGroup %d", value) << "colorGroup"_ba << value;
        }
    }

    void outOfRangeColorSetAndGroup()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, value);
        std::unique_ptr<QQuickItem> parent(newItem());
        PlatformTheme *theme = themeOf(parent.get());
        PlatformTheme *childTheme = themeOf(newItem(parent.get()));
        theme->setColorSet(PlatformTheme::View);
        theme->setColorGroup(PlatformTheme::Inactive);
        // Only a request, as the child inherits. The refused write below must not replace it.
        childTheme->setColorSet(PlatformTheme::Header);
        nextTurn();
        QSignalSpy setSpy(theme, &PlatformTheme::colorSetChanged);
        QSignalSpy groupSpy(theme, &PlatformTheme::colorGroupChanged);
        const QList<QColor> colors = allColors(theme);

        const QString kind = property == "colorSet" ? u"colour set"_s : u"colour group"_s;
        const QString message = u"Theme: ignoring %1 %2 (not a %3)"_s.arg(QString::fromLatin1(property)).arg(value).arg(kind);
        // Announced twice because the owner and the inheriting child each get the value, and an
        // inheriting theme warns as well.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        // Goes through the property system, where an enum property takes a plain number. The call
        // returns true even when the setter then refuses the value.
        QVERIFY(theme->setProperty(property.constData(), value));
        QVERIFY(childTheme->setProperty(property.constData(), value));
        nextTurn();

        QCOMPARE(theme->colorSet(), PlatformTheme::View);
        QCOMPARE(theme->colorGroup(), PlatformTheme::Inactive);
        QCOMPARE(allColors(theme), colors);
        QCOMPARE(setSpy.count(), 0);
        QCOMPARE(groupSpy.count(), 0);
        // The child's earlier request is what it takes once on its own.
        childTheme->setInherit(false);
        QCOMPARE(childTheme->colorSet(), PlatformTheme::Header);
        // The child never asked for a group, so it starts as Active and does not take over the
        // parent's Inactive.
        QCOMPARE(childTheme->colorGroup(), PlatformTheme::Active);
    }

    void unthemedAndInheritingAncestorsAreSkipped()
    {
        std::unique_ptr<QQuickItem> root(newItem());
        QQuickItem *inheriting = newItem(root.get());
        QQuickItem *unthemed = newItem(inheriting);
        QQuickItem *leaf = newItem(unthemed);

        // Only the root owns a record. The leaf has to get past an item without a theme and a
        // theme that itself inherits to reach it.
        PlatformTheme *rootTheme = themeOf(root.get());
        rootTheme->setColorSet(PlatformTheme::Complementary);
        PlatformTheme *inheritingTheme = themeOf(inheriting);
        PlatformTheme *leafTheme = themeOf(leaf);
        QCOMPARE(inheritingTheme->colorSet(), PlatformTheme::Complementary);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::Complementary);

        // The leaf shares the root's record, not a copy of it.
        rootTheme->setColorSet(PlatformTheme::Header);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::Header);
        QCOMPARE(leafTheme->textColor(), QColor(u"#232629"_s));
    }

    void reparenting()
    {
        std::unique_ptr<QQuickItem> container(newItem());
        PlatformTheme *containerTheme = themeOf(container.get());
        containerTheme->setColorSet(PlatformTheme::Complementary);

        // A lone item owns its record and shares it with its child.
        std::unique_ptr<QQuickItem> item(newItem());
        QQuickItem *child = newItem(item.get());
        PlatformTheme *itemTheme = themeOf(item.get());
        PlatformTheme *childTheme = themeOf(child);
        itemTheme->setColorSet(PlatformTheme::Header);
        QCOMPARE(childTheme->colorSet(), PlatformTheme::Header);
        nextTurn();

        QSignalSpy itemSetSpy(itemTheme, &PlatformTheme::colorSetChanged);
        item->setParentItem(container.get());
        // Moving the item changes its own record at once, signal included.
        QCOMPARE(itemSetSpy.count(), 1);
        QCOMPARE(itemTheme->colorSet(), PlatformTheme::Complementary);
        // The child still shares the record that the item used to own; the queued walk moves it in
        // the next turn.
        QCOMPARE(childTheme->colorSet(), PlatformTheme::Header);
        nextTurn();
        QCOMPARE(childTheme->colorSet(), PlatformTheme::Complementary);
        QCOMPARE(childTheme->textColor(), QColor(u"#EFF0F1"_s));

        // Out from under every owner: the record it had stays.
        child->setParentItem(nullptr);
        nextTurn();
        QCOMPARE(childTheme->colorSet(), PlatformTheme::Complementary);
        QCOMPARE(childTheme->textColor(), QColor(u"#EFF0F1"_s));
        // The child has left the tree but still shares the container's record, so it keeps
        // following the container's changes.
        containerTheme->setColorSet(PlatformTheme::View);
        QCOMPARE(childTheme->colorSet(), PlatformTheme::View);
        // It still does not own it.
        childTheme->setColorSet(PlatformTheme::Tooltip);
        QCOMPARE(containerTheme->colorSet(), PlatformTheme::View);
        // The item is still the child's QObject parent and destroys it; this call only moves the
        // child back in the visual tree.
        child->setParentItem(item.get());
    }

    // The sharers keep the record and its colours.
    void ownerDestroyed()
    {
        auto *owner = newItem();
        PlatformTheme *ownerTheme = themeOf(owner);
        ownerTheme->setColorSet(PlatformTheme::View);
        // Created without a parent and joined by setParentItem() alone, so deleting the owner does
        // not delete the child.
        std::unique_ptr<QQuickItem> child(newItem());
        child->setParentItem(owner);
        PlatformTheme *childTheme = themeOf(child.get());
        QCOMPARE(childTheme->colorSet(), PlatformTheme::View);

        delete owner;
        QCOMPARE(child->parentItem(), nullptr);
        nextTurn();
        // The record outlives its owner for as long as a theme shares it.
        QCOMPARE(childTheme->colorSet(), PlatformTheme::View);
        QCOMPARE(childTheme->backgroundColor(), QColor(u"#FCFCFC"_s));

        // With no owner left, nobody writes the record.
        childTheme->setColorSet(PlatformTheme::Header);
        // The request changes nothing that can be read, because this theme is a sharer and not the
        // owner.
        QCOMPARE(childTheme->colorSet(), PlatformTheme::View);
    }

    void overrideOnInheritingThemeStaysLocal()
    {
        std::unique_ptr<QQuickItem> parent(newItem());
        QQuickItem *child = newItem(parent.get());
        QQuickItem *grandChild = newItem(child);
        PlatformTheme *parentTheme = themeOf(parent.get());
        PlatformTheme *childTheme = themeOf(child);
        PlatformTheme *grandChildTheme = themeOf(grandChild);
        nextTurn();

        QSignalSpy parentColorsSpy(parentTheme, &PlatformTheme::colorsChanged);
        QSignalSpy childColorsSpy(childTheme, &PlatformTheme::colorsChanged);
        QSignalSpy childPaletteSpy(childTheme, &PlatformTheme::paletteChanged);
        childTheme->setCustomTextColor(Qt::red);
        childTheme->setCustomTextColor(Qt::red);
        QCOMPARE(childTheme->textColor(), QColor(Qt::red));
        const QPalette palette = childTheme->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // One text override fills three palette roles, and does so in all three groups.
            QCOMPARE(palette.color(group, QPalette::Text), QColor(Qt::red));
            QCOMPARE(palette.color(group, QPalette::WindowText), QColor(Qt::red));
            QCOMPARE(palette.color(group, QPalette::ButtonText), QColor(Qt::red));
        }
        QCOMPARE(parentTheme->textColor(), QColor(u"#31363B"_s));
        // The grandchild shares the parent's record and not the child's view of it, so it does not
        // see the override.
        QCOMPARE(grandChildTheme->textColor(), QColor(u"#31363B"_s));

        nextTurn();
        QCOMPARE(childColorsSpy.count(), 1);
        // The record did not change, so the parent has nothing to signal.
        QCOMPARE(parentColorsSpy.count(), 0);
        // The signal carries the shared palette, without the override.
        QCOMPARE(childPaletteSpy.at(0).at(0).value<QPalette>().color(QPalette::Text), QColor(u"#31363B"_s));

        // Overridden colours stay while the record changes.
        parentTheme->setColorSet(PlatformTheme::Complementary);
        QCOMPARE(childTheme->textColor(), QColor(Qt::red));
        // Only the overridden role is held back; the others follow the record at once.
        QCOMPARE(childTheme->backgroundColor(), QColor(u"#31363B"_s));

        // An invalid colour removes the override, and the record's present colour shows again,
        // here the Complementary one.
        childTheme->setCustomTextColor(QColor());
        QCOMPARE(childTheme->textColor(), QColor(u"#EFF0F1"_s));
        nextTurn();

        // Nothing to reset: no signal.
        childColorsSpy.clear();
        childTheme->setCustomTextColor(QColor());
        nextTurn();
        QCOMPARE(childColorsSpy.count(), 0);
    }

    void overrideOnOwningThemeReachesSharers()
    {
        std::unique_ptr<QQuickItem> parent(newItem());
        QQuickItem *child = newItem(parent.get());
        QQuickItem *grandChild = newItem(child);
        PlatformTheme *parentTheme = themeOf(parent.get());
        PlatformTheme *childTheme = themeOf(child);
        PlatformTheme *grandChildTheme = themeOf(grandChild);
        // Makes the child an owner; after the turn the grandchild shares its record instead of the
        // parent's.
        childTheme->setInherit(false);
        childTheme->setColorSet(PlatformTheme::View);
        nextTurn();

        QSignalSpy childColorsSpy(childTheme, &PlatformTheme::colorsChanged);
        QSignalSpy grandChildColorsSpy(grandChildTheme, &PlatformTheme::colorsChanged);
        childTheme->setCustomBackgroundColor(Qt::red);
        QCOMPARE(childTheme->backgroundColor(), QColor(Qt::red));
        // An owner's override goes into the record itself, so a sharer reads it without waiting
        // for a turn.
        QCOMPARE(grandChildTheme->backgroundColor(), QColor(Qt::red));
        QCOMPARE(grandChildTheme->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(parentTheme->backgroundColor(), QColor(u"#EFF0F1"_s));
        nextTurn();
        QCOMPARE(childColorsSpy.count(), 1);
        QCOMPARE(grandChildColorsSpy.count(), 1);

        // The override wins over the theme implementation...
        childTheme->setBackgroundColor(Qt::blue);
        childTheme->setColorSet(PlatformTheme::Header);
        QCOMPARE(grandChildTheme->backgroundColor(), QColor(Qt::red));

        // ...and removing it shows the colour set's own colour again.
        childTheme->setCustomBackgroundColor(QColor());
        // Header's background and not blue, because choosing the set rewrote that role after the
        // implementation had set it.
        QCOMPARE(childTheme->backgroundColor(), QColor(u"#E3E5E7"_s));
        QCOMPARE(grandChildTheme->backgroundColor(), QColor(u"#E3E5E7"_s));
        nextTurn();
        // The spy was not cleared, so 2 means one more signal for all the changes since the last
        // turn.
        QCOMPARE(grandChildColorsSpy.count(), 2);
    }

    // A theme that comes to own a record writes its overrides into it.
    void overridesSurviveRecordChanges()
    {
        std::unique_ptr<QQuickItem> parent(newItem());
        QQuickItem *child = newItem(parent.get());
        QQuickItem *grandChild = newItem(child);
        themeOf(parent.get());
        PlatformTheme *childTheme = themeOf(child);
        PlatformTheme *grandChildTheme = themeOf(grandChild);

        childTheme->setCustomHighlightColor(Qt::green);
        // While the child inherits, its override is its own and the grandchild still reads the
        // default highlight.
        QCOMPARE(grandChildTheme->highlightColor(), QColor(u"#2196F3"_s));
        childTheme->setInherit(false);
        nextTurn();
        QCOMPARE(childTheme->highlightColor(), QColor(Qt::green));
        // Once the child owns a record, the override is part of it, and the walk has put the
        // grandchild on that record.
        QCOMPARE(grandChildTheme->highlightColor(), QColor(Qt::green));
        QCOMPARE(grandChildTheme->palette().color(QPalette::Highlight), QColor(Qt::green));
    }

    void implementationSetterNeedsOwnership()
    {
        std::unique_ptr<QQuickItem> parent(newItem());
        QQuickItem *child = newItem(parent.get());
        PlatformTheme *parentTheme = themeOf(parent.get());
        PlatformTheme *childTheme = themeOf(child);

        // Setters for implementations do nothing on a theme that only shares a record, or one
        // child could recolour the whole tree.
        childTheme->setLinkColor(Qt::red);
        childTheme->setDefaultFont(QFont(u"Serif"_s, 31));
        QCOMPARE(parentTheme->linkColor(), QColor(u"#2196F3"_s));
        QCOMPARE(childTheme->linkColor(), QColor(u"#2196F3"_s));
        QCOMPARE(childTheme->defaultFont(), QGuiApplication::font());

        QSignalSpy childFontSpy(childTheme, &PlatformTheme::defaultFontChanged);
        QSignalSpy childSmallFontSpy(childTheme, &PlatformTheme::smallFontChanged);
        const QFont font(u"Serif"_s, 31);
        parentTheme->setLinkColor(Qt::red);
        parentTheme->setDefaultFont(font);
        QCOMPARE(childTheme->linkColor(), QColor(Qt::red));
        QCOMPARE(childTheme->palette().color(QPalette::Link), QColor(Qt::red));
        // Unlike the colour signals, the font signals do not wait for the turn.
        QCOMPARE(childFontSpy.count(), 1);
        QCOMPARE(childFontSpy.at(0).at(0).value<QFont>(), font);
        // Setting the default font announces the small font as well.
        QCOMPARE(childSmallFontSpy.count(), 1);
        QCOMPARE(childTheme->defaultFont(), font);
    }

    void useAlternateBackgroundColor()
    {
        std::unique_ptr<QQuickItem> item(newItem());
        PlatformTheme *theme = themeOf(item.get());
        QSignalSpy spy(theme, &PlatformTheme::useAlternateBackgroundColorChanged);
        theme->setUseAlternateBackgroundColor(true);
        theme->setUseAlternateBackgroundColor(true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(theme->useAlternateBackgroundColor());
        // The flag is only stored and signalled; the alternate colour itself stays the Window one.
        QCOMPARE(theme->alternateBackgroundColor(), QColor(u"#BDC3C7"_s));
    }

    void iconFromTheme()
    {
        QIcon::setThemeSearchPaths({QFINDTESTDATA("data/icons")});
        QIcon::setThemeName(u"testicons"_s);
        std::unique_ptr<QQuickItem> item(newItem());
        PlatformTheme *theme = themeOf(item.get());
        for (const QColor &color : {QColor(Qt::transparent), QColor(Qt::red)}) {
            const QIcon icon = theme->iconFromTheme(u"document-open"_s, color);
            QVERIFY(!icon.isNull());
            // The middle pixel of the 16-pixel image is blue for both requested colours, so the
            // theme returns the icon as it is and does not tint it.
            QCOMPARE(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
        }
    }

    // Handlers run while the watchers and children are walked; leaving the
    // record or destroying items there must not break the walk.
    void handlersChangingTheTreeDuringWalks()
    {
        ThemedFamily family = themedFamily(5);
        PlatformTheme *parentTheme = family.parentTheme;
        QList<QPointer<QQuickItem>> &children = family.children;
        QList<PlatformTheme *> &themes = family.themes;

        QSignalSpy lastSpy(themes[4], &PlatformTheme::colorSetChanged);
        // Runs in the middle of the walk over the record's sharers: the second leaves the record,
        // the third and fourth are destroyed, and the fifth is still to be told. Should leaving
        // signal again and re-enter this handler, the guarded pointers are null by then, and
        // deleting null does nothing.
        connect(themes[1], &PlatformTheme::colorSetChanged, this, [&] {
            themes[1]->setInherit(false);
            delete children[2];
            delete children[3];
        });
        parentTheme->setColorSet(PlatformTheme::View);
        QVERIFY(!children[2]);
        QCOMPARE(lastSpy.count(), 1);
        QCOMPARE(themes[4]->colorSet(), PlatformTheme::View);
        // It left during the walk and had no request of its own, so its new record has the default
        // set and not View.
        QCOMPARE(themes[1]->colorSet(), PlatformTheme::Window);
        // The handler refers to local variables and its context object outlives them, so it has to
        // go before they do. It must not act in the second half either.
        disconnect(themes[1], nullptr, this, nullptr);

        // The child walk: the first grandchild's handler destroys its siblings.
        std::unique_ptr<QQuickItem> container(newItem());
        themeOf(container.get())->setColorSet(PlatformTheme::Header);
        QList<QPointer<QQuickItem>> grandChildren;
        for (int i = 0; i < 3; ++i) {
            // These share the same record as their parent item, the last child, until that item
            // moves.
            grandChildren << newItem(children[4]);
            themeOf(grandChildren.constLast());
        }
        nextTurn();
        connect(themeOf(grandChildren[0]), &PlatformTheme::colorSetChanged, this, [&] {
            delete grandChildren[1];
            delete grandChildren[2];
        });
        // The last child changes record right here. Its own children are visited in the next turn,
        // which is when the handler destroys two of them.
        children[4]->setParentItem(container.get());
        nextTurn();
        QCOMPARE(themeOf(grandChildren[0])->colorSet(), PlatformTheme::Header);
        QVERIFY(!grandChildren[1]);
        disconnect(themeOf(grandChildren[0]), nullptr, this, nullptr);
    }

    // Themes destroyed while their colour signals wait for the turn, or
    // while the turn runs, are left out; the others still signal once.
    void destroyedWithSignalsPending()
    {
        ThemedFamily family = themedFamily(4);
        PlatformTheme *parentTheme = family.parentTheme;
        QList<QPointer<QQuickItem>> &children = family.children;
        QList<PlatformTheme *> &themes = family.themes;

        QSignalSpy lastSpy(themes[3], &PlatformTheme::colorsChanged);
        // Runs while the turn is delivering signals, with the third child's own signals still to
        // come.
        connect(themes[0], &PlatformTheme::colorsChanged, this, [&] {
            delete children[2];
        });
        parentTheme->setColorSet(PlatformTheme::View);
        // This one is destroyed before the turn, with its signals already queued.
        delete children[1];
        nextTurn();
        QVERIFY(!children[2]);
        // The last theme comes after both destroyed ones, so it shows that the turn went on to the
        // end.
        QCOMPARE(lastSpy.count(), 1);

        // Work queued again after a theme's slot was reused stays its own.
        for (int i = 0; i < 3; ++i) {
            // Three new themes for two destroyed ones, so that any slot set free is taken again.
            themeOf(newItem(family.parent.get()));
        }
        parentTheme->setColorSet(PlatformTheme::Window);
        nextTurn();
        // One signal for each of the two turns. The handler runs in the second turn too, but its
        // guarded pointer is already null.
        QCOMPARE(lastSpy.count(), 2);
        disconnect(themes[0], nullptr, this, nullptr);
    }
};

QTEST_MAIN(PlatformThemeTest)
#include "tst_platformtheme.moc"
