#ifndef TESSARYN_TESSARYNWHEELEVENT_H
#define TESSARYN_TESSARYNWHEELEVENT_H

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include "tessaryn_export.h"

class QWheelEvent;

// The wheel event a WheelHandler hands to QML before it scrolls. Setting
// accepted to true takes the event over: the handler then neither scrolls
// nor lets the target see it.
class TESSARYN_EXPORT TessarynWheelEvent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(qreal x READ x CONSTANT FINAL)
    Q_PROPERTY(qreal y READ y CONSTANT FINAL)
    Q_PROPERTY(QPointF angleDelta READ angleDelta CONSTANT FINAL)
    Q_PROPERTY(QPointF pixelDelta READ pixelDelta CONSTANT FINAL)
    Q_PROPERTY(int buttons READ buttons CONSTANT FINAL)
    Q_PROPERTY(int modifiers READ modifiers CONSTANT FINAL)
    Q_PROPERTY(bool inverted READ inverted CONSTANT FINAL)
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted FINAL)

public:
    explicit TessarynWheelEvent(QObject *parent = nullptr);
    ~TessarynWheelEvent() override;

    // Copies the event's values and clears accepted.
    void fillFromWheelEvent(const QWheelEvent &event);

    qreal x() const;
    qreal y() const;
    QPointF angleDelta() const;
    QPointF pixelDelta() const;
    int buttons() const;
    int modifiers() const;
    bool inverted() const;

    bool isAccepted() const;
    void setAccepted(bool accepted);

private:
    qreal m_x = 0;
    qreal m_y = 0;
    QPointF m_angleDelta;
    QPointF m_pixelDelta;
    int m_buttons = 0;
    int m_modifiers = 0;
    bool m_inverted = false;
    bool m_accepted = false;
};

#endif
