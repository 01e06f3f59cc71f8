/*
 * Copies the virtual keyboard's state from the shared watcher into members, which the getters
 * return. The constructor connects the change signals and then takes the current values;
 * willShowOnActive() alone asks the watcher on each call.
 */
#include "inputmethod.h"

#include "virtualkeyboardwatcher.h"

namespace Tessaryn::Platform
{

InputMethod::InputMethod(QObject *parent)
    : QObject(parent)
{
    auto *watcher = VirtualKeyboardWatcher::self();
    // Without a watcher the members keep their false defaults and nothing is connected.
    if (!watcher) {
        return;
    }

    // The member is updated before the signal goes out, as handlers read it through available().
    connect(watcher, &VirtualKeyboardWatcher::availableChanged, this, [this, watcher] {
        m_available = watcher->available();
        Q_EMIT availableChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::enabledChanged, this, [this, watcher] {
        m_enabled = watcher->enabled();
        Q_EMIT enabledChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::activeChanged, this, [this, watcher] {
        m_active = watcher->active();
        Q_EMIT activeChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::visibleChanged, this, [this, watcher] {
        m_visible = watcher->visible();
        Q_EMIT visibleChanged();
    });
    connect(watcher, &VirtualKeyboardWatcher::willShowOnActiveChanged, this, &InputMethod::willShowOnActiveChanged);

    // The initial values need no signals; nobody can have connected to this object yet.
    m_available = watcher->available();
    m_enabled = watcher->enabled();
    m_active = watcher->active();
    m_visible = watcher->visible();
}

InputMethod::~InputMethod() = default;

bool InputMethod::available() const
{
    return m_available;
}

bool InputMethod::enabled() const
{
    return m_enabled;
}

bool InputMethod::active() const
{
    return m_active;
}

bool InputMethod::visible() const
{
    return m_visible;
}

bool InputMethod::willShowOnActive() const
{
    const auto *watcher = VirtualKeyboardWatcher::self();
    return watcher && watcher->willShowOnActive();
}

}

#include "moc_inputmethod.cpp"
