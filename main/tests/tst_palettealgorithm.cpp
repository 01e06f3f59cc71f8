/*
 * Exercises the palette code from the raw colour distance up to the final adjustment to a theme.
 * Most tests build a small image with known pixel counts, run computePalette on it and compare the
 * resulting samples, clusters, swatches and derived colours. Others feed hand-made clusters or
 * colours straight to mergeClusters, contrastCandidate, nearestContrast or postProcess, so that a
 * single step can be checked with exact numbers. Many inputs are chosen to land right beside a
 * threshold, so a small change to a weight, a limit or the rounding shows up as a failure. The
 * tests share no data and do not depend on their order.
 */
#include <QImage>
#include <QPainter>
#include <QTest>

#include "colorutils.h"
#include "palettealgorithm.h"

using namespace Tessaryn;
using namespace Tessaryn::PaletteAlgorithm;

namespace
{
// An image of vertical stripes, each of one colour and the given width.
QImage stripes(const QList<std::pair<QRgb, int>> &colors, int height = 4)
{
    // The widths are summed first because the image size must be known before any pixel is set.
    // QImage leaves new pixels uninitialised, and the stripes together cover exactly this width,
    // so no column keeps a random value.
    int width = 0;
    for (const auto &stripe : colors) {
        width += stripe.second;
    }
    QImage image(width, height, QImage::Format_ARGB32);
    int x = 0;
    for (const auto &[color, stripeWidth] : colors) {
        for (int column = x; column < x + stripeWidth; ++column) {
            for (int y = 0; y < height; ++y) {
                image.setPixel(column, y, color);
            }
        }
        x += stripeWidth;
    }
    return image;
}

// Gives an opaque QColor in the Rgb spec. Comparing QColor values also compares spec and alpha, so
// expected colours must have this form.
QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}
}

// Each private slot is a test that Qt Test finds through the meta-object. A slot whose name ends
// in _data only builds a table; the slot of the same name without the suffix then runs once per
// row and reads its columns with QFETCH, where name and type must match the addColumn call.
class PaletteAlgorithmTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row. It has to be repeated there because Qt
    // Test clears the warning filters when a test function ends.
    void init()
    {
        QTest::failOnWarning();
    }

    void colorDistance_data()
    {
        QTest::addColumn<QRgb>("a");
        QTest::addColumn<QRgb>("b");
        QTest::addColumn<int>("distance");
        // The weights follow the signed red difference.
        QTest::newRow("red +127") << qRgb(127, 0, 0) << qRgb(0, 0, 0) << 2 * 127 * 127;
        // From a red difference of +128 the weights for red, green and blue change from 2, 4, 3 to
        // 3, 4, 2. The row with -128 keeps 2, so the sign matters and swapping the arguments can
        // change the distance.
        QTest::newRow("red +128") << qRgb(128, 0, 0) << qRgb(0, 0, 0) << 3 * 128 * 128;
        QTest::newRow("red -128") << qRgb(0, 0, 0) << qRgb(128, 0, 0) << 2 * 128 * 128;
        QTest::newRow("+127, green, blue") << qRgb(127, 10, 20) << qRgb(0, 0, 0) << 2 * 127 * 127 + 4 * 100 + 3 * 400;
        QTest::newRow("+128, green, blue") << qRgb(128, 10, 20) << qRgb(0, 0, 0) << 3 * 128 * 128 + 4 * 100 + 2 * 400;
        QTest::newRow("largest") << qRgb(255, 255, 255) << qRgb(0, 0, 0) << 9 * 255 * 255;
        QTest::newRow("alpha ignored") << qRgba(10, 20, 30, 0) << qRgb(10, 20, 30) << 0;
    }

    void colorDistance()
    {
        QFETCH(QRgb, a);
        QFETCH(QRgb, b);
        QFETCH(int, distance);
        QCOMPARE(PaletteAlgorithm::colorDistance(a, b), distance);
        // Both sets of weights add up to 9, so no pair can exceed the "largest" row with 9 * 255 *
        // 255 = 585225. That row therefore holds the constant above the whole range of distances.
        QVERIFY(distance < ContrastSearchStart);
    }

    void nothingToSample_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("null") << QImage();
        QImage transparent(8, 8, QImage::Format_ARGB32);
        // Strong colour but alpha 0, so it is the transparency and not a lack of chroma that has
        // to reject these pixels.
        transparent.fill(QColor(255, 0, 0, 0));
        QTest::newRow("transparent red") << transparent;
        QImage greys(16, 1, QImage::Format_RGB32);
        for (int x = 0; x < 16; ++x) {
            greys.setPixel(x, 0, qRgb(x * 17, x * 17, x * 17));
        }
        QTest::newRow("greys") << greys;
        // Chroma below 20.
        QTest::newRow("pale") << stripes({{qRgb(140, 128, 128), 2}, {qRgb(128, 128, 145), 2}});
    }

    // An image without usable pixels must still give a well-defined result: empty lists and no
    // division by a sample count of zero.
    void nothingToSample()
    {
        QFETCH(QImage, image);
        const ImageData data = computePalette(image);
        QVERIFY(data.samples.isEmpty());
        QVERIFY(data.clusters.isEmpty());
        QVERIFY(data.swatches.isEmpty());
        // Qt::transparent is a valid QColor with alpha 0, whereas the colours checked below stay
        // invalid. Callers cannot use isValid() on dominant to detect an empty palette.
        QCOMPARE(data.dominant, QColor(Qt::transparent));
        QVERIFY(!data.average.isValid());
        QVERIFY(!data.highlight.isValid());
        QVERIFY(!data.dominantContrast.isValid());
    }

    // Column by column, opaque, and only what passes the filter.
    void sampling()
    {
        // The four pixels are distinct in position and colour, so the expected list fixes the
        // order (0,0), (0,1), (1,0), (1,1). The grey at (1,0) drops out, and the half transparent
        // blue stays but is stored with alpha 255.
        QImage image(2, 2, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(255, 0, 0, 255));
        image.setPixel(0, 1, qRgba(0, 0, 255, 128));
        image.setPixel(1, 0, qRgb(128, 128, 128));
        image.setPixel(1, 1, qRgb(0, 200, 0));
        const ImageData data = computePalette(image);
        QCOMPARE(data.samples, (QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 200, 0)}));
        // The mean of the three samples, truncated to (85, 66, 85). The half transparent blue
        // counts in full, not by its alpha.
        QCOMPARE(data.average, rgb(255 / 3, 200 / 3, 255 / 3));

        // Premultiplied images are read at their straight colours.
        const ImageData premultiplied = computePalette(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(premultiplied.samples.size(), 3);
        // With alpha 128 the premultiplied pixel stores blue as about 128. Reading it without
        // undoing the multiplication would give a darker blue than the 255 expected here.
        QCOMPARE(premultiplied.samples.at(1), qRgb(0, 0, 255));
        QCOMPARE(computePalette(image.convertToFormat(QImage::Format_RGB888)).samples.size(), 3);
    }

    // Large images remember the filter's decision per colour.
    void largeImage()
    {
        // 512 by 512 pixels. Red fills the first 256 columns and the rejected grey the next 128,
        // so the samples jump from red directly to blue at index 256 * 512. The two index checks
        // below catch a sample lost or added at that border.
        const QImage image = stripes({{qRgb(255, 0, 0), 256}, {qRgb(128, 128, 128), 128}, {qRgb(0, 0, 255), 128}}, 512);
        const ImageData data = computePalette(image);
        QCOMPARE(data.samples.size(), 384 * 512);
        QCOMPARE(data.samples.at(256 * 512 - 1), qRgb(255, 0, 0));
        QCOMPARE(data.samples.at(256 * 512), qRgb(0, 0, 255));
        QCOMPARE(data.clusters.size(), 2);
    }

    // RGB32 pixels are opaque whatever their unused bits hold.
    void opaqueFormat()
    {
        QImage image(3, 1, QImage::Format_RGB32);
        // Writing the raw pixels leaves the top byte as given here. Read as alpha, 0x00 would make
        // the red pixel fully transparent and remove it from the samples.
        auto *pixels = reinterpret_cast<QRgb *>(image.bits());
        pixels[0] = 0x00ff0000u;
        pixels[1] = 0x7f00ff00u;
        pixels[2] = 0xff0000ffu;
        const ImageData data = computePalette(image);
        QCOMPARE(data.samples, (QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}));
    }

    void singleColor_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QColor>("contrast");
        // The fixed contrast greys split at grey 120.
        QTest::newRow("red, grey 87") << qRgb(255, 0, 0) << rgb(230, 230, 230);
        QTest::newRow("yellow, grey 215") << qRgb(255, 255, 0) << rgb(20, 20, 20);
        QTest::newRow("grey 119") << qRgb(200, 102, 0) << rgb(230, 230, 230);
        QTest::newRow("grey 120") << qRgb(200, 103, 0) << rgb(20, 20, 20);
    }

    // With one colour all derived values must coincide. Eight columns of four rows give 32
    // samples, and neither the centroid nor the average may drift through rounding. The contrast
    // cannot come from another cluster, so it is one of the two fixed greys: (200, 102, 0) has
    // grey 3832 / 32 = 119 and gets the light one, (200, 103, 0) has 3848 / 32 = 120 and gets the
    // dark one.
    void singleColor()
    {
        QFETCH(QRgb, color);
        QFETCH(QColor, contrast);
        const ImageData data = computePalette(stripes({{color, 8}}));
        QCOMPARE(data.samples.size(), 32);
        QCOMPARE(data.clusters.size(), 1);
        QCOMPARE(data.clusters.constFirst().centroid, color);
        QCOMPARE(data.clusters.constFirst().ratio, 1.0);
        QCOMPARE(data.swatches, (QList<PaletteSwatch>{PaletteSwatch(1.0, QColor::fromRgb(color), contrast)}));
        QCOMPARE(data.dominant, QColor::fromRgb(color));
        QCOMPARE(data.dominantContrast, contrast);
        QCOMPARE(data.average, QColor::fromRgb(color));
        QCOMPARE(data.highlight, QColor::fromRgb(color));
        QCOMPARE(data.closestToWhite, QColor::fromRgb(color));
        QCOMPARE(data.closestToBlack, QColor::fromRgb(color));
    }

    // Two colours 31999 apart in both orders share a cluster; at 32000 they
    // stay apart.
    void clusterThreshold_data()
    {
        QTest::addColumn<QRgb>("a");
        QTest::addColumn<QRgb>("b");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("clusters");
        QTest::newRow("31999") << qRgb(200, 41, 140) << qRgb(164, 40, 41) << 31999 << 1;
        QTest::newRow("32000") << qRgb(200, 40, 120) << qRgb(120, 40, 40) << 32000 << 2;
    }

    // The first row differs by 36, 1 and 99, which gives 2 * 1296 + 4 * 1 + 3 * 9801 = 31999. The
    // second differs by 80, 0 and 80, which gives 5 * 6400 = 32000. Red differences below 128 keep
    // the distance equal in both directions, so the result does not depend on which colour is met
    // first.
    void clusterThreshold()
    {
        QFETCH(QRgb, a);
        QFETCH(QRgb, b);
        QFETCH(int, distance);
        QFETCH(int, clusters);
        QCOMPARE(PaletteAlgorithm::colorDistance(a, b), distance);
        QCOMPARE(PaletteAlgorithm::colorDistance(b, a), distance);

        const ImageData data = computePalette(stripes({{a, 3}, {b, 3}}));
        QCOMPARE(data.samples.size(), 24);
        QCOMPARE(data.clusters.size(), clusters);
        QCOMPARE(data.swatches.size(), clusters);
    }

    void refinement()
    {
        // Three samples of a, one of b, 31999 apart: one cluster whose
        // centroid is their mean.
        const QRgb a = qRgb(200, 41, 140);
        const QRgb b = qRgb(164, 40, 41);
        // A height of 1 makes the stripe widths equal to the sample counts, three and one.
        const ImageData data = computePalette(stripes({{a, 3}, {b, 1}}, 1));
        QCOMPARE(data.clusters.size(), 1);
        const ColorCluster &cluster = data.clusters.constFirst();
        // Each channel is truncated, not rounded: 764 / 4 = 191, 163 / 4 = 40 and 461 / 4 = 115.
        QCOMPARE(cluster.centroid, qRgb((3 * 200 + 164) / 4, (3 * 41 + 40) / 4, (3 * 140 + 41) / 4));
        // The last pass starts from the centroid and takes every sample again.
        QCOMPARE(cluster.colors.size(), 5);
        QCOMPARE(cluster.colors.constFirst(), cluster.centroid);
        // The list has five entries for four samples, because the centroid leads it, yet the share
        // must still be exactly 1.
        QCOMPARE(cluster.ratio, 1.0);
    }

    void sorting()
    {
        // Share times chroma, largest first: a wide grey-ish stripe loses to a
        // narrow saturated one.
        const QRgb dull = qRgb(170, 110, 90);
        const QRgb vivid = qRgb(0, 0, 255);
        // The dull stripe has a share of 0.75 and the vivid one 0.25, so blue comes first only
        // because its chroma is more than three times as high. Sorting by share alone would
        // reverse the two.
        const ImageData data = computePalette(stripes({{dull, 6}, {vivid, 2}}));
        QCOMPARE(data.clusters.size(), 2);
        QCOMPARE(data.clusters.at(0).centroid, vivid);
        QCOMPARE(data.clusters.at(1).centroid, dull);
        QCOMPARE(data.dominant, QColor::fromRgb(vivid));
        QVERIFY(data.clusters.at(1).ratio > data.clusters.at(0).ratio);
    }

    void merging_data()
    {
        QTest::addColumn<QRgb>("target");
        QTest::addColumn<double>("targetRatio");
        QTest::addColumn<QRgb>("source");
        QTest::addColumn<double>("sourceRatio");
        QTest::addColumn<QRgb>("merged");
        QTest::addColumn<double>("mergedRatio");
        QTest::newRow("half weight") << qRgb(200, 0, 0) << 0.4 << qRgb(180, 20, 0) << 0.2 << qRgb(190, 10, 0) << 0.6;
        QTest::newRow("truncated") << qRgb(200, 0, 0) << 0.3 << qRgb(181, 20, 1) << 0.1 << qRgb(193, 6, 0) << 0.4;
        // A weight above 1 never reaches past the merged centroid, where the
        // channels would leave their range.
        QTest::newRow("weight 4") << qRgb(200, 0, 0) << 0.1 << qRgb(100, 0, 0) << 0.4 << qRgb(100, 0, 0) << 0.5;
        QTest::newRow("weight 3, upward") << qRgb(100, 100, 0) << 0.1 << qRgb(200, 150, 0) << 0.3 << qRgb(200, 150, 0) << 0.4;
        // A target without a share: infinite and undefined weights.
        QTest::newRow("infinite") << qRgb(200, 0, 0) << 0.0 << qRgb(150, 60, 0) << 0.2 << qRgb(150, 60, 0) << 0.2;
        QTest::newRow("undefined") << qRgb(200, 0, 0) << 0.0 << qRgb(150, 60, 0) << 0.0 << qRgb(200, 0, 0) << 0.0;
    }

    // The source moves the target's centroid by sourceRatio / targetRatio of the way towards
    // itself, at most the full way, and the ratios are added. For "truncated" the weight is 1/3:
    // red 200 - 19 / 3 becomes 193, green 20 / 3 becomes 6 and blue 1 / 3 becomes 0. With 0 / 0
    // the centroid must stay where it is.
    void merging()
    {
        QFETCH(QRgb, target);
        QFETCH(double, targetRatio);
        QFETCH(QRgb, source);
        QFETCH(double, sourceRatio);
        QFETCH(QRgb, merged);
        QFETCH(double, mergedRatio);
        QVERIFY(PaletteAlgorithm::colorDistance(source, target) < ClusterThreshold);

        // Differs from the other colours by 255 in blue alone, far beyond the threshold. It stands
        // first to show that merging looks for a cluster within reach instead of taking the first
        // entry.
        const ColorCluster far{{}, qRgb(0, 0, 255), 0.5};
        QList<ColorCluster> clusters{far, {{}, target, targetRatio}, {{}, source, sourceRatio}};
        mergeClusters(clusters);
        QCOMPARE(clusters.size(), 2);
        QCOMPARE(clusters.at(0).centroid, far.centroid);
        // fromRgba keeps the alpha of the centroid while fromRgb is opaque, so this also fails if
        // merging loses the opaque alpha.
        QCOMPARE(QColor::fromRgba(clusters.at(1).centroid), QColor::fromRgb(merged));
        // QCOMPARE compares doubles with a relative tolerance, which is needed because sums such
        // as 0.4 + 0.2 are not exactly 0.6.
        QCOMPARE(clusters.at(1).ratio, mergedRatio);
    }

    // A cluster that received merges moves on with its new centroid and ratio.
    void chainedMerge()
    {
        // The distances are 16300 between 2 and 1, 34300 between 2 and 0, and 32400 between 1 and
        // 0. Merging 2 into 1 gives (40, 181, 136) with ratio 0.375, now 29275 from 0. The weight
        // 0.375 / 0.5 = 0.75 then leads to green 101 + 60 = 161 and blue 101 + 26.25, truncated to
        // 127. Using the old centroid of 1 would leave two clusters.
        QList<ColorCluster> clusters{
            {{}, qRgb(40, 101, 101), 0.5},
            {{}, qRgb(40, 191, 101), 0.25},
            {{}, qRgb(40, 171, 171), 0.125},
        };
        // Only 1 is within reach of 2; merged with weight 0.5 it comes
        // within reach of 0 and joins it with weight 0.75.
        QVERIFY(PaletteAlgorithm::colorDistance(clusters.at(2).centroid, clusters.at(0).centroid) >= ClusterThreshold);
        QVERIFY(PaletteAlgorithm::colorDistance(clusters.at(1).centroid, clusters.at(0).centroid) >= ClusterThreshold);
        mergeClusters(clusters);
        QCOMPARE(clusters.size(), 1);
        QCOMPARE(clusters.at(0).ratio, 0.875);
        QCOMPARE(clusters.at(0).centroid, qRgb(40, 161, 127));
    }

    void contrastCandidate_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<int>("lightness");
        // The inverse of (200, 40, 40) is (55, 215, 215), lightness 135.
        QTest::newRow("red") << qRgb(200, 40, 40) << 256 - 135;
        // The inverse of white is black: 256 would be out of range.
        QTest::newRow("white") << qRgb(255, 255, 255) << 255;
        QTest::newRow("black") << qRgb(0, 0, 0) << 1;
    }

    // The candidate keeps the hue of the inverse colour and takes 256 minus its lightness, capped
    // at 255. Black has the inverse white with lightness 255, which gives 1.
    void contrastCandidate()
    {
        QFETCH(QRgb, color);
        QFETCH(int, lightness);
        const QColor candidate = PaletteAlgorithm::contrastCandidate(color);
        QVERIFY(candidate.isValid());
        QCOMPARE(candidate.lightness(), lightness);
        QCOMPARE(candidate.alpha(), 255);
        const QColor inverse(255 - qRed(color), 255 - qGreen(color), 255 - qBlue(color));
        // The inverse of white or black has no hue and reports -1, so in those rows the candidate
        // must be without hue as well.
        QCOMPARE(candidate.hslHue(), inverse.hslHue());
    }

    // The nearest centroid as it is within 47999 of the candidate; from
    // 48000 on, 20 lighter or darker away from the middle.
    void nearestContrast_data()
    {
        QTest::addColumn<QRgb>("candidate");
        QTest::addColumn<QRgb>("nearest");
        QTest::addColumn<int>("lightnessShift");
        QTest::newRow("47999") << qRgb(120, 120, 200) << qRgb(100, 111, 75) << 0;
        QTest::newRow("48000, dark") << qRgb(120, 120, 200) << qRgb(96, 72, 88) << -20;
        QTest::newRow("far, light") << qRgb(0, 0, 0) << qRgb(255, 200, 60) << 20;
        // Lightness 128 still counts as dark.
        QTest::newRow("far, lightness 128") << qRgb(0, 0, 0) << qRgb(255, 128, 1) << -20;
        QTest::newRow("far, lightness 129") << qRgb(0, 0, 0) << qRgb(255, 128, 3) << 20;
        QTest::newRow("at most 255") << qRgb(0, 0, 0) << qRgb(255, 255, 245) << 5;
        QTest::newRow("at least 0") << qRgb(255, 255, 255) << qRgb(0, 0, 20) << -10;
    }

    // Lightness is the mean of the largest and smallest channel, so (255, 128, 1) has 128 and is
    // darkened to 108, while (255, 128, 3) has 129 and is lightened to 149. Near the ends the
    // shift is cut short: 250 only reaches 255, and 10 only reaches 0.
    void nearestContrast()
    {
        QFETCH(QRgb, candidate);
        QFETCH(QRgb, nearest);
        QFETCH(int, lightnessShift);
        // Farther centroids before and after the nearest one.
        const QRgb opposite = qRgb(255 - qRed(candidate), 255 - qGreen(candidate), 255 - qBlue(candidate));
        // The nearest centroid is neither first nor last, so a search that stops early or keeps
        // the last entry fails. The XOR changes blue by 8, which gives a second far colour that
        // differs from the first.
        const QList<ColorCluster> clusters{{{}, opposite, 0.5}, {{}, nearest, 0.3}, {{}, opposite ^ 0x000008u, 0.1}};
        QVERIFY(PaletteAlgorithm::colorDistance(candidate, opposite) > PaletteAlgorithm::colorDistance(candidate, nearest));

        const QColor contrast = PaletteAlgorithm::nearestContrast(candidate, clusters);
        const QColor nearestColor = QColor::fromRgb(nearest);
        if (lightnessShift == 0) {
            QCOMPARE(contrast, nearestColor);
            QVERIFY(PaletteAlgorithm::colorDistance(candidate, nearest) < ContrastCorrectionThreshold);
            return;
        }
        QVERIFY(PaletteAlgorithm::colorDistance(candidate, nearest) >= ContrastCorrectionThreshold);
        QCOMPARE(contrast.spec(), QColor::Rgb);
        QCOMPARE(contrast.alpha(), 255);
        QCOMPARE(contrast.lightness(), nearestColor.lightness() + lightnessShift);
        // At lightness 0 or 255 the colour is plain black or white and its hue is lost, so there
        // is nothing to compare.
        if (contrast.lightness() > 0 && contrast.lightness() < 255) {
            QCOMPARE(contrast.hslHue(), nearestColor.hslHue());
        }
    }

    // With four clusters or more, every contrast colour is a centroid or a
    // centroid moved in lightness.
    void contrastAmongClusters()
    {
        const QList<std::pair<QRgb, int>> colors{
            {qRgb(220, 30, 30), 5},
            {qRgb(30, 200, 40), 4},
            {qRgb(40, 40, 220), 3},
            {qRgb(240, 220, 40), 2},
            {qRgb(120, 20, 140), 1},
        };
        const ImageData data = computePalette(stripes(colors));
        QCOMPARE(data.clusters.size(), colors.size());
        QCOMPARE(data.swatches.size(), colors.size());
        QList<QColor> centroids;
        for (const ColorCluster &cluster : data.clusters) {
            centroids.append(QColor::fromRgb(cluster.centroid));
        }
        for (const PaletteSwatch &swatch : data.swatches) {
            const QColor contrast = swatch.contrastColor();
            const bool isCentroid = centroids.contains(contrast);
            // Going through HSL and back to 8-bit channels can turn the hue by a degree, hence the
            // tolerance. The lightness can be compared exactly, since these centroids lie between
            // 80 and 140 and a shift of 20 is never cut short.
            const bool isMovedCentroid = std::any_of(centroids.cbegin(), centroids.cend(), [&contrast](const QColor &centroid) {
                return std::abs(centroid.hslHue() - contrast.hslHue()) <= 1 && std::abs(centroid.lightness() - contrast.lightness()) == 20;
            });
            QVERIFY2(isCentroid || isMovedCentroid, qPrintable(contrast.name()));
            QVERIFY(swatch.ratio() > 0 && swatch.ratio() <= 1);
        }
        QCOMPARE(data.dominantContrast, data.swatches.constFirst().contrastColor());
        QCOMPARE(data.dominant, data.swatches.constFirst().color());

        // Highlight is the most colourful, the extremes go by grey.
        QColor highlight;
        // The expected highlight is worked out from the centroids instead of being written down,
        // so it follows the chroma function. as_const keeps the loop from detaching the list.
        for (const QColor &centroid : std::as_const(centroids)) {
            if (!highlight.isValid() || ColorUtils::chroma(centroid) > ColorUtils::chroma(highlight)) {
                highlight = centroid;
            }
        }
        QCOMPARE(data.highlight, highlight);
        // By qGray yellow is the lightest with 198. Blue with 68 is only just darker than the
        // purple with 73, although the purple has the lower HSL lightness.
        QCOMPARE(data.closestToWhite, rgb(240, 220, 40));
        QCOMPARE(data.closestToBlack, rgb(40, 40, 220));
    }

    void postProcessing_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("dominant");
        // Signed number of lightness steps of 0.03 that postProcess has to take: positive
        // lightens, negative darkens and 0 leaves the colour alone.
        QTest::addColumn<int>("steps");
        // Light theme with black text: raised to luminance 0.175 ...
        QTest::newRow("light theme, dark green") << QColor(Qt::white) << QColor(Qt::black) << rgb(0, 80, 0) << 4;
        // ... or ten steps of 0.03, whichever comes first.
        QTest::newRow("light theme, dark blue") << QColor(Qt::white) << QColor(Qt::black) << rgb(0, 0, 40) << 10;
        // Darkened down to the background's luminance.
        QTest::newRow("grey background, yellow") << rgb(200, 200, 200) << QColor(Qt::black) << rgb(255, 255, 0) << -4;
        // Dark theme: contrast 3 against the background.
        QTest::newRow("dark theme, dark red") << rgb(30, 30, 30) << QColor(Qt::white) << rgb(90, 0, 0) << 8;
        // The dominant colours in this table are fully saturated, so the minimum saturation
        // checked in postProcessingSaturates does not interfere with the expected steps.
        QTest::newRow("dark theme, in range") << rgb(30, 30, 30) << QColor(Qt::white) << rgb(0, 200, 0) << 0;
    }

    void postProcessing()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QColor, dominant);
        QFETCH(int, steps);

        // The limits rearrange the contrast formula (L1 + 0.05) / (L2 + 0.05) for the lighter
        // colour. From a background grey of 192 on, the colour needs contrast 4.5 against the text
        // and may not be lighter than the background; below that it needs contrast 3 against the
        // background.
        double minimum = (ColorUtils::luminance(background) + 0.05) * 3 - 0.05;
        double maximum = 0.95;
        if (qGray(background.rgb()) >= 192) {
            minimum = (ColorUtils::luminance(text) + 0.05) * 4.5 - 0.05;
            maximum = ColorUtils::luminance(background);
        }
        // Rounds to 8-bit channels first, so the limits are tested on the colour as it is
        // displayed and not on the finer values inside QColor.
        const auto luminance = [](const QColor &color) {
            return ColorUtils::luminance(QColor::fromRgb(color.rgb()));
        };
        // Every step is counted from the original colour, so rounding does not add up. For (0, 80,
        // 0) the lightness is 40 / 255 = 0.157; four steps make it 0.277, which is a green of
        // about 141.
        const auto step = [&dominant](int k) {
            const double lightness = std::clamp(dominant.lightnessF() + 0.03 * k, 0.0, 1.0);
            return QColor::fromHslF(dominant.hslHueF(), dominant.hslSaturationF(), float(lightness)).toRgb();
        };

        ImageData data;
        data.samples = {dominant.rgb()};
        data.dominant = dominant;
        data.highlight = dominant;
        data.average = dominant;
        const QColor swatchColor = dominant;
        data.swatches = {PaletteSwatch(1, swatchColor, Qt::white)};
        // Called on an ImageData filled by hand, so the starting colours are exact and do not
        // depend on sampling or clustering.
        postProcess(data, background, text);

        QCOMPARE(data.dominant, step(steps));
        QCOMPARE(data.highlight, data.dominant);
        QCOMPARE(data.average, data.dominant);
        // Only the dominant, highlight and average colours are adapted to the theme; the swatches
        // keep the colours found in the image.
        QCOMPARE(data.swatches.constFirst().color(), swatchColor);
        // Proves that the step count is the smallest that works: the last step meets the limit and
        // the one before does not. With ten steps the minimum is still missed, which shows that
        // the cap ended the search. Dark blue, for instance, only gets from lightness 0.078 to
        // 0.378.
        if (steps > 0 && steps < 10) {
            QVERIFY(luminance(step(steps)) >= minimum);
            QVERIFY(luminance(step(steps - 1)) < minimum);
        } else if (steps == 10) {
            QVERIFY(luminance(step(10)) < minimum);
        } else if (steps < 0) {
            QVERIFY(luminance(step(steps)) <= maximum);
            QVERIFY(luminance(step(steps + 1)) > maximum);
        } else {
            QVERIFY(luminance(dominant) >= minimum && luminance(dominant) <= maximum);
        }
    }

    // The dominant colour starts with an HSV saturation of 20 / 200 = 0.1 and must be raised to
    // 0.5, while the highlight already has 160 / 200 = 0.8 and must come back unchanged. The
    // unchanged value of 200 also shows that no lightness step was added.
    void postProcessingSaturates()
    {
        ImageData data;
        data.samples = {qRgb(200, 180, 180)};
        data.dominant = rgb(200, 180, 180);
        data.highlight = rgb(40, 200, 60);
        data.average = rgb(128, 128, 128);
        postProcess(data, rgb(30, 30, 30), Qt::white);
        // Saturation at least 0.5, hue and value kept.
        QVERIFY(std::abs(data.dominant.hsvSaturationF() - 0.5) < 0.01);
        QCOMPARE(data.dominant.hsvHue(), 0);
        QCOMPARE(data.dominant.value(), 200);
        QCOMPARE(data.highlight, rgb(40, 200, 60));
        // A grey has no hue to saturate.
        QCOMPARE(data.average.hsvSaturation(), 0);
    }
};

QTEST_GUILESS_MAIN(PaletteAlgorithmTest)
#include "tst_palettealgorithm.moc"
