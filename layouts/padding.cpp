/*
 * Insets one content item by paddings that can be given for all sides, for an axis or for a single
 * side. The private class stores what was set and works out the effective values on demand, so no
 * derived value is cached. Every padding change runs through its update(), which compares the
 * effective values before and after, emits signals for those that moved and schedules a polish.
 * updatePolish() then derives the implicit size from the content and places the content inside the
 * paddings.
 */
#include "padding.h"

#include <QPointer>

#include <array>

namespace
{
// The sides a padding change can move, as a mask. The names must not be
// QQuickItem's own Left, Top, Right and Bottom, which win inside Padding.
enum PaddingSide {
    LeftSide = 1,
    TopSide = 2,
    RightSide = 4,
    BottomSide = 8,
    HorizontalSides = LeftSide | RightSide,
    VerticalSides = TopSide | BottomSide,
    AllSides = HorizontalSides | VerticalSides,
};

// A padding that can be set explicitly; unset, it follows a wider one.
struct OptionalPadding {
    qreal value = 0;
    // Kept apart from the value so that an explicit 0 overrides a wider padding instead of
    // counting as unset.
    bool set = false;

    qreal orElse(qreal fallback) const
    {
        return set ? value : fallback;
    }
};
}

namespace Tessaryn::Layouts
{
class PaddingPrivate
{
public:
    explicit PaddingPrivate(Padding *q)
        : q(q)
    {
    }

    // The effective values that the padding properties read as.
    struct Effective {
        qreal left;
        qreal top;
        qreal right;
        qreal bottom;
        qreal horizontal;
        qreal vertical;
    };

    // Resolves each side from its own value, then its axis, then the general padding. With padding
    // 10, horizontal 4 and left 1, the result is left 1, right 4, top and bottom 10. The
    // horizontal value stays 4, since it is the fallback for the sides and not computed from them.
    Effective effective() const
    {
        const qreal horizontal = horizontalPadding.orElse(padding);
        const qreal vertical = verticalPadding.orElse(padding);
        return {
            leftPadding.orElse(horizontal),
            topPadding.orElse(vertical),
            rightPadding.orElse(horizontal),
            bottomPadding.orElse(vertical),
            horizontal,
            vertical,
        };
    }

    // Runs change, then emits the signals of the effective values it moved.
    template<typename Change>
    void update(int sides, Change change)
    {
        // The snapshot has to be taken before the change and the signals sent after it, so that
        // handlers already read the new values. If padding goes from 5 to 8 while left is set to
        // 2, right, top and bottom are announced but left is not.
        const Effective before = effective();
        change();
        announce(before, sides);
        q->polish();
    }

    void announce(const Effective &before, int sides);

    // Writes an explicit padding unless it is set to that value already.
    void write(OptionalPadding &field, qreal value, int sides)
    {
        // An unset field is written even when the value equals the one it inherits. That moves
        // nothing and emits no signal, but from then on the field no longer follows the wider
        // padding.
        if (field.set && qFuzzyCompare(field.value, value)) {
            return;
        }
        update(sides, [&] {
            field.value = value;
            field.set = true;
        });
    }

    void reset(OptionalPadding &field, int sides)
    {
        if (!field.set) {
            return;
        }
        // The old value may stay behind, because orElse() ignores it while set is false.
        update(sides, [&] {
            field.set = false;
        });
    }

    Padding *const q;
    QPointer<QQuickItem> contentItem;
    // Three connections schedule a polish; the other two forward the implicit size signals of the
    // content.
    std::array<QMetaObject::Connection, 5> contentConnections;

    qreal padding = 0;
    OptionalPadding horizontalPadding;
    OptionalPadding verticalPadding;
    OptionalPadding leftPadding;
    OptionalPadding topPadding;
    OptionalPadding rightPadding;
    OptionalPadding bottomPadding;
};

void PaddingPrivate::announce(const Effective &before, int sides)
{
    const Effective now = effective();
    const auto changed = [](qreal a, qreal b) {
        return !qFuzzyCompare(a, b);
    };

    // The mask limits the comparison to the sides a caller can move; a side in the mask that has
    // its own value compares equal and stays silent.
    if ((sides & LeftSide) && changed(before.left, now.left)) {
        Q_EMIT q->leftPaddingChanged();
    }
    if ((sides & TopSide) && changed(before.top, now.top)) {
        Q_EMIT q->topPaddingChanged();
    }
    if ((sides & RightSide) && changed(before.right, now.right)) {
        Q_EMIT q->rightPaddingChanged();
    }
    if ((sides & BottomSide) && changed(before.bottom, now.bottom)) {
        Q_EMIT q->bottomPaddingChanged();
    }
    // These read as effective values, so they follow every change of them,
    // also when both sides they feed are set on their own.
    if (changed(before.horizontal, now.horizontal)) {
        Q_EMIT q->horizontalPaddingChanged();
    }
    if (changed(before.vertical, now.vertical)) {
        Q_EMIT q->verticalPaddingChanged();
    }
    // The item's width is not touched by a padding change, so comparing the sums is enough: left 4
    // and right 6 becoming left 7 and right 6 takes 3 off the available width.
    if (changed(before.left + before.right, now.left + now.right)) {
        Q_EMIT q->availableWidthChanged();
    }
    if (changed(before.top + before.bottom, now.top + now.bottom)) {
        Q_EMIT q->availableHeightChanged();
    }
}

}

using Tessaryn::Layouts::PaddingPrivate;

Padding::Padding(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<PaddingPrivate>(this))
{
}

Padding::~Padding()
{
    // The base destructor unparents the content item, whose visibility
    // change must not reach a half-destroyed item.
    for (const auto &connection : d->contentConnections) {
        disconnect(connection);
    }
}

QQuickItem *Padding::contentItem() const
{
    return d->contentItem;
}

void Padding::setContentItem(QQuickItem *item)
{
    if (d->contentItem == item) {
        return;
    }

    // Done before the old item is unparented, as losing its parent can change its visibility and
    // would still reach this item.
    for (auto &connection : d->contentConnections) {
        disconnect(connection);
        connection = {};
    }
    // An item that has since been given another parent is left where it is.
    if (d->contentItem && d->contentItem->parentItem() == this) {
        d->contentItem->setParentItem(nullptr);
    }

    d->contentItem = item;
    if (item) {
        item->setParentItem(this);
        // Several of these can fire for one change; repeated polish() calls before a frame lead to
        // a single updatePolish().
        d->contentConnections = {
            connect(item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish),
            connect(item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish),
            connect(item, &QQuickItem::visibleChanged, this, &QQuickItem::polish),
            connect(item, &QQuickItem::implicitWidthChanged, this, &Padding::implicitContentWidthChanged),
            connect(item, &QQuickItem::implicitHeightChanged, this, &Padding::implicitContentHeightChanged),
        };
    }

    polish();
    Q_EMIT contentItemChanged();
    // Both are emitted for every swap, without comparing the implicit sizes of the old and new
    // items.
    Q_EMIT implicitContentWidthChanged();
    Q_EMIT implicitContentHeightChanged();
}

qreal Padding::padding() const
{
    return d->padding;
}

void Padding::setPadding(qreal padding)
{
    if (qFuzzyCompare(d->padding, padding)) {
        return;
    }
    d->update(AllSides, [&] {
        d->padding = padding;
        // Emitted inside the change, so it comes before the signals of the derived paddings. It is
        // sent even when explicit values cover every side and no effective value moves.
        Q_EMIT paddingChanged();
    });
}

void Padding::resetPadding()
{
    // The general padding is the last fallback and has no unset state, so a reset means 0.
    if (d->padding == 0) {
        return;
    }
    d->update(AllSides, [&] {
        d->padding = 0;
        Q_EMIT paddingChanged();
    });
}

qreal Padding::horizontalPadding() const
{
    return d->effective().horizontal;
}

void Padding::setHorizontalPadding(qreal padding)
{
    // Reaches only the sides without a value of their own. With left set to 2, going from 4 to 6
    // here moves right alone, along with the horizontal value.
    d->write(d->horizontalPadding, padding, HorizontalSides);
}

void Padding::resetHorizontalPadding()
{
    d->reset(d->horizontalPadding, HorizontalSides);
}

qreal Padding::verticalPadding() const
{
    return d->effective().vertical;
}

void Padding::setVerticalPadding(qreal padding)
{
    d->write(d->verticalPadding, padding, VerticalSides);
}

void Padding::resetVerticalPadding()
{
    d->reset(d->verticalPadding, VerticalSides);
}

qreal Padding::leftPadding() const
{
    return d->effective().left;
}

void Padding::setLeftPadding(qreal padding)
{
    d->write(d->leftPadding, padding, LeftSide);
}

void Padding::resetLeftPadding()
{
    d->reset(d->leftPadding, LeftSide);
}

qreal Padding::topPadding() const
{
    return d->effective().top;
}

void Padding::setTopPadding(qreal padding)
{
    d->write(d->topPadding, padding, TopSide);
}

void Padding::resetTopPadding()
{
    d->reset(d->topPadding, TopSide);
}

qreal Padding::rightPadding() const
{
    return d->effective().right;
}

void Padding::setRightPadding(qreal padding)
{
    d->write(d->rightPadding, padding, RightSide);
}

void Padding::resetRightPadding()
{
    d->reset(d->rightPadding, RightSide);
}

qreal Padding::bottomPadding() const
{
    return d->effective().bottom;
}

void Padding::setBottomPadding(qreal padding)
{
    d->write(d->bottomPadding, padding, BottomSide);
}

void Padding::resetBottomPadding()
{
    d->reset(d->bottomPadding, BottomSide);
}

qreal Padding::availableWidth() const
{
    const auto e = d->effective();
    // A width of 200 with left 10 and right 20 leaves 170.
    return width() - e.left - e.right;
}

qreal Padding::availableHeight() const
{
    const auto e = d->effective();
    return height() - e.top - e.bottom;
}

qreal Padding::implicitContentWidth() const
{
    return d->contentItem ? d->contentItem->implicitWidth() : 0;
}

qreal Padding::implicitContentHeight() const
{
    return d->contentItem ? d->contentItem->implicitHeight() : 0;
}

void Padding::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (!qFuzzyCompare(newGeometry.x(), oldGeometry.x()) || !qFuzzyCompare(newGeometry.y(), oldGeometry.y())
        || !qFuzzyCompare(newGeometry.width(), oldGeometry.width()) || !qFuzzyCompare(newGeometry.height(), oldGeometry.height())) {
        // QQuickItem stores its new size before calling geometryChange(), so handlers that read
        // the available size here get the current one.
        Q_EMIT availableWidthChanged();
        Q_EMIT availableHeightChanged();
        polish();
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void Padding::componentComplete()
{
    QQuickItem::componentComplete();
    // Run directly instead of waiting for a frame, so the implicit size is known as soon as the
    // component is complete.
    updatePolish();
}

void Padding::updatePolish()
{
    const auto e = d->effective();
    // Comes before the content is sized, because an item without an explicit size takes on its
    // implicit size here and the available size below depends on it. If the content changes its
    // implicit height when given a new width, as wrapped text does, its signal schedules another
    // pass.
    setImplicitSize(implicitContentWidth() + e.left + e.right, implicitContentHeight() + e.top + e.bottom);

    if (QQuickItem *content = d->contentItem) {
        content->setPosition(QPointF(e.left, e.top));
        content->setSize(QSizeF(availableWidth(), availableHeight()));
    }
}
