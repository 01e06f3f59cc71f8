/*
 * Lets QML tests change the settings, units and application state that controls depend on, and
 * puts them back afterwards. The constructor records the current values, the setters write
 * straight to the live objects, and reset() restores the record and deletes the actions made
 * since. The record is taken once, so the harness has to exist before a test changes anything.
 * Without a Settings or Units singleton, the calls that concern it do nothing.
 */
#include "quicktestharness.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QQmlEngine>
#include <QStyleHints>

#include <utility>

#include "quicktestsetup.h"
#include "settings.h"
#include "units.h"

using namespace Qt::StringLiterals;

namespace Tessaryn::Test
{

QuickTestHarness::QuickTestHarness(QQmlEngine *engine)
    : QObject(engine)
    , m_settings(engine->singletonInstance<Platform::Settings *>(u"org.vyx.tessaryn.platform"_s, u"Settings"_s))
    , m_units(engine->singletonInstance<Platform::Units *>(u"org.vyx.tessaryn.platform"_s, u"Units"_s))
    , m_font(QGuiApplication::font())
    , m_layoutDirection(QGuiApplication::layoutDirection())
    , m_startDragDistance(QGuiApplication::styleHints()->startDragDistance())
{
    if (m_settings) {
        m_mobile = m_settings->isMobile();
        m_tabletMode = m_settings->tabletMode();
        // In tablet mode touch input is recorded as off whatever Settings reports, so reset() then
        // writes false.
        m_touchInput = m_settings->hasTransientTouchInput() && !m_tabletMode;
    }
    if (m_units) {
        // Values are matched to the fields of UnitsValues by position. Swapping two of the same
        // type would still compile, and reset() would then restore each to the wrong member.
        m_unitsValues = {m_units->gridUnit(),
                         m_units->smallSpacing(),
                         m_units->mediumSpacing(),
                         m_units->largeSpacing(),
                         m_units->veryLongDuration(),
                         m_units->longDuration(),
                         m_units->shortDuration(),
                         m_units->veryShortDuration(),
                         m_units->humanMoment(),
                         m_units->toolTipDelay(),
                         m_units->cornerRadius()};
    }
}

QuickTestHarness::~QuickTestHarness()
{
    // The actions are also children of the harness; deleting one removes it from its parent, so
    // none is deleted twice.
    qDeleteAll(m_actions);
}

QuickTestHarness *QuickTestHarness::create(QQmlEngine *engine, QJSEngine *)
{
    return new QuickTestHarness(engine);
}

void QuickTestHarness::setDesktop()
{
    // Each flag is stored separately, so all three are cleared; otherwise one left by an earlier
    // step would remain.
    setMobile(false);
    setTabletMode(false);
    setTouchInput(false);
}

void QuickTestHarness::setMobile(bool mobile)
{
    if (m_settings) {
        m_settings->setIsMobile(mobile);
    }
}

void QuickTestHarness::setTabletMode(bool tablet)
{
    if (m_settings) {
        m_settings->setTabletMode(tablet);
    }
}

void QuickTestHarness::setTouchInput(bool touch)
{
    if (m_settings) {
        m_settings->setTransientTouchInput(touch);
    }
}

void QuickTestHarness::setUnits(const QVariantMap &values)
{
    if (!m_units) {
        return;
    }
    using IntSetter = void (Platform::Units::*)(int);
    // Maps the names used in QML to member setters, and is built on the first call only. A new int
    // member of Units needs an entry here, a recorded value in the constructor and a line in
    // reset().
    static const QHash<QString, IntSetter> intSetters = {
        {u"gridUnit"_s, &Platform::Units::setGridUnit},
        {u"smallSpacing"_s, &Platform::Units::setSmallSpacing},
        {u"mediumSpacing"_s, &Platform::Units::setMediumSpacing},
        {u"largeSpacing"_s, &Platform::Units::setLargeSpacing},
        {u"veryLongDuration"_s, &Platform::Units::setVeryLongDuration},
        {u"longDuration"_s, &Platform::Units::setLongDuration},
        {u"shortDuration"_s, &Platform::Units::setShortDuration},
        {u"veryShortDuration"_s, &Platform::Units::setVeryShortDuration},
        {u"humanMoment"_s, &Platform::Units::setHumanMoment},
        {u"toolTipDelay"_s, &Platform::Units::setToolTipDelay},
    };
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Handled apart because the value is read as a real, while the table holds setters taking
        // an int.
        if (it.key() == "cornerRadius"_L1) {
            m_units->setcornerRadius(it.value().toReal());
        } else if (const auto setter = intSetters.value(it.key())) {
            (m_units->*setter)(it.value().toInt());
        } else {
            qWarning("Harness.setUnits: Units has no member %s", qPrintable(it.key()));
        }
    }
}

// Sets the six time values to one number through setUnits() and leaves spacing and corner radius
// alone.
void QuickTestHarness::useShortDurations(int milliseconds)
{
    setUnits({{u"veryLongDuration"_s, milliseconds},
              {u"longDuration"_s, milliseconds},
              {u"shortDuration"_s, milliseconds},
              {u"veryShortDuration"_s, milliseconds},
              {u"humanMoment"_s, milliseconds},
              {u"toolTipDelay"_s, milliseconds}});
}

void QuickTestHarness::setApplicationFont(const QFont &font)
{
    QGuiApplication::setFont(font);
}

void QuickTestHarness::setFontPointSize(qreal pointSize)
{
    // Changing a copy of the current font keeps its family and weight. The size must be above 0,
    // or QFont warns and keeps the old one.
    QFont font = QGuiApplication::font();
    font.setPointSizeF(pointSize);
    QGuiApplication::setFont(font);
}

void QuickTestHarness::setLayoutDirection(int direction)
{
    // The number is a Qt::LayoutDirection as QML passes it: 0 for left to right, 1 for right to
    // left. It is cast without a check.
    QGuiApplication::setLayoutDirection(static_cast<Qt::LayoutDirection>(direction));
}

void QuickTestHarness::setStartDragDistance(int distance)
{
    QGuiApplication::styleHints()->setStartDragDistance(distance);
}

QObject *QuickTestHarness::createAction(const QString &text, const QStringList &shortcuts)
{
    auto *action = new QAction(text, this);
    QList<QKeySequence> sequences;
    for (const QString &shortcut : shortcuts) {
        sequences.append(QKeySequence(shortcut));
    }
    action->setShortcuts(sequences);
    // Keeps the JavaScript garbage collector from deleting the action. The harness does that in
    // reset() or its destructor, so QML must not use the action after either.
    QQmlEngine::setObjectOwnership(action, QQmlEngine::CppOwnership);
    m_actions.append(action);
    return action;
}

// The counts are kept outside the harness and start again at reset().
int QuickTestHarness::loadCount(const QUrl &url) const
{
    return quickTestLoadCount(url);
}

void QuickTestHarness::reset()
{
    // The list is emptied as its actions are deleted, so a second reset() or the destructor does
    // not meet the same pointers again.
    qDeleteAll(std::exchange(m_actions, {}));
    resetQuickTestLoadCounts();
    if (m_settings) {
        m_settings->setIsMobile(m_mobile);
        m_settings->setTabletMode(m_tabletMode);
        m_settings->setTransientTouchInput(m_touchInput);
    }
    if (m_units) {
        const UnitsValues &v = m_unitsValues;
        m_units->setGridUnit(v.gridUnit);
        m_units->setSmallSpacing(v.smallSpacing);
        m_units->setMediumSpacing(v.mediumSpacing);
        m_units->setLargeSpacing(v.largeSpacing);
        m_units->setVeryLongDuration(v.veryLongDuration);
        m_units->setLongDuration(v.longDuration);
        m_units->setShortDuration(v.shortDuration);
        m_units->setVeryShortDuration(v.veryShortDuration);
        m_units->setHumanMoment(v.humanMoment);
        m_units->setToolTipDelay(v.toolTipDelay);
        m_units->setcornerRadius(v.cornerRadius);
    }
    // Compared first, so that an unchanged font does not set off a font change throughout the
    // application.
    if (QGuiApplication::font() != m_font) {
        QGuiApplication::setFont(m_font);
    }
    QGuiApplication::setLayoutDirection(m_layoutDirection);
    QGuiApplication::styleHints()->setStartDragDistance(m_startDragDistance);
}

}
