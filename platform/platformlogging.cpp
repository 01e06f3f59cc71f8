/*
 * Defines the logging category that the platform code reports through.
 */
#include "platformlogging.h"

Q_LOGGING_CATEGORY(TessarynPlatformLog, "wexo.tessaryn.platform", QtWarningMsg)
