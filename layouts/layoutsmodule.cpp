#include <QtQml/qqml.h>

namespace
{
// No type declares a later revision, so every 2.x import offers all types;
// declaring the highest minor version lets imports such as 2.15 resolve.
const int anyMinorVersion = [] {
    qmlRegisterModule("org.vyx.tessaryn.layouts", 2, 254);
    return 0;
}();
}
