/*
 * Defines the logging category that the primitives write their warnings to.
 */
#include "primitiveslogging.h"

Q_LOGGING_CATEGORY(TessarynPrimitivesLog, "wexo.tessaryn.primitives", QtWarningMsg)
