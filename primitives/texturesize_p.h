#ifndef TESSARYN_TEXTURESIZE_P_H
#define TESSARYN_TEXTURESIZE_P_H

#include <QSize>
#include <QtGlobal>

class QQuickWindow;

// Sizes of the images that items draw into and hand to the scene graph as
// textures.
namespace Tessaryn::Primitives::TextureSize
{
// Used while the window's scene graph gives no limit of its own.
constexpr int DefaultMaximum = 8192;

// The longest side a texture of window may have: the scene graph's limit,
// or DefaultMaximum without a window or before its scene graph exists.
int maximum(const QQuickWindow *window);

// length, or 0 when it cannot be drawn: NaN, infinite, or beyond the int
// range of pixel coordinates.
qreal drawable(qreal length);

// value truncated toward zero; NaN gives 0, values beyond the int range
// its ends.
int truncated(qreal value);

// size scaled down, keeping its aspect ratio, so that neither side exceeds
// maximum; a side is never scaled below 1. Smaller sizes are kept.
QSize bounded(const QSize &size, int maximum);
}

#endif
