/*
 * Scrolls a Flickable in answer to wheel and key events, which it catches as an event filter on
 * the target, its scroll bars and a covering filter item. eventFilter() sorts the events: a wheel
 * event goes to handleWheel(), which offers it to QML first, and a key press to handleKey(). Both
 * end in scrollTargetBy(), as do scrollUp() and its siblings; it clamps the position, then writes
 * contentX directly and contentY either directly or through an animation. m_touchInput, set by
 * wheel, touch and mouse press events, helps to choose between the two. Until setTarget() has
 * supplied a Flickable, scrolling returns false.
 */
#include "wheelhandler.h"

#include <cmath>
#include <utility>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QStyleHints>
#include <QWheelEvent>

#include "settings.h"
#include "units.h"
#include "wheelfilteritem.h"

using namespace Qt::StringLiterals;
using Tessaryn::WheelFilterItem;

namespace
{
constexpr qreal s_notch = QWheelEvent::DefaultDeltasPerStep;
// Multiplied by the system's wheelScrollLines: with 3 lines, one notch scrolls 60 pixels.
constexpr qreal s_pixelsPerWheelLine = 20;
// In milliseconds, as QTimer takes it.
constexpr int s_wheelScrollingInterval = 400;
// Either key is enough: scrollTargetBy() tests for a non-empty intersection, not for the full
// combination.
constexpr Qt::KeyboardModifiers s_defaultPageScrollModifiers = Qt::ControlModifier | Qt::ShiftModifier;

// Flickable's class is private to Qt Quick, so its values are read by property name. A name that
// does not exist yields 0 rather than an error, so a misspelling goes unnoticed.
qreal realProperty(const QObject *object, const char *name)
{
    return object->property(name).toReal();
}

// Null when the property is missing, unset or holds something other than an item.
QQuickItem *itemProperty(const QObject *object, const char *name)
{
    return qobject_cast<QQuickItem *>(object->property(name).value<QObject *>());
}

// Whole device pixels of the given ratio, halves away from zero.
qreal roundToDevicePixels(qreal value, qreal ratio)
{
    // With a ratio of 1.5, a value of 10.3 becomes 15.45 device pixels, is rounded to 15 and comes
    // back as 10.
    return std::round(value * ratio) / ratio;
}

// The Qt Quick Controls scroll bars attached to an object: the first
// attached scroll-bar object among its children.
struct AttachedScrollBars {
    QObject *attached = nullptr;
    QQuickItem *vertical = nullptr;
    QQuickItem *horizontal = nullptr;
};

AttachedScrollBars attachedScrollBars(const QObject *object)
{
    AttachedScrollBars bars;
    const QObjectList &children = object->children();
    for (QObject *child : children) {
        // Matched by class name because the attached type has no public header to cast to.
        if (child->inherits("QQuickScrollBarAttached")) {
            bars.attached = child;
            bars.vertical = itemProperty(child, "vertical");
            bars.horizontal = itemProperty(child, "horizontal");
            break;
        }
    }
    return bars;
}
}

WheelHandler::WheelHandler(QObject *parent)
    : QObject(parent)
    , m_filterItem(new WheelFilterItem)
    , m_pageScrollModifiers(s_defaultPageScrollModifiers)
{
    static const int modifiersType = qRegisterMetaType<Qt::KeyboardModifiers>("Qt::KeyboardModifiers");
    Q_UNUSED(modifiersType)

    m_filterItem->setEnabled(false);
    // The filter stays installed for good; enabling and disabling the item is what switches it,
    // since eventFilter() ignores disabled items.
    m_filterItem->installEventFilter(this);

    QStyleHints *styleHints = QGuiApplication::styleHints();
    // Both step sizes start at the system default and follow it until they are set explicitly.
    m_defaultStepSize = s_pixelsPerWheelLine * styleHints->wheelScrollLines();
    m_verticalStepSize = m_defaultStepSize;
    m_horizontalStepSize = m_defaultStepSize;

    m_wheelScrollingTimer.setSingleShot(true);
    m_wheelScrollingTimer.setInterval(s_wheelScrollingInterval);
    connect(&m_wheelScrollingTimer, &QTimer::timeout, this, [this] {
        setWheelScrolling(false);
    });

    // QML gets the event object through wheel() but never owns it.
    QQmlEngine::setObjectOwnership(&m_wheelEvent, QQmlEngine::CppOwnership);

    // No start value is set here or later, so each run starts from the contentY of that moment.
    m_yScrollAnimation.setPropertyName("contentY"_ba);
    m_yScrollAnimation.setEasingCurve(QEasingCurve::OutCubic);

    connect(styleHints, &QStyleHints::wheelScrollLinesChanged, this, &WheelHandler::updateDefaultStepSize);
}

WheelHandler::~WheelHandler()
{
    // The filter item has no QObject parent, and the visual parent it gets in setTarget() does not
    // own it, so it must be deleted here.
    delete m_filterItem;
}

QQuickItem *WheelHandler::target() const
{
    return m_flickable;
}

// Moves the event filter, the filter item, the animation and the scroll bar bindings from the old
// target to the new one. Null detaches everything. An item that is not a Flickable is refused with
// a warning, and the previous target stays in place without a signal.
void WheelHandler::setTarget(QQuickItem *target)
{
    if (m_flickable == target) {
        return;
    }
    if (target && !target->inherits("QQuickFlickable")) {
        qmlWarning(this) << "target must be a QQuickFlickable";
        return;
    }

    if (m_flickable) {
        m_flickable->removeEventFilter(this);
        if (m_filterItem) {
            // Removes the two size connections made below: they use the filter item as context
            // object, which makes it their receiver. Left in place, the old target would go on
            // resizing the item.
            disconnect(m_flickable, nullptr, m_filterItem, nullptr);
        }
        disconnect(m_flickable, &QQuickItem::parentChanged, this, &WheelHandler::_k_rebindScrollBars);
    }

    m_flickable = target;
    if (m_filterItem) {
        m_filterItem->setParentItem(target);
    }
    // QPropertyAnimation refuses to change its target while running, so it has to stop first.
    if (m_yScrollAnimation.targetObject()) {
        m_yScrollAnimation.stop();
    }
    m_yScrollAnimation.setTargetObject(target);

    if (target) {
        target->installEventFilter(this);
        if (m_filterItem) {
            if (QQuickItem *contentItem = itemProperty(target, "contentItem")) {
                // Puts the filter item above the content, so that it gets wheel events before the
                // items inside. stackAfter() works between siblings, which is why the parent is
                // set earlier.
                m_filterItem->stackAfter(contentItem);
            }
            m_filterItem->setSize(target->size());
            WheelFilterItem *filterItem = m_filterItem;
            connect(target, &QQuickItem::widthChanged, filterItem, [filterItem, target] {
                filterItem->setWidth(target->width());
            });
            connect(target, &QQuickItem::heightChanged, filterItem, [filterItem, target] {
                filterItem->setHeight(target->height());
            });
        }
    }

    // Runs after m_flickable has changed, because the bars are looked up from it; with a null
    // target it releases the old bars. Listeners to targetChanged() then find the bindings
    // complete.
    _k_rebindScrollBars();

    Q_EMIT targetChanged();
}

qreal WheelHandler::verticalStepSize() const
{
    return m_verticalStepSize;
}

// Zero returns the step to the system default; NaN and infinity are refused and leave the current
// step as it is.
void WheelHandler::setVerticalStepSize(qreal stepSize)
{
    if (!acceptStepSize(stepSize, "verticalStepSize")) {
        return;
    }
    // Set before the comparison, so that assigning the current value also pins it. With a default
    // of 60, setting 60 sends no signal, but a later default of 100 leaves the step at 60.
    m_explicitVerticalStep = true;
    if (qFuzzyCompare(m_verticalStepSize, stepSize)) {
        return;
    }
    if (qFuzzyIsNull(stepSize)) {
        resetVerticalStepSize();
        return;
    }
    m_verticalStepSize = stepSize;
    Q_EMIT verticalStepSizeChanged();
}

// Gives up any explicit value, so the step follows later changes of the system setting again.
void WheelHandler::resetVerticalStepSize()
{
    m_explicitVerticalStep = false;
    if (qFuzzyCompare(m_verticalStepSize, m_defaultStepSize)) {
        return;
    }
    m_verticalStepSize = m_defaultStepSize;
    Q_EMIT verticalStepSizeChanged();
}

qreal WheelHandler::horizontalStepSize() const
{
    return m_horizontalStepSize;
}

// Works as setVerticalStepSize() does, with an explicit flag of its own, so one axis can be fixed
// while the other follows the system.
void WheelHandler::setHorizontalStepSize(qreal stepSize)
{
    if (!acceptStepSize(stepSize, "horizontalStepSize")) {
        return;
    }
    m_explicitHorizontalStep = true;
    if (qFuzzyCompare(m_horizontalStepSize, stepSize)) {
        return;
    }
    if (qFuzzyIsNull(stepSize)) {
        resetHorizontalStepSize();
        return;
    }
    m_horizontalStepSize = stepSize;
    Q_EMIT horizontalStepSizeChanged();
}

void WheelHandler::resetHorizontalStepSize()
{
    m_explicitHorizontalStep = false;
    if (qFuzzyCompare(m_horizontalStepSize, m_defaultStepSize)) {
        return;
    }
    m_horizontalStepSize = m_defaultStepSize;
    Q_EMIT horizontalStepSizeChanged();
}

// A step size that is not a number would scroll straight to the top.
bool WheelHandler::acceptStepSize(qreal stepSize, const char *property)
{
    if (std::isfinite(stepSize)) {
        return true;
    }
    qmlWarning(this) << property << " must be a finite number";
    return false;
}

// Keeps the new default even when both steps are explicit, because a later reset has to return to
// the current system value. Each signal is sent just when its step really changes.
void WheelHandler::updateDefaultStepSize(int wheelScrollLines)
{
    m_defaultStepSize = s_pixelsPerWheelLine * wheelScrollLines;
    if (!m_explicitVerticalStep && !qFuzzyCompare(m_verticalStepSize, m_defaultStepSize)) {
        m_verticalStepSize = m_defaultStepSize;
        Q_EMIT verticalStepSizeChanged();
    }
    if (!m_explicitHorizontalStep && !qFuzzyCompare(m_horizontalStepSize, m_defaultStepSize)) {
        m_horizontalStepSize = m_defaultStepSize;
        Q_EMIT horizontalStepSizeChanged();
    }
}

Qt::KeyboardModifiers WheelHandler::pageScrollModifiers() const
{
    return m_pageScrollModifiers;
}

void WheelHandler::setPageScrollModifiers(Qt::KeyboardModifiers modifiers)
{
    if (m_pageScrollModifiers == modifiers) {
        return;
    }
    m_pageScrollModifiers = modifiers;
    Q_EMIT pageScrollModifiersChanged();
}

void WheelHandler::resetPageScrollModifiers()
{
    setPageScrollModifiers(s_defaultPageScrollModifiers);
}

bool WheelHandler::filterMouseEvents() const
{
    return m_filterMouseEvents;
}

void WheelHandler::setFilterMouseEvents(bool enabled)
{
    if (m_filterMouseEvents == enabled) {
        return;
    }
    m_filterMouseEvents = enabled;
    Q_EMIT filterMouseEventsChanged();
}

bool WheelHandler::keyNavigationEnabled() const
{
    return m_keyNavigationEnabled;
}

void WheelHandler::setKeyNavigationEnabled(bool enabled)
{
    if (m_keyNavigationEnabled == enabled) {
        return;
    }
    m_keyNavigationEnabled = enabled;
    Q_EMIT keyNavigationEnabledChanged();
}

bool WheelHandler::blockTargetWheel() const
{
    return m_blockTargetWheel;
}

void WheelHandler::setBlockTargetWheel(bool block)
{
    if (m_blockTargetWheel == block) {
        return;
    }
    m_blockTargetWheel = block;
    Q_EMIT blockTargetWheelChanged();
}

bool WheelHandler::scrollFlickableTarget() const
{
    return m_scrollFlickableTarget;
}

void WheelHandler::setScrollFlickableTarget(bool scroll)
{
    if (m_scrollFlickableTarget == scroll) {
        return;
    }
    m_scrollFlickableTarget = scroll;
    Q_EMIT scrollFlickableTargetChanged();
}

// A negative step stands for the configured step size; zero, NaN and infinity scroll nothing. The
// distance is passed as a pixel delta without modifiers, so that neither the Alt swap nor page
// scrolling applies to it. Returns whether scrollTargetBy() scrolled, which lets handleKey() pass
// a key on at the end of the content.
bool WheelHandler::scrollUp(qreal stepSize)
{
    if (qFuzzyIsNull(stepSize) || !std::isfinite(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = m_verticalStepSize;
    }
    return scrollTargetBy(QPointF(0, stepSize), QPointF(), Qt::NoModifier);
}

bool WheelHandler::scrollDown(qreal stepSize)
{
    if (qFuzzyIsNull(stepSize) || !std::isfinite(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = m_verticalStepSize;
    }
    // A negative delta increases contentY, as it is subtracted from the position.
    return scrollTargetBy(QPointF(0, -stepSize), QPointF(), Qt::NoModifier);
}

// Horizontal steps are whole pixels.
bool WheelHandler::scrollLeft(qreal stepSize)
{
    if (qFuzzyIsNull(stepSize) || !std::isfinite(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = m_horizontalStepSize;
    }
    // A step of 10.7 scrolls by 10. A step of 0.5 becomes 0, and scrollTargetBy() returns false
    // for such an empty delta.
    return scrollTargetBy(QPointF(std::trunc(stepSize), 0), QPointF(), Qt::NoModifier);
}

bool WheelHandler::scrollRight(qreal stepSize)
{
    if (qFuzzyIsNull(stepSize) || !std::isfinite(stepSize)) {
        return false;
    }
    if (stepSize < 0) {
        stepSize = m_horizontalStepSize;
    }
    return scrollTargetBy(QPointF(std::trunc(-stepSize), 0), QPointF(), Qt::NoModifier);
}

// Called by the QML engine before the bindings are set. An object made without an engine returns
// early, and scrollTargetBy() then sets contentY without animation.
void WheelHandler::classBegin()
{
    m_engine = qmlEngine(this);
    if (!m_engine) {
        return;
    }
    m_units = m_engine->singletonInstance<Tessaryn::Platform::Units *>("org.vyx.tessaryn.platform"_L1, "Units"_L1);
    m_settings = m_engine->singletonInstance<Tessaryn::Platform::Settings *>("org.vyx.tessaryn.platform"_L1, "Settings"_L1);
    // Called once by hand, since the signals connected below report later changes alone.
    updateScrollAnimationDuration();
    if (m_units) {
        connect(m_units, &Tessaryn::Platform::Units::longDurationChanged, this, &WheelHandler::updateScrollAnimationDuration);
    }
    if (m_settings) {
        connect(m_settings, &Tessaryn::Platform::Settings::smoothScrollChanged, this, &WheelHandler::updateScrollAnimationDuration);
    }
}

void WheelHandler::componentComplete()
{
}

// Smooth scrolling needs both singletons and the user's setting. Otherwise the duration is 0, and
// the animation reaches its end value as soon as it starts, so scrollTargetBy() needs no case for
// it.
void WheelHandler::updateScrollAnimationDuration()
{
    const bool smooth = m_units && m_settings && m_settings->smoothScroll();
    // QVariantAnimation rejects a negative duration and would keep the old one.
    m_yScrollAnimation.setDuration(smooth ? qMax(0, m_units->longDuration()) : 0);
}

// Looks up the bars afresh and moves the event filters to them. The flickable's own bar wins; a
// missing one is taken from the enclosing ScrollView, for each direction separately. With its own
// vertical bar alone, the flickable therefore keeps that one and uses the view's horizontal bar.
// Calling it repeatedly is harmless, as unchanged bars are left alone.
void WheelHandler::_k_rebindScrollBars()
{
    AttachedScrollBars flickableBars;
    AttachedScrollBars viewBars;
    if (m_flickable) {
        flickableBars = attachedScrollBars(m_flickable);
        QQuickItem *parent = m_flickable->parentItem();
        if (parent && parent->inherits("QQuickScrollView")) {
            viewBars = attachedScrollBars(parent);
        }
    }

    QQuickItem *vertical = flickableBars.vertical ? flickableBars.vertical : viewBars.vertical;
    // The attached object has to come from the same source as the bar, because its change signal
    // is what reports a replacement of that bar.
    QObject *verticalAttached = flickableBars.vertical ? flickableBars.attached : viewBars.attached;
    QQuickItem *horizontal = flickableBars.horizontal ? flickableBars.horizontal : viewBars.horizontal;
    QObject *horizontalAttached = flickableBars.horizontal ? flickableBars.attached : viewBars.attached;

    // Moving the flickable into or out of a scroll view changes which bars
    // it gets, unless it has both of its own.
    if (m_flickable) {
        if (flickableBars.vertical && flickableBars.horizontal) {
            disconnect(m_flickable, &QQuickItem::parentChanged, this, &WheelHandler::_k_rebindScrollBars);
        } else {
            // This slot runs again at every rebinding; without UniqueConnection, each run would
            // add a further call per parent change.
            connect(m_flickable, &QQuickItem::parentChanged, this, &WheelHandler::_k_rebindScrollBars, Qt::UniqueConnection);
        }
    }

    if (vertical != m_verticalScrollBar) {
        if (m_verticalScrollBar) {
            m_verticalScrollBar->removeEventFilter(this);
        }
        disconnect(m_verticalChangedConnection);
        m_verticalScrollBar = vertical;
        if (vertical) {
            vertical->installEventFilter(this);
            // Connected by name, as the attached type is not available at compile time. Renaming
            // the slot would therefore fail at run time, not in the build.
            m_verticalChangedConnection = connect(verticalAttached, SIGNAL(verticalChanged()), this, SLOT(_k_rebindScrollBars()));
        }
    }

    if (horizontal != m_horizontalScrollBar) {
        if (m_horizontalScrollBar) {
            m_horizontalScrollBar->removeEventFilter(this);
        }
        disconnect(m_horizontalChangedConnection);
        m_horizontalScrollBar = horizontal;
        if (horizontal) {
            horizontal->installEventFilter(this);
            m_horizontalChangedConnection = connect(horizontalAttached, SIGNAL(horizontalChanged()), this, SLOT(_k_rebindScrollBars()));
        }
    }
}

// Set by property name, because the bars are known here as plain items.
void WheelHandler::setScrollBarsInteractive(bool interactive)
{
    if (m_verticalScrollBar) {
        m_verticalScrollBar->setProperty("interactive", interactive);
    }
    if (m_horizontalScrollBar) {
        m_horizontalScrollBar->setProperty("interactive", interactive);
    }
}

void WheelHandler::setWheelScrolling(bool wheelScrolling)
{
    if (m_wheelScrolling == wheelScrolling) {
        if (wheelScrolling) {
            m_wheelScrollingTimer.start();
        }
        return;
    }
    m_wheelScrolling = wheelScrolling;
    if (m_filterItem) {
        m_filterItem->setEnabled(wheelScrolling);
    }
}

// Moves the target by the given deltas, where positive values lead towards the start of the
// content. Pixels take precedence over angles unless a page modifier is held; then the angle alone
// counts. Returns false without a target, with two empty deltas or when no position changes.
bool WheelHandler::scrollTargetBy(QPointF pixelDelta, QPointF angleDelta, Qt::KeyboardModifiers modifiers)
{
    QQuickItem *flickable = m_flickable;
    if (!flickable || (pixelDelta.isNull() && angleDelta.isNull())) {
        return false;
    }

    const qreal width = flickable->width();
    const qreal height = flickable->height();
    const qreal contentWidth = realProperty(flickable, "contentWidth");
    const qreal contentHeight = realProperty(flickable, "contentHeight");
    const qreal contentX = realProperty(flickable, "contentX");
    const qreal contentY = realProperty(flickable, "contentY");
    const qreal topMargin = realProperty(flickable, "topMargin");
    const qreal bottomMargin = realProperty(flickable, "bottomMargin");
    const qreal leftMargin = realProperty(flickable, "leftMargin");
    const qreal rightMargin = realProperty(flickable, "rightMargin");
    const qreal originX = realProperty(flickable, "originX");
    const qreal originY = realProperty(flickable, "originY");
    const QQuickWindow *window = flickable->window();
    // An item outside a window has no ratio of its own, so the application's stands in.
    const qreal ratio = window ? window->devicePixelRatio() : qGuiApp->devicePixelRatio();

    qreal horizontalPixels = pixelDelta.x();
    qreal horizontalAngle = angleDelta.x();
    qreal verticalPixels = pixelDelta.y();
    qreal verticalAngle = angleDelta.y();
    // Alt turns a vertical wheel into a horizontal one; X11 does that itself.
    if (modifiers.testFlag(Qt::AltModifier) && QGuiApplication::platformName() != "xcb"_L1) {
        std::swap(horizontalPixels, verticalPixels);
        std::swap(horizontalAngle, verticalAngle);
    }
    const bool pageScroll = (modifiers & m_pageScrollModifiers) != Qt::NoModifier;

    bool changed = false;

    const qreal viewWidth = width - leftMargin - rightMargin;
    // Also guarantees minX < maxX below, as their difference is contentWidth - viewWidth; qBound()
    // needs the bounds in order.
    if (contentWidth > viewWidth) {
        const qreal notches = horizontalAngle / s_notch;
        qreal change;
        if (pageScroll) {
            // Margins wider than the item make viewWidth negative, which would turn the bounds of
            // qBound() around.
            const qreal page = qMax<qreal>(0, viewWidth);
            // One event moves a page at most: in a view of 400 pixels, half a notch gives 200, and
            // two notches give 400 instead of 800.
            change = qBound(-page, page * notches, page);
        } else if (horizontalPixels != 0) {
            change = horizontalPixels;
        } else {
            change = notches * m_horizontalStepSize;
        }
        // The margins extend the range at both ends. With origin 0, margins of 10, width 400 and a
        // content of 1000, contentX runs from -10 to 610.
        const qreal minX = originX - leftMargin;
        const qreal maxX = contentWidth + rightMargin + originX - width;
        const qreal newX = roundToDevicePixels(qBound(minX, contentX - change, maxX), ratio);
        // Unchanged when already at the edge; the caller then learns that nothing moved, and the
        // event can go elsewhere.
        if (newX != contentX) {
            flickable->setProperty("contentX", newX);
            changed = true;
        }
    }

    const qreal viewHeight = height - topMargin - bottomMargin;
    // Written as a negation so that a NaN height also ends here. The horizontal result must still
    // be returned, since contentX may have moved already.
    if (!(contentHeight > viewHeight)) {
        return changed;
    }

    const qreal notches = verticalAngle / s_notch;
    qreal change;
    if (pageScroll) {
        const qreal page = qMax<qreal>(0, viewHeight);
        change = qBound(-page, page * notches, page);
    } else if (verticalPixels != 0) {
        change = verticalPixels;
    } else {
        change = notches * m_verticalStepSize;
    }

    // Quickly repeated steps add up from where the running animation ends.
    qreal base = contentY;
    // With a step of 60, a first notch down from 0 aims at 60. If the second arrives at 25, it
    // aims at 120; counting from contentY would give 85 and lose distance.
    if (m_yScrollAnimation.state() == QAbstractAnimation::Running) {
        m_yScrollAnimation.stop();
        base = m_yScrollAnimation.endValue().toReal();
    }

    const qreal minY = originY - topMargin;
    const qreal maxY = contentHeight + bottomMargin + originY - height;
    const qreal newY = roundToDevicePixels(qBound(minY, base - change, maxY), ratio);
    if (newY == contentY) {
        return changed;
    }

    // Touchpads send many small deltas, which the content should follow directly instead of
    // restarting an animation for each.
    if (m_touchInput || !m_engine) {
        flickable->setProperty("contentY", newY);
    } else {
        m_yScrollAnimation.setEndValue(newY);
        m_yScrollAnimation.start();
    }
    return true;
}

// Returns true to keep the event from the target. The order matters: QML handlers see the event
// before any scrolling and can prevent it by accepting it.
bool WheelHandler::handleWheel(QWheelEvent *event)
{
    // A wheel event gives the bars back the interactivity that TouchBegin takes away.
    if (m_filterMouseEvents) {
        setScrollBarsInteractive(true);
    }

    // Fractions of a notch come from touchpads.
    const int verticalAngle = event->angleDelta().y();
    // An angle of 120 or -240 is whole notches and counts as a mouse wheel; 45 leaves a remainder
    // and counts as touch input.
    m_touchInput = verticalAngle != 0 && verticalAngle % QWheelEvent::DefaultDeltasPerStep != 0;

    // Some platforms repeat the angle delta as pixel delta: that is no
    // pixel information.
    if (event->pixelDelta() == event->angleDelta()) {
        const QWheelEvent withoutPixels(event->position(), event->globalPosition(), QPoint(), event->angleDelta(), event->buttons(),
                                        event->modifiers(), event->phase(), event->inverted(), event->source(),
                                        QPointingDevice::primaryPointingDevice());
        m_wheelEvent.fillFromWheelEvent(withoutPixels);
    } else {
        m_wheelEvent.fillFromWheelEvent(*event);
    }

    Q_EMIT wheel(&m_wheelEvent);

    if (m_wheelEvent.isAccepted()) {
        return true;
    }

    bool scrolled = false;
    if (m_scrollFlickableTarget) {
        const QPointF angleDelta = m_wheelEvent.angleDelta();
        // scrollTargetBy() would prefer pixels to angles, so they are handed over just when there
        // is no angle to use.
        const QPointF pixelDelta = angleDelta.isNull() ? m_wheelEvent.pixelDelta() : QPointF();
        scrolled = scrollTargetBy(pixelDelta, angleDelta, Qt::KeyboardModifiers(m_wheelEvent.modifiers()));
    }
    // When nothing moved, as at the end of the content, the filter item is disabled and inner
    // items can receive the wheel again.
    setWheelScrolling(scrolled);

    const bool synthesized = event->source() != Qt::MouseEventNotSynthesized;
    // Synthesized events with pixel deltas are consumed even at the edge, so that the Flickable
    // does not act on them itself.
    return scrolled || m_blockTargetWheel || (synthesized && !event->pixelDelta().isNull());
}

// Returns whether the key scrolled; otherwise it goes on to the target. Alt selects the horizontal
// axis for the page, Home and End keys, and is not passed on, since scrollTargetBy() would swap
// the axes a second time.
bool WheelHandler::handleKey(const QKeyEvent *event)
{
    QQuickItem *flickable = m_flickable;
    if (!flickable) {
        return false;
    }
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    const auto availableWidth = [flickable] {
        return flickable->width() - realProperty(flickable, "leftMargin") - realProperty(flickable, "rightMargin");
    };
    const auto availableHeight = [flickable] {
        return flickable->height() - realProperty(flickable, "topMargin") - realProperty(flickable, "bottomMargin");
    };

    switch (event->key()) {
    case Qt::Key_Up:
        return scrollTargetBy(QPointF(0, m_verticalStepSize), QPointF(), Qt::NoModifier);
    case Qt::Key_Down:
        return scrollTargetBy(QPointF(0, -m_verticalStepSize), QPointF(), Qt::NoModifier);
    case Qt::Key_Left:
        // Goes through scrollLeft() rather than straight to scrollTargetBy() to get the truncation
        // to whole pixels.
        return scrollLeft();
    case Qt::Key_Right:
        return scrollRight();
    case Qt::Key_PageUp:
        // If the margins exceed the item, the available size is negative, and the scroll methods
        // use the configured step instead.
        return alt ? scrollLeft(availableWidth()) : scrollUp(availableHeight());
    case Qt::Key_PageDown:
        return alt ? scrollRight(availableWidth()) : scrollDown(availableHeight());
    case Qt::Key_Home:
        // The full content size is at least as far as any position can be from the edge, and
        // clamping does the rest: from 600 in a content of 1000, Home computes -400 and stops at
        // 0.
        return alt ? scrollLeft(realProperty(flickable, "contentWidth")) : scrollUp(realProperty(flickable, "contentHeight"));
    case Qt::Key_End:
        return alt ? scrollRight(realProperty(flickable, "contentWidth")) : scrollDown(realProperty(flickable, "contentHeight"));
    default:
        return false;
    }
}

// Serves the target, the filter item and both bars; true stops the event from reaching the watched
// object.
bool WheelHandler::eventFilter(QObject *watched, QEvent *event)
{
    auto *item = qobject_cast<QQuickItem *>(watched);
    // This is what makes the disabled filter item inert; a disabled target is not scrolled either.
    if (!item || !item->isEnabled()) {
        return false;
    }

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const bool fromMouse = static_cast<QMouseEvent *>(event)->source() == Qt::MouseEventNotSynthesized;
        // Presses synthesized from touch count as touch, so vertical scrolling after them is not
        // animated.
        m_touchInput = !fromMouse;
        if (m_filterMouseEvents && fromMouse) {
            setScrollBarsInteractive(true);
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // Pointer activity ends wheel scrolling, so that the filter item no longer covers the
        // items below it.
        setWheelScrolling(false);
        // A real mouse does not drag the content.
        const bool fromMouse = static_cast<QMouseEvent *>(event)->source() == Qt::MouseEventNotSynthesized;
        // Limited to the target itself: swallowing these events on a scroll bar would make its
        // handle impossible to drag.
        return m_filterMouseEvents && fromMouse && item == m_flickable;
    }
    case QEvent::KeyPress:
        return m_keyNavigationEnabled && handleKey(static_cast<QKeyEvent *>(event));
    case QEvent::Wheel:
        return handleWheel(static_cast<QWheelEvent *>(event));
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        if (m_filterMouseEvents && m_touchInput && (item == m_verticalScrollBar || item == m_horizontalScrollBar)) {
            setScrollBarsInteractive(true);
        }
        return false;
    case QEvent::TouchBegin:
        m_touchInput = true;
        if (m_filterMouseEvents) {
            // Leaves dragging to the content while fingers are in use; a real mouse press or a
            // wheel event reverses it.
            setScrollBarsInteractive(false);
        }
        return false;
    case QEvent::TouchEnd:
        m_touchInput = false;
        return false;
    default:
        return false;
    }
}

#include "moc_wheelhandler.cpp"
