/*
 * Gives an item the settings and status a ColumnView works with when the item is one of its
 * columns, with change signals for QML bindings. Two values follow the view until they are
 * written, which a custom flag beside each records. The view, inViewport and the adoption
 * bookkeeping are set from C++; QML can read the first two and does not see the last. Other items
 * are held through QPointer, so nothing here owns them and a destroyed one reads as null.
 */
#ifndef TESSARYN_COLUMNVIEWATTACHED_H
#define TESSARYN_COLUMNVIEWATTACHED_H

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

#include "scrollintentionevent.h"
#include "tessarynlayouts_export.h"

// columnview.h includes this header, so a forward declaration is used here to avoid a circular
// include.
class ColumnView;

namespace Tessaryn::Layouts
{
class ColumnViewPrivate;
}

// The per-column properties of a ColumnView, reached as ColumnView.<name>
// on any item. The QObject parent is the item it is attached to.
class TESSARYNLAYOUTS_EXPORT ColumnViewAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool fillWidth READ fillWidth WRITE setFillWidth NOTIFY fillWidthChanged)
    Q_PROPERTY(qreal reservedSpace READ reservedSpace WRITE setReservedSpace NOTIFY reservedSpaceChanged)
    Q_PROPERTY(bool preventStealing READ preventStealing WRITE setPreventStealing NOTIFY preventStealingChanged)
    Q_PROPERTY(bool pinned READ isPinned WRITE setPinned NOTIFY pinnedChanged)
    Q_PROPERTY(ColumnView *view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool inViewport READ inViewport NOTIFY inViewportChanged)
    Q_PROPERTY(QQuickItem *globalHeader READ globalHeader WRITE setGlobalHeader NOTIFY globalHeaderChanged)
    Q_PROPERTY(QQuickItem *globalFooter READ globalFooter WRITE setGlobalFooter NOTIFY globalFooterChanged)

public:
    explicit ColumnViewAttached(QObject *parent = nullptr);
    ~ColumnViewAttached() override;

    // Set by every layout; -1 outside a view.
    int index() const;
    void setIndex(int index);

    // Until written, true exactly for the last column.
    bool fillWidth() const;
    void setFillWidth(bool fill);

    // Until written, the view's columnWidth.
    qreal reservedSpace() const;
    void setReservedSpace(qreal space);

    bool preventStealing() const;
    void setPreventStealing(bool prevent);

    bool isPinned() const;
    void setPinned(bool pinned);

    ColumnView *view() const;
    // Passing null ends the following; fillWidth and reservedSpace then keep their last values.
    void setView(ColumnView *view);

    bool inViewport() const;
    void setInViewport(bool inViewport);

    QQuickItem *globalHeader() const;
    void setGlobalHeader(QQuickItem *header);

    QQuickItem *globalFooter() const;
    void setGlobalFooter(QQuickItem *footer);

    // Adoption bookkeeping of the view.
    QQuickItem *originalParent() const;
    void setOriginalParent(QQuickItem *parent);
    bool shouldDeleteOnRemove() const;
    void setShouldDeleteOnRemove(bool remove);

Q_SIGNALS:
    void indexChanged();
    void fillWidthChanged();
    void reservedSpaceChanged();
    void viewChanged();
    void preventStealingChanged();
    void pinnedChanged();
    void scrollIntention(ScrollIntentionEvent *event);
    void inViewportChanged();
    // Either item can be null. When the change comes from the header's destruction, newHeader is
    // null and oldHeader may only be compared by address, not used; the footer signal works the
    // same way.
    void globalHeaderChanged(QQuickItem *oldHeader, QQuickItem *newHeader);
    void globalFooterChanged(QQuickItem *oldFooter, QQuickItem *newFooter);

private:
    friend class Tessaryn::Layouts::ColumnViewPrivate;

    // Called by the view while this object follows it.
    void followCount();
    void followColumnWidth();

    QPointer<ColumnView> m_view;
    // Becomes null if that parent is destroyed in the meantime, so check it before giving an item
    // back.
    QPointer<QQuickItem> m_originalParent;
    QPointer<QQuickItem> m_globalHeader;
    QPointer<QQuickItem> m_globalFooter;
    qreal m_reservedSpace = 0;
    int m_index = -1;
    bool m_fillWidth = false;
    // Once true, setIndex, setView and followCount leave m_fillWidth alone.
    bool m_customFillWidth = false;
    // Once true, setView and followColumnWidth leave m_reservedSpace alone, also when the column
    // moves to another view.
    bool m_customReservedSpace = false;
    bool m_preventStealing = false;
    bool m_pinned = false;
    bool m_inViewport = false;
    bool m_shouldDeleteOnRemove = true;
};

#endif
