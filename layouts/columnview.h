#ifndef TESSARYN_COLUMNVIEW_H
#define TESSARYN_COLUMNVIEW_H

#include <QMultiHash>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include "columnviewattached.h"
#include "tessarynlayouts_export.h"

class QSinglePointEvent;

namespace Tessaryn::Layouts
{
class ColumnViewPrivate;
class ContentItem;
class QmlComponentsPool;
}

// A horizontally scrolling row of columns, one item per column, with
// per-column properties attached to each item (ColumnView.<name>).
class TESSARYNLAYOUTS_EXPORT ColumnView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ColumnViewAttached)
    Q_CLASSINFO("DefaultProperty", "contentData")

    Q_PROPERTY(ColumnResizeMode columnResizeMode READ columnResizeMode WRITE setColumnResizeMode NOTIFY columnResizeModeChanged)
    Q_PROPERTY(qreal columnWidth READ columnWidth WRITE setColumnWidth NOTIFY columnWidthChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QQuickItem *currentItem READ currentItem NOTIFY currentItemChanged)
    Q_PROPERTY(QQuickItem *contentItem READ contentItem CONSTANT)
    Q_PROPERTY(qreal contentX READ contentX WRITE setContentX NOTIFY contentXChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentWidthChanged)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged)
    Q_PROPERTY(int scrollDuration READ scrollDuration WRITE setScrollDuration NOTIFY scrollDurationChanged)
    Q_PROPERTY(bool separatorVisible READ separatorVisible WRITE setSeparatorVisible NOTIFY separatorVisibleChanged)
    Q_PROPERTY(QList<QObject *> visibleItems READ visibleItems NOTIFY visibleItemsChanged)
    Q_PROPERTY(QQuickItem *leadingVisibleItem READ leadingVisibleItem NOTIFY leadingVisibleItemChanged)
    Q_PROPERTY(QQuickItem *trailingVisibleItem READ trailingVisibleItem NOTIFY trailingVisibleItemChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(bool acceptsMouse READ acceptsMouse WRITE setAcceptsMouse NOTIFY acceptsMouseChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> contentChildren READ contentChildren NOTIFY contentChildrenChanged)
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ contentData)

public:
    enum ColumnResizeMode {
        FixedColumns = 0,
        DynamicColumns = 1,
        SingleColumn = 2,
    };
    Q_ENUM(ColumnResizeMode)

    explicit ColumnView(QQuickItem *parent = nullptr);
    ~ColumnView() override;

    ColumnResizeMode columnResizeMode() const;
    void setColumnResizeMode(ColumnResizeMode mode);

    qreal columnWidth() const;
    void setColumnWidth(qreal width);

    int count() const;

    int currentIndex() const;
    void setCurrentIndex(int index);

    QQuickItem *currentItem() const;

    QQuickItem *contentItem() const;

    qreal contentX() const;
    void setContentX(qreal x);

    qreal contentWidth() const;

    qreal topPadding() const;
    void setTopPadding(qreal padding);

    qreal bottomPadding() const;
    void setBottomPadding(qreal padding);

    int scrollDuration() const;
    void setScrollDuration(int duration);

    bool separatorVisible() const;
    void setSeparatorVisible(bool visible);

    QList<QObject *> visibleItems() const;
    QQuickItem *leadingVisibleItem() const;
    QQuickItem *trailingVisibleItem() const;

    bool dragging() const;
    bool moving() const;

    bool interactive() const;
    void setInteractive(bool interactive);

    bool acceptsMouse() const;
    void setAcceptsMouse(bool accepts);

    QQmlListProperty<QQuickItem> contentChildren();
    QQmlListProperty<QObject> contentData();

    Q_INVOKABLE void addItem(QQuickItem *item);
    // Removes a column given as an item or as an index.
    Q_INVOKABLE QQuickItem *removeItem(const QVariant &item);
    Q_INVOKABLE void insertItem(int pos, QQuickItem *item);
    Q_INVOKABLE void replaceItem(int pos, QQuickItem *item);
    Q_INVOKABLE void moveItem(int from, int to);
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool containsItem(QQuickItem *item);
    // The column at (x, y) in content coordinates.
    Q_INVOKABLE QQuickItem *itemAt(qreal x, qreal y);
    // Removes columns from the end: down to the given item or index, all of
    // them for -1, the last one for null.
    Q_INVOKABLE QQuickItem *pop(const QVariant &item);
    Q_INVOKABLE QQuickItem *pop();

    QQuickItem *removeItem(QQuickItem *item);
    QQuickItem *removeItemAt(int index);
    // Removes columns from the end until item is the last one.
    QQuickItem *popUntil(QQuickItem *item);

    static ColumnViewAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void itemInserted(int position, QQuickItem *item);
    void itemRemoved(QQuickItem *item);
    void contentChildrenChanged();
    void columnResizeModeChanged();
    void columnWidthChanged();
    void currentIndexChanged();
    void currentItemChanged();
    void visibleItemsChanged();
    void countChanged();
    void draggingChanged();
    void movingChanged();
    void contentXChanged();
    void contentWidthChanged();
    void interactiveChanged();
    void acceptsMouseChanged();
    void scrollDurationChanged();
    void separatorVisibleChanged();
    void leadingVisibleItemChanged();
    void trailingVisibleItemChanged();
    void topPaddingChanged();
    void bottomPaddingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void classBegin() override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void updatePolish() override;

private:
    friend class Tessaryn::Layouts::ColumnViewPrivate;

    static void contentChildrenAppend(QQmlListProperty<QQuickItem> *list, QQuickItem *item);
    static qsizetype contentChildrenCount(QQmlListProperty<QQuickItem> *list);
    static QQuickItem *contentChildrenAt(QQmlListProperty<QQuickItem> *list, qsizetype index);
    static void contentChildrenClear(QQmlListProperty<QQuickItem> *list);

    static void contentDataAppend(QQmlListProperty<QObject> *list, QObject *object);
    static qsizetype contentDataCount(QQmlListProperty<QObject> *list);
    static QObject *contentDataAt(QQmlListProperty<QObject> *list, qsizetype index);
    static void contentDataClear(QQmlListProperty<QObject> *list);

    // Records ownership, watches destruction and moves item into the
    // content item; the shared first steps of every way of adopting. A
    // column taken from another view keeps the owner recorded there.
    void adopt(QQuickItem *item, bool viewComplete, bool fromOtherView);
    // Hides a column that left the list and gives it back to its owner.
    void dispose(QQuickItem *item);
    // Warns about the view itself and items that hold it.
    bool canAdopt(QQuickItem *item) const;
    // Takes item out of another view it is a column of, as a removal that
    // does not send it home. Returns whether it did.
    bool takeFromOtherView(QQuickItem *item);
    // The removal behind removeItem(); a column taken by another view
    // stays where it is.
    QQuickItem *removeColumn(QQuickItem *item, bool goHome);

    // Points currentItem at the column at currentIndex and brings it into
    // view.
    void showCurrentColumn();
    // The current index after the column at index left the list.
    void followRemovedColumn(int index);

    // Pointer handling shared by the view's own handlers and its filter of
    // the columns' events; positions in view coordinates.
    void beginPress(QPointF pos);
    // Drags once the pointer is past threshold from the press and moves the
    // content to x; returns whether the drag started with this step.
    bool dragStep(qreal distance, qreal x, int threshold);
    void endPress(bool snap);
    // The back and forward buttons step through the columns.
    bool navigateByButton(QSinglePointEvent *event);
    QQuickItem *columnOf(QQuickItem *item) const;
    bool filterPress(QQuickItem *item, QSinglePointEvent *event);
    bool filterMove(QQuickItem *item, QSinglePointEvent *event);
    bool filterRelease(QQuickItem *item, QSinglePointEvent *event);

    void setDragging(bool dragging);
    void setMoving(bool moving);
    // Ends a drag once the view no longer takes it.
    void stopDragging();
    void emitCountChanged();
    void emitColumnWidthChanged();

    // Following of count and columnWidth by the attached objects.
    void attachedIndexChanged(ColumnViewAttached *attached, int oldIndex, int newIndex);
    void attachedViewChanged(ColumnViewAttached *attached, bool following);

    Tessaryn::Layouts::ContentItem *m_contentItem = nullptr;
    QPointer<Tessaryn::Layouts::QmlComponentsPool> m_pool;
    QPointer<QQuickItem> m_currentItem;
    // The current column while the list is cleared to be appended again.
    QPointer<QQuickItem> m_heldCurrentItem;
    QList<QObject *> m_contentData;
    QMultiHash<int, ColumnViewAttached *> m_attachedByIndex;
    QMetaObject::Connection m_gridUnitConnection;
    QMetaObject::Connection m_durationConnection;
    qreal m_oldMouseX = -1;
    qreal m_startMouseX = -1;
    qreal m_oldMouseY = -1;
    qreal m_startMouseY = -1;
    int m_currentIndex = -1;
    int m_followedCount = 0;
    bool m_mouseDown = false;
    bool m_interactive = true;
    bool m_acceptsMouse = false;
    bool m_dragging = false;
    bool m_moving = false;
    bool m_complete = false;
};

#endif
