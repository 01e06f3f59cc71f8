#ifndef TESSARYN_TOOLBARLAYOUT_H
#define TESSARYN_TOOLBARLAYOUT_H

#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>

#include <memory>

#include "tessarynlayouts_export.h"
#include "toolbarlayoutattached.h"

namespace Tessaryn::Layouts
{
class ToolBarLayoutPrivate;
}

// Lays out one item per action in a row. Each action gets a full item and
// an icon-only item; actions that do not fit, or that ask to be hidden, are
// listed in hiddenActions for a more button to present.
//
// Actions are read by property name: "visible", "displayHint" and
// "displayComponent" are used when present, so any object can be an action.
class TESSARYNLAYOUTS_EXPORT ToolBarLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ToolBarLayoutAttached)

    Q_PROPERTY(QQmlListProperty<QObject> actions READ actionsProperty NOTIFY actionsChanged FINAL)
    Q_PROPERTY(QList<QObject *> hiddenActions READ hiddenActions NOTIFY hiddenActionsChanged FINAL)
    Q_PROPERTY(QQmlComponent *fullDelegate READ fullDelegate WRITE setFullDelegate NOTIFY fullDelegateChanged FINAL)
    Q_PROPERTY(QQmlComponent *iconDelegate READ iconDelegate WRITE setIconDelegate NOTIFY iconDelegateChanged FINAL)
    Q_PROPERTY(QQmlComponent *moreButton READ moreButton WRITE setMoreButton NOTIFY moreButtonChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged FINAL)
    Q_PROPERTY(qreal visibleWidth READ visibleWidth NOTIFY visibleWidthChanged FINAL)
    Q_PROPERTY(qreal minimumWidth READ minimumWidth NOTIFY minimumWidthChanged FINAL)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection WRITE setLayoutDirection NOTIFY layoutDirectionChanged FINAL)
    Q_PROPERTY(HeightMode heightMode READ heightMode WRITE setHeightMode NOTIFY heightModeChanged FINAL)

public:
    // How the heights of the items relate to the layout's height.
    enum HeightMode {
        AlwaysCenter, // implicit height, centred
        AlwaysFill, // the layout's height
        ConstrainIfLarger, // implicit height, but never taller than the layout
    };
    Q_ENUM(HeightMode)

    explicit ToolBarLayout(QQuickItem *parent = nullptr);
    ~ToolBarLayout() override;

    QQmlListProperty<QObject> actionsProperty() const;
    QList<QObject *> hiddenActions() const;

    QQmlComponent *fullDelegate() const;
    void setFullDelegate(QQmlComponent *component);

    QQmlComponent *iconDelegate() const;
    void setIconDelegate(QQmlComponent *component);

    QQmlComponent *moreButton() const;
    void setMoreButton(QQmlComponent *component);

    qreal spacing() const;
    void setSpacing(qreal spacing);

    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    qreal visibleWidth() const;
    qreal minimumWidth() const;

    Qt::LayoutDirection layoutDirection() const;
    void setLayoutDirection(Qt::LayoutDirection direction);

    HeightMode heightMode() const;
    void setHeightMode(HeightMode mode);

    static ToolBarLayoutAttached *qmlAttachedProperties(QObject *object);

public Q_SLOTS:
    // Measures again and lays out at the next polish.
    void relayout();

Q_SIGNALS:
    void actionsChanged();
    void hiddenActionsChanged();
    void fullDelegateChanged();
    void iconDelegateChanged();
    void moreButtonChanged();
    void spacingChanged();
    void alignmentChanged();
    void visibleWidthChanged();
    void minimumWidthChanged();
    void layoutDirectionChanged();
    void heightModeChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    void updatePolish() override;

private:
    friend class Tessaryn::Layouts::ToolBarLayoutPrivate;
    const std::unique_ptr<Tessaryn::Layouts::ToolBarLayoutPrivate> d;
};

#endif
