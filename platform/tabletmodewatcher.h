#ifndef TESSARYN_TABLETMODEWATCHER_H
#define TESSARYN_TABLETMODEWATCHER_H

#include <QList>
#include <QObject>

#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{
class TabletModeWatcherSingleton;

// Process-wide source of the tablet mode. A platform backend would keep it
// up to date; without one the device is in tablet mode for good.
class TESSARYNPLATFORM_EXPORT TabletModeWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tabletModeAvailable READ isTabletModeAvailable NOTIFY tabletModeAvailableChanged FINAL)
    Q_PROPERTY(bool tabletMode READ isTabletMode NOTIFY tabletModeChanged FINAL)

public:
    // The process's watcher, created on first use; null once destroyed at exit.
    static TabletModeWatcher *self();
    ~TabletModeWatcher() override;

    bool isTabletModeAvailable() const;
    bool isTabletMode() const;

    // Objects that receive a TabletModeChangedEvent on a mode change.
    void addWatcher(QObject *object);
    void removeWatcher(QObject *object);

Q_SIGNALS:
    void tabletModeAvailableChanged(bool tabletModeAvailable);
    void tabletModeChanged(bool tabletMode);

private:
    friend class TabletModeWatcherSingleton;
    TabletModeWatcher();

    QList<QObject *> m_watchers;
    bool m_tabletModeAvailable = true;
    bool m_tabletMode = true;
};

}

#endif
