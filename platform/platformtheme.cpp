/*
 * Implements the theme attached to QML objects around a shared record, PlatformThemeData. A theme
 * either owns a record or borrows that of the nearest ancestor which owns one; rebindData() makes
 * that choice and announces it with a DataChangedEvent. The owner's writes go into the record, and
 * notifyWatchers() sends them as events to the themes joined to it. event() turns these into
 * signals, while colour signals and walks to child themes are queued in DeferredThemeWork.
 * Handlers may destroy themes, so pointers are guarded and lists copied before calling out.
 */
#include "platformtheme.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <deque>

#include "basictheme_p.h"
#include "platformlogging.h"
#include "platformpluginfactory.h"
#include "platformthemedata_p.h"
#include "platformthemeevents.h"

namespace Tessaryn::Platform
{

using namespace PlatformThemeEvents;

namespace
{
// The palette roles that follow each colour.
void writePaletteRoles(QPalette &palette, int index, const QColor &color)
{
    const QBrush brush(color);
    switch (index) {
    case TextColor:
        palette.setBrush(QPalette::All, QPalette::Text, brush);
        palette.setBrush(QPalette::All, QPalette::WindowText, brush);
        palette.setBrush(QPalette::All, QPalette::ButtonText, brush);
        break;
    case HighlightedTextColor:
        palette.setBrush(QPalette::All, QPalette::HighlightedText, brush);
        break;
    case LinkColor:
        palette.setBrush(QPalette::All, QPalette::Link, brush);
        break;
    case VisitedLinkColor:
        palette.setBrush(QPalette::All, QPalette::LinkVisited, brush);
        break;
    case BackgroundColor:
        palette.setBrush(QPalette::All, QPalette::Window, brush);
        palette.setBrush(QPalette::All, QPalette::Base, brush);
        palette.setBrush(QPalette::All, QPalette::Button, brush);
        break;
    case AlternateBackgroundColor:
        palette.setBrush(QPalette::All, QPalette::AlternateBase, brush);
        break;
    case HighlightColor:
        palette.setBrush(QPalette::All, QPalette::Highlight, brush);
        break;
    default:
        break;
    }
}

// Lets writeColor() pass over colours without a role. The cases must match those of
// writePaletteRoles(): a colour added only there would not reach the record's palette.
bool hasPaletteRoles(int index)
{
    switch (index) {
    case TextColor:
    case HighlightedTextColor:
    case LinkColor:
    case VisitedLinkColor:
    case BackgroundColor:
    case AlternateBackgroundColor:
    case HighlightColor:
        return true;
    default:
        return false;
    }
}

// Copies of the watchers for the walks below, guarded: a theme destroyed
// while a walk runs is remembered so that no walk sends to it. A buffer is
// kept per nesting depth (handlers start walks of their own), so that walks
// over large records allocate nothing once warm.
class WatcherWalks
{
public:
    // Lends the buffer for the next depth. Each call needs its end(), innermost first, since the
    // depth selects the buffer.
    std::vector<PlatformTheme *> &begin()
    {
        if (m_depth == qsizetype(m_buffers.size())) {
            m_buffers.emplace_back();
        }
        return m_buffers[m_depth++];
    }

    // clear() keeps the capacity for the next walk. The destroyed themes are forgotten only when
    // the outermost walk ends, because outer copies may still hold their addresses.
    void end(std::vector<PlatformTheme *> &buffer)
    {
        buffer.clear();
        if (--m_depth == 0) {
            m_destroyed.clear();
        }
    }

    // Compares the address without dereferencing it, so it may be asked about a theme that is
    // gone.
    bool isLive(PlatformTheme *theme) const
    {
        return m_destroyed.isEmpty() || !m_destroyed.contains(theme);
    }

    // A new theme can get the address of one destroyed during the walk; if the address stayed
    // listed, the new theme would be passed over.
    void themeCreated(PlatformTheme *theme)
    {
        if (!m_destroyed.isEmpty()) {
            m_destroyed.remove(theme);
        }
    }

    // Outside a walk there are no copies to guard, so nothing is recorded.
    void themeDestroyed(PlatformTheme *theme)
    {
        if (m_depth > 0) {
            m_destroyed.insert(theme);
        }
    }

private:
    // A deque, because begin() hands out references that must survive when a nested walk appends a
    // buffer.
    std::deque<std::vector<PlatformTheme *>> m_buffers;
    QSet<PlatformTheme *> m_destroyed;
    // Walks in progress, and so the index of the next buffer.
    qsizetype m_depth = 0;
};

Q_GLOBAL_STATIC(WatcherWalks, s_walks)

// Sends the change to every theme using the record, in the order they
// joined. Handlers run synchronously and may leave the record, join it,
// drop the last reference to it or destroy themes, so the walk holds the
// record and goes over a guarded copy.
template<typename T>
void notifyWatchers(std::shared_ptr<PlatformThemeData> data, PlatformTheme *origin, const T &before, const T &after)
{
    WatcherWalks *walks = s_walks();
    std::vector<PlatformTheme *> &watchers = walks->begin();
    watchers.reserve(data->watchers.size());
    // Null slots are left by themes that went away. The copy fixes the receivers: a theme that
    // joins during the walk is not sent this change, one that leaves but lives still is.
    for (PlatformTheme *watcher : data->watchers) {
        if (watcher) {
            watchers.push_back(watcher);
        }
    }
    for (PlatformTheme *watcher : watchers) {
        // Tested right before each send, as the previous handler may have destroyed this watcher.
        if (walks->isLive(watcher)) {
            PropertyChangedEvent<T> event(origin, before, after);
            QCoreApplication::sendEvent(watcher, &event);
        }
    }
    walks->end(watchers);
}

// The object whose theme an object inherits from: the parent item for
// items, the QObject parent otherwise.
QObject *nextAncestor(QObject *object)
{
    // For an item the visual parent decides even when it is null; the QObject parent is not tried
    // then.
    if (object->isQuickItemType()) {
        return static_cast<QQuickItem *>(object)->parentItem();
    }
    return object->parent();
}

PlatformTheme *existingTheme(QObject *object)
{
    // false means look up without creating, so searches through the tree attach no themes.
    return static_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, false));
}

// The object whose theme attachOwnTheme() is making, and its colour set.
struct OwnThemeRequest {
    QObject *object = nullptr;
    PlatformTheme::ColorSet colorSet = PlatformTheme::Window;
};
// Set only while attachOwnTheme() creates a theme; the PlatformTheme constructor compares its
// parent with it.
OwnThemeRequest s_ownThemeRequest;
}

// The deferred work of the themes (coalesced colour signals, child walks),
// run from a single posted call per event-loop turn rather than one per
// theme: a change to a shared record reaches thousands of themes at once.
// Work that the running batch causes (the walk of a theme it rebound, the
// colour signals of a theme whose colours it changed) joins that batch, so
// a change reaches a whole subtree in one turn; each theme still runs each
// kind of work at most once per turn. Themes live on the GUI thread, and so
// does this.
class DeferredThemeWork : public QObject
{
public:
    enum Kind {
        ColorSignals,
        ChildWalk,
        KindCount,
    };

    void schedule(PlatformTheme *theme, Kind kind);
    // Forgets the queued work of a theme that is being destroyed.
    void cancel(PlatformTheme *theme);

private:
    struct Entry {
        // Becomes null when the work is cancelled; the entry stays, so that the slots of other
        // themes remain right.
        PlatformTheme *theme;
        Kind kind;
    };

    struct Batch {
        // Starts at 1, so the 0 in a new theme means no batch has run it.
        quint64 serial;
        std::vector<Entry> entries;
    };

    void run();

    // Work scheduled outside a batch waits for the next turn. A theme has
    // at most one entry per kind, at the position it keeps, either in the
    // pending list or in a batch that runs.
    std::vector<Entry> m_pending;
    // Innermost batch last. There is more than one when a handler spins an event loop; the batches
    // live on the stack of run().
    std::vector<Batch *> m_running;
    quint64 m_lastSerial = 0;
    // A call to run() is posted and has not started.
    bool m_posted = false;
};

Q_GLOBAL_STATIC(DeferredThemeWork, s_deferredWork)

class PlatformThemePrivate
{
public:
    static void runDeferred(PlatformTheme *theme, DeferredThemeWork::Kind kind);
    static qsizetype &deferredSlot(PlatformTheme *theme, DeferredThemeWork::Kind kind)
    {
        return theme->d->deferredSlots[kind];
    }
    static quint64 &deferredBatch(PlatformTheme *theme, DeferredThemeWork::Kind kind)
    {
        return theme->d->deferredRunIn[kind];
    }

    // Only the owner may change the colours, fonts, set and group of a record; borrowing themes
    // read them.
    bool owns(const PlatformTheme *q) const
    {
        return data && data->owner == q;
    }

    QColor color(const PlatformTheme *q, int index) const;
    void setImplementationColor(PlatformTheme *q, int index, const QColor &color);
    void setOverride(PlatformTheme *q, int index, const QColor &color);
    void writeColor(PlatformTheme *q, int index, const QColor &color);
    void scheduleColorSignals(PlatformTheme *q);

    void join(PlatformTheme *q, const std::shared_ptr<PlatformThemeData> &record);
    void leave(PlatformTheme *q, const std::shared_ptr<PlatformThemeData> &record);
    static void compact(PlatformThemeData *record);

    // Shared by the owner and the themes that inherit from it; null until the first rebindData().
    std::shared_ptr<PlatformThemeData> data;
    // Custom colours of this theme, allocated when the first one is set. An invalid colour means
    // no override.
    std::unique_ptr<ThemeColors> overrides;

    // The record whose watchers hold this theme, and where.
    std::weak_ptr<PlatformThemeData> joined;
    // Lets leave() clear the slot without a search; compact() renumbers it.
    qsizetype watcherIndex = -1;

    // Where this theme's queued work sits, per kind, or -1.
    qsizetype deferredSlots[DeferredThemeWork::KindCount] = {-1, -1};
    // The batch that last ran this theme's work, per kind.
    quint64 deferredRunIn[DeferredThemeWork::KindCount] = {0, 0};

    bool inherit = true;
    bool supportsIconColoring = false;
    bool pendingColorSignals = false;
    // Cleared before the walk starts, so a rebind during the walk can queue another.
    bool pendingChildWalk = false;
    bool useAlternateBackgroundColor = false;
    // Writes go into the record unannounced (QuietConstructionWrites).
    bool quietWrites = false;
    bool quietColorChanged = false;
    // Kept also while the theme borrows a record, for the record it may own later.
    PlatformTheme::ColorSet requestedColorSet = PlatformTheme::Window;
    PlatformTheme::ColorGroup requestedColorGroup = PlatformTheme::Active;
};

QColor PlatformThemePrivate::color(const PlatformTheme *q, int index) const
{
    if (!data) {
        return {};
    }
    // An owner's overrides are already in the record, so only a borrowing theme looks them up.
    if (overrides && !owns(q)) {
        const QColor &custom = (*overrides)[index];
        if (custom.isValid()) {
            return custom;
        }
    }
    return data->colors[index];
}

void PlatformThemePrivate::writeColor(PlatformTheme *q, int index, const QColor &color)
{
    if (data->colors[index] == color) {
        return;
    }
    const QColor before = data->colors[index];
    data->colors[index] = color;
    // The palette follows before anyone is told, so handlers see colour and palette agree.
    if (hasPaletteRoles(index)) {
        writePaletteRoles(data->palette, index, color);
    }
    if (quietWrites) {
        quietColorChanged = true;
        return;
    }
    notifyWatchers(data, q, before, color);
}

void PlatformThemePrivate::setImplementationColor(PlatformTheme *q, int index, const QColor &color)
{
    // Borrowing themes are ignored; otherwise one child could recolour its ancestor and siblings.
    if (!owns(q)) {
        return;
    }
    // Remembered even when an override hides it, because a reset brings it back.
    data->implementationColors[index] = color;
    if (overrides && (*overrides)[index].isValid()) {
        return;
    }
    writeColor(q, index, color);
}

void PlatformThemePrivate::setOverride(PlatformTheme *q, int index, const QColor &color)
{
    if (!overrides) {
        overrides = std::make_unique<ThemeColors>();
    }
    QColor &custom = (*overrides)[index];
    if (color.isValid()) {
        // For a borrowing theme the same colour again changes nothing. An owner goes on, and
        // writeColor() compares with the record.
        if (custom == color && data && !owns(q)) {
            return;
        }
        custom = color;
        // An owner's override goes into the record and so reaches the themes that inherit from it;
        // a borrower's stays its own.
        if (owns(q)) {
            writeColor(q, index, color);
        }
    } else {
        // Resetting a colour that has no override emits no signals.
        if (!custom.isValid()) {
            return;
        }
        custom = QColor();
        // The colour set's own colour shows again.
        if (owns(q)) {
            writeColor(q, index, data->implementationColors[index]);
        }
    }
    // A borrower changes no record, so no event would tell it. For an owner already queued through
    // its own event, the pending flag stops a second entry.
    scheduleColorSignals(q);
}

void PlatformThemePrivate::scheduleColorSignals(PlatformTheme *q)
{
    // Twenty colours applied in a row thus yield one pair of signals.
    if (pendingColorSignals) {
        return;
    }
    pendingColorSignals = true;
    // At exit the queue may be destroyed before the last themes.
    if (!s_deferredWork.isDestroyed()) {
        s_deferredWork->schedule(q, DeferredThemeWork::ColorSignals);
    }
}

void PlatformThemePrivate::runDeferred(PlatformTheme *theme, DeferredThemeWork::Kind kind)
{
    if (kind == DeferredThemeWork::ColorSignals) {
        theme->flushColorSignals();
        return;
    }
    theme->d->pendingChildWalk = false;
    // The walk starts at the object the theme is attached to, since the themes to rebind hang on
    // that object's children.
    if (QObject *attachee = theme->parent()) {
        theme->updateChildThemes(attachee);
    }
}

void DeferredThemeWork::schedule(PlatformTheme *theme, Kind kind)
{
    // Work caused by a running batch joins the innermost one, unless the theme already had its
    // turn there: a theme last run in batch 4 is appended to batch 5, one that ran in batch 5
    // waits for the next turn. This keeps themes that change each other from looping within one
    // batch.
    if (!m_running.empty()) {
        Batch *batch = m_running.back();
        if (PlatformThemePrivate::deferredBatch(theme, kind) != batch->serial) {
            PlatformThemePrivate::deferredSlot(theme, kind) = qsizetype(batch->entries.size());
            batch->entries.push_back({theme, kind});
            return;
        }
    }
    PlatformThemePrivate::deferredSlot(theme, kind) = qsizetype(m_pending.size());
    m_pending.push_back({theme, kind});
    if (!m_posted) {
        m_posted = true;
        QMetaObject::invokeMethod(this, &DeferredThemeWork::run, Qt::QueuedConnection);
    }
}

void DeferredThemeWork::cancel(PlatformTheme *theme)
{
    for (int kind = 0; kind < KindCount; ++kind) {
        const qsizetype slot = PlatformThemePrivate::deferredSlot(theme, Kind(kind));
        if (slot < 0) {
            continue;
        }
        const auto forget = [&](std::vector<Entry> &entries) {
            // The slot does not say which list it belongs to, so each list is checked for this
            // theme and kind at that position.
            if (slot < qsizetype(entries.size()) && entries[slot].theme == theme && entries[slot].kind == kind) {
                entries[slot].theme = nullptr;
            }
        };
        forget(m_pending);
        for (Batch *batch : m_running) {
            forget(batch->entries);
        }
    }
}

void DeferredThemeWork::run()
{
    // Handlers may spin a nested event loop that runs the next batch.
    m_posted = false;
    Batch batch{++m_lastSerial, {}};
    batch.entries.swap(m_pending);
    m_running.push_back(&batch);
    // The batch grows while it runs.
    for (std::size_t i = 0; i < batch.entries.size(); ++i) {
        // A copy, because the work below can append to the batch and move its entries.
        const Entry entry = batch.entries[i];
        if (PlatformTheme *theme = entry.theme) {
            // Bookkeeping comes before the work, which may queue the theme again or destroy it.
            PlatformThemePrivate::deferredSlot(theme, entry.kind) = -1;
            PlatformThemePrivate::deferredBatch(theme, entry.kind) = batch.serial;
            PlatformThemePrivate::runDeferred(theme, entry.kind);
        }
    }
    m_running.pop_back();
    // Keep the larger buffer for the next turn.
    batch.entries.clear();
    // The swap needs an empty pending list, or queued work would be lost with the local batch.
    if (m_pending.empty() && m_pending.capacity() < batch.entries.capacity()) {
        m_pending.swap(batch.entries);
    }
}

void PlatformThemePrivate::join(PlatformTheme *q, const std::shared_ptr<PlatformThemeData> &record)
{
    // A theme is listed in at most one record, so it leaves the earlier one first.
    if (const auto previous = joined.lock()) {
        leave(q, previous);
    }
    // Held weakly, so being listed does not keep a record alive.
    joined = record;
    watcherIndex = qsizetype(record->watchers.size());
    record->watchers.push_back(q);
}

void PlatformThemePrivate::leave(PlatformTheme *q, const std::shared_ptr<PlatformThemeData> &record)
{
    auto &watchers = record->watchers;
    if (joined.lock() == record) {
        Q_ASSERT(watchers[watcherIndex] == q);
        // The slot is blanked rather than erased, because erasing would shift the indexes stored
        // in the themes behind it.
        watchers[watcherIndex] = nullptr;
        ++record->holes;
        joined.reset();
        watcherIndex = -1;
    } else {
        // Not where this theme joined: drop any stray entry.
        for (PlatformTheme *&watcher : watchers) {
            if (watcher == q) {
                watcher = nullptr;
                ++record->holes;
            }
        }
    }
    // Compacts once over half the slots are holes, but not for 8 or fewer: with 20 slots, 10 holes
    // stay and the eleventh triggers it.
    if (record->holes > 8 && record->holes * 2 > qsizetype(watchers.size())) {
        compact(record.get());
    }
}

void PlatformThemePrivate::compact(PlatformThemeData *record)
{
    // Moves entries forward in place and keeps their order, on which the order of notification
    // rests. Running walks are unaffected, as they use copies.
    auto &watchers = record->watchers;
    qsizetype next = 0;
    for (PlatformTheme *watcher : watchers) {
        if (watcher) {
            watcher->d->watcherIndex = next;
            watchers[next++] = watcher;
        }
    }
    watchers.resize(next);
    record->holes = 0;
}

bool ownsThemeRecord(const PlatformTheme *theme)
{
    return theme->d->owns(theme);
}

QuietConstructionWrites::QuietConstructionWrites(PlatformTheme *theme)
{
    PlatformThemePrivate *d = theme->d.get();
    // Stays inactive unless the theme is still being made: it must own its record, not be quiet
    // already, and not yet be registered as its parent's attached theme.
    if (d->quietWrites || !d->owns(theme) || (theme->parent() && existingTheme(theme->parent()) == theme)) {
        return;
    }
    // Another watcher would miss the unannounced writes.
    for (const PlatformTheme *watcher : d->data->watchers) {
        if (watcher && watcher != theme) {
            return;
        }
    }
    m_theme = theme;
    d->quietWrites = true;
    d->quietColorChanged = false;
}

FreshRecordContents QuietConstructionWrites::contents() const
{
    Q_ASSERT(m_theme);
    // The application palette's cache key goes along, so replay() can tell whether that palette
    // has changed since.
    const PlatformThemeData &record = *m_theme->d->data;
    return {record.colorSet,
            record.colorGroup,
            record.colors,
            record.implementationColors,
            record.defaultFont,
            record.smallFont,
            record.palette,
            QGuiApplication::palette().cacheKey()};
}

bool QuietConstructionWrites::replay(const FreshRecordContents &contents)
{
    if (!m_theme) {
        return false;
    }
    PlatformThemeData &record = *m_theme->d->data;
    // A record with a valid colour has been written to, for example with overrides, and replaying
    // would erase that.
    const bool fresh = std::none_of(record.colors.cbegin(), record.colors.cend(), [](const QColor &color) {
        return color.isValid();
    });
    // The stored contents hold only for the same colour set, group and application palette. On a
    // mismatch nothing is written, and false tells the caller so.
    if (!fresh || record.colorSet != contents.colorSet || record.colorGroup != contents.colorGroup
        || QGuiApplication::palette().cacheKey() != contents.applicationPalette) {
        return false;
    }
    record.colors = contents.colors;
    record.implementationColors = contents.implementationColors;
    record.defaultFont = contents.defaultFont;
    record.smallFont = contents.smallFont;
    record.palette = contents.palette;
    // The copy bypasses writeColor(), so the change is marked by hand.
    m_theme->d->quietColorChanged = true;
    return true;
}

PlatformTheme *attachOwnTheme(QObject *object, PlatformTheme::ColorSet colorSet)
{
    if (!object) {
        return nullptr;
    }
    if (PlatformTheme *theme = existingTheme(object)) {
        // The colour set comes first: while the theme borrows it is only noted, and setInherit()
        // then makes a record that starts with it.
        theme->setColorSet(colorSet);
        theme->setInherit(false);
        return theme;
    }
    // Saved and put back, so a nested call made while the theme is created does not lose the outer
    // request.
    const OwnThemeRequest outer = s_ownThemeRequest;
    s_ownThemeRequest = {object, colorSet};
    // The constructor picks up the request, so the theme owns its record from the start instead of
    // first borrowing one.
    auto *theme = static_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
    s_ownThemeRequest = outer;
    return theme;
}

QuietConstructionWrites::~QuietConstructionWrites()
{
    if (!m_theme) {
        return;
    }
    PlatformThemePrivate *d = m_theme->d.get();
    // Quiet mode ends here, and one deferred pair of signals stands for all the colour writes.
    d->quietWrites = false;
    if (d->quietColorChanged) {
        d->scheduleColorSignals(m_theme);
    }
}

PlatformTheme::PlatformTheme(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PlatformThemePrivate>())
{
    // Clears this address from the destroyed themes of a running walk before any event is sent.
    if (!s_walks.isDestroyed()) {
        s_walks->themeCreated(this);
    }
    if (auto *item = qobject_cast<QQuickItem *>(parent)) {
        // A new window or visual parent can change which ancestor owns the record to borrow.
        connect(item, &QQuickItem::windowChanged, this, &PlatformTheme::rebindData);
        connect(item, &QQuickItem::parentChanged, this, &PlatformTheme::rebindData);
    }
    // Must precede rebindData(), which reads both settings.
    if (parent && parent == s_ownThemeRequest.object) {
        d->inherit = false;
        d->requestedColorSet = s_ownThemeRequest.colorSet;
    }
    // Sends the first DataChangedEvent from within the constructor, so it reaches this class's
    // event() and not an override in a derived class.
    rebindData();
}

PlatformTheme::~PlatformTheme()
{
    // Recorded first, so a walk in progress skips the theme. Its queued work and its place in the
    // record go next, as both hold plain pointers to it.
    if (!s_walks.isDestroyed()) {
        s_walks->themeDestroyed(this);
    }
    if (!s_deferredWork.isDestroyed()) {
        s_deferredWork->cancel(this);
    }
    if (const auto record = d->joined.lock()) {
        d->leave(this, record);
    }
}

PlatformTheme::ColorSet PlatformTheme::colorSet() const
{
    // Read from the record, so a borrowing theme reports its owner's colour set, not the one it
    // requested.
    return d->data ? d->data->colorSet : Window;
}

void PlatformTheme::setColorSet(ColorSet colorSet)
{
    if (colorSet < View || colorSet >= ColorSetCount) {
        qCWarning(TessarynPlatformLog) << "Theme: ignoring colorSet" << int(colorSet) << "(not a colour set)";
        return;
    }
    // Noted even when not applied now; rebindData() uses it for a record of its own.
    d->requestedColorSet = colorSet;
    if (!d->owns(this) || d->data->colorSet == colorSet) {
        return;
    }
    const ColorSet before = d->data->colorSet;
    d->data->colorSet = colorSet;
    notifyWatchers(d->data, this, before, colorSet);
}

PlatformTheme::ColorGroup PlatformTheme::colorGroup() const
{
    return d->data ? d->data->colorGroup : Active;
}

void PlatformTheme::setColorGroup(ColorGroup colorGroup)
{
    if (colorGroup != Active && colorGroup != Disabled && colorGroup != Inactive) {
        qCWarning(TessarynPlatformLog) << "Theme: ignoring colorGroup" << int(colorGroup) << "(not a colour group)";
        return;
    }
    d->requestedColorGroup = colorGroup;
    if (!d->owns(this) || d->data->colorGroup == colorGroup) {
        return;
    }
    const ColorGroup before = d->data->colorGroup;
    d->data->colorGroup = colorGroup;
    // The palette's current group decides which colours it returns by default, so it moves with
    // the record's group.
    d->data->palette.setCurrentColorGroup(QPalette::ColorGroup(colorGroup));
    notifyWatchers(d->data, this, before, colorGroup);
}

bool PlatformTheme::inherit() const
{
    return d->inherit;
}

void PlatformTheme::setInherit(bool inherit)
{
    if (d->inherit == inherit) {
        return;
    }
    d->inherit = inherit;
    // Rebinding emits signals, and a handler may delete this theme.
    const QPointer<PlatformTheme> guard(this);
    rebindData();
    if (guard) {
        Q_EMIT inheritChanged(inherit);
    }
}

// The colour accessors from here to the hover colour follow one pattern. The getter prefers a
// borrower's override to the record, the plain setter stores the implementation's colour and only
// in an owned record, and the custom setter and reset set and clear the override.
QColor PlatformTheme::textColor() const
{
    return d->color(this, TextColor);
}

void PlatformTheme::setTextColor(const QColor &color)
{
    d->setImplementationColor(this, TextColor, color);
}

void PlatformTheme::setCustomTextColor(const QColor &color)
{
    d->setOverride(this, TextColor, color);
}

void PlatformTheme::resetCustomTextColor()
{
    // An invalid colour clears the override; setCustomTextColor() given one does the same.
    d->setOverride(this, TextColor, QColor());
}

QColor PlatformTheme::disabledTextColor() const
{
    return d->color(this, DisabledTextColor);
}

// No palette role follows this colour, so only the record's colour lists change.
void PlatformTheme::setDisabledTextColor(const QColor &color)
{
    d->setImplementationColor(this, DisabledTextColor, color);
}

void PlatformTheme::setCustomDisabledTextColor(const QColor &color)
{
    d->setOverride(this, DisabledTextColor, color);
}

void PlatformTheme::resetCustomDisabledTextColor()
{
    d->setOverride(this, DisabledTextColor, QColor());
}

QColor PlatformTheme::highlightedTextColor() const
{
    return d->color(this, HighlightedTextColor);
}

void PlatformTheme::setHighlightedTextColor(const QColor &color)
{
    d->setImplementationColor(this, HighlightedTextColor, color);
}

void PlatformTheme::setCustomHighlightedTextColor(const QColor &color)
{
    d->setOverride(this, HighlightedTextColor, color);
}

void PlatformTheme::resetCustomHighlightedTextColor()
{
    d->setOverride(this, HighlightedTextColor, QColor());
}

QColor PlatformTheme::activeTextColor() const
{
    return d->color(this, ActiveTextColor);
}

void PlatformTheme::setActiveTextColor(const QColor &color)
{
    d->setImplementationColor(this, ActiveTextColor, color);
}

void PlatformTheme::setCustomActiveTextColor(const QColor &color)
{
    d->setOverride(this, ActiveTextColor, color);
}

void PlatformTheme::resetCustomActiveTextColor()
{
    d->setOverride(this, ActiveTextColor, QColor());
}

QColor PlatformTheme::linkColor() const
{
    return d->color(this, LinkColor);
}

void PlatformTheme::setLinkColor(const QColor &color)
{
    d->setImplementationColor(this, LinkColor, color);
}

void PlatformTheme::setCustomLinkColor(const QColor &color)
{
    d->setOverride(this, LinkColor, color);
}

void PlatformTheme::resetCustomLinkColor()
{
    d->setOverride(this, LinkColor, QColor());
}

QColor PlatformTheme::visitedLinkColor() const
{
    return d->color(this, VisitedLinkColor);
}

void PlatformTheme::setVisitedLinkColor(const QColor &color)
{
    d->setImplementationColor(this, VisitedLinkColor, color);
}

void PlatformTheme::setCustomVisitedLinkColor(const QColor &color)
{
    d->setOverride(this, VisitedLinkColor, color);
}

void PlatformTheme::resetCustomVisitedLinkColor()
{
    d->setOverride(this, VisitedLinkColor, QColor());
}

QColor PlatformTheme::negativeTextColor() const
{
    return d->color(this, NegativeTextColor);
}

void PlatformTheme::setNegativeTextColor(const QColor &color)
{
    d->setImplementationColor(this, NegativeTextColor, color);
}

void PlatformTheme::setCustomNegativeTextColor(const QColor &color)
{
    d->setOverride(this, NegativeTextColor, color);
}

void PlatformTheme::resetCustomNegativeTextColor()
{
    d->setOverride(this, NegativeTextColor, QColor());
}

QColor PlatformTheme::neutralTextColor() const
{
    return d->color(this, NeutralTextColor);
}

void PlatformTheme::setNeutralTextColor(const QColor &color)
{
    d->setImplementationColor(this, NeutralTextColor, color);
}

void PlatformTheme::setCustomNeutralTextColor(const QColor &color)
{
    d->setOverride(this, NeutralTextColor, color);
}

void PlatformTheme::resetCustomNeutralTextColor()
{
    d->setOverride(this, NeutralTextColor, QColor());
}

QColor PlatformTheme::positiveTextColor() const
{
    return d->color(this, PositiveTextColor);
}

void PlatformTheme::setPositiveTextColor(const QColor &color)
{
    d->setImplementationColor(this, PositiveTextColor, color);
}

void PlatformTheme::setCustomPositiveTextColor(const QColor &color)
{
    d->setOverride(this, PositiveTextColor, color);
}

void PlatformTheme::resetCustomPositiveTextColor()
{
    d->setOverride(this, PositiveTextColor, QColor());
}

QColor PlatformTheme::backgroundColor() const
{
    return d->color(this, BackgroundColor);
}

// Also moves the Window, Base and Button roles of the record's palette, unless an override hides
// the colour.
void PlatformTheme::setBackgroundColor(const QColor &color)
{
    d->setImplementationColor(this, BackgroundColor, color);
}

void PlatformTheme::setCustomBackgroundColor(const QColor &color)
{
    d->setOverride(this, BackgroundColor, color);
}

void PlatformTheme::resetCustomBackgroundColor()
{
    d->setOverride(this, BackgroundColor, QColor());
}

QColor PlatformTheme::alternateBackgroundColor() const
{
    return d->color(this, AlternateBackgroundColor);
}

void PlatformTheme::setAlternateBackgroundColor(const QColor &color)
{
    d->setImplementationColor(this, AlternateBackgroundColor, color);
}

// In a borrowing theme this shows in palette() as AlternateBase, while the record's palette stays
// as it was.
void PlatformTheme::setCustomAlternateBackgroundColor(const QColor &color)
{
    d->setOverride(this, AlternateBackgroundColor, color);
}

void PlatformTheme::resetCustomAlternateBackgroundColor()
{
    d->setOverride(this, AlternateBackgroundColor, QColor());
}

QColor PlatformTheme::highlightColor() const
{
    return d->color(this, HighlightColor);
}

void PlatformTheme::setHighlightColor(const QColor &color)
{
    d->setImplementationColor(this, HighlightColor, color);
}

void PlatformTheme::setCustomHighlightColor(const QColor &color)
{
    d->setOverride(this, HighlightColor, color);
}

void PlatformTheme::resetCustomHighlightColor()
{
    d->setOverride(this, HighlightColor, QColor());
}

QColor PlatformTheme::activeBackgroundColor() const
{
    return d->color(this, ActiveBackgroundColor);
}

void PlatformTheme::setActiveBackgroundColor(const QColor &color)
{
    d->setImplementationColor(this, ActiveBackgroundColor, color);
}

void PlatformTheme::setCustomActiveBackgroundColor(const QColor &color)
{
    d->setOverride(this, ActiveBackgroundColor, color);
}

void PlatformTheme::resetCustomActiveBackgroundColor()
{
    d->setOverride(this, ActiveBackgroundColor, QColor());
}

QColor PlatformTheme::linkBackgroundColor() const
{
    return d->color(this, LinkBackgroundColor);
}

void PlatformTheme::setLinkBackgroundColor(const QColor &color)
{
    d->setImplementationColor(this, LinkBackgroundColor, color);
}

void PlatformTheme::setCustomLinkBackgroundColor(const QColor &color)
{
    d->setOverride(this, LinkBackgroundColor, color);
}

void PlatformTheme::resetCustomLinkBackgroundColor()
{
    d->setOverride(this, LinkBackgroundColor, QColor());
}

QColor PlatformTheme::visitedLinkBackgroundColor() const
{
    return d->color(this, VisitedLinkBackgroundColor);
}

void PlatformTheme::setVisitedLinkBackgroundColor(const QColor &color)
{
    d->setImplementationColor(this, VisitedLinkBackgroundColor, color);
}

void PlatformTheme::setCustomVisitedLinkBackgroundColor(const QColor &color)
{
    d->setOverride(this, VisitedLinkBackgroundColor, color);
}

void PlatformTheme::resetCustomVisitedLinkBackgroundColor()
{
    d->setOverride(this, VisitedLinkBackgroundColor, QColor());
}

QColor PlatformTheme::negativeBackgroundColor() const
{
    return d->color(this, NegativeBackgroundColor);
}

void PlatformTheme::setNegativeBackgroundColor(const QColor &color)
{
    d->setImplementationColor(this, NegativeBackgroundColor, color);
}

void PlatformTheme::setCustomNegativeBackgroundColor(const QColor &color)
{
    d->setOverride(this, NegativeBackgroundColor, color);
}

void PlatformTheme::resetCustomNegativeBackgroundColor()
{
    d->setOverride(this, NegativeBackgroundColor, QColor());
}

QColor PlatformTheme::neutralBackgroundColor() const
{
    return d->color(this, NeutralBackgroundColor);
}

void PlatformTheme::setNeutralBackgroundColor(const QColor &color)
{
    d->setImplementationColor(this, NeutralBackgroundColor, color);
}

void PlatformTheme::setCustomNeutralBackgroundColor(const QColor &color)
{
    d->setOverride(this, NeutralBackgroundColor, color);
}

void PlatformTheme::resetCustomNeutralBackgroundColor()
{
    d->setOverride(this, NeutralBackgroundColor, QColor());
}

QColor PlatformTheme::positiveBackgroundColor() const
{
    return d->color(this, PositiveBackgroundColor);
}

void PlatformTheme::setPositiveBackgroundColor(const QColor &color)
{
    d->setImplementationColor(this, PositiveBackgroundColor, color);
}

void PlatformTheme::setCustomPositiveBackgroundColor(const QColor &color)
{
    d->setOverride(this, PositiveBackgroundColor, color);
}

void PlatformTheme::resetCustomPositiveBackgroundColor()
{
    d->setOverride(this, PositiveBackgroundColor, QColor());
}

QColor PlatformTheme::focusColor() const
{
    return d->color(this, FocusColor);
}

void PlatformTheme::setFocusColor(const QColor &color)
{
    d->setImplementationColor(this, FocusColor, color);
}

void PlatformTheme::setCustomFocusColor(const QColor &color)
{
    d->setOverride(this, FocusColor, color);
}

void PlatformTheme::resetCustomFocusColor()
{
    d->setOverride(this, FocusColor, QColor());
}

QColor PlatformTheme::hoverColor() const
{
    return d->color(this, HoverColor);
}

void PlatformTheme::setHoverColor(const QColor &color)
{
    d->setImplementationColor(this, HoverColor, color);
}

void PlatformTheme::setCustomHoverColor(const QColor &color)
{
    d->setOverride(this, HoverColor, color);
}

void PlatformTheme::resetCustomHoverColor()
{
    d->setOverride(this, HoverColor, QColor());
}

// Kept per theme rather than in the record, so it is not inherited.
bool PlatformTheme::useAlternateBackgroundColor() const
{
    return d->useAlternateBackgroundColor;
}

void PlatformTheme::setUseAlternateBackgroundColor(bool alternate)
{
    if (d->useAlternateBackgroundColor == alternate) {
        return;
    }
    d->useAlternateBackgroundColor = alternate;
    Q_EMIT useAlternateBackgroundColorChanged(alternate);
}

QFont PlatformTheme::defaultFont() const
{
    return d->data ? d->data->defaultFont : QFont();
}

void PlatformTheme::setDefaultFont(const QFont &font)
{
    // Borrowers are ignored, as for colours, but fonts have no override per theme.
    if (!d->owns(this) || d->data->defaultFont == font) {
        return;
    }
    const QFont before = d->data->defaultFont;
    d->data->defaultFont = font;
    if (!d->quietWrites) {
        notifyWatchers(d->data, this, before, font);
    }
}

QFont PlatformTheme::smallFont() const
{
    return d->data ? d->data->smallFont : QFont();
}

void PlatformTheme::setSmallFont(const QFont &font)
{
    if (!d->owns(this) || d->data->smallFont == font) {
        return;
    }
    const QFont before = d->data->smallFont;
    d->data->smallFont = font;
    if (!d->quietWrites) {
        notifyWatchers(d->data, this, before, font);
    }
}

QPalette PlatformTheme::palette() const
{
    if (!d->data) {
        return QPalette();
    }
    // A copy, so that a borrower's overrides do not leak into the shared record. For an owner they
    // are already there and are written once more.
    QPalette palette = d->data->palette;
    if (d->overrides) {
        for (int index = 0; index < ColorCount; ++index) {
            const QColor &custom = (*d->overrides)[index];
            if (custom.isValid()) {
                writePaletteRoles(palette, index, custom);
            }
        }
    }
    return palette;
}

qreal PlatformTheme::frameContrast() const
{
    return 0.2;
}

qreal PlatformTheme::lightFrameContrast() const
{
    return 0.1;
}

bool PlatformTheme::supportsIconColoring() const
{
    return d->supportsIconColoring;
}

void PlatformTheme::setSupportsIconColoring(bool supports)
{
    d->supportsIconColoring = supports;
}

QIcon PlatformTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    Q_UNUSED(customColor)
    return QIcon::fromTheme(name);
}

bool PlatformTheme::event(QEvent *event)
{
    // Most frequent first: a colour set applied by the theme implementation
    // sends a colour event per changed colour to every watcher.
    const int type = event->type();
    if (type == ColorChangedEvent::type) {
        d->scheduleColorSignals(this);
        return true;
    }
    if (type == ColorSetChangedEvent::type) {
        if (d->data) {
            Q_EMIT colorSetChanged(d->data->colorSet);
        }
        return true;
    }
    if (type == ColorGroupChangedEvent::type) {
        if (d->data) {
            Q_EMIT colorGroupChanged(d->data->colorGroup);
        }
        return true;
    }
    if (type == FontChangedEvent::type) {
        // The local pointer keeps the record alive if a handler makes the theme rebind.
        if (const auto record = d->data) {
            const QPointer<PlatformTheme> guard(this);
            Q_EMIT defaultFontChanged(record->defaultFont);
            if (guard) {
                Q_EMIT smallFontChanged(record->smallFont);
            }
        }
        return true;
    }
    if (type == DataChangedEvent::type) {
        auto *change = static_cast<DataChangedEvent *>(event);
        // Handled only by the theme whose own record changed; false reports the event as not
        // handled.
        if (change->originTheme != this) {
            return false;
        }
        if (change->valueBefore) {
            d->leave(this, change->valueBefore);
        }
        if (const std::shared_ptr<PlatformThemeData> &record = change->valueAfter) {
            d->join(this, record);
            const QPointer<PlatformTheme> guard(this);
            // The new record may differ in anything, so its properties are announced whether or
            // not their values changed. The guard is tested before each further step, as a handler
            // may delete the theme.
            Q_EMIT colorSetChanged(record->colorSet);
            if (guard) {
                Q_EMIT colorGroupChanged(record->colorGroup);
            }
            if (guard) {
                Q_EMIT defaultFontChanged(record->defaultFont);
            }
            if (guard) {
                Q_EMIT smallFontChanged(record->smallFont);
            }
            if (guard) {
                d->scheduleColorSignals(this);
            }
        }
        return true;
    }
    return QObject::event(event);
}

void PlatformTheme::rebindData()
{
    // Queued before the search, and so also when this theme keeps its record, since themes below
    // may still have to look again.
    if (!d->pendingChildWalk) {
        d->pendingChildWalk = true;
        if (!s_deferredWork.isDestroyed()) {
            s_deferredWork->schedule(this, DeferredThemeWork::ChildWalk);
        }
    }

    // Keeps the old record alive until the event has been handled, and names it there.
    const std::shared_ptr<PlatformThemeData> before = d->data;

    if (d->inherit) {
        QObject *candidate = parent();
        // Climbs past objects without a theme and past themes that borrow, to the nearest owner.
        while (candidate && (candidate = nextAncestor(candidate))) {
            PlatformTheme *theme = existingTheme(candidate);
            if (!theme || !theme->d->owns(theme)) {
                continue;
            }
            if (theme->d->data == d->data) {
                return;
            }
            d->data = theme->d->data;
            DataChangedEvent event(this, before, d->data);
            QCoreApplication::sendEvent(this, &event);
            return;
        }
    } else if (d->data && !d->owns(this)) {
        // A theme that stopped inheriting lets go of the borrowed record and gets its own below.
        d->data.reset();
    }

    // There is no data when the theme does not inherit, or found no owner on its first search. An
    // inheriting theme that finds none but still holds a record keeps that one.
    if (!d->data) {
        d->data = std::make_shared<PlatformThemeData>();
        // The owner is set first, since the setters below ignore a theme that does not own its
        // record.
        d->data->owner = this;
        setColorSet(ColorSet(d->requestedColorSet));
        setColorGroup(ColorGroup(d->requestedColorGroup));
    }

    // Overrides set while borrowing were private; now that the theme owns the record they are
    // written into it and reach the themes that inherit.
    if (d->overrides && d->owns(this)) {
        for (int index = 0; index < ColorCount; ++index) {
            const QColor &custom = (*d->overrides)[index];
            if (custom.isValid()) {
                d->writeColor(this, index, custom);
            }
        }
    }

    // Also sent when an owner keeps its record; it then leaves, joins again at the end of the list
    // and repeats its signals.
    DataChangedEvent event(this, before, d->data);
    QCoreApplication::sendEvent(this, &event);
}

void PlatformTheme::updateChildThemes(QObject *object)
{
    // Rebinding runs QML handlers, which may destroy any of these objects.
    const QObjectList &children = object->children();
    // Up to 16 children fit without a heap allocation; QPointer turns null for those a handler
    // destroys.
    QVarLengthArray<QPointer<QObject>, 16> guarded(children.cbegin(), children.cend());
    for (const QPointer<QObject> &child : std::as_const(guarded)) {
        if (!child) {
            continue;
        }
        if (PlatformTheme *theme = existingTheme(child)) {
            // The recursion stops at this child: its rebind queues a walk of its own, which covers
            // what lies below.
            theme->rebindData();
        } else {
            updateChildThemes(child);
        }
    }
}

void PlatformTheme::flushColorSignals()
{
    const QPointer<PlatformTheme> guard(this);
    if (d->data) {
        Q_EMIT paletteChanged(d->data->palette);
    }
    if (guard) {
        Q_EMIT colorsChanged();
    }
    if (guard) {
        // Cleared last, so colour changes made by the handlers above queue no second flush for
        // this theme.
        d->pendingColorSignals = false;
    }
}

PlatformTheme *PlatformTheme::qmlAttachedProperties(QObject *object)
{
    QString style;
    // An object without an engine leaves style empty, and findPlugin() then goes by the Qt Quick
    // Controls style.
    if (QQmlEngine *engine = qmlEngine(object)) {
        style = engine->property("_tessarynTheme").toString();
    }

    if (PlatformPluginFactory *plugin = PlatformPluginFactory::findPlugin(style)) {
        if (PlatformTheme *theme = plugin->themeForObject(object)) {
            return theme;
        }
        // The plugin declined with null; no other plugin is asked.
        return new BasicTheme(object);
    }

    // The engine named a style without a plugin, so the plugin of the Controls style is tried.
    // With an empty name the first lookup already did that.
    if (!style.isEmpty()) {
        if (PlatformPluginFactory *plugin = PlatformPluginFactory::findPlugin()) {
            if (PlatformTheme *theme = plugin->themeForObject(object)) {
                return theme;
            }
        }
    }
    return new BasicTheme(object);
}

}

#include "moc_platformtheme.cpp"
#include "moc_platformthemedata_p.cpp"
