/*
 * Draws the item in one of two ways. Normally updatePaintNode() keeps a ShadowedRectangleNode and
 * hands it the item's values. Under software rendering checkSoftwareItem() instead makes a painted
 * child, keeps it in step through signals and turns off the item's own contents. That check runs
 * on completion and on entering a window. Setters store the value, request a frame and then emit
 * their signal, while the groups request frames through their changed signals.
 */
#include "shadowedrectangle.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include "paintedrectangleitem.h"
#include "shadowedrectanglenode.h"
#include "texturesize_p.h"

using Tessaryn::Primitives::PaintedRectangleItem;
using Tessaryn::Primitives::ShadowedRectangleNode;
namespace TextureSize = Tessaryn::Primitives::TextureSize;

namespace
{
// Read once, when the first node is made.
bool lowPowerHardware()
{
    static const bool lowPower = [] {
        // Lower-casing lets "TRUE" and "True" count as well. An unset variable gives an empty
        // array and so means false.
        const QByteArray value = qgetenv("TESSARYN_LOWPOWER_HARDWARE").toLower();
        return value == "1" || value == "true";
    }();
    return lowPower;
}
}

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(std::make_unique<BorderGroup>())
    , m_shadow(std::make_unique<ShadowGroup>())
    , m_corners(std::make_unique<CornersGroup>())
{
    // The scene graph calls updatePaintNode() only for items with this flag.
    setFlag(QQuickItem::ItemHasContents);

    connect(m_border.get(), &BorderGroup::changed, this, &ShadowedRectangle::requestUpdate);
    connect(m_shadow.get(), &ShadowGroup::changed, this, &ShadowedRectangle::requestUpdate);
    connect(m_corners.get(), &CornersGroup::changed, this, &ShadowedRectangle::requestUpdate);
}

ShadowedRectangle::~ShadowedRectangle()
{
    // Before the groups its handlers read.
    delete m_softwareItem;
}

qreal ShadowedRectangle::radius() const
{
    return m_radius;
}

void ShadowedRectangle::setRadius(qreal newRadius)
{
    if (newRadius == m_radius) {
        return;
    }
    m_radius = newRadius;
    requestUpdate();
    Q_EMIT radiusChanged();
}

QColor ShadowedRectangle::color() const
{
    return m_color;
}

void ShadowedRectangle::setColor(const QColor &newColor)
{
    if (newColor == m_color) {
        return;
    }
    m_color = newColor;
    requestUpdate();
    Q_EMIT colorChanged();
}

BorderGroup *ShadowedRectangle::border() const
{
    return m_border.get();
}

ShadowGroup *ShadowedRectangle::shadow() const
{
    return m_shadow.get();
}

CornersGroup *ShadowedRectangle::corners() const
{
    return m_corners.get();
}

ShadowedRectangle::RenderType ShadowedRectangle::renderType() const
{
    return m_renderType;
}

void ShadowedRectangle::setRenderType(RenderType newRenderType)
{
    if (newRenderType == m_renderType) {
        return;
    }
    // Taken before the change, because on the software graphics API the answer is true for every
    // render type and no signal is due.
    const bool wasSoftwareRendering = isSoftwareRendering();
    m_renderType = newRenderType;
    requestUpdate();
    Q_EMIT renderTypeChanged();
    if (isSoftwareRendering() != wasSoftwareRendering) {
        Q_EMIT softwareRenderingChanged();
    }
}

// The window's graphics API comes first: on the software one the result is true even for
// HighQuality. Without a window only renderType counts.
bool ShadowedRectangle::isSoftwareRendering() const
{
    if (QQuickWindow *w = window()) {
        const QSGRendererInterface *renderer = w->rendererInterface();
        if (renderer && renderer->graphicsApi() == QSGRendererInterface::Software) {
            return true;
        }
    }
    return m_renderType == RenderType::Software;
}

void ShadowedRectangle::componentComplete()
{
    QQuickItem::componentComplete();
    checkSoftwareItem();
}

void ShadowedRectangle::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    // The window is null when the item leaves its scene, and then there is no renderer to ask.
    if (change == QQuickItem::ItemSceneChange && value.window) {
        checkSoftwareItem();
        Q_EMIT softwareRenderingChanged();
    }
    QQuickItem::itemChange(change, value);
}

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *)
{
    const QRectF rect = boundingRect();
    // Returning null does not free the old node, so it is deleted here first.
    if (rect.width() <= 0.0 || rect.height() <= 0.0) {
        delete node;
        return nullptr;
    }

    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (!shadowNode) {
        shadowNode = new ShadowedRectangleNode;
        // This has to precede updateNodeValues(), where setBorderEnabled() copies the shader type
        // into the material it creates.
        if (m_renderType == RenderType::LowQuality || (m_renderType == RenderType::Auto && lowPowerHardware())) {
            shadowNode->setShaderType(ShadowedRectangleNode::ShaderType::LowPower);
        }
    }

    updateNodeValues(shadowNode);
    shadowNode->updateGeometry();
    return shadowNode;
}

void ShadowedRectangle::updateNodeValues(ShadowedRectangleNode *node) const
{
    // The order matters. Enabling or disabling the border can replace the material and reset the
    // node's rectangle, so it goes first. The rectangle follows, because size, radius, offset and
    // border width are divided by its shorter side.
    node->setBorderEnabled(m_border->isEnabled());
    node->setRect(boundingRect());
    node->setSize(m_shadow->size());
    node->setRadius(m_corners->toVector4D(m_radius));
    node->setOffset(QVector2D{float(m_shadow->xOffset()), float(m_shadow->yOffset())});
    node->setColor(m_color);
    node->setShadowColor(m_shadow->color());
    node->setBorderWidth(m_border->width());
    node->setBorderColor(m_border->color());
}

void ShadowedRectangle::requestUpdate()
{
    // Also after renderType turned to Software on a completed item: without
    // a painted fallback the node still draws the item.
    if (!m_softwareItem) {
        update();
    }
}

void ShadowedRectangle::checkSoftwareItem()
{
    // An existing fallback is kept, so completion and entering a window may come in either order.
    if (m_softwareItem || !isSoftwareRendering()) {
        return;
    }

    m_softwareItem = new PaintedRectangleItem(this);
    // Keeps the fallback behind children with a higher z.
    m_softwareItem->setZ(-99.0);
    updateSoftwareItem();

    // The painted item is the context of these connections, so they end with it and no handler
    // runs after it is gone.
    connect(this, &QQuickItem::widthChanged, m_softwareItem, [this] {
        updateSoftwareItem();
    });
    connect(this, &QQuickItem::heightChanged, m_softwareItem, [this] {
        updateSoftwareItem();
    });
    connect(this, &ShadowedRectangle::colorChanged, m_softwareItem, [this] {
        updateSoftwareItem();
    });
    connect(this, &ShadowedRectangle::radiusChanged, m_softwareItem, [this] {
        updateSoftwareItem();
    });
    connect(m_border.get(), &BorderGroup::changed, m_softwareItem, [this] {
        updateSoftwareItem();
    });

    // The child paints from here on, so the item itself no longer needs a node.
    setFlag(QQuickItem::ItemHasContents, false);
}

// Copies the values the painted item can show. The shadow and the separate corner radii have no
// counterpart there and are left out.
void ShadowedRectangle::updateSoftwareItem()
{
    // A size that cannot be painted paints nothing.
    const QSizeF size = boundingRect().size();
    m_softwareItem->setSize(QSizeF(TextureSize::drawable(size.width()), TextureSize::drawable(size.height())));
    m_softwareItem->setColor(m_color);
    m_softwareItem->setRadius(m_radius);
    m_softwareItem->setBorderWidth(m_border->width());
    m_softwareItem->setBorderColor(m_border->color());
}
