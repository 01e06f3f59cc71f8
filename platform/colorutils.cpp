/*
 * Computes grey levels, mixes two colours and applies relative adjustments that arrive as script
 * objects. adjustColor() and scaleColor() share one path: readAdjustments() fills an
 * AdjustmentSet, checkBounds() logs values out of range, and the clamping helpers compute the
 * components. The L*a*b* functions build on each other, from linear channels to XYZ to Lab to
 * chroma. No state is kept between calls.
 */
#include "colorutils.h"

#include <algorithm>
#include <cmath>

#include "platformlogging.h"

using namespace Qt::StringLiterals;

namespace
{
// Amounts read from a script object; 0 stands for both absent and no change. Alpha belongs to
// neither colour model, so it combines with both.
struct AdjustmentSet {
    double red = 0;
    double green = 0;
    double blue = 0;
    double hue = 0;
    double saturation = 0;
    double value = 0;
    double alpha = 0;

    bool hasRgb() const
    {
        return red != 0 || green != 0 || blue != 0;
    }

    bool hasHsv() const
    {
        return hue != 0 || saturation != 0 || value != 0;
    }
};

// Missing properties and values that are not numbers read as 0, so the string "10" changes
// nothing.
double readNumber(const QJSValue &object, const QString &name)
{
    if (!object.hasProperty(name)) {
        return 0;
    }
    const QJSValue value = object.property(name);
    return value.isNumber() ? value.toNumber() : 0;
}

AdjustmentSet readAdjustments(const QJSValue &adjustments)
{
    AdjustmentSet set;
    set.red = readNumber(adjustments, u"red"_s);
    set.green = readNumber(adjustments, u"green"_s);
    set.blue = readNumber(adjustments, u"blue"_s);
    set.hue = readNumber(adjustments, u"hue"_s);
    set.saturation = readNumber(adjustments, u"saturation"_s);
    set.value = readNumber(adjustments, u"value"_s);
    set.alpha = readNumber(adjustments, u"alpha"_s);

    // The mix is only logged. Both callers test hasRgb() first, so the RGB amounts apply and the
    // HSV amounts are dropped.
    if (set.hasRgb() && set.hasHsv()) {
        qCCritical(TessarynPlatformLog, "It is an error to have both RGB and HSV values in an adjustment.");
    }
    return set;
}

// Reports every component of set outside -limit..limit except the hue.
void checkBounds(const AdjustmentSet &set, double limit)
{
    const auto outside = [limit](double value) {
        return value < -limit || value > limit;
    };
    if (outside(set.red)) {
        qCCritical(TessarynPlatformLog, "Red is out of bounds");
    }
    if (outside(set.green)) {
        qCCritical(TessarynPlatformLog, "Green is out of bounds");
    }
    if (outside(set.blue)) {
        qCCritical(TessarynPlatformLog, "Blue is out of bounds");
    }
    if (outside(set.saturation)) {
        qCCritical(TessarynPlatformLog, "Saturation is out of bounds");
    }
    if (outside(set.value)) {
        qCCritical(TessarynPlatformLog, "Value is out of bounds");
    }
    if (outside(set.alpha)) {
        qCCritical(TessarynPlatformLog, "Alpha is out of bounds");
    }
}

// component + amount within 0..255, truncated toward zero.
int addClamped(int component, double amount)
{
    return static_cast<int>(std::clamp(component + amount, 0.0, 255.0));
}

// Moves component percent % of the way toward 255 (positive) or 0 (negative).
int scaleComponent(int component, double percent)
{
    // checkBounds() only logs, so the limit is enforced here: 150 % acts as 100 %.
    const double share = std::clamp(percent, -100.0, 100.0) / 100.0;
    // From 100, 50 % gives 100 + 155 * 0.5 = 177.5, returned as 177; -50 % gives 50.
    const double scaled = share > 0 ? component + (255 - component) * share : component + component * share;
    return static_cast<int>(std::clamp(scaled, 0.0, 255.0));
}

// Undoes the sRGB transfer curve for a channel in 0..1. XYZ is a weighted sum and needs linear
// channels.
double linearise(double channel)
{
    return channel > 0.04045 ? std::pow((channel + 0.055) / 1.055, 2.4) : channel / 12.92;
}

// Cube root with a straight line near zero. At t = 0 it gives 16/116, which makes L* 116 * 16/116
// - 16 = 0.
double labCurve(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}
}

ColorUtils::ColorUtils(QObject *parent)
    : QObject(parent)
{
}

ColorUtils::~ColorUtils() = default;

ColorUtils::Brightness ColorUtils::brightnessForColor(const QColor &color) const
{
    // Exactly 0.5 counts as Dark. Pure green, at 0.587, is Light; pure red, at 0.299, is Dark.
    return grayForColor(color) > 0.5 ? Light : Dark;
}

double ColorUtils::grayForColor(const QColor &color) const
{
    // The weights sum to 1, which keeps the result in 0..1. Alpha is not taken into account.
    return (0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue()) / 255.0;
}

QColor ColorUtils::alphaBlend(const QColor &foreground, const QColor &background) const
{
    const int foregroundAlpha = foreground.alpha();
    // This also keeps outAlpha below from being zero when both colours are fully transparent.
    if (foregroundAlpha == 0) {
        return background;
    }
    const int inverse = 255 - foregroundAlpha;
    const int backgroundAlpha = background.alpha();

    // Here the weights sum to 255: white at alpha 128 over black gives 128 * 255 / 255 = 128.
    if (backgroundAlpha == 255) {
        const auto blend = [&](int front, int back) {
            return (foregroundAlpha * front + inverse * back) / 255;
        };
        return QColor(blend(foreground.red(), background.red()),
                      blend(foreground.green(), background.green()),
                      blend(foreground.blue(), background.blue()),
                      255);
    }

    // The background counts as far as the foreground lets it through: with both alphas 128 the
    // share is 128 * 127 / 255 = 63 and the resulting alpha 191.
    const int backgroundShare = backgroundAlpha * inverse / 255;
    const int outAlpha = foregroundAlpha + backgroundShare;
    const auto blend = [&](int front, int back) {
        return (foregroundAlpha * front + backgroundShare * back) / outAlpha;
    };
    return QColor(blend(foreground.red(), background.red()),
                  blend(foreground.green(), background.green()),
                  blend(foreground.blue(), background.blue()),
                  outAlpha);
}

QColor ColorUtils::linearInterpolation(const QColor &one, const QColor &two, double balance) const
{
    balance = std::clamp(balance, 0.0, 1.0);

    // Greys (no hue) and pure reds (hue 0) follow the other colour's hue.
    double hueOne = one.hsvHueF();
    double hueTwo = two.hsvHueF();
    if (hueOne <= 0) {
        hueOne = two.hsvHueF();
    }
    if (hueTwo <= 0) {
        hueTwo = one.hsvHueF();
    }
    // Two greys still have -1 here and get hue 0, which their zero saturation hides.
    hueOne = std::max(hueOne, 0.0);
    hueTwo = std::max(hueTwo, 0.0);

    const auto mix = [balance](double from, double to) {
        return std::clamp(from + (to - from) * balance, 0.0, 1.0);
    };
    // Hue moves straight between the two numbers, not the shorter way round the circle: 0.9 to 0.1
    // at balance 0.5 gives 0.5.
    const double hue = std::fmod(hueOne + (hueTwo - hueOne) * balance, 1.0);
    return QColor::fromHsvF(hue,
                            mix(one.hsvSaturationF(), two.hsvSaturationF()),
                            mix(one.valueF(), two.valueF()),
                            mix(one.alphaF(), two.alphaF()));
}

QColor ColorUtils::adjustColor(const QColor &color, const QJSValue &adjustments) const
{
    const AdjustmentSet set = readAdjustments(adjustments);
    if (set.hue < -360 || set.hue > 360) {
        qCCritical(TessarynPlatformLog, "Hue is out of bounds");
    }
    checkBounds(set, 255);

    QColor copy = color;
    // Alpha goes first, because the HSV branch passes copy.alpha() on.
    if (set.alpha != 0) {
        copy.setAlpha(addClamped(copy.alpha(), set.alpha));
    }

    if (!set.hasRgb()) {
        if (!set.hasHsv()) {
            return copy;
        }
        // Hue 350 plus 30 gives 380, wrapped to 20; hue 20 minus 50 gives -30, raised to 330
        // below.
        int hue = static_cast<int>(std::fmod(copy.hue() + set.hue, 360.0));
        // Wrap sums below zero round the circle; a grey whose hue is left
        // alone keeps its missing hue (-1).
        if (hue < 0 && (copy.hue() != -1 || set.hue != 0)) {
            hue += 360;
        }
        copy.setHsv(hue, addClamped(copy.saturation(), set.saturation), addClamped(copy.value(), set.value), copy.alpha());
        return copy;
    }

    copy.setRed(addClamped(copy.red(), set.red));
    copy.setGreen(addClamped(copy.green(), set.green));
    copy.setBlue(addClamped(copy.blue(), set.blue));
    return copy;
}

QColor ColorUtils::scaleColor(const QColor &color, const QJSValue &adjustments) const
{
    const AdjustmentSet set = readAdjustments(adjustments);
    QColor copy = color;

    checkBounds(set, 100);
    // The amount is logged and otherwise ignored; the hue stays as it is.
    if (set.hue != 0) {
        qCCritical(TessarynPlatformLog, "Hue cannot be scaled");
    }

    if (set.alpha != 0) {
        copy.setAlpha(scaleComponent(copy.alpha(), set.alpha));
    }

    if (!set.hasRgb()) {
        copy.setHsv(copy.hue(), scaleComponent(copy.saturation(), set.saturation), scaleComponent(copy.value(), set.value), copy.alpha());
        return copy;
    }

    copy.setRed(scaleComponent(copy.red(), set.red));
    copy.setGreen(scaleComponent(copy.green(), set.green));
    copy.setBlue(scaleComponent(copy.blue(), set.blue));
    return copy;
}

QColor ColorUtils::tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha) const
{
    // The two alphas multiply: an opaque black tint at alpha 0.25 turns white into a grey of 0.75.
    const double tintAlpha = tintColor.alphaF() * std::clamp(alpha, 0.0, 1.0);
    if (qFuzzyCompare(tintAlpha, 1.0)) {
        return tintColor;
    }
    // qFuzzyCompare() does not work against 0, hence the absolute limit.
    if (std::abs(tintAlpha) <= 1e-12) {
        return targetColor;
    }

    const double inverse = 1.0 - tintAlpha;
    const auto mix = [&](double target, double tint) {
        return inverse * target + tintAlpha * tint;
    };
    return QColor::fromRgbF(mix(targetColor.redF(), tintColor.redF()),
                            mix(targetColor.greenF(), tintColor.greenF()),
                            mix(targetColor.blueF(), tintColor.blueF()),
                            tintAlpha + inverse * targetColor.alphaF());
}

double ColorUtils::chroma(const QColor &color)
{
    const LabTriple lab = colorToLab(color);
    return std::sqrt(lab.a * lab.a + lab.b * lab.b);
}

ColorUtils::XyzTriple ColorUtils::colorToXYZ(const QColor &color)
{
    const double r = linearise(color.redF());
    const double g = linearise(color.greenF());
    const double b = linearise(color.blueF());
    // The middle row, Y, sums to 1, so white has luminance 1.
    return {
        0.4124 * r + 0.3576 * g + 0.1805 * b,
        0.2126 * r + 0.7152 * g + 0.0722 * b,
        0.0193 * r + 0.1192 * g + 0.9505 * b,
    };
}

ColorUtils::LabTriple ColorUtils::colorToLab(const QColor &color)
{
    const XyzTriple xyz = colorToXYZ(color);
    // Dividing by the white point (its Y is 1) brings white to about 1 on the three axes, so L* is
    // 100 and a and b are near 0.
    const double fx = labCurve(xyz.x / 0.95047);
    const double fy = labCurve(xyz.y);
    const double fz = labCurve(xyz.z / 1.08883);
    return {
        std::max(116.0 * fy - 16.0, 0.0),
        500.0 * (fx - fy),
        200.0 * (fy - fz),
    };
}

double ColorUtils::luminance(const QColor &color)
{
    return colorToXYZ(color).y;
}

#include "moc_colorutils.cpp"
