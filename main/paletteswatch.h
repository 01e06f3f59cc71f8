#ifndef TESSARYN_PALETTESWATCH_H
#define TESSARYN_PALETTESWATCH_H

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessaryn_export.h"

// One colour of an image's palette: the share of the image it stands for
// and a colour that reads well on top of it.
class TESSARYN_EXPORT PaletteSwatch
{
    Q_GADGET
    QML_VALUE_TYPE(imageColorsPaletteSwatch)

    Q_PROPERTY(qreal ratio READ ratio FINAL)
    Q_PROPERTY(QColor color READ color FINAL)
    Q_PROPERTY(QColor contrastColor READ contrastColor FINAL)

public:
    PaletteSwatch();
    PaletteSwatch(qreal ratio, const QColor &color, const QColor &contrastColor);

    // Share of the sampled pixels in this colour's cluster, 0 to 1.
    qreal ratio() const;
    QColor color() const;
    QColor contrastColor() const;

    friend bool operator==(const PaletteSwatch &a, const PaletteSwatch &b)
    {
        return a.m_ratio == b.m_ratio && a.m_color == b.m_color && a.m_contrastColor == b.m_contrastColor;
    }
    friend bool operator!=(const PaletteSwatch &a, const PaletteSwatch &b)
    {
        return !(a == b);
    }

private:
    qreal m_ratio = 0;
    QColor m_color;
    QColor m_contrastColor;
};

#endif
