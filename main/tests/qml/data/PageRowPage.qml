import QtQuick.Controls

Page {
    property string name
}
