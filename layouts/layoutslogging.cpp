/*
 * Defines the logging category behind the warnings of this library.
 */
#include "layoutslogging.h"

Q_LOGGING_CATEGORY(TessarynLayoutsLog, "wexo.tessaryn.layouts", QtWarningMsg)
