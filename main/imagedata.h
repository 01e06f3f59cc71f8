#ifndef TESSARYN_IMAGEDATA_H
#define TESSARYN_IMAGEDATA_H

#include <QColor>
#include <QList>
#include <QRgb>

#include "paletteswatch.h"

namespace Tessaryn
{
// A group of similar sampled colours.
struct ColorCluster {
    QList<QRgb> colors;
    QRgb centroid = 0;
    double ratio = 0;
};

// The palette of one image, as PaletteAlgorithm computes it. An image has a
// palette when samples is not empty.
struct ImageData {
    // Every pixel that passed the sampling filter, opaque, column by column.
    QList<QRgb> samples;
    QList<ColorCluster> clusters;
    // One per cluster, in cluster order.
    QList<PaletteSwatch> swatches;

    QColor dominant = Qt::transparent;
    QColor dominantContrast;
    QColor average;
    QColor highlight;
    QColor closestToBlack;
    QColor closestToWhite;
};

}

#endif
