/*
 * Stores the shared sizes and durations, announces their changes, and picks the units object that
 * an engine gets. Setters go through one helper that stores and emits only on a real change; for
 * lengths it also sets a flag. An event filter on the application renews the cached font metrics,
 * and that flag decides whether the new label icon size is announced.
 */
#include "units.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlEngine>

#include "platformpluginfactory.h"

namespace Tessaryn::Platform
{

class UnitsPrivate
{
public:
    // The icon sizes become a child of units, so Qt's parent ownership deletes them and this class
    // only borrows the pointer.
    explicit UnitsPrivate(Units *units)
        : fontMetrics(QGuiApplication::font())
        , iconSizes(new IconSizes(units))
    {
    }

    // Cached metrics of the application font, replaced by eventFilter() when that font changes.
    QFontMetricsF fontMetrics;

    int gridUnit = 18;
    int smallSpacing = 4;
    int mediumSpacing = 6;
    int largeSpacing = 8;

    int veryLongDuration = 400;
    int longDuration = 200;
    int shortDuration = 100;
    int veryShortDuration = 50;
    int humanMoment = 2000;
    int toolTipDelay = 700;

    qreal cornerRadius = 5.0;

    // The pointer is const because the iconSizes property is declared CONSTANT and has no signal
    // to report a replacement.
    IconSizes *const iconSizes;

    // Set once a platform chose its own lengths; font changes then stop
    // announcing a new label icon size.
    bool lengthsOverridden = false;
};

namespace
{
// Stores value and emits the signal only when it differs; a changed length
// also marks the lengths as chosen by the platform.
template<typename T, typename Signal>
void assign(Units *units, T &field, T value, Signal signal, bool *lengthsOverridden = nullptr)
{
    // An equal value leaves the flag alone too: setting gridUnit to its default of 18 does not
    // count as choosing a length.
    if (field == value) {
        return;
    }
    // Field and flag change before the signal, so that a connected slot already reads the new
    // state.
    field = value;
    if (lengthsOverridden) {
        *lengthsOverridden = true;
    }
    Q_EMIT(units->*signal)();
}
}

Units::Units(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<UnitsPrivate>(this))
{
    // Font changes arrive as events at the application object. Qt removes the filter by itself
    // when this object is destroyed.
    if (auto *app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

// Defined here because deleting the private data needs its complete type, which the header only
// declares.
Units::~Units() = default;

int Units::gridUnit() const
{
    return d->gridUnit;
}

void Units::setGridUnit(int size)
{
    assign(this, d->gridUnit, size, &Units::gridUnitChanged, &d->lengthsOverridden);
}

int Units::smallSpacing() const
{
    return d->smallSpacing;
}

void Units::setSmallSpacing(int size)
{
    assign(this, d->smallSpacing, size, &Units::smallSpacingChanged, &d->lengthsOverridden);
}

int Units::mediumSpacing() const
{
    return d->mediumSpacing;
}

void Units::setMediumSpacing(int size)
{
    assign(this, d->mediumSpacing, size, &Units::mediumSpacingChanged, &d->lengthsOverridden);
}

int Units::largeSpacing() const
{
    return d->largeSpacing;
}

void Units::setLargeSpacing(int size)
{
    assign(this, d->largeSpacing, size, &Units::largeSpacingChanged, &d->lengthsOverridden);
}

int Units::veryLongDuration() const
{
    return d->veryLongDuration;
}

void Units::setVeryLongDuration(int duration)
{
    assign(this, d->veryLongDuration, duration, &Units::veryLongDurationChanged);
}

int Units::longDuration() const
{
    return d->longDuration;
}

void Units::setLongDuration(int duration)
{
    assign(this, d->longDuration, duration, &Units::longDurationChanged);
}

int Units::shortDuration() const
{
    return d->shortDuration;
}

void Units::setShortDuration(int duration)
{
    assign(this, d->shortDuration, duration, &Units::shortDurationChanged);
}

int Units::veryShortDuration() const
{
    return d->veryShortDuration;
}

void Units::setVeryShortDuration(int duration)
{
    assign(this, d->veryShortDuration, duration, &Units::veryShortDurationChanged);
}

int Units::humanMoment() const
{
    return d->humanMoment;
}

void Units::setHumanMoment(int duration)
{
    assign(this, d->humanMoment, duration, &Units::humanMomentChanged);
}

int Units::toolTipDelay() const
{
    return d->toolTipDelay;
}

void Units::setToolTipDelay(int delay)
{
    assign(this, d->toolTipDelay, delay, &Units::toolTipDelayChanged);
}

qreal Units::cornerRadius() const
{
    return d->cornerRadius;
}

void Units::setcornerRadius(qreal radius)
{
    // Exact comparison on purpose: any new radius is announced.
    assign(this, d->cornerRadius, radius, &Units::cornerRadiusChanged);
}

IconSizes *Units::iconSizes() const
{
    return d->iconSizes;
}

const QFontMetricsF &Units::fontMetrics() const
{
    return d->fontMetrics;
}

Units *Units::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    Q_UNUSED(jsEngine)
    const QString pluginName = qmlEngine->property("_tessarynTheme").toString();

    auto *plugin = PlatformPluginFactory::findPlugin(pluginName);
    // Only a named plugin that was not found leads to a second, unnamed lookup.
    if (!plugin && !pluginName.isEmpty()) {
        plugin = PlatformPluginFactory::findPlugin();
    }
    if (plugin) {
        // A plugin may return null, and the engine then gets the built-in units.
        if (auto *units = plugin->unitsForEngine(qmlEngine)) {
            return units;
        }
    }
    // The engine as parent ties the lifetime of the built-in units to its own.
    return new Units(qmlEngine);
}

bool Units::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() == QEvent::ApplicationFontChange) {
        // Renewed before the signal, so that listeners compute from the new font, and renewed even
        // when lengths are overridden, so that later reads stay correct.
        d->fontMetrics = QFontMetricsF(QGuiApplication::font());
        if (!d->lengthsOverridden) {
            Q_EMIT d->iconSizes->sizeForLabelsChanged();
        }
    }
    // The event is only observed; returning true would keep it from the application.
    return false;
}

}

#include "moc_units.cpp"
