#ifndef TESSARYN_APPLICATIONHEADERSTYLE_H
#define TESSARYN_APPLICATIONHEADERSTYLE_H

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "tessaryn_export.h"

// Values of the global toolbar's style and navigation buttons.
namespace ApplicationHeaderStyle
{
Q_NAMESPACE_EXPORT(TESSARYN_EXPORT)
QML_ELEMENT

enum Status {
    Auto = 0,
    Breadcrumb,
    Titles,
    ToolBar,
    None,
};
Q_ENUM_NS(Status)

// Combined as bits in an int by the QML.
enum NavigationButton {
    NoNavigationButtons = 0,
    ShowBackButton = 0x1,
    ShowForwardButton = 0x2,
};
Q_ENUM_NS(NavigationButton)
}

#endif
