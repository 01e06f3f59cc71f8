/*
 * Reserves a separate Qt event number for each kind of theme change, so receivers can tell the
 * changes apart by type alone.
 */
#include "platformthemeevents.h"

namespace Tessaryn::Platform::PlatformThemeEvents
{

// Registered at library load, in this order.
template<>
int DataChangedEvent::type = QEvent::registerEventType();
template<>
int ColorSetChangedEvent::type = QEvent::registerEventType();
template<>
int ColorGroupChangedEvent::type = QEvent::registerEventType();
template<>
int ColorChangedEvent::type = QEvent::registerEventType();
template<>
int FontChangedEvent::type = QEvent::registerEventType();

}
