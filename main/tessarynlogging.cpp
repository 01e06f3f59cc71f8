/*
 * Holds the one definition of the category its header declares.
 */
#include "tessarynlogging.h"

Q_LOGGING_CATEGORY(TessarynLog, "wexo.tessaryn", QtWarningMsg)
