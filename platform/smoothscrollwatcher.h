#ifndef TESSARYN_SMOOTHSCROLLWATCHER_H
#define TESSARYN_SMOOTHSCROLLWATCHER_H

#include <QObject>

#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{
class SmoothScrollWatcherSingleton;

// Process-wide smooth-scrolling preference, changed by a platform backend
// through the setEnabled slot.
class TESSARYNPLATFORM_EXPORT SmoothScrollWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged FINAL)

public:
    // The process's watcher, created on first use; null once destroyed at exit.
    static SmoothScrollWatcher *self();
    ~SmoothScrollWatcher() override;

    bool isEnabled() const;

Q_SIGNALS:
    void enabledChanged(bool value);

private Q_SLOTS:
    // Announces the value every time, changed or not.
    void setEnabled(bool value);

private:
    friend class SmoothScrollWatcherSingleton;
    SmoothScrollWatcher();

    bool m_enabled = true;
};

}

#endif
