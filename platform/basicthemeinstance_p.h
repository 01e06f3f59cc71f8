#ifndef TESSARYN_BASICTHEMEINSTANCE_P_H
#define TESSARYN_BASICTHEMEINSTANCE_P_H

#include <QObject>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platformthemedata_p.h"

class QQmlEngine;

namespace Tessaryn::Platform
{
class BasicTheme;
class BasicThemeDefinition;

// Process-wide state of the built-in theme: every live BasicTheme, in
// creation order, and the theme definition, loaded once.
class BasicThemeInstance : public QObject
{
    Q_OBJECT

public:
    BasicThemeInstance();
    ~BasicThemeInstance() override;

    // Null once destroyed at exit.
    static BasicThemeInstance *self();

    void add(BasicTheme *theme);
    void remove(BasicTheme *theme);

    // The loaded definition, or null before it is loaded.
    BasicThemeDefinition *definition() const;

    // The loaded definition, loading it from the style's Theme.qml with
    // engine on first use. Without an engine, and while the file loads,
    // this is a definition with the built-in defaults; the themes switch to
    // the loaded one once it exists.
    BasicThemeDefinition *definitionFor(QQmlEngine *engine);

    // What applying the loaded definition wrote into a fresh record of the
    // colour set and group, while the definition stays as it was, for each
    // colour set and group.
    const FreshRecordContents *freshContents(PlatformTheme::ColorSet colorSet, PlatformTheme::ColorGroup colorGroup) const;
    void setFreshContents(FreshRecordContents contents);

private:
    std::unique_ptr<BasicThemeDefinition> load(QQmlEngine *engine);
    BasicThemeDefinition *builtinDefinition();
    void applyToAll();

    std::vector<BasicTheme *> m_themes;
    qsizetype m_holes = 0;
    std::unique_ptr<BasicThemeDefinition> m_definition;
    std::unique_ptr<BasicThemeDefinition> m_builtin;
    bool m_loading = false;
    // Per colour set and colour group.
    std::array<std::optional<FreshRecordContents>, PlatformTheme::ColorSetCount * (PlatformTheme::Inactive + 1)> m_freshContents;
};

}

#endif
