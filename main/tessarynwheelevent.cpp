/*
 * Copies a wheel event into plain members that QML reads as properties, so the QWheelEvent itself
 * is not kept. One object can serve many events: fillFromWheelEvent() overwrites every member,
 * after which accepted is the one value a reader can change.
 */
#include "tessarynwheelevent.h"

#include <QWheelEvent>

TessarynWheelEvent::TessarynWheelEvent(QObject *parent)
    : QObject(parent)
{
}

TessarynWheelEvent::~TessarynWheelEvent() = default;

void TessarynWheelEvent::fillFromWheelEvent(const QWheelEvent &event)
{
    const QPointF position = event.position();
    m_x = position.x();
    m_y = position.y();
    m_angleDelta = event.angleDelta();
    m_pixelDelta = event.pixelDelta();
    // Flag sets are stored as int, the type of the properties, so QML can test them with bit
    // masks.
    m_buttons = int(event.buttons());
    m_modifiers = int(event.modifiers());
    m_inverted = event.inverted();
    // Without this, accepting one event would carry over to the next fill.
    m_accepted = false;
}

qreal TessarynWheelEvent::x() const
{
    return m_x;
}

qreal TessarynWheelEvent::y() const
{
    return m_y;
}

QPointF TessarynWheelEvent::angleDelta() const
{
    return m_angleDelta;
}

QPointF TessarynWheelEvent::pixelDelta() const
{
    return m_pixelDelta;
}

int TessarynWheelEvent::buttons() const
{
    return m_buttons;
}

int TessarynWheelEvent::modifiers() const
{
    return m_modifiers;
}

bool TessarynWheelEvent::inverted() const
{
    return m_inverted;
}

bool TessarynWheelEvent::isAccepted() const
{
    return m_accepted;
}

void TessarynWheelEvent::setAccepted(bool accepted)
{
    m_accepted = accepted;
}

#include "moc_tessarynwheelevent.cpp"
