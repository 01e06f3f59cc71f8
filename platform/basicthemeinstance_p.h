#ifndef TESSARYN_BASICTHEMEINSTANCE_P_H
#define TESSARYN_BASICTHEMEINSTANCE_P_H

#include <QObject>

#include <memory>
#include <vector>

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

private:
    std::unique_ptr<BasicThemeDefinition> load(QQmlEngine *engine);
    BasicThemeDefinition *builtinDefinition();
    void applyToAll();

    std::vector<BasicTheme *> m_themes;
    qsizetype m_holes = 0;
    std::unique_ptr<BasicThemeDefinition> m_definition;
    std::unique_ptr<BasicThemeDefinition> m_builtin;
    bool m_loading = false;
};

}

#endif
