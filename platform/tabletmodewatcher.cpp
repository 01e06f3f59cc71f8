/*
 * Holds the tablet mode state and the list of registered objects in one lazily created instance.
 */
#include "tabletmodewatcher.h"

#include "tabletmodechangedevent.h"

namespace Tessaryn::Platform
{

class TabletModeWatcherSingleton
{
public:
    TabletModeWatcher self;
};

Q_GLOBAL_STATIC(TabletModeWatcherSingleton, s_tabletModeWatcher)

TabletModeWatcher *TabletModeWatcher::self()
{
    auto *singleton = s_tabletModeWatcher();
    return singleton ? &singleton->self : nullptr;
}

TabletModeWatcher::TabletModeWatcher()
{
    // Runs once, with the single instance; an event constructed earlier would carry QEvent::None.
    TabletModeChangedEvent::type = QEvent::registerEventType();
}

TabletModeWatcher::~TabletModeWatcher() = default;

bool TabletModeWatcher::isTabletModeAvailable() const
{
    return m_tabletModeAvailable;
}

bool TabletModeWatcher::isTabletMode() const
{
    return m_tabletMode;
}

void TabletModeWatcher::addWatcher(QObject *object)
{
    m_watchers.append(object);
}

void TabletModeWatcher::removeWatcher(QObject *object)
{
    // Adding does not check for duplicates, so this drops every entry of the object at once.
    m_watchers.removeAll(object);
}

}

#include "moc_tabletmodewatcher.cpp"
