/*
 * Declares a QML type that turns one source into a set of colours for bindings. The private
 * members split the work into stages: an image read or an item grab yields a QImage, and a palette
 * job turns that into ImageData. Each of these stages has its own handle, m_imageLoadWatcher,
 * m_grab or m_paletteWatcher, and its own cancel or drop function. The computed properties are
 * read-only and share one change signal, while each fallback is writable and has its own.
 */
#ifndef TESSARYN_IMAGECOLORS_H
#define TESSARYN_IMAGECOLORS_H

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include "colorutils.h"
#include "imagedata.h"
#include "paletteswatch.h"
#include "tessaryn_export.h"

// The class template is only used through pointers here, so a declaration is enough; code that
// creates or calls a watcher needs the full header.
template<typename T>
class QFutureWatcher;
class QQuickItem;
class QQuickItemGrabResult;
class QQuickWindow;

// Extracts a colour palette from an item, an image, an icon, an icon name
// or an image file. Images are read and palettes computed on the global
// thread pool; the results arrive on this object's thread. Until a palette
// exists the colours come from the fallbacks or the attached theme.
class TESSARYN_EXPORT ImageColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged FINAL)

    Q_PROPERTY(QList<PaletteSwatch> palette READ palette NOTIFY paletteChanged FINAL)
    Q_PROPERTY(ColorUtils::Brightness paletteBrightness READ paletteBrightness NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor average READ average NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor dominant READ dominant NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor dominantContrast READ dominantContrast NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor highlight READ highlight NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor closestToWhite READ closestToWhite NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor closestToBlack READ closestToBlack NOTIFY paletteChanged FINAL)

    Q_PROPERTY(QList<PaletteSwatch> fallbackPalette READ fallbackPalette WRITE setFallbackPalette NOTIFY fallbackPaletteChanged FINAL)
    Q_PROPERTY(ColorUtils::Brightness fallbackPaletteBrightness READ fallbackPaletteBrightness WRITE setFallbackPaletteBrightness NOTIFY
                   fallbackPaletteBrightnessChanged FINAL)
    Q_PROPERTY(QColor fallbackAverage READ fallbackAverage WRITE setFallbackAverage NOTIFY fallbackAverageChanged FINAL)
    Q_PROPERTY(QColor fallbackDominant READ fallbackDominant WRITE setFallbackDominant NOTIFY fallbackDominantChanged FINAL)
    Q_PROPERTY(QColor fallbackDominantContrasting READ fallbackDominantContrasting WRITE setFallbackDominantContrasting NOTIFY
                   fallbackDominantContrastingChanged FINAL)
    Q_PROPERTY(QColor fallbackHighlight READ fallbackHighlight WRITE setFallbackHighlight NOTIFY fallbackHighlightChanged FINAL)
    Q_PROPERTY(QColor fallbackForeground READ fallbackForeground WRITE setFallbackForeground NOTIFY fallbackForegroundChanged FINAL)
    Q_PROPERTY(QColor fallbackBackground READ fallbackBackground WRITE setFallbackBackground NOTIFY fallbackBackgroundChanged FINAL)

public:
    explicit ImageColors(QObject *parent = nullptr);
    ~ImageColors() override;

    QVariant source() const;
    void setSource(const QVariant &source);

    QList<PaletteSwatch> palette() const;
    ColorUtils::Brightness paletteBrightness() const;
    QColor average() const;
    QColor dominant() const;
    QColor dominantContrast() const;
    QColor highlight() const;
    // ImageData has no field for foreground, background or paletteBrightness, unlike average or
    // dominant, so these can't be read straight from the stored result.
    QColor foreground() const;
    QColor background() const;
    // This and closestToBlack have no settable fallback property, unlike the other computed
    // values.
    QColor closestToWhite() const;
    QColor closestToBlack() const;

    QList<PaletteSwatch> fallbackPalette() const;
    void setFallbackPalette(const QList<PaletteSwatch> &palette);
    ColorUtils::Brightness fallbackPaletteBrightness() const;
    void setFallbackPaletteBrightness(ColorUtils::Brightness brightness);
    QColor fallbackAverage() const;
    void setFallbackAverage(const QColor &color);
    QColor fallbackDominant() const;
    void setFallbackDominant(const QColor &color);
    QColor fallbackDominantContrasting() const;
    void setFallbackDominantContrasting(const QColor &color);
    QColor fallbackHighlight() const;
    void setFallbackHighlight(const QColor &color);
    QColor fallbackForeground() const;
    void setFallbackForeground(const QColor &color);
    QColor fallbackBackground() const;
    void setFallbackBackground(const QColor &color);

    // Recomputes the palette: grabs the source item again, or reuses the
    // last image.
    Q_INVOKABLE void update();

Q_SIGNALS:
    void sourceChanged();
    // Notifies for ten properties at once, so a single emission makes QML re-evaluate bindings to
    // any of them.
    void paletteChanged();
    void fallbackPaletteChanged();
    void fallbackPaletteBrightnessChanged();
    void fallbackAverageChanged();
    void fallbackDominantChanged();
    void fallbackDominantContrastingChanged();
    void fallbackHighlightChanged();
    void fallbackForegroundChanged();
    void fallbackBackgroundChanged();

private:
    bool hasPalette() const;
    // The member reference and the signal pointer must belong together, for example
    // m_fallbackAverage with fallbackAverageChanged; a mismatched pair still compiles but leaves
    // bindings stale. The palette and brightness fallbacks don't fit, as they aren't QColor.
    void setFallbackColor(QColor &member, const QColor &color, void (ImageColors::*changed)());
    void startImageLoad(const QVariant &source, const QString &fileName);
    void setSourceItem(QQuickItem *item);
    void syncWindow();
    void setSourceImage(const QImage &image);
    void dropGrab();
    void startPaletteJob();
    void cancelPaletteJob();
    void cancelImageLoadJob();

    QVariant m_source;
    // Not owned: QPointer turns null when the item is destroyed, so test it before each use.
    QPointer<QQuickItem> m_sourceItem;
    QPointer<QQuickWindow> m_window;
    // Grabbing an item is asynchronous, and this reference keeps the result object alive until its
    // image is ready.
    QSharedPointer<QQuickItemGrabResult> m_grab;
    // QImage is implicitly shared, so handing it to a worker thread copies no pixels until one
    // side writes.
    QImage m_sourceImage;
    QFutureWatcher<QImage> *m_imageLoadWatcher = nullptr;
    QFutureWatcher<Tessaryn::ImageData> *m_paletteWatcher = nullptr;
    // Starts with empty samples, which means no palette. Don't test dominant for validity instead:
    // its default, Qt::transparent, is a valid QColor, whereas the other colours start invalid.
    Tessaryn::ImageData m_imageData;

    QList<PaletteSwatch> m_fallbackPalette;
    // Needs an initialiser, since a plain enum member would otherwise hold an indeterminate value
    // until the setter runs.
    ColorUtils::Brightness m_fallbackPaletteBrightness = ColorUtils::Dark;
    // A default QColor is invalid, which tells an unset fallback apart from black or transparent;
    // the same holds for the colours below.
    QColor m_fallbackAverage;
    QColor m_fallbackDominant;
    QColor m_fallbackDominantContrasting;
    QColor m_fallbackHighlight;
    QColor m_fallbackForeground;
    QColor m_fallbackBackground;
};

#endif
