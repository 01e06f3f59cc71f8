/*
 * Declares an item that places up to three others and derives its own implicit size from them.
 * Property writes and watched changes only mark a layout as pending; the polish step or
 * forceLayout() carries it out. The parts become visual children and are not deleted here.
 */
#ifndef TESSARYN_HEADERFOOTERLAYOUT_H
#define TESSARYN_HEADERFOOTERLAYOUT_H

#include <QPointer>
#include <QQuickItem>

#include <array>

#include "tessarynlayouts_export.h"

// Stacks a header, a content item and a footer vertically across the full
// width; the content takes the height the visible header and footer leave.
class TESSARYNLAYOUTS_EXPORT HeaderFooterLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *header READ header WRITE setHeader NOTIFY headerChanged)
    Q_PROPERTY(QQuickItem *contentItem READ contentItem WRITE setContentItem NOTIFY contentItemChanged)
    Q_PROPERTY(QQuickItem *footer READ footer WRITE setFooter NOTIFY footerChanged)

public:
    explicit HeaderFooterLayout(QQuickItem *parent = nullptr);
    ~HeaderFooterLayout() override;

    QQuickItem *header() const;
    void setHeader(QQuickItem *item);

    QQuickItem *contentItem() const;
    void setContentItem(QQuickItem *item);

    QQuickItem *footer() const;
    void setFooter(QQuickItem *item);

    // Lays out now if a layout is pending.
    Q_INVOKABLE void forceLayout();

Q_SIGNALS:
    void headerChanged();
    void contentItemChanged();
    void footerChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    void updatePolish() override;

private:
    enum class Role { Header, Content, Footer };

    struct Part {
        // Reads as null once the item is destroyed, so layout() skips it.
        QPointer<QQuickItem> item;
        // Implicit width, implicit height and visibility, each tied to requestLayout().
        std::array<QMetaObject::Connection, 3> connections;
    };

    Part &part(Role role);
    void setPart(Role role, QQuickItem *item);
    void release(Part &part);
    void requestLayout();
    void layout();
    void updateImplicitSize();

    Part m_header;
    Part m_contentItem;
    Part m_footer;
    // Set by requestLayout(), cleared when a pass starts; stays set while the component is
    // incomplete.
    bool m_layoutPending = false;
    // Keeps a pass from being entered again from within itself.
    bool m_layoutRunning = false;
};

#endif
