/*
 * Declares a Qt Quick item that lays out one content item inside margins which QML can set as a
 * whole, per axis or per side. Each padding has a getter, a setter and a reset, and the read-only
 * available and implicit content sizes come with change signals, so bindings can follow them. The
 * values live behind a private pointer, and the item hooks into Qt Quick through its geometry,
 * completion and polish overrides.
 */
#ifndef TESSARYN_PADDING_H
#define TESSARYN_PADDING_H

#include <QQuickItem>

#include <memory>

#include "tessarynlayouts_export.h"

namespace Tessaryn::Layouts
{
class PaddingPrivate;
}

// Holds one content item inset by paddings. A side's own padding wins over
// the horizontal or vertical one, which wins over the general padding.
class TESSARYNLAYOUTS_EXPORT Padding : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *contentItem READ contentItem WRITE setContentItem NOTIFY contentItemChanged)
    Q_PROPERTY(qreal padding READ padding WRITE setPadding RESET resetPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal horizontalPadding READ horizontalPadding WRITE setHorizontalPadding RESET resetHorizontalPadding NOTIFY horizontalPaddingChanged)
    Q_PROPERTY(qreal verticalPadding READ verticalPadding WRITE setVerticalPadding RESET resetVerticalPadding NOTIFY verticalPaddingChanged)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding RESET resetLeftPadding NOTIFY leftPaddingChanged)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding RESET resetTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding RESET resetRightPadding NOTIFY rightPaddingChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding RESET resetBottomPadding NOTIFY bottomPaddingChanged)
    Q_PROPERTY(qreal availableWidth READ availableWidth NOTIFY availableWidthChanged)
    Q_PROPERTY(qreal availableHeight READ availableHeight NOTIFY availableHeightChanged)
    Q_PROPERTY(qreal implicitContentWidth READ implicitContentWidth NOTIFY implicitContentWidthChanged)
    Q_PROPERTY(qreal implicitContentHeight READ implicitContentHeight NOTIFY implicitContentHeightChanged)

public:
    explicit Padding(QQuickItem *parent = nullptr);
    // Defined out of line because PaddingPrivate is incomplete here, and the unique_ptr can delete
    // it only where the full type is known.
    ~Padding() override;

    QQuickItem *contentItem() const;
    void setContentItem(QQuickItem *item);

    qreal padding() const;
    void setPadding(qreal padding);
    // QML calls this when undefined is assigned to the property, so a binding can give up its
    // value without having to choose a number.
    void resetPadding();

    qreal horizontalPadding() const;
    void setHorizontalPadding(qreal padding);
    void resetHorizontalPadding();

    qreal verticalPadding() const;
    void setVerticalPadding(qreal padding);
    void resetVerticalPadding();

    // With padding 10, horizontalPadding 6 and leftPadding 2, the left side gets 2, the right side
    // 6, and the top and bottom 10.
    qreal leftPadding() const;
    void setLeftPadding(qreal padding);
    void resetLeftPadding();

    qreal topPadding() const;
    void setTopPadding(qreal padding);
    void resetTopPadding();

    qreal rightPadding() const;
    void setRightPadding(qreal padding);
    void resetRightPadding();

    qreal bottomPadding() const;
    void setBottomPadding(qreal padding);
    void resetBottomPadding();

    qreal availableWidth() const;
    qreal availableHeight() const;

    qreal implicitContentWidth() const;
    qreal implicitContentHeight() const;

Q_SIGNALS:
    void contentItemChanged();
    void paddingChanged();
    void horizontalPaddingChanged();
    void verticalPaddingChanged();
    void leftPaddingChanged();
    void topPaddingChanged();
    void rightPaddingChanged();
    void bottomPaddingChanged();
    void availableHeightChanged();
    void availableWidthChanged();
    void implicitContentWidthChanged();
    void implicitContentHeightChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    // Qt Quick calls this before a frame is rendered, once for however many polish() calls were
    // made since the last one.
    void updatePolish() override;

private:
    const std::unique_ptr<Tessaryn::Layouts::PaddingPrivate> d;
};

#endif
