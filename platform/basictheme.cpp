/*
 * Copies the colours and fonts of a BasicThemeDefinition into a theme's record and hands the
 * changes on to QML. A theme registers with the BasicThemeInstance on construction and then either
 * replays stored contents or applies the definition. Later data, colour set and colour group
 * events apply it again. The setters' colour and font changes come back through event() and end in
 * sync(), which waits in a shared queue while an application runs.
 */
#include "basictheme_p.h"

#include <QList>
#include <QPointer>
#include <QQmlEngine>

#include "basicthemedefinition.h"
#include "basicthemeinstance_p.h"
#include "platformthemedata_p.h"
#include "platformthemeevents.h"

namespace Tessaryn::Platform
{

using namespace PlatformThemeEvents;

namespace
{
// The five colours that differ between colour sets. colorsForSet() fills this by position, and
// since all fields are QColor, reordering them here without reordering every return there would
// compile and swap colours silently.
struct SetColors {
    QColor text;
    QColor background;
    QColor alternateBackground;
    QColor hover;
    QColor focus;
};

SetColors colorsForSet(const BasicThemeDefinition *definition, PlatformTheme::ColorSet colorSet)
{
    switch (colorSet) {
    case PlatformTheme::View:
        return {definition->viewTextColor(),
                definition->viewBackgroundColor(),
                definition->viewAlternateBackgroundColor(),
                definition->viewHoverColor(),
                definition->viewFocusColor()};
    case PlatformTheme::Button:
        return {definition->buttonTextColor(),
                definition->buttonBackgroundColor(),
                definition->buttonAlternateBackgroundColor(),
                definition->buttonHoverColor(),
                definition->buttonFocusColor()};
    case PlatformTheme::Selection:
        return {definition->selectionTextColor(),
                definition->selectionBackgroundColor(),
                definition->selectionAlternateBackgroundColor(),
                definition->selectionHoverColor(),
                definition->selectionFocusColor()};
    case PlatformTheme::Tooltip:
        return {definition->tooltipTextColor(),
                definition->tooltipBackgroundColor(),
                definition->tooltipAlternateBackgroundColor(),
                definition->tooltipHoverColor(),
                definition->tooltipFocusColor()};
    case PlatformTheme::Complementary:
        return {definition->complementaryTextColor(),
                definition->complementaryBackgroundColor(),
                definition->complementaryAlternateBackgroundColor(),
                definition->complementaryHoverColor(),
                definition->complementaryFocusColor()};
    case PlatformTheme::Header:
        return {definition->headerTextColor(),
                definition->headerBackgroundColor(),
                definition->headerAlternateBackgroundColor(),
                definition->headerHoverColor(),
                definition->headerFocusColor()};
    // Any set without a case of its own gets the definition's unprefixed colours.
    default:
        return {definition->textColor(),
                definition->backgroundColor(),
                definition->alternateBackgroundColor(),
                definition->hoverColor(),
                definition->focusColor()};
    }
}

// A definition held by the instance wins; otherwise the instance is asked for the one belonging to
// the QML engine of the theme's parent. The result can be null, when there is no instance for
// example, so callers check it.
BasicThemeDefinition *definitionFor(const BasicTheme *theme)
{
    BasicThemeInstance *instance = BasicThemeInstance::self();
    if (!instance) {
        return nullptr;
    }
    if (BasicThemeDefinition *definition = instance->definition()) {
        return definition;
    }
    return instance->definitionFor(qmlEngine(theme->parent()));
}
}

// While a definition is applied, one write after the other, each changed
// colour reaches every theme sharing the record: the themes hand the change
// to the style's QML once the whole application is done, with the final
// colours, instead of once per colour.
class DefinitionApplication
{
public:
    DefinitionApplication()
    {
        // A depth rather than a flag, because applications can nest: with two open, the inner one
        // ending leaves 1 and flushes nothing, and the outer one reaches 0 and syncs the themes
        // queued by both.
        ++s_depth;
    }

    ~DefinitionApplication()
    {
        if (--s_depth > 0 || s_queued.isEmpty()) {
            return;
        }
        // Syncing runs QML handlers, which may apply definitions again.
        QList<QPointer<BasicTheme>> queued;
        // Emptying the shared list first lets an application started by a handler fill and flush
        // its own queue without changing the list being walked here.
        queued.swap(s_queued);
        for (const QPointer<BasicTheme> &theme : std::as_const(queued)) {
            // A handler run for an earlier theme may have deleted this one, which leaves its
            // QPointer null.
            if (theme) {
                // Cleared before syncing, so that a change made during sync() can queue the theme
                // again.
                theme->m_syncQueued = false;
                theme->sync();
            }
        }
    }

    Q_DISABLE_COPY_MOVE(DefinitionApplication)

    // Whether theme's sync waits for the running application to end.
    static bool queue(BasicTheme *theme)
    {
        // With no application running there is nothing to wait for, and the caller syncs at once.
        if (s_depth == 0) {
            return false;
        }
        // The flag keeps a theme in the list once, however many of its colours change.
        if (!theme->m_syncQueued) {
            theme->m_syncQueued = true;
            s_queued.append(theme);
        }
        return true;
    }

private:
    static inline int s_depth = 0;
    static inline QList<QPointer<BasicTheme>> s_queued;
};

BasicTheme::BasicTheme(QObject *parent)
    : PlatformTheme(parent)
{
    if (BasicThemeInstance *instance = BasicThemeInstance::self()) {
        instance->add(this);
    }
    // A fresh record of its own gets what the first one got.
    QuietConstructionWrites quiet(this);
    // Without active quiet writes the instance stays null here, so the definition is applied
    // directly and nothing is stored for later themes.
    BasicThemeInstance *instance = quiet.isActive() ? BasicThemeInstance::self() : nullptr;
    const FreshRecordContents *fresh = instance ? instance->freshContents(colorSet(), colorGroup()) : nullptr;
    // Stored contents are looked up by colour set and group. If there are none, or the replay
    // fails, the definition is applied in full and the result is stored for the next theme.
    if (!fresh || !quiet.replay(*fresh)) {
        applyDefinition();
        if (instance) {
            instance->setFreshContents(quiet.contents());
        }
    }
}

BasicTheme::~BasicTheme()
{
    // The instance may already be gone when the theme is destroyed.
    if (BasicThemeInstance *instance = BasicThemeInstance::self()) {
        instance->remove(this);
    }
}

void BasicTheme::applyDefinition()
{
    const BasicThemeDefinition *definition = definitionFor(this);
    // Only the owner of a record writes it: the setters ignore the others.
    if (!definition || !ownsThemeRecord(this)) {
        return;
    }

    // Must outlive the last setter below: its destructor, run on return, is what syncs the queued
    // themes.
    const DefinitionApplication application;
    const SetColors set = colorsForSet(definition, colorSet());
    setTextColor(adjustForColorGroup(set.text));
    setBackgroundColor(adjustForColorGroup(set.background));
    setAlternateBackgroundColor(adjustForColorGroup(set.alternateBackground));
    setHoverColor(adjustForColorGroup(set.hover));
    setFocusColor(adjustForColorGroup(set.focus));

    // From here on the colours are the same in every colour set, but still follow the colour
    // group.
    setDisabledTextColor(adjustForColorGroup(definition->disabledTextColor()));
    setHighlightColor(adjustForColorGroup(definition->highlightColor()));
    setHighlightedTextColor(adjustForColorGroup(definition->highlightedTextColor()));
    setActiveTextColor(adjustForColorGroup(definition->activeTextColor()));
    setActiveBackgroundColor(adjustForColorGroup(definition->activeBackgroundColor()));
    setLinkColor(adjustForColorGroup(definition->linkColor()));
    setLinkBackgroundColor(adjustForColorGroup(definition->linkBackgroundColor()));
    setVisitedLinkColor(adjustForColorGroup(definition->visitedLinkColor()));
    setVisitedLinkBackgroundColor(adjustForColorGroup(definition->visitedLinkBackgroundColor()));
    setNegativeTextColor(adjustForColorGroup(definition->negativeTextColor()));
    setNegativeBackgroundColor(adjustForColorGroup(definition->negativeBackgroundColor()));
    setNeutralTextColor(adjustForColorGroup(definition->neutralTextColor()));
    setNeutralBackgroundColor(adjustForColorGroup(definition->neutralBackgroundColor()));
    setPositiveTextColor(adjustForColorGroup(definition->positiveTextColor()));
    setPositiveBackgroundColor(adjustForColorGroup(definition->positiveBackgroundColor()));

    setDefaultFont(definition->defaultFont());
    setSmallFont(definition->smallFont());
}

// Derives the disabled and inactive shades from the normal colour, keeping the hue. A saturation
// of 0.6 and a value of 0.5 become 0.3 and 0.4 when disabled, 0.3 and 0.5 when inactive. Both
// shades come out fully opaque, whatever the alpha of the input; other groups return the colour
// untouched.
QColor BasicTheme::adjustForColorGroup(const QColor &color) const
{
    float hue;
    float saturation;
    float value;
    switch (colorGroup()) {
    case Disabled:
        color.getHsvF(&hue, &saturation, &value);
        return QColor::fromHsvF(hue, saturation * 0.5f, value * 0.8f, 1.0f);
    case Inactive:
        color.getHsvF(&hue, &saturation, &value);
        return QColor::fromHsvF(hue, saturation * 0.5f, value, 1.0f);
    default:
        return color;
    }
}

// Runs for themes that merely share a record too, since each has its own QML side to update.
// Without a definition it does nothing.
void BasicTheme::sync()
{
    if (BasicThemeDefinition *definition = definitionFor(this)) {
        definition->syncToQml(this);
    }
}

bool BasicTheme::event(QEvent *event)
{
    const int type = event->type();
    if (type == ColorChangedEvent::type || type == FontChangedEvent::type) {
        if (!DefinitionApplication::queue(this)) {
            sync();
        }
    } else if (type == DataChangedEvent::type || type == ColorSetChangedEvent::type || type == ColorGroupChangedEvent::type) {
        // Set and group decide which colours are chosen and how they are adjusted, so the record
        // is rewritten. No sync() is needed here, as the setters' own change events lead to it.
        applyDefinition();
    }
    return PlatformTheme::event(event);
}

}

#include "moc_basictheme_p.cpp"
