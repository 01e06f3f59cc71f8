#include "languagechangeeventfilter.h"

#include <QCoreApplication>
#include <QEvent>

LanguageChangeEventFilter::LanguageChangeEventFilter(QObject *parent)
    : QObject(parent)
{
}

bool LanguageChangeEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application sees the events of all its thread's objects.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        Q_EMIT languageChangeEvent();
    }
    return QObject::eventFilter(watched, event);
}
