#ifndef TESSARYN_UNITSFOREIGN_P_H
#define TESSARYN_UNITSFOREIGN_P_H

#include <QtQml/qqml.h>

#include "units.h"

namespace Tessaryn::Platform
{

// Registers Units as a singleton made by Units::create(), which the engine
// would otherwise bypass in favour of the default constructor.
struct UnitsForeign {
    Q_GADGET
    QML_FOREIGN(Tessaryn::Platform::Units)
    QML_NAMED_ELEMENT(Units)
    QML_SINGLETON

public:
    static Units *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
    {
        return Units::create(qmlEngine, jsEngine);
    }
};

}

#endif
