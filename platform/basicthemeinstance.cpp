/*
 * Keeps the process-wide theme definition and the list of themes that use it. Until an engine is
 * available, definitionFor() hands out a built-in definition; the first call with an engine loads
 * the style's Theme.qml, settles on one definition for good and applies it to all registered
 * themes. Any later change of that definition clears the cached record contents and applies it
 * again. Themes must be added before they can be reached this way and removed before they are
 * destroyed, because the list holds plain pointers.
 */
#include "basicthemeinstance_p.h"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlFile>
#include <QVarLengthArray>

#include "basictheme_p.h"
#include "basicthemedefinition.h"
#include "platformlogging.h"
#include "styleselector.h"

using namespace Qt::StringLiterals;

namespace Tessaryn::Platform
{

namespace
{
// Created on first use and destroyed at program exit, possibly before the last theme.
Q_GLOBAL_STATIC(BasicThemeInstance, s_instance)
}

BasicThemeInstance::BasicThemeInstance() = default;

BasicThemeInstance::~BasicThemeInstance() = default;

BasicThemeInstance *BasicThemeInstance::self()
{
    // Null once the global has been destroyed, so code that can run during shutdown must test the
    // result.
    return s_instance.isDestroyed() ? nullptr : s_instance();
}

void BasicThemeInstance::add(BasicTheme *theme)
{
    // The theme remembers its position so that remove() needs no search. Adding it twice would
    // overwrite the index and leave the first entry behind.
    theme->m_instanceIndex = qsizetype(m_themes.size());
    m_themes.push_back(theme);
}

void BasicThemeInstance::remove(BasicTheme *theme)
{
    // A negative index means never added or already removed, so a second call does nothing.
    if (theme->m_instanceIndex < 0) {
        return;
    }
    Q_ASSERT(m_themes[theme->m_instanceIndex] == theme);
    // The entry is emptied, not erased, so the indexes of the themes behind it stay right.
    m_themes[theme->m_instanceIndex] = nullptr;
    theme->m_instanceIndex = -1;
    // Compacts only when more than 8 entries and over half of the list are holes. With 20 entries,
    // the tenth hole gives 20 > 20 and waits; the eleventh gives 22 > 20 and leaves 9 themes.
    if (++m_holes > 8 && m_holes * 2 > qsizetype(m_themes.size())) {
        qsizetype next = 0;
        // Moves live themes forward in place. next never passes the read position, so no unread
        // entry is overwritten.
        for (BasicTheme *live : m_themes) {
            if (live) {
                live->m_instanceIndex = next;
                m_themes[next++] = live;
            }
        }
        m_themes.resize(next);
        m_holes = 0;
    }
}

BasicThemeDefinition *BasicThemeInstance::definition() const
{
    return m_definition.get();
}

// The result may be the built-in definition, which is destroyed when a loaded one replaces it, so
// callers should ask again instead of keeping the pointer.
BasicThemeDefinition *BasicThemeInstance::definitionFor(QQmlEngine *engine)
{
    if (m_definition) {
        return m_definition.get();
    }
    // Themes made while the file loads (by the file itself, for one) must
    // not start a second load.
    if (!engine || m_loading) {
        return builtinDefinition();
    }

    m_loading = true;
    std::unique_ptr<BasicThemeDefinition> loaded = load(engine);
    m_loading = false;

    // A failed load also settles the definition, reusing the built-in one if it exists, so the
    // file is tried only once.
    m_definition = loaded ? std::move(loaded) : m_builtin ? std::move(m_builtin) : std::make_unique<BasicThemeDefinition>();
    m_builtin.reset();
    // Connected after loading, so the property writes made while the file is created do not each
    // trigger applyToAll().
    connect(m_definition.get(), &BasicThemeDefinition::changed, this, &BasicThemeInstance::applyToAll);

    // Themes that so far had the built-in defaults take the loaded colours.
    applyToAll();
    return m_definition.get();
}

namespace
{
// Where the contents of a colour set and group are kept, or -1.
int freshContentsSlot(PlatformTheme::ColorSet colorSet, PlatformTheme::ColorGroup colorGroup)
{
    if (colorSet < 0 || colorSet >= PlatformTheme::ColorSetCount || colorGroup < 0 || colorGroup > PlatformTheme::Inactive) {
        return -1;
    }
    return colorSet * (PlatformTheme::Inactive + 1) + colorGroup;
}
}

// Null when the set or group is out of range or nothing is cached. The pointer is valid only until
// the entry is replaced or applyToAll() clears it.
const FreshRecordContents *BasicThemeInstance::freshContents(PlatformTheme::ColorSet colorSet, PlatformTheme::ColorGroup colorGroup) const
{
    const int slot = freshContentsSlot(colorSet, colorGroup);
    if (slot < 0 || !m_freshContents[slot]) {
        return nullptr;
    }
    return &*m_freshContents[slot];
}

// Without a loaded definition, or with a set or group out of range, the contents are dropped.
void BasicThemeInstance::setFreshContents(FreshRecordContents contents)
{
    // Only the loaded definition stays; the built-in one gives way to it.
    const int slot = freshContentsSlot(contents.colorSet, contents.colorGroup);
    if (m_definition && slot >= 0) {
        m_freshContents[slot] = std::move(contents);
    }
}

std::unique_ptr<BasicThemeDefinition> BasicThemeInstance::load(QQmlEngine *engine)
{
    const QUrl url = StyleSelector::componentUrl(u"Theme.qml"_s);
    QQmlComponent component(engine);
    component.loadUrl(url, QQmlComponent::PreferSynchronous);

    // A missing file is normal and gets only a debug message; a file that exists but fails to
    // compile goes on to the warnings below.
    if (component.isError() && !QFile::exists(QQmlFile::urlToLocalFileOrQrc(url))) {
        qCDebug(TessarynPlatformLog) << "No Theme file found, using default Basic theme";
        return nullptr;
    }

    // Owns the root object while its type is unknown, so a root of another type is deleted on
    // return.
    std::unique_ptr<QObject> object;
    if (!component.isError()) {
        object.reset(component.create());
    }
    if (auto *definition = qobject_cast<BasicThemeDefinition *>(object.get())) {
        // The unique_ptr will delete the definition, so the QML engine must not collect it as
        // well.
        QQmlEngine::setObjectOwnership(definition, QQmlEngine::CppOwnership);
        object.release();
        return std::unique_ptr<BasicThemeDefinition>(definition);
    }

    const auto errors = component.errors();
    // Empty when the file is valid but its root has the wrong type; then only the general warning
    // below appears.
    for (const QQmlError &error : errors) {
        qCWarning(TessarynPlatformLog).noquote() << error.toString();
    }
    qCWarning(TessarynPlatformLog) << "Invalid Theme file, using default Basic theme.";
    return nullptr;
}

BasicThemeDefinition *BasicThemeInstance::builtinDefinition()
{
    if (!m_builtin) {
        m_builtin = std::make_unique<BasicThemeDefinition>();
    }
    return m_builtin.get();
}

void BasicThemeInstance::applyToAll()
{
    // The definition changed, or was loaded.
    for (std::optional<FreshRecordContents> &contents : m_freshContents) {
        // Cleared before any theme is applied, so that none picks up contents made from the old
        // colours.
        contents.reset();
    }
    // Applying runs QML handlers, which may create or destroy themes.
    QVarLengthArray<QPointer<BasicTheme>, 16> themes;
    // Works on a copy because remove() may compact m_themes during the loop. Themes added
    // meanwhile are not visited.
    themes.reserve(qsizetype(m_themes.size()));
    for (BasicTheme *theme : m_themes) {
        if (theme) {
            themes.append(theme);
        }
    }
    for (const QPointer<BasicTheme> &theme : std::as_const(themes)) {
        // Null if a handler run for an earlier theme destroyed this one.
        if (theme) {
            theme->applyDefinition();
        }
    }
}

}

#include "moc_basicthemeinstance_p.cpp"
