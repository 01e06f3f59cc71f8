#ifndef TESSARYN_COLORUTILS_H
#define TESSARYN_COLORUTILS_H

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynplatform_export.h"

// Colour arithmetic for components and applications: contrast decisions,
// blending, tinting and relative adjustments. Every function is pure; the
// static ones may be called from any thread.
class TESSARYNPLATFORM_EXPORT ColorUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Brightness {
        Dark,
        Light,
    };
    Q_ENUM(Brightness)

    // CIE 1931 XYZ under the D65 white point.
    struct XyzTriple {
        double x = 0;
        double y = 0;
        double z = 0;
    };

    // CIE L*a*b* under the D65 white point.
    struct LabTriple {
        double l = 0;
        double a = 0;
        double b = 0;
    };

    explicit ColorUtils(QObject *parent = nullptr);
    ~ColorUtils() override;

    // Light when the perceived grey level is above one half.
    Q_INVOKABLE ColorUtils::Brightness brightnessForColor(const QColor &color) const;

    // Perceived grey level, from 0 (black) to 1 (white).
    Q_INVOKABLE double grayForColor(const QColor &color) const;

    // foreground composed over background.
    Q_INVOKABLE QColor alphaBlend(const QColor &foreground, const QColor &background) const;

    // The colour balance (0..1) of the way from one to two, in HSV. A colour
    // without a hue, or with hue 0, takes the other colour's hue.
    Q_INVOKABLE QColor linearInterpolation(const QColor &one, const QColor &two, double balance) const;

    // Adds the red, green, blue, hue, saturation, value and alpha amounts of
    // adjustments to the colour's components.
    Q_INVOKABLE QColor adjustColor(const QColor &color, const QJSValue &adjustments) const;

    // Moves the colour's components the given percentages of the way toward
    // their upper (positive) or lower (negative) limit.
    Q_INVOKABLE QColor scaleColor(const QColor &color, const QJSValue &adjustments) const;

    // targetColor covered by tintColor at tintColor's alpha times alpha (0..1).
    Q_INVOKABLE QColor tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha) const;

    // Chroma of the colour in L*a*b*.
    Q_INVOKABLE static double chroma(const QColor &color);

    static XyzTriple colorToXYZ(const QColor &color);
    static LabTriple colorToLab(const QColor &color);

    // Relative luminance, the Y of XYZ: 0 for black, 1 for white.
    static double luminance(const QColor &color);
};

#endif
