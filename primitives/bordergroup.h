#ifndef TESSARYN_BORDERGROUP_H
#define TESSARYN_BORDERGROUP_H

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynprimitives_export.h"

// The grouped property "border" of ShadowedRectangle.
class TESSARYNPRIMITIVES_EXPORT BorderGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit BorderGroup(QObject *parent = nullptr);

    qreal width() const;
    void setWidth(qreal newWidth);

    QColor color() const;
    void setColor(const QColor &newColor);

    // Whether the border is drawn at all: its width is not zero.
    bool isEnabled() const;

Q_SIGNALS:
    void changed();

private:
    qreal m_width = 0.0;
    QColor m_color = Qt::black;
};

#endif
