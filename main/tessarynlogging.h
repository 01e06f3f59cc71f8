#ifndef TESSARYN_TESSARYNLOGGING_H
#define TESSARYN_TESSARYNLOGGING_H

#include <QLoggingCategory>

#include "tessaryn_export.h"

// "wexo.tessaryn": warnings and above by default.
Q_DECLARE_EXPORTED_LOGGING_CATEGORY(TessarynLog, TESSARYN_EXPORT)

#endif
