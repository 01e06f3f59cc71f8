import QtQuick.Controls

Page {
    // Not a property of Page: the component fails to load.
    nonExistentProperty: 1
}
