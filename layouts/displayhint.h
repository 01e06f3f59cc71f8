#ifndef TESSARYN_DISPLAYHINT_H
#define TESSARYN_DISPLAYHINT_H

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynlayouts_export.h"

// How an action would like a tool bar to show it.
class TESSARYNLAYOUTS_EXPORT DisplayHint : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Hint : uint {
        NoPreference = 0,
        IconOnly = 1,
        KeepVisible = 2,
        AlwaysHide = 4,
        HideChildIndicator = 8,
    };
    Q_DECLARE_FLAGS(DisplayHints, Hint)
    Q_ENUM(Hint)
    Q_FLAG(DisplayHints)

    explicit DisplayHint(QObject *parent = nullptr);

    // Whether values contain hint; KeepVisible cancels AlwaysHide.
    Q_INVOKABLE static bool displayHintSet(DisplayHints values, Hint hint);

    // The same for the "displayHint" property of any object; false for null
    // or for an object without that property.
    Q_INVOKABLE static bool displayHintSet(QObject *object, Hint hint);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DisplayHint::DisplayHints)

#endif
