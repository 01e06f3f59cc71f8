/*
 * Turns requested lengths and sizes into ones a texture can have: values that are not finite or
 * leave the int range are caught before conversion, and oversized images shrink to a limit.
 */
#include "texturesize_p.h"

#include <QQuickWindow>
#include <rhi/qrhi.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaryn::Primitives::TextureSize
{
int maximum(const QQuickWindow *window)
{
    // The limit is read once the renderer has made its device; it does
    // not change afterwards.
    const QRhi *rhi = window ? window->rhi() : nullptr;
    const int limit = rhi ? rhi->resourceLimit(QRhi::TextureSizeMax) : 0;
    return limit > 0 ? limit : DefaultMaximum;
}

qreal drawable(qreal length)
{
    constexpr qreal limit = std::numeric_limits<int>::max();
    return std::isfinite(length) && std::abs(length) <= limit ? length : 0.0;
}

int truncated(qreal value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // The clamp comes before the cast because converting an out-of-range double to int is
    // undefined.
    constexpr qreal lowest = std::numeric_limits<int>::min();
    constexpr qreal highest = std::numeric_limits<int>::max();
    return int(std::clamp(std::trunc(value), lowest, highest));
}

QSize bounded(const QSize &size, int maximum)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= maximum && height <= maximum) {
        return size;
    }
    // The longer side becomes maximum, the other one follows.
    const qint64 longer = std::max(width, height);
    auto side = [longer, maximum](int length) {
        if (length <= 0) {
            return length;
        }
        // 64 bits keep the product from overflowing. For 10000 x 1 and a maximum of 8192, the
        // short side divides to 0 and the clamp lifts it to 1.
        return int(std::clamp<qint64>(length * qint64(maximum) / longer, 1, maximum));
    };
    return QSize(side(width), side(height));
}
}
