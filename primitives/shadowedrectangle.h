#ifndef TESSARYN_SHADOWEDRECTANGLE_H
#define TESSARYN_SHADOWEDRECTANGLE_H

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include <memory>

#include "bordergroup.h"
#include "cornersgroup.h"
#include "shadowgroup.h"
#include "tessarynprimitives_export.h"

namespace Tessaryn::Primitives
{
class PaintedRectangleItem;
class ShadowedRectangleNode;
}

// A rectangle with rounded corners, a border and a drop shadow, drawn by
// signed-distance-field shaders. Under the software renderer it draws a
// plain rounded rectangle with its border instead.
class TESSARYNPRIMITIVES_EXPORT ShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(BorderGroup *border READ border CONSTANT FINAL)
    Q_PROPERTY(ShadowGroup *shadow READ shadow CONSTANT FINAL)
    Q_PROPERTY(CornersGroup *corners READ corners CONSTANT FINAL)
    Q_PROPERTY(RenderType renderType READ renderType WRITE setRenderType NOTIFY renderTypeChanged FINAL)
    Q_PROPERTY(bool softwareRendering READ isSoftwareRendering NOTIFY softwareRenderingChanged FINAL)

public:
    enum RenderType {
        // Low-power shaders when TESSARYN_LOWPOWER_HARDWARE is "1" or "true".
        Auto,
        HighQuality,
        // The low-power shaders: no shadow, cheaper edges.
        LowQuality,
        // The painted fallback without shadow.
        Software,
    };
    Q_ENUM(RenderType)

    explicit ShadowedRectangle(QQuickItem *parent = nullptr);
    ~ShadowedRectangle() override;

    qreal radius() const;
    void setRadius(qreal newRadius);

    QColor color() const;
    void setColor(const QColor &newColor);

    BorderGroup *border() const;
    ShadowGroup *shadow() const;
    CornersGroup *corners() const;

    RenderType renderType() const;
    void setRenderType(RenderType newRenderType);

    bool isSoftwareRendering() const;

Q_SIGNALS:
    void radiusChanged();
    void colorChanged();
    void renderTypeChanged();
    void softwareRenderingChanged();

protected:
    void componentComplete() override;
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data) override;

    // Hands every value of the item to node, whose geometry the caller then
    // updates.
    void updateNodeValues(Tessaryn::Primitives::ShadowedRectangleNode *node) const;
    // Asks for a new frame unless the painted fallback draws the item.
    void requestUpdate();

private:
    void checkSoftwareItem();
    void updateSoftwareItem();

    std::unique_ptr<BorderGroup> m_border;
    std::unique_ptr<ShadowGroup> m_shadow;
    std::unique_ptr<CornersGroup> m_corners;
    qreal m_radius = 0.0;
    QColor m_color = Qt::white;
    RenderType m_renderType = RenderType::Auto;
    QPointer<Tessaryn::Primitives::PaintedRectangleItem> m_softwareItem;
};

#endif
