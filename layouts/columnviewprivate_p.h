#ifndef TESSARYN_COLUMNVIEWPRIVATE_P_H
#define TESSARYN_COLUMNVIEWPRIVATE_P_H

#include "columnview.h"
#include "columnviewattached.h"

namespace Tessaryn::Layouts
{
// The one way the classes that make up a ColumnView reach each other's
// bookkeeping: the content item and the attached objects tell the view,
// and the view tells its attached objects.
class ColumnViewPrivate
{
public:
    ColumnViewPrivate() = delete;

    static void setImplicitSize(ColumnView *view, qreal width, qreal height) { view->setImplicitSize(width, height); }
    static void setMoving(ColumnView *view, bool moving) { view->setMoving(moving); }
    static void emitCountChanged(ColumnView *view) { view->emitCountChanged(); }
    static void followRemovedColumn(ColumnView *view, int index) { view->followRemovedColumn(index); }

    static void attachedIndexChanged(ColumnView *view, ColumnViewAttached *attached, int oldIndex, int newIndex)
    {
        view->attachedIndexChanged(attached, oldIndex, newIndex);
    }
    static void attachedViewChanged(ColumnView *view, ColumnViewAttached *attached, bool following)
    {
        view->attachedViewChanged(attached, following);
    }

    static void followCount(ColumnViewAttached *attached) { attached->followCount(); }
    static void followColumnWidth(ColumnViewAttached *attached) { attached->followColumnWidth(); }
};

}

#endif
