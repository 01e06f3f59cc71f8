#ifndef TESSARYN_ICON_H
#define TESSARYN_ICON_H

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include <utility>

#include "tessarynprimitives_export.h"

class QNetworkReply;
class QPropertyAnimation;
class QQuickImageResponse;
class QQuickWindow;

namespace Tessaryn::Platform
{
class PlatformTheme;
class Units;
}

// Shows an icon: a theme icon name, a resource, file or network URL, an
// image provider URL, or an icon, image, pixmap, bitmap or colour value.
// Mask icons are tinted, the painted size snaps to the standard icon sizes
// and a change of image may cross-fade.
class TESSARYNPRIMITIVES_EXPORT Icon : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    // Theme icon shown when the source cannot be found.
    Q_PROPERTY(QString fallback READ fallback WRITE setFallback NOTIFY fallbackChanged FINAL)
    // Theme icon shown while a remote image loads.
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged FINAL)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(bool isMask READ isMask WRITE setIsMask NOTIFY isMaskChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(Icon::Status status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(qreal paintedWidth READ paintedWidth NOTIFY paintedAreaChanged FINAL)
    Q_PROPERTY(qreal paintedHeight READ paintedHeight NOTIFY paintedAreaChanged FINAL)
    Q_PROPERTY(bool animated READ isAnimated WRITE setAnimated NOTIFY animatedChanged FINAL)
    Q_PROPERTY(bool roundToIconSize READ roundToIconSize WRITE setRoundToIconSize NOTIFY roundToIconSizeChanged FINAL)

public:
    enum Status {
        Null = 0,
        Ready,
        Loading,
        Error,
    };
    Q_ENUM(Status)

    explicit Icon(QQuickItem *parent = nullptr);
    ~Icon() override;

    QVariant source() const;
    void setSource(const QVariant &source);

    QString fallback() const;
    void setFallback(const QString &fallback);

    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);

    bool active() const;
    void setActive(bool active);

    bool valid() const;

    bool selected() const;
    void setSelected(bool selected);

    bool isMask() const;
    void setIsMask(bool mask);

    QColor color() const;
    void setColor(const QColor &color);

    Status status() const;

    // The drawn size, rounded to whole item units.
    qreal paintedWidth() const;
    qreal paintedHeight() const;

    bool isAnimated() const;
    void setAnimated(bool animated);

    bool roundToIconSize() const;
    void setRoundToIconSize(bool roundToIconSize);

Q_SIGNALS:
    void sourceChanged();
    void activeChanged();
    void validChanged();
    void selectedChanged();
    void isMaskChanged();
    void colorChanged();
    void fallbackChanged(const QString &fallback);
    void placeholderChanged(const QString &placeholder);
    void statusChanged();
    void paintedAreaChanged();
    void animatedChanged();
    void roundToIconSizeChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;

private:
    QImage findIcon(const QSize &size);
    QImage findImageFromProvider(const QString &source, const QSize &size, bool *useFallback);
    QImage scaledLoadedImage(const QSize &size) const;
    // Whether name is a path that may be read: anything but an existing
    // file that is not a regular one (a FIFO, a device, a folder).
    bool isReadablePath(const QString &name) const;

    void startDownload(QNetworkReply *reply);
    void handleFinished(QNetworkReply *reply);
    void handleRedirect(QNetworkReply *reply);
    void handleResponse(QQuickImageResponse *response);
    void failLoading();
    void cancelLoading();

    QImage iconPixmap(const QIcon &icon) const;
    QImage fallbackImage() const;
    QImage placeholderImage() const;
    // The image of a name as the attached theme finds it, and whether it
    // knew the name; Qt's theme lookup alone for the fallback and the
    // placeholder. Both are cached by name, size, ratio and icon mode.
    std::pair<QImage, bool> themeImage(const QString &name) const;
    QImage qtThemeImage(const QString &name) const;
    QSize iconSizeHint() const;
    QIcon::Mode iconMode() const;
    QColor tintColor() const;

    void connectTheme();
    QIcon iconFromTheme(const QString &name) const;
    QColor themeTextColor() const;
    QColor themeHighlightedTextColor() const;

    void setStatus(Status status);
    // Scales the current image down to what the window can texture.
    void boundCurrentImage();
    void warnOversized(const QSize &size, int maximum);
    void updatePaintedGeometry();
    void updateDevicePixelRatio();

    QVariant m_source;
    QString m_fallback;
    QString m_placeholder;
    QColor m_color = Qt::transparent;
    Status m_status = Null;
    bool m_active = false;
    bool m_selected = false;
    bool m_isMask = false;
    bool m_animated = false;
    bool m_roundToIconSize = true;

    QPointer<Tessaryn::Platform::PlatformTheme> m_theme;
    QPointer<Tessaryn::Platform::Units> m_units;

    QPointer<QNetworkReply> m_networkReply;
    QPointer<QQuickImageResponse> m_imageResponse;
    int m_redirects = 0;
    // The current source could not be loaded: it is not asked for again
    // until the source changes.
    bool m_loadFailed = false;
    // An image was bounded to what the window can texture: said once.
    bool m_oversizeWarned = false;
    QImage m_loadedImage;

    QImage m_icon;
    QImage m_oldIcon;
    qreal m_devicePixelRatio = 1.0;
    qreal m_paintedWidth = -1.0;
    qreal m_paintedHeight = -1.0;

    bool m_textureChanged = false;
    bool m_sizeChanged = false;
    bool m_allowNextAnimation = false;
    bool m_blockNextAnimation = false;
    QPropertyAnimation *m_animation = nullptr;
    qreal m_animValue = 1.0;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConnection;
};

#endif
