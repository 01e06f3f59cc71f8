/*
 * Declares a QML singleton with five read-only flags about the virtual keyboard. Four are cached
 * in members that follow the watcher's change signals; the fifth has no member and is looked up
 * when read.
 */
#ifndef TESSARYN_INPUTMETHOD_H
#define TESSARYN_INPUTMETHOD_H

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{

// The virtual keyboard's state for QML, mirrored from VirtualKeyboardWatcher.
class TESSARYNPLATFORM_EXPORT InputMethod : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool available READ available NOTIFY availableChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool willShowOnActive READ willShowOnActive NOTIFY willShowOnActiveChanged FINAL)

public:
    explicit InputMethod(QObject *parent = nullptr);
    ~InputMethod() override;

    bool available() const;
    bool enabled() const;
    bool active() const;
    bool visible() const;
    // Asks the watcher each time; false without one.
    bool willShowOnActive() const;

Q_SIGNALS:
    void availableChanged();
    void enabledChanged();
    void activeChanged();
    void visibleChanged();
    void willShowOnActiveChanged();

private:
    // These stay false when there is no watcher. Each is written before its change signal is
    // emitted.
    bool m_available = false;
    bool m_enabled = false;
    bool m_active = false;
    bool m_visible = false;
};

}

#endif
