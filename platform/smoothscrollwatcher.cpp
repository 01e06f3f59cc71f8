/*
 * Keeps one smooth-scrolling flag for the process, enabled at the start, and broadcasts each write
 * to it.
 */
#include "smoothscrollwatcher.h"

namespace Tessaryn::Platform
{

class SmoothScrollWatcherSingleton
{
public:
    SmoothScrollWatcher self;
};

Q_GLOBAL_STATIC(SmoothScrollWatcherSingleton, s_smoothScrollWatcher)

SmoothScrollWatcher *SmoothScrollWatcher::self()
{
    auto *singleton = s_smoothScrollWatcher();
    // The global static yields null after its destruction, so the member's address is taken only
    // when it exists.
    return singleton ? &singleton->self : nullptr;
}

SmoothScrollWatcher::SmoothScrollWatcher() = default;

SmoothScrollWatcher::~SmoothScrollWatcher() = default;

bool SmoothScrollWatcher::isEnabled() const
{
    return m_enabled;
}

void SmoothScrollWatcher::setEnabled(bool value)
{
    m_enabled = value;
    Q_EMIT enabledChanged(value);
}

}

#include "moc_smoothscrollwatcher.cpp"
