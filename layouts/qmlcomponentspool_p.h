#ifndef TESSARYN_QMLCOMPONENTSPOOL_P_H
#define TESSARYN_QMLCOMPONENTSPOOL_P_H

#include <QObject>
#include <QPointer>

#include "tessarynlayouts_export.h"

class QQmlComponent;
class QQmlEngine;

namespace Tessaryn::Platform
{
class Units;
}

namespace Tessaryn::Layouts
{
// Per-engine state of the column views: the components of their separators
// and the engine's Units, whose changes it relays. A child of its engine.
class TESSARYNLAYOUTS_EXPORT QmlComponentsPool : public QObject
{
    Q_OBJECT

public:
    ~QmlComponentsPool() override;

    // The pool of engine, made on first use; null without an engine.
    static QmlComponentsPool *instance(QQmlEngine *engine);

    // Null when the separators cannot be made in this engine.
    QQmlComponent *leadingSeparator() const;
    QQmlComponent *trailingSeparator() const;

    // Null when the engine has no Units.
    Tessaryn::Platform::Units *units() const;

Q_SIGNALS:
    void gridUnitChanged();
    void longDurationChanged();

private:
    explicit QmlComponentsPool(QQmlEngine *engine);

    // Only a key of the registry.
    QQmlEngine *const m_engine;
    QPointer<QQmlComponent> m_leadingSeparator;
    QPointer<QQmlComponent> m_trailingSeparator;
    QPointer<Tessaryn::Platform::Units> m_units;
    QObject *m_instance = nullptr;
};

}

#endif
