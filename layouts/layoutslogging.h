#ifndef TESSARYN_LAYOUTSLOGGING_H
#define TESSARYN_LAYOUTSLOGGING_H

#include <QLoggingCategory>

#include "tessarynlayouts_export.h"

// "wexo.tessaryn.layouts": warnings and above by default.
Q_DECLARE_EXPORTED_LOGGING_CATEGORY(TessarynLayoutsLog, TESSARYNLAYOUTS_EXPORT)

#endif
