/*
 * Arranges up to three items, each kept in a Part with the connections that watch it. The setters
 * go through setPart, which swaps the item and requests a layout; geometry changes and the watched
 * signals request one too. A request sets a flag and calls polish(), so Qt Quick runs
 * updatePolish() and with it layout() before the next frame. Nothing is laid out until the
 * component is complete, and a request made earlier waits for that moment.
 */
#include "headerfooterlayout.h"

#include <algorithm>

HeaderFooterLayout::HeaderFooterLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
}

HeaderFooterLayout::~HeaderFooterLayout()
{
    // The base destructor unparents the parts, which would call back into a
    // half-destroyed layout through these connections.
    for (Part *p : {&m_header, &m_contentItem, &m_footer}) {
        for (const auto &connection : p->connections) {
            disconnect(connection);
        }
    }
}

QQuickItem *HeaderFooterLayout::header() const
{
    return m_header.item;
}

void HeaderFooterLayout::setHeader(QQuickItem *item)
{
    setPart(Role::Header, item);
}

QQuickItem *HeaderFooterLayout::contentItem() const
{
    return m_contentItem.item;
}

void HeaderFooterLayout::setContentItem(QQuickItem *item)
{
    setPart(Role::Content, item);
}

QQuickItem *HeaderFooterLayout::footer() const
{
    return m_footer.item;
}

void HeaderFooterLayout::setFooter(QQuickItem *item)
{
    setPart(Role::Footer, item);
}

void HeaderFooterLayout::forceLayout()
{
    updatePolish();
}

HeaderFooterLayout::Part &HeaderFooterLayout::part(Role role)
{
    switch (role) {
    case Role::Header:
        return m_header;
    case Role::Content:
        return m_contentItem;
    case Role::Footer:
        break;
    }
    return m_footer;
}

void HeaderFooterLayout::release(Part &p)
{
    // Disconnecting comes first because unparenting below can change the visibility of the item,
    // which would request a layout for a part that is leaving.
    for (auto &connection : p.connections) {
        disconnect(connection);
        connection = {};
    }
    QQuickItem *item = p.item;
    // Cleared before the comparison below; otherwise the item would match its own part and never
    // be unparented.
    p.item.clear();
    // An item that still fills another part stays our child.
    if (item && item->parentItem() == this && item != m_header.item && item != m_contentItem.item
        && item != m_footer.item) {
        item->setParentItem(nullptr);
    }
}

void HeaderFooterLayout::setPart(Role role, QQuickItem *item)
{
    Part &p = part(role);
    if (p.item == item) {
        return;
    }
    release(p);
    p.item = item;

    if (item) {
        item->setParentItem(this);
        // Lifts the bars above the content, which keeps its own z. A z other than 0 counts as
        // chosen by the user and stays.
        if (role != Role::Content && item->z() == 0) {
            item->setZ(1);
        }
        // The implicit sizes feed updateImplicitSize(), and visibility decides whether a part
        // takes up space at all.
        p.connections = {
            connect(item, &QQuickItem::implicitWidthChanged, this, &HeaderFooterLayout::requestLayout),
            connect(item, &QQuickItem::implicitHeightChanged, this, &HeaderFooterLayout::requestLayout),
            connect(item, &QQuickItem::visibleChanged, this, &HeaderFooterLayout::requestLayout),
        };
        // Qt Quick Controls bars draw themselves for their place.
        if (role != Role::Content
            && (item->inherits("QQuickTabBar") || item->inherits("QQuickToolBar") || item->inherits("QQuickDialogButtonBox"))) {
            // 0 and 1 are the Header and Footer values of the position enum in these controls.
            // Matching by class name and setting by property name needs none of their headers.
            item->setProperty("position", role == Role::Header ? 0 : 1);
        }
    }

    requestLayout();

    switch (role) {
    case Role::Header:
        Q_EMIT headerChanged();
        break;
    case Role::Content:
        Q_EMIT contentItemChanged();
        break;
    case Role::Footer:
        Q_EMIT footerChanged();
        break;
    }
}

void HeaderFooterLayout::requestLayout()
{
    if (m_layoutPending) {
        return;
    }
    // Further requests before the pass find the flag set, so a burst of changes costs one layout.
    m_layoutPending = true;
    polish();
}

void HeaderFooterLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (!qFuzzyCompare(newGeometry.x(), oldGeometry.x()) || !qFuzzyCompare(newGeometry.y(), oldGeometry.y())
        || !qFuzzyCompare(newGeometry.width(), oldGeometry.width()) || !qFuzzyCompare(newGeometry.height(), oldGeometry.height())) {
        requestLayout();
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void HeaderFooterLayout::componentComplete()
{
    QQuickItem::componentComplete();
    // layout() returned early for any request made during creation and left the flag set, so the
    // first pass happens here.
    if (m_layoutPending) {
        layout();
    }
}

void HeaderFooterLayout::updatePolish()
{
    if (m_layoutPending) {
        layout();
    }
}

void HeaderFooterLayout::layout()
{
    if (!isComponentComplete() || m_layoutRunning) {
        return;
    }
    // Cleared before the work, so that a change caused by the pass itself can request another one;
    // the running flag only keeps that one from nesting inside this.
    m_layoutPending = false;
    m_layoutRunning = true;

    // Must come before the size is read: without an explicit width or height, the item takes its
    // implicit size, and width() and height() then return the new values.
    updateImplicitSize();

    const qreal w = width();
    const qreal h = height();

    qreal headerHeight = 0;
    if (QQuickItem *header = m_header.item) {
        // The width is set before the height is read, since the height of an item such as wrapped
        // text can depend on it. A hidden header is still sized but takes no height.
        header->setWidth(w);
        if (header->isVisible()) {
            headerHeight = header->height();
        }
    }

    qreal footerHeight = 0;
    if (QQuickItem *footer = m_footer.item) {
        footer->setY(h - footer->height());
        footer->setWidth(w);
        if (footer->isVisible()) {
            footerHeight = footer->height();
        }
    }

    if (QQuickItem *content = m_contentItem.item) {
        content->setY(headerHeight);
        content->setWidth(w);
        // With a height of 400, a header of 40 and a footer of 30, the content starts at 40 and is
        // 330 high.
        content->setHeight(h - headerHeight - footerHeight);
    }

    m_layoutRunning = false;
}

// Takes the widest visible part and the sum of their heights: parts of 100x40, 80x30 and 200x300
// give 200x370, and hiding the first gives 200x330.
void HeaderFooterLayout::updateImplicitSize()
{
    qreal implicitWidth = 0;
    qreal implicitHeight = 0;
    for (const QQuickItem *item : {m_header.item.data(), m_footer.item.data(), m_contentItem.item.data()}) {
        if (item && item->isVisible()) {
            implicitWidth = std::max(implicitWidth, item->implicitWidth());
            implicitHeight += item->implicitHeight();
        }
    }
    setImplicitSize(implicitWidth, implicitHeight);
}
