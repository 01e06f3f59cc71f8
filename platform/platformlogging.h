#ifndef TESSARYN_PLATFORMLOGGING_H
#define TESSARYN_PLATFORMLOGGING_H

#include <QLoggingCategory>

#include "tessarynplatform_export.h"

// "wexo.tessaryn.platform": warnings and above by default.
Q_DECLARE_EXPORTED_LOGGING_CATEGORY(TessarynPlatformLog, TESSARYNPLATFORM_EXPORT)

#endif
