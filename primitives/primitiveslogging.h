#ifndef TESSARYN_PRIMITIVESLOGGING_H
#define TESSARYN_PRIMITIVESLOGGING_H

#include <QLoggingCategory>

#include "tessarynprimitives_export.h"

// "wexo.tessaryn.primitives": warnings and above by default.
Q_DECLARE_EXPORTED_LOGGING_CATEGORY(TessarynPrimitivesLog, TESSARYNPRIMITIVES_EXPORT)

#endif
