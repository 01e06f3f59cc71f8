/*
 * Tests display hint bits; the object overload reads them from a property and hands them to the
 * flag overload.
 */
#include "displayhint.h"

#include <QVariant>

DisplayHint::DisplayHint(QObject *parent)
    : QObject(parent)
{
}

bool DisplayHint::displayHintSet(DisplayHints values, Hint hint)
{
    if (hint == AlwaysHide && values.testFlag(KeepVisible)) {
        return false;
    }
    // NoPreference has no bits, so asking for it gives false.
    return values.testAnyFlag(hint);
}

bool DisplayHint::displayHintSet(QObject *object, Hint hint)
{
    if (!object) {
        return false;
    }
    const QVariant value = object->property("displayHint");
    if (!value.isValid()) {
        return false;
    }
    return displayHintSet(DisplayHints::fromInt(value.toInt()), hint);
}
