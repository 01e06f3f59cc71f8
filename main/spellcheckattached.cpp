/*
 * Emits enabledChanged() only when a write changes the flag, so writing the same value again does
 * not make bindings run again.
 */
#include "spellcheckattached.h"

SpellCheckAttached::SpellCheckAttached(QObject *parent)
    : QObject(parent)
{
}

bool SpellCheckAttached::enabled() const
{
    return m_enabled;
}

void SpellCheckAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

SpellCheckAttached *SpellCheckAttached::qmlAttachedProperties(QObject *object)
{
    return new SpellCheckAttached(object);
}
