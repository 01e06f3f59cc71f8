/*
 * Hands out one watcher per process, created on first use, whose state queries all answer false.
 */
#include "virtualkeyboardwatcher.h"

namespace Tessaryn::Platform
{

// The watcher's constructor is private, so the global static cannot create one directly; this
// friend class holds it as a member instead.
class VirtualKeyboardWatcherSingleton
{
public:
    VirtualKeyboardWatcher self;
};

Q_GLOBAL_STATIC(VirtualKeyboardWatcherSingleton, s_virtualKeyboardWatcher)

VirtualKeyboardWatcher *VirtualKeyboardWatcher::self()
{
    auto *singleton = s_virtualKeyboardWatcher();
    return singleton ? &singleton->self : nullptr;
}

VirtualKeyboardWatcher::VirtualKeyboardWatcher() = default;

VirtualKeyboardWatcher::~VirtualKeyboardWatcher() = default;

bool VirtualKeyboardWatcher::available() const
{
    return false;
}

bool VirtualKeyboardWatcher::enabled() const
{
    return false;
}

bool VirtualKeyboardWatcher::active() const
{
    return false;
}

bool VirtualKeyboardWatcher::visible() const
{
    return false;
}

bool VirtualKeyboardWatcher::willShowOnActive() const
{
    return false;
}

}

#include "moc_virtualkeyboardwatcher.cpp"
