#ifndef TESSARYN_TABLETMODECHANGEDEVENT_H
#define TESSARYN_TABLETMODECHANGEDEVENT_H

#include <QEvent>

#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{

// Tells the objects registered with TabletModeWatcher that the tablet mode
// changed. The event type is registered when the watcher is first created.
class TESSARYNPLATFORM_EXPORT TabletModeChangedEvent : public QEvent
{
public:
    explicit TabletModeChangedEvent(bool mode);
    ~TabletModeChangedEvent() override;

    bool tabletMode = false;

    // Hides QEvent::type(); an event's own type is event->QEvent::type().
    static int type;
};

}

#endif
