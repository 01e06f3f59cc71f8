#ifndef TESSARYN_PALETTEALGORITHM_H
#define TESSARYN_PALETTEALGORITHM_H

#include <QColor>
#include <QImage>

#include <functional>

#include "imagedata.h"
#include "tessaryn_export.h"

// The palette computation behind ImageColors. computePalette() is a pure
// function of the image, safe on any thread; postProcess() pulls the
// summary colours into the luminance range of a theme. The steps are
// exported for the tests and benchmarks.
namespace Tessaryn::PaletteAlgorithm
{
// Pixels less colourful than this are not sampled.
inline constexpr double ChromaFloor = 20;
// Colours nearer than this share a cluster.
inline constexpr int ClusterThreshold = 32000;
inline constexpr int RefinementPasses = 5;
// Larger than any distance.
inline constexpr int ContrastSearchStart = 4681800;
// A contrast colour this far from its candidate moves away from mid-lightness.
inline constexpr int ContrastCorrectionThreshold = 48000;
inline constexpr int LightnessShift = 20;
inline constexpr int LightnessSplit = 129;
// With fewer clusters every contrast colour is one of two fixed greys.
inline constexpr int MinimumClustersForContrastSearch = 4;
inline constexpr int ContrastGreySplit = 120;

// Weighted squared distance of two colours; the weights depend on the
// signed red difference, so the order of the operands matters.
TESSARYN_EXPORT int colorDistance(QRgb a, QRgb b);

// Largest share of colourfulness first.
TESSARYN_EXPORT void sortClusters(QList<ColorCluster> &clusters);

// Folds each cluster into the first earlier one nearer than the threshold.
TESSARYN_EXPORT void mergeClusters(QList<ColorCluster> &clusters);

// The colour the contrast search starts from: the inverse with its
// lightness mirrored.
TESSARYN_EXPORT QColor contrastCandidate(QRgb color);

// The centroid nearest to the candidate, moved away from mid-lightness when
// it is not near enough.
TESSARYN_EXPORT QColor nearestContrast(QRgb candidate, const QList<ColorCluster> &clusters);

// Answers true once the computation's result is no longer wanted.
using StopRequest = std::function<bool()>;

// A stop request is checked between the steps and during the long ones; a
// stopped computation answers a record without palette.
TESSARYN_EXPORT ImageData computePalette(const QImage &image, const StopRequest &stopRequested = {});

// Adjusts dominant, highlight and average for legibility against a theme
// with the given background and text colours.
TESSARYN_EXPORT void postProcess(ImageData &data, const QColor &background, const QColor &text);
}

#endif
