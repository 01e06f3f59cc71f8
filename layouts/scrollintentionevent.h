#ifndef TESSARYN_SCROLLINTENTIONEVENT_H
#define TESSARYN_SCROLLINTENTIONEVENT_H

#include <QObject>
#include <QPointF>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynlayouts_export.h"

// The argument of ColumnView.scrollIntention: how far the pointer moved
// since the last drag step. A handler sets accepted to keep the movement
// from dragging the view. Valid only while the signal is being handled.
class TESSARYNLAYOUTS_EXPORT ScrollIntentionEvent : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QPointF delta READ delta CONSTANT)
    Q_PROPERTY(bool accepted READ isAccepted WRITE setAccepted)

public:
    explicit ScrollIntentionEvent(const QPointF &delta, QObject *parent = nullptr);

    QPointF delta() const;

    bool isAccepted() const;
    void setAccepted(bool accepted);

private:
    const QPointF m_delta;
    bool m_accepted = false;
};

#endif
