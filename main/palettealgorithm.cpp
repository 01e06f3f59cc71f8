#include "palettealgorithm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include "colorutils.h"

namespace Tessaryn::PaletteAlgorithm
{

namespace
{
struct ChannelSums {
    quint64 red = 0;
    quint64 green = 0;
    quint64 blue = 0;

    void add(QRgb color)
    {
        red += qRed(color);
        green += qGreen(color);
        blue += qBlue(color);
    }

    QRgb mean(quint64 count) const
    {
        return qRgb(int(red / count), int(green / count), int(blue / count));
    }
};

int distance(QRgb a, QRgb b)
{
    // Integer arithmetic gives the exact value of the double computation.
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    if (red > 127) {
        return 3 * red * red + 4 * green * green + 2 * blue * blue;
    }
    return 2 * red * red + 4 * green * green + 3 * blue * blue;
}

double chroma(QRgb color)
{
    return ColorUtils::chroma(QColor::fromRgb(color));
}

// The sampling filter's decision for each colour. The chroma is the main
// cost of sampling, and the colours of large images repeat, so there each
// decision is computed once and kept in two bits per 24-bit colour.
class SamplingFilter
{
public:
    explicit SamplingFilter(qint64 pixelCount)
    {
        if (pixelCount >= MinimumPixels) {
            // Zeroed lazily by the system: only the pages in use cost memory.
            m_decisions.reset(static_cast<quint8 *>(std::calloc(TableSize, 1)));
        }
    }

    bool accepts(QRgb color)
    {
        if (!m_decisions) {
            return decide(color);
        }
        const quint32 index = color & 0xffffffu;
        quint8 &entry = m_decisions.get()[index >> 2];
        const int shift = int(index & 3) * 2;
        const int known = (entry >> shift) & 3;
        if (known != Unknown) {
            return known == Accepted;
        }
        const bool accepted = decide(color);
        entry |= quint8((accepted ? Accepted : Rejected) << shift);
        return accepted;
    }

private:
    enum Decision { Unknown = 0, Rejected = 1, Accepted = 3 };
    static constexpr qint64 MinimumPixels = 512 * 512;
    static constexpr size_t TableSize = (size_t(1) << 24) / 4;

    static bool decide(QRgb color)
    {
        return chroma(color) >= ChromaFloor;
    }

    struct Free {
        void operator()(quint8 *table) const
        {
            std::free(table);
        }
    };
    std::unique_ptr<quint8, Free> m_decisions;
};

QColor withLightness(const QColor &color, int lightness)
{
    return QColor::fromHsl(color.hslHue(), color.hslSaturation(), lightness).toRgb();
}

// Clustering: a sample joins the first cluster whose centroid is nearer than
// the threshold, or starts a cluster of its own. A cluster's colour list
// only matters for its mean and size until the last round, so only the
// last round keeps the lists.
class Clustering
{
public:
    Clustering(const QList<QRgb> &samples, const StopRequest &stopRequested)
        : m_samples(samples)
        , m_stopRequested(stopRequested)
    {
    }

    // One round over every sample, in order; false when stopped.
    bool assignAll(bool keepColors)
    {
        m_keepColors = keepColors;
        if (keepColors) {
            m_colors.assign(m_clusters.size(), {});
            for (size_t i = 0; i < m_clusters.size(); ++i) {
                m_colors[i].reserve(qsizetype(m_clusters[i].previousCount));
                m_colors[i].append(m_clusters[i].centroid);
            }
        }
        const qsizetype count = m_samples.size();
        for (qsizetype start = 0; start < count; start += StopCheckInterval) {
            if (m_stopRequested && m_stopRequested()) {
                return false;
            }
            const qsizetype end = std::min(count, start + StopCheckInterval);
            for (qsizetype i = start; i < end; ++i) {
                assign(m_samples[i]);
            }
        }
        return true;
    }

    // Each centroid becomes the mean of its cluster's colours, the ratio the
    // cluster's share, and the colour list the centroid alone.
    void refine()
    {
        const double sampleCount = double(m_samples.size());
        for (Cluster &cluster : m_clusters) {
            cluster.centroid = cluster.sums.mean(cluster.count);
            cluster.ratio = std::clamp(double(cluster.count) / sampleCount, 0.0, 1.0);
            cluster.previousCount = cluster.count;
            cluster.sums = {};
            cluster.sums.add(cluster.centroid);
            cluster.count = 1;
        }
    }

    QList<ColorCluster> takeClusters()
    {
        QList<ColorCluster> clusters;
        clusters.reserve(qsizetype(m_clusters.size()));
        for (size_t i = 0; i < m_clusters.size(); ++i) {
            clusters.append({i < m_colors.size() ? std::move(m_colors[i]) : QList<QRgb>(), m_clusters[i].centroid, m_clusters[i].ratio});
        }
        return clusters;
    }

private:
    struct Cluster {
        QRgb centroid = 0;
        double ratio = 0;
        ChannelSums sums;
        quint64 count = 0;
        quint64 previousCount = 0;
    };

    void assign(QRgb sample)
    {
        for (size_t i = 0; i < m_clusters.size(); ++i) {
            Cluster &cluster = m_clusters[i];
            if (distance(sample, cluster.centroid) < ClusterThreshold) {
                cluster.sums.add(sample);
                ++cluster.count;
                if (m_keepColors) {
                    m_colors[i].append(sample);
                }
                return;
            }
        }
        Cluster cluster;
        cluster.centroid = sample;
        cluster.sums.add(sample);
        cluster.count = 1;
        m_clusters.push_back(cluster);
        if (m_keepColors) {
            m_colors.push_back({sample});
        }
    }

    // Samples assigned between two checks of the stop request.
    static constexpr qsizetype StopCheckInterval = 16384;

    const QList<QRgb> &m_samples;
    const StopRequest &m_stopRequested;
    std::vector<Cluster> m_clusters;
    std::vector<QList<QRgb>> m_colors;
    bool m_keepColors = false;
};

// The weight of the merged cluster against the target. A weight above 1
// would move the centroid beyond the merged one, and a target without a
// share gives an infinite or undefined weight: the result always lies on
// the way between the two centroids.
double mergeWeight(double sourceRatio, double targetRatio)
{
    const double weight = sourceRatio / targetRatio;
    if (std::isnan(weight)) {
        return 0;
    }
    return std::clamp(weight, 0.0, 1.0);
}

int mergedChannel(int target, int source, double weight)
{
    return int((1 - weight) * target + weight * source) & 0xff;
}

// With few clusters: a dark grey on a light dominant colour, else a light one.
QColor fixedContrast(const QColor &dominant)
{
    return qGray(dominant.rgb()) >= ContrastGreySplit ? QColor(20, 20, 20) : QColor(230, 230, 230);
}

double luminance8(const QColor &color)
{
    return ColorUtils::luminance(QColor::fromRgb(color.rgb()));
}

void ensureSaturation(QColor &color)
{
    if (color.hsvSaturationF() < 0.5) {
        color = QColor::fromHsvF(color.hsvHueF(), 0.5, color.valueF(), 1.0).toRgb();
    }
}

// Steps the lightness by 0.03 until the luminance lies in range, at most
// ten steps in all: brightening first, then darkening.
void stepLightness(QColor &color, double minimum, double maximum)
{
    const float hue = color.hslHueF();
    const float saturation = color.hslSaturationF();
    const double lightness = color.lightnessF();
    int steps = 0;
    while (luminance8(color) < minimum) {
        if (steps > 9) {
            return;
        }
        ++steps;
        color = QColor::fromHslF(hue, saturation, float(std::min(lightness + 0.03 * steps, 1.0)), 1.0f).toRgb();
    }
    while (luminance8(color) > maximum && steps <= 9) {
        ++steps;
        color = QColor::fromHslF(hue, saturation, float(std::max(lightness - 0.03 * steps, 0.0)), 1.0f).toRgb();
    }
}
}

int colorDistance(QRgb a, QRgb b)
{
    return distance(a, b);
}

void sortClusters(QList<ColorCluster> &clusters)
{
    std::vector<double> keys;
    keys.reserve(size_t(clusters.size()));
    for (const ColorCluster &cluster : std::as_const(clusters)) {
        keys.push_back(cluster.ratio * chroma(cluster.centroid));
    }
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return keys[size_t(a)] > keys[size_t(b)];
    });
    QList<ColorCluster> sorted;
    sorted.reserve(clusters.size());
    for (qsizetype index : order) {
        sorted.append(std::move(clusters[index]));
    }
    clusters = std::move(sorted);
}

void mergeClusters(QList<ColorCluster> &clusters)
{
    std::vector<bool> removed(size_t(clusters.size()), false);
    for (qsizetype j = clusters.size() - 1; j > 0; --j) {
        const QRgb source = clusters.at(j).centroid;
        const double sourceRatio = clusters.at(j).ratio;
        for (qsizetype i = 0; i < j; ++i) {
            ColorCluster &target = clusters[i];
            if (distance(source, target.centroid) >= ClusterThreshold) {
                continue;
            }
            const double weight = mergeWeight(sourceRatio, target.ratio);
            target.ratio += sourceRatio;
            target.centroid = qRgb(mergedChannel(qRed(target.centroid), qRed(source), weight),
                                   mergedChannel(qGreen(target.centroid), qGreen(source), weight),
                                   mergedChannel(qBlue(target.centroid), qBlue(source), weight));
            removed[size_t(j)] = true;
            break;
        }
    }
    qsizetype index = 0;
    clusters.removeIf([&removed, &index](const ColorCluster &) {
        return removed[size_t(index++)];
    });
}

QColor contrastCandidate(QRgb color)
{
    const QColor inverse(255 - qRed(color), 255 - qGreen(color), 255 - qBlue(color));
    // Mirroring lightness 0 would give 256, out of range.
    return withLightness(inverse, std::min(256 - inverse.lightness(), 255));
}

QColor nearestContrast(QRgb candidate, const QList<ColorCluster> &clusters)
{
    int bestDistance = ContrastSearchStart;
    QRgb best = 0;
    for (const ColorCluster &cluster : clusters) {
        const int d = distance(candidate, cluster.centroid);
        if (d < bestDistance) {
            bestDistance = d;
            best = cluster.centroid;
        }
    }
    const QColor nearest = QColor::fromRgb(qRgb(qRed(best), qGreen(best), qBlue(best)));
    if (bestDistance < ContrastCorrectionThreshold) {
        return nearest;
    }
    const int lightness = nearest.lightness();
    if (lightness < LightnessSplit) {
        return withLightness(nearest, std::max(lightness - LightnessShift, 0));
    }
    return withLightness(nearest, std::min(lightness + LightnessShift, 255));
}

ImageData computePalette(const QImage &source, const StopRequest &stopRequested)
{
    ImageData data;
    if (source.isNull() || source.width() == 0) {
        return data;
    }
    const auto stopped = [&stopRequested] {
        return stopRequested && stopRequested();
    };

    // Straight alpha, one 32-bit word per pixel; RGB32 is read as it is, with
    // whatever its unused bits hold taken as opaque.
    const bool opaque = source.format() == QImage::Format_RGB32;
    const QImage image = opaque || source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const QRgb alphaBits = opaque ? 0xff000000u : 0;
    const int width = image.width();
    const int height = image.height();
    const uchar *bits = image.constBits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    ChannelSums sums;
    SamplingFilter filter(qint64(width) * height);
    for (int x = 0; x < width; ++x) {
        // A column of a large image is a few thousand pixels.
        if (x % 64 == 0 && stopped()) {
            return {};
        }
        for (int y = 0; y < height; ++y) {
            const QRgb pixel = reinterpret_cast<const QRgb *>(bits + y * bytesPerLine)[x] | alphaBits;
            if (qAlpha(pixel) == 0) {
                continue;
            }
            const QRgb color = pixel | 0xff000000u;
            if (!filter.accepts(color)) {
                continue;
            }
            data.samples.append(color);
            sums.add(color);
        }
    }
    if (data.samples.isEmpty()) {
        return data;
    }

    Clustering clustering(data.samples, stopRequested);
    if (!clustering.assignAll(false)) {
        return {};
    }
    data.average = QColor::fromRgb(sums.mean(quint64(data.samples.size())));
    for (int pass = 1; pass <= RefinementPasses; ++pass) {
        clustering.refine();
        if (!clustering.assignAll(pass == RefinementPasses)) {
            return {};
        }
    }
    data.clusters = clustering.takeClusters();
    if (stopped()) {
        return {};
    }
    sortClusters(data.clusters);
    mergeClusters(data.clusters);
    if (stopped()) {
        return {};
    }

    data.highlight = QColor();
    data.dominant = QColor::fromRgb(data.clusters.constFirst().centroid);
    data.closestToBlack = QColor(Qt::white);
    data.closestToWhite = QColor(Qt::black);
    data.swatches.clear();
    const bool searchContrast = data.clusters.size() >= MinimumClustersForContrastSearch;
    bool first = true;
    for (const ColorCluster &cluster : std::as_const(data.clusters)) {
        const QColor color = QColor::fromRgb(cluster.centroid);
        const QColor contrast = searchContrast ? nearestContrast(contrastCandidate(cluster.centroid).rgb(), data.clusters)
                                               : fixedContrast(data.dominant);
        if (first) {
            data.dominantContrast = contrast;
            first = false;
        }
        if (!data.highlight.isValid() || chroma(cluster.centroid) > chroma(data.highlight.rgb())) {
            data.highlight = color;
        }
        const int grey = qGray(cluster.centroid);
        if (grey > qGray(data.closestToWhite.rgb())) {
            data.closestToWhite = color;
        }
        if (grey < qGray(data.closestToBlack.rgb())) {
            data.closestToBlack = color;
        }
        data.swatches.append(PaletteSwatch(cluster.ratio, color, contrast));
    }
    return data;
}

void postProcess(ImageData &data, const QColor &background, const QColor &text)
{
    // Without samples the colours are never shown.
    if (data.samples.isEmpty()) {
        return;
    }
    const double backgroundLuminance = ColorUtils::luminance(background);
    double minimum = 0;
    double maximum = 0;
    if (qGray(background.rgb()) >= 192) {
        // Contrast 4.5 against the text colour.
        minimum = (ColorUtils::luminance(text) + 0.05) * 4.5 - 0.05;
        maximum = backgroundLuminance;
    } else {
        // Contrast 3 against the background.
        minimum = (backgroundLuminance + 0.05) * 3 - 0.05;
        maximum = 0.95;
    }
    for (QColor *color : {&data.dominant, &data.highlight, &data.average}) {
        ensureSaturation(*color);
    }
    for (QColor *color : {&data.dominant, &data.highlight, &data.average}) {
        stepLightness(*color, minimum, maximum);
    }
}

}
