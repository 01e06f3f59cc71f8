/*
 * Picks standard icon sizes by stepping down through fixed thresholds, also for the height of the
 * units' font.
 */
#include "iconsizes.h"

#include <QFontMetricsF>

#include "units.h"

namespace Tessaryn::Platform
{

IconSizes::IconSizes(Units *units)
    : QObject(units)
    , m_units(units)
{
}

int IconSizes::sizeForLabels() const
{
    // The fraction is cut first: 21.9 becomes 21, then 16.
    return roundedIconSize(int(m_units->fontMetrics().height()));
}

int IconSizes::roundedIconSize(int size) const
{
    if (size < 16) {
        return size;
    }
    if (size < 22) {
        return 16;
    }
    if (size < 32) {
        return 22;
    }
    if (size < 48) {
        return 32;
    }
    if (size < 64) {
        return 48;
    }
    return size;
}

}

#include "moc_iconsizes.cpp"
