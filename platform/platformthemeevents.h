#ifndef TESSARYN_PLATFORMTHEMEEVENTS_H
#define TESSARYN_PLATFORMTHEMEEVENTS_H

#include <QColor>
#include <QEvent>
#include <QFont>

#include <memory>

#include "platformtheme.h"
#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{

namespace PlatformThemeEvents
{

// Tells a theme that a value of the record it uses changed. Always sent,
// never posted, one theme at a time. Each instantiation's event type is
// registered when the platform library is loaded.
template<typename T>
class TESSARYNPLATFORM_EXPORT PropertyChangedEvent : public QEvent
{
public:
    PropertyChangedEvent(PlatformTheme *origin, const T &before, const T &after)
        : QEvent(QEvent::Type(type))
        , originTheme(origin)
        , valueBefore(before)
        , valueAfter(after)
    {
    }

    PlatformTheme *originTheme;
    T valueBefore;
    T valueAfter;

    static int type;
};

using DataChangedEvent = PropertyChangedEvent<std::shared_ptr<PlatformThemeData>>;
using ColorSetChangedEvent = PropertyChangedEvent<PlatformTheme::ColorSet>;
using ColorGroupChangedEvent = PropertyChangedEvent<PlatformTheme::ColorGroup>;
using ColorChangedEvent = PropertyChangedEvent<QColor>;
using FontChangedEvent = PropertyChangedEvent<QFont>;

template<>
int DataChangedEvent::type;
template<>
int ColorSetChangedEvent::type;
template<>
int ColorGroupChangedEvent::type;
template<>
int ColorChangedEvent::type;
template<>
int FontChangedEvent::type;

}
}

#endif
