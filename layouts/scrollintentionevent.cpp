/*
 * Carries one drag step's movement to signal handlers and brings back, through the accepted flag,
 * whether one claimed it.
 */
#include "scrollintentionevent.h"

ScrollIntentionEvent::ScrollIntentionEvent(const QPointF &delta, QObject *parent)
    : QObject(parent)
    , m_delta(delta)
{
}

QPointF ScrollIntentionEvent::delta() const
{
    return m_delta;
}

bool ScrollIntentionEvent::isAccepted() const
{
    return m_accepted;
}

void ScrollIntentionEvent::setAccepted(bool accepted)
{
    m_accepted = accepted;
}
