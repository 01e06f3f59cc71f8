#ifndef TESSARYN_PLATFORMTHEMEDATA_P_H
#define TESSARYN_PLATFORMTHEMEDATA_P_H

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>

#include <array>
#include <vector>

#include "platformtheme.h"
#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{

// Position of each colour in a record and in a theme's local overrides.
enum ThemeColorIndex {
    TextColor,
    DisabledTextColor,
    HighlightedTextColor,
    ActiveTextColor,
    LinkColor,
    VisitedLinkColor,
    NegativeTextColor,
    NeutralTextColor,
    PositiveTextColor,
    BackgroundColor,
    AlternateBackgroundColor,
    HighlightColor,
    ActiveBackgroundColor,
    LinkBackgroundColor,
    VisitedLinkBackgroundColor,
    NegativeBackgroundColor,
    NeutralBackgroundColor,
    PositiveBackgroundColor,
    FocusColor,
    HoverColor,
    ColorCount,
};

using ThemeColors = std::array<QColor, ColorCount>;

// The record shared by a theme that owns it and by every theme that
// inherits it. Only the owner writes it; every write is announced to the
// watchers by events.
class TESSARYNPLATFORM_EXPORT PlatformThemeData : public QObject
{
    Q_OBJECT

public:
    QPointer<PlatformTheme> owner;
    PlatformTheme::ColorSet colorSet = PlatformTheme::Window;
    PlatformTheme::ColorGroup colorGroup = PlatformTheme::Active;
    ThemeColors colors;
    // What the theme implementation last wrote, also where a local override
    // of the owner replaced it, so that removing the override restores it.
    ThemeColors implementationColors;
    QFont defaultFont;
    QFont smallFont;
    QPalette palette;

    // Every theme using the record, in the order they joined. A theme that
    // leaves empties its slot; holes are closed once they make up half.
    std::vector<PlatformTheme *> watchers;
    qsizetype holes = 0;
};

// Whether theme owns the record it uses, so that its writes take effect.
bool ownsThemeRecord(const PlatformTheme *theme);

// What a theme implementation wrote into a fresh record, to be copied into
// the next fresh record instead of written colour by colour again.
struct FreshRecordContents {
    PlatformTheme::ColorSet colorSet = PlatformTheme::Window;
    PlatformTheme::ColorGroup colorGroup = PlatformTheme::Active;
    ThemeColors colors;
    ThemeColors implementationColors;
    QFont defaultFont;
    QFont smallFont;
    QPalette palette;
    // The application palette the record's palette started from.
    qint64 applicationPalette = 0;
};

// Within its scope, the colour and font writes of a theme that is being
// constructed go into its record without events: the theme is not attached
// to its object yet and nothing else watches the fresh record, so the events
// would reach only the theme itself, whose colour signals are queued anyway.
// Outside those conditions it does nothing.
class QuietConstructionWrites
{
public:
    explicit QuietConstructionWrites(PlatformTheme *theme);
    ~QuietConstructionWrites();
    Q_DISABLE_COPY_MOVE(QuietConstructionWrites)

    bool isActive() const
    {
        return m_theme;
    }

    // The record as the writes left it; only while active.
    FreshRecordContents contents() const;
    // Copies contents into the record, if it is a fresh one of the same
    // colour set and group, on the same application palette.
    bool replay(const FreshRecordContents &contents);

private:
    PlatformTheme *m_theme = nullptr;
};

// The attached theme of object, made when it has none yet as if colorSet and
// inherit false had been written before it was attached: it starts with a
// record of its own in that colour set, without first taking its
// ancestor's or another colour set's colours. An existing theme gets both
// written.
TESSARYNPLATFORM_EXPORT PlatformTheme *attachOwnTheme(QObject *object, PlatformTheme::ColorSet colorSet);

}

#endif
