pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of values whose
// type it cannot know, calls of overloaded methods.
// qmllint disable compiler

// One tab of a navigation tab bar: an icon above its text, or beside it.
T.TabButton {
    id: control

    // Index among the buttons of the parent, hidden ones included. A tab
    // bar's row hands out the indexes of its buttons from one walk; any
    // other parent is walked by each button.
    readonly property int tabIndex: {
        const parentItem = internal.parentItem;
        if (!parentItem) {
            return -1;
        }
        const indexes = parentItem.__tabIndexes;
        if (indexes instanceof Map) {
            return indexes.get(control) ?? -1;
        }
        const children = (parentItem as Item).children;
        let index = 0;
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (child === control) {
                return index;
            }
            if ((child as T.AbstractButton) !== null) {
                ++index;
            }
        }
        return -1;
    }

    readonly property color __foregroundColor: Theme.textColor
    readonly property color __highlightForegroundColor: Theme.textColor
    readonly property color __pressedColor: Qt.alpha(Theme.highlightColor, 0.3)
    readonly property color __hoverSelectColor: Qt.alpha(Theme.highlightColor, 0.2)
    readonly property color __checkedBorderColor: Qt.alpha(Theme.highlightColor, 0.7)
    readonly property color __pressedBorderColor: Qt.alpha(Theme.highlightColor, 0.9)
    readonly property real __verticalMargins: display === T.AbstractButton.TextBesideIcon ? Units.largeSpacing : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    display: T.AbstractButton.TextUnderIcon

    Theme.colorSet: Theme.Window
    Theme.inherit: false

    hoverEnabled: true

    padding: Units.smallSpacing
    spacing: Units.smallSpacing

    icon.width: display === T.AbstractButton.TextBesideIcon ? Units.iconSizes.small : Units.iconSizes.smallMedium
    icon.height: display === T.AbstractButton.TextBesideIcon ? Units.iconSizes.small : Units.iconSizes.smallMedium
    icon.color: checked ? __highlightForegroundColor : __foregroundColor

    MnemonicData.enabled: enabled && visible
    MnemonicData.controlType: MnemonicData.MenuItem
    MnemonicData.label: text

    Accessible.onPressAction: control.action?.trigger()

    background: Rectangle {
        Theme.colorSet: Theme.Button
        Theme.inherit: false

        implicitHeight: control.display === T.AbstractButton.TextBesideIcon ? 0 : Units.gridUnit * 3 + Units.smallSpacing * 2
        color: "transparent"

        Rectangle {
            id: tabShape

            width: parent.width - Units.largeSpacing
            height: parent.height - Units.largeSpacing
            anchors.centerIn: parent

            radius: Units.cornerRadius
            border.width: 1
            color: {
                if (control.down) {
                    return control.__pressedColor;
                }
                if (control.checked || control.hovered) {
                    return control.__hoverSelectColor;
                }
                return "transparent";
            }
            border.color: {
                if (control.checked) {
                    return control.__checkedBorderColor;
                }
                if (control.down) {
                    return control.__pressedBorderColor;
                }
                return color;
            }

            Behavior on color {
                ColorAnimation {
                    duration: Units.shortDuration
                }
            }
            Behavior on border.color {
                ColorAnimation {
                    duration: Units.shortDuration
                }
            }
        }
    }

    contentItem: GridLayout {
        id: gridLayout

        readonly property bool besideIcon: control.display === T.AbstractButton.TextBesideIcon
        readonly property bool multiLineLabel: label.visible && label.lineCount > 1

        columnSpacing: 0
        rowSpacing: multiLineLabel ? 0 : control.spacing
        columns: besideIcon ? 2 : 1

        Icon {
            id: icon

            readonly property bool hasSource: control.icon.name.length > 0 || control.icon.source.toString().length > 0

            source: control.icon.name.length > 0 ? control.icon.name : control.icon.source
            visible: hasSource && control.display !== T.AbstractButton.TextOnly
            color: control.icon.color

            implicitWidth: hasSource ? control.icon.width : 0
            implicitHeight: hasSource ? control.icon.height : 0

            Layout.topMargin: control.__verticalMargins
            Layout.bottomMargin: control.__verticalMargins
            Layout.leftMargin: gridLayout.besideIcon ? Units.gridUnit : 0
            Layout.rightMargin: gridLayout.besideIcon ? Units.gridUnit : 0
            Layout.alignment: {
                if (gridLayout.besideIcon) {
                    return Qt.AlignVCenter | Qt.AlignRight;
                }
                if (!label.visible || gridLayout.multiLineLabel) {
                    return Qt.AlignHCenter | Qt.AlignVCenter;
                }
                return Qt.AlignHCenter | Qt.AlignBottom;
            }

            Behavior on color {
                ColorAnimation {
                    duration: Units.shortDuration
                }
            }
        }

        QQC2.Label {
            id: label

            text: control.MnemonicData.richTextLabel
            horizontalAlignment: gridLayout.besideIcon ? Text.AlignLeft : Text.AlignHCenter
            visible: control.display !== T.AbstractButton.IconOnly
            wrapMode: Text.Wrap
            elide: Text.ElideMiddle
            color: control.checked ? control.__highlightForegroundColor : control.__foregroundColor
            font.bold: control.checked
            font.pointSize: !icon.visible && control.display === T.AbstractButton.TextUnderIcon
                            ? Theme.defaultFont.pointSize * 1.20
                            : Theme.defaultFont.pointSize

            Layout.topMargin: control.__verticalMargins
            Layout.bottomMargin: control.__verticalMargins
            Layout.fillWidth: true
            Layout.alignment: {
                if (gridLayout.besideIcon) {
                    return Qt.AlignVCenter | Qt.AlignLeft;
                }
                if (icon.visible) {
                    return Qt.AlignHCenter | Qt.AlignTop;
                }
                return Qt.AlignCenter;
            }

            Accessible.ignored: true

            Behavior on color {
                ColorAnimation {
                    duration: Units.shortDuration
                }
            }
        }
    }

    QtObject {
        id: internal

        // Untyped, for the indexes of a tab bar's row.
        readonly property var parentItem: control.parent
    }
}
