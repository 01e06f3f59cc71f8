/*
 * Checks how ToolBarLayout chooses, places and hides the items of its actions. A QML fixture
 * supplies the three components, and actions are written as short recipes, so that a row, what it
 * shows and what it hides are plain strings to compare. After a change a test calls polish(),
 * which waits for the layout's pass, then reads shownItems(), hiddenNames() and the published
 * sizes. A second implementation of the overflow rules, referenceLayout(), gives the expected
 * result for random and for very long rows. Tests of asynchronous creation use an incubation
 * controller that they drive step by step.
 */
#include <QElapsedTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include "displayhint.h"
#include "toolbarlayout.h"

using namespace Qt::StringLiterals;

namespace
{
// The layout with items of fixed sizes, read from each action. The more
// button is 20 × 10 unless the root's properties say otherwise.
constexpr auto fixture = R"(
import QtQuick
import org.vyx.tessaryn.layouts

Item {
    id: root
    property int created: 0
    property real moreWidth: 20
    property real moreHeight: 10
    readonly property ToolBarLayout layout: toolBar

    property Component actionComponent: Component {
        QtObject {
            property bool visible: true
            property int displayHint: DisplayHint.NoPreference
            property real fullWidth: 30
            property real iconWidth: 10
            property real fullHeight: 10
            property real iconHeight: 10
        }
    }
    property Component fullComponent: Component {
        Item {
            objectName: "full"
            // The action never changes, so this shows what the first
            // evaluation saw.
            readonly property QtObject actionAtStart: ToolBarLayout.action
            implicitWidth: ToolBarLayout.action.fullWidth ?? 30
            implicitHeight: ToolBarLayout.action.fullHeight ?? 10
            Component.onCompleted: root.created++
        }
    }
    property Component iconComponent: Component {
        Item {
            objectName: "icon"
            implicitWidth: ToolBarLayout.action.iconWidth ?? 10
            implicitHeight: ToolBarLayout.action.iconHeight ?? 10
            Component.onCompleted: root.created++
        }
    }
    property Component moreComponent: Component {
        Item {
            objectName: "more"
            implicitWidth: root.moreWidth
            implicitHeight: root.moreHeight
        }
    }

    ToolBarLayout {
        id: toolBar
        width: 100
        height: 10
        fullDelegate: root.fullComponent
        iconDelegate: root.iconComponent
        moreButton: root.moreComponent
    }
}
)";

// Incubates only when the test steps it.
class SteppedIncubationController : public QQmlIncubationController
{
};

// Passing true makes the attached object when item has none yet, so a child that never used
// ToolBarLayout, such as the more button, gives null through action() and not through a failed
// lookup.
QObject *attachedAction(QQuickItem *item)
{
    auto *attached = qobject_cast<ToolBarLayoutAttached *>(qmlAttachedPropertiesObject<ToolBarLayout>(item, true));
    return attached ? attached->action() : nullptr;
}

// The overflow decisions of one measurement, written out plainly: every
// walk back visits each earlier action. Left-aligned, left to right.
struct ReferenceAction {
    QString name;
    qreal fullWidth = 0;
    qreal iconWidth = 0;
    bool iconOnly = false;
    bool keepVisible = false;
    bool alwaysHide = false;
    bool visible = true;
};

struct ReferenceRow {
    // The same notation as shownItems() and hiddenNames(): "a@0 b@30i" for the shown actions with
    // their x, then the hidden names in the order in which they went.
    QString shown;
    QString hidden;
    qreal visibleWidth = 0;
};

// Works on indexes into distinct: order lists the places of the row and may name the same index
// twice, and both places then share one state. A first pass takes each action at its preferred
// size. Only when that is too wide does a second pass go from left to right and decide what
// shrinks or leaves, with cur as the width taken so far, spacing included. Positions come last.
ReferenceRow referenceLayout(const QList<ReferenceAction> &distinct, const QList<int> &order, qreal width, qreal spacing, qreal moreWidth)
{
    enum Shown { None, Full, Icon };
    QList<Shown> state(distinct.size(), None);
    QStringList hidden;
    const auto shownWidth = [&](int a) {
        return state[a] == Icon ? distinct[a].iconWidth : distinct[a].fullWidth;
    };
    // hidden grows in the order of the decisions, not of the row, so an action pushed out by a
    // later one comes after those that left before it.
    const auto overflow = [&](int a) {
        state[a] = None;
        hidden.append(distinct[a].name);
    };

    qreal total = 0;
    bool anyShown = false;
    for (int a : order) {
        const ReferenceAction &action = distinct[a];
        if (!action.visible) {
            // An invisible action is not hidden in the overflow sense: it takes no room and gets
            // no name in hidden, so it does not bring up the more button.
            state[a] = None;
        } else if (action.alwaysHide && !action.keepVisible) {
            overflow(a);
        } else {
            state[a] = action.iconOnly ? Icon : Full;
            total += shownWidth(a) + spacing;
            anyShown = true;
        }
    }
    // Each shown action has added a spacing behind it, one too many for the row. Without a shown
    // action there is none to take off, and the width would come out negative.
    const qreal implicitWidth = anyShown ? total - spacing : 0;
    // Room for the more button is kept only if an action that always hides has already made it
    // necessary. With width 115, spacing 5 and a button 20 wide, 90 remain and a row of exactly 90
    // fits; at 114 it does not.
    const qreal reserve = hidden.isEmpty() ? 0 : moreWidth + spacing;
    qreal occupied = implicitWidth;
    if (implicitWidth > width - reserve) {
        // From here on something is expected to leave, so the button's room comes off even when
        // hidden is still empty. A row 100 wide in a width of 99 thus has only 79 to share out.
        const qreal available = width - (moreWidth + spacing);
        qsizetype firstOverflow = -1;
        qreal cur = 0;
        for (qsizetype i = 0; i < order.size(); ++i) {
            const int a = order[i];
            const ReferenceAction &action = distinct[a];
            // Tries the full item before the icon and records the choice in state. When neither
            // fits, state is left as it was and the caller goes on making room.
            const auto fitsNow = [&] {
                if (!action.iconOnly && cur + action.fullWidth <= available) {
                    state[a] = Full;
                    return true;
                }
                if (cur + action.iconWidth <= available) {
                    state[a] = Icon;
                    return true;
                }
                return false;
            };
            // Called on the spot, so that a return ends the decision about this action but still
            // reaches the step that adds its width to cur.
            [&] {
                if (state[a] == None) {
                    return;
                }
                // The comparison is strict: an ordinary action that would fill the room exactly
                // leaves. And once an ordinary action has overflowed, no later one stays just
                // because it is narrow enough: with widths a=50 b=40 c=10 in a room of 79, b goes
                // and c follows.
                if (cur + shownWidth(a) < available && (firstOverflow < 0 || firstOverflow > i)) {
                    return;
                }
                // An ordinary action leaves without trying its icon, and the first to do so marks
                // the point after which the others follow.
                if (!action.keepVisible) {
                    overflow(a);
                    if (firstOverflow < 0) {
                        firstOverflow = i;
                    }
                    return;
                }
                // The icon comes before pushing anything out. After an overflow it is taken even
                // where the full item would fit: k=10/5 behind a row of 50 in a room of 79 becomes
                // an icon, 55 in all.
                if (cur + action.iconWidth <= available) {
                    state[a] = Icon;
                    return;
                }
                // Pushes out ordinary actions from the nearest back to the first, trying again
                // after each. For a=20 b=20 c=30 k=60/50 in a room of 79, cur is 70. Without c it
                // is 40 and the icon would reach 90; without b it is 20 and the icon reaches 70,
                // so k stays as an icon and hidden reads "c b".
                for (qsizetype j = i - 1; j >= 0; --j) {
                    const int e = order[j];
                    if (state[e] == None || distinct[e].keepVisible) {
                        continue;
                    }
                    cur -= shownWidth(e) + spacing;
                    overflow(e);
                    if (fitsNow()) {
                        return;
                    }
                }
                // Catches an exact fit that the strict test above refused, when the icon is wider
                // than the full item. With full 30, icon 40 and a room of 30, the icon does not
                // fit and a first action has nothing to push out, but the full item may stay.
                if (cur + shownWidth(a) <= available) {
                    return;
                }
                // Now the earlier actions that are to stay visible shrink to their icons, again
                // from the nearest back. For k=50/20 l=50/30 in a room of 79, k gives back 30, cur
                // falls from 50 to 20 and l keeps its full 50.
                for (qsizetype j = i - 1; j >= 0; --j) {
                    const int e = order[j];
                    if (state[e] == None || !distinct[e].keepVisible) {
                        continue;
                    }
                    cur -= shownWidth(e) - distinct[e].iconWidth;
                    state[e] = Icon;
                    if (fitsNow()) {
                        return;
                    }
                }
                if (cur + shownWidth(a) <= available) {
                    return;
                }
                // Even an action that is to stay visible goes when nothing more can be freed.
                // firstOverflow is left alone here, so later actions may still show: k=80/40 in a
                // room of 30 leaves, and b=10 behind it stands at 0.
                overflow(a);
            }();
            if (state[a] != None) {
                cur += shownWidth(a) + spacing;
            }
        }
        // Takes off the spacing behind the last shown action. When nothing shows, cur is zero and
        // has no spacing in it.
        occupied = qFuzzyIsNull(cur) ? cur : cur - spacing;
    }

    // Each place of an action listed twice moves its items, so they end at
    // its last place.
    QList<qreal> positions(distinct.size(), 0);
    qreal x = 0;
    for (int a : order) {
        if (state[a] != None) {
            positions[a] = x;
            x += shownWidth(a) + spacing;
        }
    }
    ReferenceRow row;
    QStringList shown;
    // In the order of distinct, not of the row, because the tests hand shownItems() each action
    // once and in that same order.
    for (int a = 0; a < distinct.size(); ++a) {
        if (state[a] != None) {
            shown.append(u"%1@%2%3"_s.arg(distinct[a].name).arg(positions[a]).arg(state[a] == Icon ? u"i"_s : QString()));
        }
    }
    row.shown = shown.join(u' ');
    row.hidden = hidden.join(u' ');
    // The more button adds its width whenever something is hidden, and a spacing only if there is
    // a row to keep apart from it: with spacing 5, an always hidden action alone gives 20, not 25.
    row.visibleWidth = occupied + (hidden.isEmpty() ? 0 : moreWidth + (occupied > 0 ? spacing : 0));
    return row;
}
}

class ToolBarLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void overflow_data();
    void overflow();
    void overflowMatchesPlainWalk();
    void linearInActions();
    void startPosition_data();
    void startPosition();
    void heightModes();
    void implicitHeight();
    void remeasuresOnWidthChange();

    void asynchronousIncubation();
    void reusesItemsWithinPurgeDelay();
    void emptiedList();
    void destroyedAction();
    void destroyedWhileIncubating();
    void replacedWhileIncubating();
    void erasedDelegatesAreNotArranged();

    void actionsByPropertyName();
    void displayComponent();
    void sameActionTwice();
    void listOperations();
    void layoutDecidesVisibility();
    void componentChanges();
    void minimumWidth();
    void missingComponents();
    void unusualSizes();
    void delegateError();
    void signalsPerPass();
    void registration();

private:
    void createFixture(bool stepped = false);
    bool polish();
    // "a=30/10:IK": name, full and icon width, hints (I icon only,
    // K keep visible, H always hide, - invisible).
    QObject *makeAction(const QString &recipe);
    QList<QObject *> makeActions(const QString &recipes);
    void setActions(const QList<QObject *> &actions);
    QQuickItem *itemOf(QObject *action, const QString &kind) const;
    QQuickItem *moreItem() const;
    QList<QQuickItem *> itemsOf(QObject *action) const;
    // The shown items in action order: "a@0 b@30i" (i: the icon item).
    QString shownItems(const QList<QObject *> &actions) const;
    QString hiddenNames() const;
    bool laidOut() const;
    void stepIncubation(const std::function<void()> &whileIncubating = {});

    // Declared so that destruction in reverse order takes the items first, then the window, the
    // engine and last the controller the engine uses. cleanup() keeps the same order. m_layout
    // points into the tree of m_root and owns nothing.
    std::unique_ptr<SteppedIncubationController> m_controller;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
    ToolBarLayout *m_layout = nullptr;
};

void ToolBarLayoutTest::init()
{
    QTest::failOnWarning();
}

void ToolBarLayoutTest::cleanup()
{
    m_root.reset();
    m_layout = nullptr;
    m_window.reset();
    m_engine.reset();
    m_controller.reset();
}

void ToolBarLayoutTest::createFixture(bool stepped)
{
    m_engine = std::make_unique<QQmlEngine>();
    // The controller has to be set before the fixture's layout starts to make items. Without one,
    // the other tests find every item made after a single polish().
    if (stepped) {
        m_controller = std::make_unique<SteppedIncubationController>();
        m_engine->setIncubationController(m_controller.get());
    }
    QQmlComponent component(m_engine.get());
    component.setData(fixture, QUrl(u"qrc:/toolbarfixture.qml"_s));
    m_root.reset(qobject_cast<QQuickItem *>(component.create()));
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_layout = m_root->property("layout").value<ToolBarLayout *>();
    QVERIFY(m_layout);

    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(400, 100);
    // Sets the visual parent only; m_root goes on owning the item. Items are polished by their
    // window, so the window has to be shown and exposed before a test can wait for a pass.
    m_root->setParentItem(m_window->contentItem());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// False when the layout still has a pass pending after the time limit of qWaitForPolish(). Callers
// wrap it in QVERIFY so that a pass that never comes is not mistaken for an unchanged row.
bool ToolBarLayoutTest::polish()
{
    return QQuickTest::qWaitForPolish(m_layout);
}

QObject *ToolBarLayoutTest::makeAction(const QString &recipe)
{
    // Cuts a=30/10:IK into the name a, the sizes 30/10 and the flags IK. A recipe without a colon
    // gives empty flags, so no hints and a visible action. A name can hold neither an equals sign
    // nor a colon, nor a space, at which makeActions() splits.
    const QString name = recipe.section(u'=', 0, 0);
    const QString sizes = recipe.section(u'=', 1).section(u':', 0, 0);
    const QString flags = recipe.section(u':', 1);
    int hints = 0;
    hints |= flags.contains(u'I') ? int(DisplayHint::IconOnly) : 0;
    hints |= flags.contains(u'K') ? int(DisplayHint::KeepVisible) : 0;
    hints |= flags.contains(u'H') ? int(DisplayHint::AlwaysHide) : 0;

    auto *component = m_root->property("actionComponent").value<QQmlComponent *>();
    // The values are set before the object is complete, so nothing sees the action with its
    // defaults first. Heights are not part of a recipe: they stay 10 until a test sets them.
    QObject *action = component->createWithInitialProperties({
        {u"objectName"_s, name},
        {u"fullWidth"_s, sizes.section(u'/', 0, 0).toDouble()},
        {u"iconWidth"_s, sizes.section(u'/', 1, 1).toDouble()},
        {u"displayHint"_s, hints},
        {u"visible"_s, !flags.contains(u'-')},
    });
    // The root takes ownership, which frees the actions in cleanup(); a test may still delete one
    // earlier.
    action->setParent(m_root.get());
    return action;
}

QList<QObject *> ToolBarLayoutTest::makeActions(const QString &recipes)
{
    QList<QObject *> actions;
    for (const QString &recipe : recipes.split(u' ', Qt::SkipEmptyParts)) {
        actions.append(makeAction(recipe));
    }
    return actions;
}

// Clears and refills the list without waiting for a pass in between. An action that is in both the
// old and the new list is therefore out of it for a moment, and the tests rely on its items
// surviving that.
void ToolBarLayoutTest::setActions(const QList<QObject *> &actions)
{
    QQmlListReference list(m_layout, "actions");
    list.clear();
    for (QObject *action : actions) {
        list.append(action);
    }
}

// Needs both marks: the delegates name their items full or icon, and only the attached action says
// whose item it is. Null while that item does not exist.
QQuickItem *ToolBarLayoutTest::itemOf(QObject *action, const QString &kind) const
{
    const QList<QQuickItem *> children = m_layout->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == kind && attachedAction(child) == action) {
            return child;
        }
    }
    return nullptr;
}

QQuickItem *ToolBarLayoutTest::moreItem() const
{
    const QList<QQuickItem *> children = m_layout->childItems();
    for (QQuickItem *child : children) {
        // A prefix, because componentChanges() puts in a button named more2 to tell it from the
        // first.
        if (child->objectName().startsWith("more"_L1)) {
            return child;
        }
    }
    return nullptr;
}

QList<QQuickItem *> ToolBarLayoutTest::itemsOf(QObject *action) const
{
    QList<QQuickItem *> items;
    const QList<QQuickItem *> children = m_layout->childItems();
    for (QQuickItem *child : children) {
        if (attachedAction(child) == action) {
            items.append(child);
        }
    }
    return items;
}

// Looks at both items of each action, so if full and icon ever showed together, the action would
// appear twice and the comparison would fail.
QString ToolBarLayoutTest::shownItems(const QList<QObject *> &actions) const
{
    QStringList shown;
    for (QObject *action : actions) {
        QQuickItem *full = itemOf(action, u"full"_s);
        QQuickItem *icon = itemOf(action, u"icon"_s);
        if (full && full->isVisible()) {
            shown.append(u"%1@%2"_s.arg(action->objectName()).arg(full->x()));
        }
        if (icon && icon->isVisible()) {
            shown.append(u"%1@%2i"_s.arg(action->objectName()).arg(icon->x()));
        }
    }
    return shown.join(u' ');
}

QString ToolBarLayoutTest::hiddenNames() const
{
    QStringList names;
    const QList<QObject *> hidden = m_layout->hiddenActions();
    for (QObject *action : hidden) {
        names.append(action ? action->objectName() : u"null"_s);
    }
    return names.join(u' ');
}

// Whether any pass has placed something: an item or the more button shows,
// or a size has been published.
bool ToolBarLayoutTest::laidOut() const
{
    const QList<QQuickItem *> children = m_layout->childItems();
    const bool anyShown = std::any_of(children.cbegin(), children.cend(), [](QQuickItem *child) {
        return child->isVisible();
    });
    return anyShown || m_layout->implicitWidth() > 0 || m_layout->visibleWidth() > 0 || !m_layout->hiddenActions().isEmpty();
}

// Runs the pending creations in small steps, with a pass of the layout after each. whileIncubating
// is called only while something is still on its way, so its checks see an unfinished row. The
// limit of 1000 steps ends the loop if creation hangs.
void ToolBarLayoutTest::stepIncubation(const std::function<void()> &whileIncubating)
{
    for (int step = 0; m_controller->incubatingObjectCount() > 0; ++step) {
        QVERIFY2(step < 1000, "incubation does not end");
        m_controller->incubateFor(0);
        QVERIFY(polish());
        if (whileIncubating && m_controller->incubatingObjectCount() > 0) {
            whileIncubating();
        }
    }
    QVERIFY(polish());
}

void ToolBarLayoutTest::overflow_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<qreal>("visibleWidth");
    QTest::addColumn<qreal>("implicitWidth");

    // Once a row overflows, the room for it is the width less the button and one spacing.
    // visibleWidth is the shown row plus the same button and spacing; implicitWidth is the row as
    // if nothing had to leave, without the actions that always hide.
    const int left = Qt::AlignLeft;
    // The more button is 20 wide.
    QTest::newRow("exactly the width fits") << 100.0 << 0.0 << left << "a=30/10 b=30/10 c=40/10"
                                            << "a@0 b@30 c@60" << "" << 100.0 << 100.0;
    // 79 are left beside the button: a and b take 60, and c would reach 100. The 60 and the
    // button's 20 make 80.
    QTest::newRow("one pixel less overflows") << 99.0 << 0.0 << left << "a=30/10 b=30/10 c=40/10"
                                              << "a@0 b@30" << "c" << 80.0 << 100.0;
    QTest::newRow("exactly the width less the more button fits")
        << 115.0 << 5.0 << left << "a=30/10 b=30/10 h=50/10:H c=20/10" << "a@0 b@35 c@70" << "h" << 115.0 << 90.0;
    QTest::newRow("one pixel more overflows") << 114.0 << 5.0 << left << "a=30/10 b=30/10 h=50/10:H c=20/10"
                                              << "a@0 b@35" << "h c" << 90.0 << 90.0;
    QTest::newRow("icon only with room for the full item") << 200.0 << 0.0 << left << "a=50/20:I b=50/10"
                                                           << "a@0i b@20" << "" << 70.0 << 70.0;
    QTest::newRow("always hide alone shows the more button") << 200.0 << 5.0 << left << "h=40/10:H"
                                                             << "" << "h" << 20.0 << 0.0;
    QTest::newRow("keep visible wins over always hide") << 200.0 << 0.0 << left << "h=40/10:HK"
                                                        << "h@0" << "" << 40.0 << 40.0;
    QTest::newRow("invisible action takes no room") << 200.0 << 5.0 << left << "a=30/10:- b=40/10"
                                                    << "b@0" << "" << 40.0 << 40.0;
    QTest::newRow("only invisible actions") << 200.0 << 5.0 << left << "a=30/10:-" << "" << "" << 0.0 << 0.0;
    QTest::newRow("everything after the first overflow goes") << 99.0 << 0.0 << left << "a=50/10 b=40/10 c=10/5"
                                                              << "a@0" << "b c" << 70.0 << 100.0;
    QTest::newRow("keep visible after the overflow shows its icon")
        << 99.0 << 0.0 << left << "a=50/10 b=40/10 k=10/5:K" << "a@0 k@50i" << "b" << 75.0 << 100.0;
    QTest::newRow("keep visible pushes out the nearest action") << 99.0 << 0.0 << left << "a=30/10 b=30/10 k=40/30:K"
                                                                << "a@0 k@30" << "b" << 90.0 << 100.0;
    QTest::newRow("keep visible pushes out, then takes its icon")
        << 99.0 << 0.0 << left << "a=30/10 b=30/10 k=50/30:K" << "a@0 k@30i" << "b" << 80.0 << 110.0;
    QTest::newRow("keep visible pushes out several, nearest first")
        << 99.0 << 0.0 << left << "a=20/10 b=20/10 c=30/10 k=60/50:K" << "a@0 k@20i" << "c b" << 90.0 << 130.0;
    QTest::newRow("keep visible shrinks earlier keep visible actions")
        << 99.0 << 0.0 << left << "k=50/20:K l=50/30:K" << "k@0i l@20" << "" << 70.0 << 100.0;
    QTest::newRow("keep visible at index 0 as icon") << 50.0 << 0.0 << left << "k=80/20:K b=5/5"
                                                     << "k@0i b@20" << "" << 25.0 << 85.0;
    QTest::newRow("keep visible at index 0 that cannot fit") << 50.0 << 0.0 << left << "k=80/40:K b=10/5"
                                                             << "b@0" << "k" << 30.0 << 90.0;
    // The room is 50. a and b would fill it exactly, so b leaves; k behind a would reach 52, so a
    // goes as well. Hence b comes before a in the hidden list.
    QTest::newRow("icon only keep visible stays an icon") << 70.0 << 0.0 << left << "a=30/10 b=20/10 k=25/22:IK"
                                                          << "k@0i" << "b a" << 42.0 << 72.0;
    // The room is 100 less twice 20, so 60. a and b would fill that exactly and b leaves;
    // left-aligned, with a room of 80, it would have stayed. a then stands at (100 - 30) / 2 = 35.
    QTest::newRow("centred row keeps clear of the more button twice")
        << 100.0 << 0.0 << int(Qt::AlignHCenter) << "a=30/10 b=30/10 c=45/10" << "a@35" << "b c" << 50.0 << 105.0;
}

void ToolBarLayoutTest::overflow()
{
    QFETCH(qreal, width);
    QFETCH(qreal, spacing);
    QFETCH(int, alignment);
    QFETCH(QString, actions);
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    QFETCH(qreal, visibleWidth);
    QFETCH(qreal, implicitWidth);

    createFixture();
    m_layout->setWidth(width);
    m_layout->setSpacing(spacing);
    m_layout->setAlignment(Qt::Alignment::fromInt(alignment));
    const QList<QObject *> actionList = makeActions(actions);
    setActions(actionList);
    QVERIFY(polish());

    QCOMPARE(shownItems(actionList), shown);
    QCOMPARE(hiddenNames(), hidden);
    QQuickItem *more = moreItem();
    // The button is made even when nothing needs it and is then only hidden, so it must exist in
    // every row.
    QVERIFY(more);
    QCOMPARE(more->isVisible(), !hidden.isEmpty());
    if (more->isVisible()) {
        QCOMPARE(more->x(), width - 20);
    }
    QCOMPARE(m_layout->visibleWidth(), visibleWidth);
    QCOMPARE(m_layout->implicitWidth(), implicitWidth);
}

// Random rows, the same action sometimes listed twice, against the plain
// walks above.
void ToolBarLayoutTest::overflowMatchesPlainWalk()
{
    createFixture();
    // A fixed seed gives the same 300 rows in each run, so a failure can be repeated from its
    // round number.
    QRandomGenerator random(20261228);
    for (int round = 0; round < 300; ++round) {
        const int count = random.bounded(1, 9);
        QList<ReferenceAction> distinct;
        QList<int> order;
        QList<QObject *> objects;
        for (int i = 0; i < count; ++i) {
            // The first place always gets a new action, since distinct is still empty; after that
            // about one place in eight repeats an earlier action.
            if (!distinct.isEmpty() && random.bounded(8) == 0) {
                order.append(random.bounded(int(distinct.size())));
                continue;
            }
            ReferenceAction action;
            action.name = QString(QChar(u'a' + i));
            // Multiples of 5, here and for width and spacing, make rows that fit exactly a common
            // case, and that is where the strict and the non-strict comparisons part.
            action.fullWidth = random.bounded(1, 13) * 5;
            action.iconWidth = random.bounded(1, 9) * 5;
            action.iconOnly = random.bounded(4) == 0;
            action.keepVisible = random.bounded(3) == 0;
            action.alwaysHide = random.bounded(6) == 0;
            action.visible = random.bounded(10) > 0;
            QString flags = action.iconOnly ? u"I"_s : QString();
            flags += action.keepVisible ? u"K"_s : QString();
            flags += action.alwaysHide ? u"H"_s : QString();
            flags += action.visible ? QString() : u"-"_s;
            // objects and distinct grow together, so an index in order means the same action in
            // both.
            objects.append(makeAction(u"%1=%2/%3:%4"_s.arg(action.name).arg(action.fullWidth).arg(action.iconWidth).arg(flags)));
            order.append(int(distinct.size()));
            distinct.append(action);
        }
        const qreal width = random.bounded(4, 41) * 5;
        const qreal spacing = random.bounded(2) * 5;
        QList<QObject *> listed;
        for (int a : order) {
            listed.append(objects[a]);
        }
        m_layout->setWidth(width);
        m_layout->setSpacing(spacing);
        setActions(listed);
        QVERIFY(polish());

        // The alignment is left at its default, which is the left one that referenceLayout()
        // assumes; 20 is the width of the fixture's more button.
        const ReferenceRow expected = referenceLayout(distinct, order, width, spacing, 20);
        QStringList names;
        for (int a : order) {
            names.append(distinct[a].name);
        }
        const QByteArray row = u"round %1, width %2, spacing %3, actions %4"_s.arg(round).arg(width).arg(spacing).arg(names.join(u' ')).toUtf8();
        QVERIFY2(shownItems(objects) == expected.shown, row + " shown " + shownItems(objects).toUtf8() + ", wanted " + expected.shown.toUtf8());
        QVERIFY2(hiddenNames() == expected.hidden, row + " hidden " + hiddenNames().toUtf8() + ", wanted " + expected.hidden.toUtf8());
        // qFuzzyCompare() is of no use when a value is zero, and a row may well be 0 wide; adding
        // 1 to both sides avoids that.
        QVERIFY2(qFuzzyCompare(1 + m_layout->visibleWidth(), 1 + expected.visibleWidth), row);
        // Without this the actions of all rounds would live until cleanup(). They are still listed
        // when they go, so each round also makes the layout drop destroyed actions.
        qDeleteAll(objects);
    }
}

// Thousands of actions lay out and relayout in time linear in their count:
// keep-visible actions that no longer fit walk back over every earlier
// action, and a list assigned again is cleared and refilled.
void ToolBarLayoutTest::linearInActions()
{
    // Ten relayouts and list reassignments of a row of 750 actions, then of
    // 3,000: a linear pass takes about four times as long for the larger
    // row, the quadratic walks of the old code sixteen times (seconds).
    qint64 elapsed[2] = {};
    for (const int count : {750, 3000}) {
        createFixture();
        m_layout->setWidth(300);
        QList<ReferenceAction> distinct;
        QList<int> order;
        QList<QObject *> actions;
        for (int i = 0; i < count; ++i) {
            // Every fifth action may go; the others stay, as icons at last.
            const bool keep = i % 5 != 0;
            actions.append(makeAction(u"a%1=30/10:%2"_s.arg(i).arg(keep ? u"K"_s : QString())));
            ReferenceAction action;
            action.name = actions.last()->objectName();
            action.fullWidth = 30;
            action.iconWidth = 10;
            action.keepVisible = keep;
            order.append(i);
            distinct.append(action);
        }
        setActions(actions);
        QVERIFY(polish());

        QElapsedTimer timer;
        timer.start();
        for (int pass = 0; pass < 10; ++pass) {
            // Widths from 200 to 560, so each round brings a new width first and then the same
            // list, cleared and refilled.
            m_layout->setWidth(200 + pass * 40);
            QVERIFY(polish());
            setActions(actions);
            QVERIFY(polish());
        }
        // The comparison gives the index: 0 for 750 actions, 1 for 3000.
        elapsed[count == 3000] = timer.elapsed();

        // The plain walks are slow for such a row, but they run after the clock has been read.
        const ReferenceRow expected = referenceLayout(distinct, order, m_layout->width(), 0, 20);
        QCOMPARE(hiddenNames(), expected.hidden);
        QCOMPARE(shownItems(actions), expected.shown);
        // Two items for each action, none made again by the ten reassignments.
        QCOMPARE(m_root->property("created").toInt(), 2 * count);
    }
    // A busy machine slows both rows alike: only a slow large row whose time
    // grew faster than the row counts as a failure.
    const qint64 small = std::max<qint64>(elapsed[0], 1);
    // It takes both to fail: a second or more for the large row and at least nine times the time
    // of the small one. Nine lies between the factor of four for linear and sixteen for quadratic
    // work. small is at least 1, since a time of 0 ms would make the limit 0.
    QVERIFY2(elapsed[1] < 1000 || elapsed[1] < 9 * small,
             QByteArray::number(small) + " ms for 750 actions, " + QByteArray::number(elapsed[1]) + " ms for 3,000");
}

void ToolBarLayoutTest::startPosition_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("withMore");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qreal>("moreX");

    // 200 wide, spacing 10; the row is 30 + 10 + 40 = 80 wide.
    const int left = Qt::AlignLeft;
    const int centre = Qt::AlignHCenter;
    const int right = Qt::AlignRight;
    QTest::newRow("left") << left << false << false << "a@0 b@40" << 0.0;
    // Right to left, the row is mirrored about the middle of the layout: a takes 30 at the right
    // end, from 170, and b ends one spacing before it, so it starts at 170 - 10 - 40 = 120.
    QTest::newRow("left, right to left") << left << true << false << "a@170 b@120" << 0.0;
    QTest::newRow("centre") << centre << false << false << "a@60 b@100" << 0.0;
    QTest::newRow("centre, right to left") << centre << true << false << "a@110 b@60" << 0.0;
    QTest::newRow("right") << right << false << false << "a@120 b@160" << 0.0;
    // The alignment is mirrored too: right now means the left end, with b, the last action, at 0
    // and a behind it at 40 + 10 = 50.
    QTest::newRow("right, right to left") << right << true << false << "a@50 b@0" << 0.0;
    QTest::newRow("left wins over right") << (left | right) << false << false << "a@0 b@40" << 0.0;
    QTest::newRow("left with more") << left << false << true << "a@0 b@40" << 180.0;
    QTest::newRow("left with more, right to left") << left << true << true << "a@170 b@120" << 0.0;
    // Centring uses the whole width, whatever the more button takes.
    QTest::newRow("centre with more") << centre << false << true << "a@60 b@100" << 180.0;
    // The button and a spacing come off the right end: 200 - 20 - 10 = 170 is where b ends, so it
    // starts at 130 and a at 90.
    QTest::newRow("right with more") << right << false << true << "a@90 b@130" << 180.0;
    QTest::newRow("right with more, right to left") << right << true << true << "a@80 b@30" << 0.0;
}

void ToolBarLayoutTest::startPosition()
{
    QFETCH(int, alignment);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, withMore);
    QFETCH(QString, shown);
    QFETCH(qreal, moreX);

    createFixture();
    m_layout->setWidth(200);
    m_layout->setSpacing(10);
    m_layout->setAlignment(Qt::Alignment::fromInt(alignment));
    m_layout->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QList<QObject *> actions = makeActions(u"a=30/10 b=40/10"_s);
    if (withMore) {
        // An action that always hides brings up the button and adds nothing to the row.
        actions.append(makeAction(u"h=10/10:H"_s));
    }
    setActions(actions);
    QVERIFY(polish());

    QCOMPARE(shownItems(actions), shown);
    QCOMPARE(moreItem()->isVisible(), withMore);
    if (withMore) {
        QCOMPARE(moreItem()->x(), moreX);
    }
}

void ToolBarLayoutTest::heightModes()
{
    createFixture();
    m_layout->setWidth(200);
    m_layout->setHeight(23);
    QObject *a = makeAction(u"a=30/10"_s);
    QObject *b = makeAction(u"b=30/10"_s);
    a->setProperty("fullHeight", 20);
    a->setProperty("iconHeight", 8);
    b->setProperty("fullHeight", 26);
    b->setProperty("iconHeight", 12);
    // h is there to bring up the more button, whose height and y are checked as well.
    setActions({a, b, makeAction(u"h=10/10:H"_s)});

    struct Expected {
        ToolBarLayout::HeightMode mode;
        qreal aHeight, aY, bHeight, bIconHeight, bY, moreHeight, moreY;
    };
    // In this order, so that each mode starts from the heights the one
    // before has set. Halves round away from zero: 1.5 to 2, -1.5 to -2.
    const Expected rows[] = {
        {ToolBarLayout::AlwaysFill, 23, 0, 23, 23, 0, 23, 0},
        {ToolBarLayout::AlwaysCenter, 20, 2, 26, 12, -2, 10, 7},
        {ToolBarLayout::ConstrainIfLarger, 20, 2, 23, 23, 0, 10, 7},
        {ToolBarLayout::AlwaysCenter, 20, 2, 26, 12, -2, 10, 7},
    };
    // In a height of 23, an item 20 high is centred at (23 - 20) / 2 = 1.5 and one of 26 at -1.5.
    // ConstrainIfLarger leaves a at 20 and cuts b to 23; b's icon, only 12 high by itself, is
    // given 23 with it. The second AlwaysCenter shows that 26 and 12 come back after that.
    for (const Expected &row : rows) {
        m_layout->setHeightMode(row.mode);
        QVERIFY(polish());
        const QByteArray mode = QMetaEnum::fromType<ToolBarLayout::HeightMode>().valueToKey(row.mode);
        QVERIFY2(itemOf(a, u"full"_s)->height() == row.aHeight, mode);
        QVERIFY2(itemOf(a, u"full"_s)->y() == row.aY, mode);
        QVERIFY2(itemOf(b, u"full"_s)->height() == row.bHeight, mode);
        QVERIFY2(itemOf(b, u"icon"_s)->height() == row.bIconHeight, mode);
        QVERIFY2(itemOf(b, u"full"_s)->y() == row.bY, mode);
        QVERIFY2(moreItem()->height() == row.moreHeight, mode);
        QVERIFY2(moreItem()->y() == row.moreY, mode);
    }
}

void ToolBarLayoutTest::implicitHeight()
{
    createFixture();
    m_layout->setWidth(200);
    // The taller of both items counts, even when the other one shows.
    QObject *a = makeAction(u"a=30/10"_s);
    a->setProperty("iconHeight", 16);
    QObject *b = makeAction(u"b=30/10:-"_s);
    b->setProperty("fullHeight", 50);
    QObject *h = makeAction(u"h=30/10:H"_s);
    h->setProperty("fullHeight", 60);
    m_root->setProperty("moreHeight", 40);
    // a counts with 16, from its icon. b is invisible and h always hides, so their 50 and 60 count
    // for nothing, and the 40 of the more button decide.
    setActions({a, b, h});
    QVERIFY(polish());
    // The more button counts while something is hidden.
    QCOMPARE(m_layout->implicitHeight(), 40.0);

    // Shown again, h counts with 60 and nothing is hidden any more. Made invisible in the next
    // step, it drops out and only a is left with 16.
    h->setProperty("displayHint", int(DisplayHint::NoPreference));
    QVERIFY(polish());
    QCOMPARE(m_layout->implicitHeight(), 60.0);

    h->setProperty("visible", false);
    QVERIFY(polish());
    QCOMPARE(m_layout->implicitHeight(), 16.0);
    QCOMPARE(m_layout->implicitWidth(), 30.0);
}

void ToolBarLayoutTest::remeasuresOnWidthChange()
{
    createFixture();
    m_layout->setWidth(200);
    const QList<QObject *> actions = makeActions(u"a=30/10 b=30/10 c=40/10"_s);
    setActions(actions);
    QVERIFY(polish());
    QCOMPARE(hiddenNames(), QString());

    // This signal comes with each measurement, whether the list changed or not, so its count is
    // the number of measurements.
    QSignalSpy measured(m_layout, &ToolBarLayout::hiddenActionsChanged);
    m_layout->setWidth(81);
    QVERIFY(polish());
    QCOMPARE(measured.count(), 1);
    QCOMPARE(hiddenNames(), u"c"_s);
    QCOMPARE(shownItems(actions), u"a@0 b@30"_s);

    // Settling at the implicit size needs no new measurement.
    m_layout->setWidth(m_layout->implicitWidth());
    QVERIFY(polish());
    QCOMPARE(measured.count(), 1);
    // At 100 all three would fit if the row were measured again, so c staying hidden shows that it
    // was not. The placing still runs: the button has moved to 100 - 20 = 80.
    QCOMPARE(hiddenNames(), u"c"_s);
    QCOMPARE(moreItem()->x(), 80.0);
}

void ToolBarLayoutTest::asynchronousIncubation()
{
    createFixture(true);
    m_layout->setWidth(81);
    const QList<QObject *> actions = makeActions(u"a=30/10 b=30/10 c=40/10"_s);
    setActions(actions);
    QVERIFY(polish());
    QVERIFY(m_controller->incubatingObjectCount() > 0);
    QVERIFY(m_layout->childItems().isEmpty());

    // Nothing is laid out until every item and the more button exist.
    int partialSteps = 0;
    stepIncubation([&] {
        ++partialSteps;
        QVERIFY(!laidOut());
    });
    QVERIFY(partialSteps > 0);
    QCOMPARE(m_root->property("created").toInt(), 6);
    QCOMPARE(shownItems(actions), u"a@0 b@30"_s);
    QCOMPARE(hiddenNames(), u"c"_s);

    // The action was there when the items' bindings first ran; the more
    // button has none.
    for (QObject *action : actions) {
        QCOMPARE(itemOf(action, u"full"_s)->property("actionAtStart").value<QObject *>(), action);
    }
    QCOMPARE(attachedAction(moreItem()), nullptr);

    // An action added later holds the row as it is until its items exist.
    QObject *d = makeAction(u"d=5/5:K"_s);
    QQmlListReference(m_layout, "actions").append(d);
    QVERIFY(polish());
    QVERIFY(m_controller->incubatingObjectCount() > 0);
    stepIncubation([&] {
        QCOMPARE(shownItems(actions), u"a@0 b@30"_s);
        QCOMPARE(m_layout->visibleWidth(), 80.0);
    });
    // It stays by pushing b out.
    QCOMPARE(shownItems(actions + QList<QObject *>{d}), u"a@0 d@30"_s);
    // c went first, when the walk came to it; b had to go because the 5 of d would have reached 65
    // in a room of 61.
    QCOMPARE(hiddenNames(), u"c b"_s);
}

void ToolBarLayoutTest::reusesItemsWithinPurgeDelay()
{
    createFixture();
    m_layout->setWidth(200);
    const QList<QObject *> actions = makeActions(u"a=30/10 b=40/10"_s);
    setActions(actions);
    QVERIFY(polish());
    // Two items for each of the two actions; the fixture's more button is not counted.
    QCOMPARE(m_root->property("created").toInt(), 4);
    const QPointer<QQuickItem> aFull = itemOf(actions[0], u"full"_s);
    const QPointer<QQuickItem> aIcon = itemOf(actions[0], u"icon"_s);
    const QPointer<QQuickItem> bFull = itemOf(actions[1], u"full"_s);

    // Clearing hides every item at once, before any pass.
    QQmlListReference(m_layout, "actions").clear();
    QVERIFY(!aFull->isVisible());
    QVERIFY(!bFull->isVisible());

    setActions(actions);
    QVERIFY(polish());
    // Still 4: coming back in time gives an action its old items, and the next check compares one
    // by address.
    QCOMPARE(m_root->property("created").toInt(), 4);
    QCOMPARE(itemOf(actions[0], u"full"_s), aFull.data());
    QCOMPARE(shownItems(actions), u"a@0 b@30"_s);

    // Only what stays out of the list past the delay loses its items.
    setActions({actions[1]});
    QVERIFY(polish());
    QVERIFY(aFull);
    // The pass after the change keeps the items; they go after a delay, for which 3 seconds are
    // allowed.
    QTRY_VERIFY_WITH_TIMEOUT(!aFull, 3000);
    QVERIFY(!aIcon);
    QVERIFY(bFull);
    QCOMPARE(shownItems(actions), u"b@0"_s);

    // Coming back after that needs new items.
    setActions(actions);
    QVERIFY(polish());
    QCOMPARE(m_root->property("created").toInt(), 6);
    QCOMPARE(shownItems(actions), u"a@0 b@30"_s);
}

void ToolBarLayoutTest::emptiedList()
{
    createFixture();
    m_layout->setWidth(81);
    const QList<QObject *> actions = makeActions(u"a=30/10 b=30/10 c=40/10"_s);
    setActions(actions);
    QVERIFY(polish());
    QCOMPARE(hiddenNames(), u"c"_s);

    // Set up after the first layout, so the counts below are those of the clearing alone.
    QSignalSpy hiddenChanged(m_layout, &ToolBarLayout::hiddenActionsChanged);
    QSignalSpy actionsChanged(m_layout, &ToolBarLayout::actionsChanged);
    QSignalSpy visibleWidthChanged(m_layout, &ToolBarLayout::visibleWidthChanged);
    QSignalSpy implicitWidthChanged(m_layout, &QQuickItem::implicitWidthChanged);
    QQmlListReference(m_layout, "actions").clear();
    QVERIFY(polish());
    // An emptied layout takes no room: no overflow, no more button, 0 × 0.
    QCOMPARE(hiddenNames(), QString());
    QCOMPARE(hiddenChanged.count(), 1);
    QCOMPARE(actionsChanged.count(), 1);
    QCOMPARE(m_layout->implicitWidth(), 0.0);
    QCOMPARE(m_layout->implicitHeight(), 0.0);
    QCOMPARE(implicitWidthChanged.count(), 1);
    QCOMPARE(m_layout->visibleWidth(), 0.0);
    QCOMPARE(visibleWidthChanged.count(), 1);
    QVERIFY(!moreItem()->isVisible());
    QCOMPARE(shownItems(actions), QString());
    // The layout alone decides: the more button stays hidden.
    moreItem()->setVisible(true);
    // No polish() before this check: the layout has to undo the change at once.
    QVERIFY(!moreItem()->isVisible());

    // A second pass of the empty list changes nothing.
    m_layout->relayout();
    QVERIFY(polish());
    QCOMPARE(visibleWidthChanged.count(), 1);
    QCOMPARE(actionsChanged.count(), 1);

    // Filled again, the row comes back as it was.
    setActions(actions);
    QVERIFY(polish());
    QCOMPARE(hiddenNames(), u"c"_s);
    QCOMPARE(m_layout->implicitWidth(), 100.0);
    QCOMPARE(m_layout->visibleWidth(), 80.0);
    QVERIFY(moreItem()->isVisible());
}

void ToolBarLayoutTest::destroyedAction()
{
    createFixture();
    m_layout->setWidth(200);
    const QList<QObject *> actions = makeActions(u"a=30/10 b=40/10 h=10/10:H"_s);
    setActions(actions);
    QVERIFY(polish());
    QCOMPARE(hiddenNames(), u"h"_s);

    // At once, not at the next pass: a destroyed action is never listed.
    QSignalSpy hiddenChanged(m_layout, &ToolBarLayout::hiddenActionsChanged);
    const QPointer<QQuickItem> hFull = itemOf(actions[2], u"full"_s);
    // A plain delete, so the items have to go inside it: hFull is read before any event is
    // handled.
    delete actions[2];
    QVERIFY(!hFull);
    QCOMPARE(hiddenChanged.count(), 1);
    QCOMPARE(hiddenNames(), QString());
    QCOMPARE(QQmlListReference(m_layout, "actions").count(), 2);
    QVERIFY(polish());
    QVERIFY(!moreItem()->isVisible());
    QCOMPARE(m_layout->visibleWidth(), 70.0);

    // Listed twice, it leaves at both places.
    setActions({actions[0], actions[1], actions[0]});
    QVERIFY(polish());
    const QPointer<QQuickItem> aFull = itemOf(actions[0], u"full"_s);
    delete actions[0];
    QVERIFY(!aFull);
    QQmlListReference list(m_layout, "actions");
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0), actions[1]);
    QVERIFY(polish());
    QCOMPARE(shownItems({actions[1]}), u"b@0"_s);

    // Waiting for the purge makes no difference.
    list.clear();
    // Out of the list, b still has its items for the length of the purge delay, so one can be
    // found here.
    const QPointer<QQuickItem> bFull = itemOf(actions[1], u"full"_s);
    delete actions[1];
    QVERIFY(!bFull);
    QVERIFY(polish());
}

void ToolBarLayoutTest::destroyedWhileIncubating()
{
    createFixture(true);
    m_layout->setWidth(200);
    QList<QObject *> actions = makeActions(u"a=30/10 b=40/10 c=20/10"_s);
    setActions(actions);
    QVERIFY(polish());
    m_controller->incubateFor(0);
    QVERIFY(m_controller->incubatingObjectCount() > 0);

    // One action goes while items are still on their way, another once
    // its own items are all there.
    delete actions.takeAt(1);
    QCOMPARE(QQmlListReference(m_layout, "actions").count(), 2);
    stepIncubation([&] {
        // Acts once: when both items of a are there while others are still being made. Taking a
        // out of actions as it is deleted keeps the later checks from using a dangling pointer.
        if (actions.size() == 2 && !itemsOf(actions[0]).isEmpty() && itemsOf(actions[0]).size() == 2) {
            delete actions.takeAt(0);
        }
    });
    QCOMPARE(shownItems(actions), u"c@0"_s);
    QCOMPARE(hiddenNames(), QString());
    QCOMPARE(m_layout->visibleWidth(), 20.0);
    // The two items of c and the more button; nothing of a or b is left, finished or not.
    QCOMPARE(m_layout->childItems().size(), 3);
}

void ToolBarLayoutTest::replacedWhileIncubating()
{
    createFixture(true);
    m_layout->setWidth(200);
    const QList<QObject *> first = makeActions(u"a=30/10 b=40/10 c=20/10"_s);
    const QList<QObject *> second = makeActions(u"d=50/10 e=60/10"_s);
    setActions(first);
    QVERIFY(polish());
    m_controller->incubateFor(0);
    QVERIFY(m_controller->incubatingObjectCount() > 0);

    // Assigning the same list again goes on with the same incubations.
    setActions(first);
    QVERIFY(polish());
    stepIncubation();
    QCOMPARE(m_root->property("created").toInt(), 6);
    QCOMPARE(shownItems(first), u"a@0 b@30 c@70"_s);

    // Another list, while the first one's items are still incubating: the
    // row waits for all of them, shows only the new list, and the old
    // items go after the purge delay.
    const QList<QObject *> third = makeActions(u"f=10/10 g=10/10"_s);
    setActions(third);
    QVERIFY(polish());
    m_controller->incubateFor(0);
    setActions(second);
    QVERIFY(polish());
    stepIncubation();
    QCOMPARE(shownItems(first + third), QString());
    QCOMPARE(shownItems(second), u"d@0 e@50"_s);
    QCOMPARE(m_layout->visibleWidth(), 110.0);
    // Two items each for d and e, and the more button, once the purge has taken the items of the
    // five earlier actions.
    QTRY_COMPARE_WITH_TIMEOUT(m_layout->childItems().size(), 2 * 2 + 1, 3000);
    QCOMPARE(shownItems(second), u"d@0 e@50"_s);
}

void ToolBarLayoutTest::erasedDelegatesAreNotArranged()
{
    createFixture(true);
    m_layout->setWidth(200);
    QObject *a = makeAction(u"a=30/10"_s);
    setActions({a});
    QVERIFY(polish());
    stepIncubation();
    QCOMPARE(shownItems({a}), u"a@0"_s);

    // A pass waits for b's items, then its delegates are erased and the
    // pass that follows cannot measure.
    QObject *b = makeAction(u"b=40/10"_s);
    QQmlListReference(m_layout, "actions").append(b);
    QVERIFY(polish());
    QVERIFY(m_controller->incubatingObjectCount() > 0);
    // Has to be announced before the call that causes it, or failOnWarning() would fail the test;
    // a message announced and never seen fails it as well.
    QTest::ignoreMessage(QtWarningMsg, "ToolBarLayout: Unable to layout, required properties are not set");
    m_layout->setFullDelegate(nullptr);
    QVERIFY(polish());
    QVERIFY(itemsOf(a).isEmpty());
    // No measurement took place, so the width published last stays, although the item it came from
    // is gone.
    QCOMPARE(m_layout->visibleWidth(), 30.0);

    m_layout->setFullDelegate(m_root->property("fullComponent").value<QQmlComponent *>());
    QVERIFY(polish());
    stepIncubation();
    QCOMPARE(shownItems({a, b}), u"a@0 b@30"_s);
    QCOMPARE(m_layout->visibleWidth(), 70.0);
}

void ToolBarLayoutTest::actionsByPropertyName()
{
    createFixture();
    m_layout->setWidth(200);
    QQmlComponent plain(m_engine.get());
    plain.setData("import QtQml\nQtObject { objectName: \"plain\" }", QUrl(u"qrc:/plain.qml"_s));
    std::unique_ptr<QObject> bare(plain.create());
    QVERIFY(bare);
    QObject *a = makeAction(u"a=40/10"_s);
    // The bare object has no fullWidth either; the fallback of 30 in the fixture's delegate gives
    // its item a width, which is why a stands at 30.
    setActions({bare.get(), a});
    QVERIFY(polish());
    // Without "visible" and "displayHint" an object shows in full.
    QCOMPARE(shownItems({bare.get(), a}), u"plain@0 a@30"_s);

    a->setProperty("visible", false);
    QVERIFY(polish());
    QCOMPARE(shownItems({bare.get(), a}), u"plain@0"_s);
    QCOMPARE(hiddenNames(), QString());

    a->setProperty("visible", true);
    a->setProperty("displayHint", int(DisplayHint::IconOnly));
    QVERIFY(polish());
    QCOMPARE(shownItems({bare.get(), a}), u"plain@0 a@30i"_s);

    a->setProperty("displayHint", int(DisplayHint::AlwaysHide));
    QVERIFY(polish());
    QCOMPARE(hiddenNames(), u"a"_s);

    // A change of an item's implicit size is a change of the row.
    a->setProperty("displayHint", int(DisplayHint::NoPreference));
    a->setProperty("fullWidth", 50);
    QVERIFY(polish());
    QCOMPARE(m_layout->implicitWidth(), 80.0);
}

void ToolBarLayoutTest::displayComponent()
{
    createFixture();
    m_layout->setWidth(200);
    QQmlComponent actions(m_engine.get());
    actions.setData(R"(
import QtQuick
QtObject {
    property QtObject custom: QtObject {
        objectName: "custom"
        property Component displayComponent: Item { objectName: "full"; implicitWidth: 44; implicitHeight: 10 }
    }
    property QtObject notAComponent: QtObject {
        objectName: "other"
        property int displayComponent: 3
    }
}
)",
                    QUrl(u"qrc:/displayComponent.qml"_s));
    std::unique_ptr<QObject> holder(actions.create());
    QVERIFY2(holder, qPrintable(actions.errorString()));
    auto *custom = holder->property("custom").value<QObject *>();
    auto *other = holder->property("notAComponent").value<QObject *>();
    setActions({custom, other});
    QVERIFY(polish());

    // An int named displayComponent is passed over, so other gets the normal full item, behind the
    // 44 of custom's own. The 3 counted below are both items of other and the icon of custom.
    QCOMPARE(shownItems({custom, other}), u"custom@0 other@44"_s);
    // Only the fixture's full delegate counts its items.
    QCOMPARE(m_root->property("created").toInt(), 3);
    QCOMPARE(itemOf(custom, u"full"_s)->width(), 44.0);
}

void ToolBarLayoutTest::sameActionTwice()
{
    createFixture();
    m_layout->setWidth(200);
    m_layout->setSpacing(5);
    QObject *a = makeAction(u"a=30/10"_s);
    setActions({a, a});
    QVERIFY(polish());
    // One pair of items; the row counts the action at both places.
    QCOMPARE(itemsOf(a).size(), 2);
    // 30 + 5 + 30. There is one full item for both places, and it ends at the second, 30 + 5 = 35.
    QCOMPARE(m_layout->implicitWidth(), 65.0);
    QCOMPARE(itemOf(a, u"full"_s)->x(), 35.0);
}

void ToolBarLayoutTest::listOperations()
{
    createFixture();
    m_layout->setWidth(200);
    const QList<QObject *> actions = makeActions(u"a=30/10 b=30/10 c=30/10"_s);
    QQmlListReference list(m_layout, "actions");
    QVERIFY(list.canReplace());
    QVERIFY(list.canRemoveLast());
    setActions(actions);
    list.append(nullptr);
    QCOMPARE(list.count(), 3);

    // Replacing with null removes the element.
    list.replace(1, nullptr);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(0), actions[0]);
    QCOMPARE(list.at(1), actions[2]);
    QVERIFY(polish());
    QCOMPARE(shownItems(actions), u"a@0 c@30"_s);

    list.replace(0, actions[1]);
    list.removeLast();
    QCOMPARE(list.count(), 1);
    QVERIFY(polish());
    QCOMPARE(shownItems(actions), u"b@0"_s);
}

void ToolBarLayoutTest::layoutDecidesVisibility()
{
    createFixture();
    m_layout->setWidth(200);
    QObject *a = makeAction(u"a=30/10"_s);
    setActions({a, makeAction(u"h=10/10:H"_s)});
    QVERIFY(polish());

    QQuickItem *full = itemOf(a, u"full"_s);
    QQuickItem *icon = itemOf(a, u"icon"_s);
    full->setVisible(false);
    // Asked without a polish(): the layout puts its own decision back at once, in both directions.
    QVERIFY(full->isVisible());
    icon->setVisible(true);
    QVERIFY(!icon->isVisible());
    moreItem()->setVisible(false);
    QVERIFY(moreItem()->isVisible());

    setActions({a});
    QVERIFY(polish());
    QVERIFY(!moreItem()->isVisible());
    moreItem()->setVisible(true);
    QVERIFY(!moreItem()->isVisible());
}

void ToolBarLayoutTest::componentChanges()
{
    createFixture();
    m_layout->setWidth(200);
    const QList<QObject *> actions = makeActions(u"a=30/10 h=10/10:H"_s);
    setActions(actions);
    QVERIFY(polish());
    const QPointer<QQuickItem> oldFull = itemOf(actions[0], u"full"_s);
    const QPointer<QQuickItem> oldIcon = itemOf(actions[0], u"icon"_s);
    const QPointer<QQuickItem> oldMore = moreItem();

    // A new full delegate renews both items of every action.
    QQmlComponent full(m_engine.get());
    full.setData("import QtQuick\nItem { objectName: \"full\"; implicitWidth: 50; implicitHeight: 10 }", QUrl(u"qrc:/full.qml"_s));
    m_layout->setFullDelegate(&full);
    QVERIFY(!oldFull);
    QVERIFY(!oldIcon);
    QVERIFY(polish());
    QCOMPARE(shownItems(actions), u"a@0"_s);
    QCOMPARE(m_layout->implicitWidth(), 50.0);
    // 4 at the start, then 2 new icons. The two new full items come from a component without the
    // counter.
    QCOMPARE(m_root->property("created").toInt(), 2 + 2 + 2);
    // The more button does not depend on the full delegate, so its item is kept.
    QCOMPARE(moreItem(), oldMore.data());

    // A new more button replaces the item.
    QQmlComponent more(m_engine.get());
    more.setData("import QtQuick\nItem { objectName: \"more2\"; implicitWidth: 30; implicitHeight: 10 }", QUrl(u"qrc:/more.qml"_s));
    m_layout->setMoreButton(&more);
    // Hidden at once and deleted later; until then moreItem() could still find the old button,
    // hence the wait before the name is read.
    QVERIFY(!oldMore->isVisible());
    QVERIFY(polish());
    QTRY_VERIFY(!oldMore);
    QCOMPARE(moreItem()->objectName(), u"more2"_s);
    QVERIFY(moreItem()->isVisible());
    QCOMPARE(moreItem()->x(), 170.0);
    QCOMPARE(m_layout->visibleWidth(), 80.0);
}

void ToolBarLayoutTest::minimumWidth()
{
    createFixture(true);
    QSignalSpy changed(m_layout, &ToolBarLayout::minimumWidthChanged);
    setActions({makeAction(u"a=30/10"_s)});
    QVERIFY(polish());
    // The minimum is the width of the more button, which does not exist yet.
    QCOMPARE(m_layout->minimumWidth(), 0.0);
    stepIncubation();
    QCOMPARE(m_layout->minimumWidth(), 20.0);
    QVERIFY(changed.count() > 0);

    changed.clear();
    m_root->setProperty("moreWidth", 25);
    QCOMPARE(m_layout->minimumWidth(), 25.0);
    QCOMPARE(changed.count(), 1);
}

void ToolBarLayoutTest::missingComponents()
{
    createFixture();
    m_layout->setMoreButton(nullptr);
    setActions({makeAction(u"a=30/10"_s)});
    // Repeated at every pass until all three are set.
    for (int pass = 0; pass < 2; ++pass) {
        // Each announcement covers one message, so it is repeated for every pass.
        QTest::ignoreMessage(QtWarningMsg, "ToolBarLayout: Unable to layout, required properties are not set");
        m_layout->relayout();
        QVERIFY(polish());
    }
    QVERIFY(m_layout->childItems().isEmpty());

    m_layout->setMoreButton(m_root->property("moreComponent").value<QQmlComponent *>());
    QVERIFY(polish());
    QCOMPARE(m_layout->implicitWidth(), 30.0);
}

// What a careless application may hand the layout: a spacing that is not
// a finite number is refused, unbounded widths leave the row sane.
void ToolBarLayoutTest::unusualSizes()
{
    createFixture();
    const QList<QObject *> actions = makeActions(u"a=30/10 b=40/10:K c=20/10"_s);
    setActions(actions);
    m_layout->setWidth(70);
    m_layout->setSpacing(5);
    QVERIFY(polish());
    // The room is 70 - 20 - 5 = 45: b as an icon ends at 35 + 10, just inside, and nothing is left
    // for c.
    QCOMPARE(shownItems(actions), u"a@0 b@35i"_s);
    QSignalSpy spacingChanged(m_layout, &ToolBarLayout::spacingChanged);
    const qreal inf = std::numeric_limits<qreal>::infinity();
    for (const qreal spacing : {qQNaN(), inf, -inf}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ToolBarLayout: ignoring a spacing that is not a finite number"_s));
        m_layout->setSpacing(spacing);
    }
    QVERIFY(polish());
    QCOMPARE(spacingChanged.count(), 0);
    QCOMPARE(m_layout->spacing(), 5.0);
    QCOMPARE(shownItems(actions), u"a@0 b@35i"_s);
    QCOMPARE(m_layout->visibleWidth(), 70.0);
    QCOMPARE(m_layout->implicitWidth(), 100.0);

    // An endless item goes to the overflow; a keep-visible one after it
    // takes its icon.
    m_layout->setSpacing(0);
    actions[0]->setProperty("fullWidth", inf);
    QVERIFY(polish());
    // The room is 50 and b is 40 wide, yet it shows its icon, because a has overflowed before it.
    QCOMPARE(shownItems(actions), u"b@0i"_s);
    QCOMPARE(hiddenNames(), u"a c"_s);
    QCOMPARE(m_layout->visibleWidth(), 30.0);

    // Room without end: everything fits, against the left edge.
    actions[0]->setProperty("fullWidth", 30);
    m_layout->setWidth(inf);
    QVERIFY(polish());
    QCOMPARE(shownItems(actions), u"a@0 b@30 c@70"_s);
    QCOMPARE(hiddenNames(), QString());
    QCOMPARE(m_layout->visibleWidth(), 90.0);
}

void ToolBarLayoutTest::delegateError()
{
    createFixture();
    m_layout->setWidth(200);
    QQmlComponent broken(m_engine.get());
    broken.setData("import QtQuick\nItem { objectName: \"full\"; required property int missing }", QUrl(u"qrc:/broken.qml"_s));
    // The document compiles; it is creating the object that fails, because nothing sets the
    // required property.
    QVERIFY(broken.isReady());
    m_layout->setFullDelegate(&broken);
    QObject *a = makeAction(u"a=30/10"_s);

    QTest::ignoreMessage(QtWarningMsg, "Could not create delegate for ToolBarLayout");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^qrc:/broken\\.qml:2:.*missing"_s));
    setActions({a});
    QVERIFY(polish());
    // The action never becomes ready, so the row stays as it was, and the
    // half-made item does not stay behind.
    QVERIFY(!laidOut());
    // The icon item remains; the failed one may be deleted only later, so the count is awaited.
    QTRY_COMPARE(itemsOf(a).size(), 1);

    m_layout->setFullDelegate(m_root->property("fullComponent").value<QQmlComponent *>());
    QVERIFY(polish());
    QCOMPARE(shownItems({a}), u"a@0"_s);

    // An object that is no item cannot be shown either.
    QQmlComponent notAnItem(m_engine.get());
    notAnItem.setData("import QtQml\nQtObject {}", QUrl(u"qrc:/notAnItem.qml"_s));
    QTest::ignoreMessage(QtWarningMsg, "ToolBarLayout: a delegate must be an Item");
    m_layout->setIconDelegate(&notAnItem);
    QVERIFY(polish());
    QCOMPARE(shownItems({a}), QString());
    // The full item exists but does not show, since an action needs both items before it takes
    // part in the row.
    QCOMPARE(itemsOf(a).size(), 1);
}

void ToolBarLayoutTest::signalsPerPass()
{
    createFixture();
    m_layout->setWidth(200);
    QSignalSpy actionsChanged(m_layout, &ToolBarLayout::actionsChanged);
    QSignalSpy hiddenChanged(m_layout, &ToolBarLayout::hiddenActionsChanged);
    QSignalSpy visibleWidthChanged(m_layout, &ToolBarLayout::visibleWidthChanged);
    setActions(makeActions(u"a=30/10 b=30/10"_s));
    QVERIFY(polish());
    // setActions() clears once and appends twice, yet the change is announced only once.
    QCOMPARE(actionsChanged.count(), 1);
    QCOMPARE(hiddenChanged.count(), 1);
    QCOMPARE(visibleWidthChanged.count(), 1);

    // Every measurement announces hiddenActions, even unchanged.
    m_layout->relayout();
    QVERIFY(polish());
    QCOMPARE(actionsChanged.count(), 1);
    QCOMPARE(hiddenChanged.count(), 2);
    QCOMPARE(visibleWidthChanged.count(), 1);
}

void ToolBarLayoutTest::registration()
{
    for (const char *name : {"ToolBarLayout*", "ToolBarLayoutAttached*", "ToolBarLayout::HeightMode"}) {
        QVERIFY2(QMetaType::fromName(name).isValid(), name);
    }

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport org.vyx.tessaryn.layouts 2.0\n"
                      "ToolBarLayout {\n"
                      "    property int constrain: ToolBarLayout.ConstrainIfLarger\n"
                      "    property QtObject outsideAction: ToolBarLayout.action\n"
                      "}\n",
                      QUrl(u"qrc:/registration.qml"_s));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *layout = qobject_cast<ToolBarLayout *>(object.get());
    QVERIFY(layout);
    QCOMPARE(object->property("constrain").toInt(), 2);
    QCOMPARE(object->property("outsideAction").value<QObject *>(), nullptr);
    QCOMPARE(layout->heightMode(), ToolBarLayout::ConstrainIfLarger);
    QCOMPARE(layout->alignment(), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(layout->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(layout->spacing(), 0.0);
    QCOMPARE(layout->minimumWidth(), 0.0);
    QCOMPARE(layout->implicitWidth(), 0.0);
    QCOMPARE(layout->implicitHeight(), 0.0);

    // Setters announce changes only.
    QSignalSpy spacingChanged(layout, &ToolBarLayout::spacingChanged);
    // 0 is already the value and the second 4 changes nothing, so one signal is left.
    layout->setSpacing(0);
    layout->setSpacing(4);
    layout->setSpacing(4);
    QCOMPARE(spacingChanged.count(), 1);
}

QTEST_MAIN(ToolBarLayoutTest)
#include "tst_toolbarlayout.moc"
