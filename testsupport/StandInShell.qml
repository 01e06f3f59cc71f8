import QtQuick

// What the drawers read of an application shell.
QtObject {
    property bool controlsVisible: true
    property Item overlay
    property real width
    property real height
    property Item footer: null
    property StandInPageStack pageStack: null
}
