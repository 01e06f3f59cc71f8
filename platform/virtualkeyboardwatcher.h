#ifndef TESSARYN_VIRTUALKEYBOARDWATCHER_H
#define TESSARYN_VIRTUALKEYBOARDWATCHER_H

#include <QObject>

#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{
class VirtualKeyboardWatcherSingleton;

// Process-wide state of the virtual keyboard. A platform backend would keep
// it up to date; without one there is no virtual keyboard.
class TESSARYNPLATFORM_EXPORT VirtualKeyboardWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool willShowOnActive READ willShowOnActive NOTIFY willShowOnActiveChanged FINAL)

public:
    // The process's watcher, created on first use; null once destroyed at exit.
    static VirtualKeyboardWatcher *self();
    ~VirtualKeyboardWatcher() override;

    bool available() const;
    bool enabled() const;
    bool active() const;
    bool visible() const;
    bool willShowOnActive() const;

Q_SIGNALS:
    void availableChanged();
    void enabledChanged();
    void activeChanged();
    void visibleChanged();
    void willShowOnActiveChanged();

private:
    friend class VirtualKeyboardWatcherSingleton;
    VirtualKeyboardWatcher();
};

}

#endif
