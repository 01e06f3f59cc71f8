/*
 * Event carrying the new mode, numbered None until the watcher's constructor registers a type.
 */
#include "tabletmodechangedevent.h"

namespace Tessaryn::Platform
{

int TabletModeChangedEvent::type = QEvent::None;

TabletModeChangedEvent::TabletModeChangedEvent(bool mode)
    : QEvent(static_cast<QEvent::Type>(type))
    , tabletMode(mode)
{
}

TabletModeChangedEvent::~TabletModeChangedEvent() = default;

}
