/*
 * Stores its three values as given, with no clamping of the ratio; a default-constructed swatch
 * has ratio 0 and two invalid colours.
 */
#include "paletteswatch.h"

PaletteSwatch::PaletteSwatch() = default;

PaletteSwatch::PaletteSwatch(qreal ratio, const QColor &color, const QColor &contrastColor)
    : m_ratio(ratio)
    , m_color(color)
    , m_contrastColor(contrastColor)
{
}

qreal PaletteSwatch::ratio() const
{
    return m_ratio;
}

QColor PaletteSwatch::color() const
{
    return m_color;
}

QColor PaletteSwatch::contrastColor() const
{
    return m_contrastColor;
}

#include "moc_paletteswatch.cpp"
