/*
 * Gathers device, input and scrolling facts into one object that QML can bind to. The constructor
 * takes starting values from the tablet mode watcher and the configuration file, then connects to
 * both watchers so that later changes reach the same private data. Pointer events passing through
 * the event filter update a touch flag, which is combined with tablet mode whenever it is read.
 * Tablet mode and the flag can therefore mask each other, and their setters signal the combined
 * value only when it really changes.
 */
#include "settings.h"

#include <algorithm>

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformmenu.h>
#include <qpa/qplatformtheme.h>

#include "smoothscrollwatcher.h"
#include "tabletmodewatcher.h"

using namespace Qt::StringLiterals;

namespace Tessaryn::Platform
{

class SettingsPrivate
{
public:
    QString style;
    int scrollLines = 3;
    bool smoothScroll = true;
    bool tabletModeAvailable = false;
    bool mobile = false;
    bool tabletMode = false;
    bool transientTouchInput = false;
    bool hasPlatformMenuBar = false;
};

namespace
{
// Whether the platform theme, when there is one, makes native menu bars.
bool platformCreatesMenuBar()
{
    // Without an application object, or with a plain QCoreApplication, there is no platform theme
    // to ask.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return false;
    }
    const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    if (!theme) {
        return false;
    }
    // The answer comes from making a menu bar and seeing whether one is returned; the trial object
    // is then handed to deferred deletion.
    QPlatformMenuBar *menuBar = theme->createPlatformMenuBar();
    if (!menuBar) {
        return false;
    }
    menuBar->deleteLater();
    return true;
}
}

Settings::Settings(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<SettingsPrivate>())
{
    if (auto *watcher = TabletModeWatcher::self()) {
        d->tabletModeAvailable = watcher->isTabletModeAvailable();
        connect(watcher, &TabletModeWatcher::tabletModeAvailableChanged, this, &Settings::setTabletModeAvailable);
        d->tabletMode = watcher->isTabletMode();
        connect(watcher, &TabletModeWatcher::tabletModeChanged, this, &Settings::setTabletMode);
    }

    d->mobile = true;
    d->hasPlatformMenuBar = platformCreatesMenuBar();

    const QString configPath = QStandardPaths::locate(QStandardPaths::ConfigLocation, u"vyxglobals"_s);
    // The path is empty when no such file is found, which leaves the defaults of 3 lines and
    // smooth scrolling on.
    if (!configPath.isEmpty()) {
        QSettings globals(configPath, QSettings::IniFormat);
        globals.beginGroup("Vyx"_L1);
        // A missing key gives 3, while 0, a negative number or text that is not a number (toInt
        // returns 0) is raised to 1.
        d->scrollLines = std::max(1, globals.value("WheelScrollLines"_L1, 3).toInt());
        d->smoothScroll = globals.value("SmoothScroll"_L1, true).toBool();
    }

    if (auto *watcher = SmoothScrollWatcher::self()) {
        // The configured value stands until the watcher first announces one; from then on the
        // latest announcement wins.
        connect(watcher, &SmoothScrollWatcher::enabledChanged, this, [this](bool value) {
            d->smoothScroll = value;
            Q_EMIT smoothScrollChanged();
        });
    }
}

Settings::~Settings() = default;

bool Settings::isTabletModeAvailable() const
{
    return d->tabletModeAvailable;
}

void Settings::setTabletModeAvailable(bool available)
{
    if (d->tabletModeAvailable == available) {
        return;
    }
    d->tabletModeAvailable = available;
    Q_EMIT tabletModeAvailableChanged();
}

bool Settings::isMobile() const
{
    return d->mobile;
}

void Settings::setIsMobile(bool mobile)
{
    if (d->mobile == mobile) {
        return;
    }
    d->mobile = mobile;
    Q_EMIT isMobileChanged();
}

bool Settings::tabletMode() const
{
    return d->tabletMode;
}

void Settings::setTabletMode(bool tablet)
{
    if (d->tabletMode == tablet) {
        return;
    }
    // Read before the write so the combined value can be compared across it. Leaving tablet mode
    // with the touch flag false goes from true to false and signals; with the flag true it stays
    // true and does not.
    const bool touchInput = hasTransientTouchInput();
    d->tabletMode = tablet;
    Q_EMIT tabletModeChanged();
    // The touch flag shows through once tablet mode no longer masks it.
    if (hasTransientTouchInput() != touchInput) {
        Q_EMIT hasTransientTouchInputChanged();
    }
}

bool Settings::hasPlatformMenuBar() const
{
    return d->hasPlatformMenuBar;
}

bool Settings::hasTransientTouchInput() const
{
    return d->tabletMode || d->transientTouchInput;
}

void Settings::setTransientTouchInput(bool touch)
{
    if (d->transientTouchInput == touch) {
        return;
    }
    d->transientTouchInput = touch;
    // In tablet mode the combined value is true whatever the flag says, so the flag is stored
    // silently.
    if (!d->tabletMode) {
        Q_EMIT hasTransientTouchInputChanged();
    }
}

QString Settings::style() const
{
    return d->style;
}

void Settings::setStyle(const QString &style)
{
    // No signal accompanies this write and the property is declared constant, so a binding
    // evaluated earlier keeps the old name.
    d->style = style;
}

int Settings::mouseWheelScrollLines() const
{
    return d->scrollLines;
}

bool Settings::smoothScroll() const
{
    return d->smoothScroll;
}

QStringList Settings::information() const
{
    return {
        tr("Vyx Frameworks %1").arg(QStringLiteral(TESSARYN_VERSION_STRING)),
        tr("The %1 windowing system").arg(QGuiApplication::platformName()),
        tr("Qt %2 (built against %3)").arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
    };
}

QVariant Settings::applicationWindowIcon() const
{
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) {
        return {};
    }
    return QVariant::fromValue(icon);
}

bool Settings::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    switch (event->type()) {
    case QEvent::Wheel:
        setTransientTouchInput(false);
        break;
    case QEvent::TouchBegin:
        setTransientTouchInput(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        // Qt can synthesize mouse events from touches; counting those would clear the flag in the
        // middle of a touch.
        if (static_cast<QMouseEvent *>(event)->source() == Qt::MouseEventNotSynthesized) {
            setTransientTouchInput(false);
        }
        break;
    default:
        break;
    }
    // The filter only observes, so every event goes on to its receiver.
    return false;
}

}

#include "moc_settings.cpp"
