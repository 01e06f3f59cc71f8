#ifndef TESSARYN_WHEELHANDLER_H
#define TESSARYN_WHEELHANDLER_H

#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "tessaryn_export.h"
#include "tessarynwheelevent.h"

class QKeyEvent;
class QWheelEvent;

namespace Tessaryn
{
class WheelFilterItem;
}

namespace Tessaryn::Platform
{
class Settings;
class Units;
}

// Scrolls a Flickable by mouse wheel, touchpad and, optionally, keys: step
// sizes that follow the platform's wheel scroll lines, page scrolling with
// modifiers, animated vertical wheel scrolling, and scroll bars that turn
// non-interactive under touch and interactive again under a mouse. Every
// wheel event is offered to QML through wheel() before anything scrolls.
class TESSARYN_EXPORT WheelHandler : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(qreal verticalStepSize READ verticalStepSize WRITE setVerticalStepSize RESET resetVerticalStepSize NOTIFY
                   verticalStepSizeChanged)
    Q_PROPERTY(qreal horizontalStepSize READ horizontalStepSize WRITE setHorizontalStepSize RESET resetHorizontalStepSize
                   NOTIFY horizontalStepSizeChanged)
    Q_PROPERTY(Qt::KeyboardModifiers pageScrollModifiers READ pageScrollModifiers WRITE setPageScrollModifiers RESET
                   resetPageScrollModifiers NOTIFY pageScrollModifiersChanged)
    Q_PROPERTY(bool filterMouseEvents READ filterMouseEvents WRITE setFilterMouseEvents NOTIFY filterMouseEventsChanged)
    Q_PROPERTY(bool keyNavigationEnabled READ keyNavigationEnabled WRITE setKeyNavigationEnabled NOTIFY
                   keyNavigationEnabledChanged)
    Q_PROPERTY(bool blockTargetWheel READ blockTargetWheel WRITE setBlockTargetWheel NOTIFY blockTargetWheelChanged)
    Q_PROPERTY(bool scrollFlickableTarget READ scrollFlickableTarget WRITE setScrollFlickableTarget NOTIFY
                   scrollFlickableTargetChanged)

public:
    explicit WheelHandler(QObject *parent = nullptr);
    ~WheelHandler() override;

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);

    // Pixels per wheel notch. Both follow 20 times the platform's wheel
    // scroll lines until written; writing 0 or resetting follows again.
    qreal verticalStepSize() const;
    void setVerticalStepSize(qreal stepSize);
    void resetVerticalStepSize();

    qreal horizontalStepSize() const;
    void setHorizontalStepSize(qreal stepSize);
    void resetHorizontalStepSize();

    Qt::KeyboardModifiers pageScrollModifiers() const;
    void setPageScrollModifiers(Qt::KeyboardModifiers modifiers);
    void resetPageScrollModifiers();

    bool filterMouseEvents() const;
    void setFilterMouseEvents(bool enabled);

    bool keyNavigationEnabled() const;
    void setKeyNavigationEnabled(bool enabled);

    bool blockTargetWheel() const;
    void setBlockTargetWheel(bool block);

    bool scrollFlickableTarget() const;
    void setScrollFlickableTarget(bool scroll);

    // Each returns whether the content moved or an animation towards a new
    // position started. A negative step size means the current step size.
    Q_INVOKABLE bool scrollUp(qreal stepSize = -1);
    Q_INVOKABLE bool scrollDown(qreal stepSize = -1);
    Q_INVOKABLE bool scrollLeft(qreal stepSize = -1);
    Q_INVOKABLE bool scrollRight(qreal stepSize = -1);

    bool eventFilter(QObject *watched, QEvent *event) override;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void targetChanged();
    void verticalStepSizeChanged();
    void horizontalStepSizeChanged();
    void pageScrollModifiersChanged();
    void filterMouseEventsChanged();
    void keyNavigationEnabledChanged();
    void blockTargetWheelChanged();
    void scrollFlickableTargetChanged();
    // The event object stays the handler's and is refilled for every event.
    void wheel(TessarynWheelEvent *wheel);

private Q_SLOTS:
    void _k_rebindScrollBars();

private:
    // Moves the content by the pixel delta, or by angle delta notches of the
    // step size (a page with a page modifier). Positive deltas move the
    // view towards the beginning of the content.
    bool scrollTargetBy(QPointF pixelDelta, QPointF angleDelta, Qt::KeyboardModifiers modifiers);
    bool handleWheel(QWheelEvent *event);
    bool handleKey(const QKeyEvent *event);
    void setWheelScrolling(bool wheelScrolling);
    void setScrollBarsInteractive(bool interactive);
    void updateScrollAnimationDuration();
    void updateDefaultStepSize(int wheelScrollLines);
    bool acceptStepSize(qreal stepSize, const char *property);

    QPointer<Tessaryn::Platform::Units> m_units;
    QPointer<Tessaryn::Platform::Settings> m_settings;
    QPointer<QQuickItem> m_flickable;
    QPointer<QQuickItem> m_verticalScrollBar;
    QPointer<QQuickItem> m_horizontalScrollBar;
    QMetaObject::Connection m_verticalChangedConnection;
    QMetaObject::Connection m_horizontalChangedConnection;
    QPointer<Tessaryn::WheelFilterItem> m_filterItem;
    qreal m_defaultStepSize = 0;
    qreal m_verticalStepSize = 0;
    qreal m_horizontalStepSize = 0;
    bool m_explicitVerticalStep = false;
    bool m_explicitHorizontalStep = false;
    bool m_wheelScrolling = false;
    bool m_filterMouseEvents = false;
    bool m_keyNavigationEnabled = false;
    bool m_blockTargetWheel = true;
    bool m_scrollFlickableTarget = true;
    Qt::KeyboardModifiers m_pageScrollModifiers;
    QTimer m_wheelScrollingTimer;
    TessarynWheelEvent m_wheelEvent;
    QPointer<QQmlEngine> m_engine;
    QPropertyAnimation m_yScrollAnimation;
    bool m_touchInput = false;
};

#endif
