#ifndef TESSARYN_BASICTHEME_P_H
#define TESSARYN_BASICTHEME_P_H

#include "platformtheme.h"

namespace Tessaryn::Platform
{

// The theme every object gets when no platform plugin supplies one. Its
// colours come from the process-wide theme definition.
class BasicTheme : public PlatformTheme
{
    Q_OBJECT

public:
    explicit BasicTheme(QObject *parent = nullptr);
    ~BasicTheme() override;

    // Writes the definition's colours for the current colour set and group;
    // only a theme that owns its record writes anything.
    void applyDefinition();

protected:
    bool event(QEvent *event) override;

private:
    QColor adjustForColorGroup(const QColor &color) const;
    void sync();

    friend class BasicThemeInstance;
    friend class DefinitionApplication;
    qsizetype m_instanceIndex = -1;
    // Queued to sync once the running definition application ends.
    bool m_syncQueued = false;
};

}

#endif
