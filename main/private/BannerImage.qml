pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know.
// qmllint disable compiler

// The image at the top of a card, cropped to fill its area, with an
// optional title row over a shade and a check box in the top-right corner.
// Without an image it shrinks to the title row.
ShadowedImage {
    id: root

    property alias titleIcon: headingIcon.source
    property alias title: heading.text
    property int titleAlignment: Qt.AlignTop | Qt.AlignLeft
    property alias titleLevel: heading.level
    property alias titleWrapMode: heading.wrapMode

    property bool checkable: false
    // Shown by the check box; the owner keeps it up to date from toggled().
    property bool checked: false

    property int leftPadding: headingIcon.valid ? Units.smallSpacing * 2 : Units.largeSpacing
    property int topPadding: headingIcon.valid ? Units.smallSpacing * 2 : Units.largeSpacing
    property int rightPadding: headingIcon.valid ? Units.smallSpacing * 2 : Units.largeSpacing
    property int bottomPadding: headingIcon.valid ? Units.smallSpacing * 2 : Units.largeSpacing

    property int implicitWidth: Math.trunc(Layout.preferredWidth)

    readonly property bool empty: title.length === 0 && String(source).length === 0 && !titleIcon

    readonly property bool __hasSource: String(source).length > 0

    signal toggled(bool checked)

    // Anchored by the alignment, not by bindings: top wins over centre over
    // bottom vertically, right over centre over left horizontally. Not
    // compiled: Qt 6.8's compiler cannot assign undefined to an anchor.
    function __anchorTitle(): void {
        const items = [titleLayout, shadowedRectangle];
        for (let i = 0; i < items.length; ++i) {
            const item = items[i];
            item.anchors.top = undefined;
            item.anchors.verticalCenter = undefined;
            item.anchors.bottom = undefined;
            if (titleAlignment & Qt.AlignTop) {
                item.anchors.top = root.top;
            } else if (titleAlignment & Qt.AlignVCenter) {
                item.anchors.verticalCenter = root.verticalCenter;
            } else if (titleAlignment & Qt.AlignBottom) {
                item.anchors.bottom = root.bottom;
            }
        }

        titleLayout.anchors.left = undefined;
        titleLayout.anchors.horizontalCenter = undefined;
        titleLayout.anchors.right = undefined;
        if (titleAlignment & Qt.AlignRight) {
            titleLayout.anchors.right = root.right;
        } else if (titleAlignment & Qt.AlignHCenter) {
            titleLayout.anchors.horizontalCenter = root.horizontalCenter;
        } else if (titleAlignment & Qt.AlignLeft) {
            titleLayout.anchors.left = root.left;
        }
    }

    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    color: "transparent"

    Layout.fillWidth: true
    Layout.preferredWidth: titleLayout.implicitWidth > 0 ? titleLayout.implicitWidth : sourceSize.width
    Layout.minimumHeight: titleLayout.implicitHeight > 0 ? titleLayout.implicitHeight + Units.smallSpacing * 2 : 0
    // Until an image has a size there is no ratio to follow.
    Layout.preferredHeight: titleLayout.completed && __hasSource && sourceSize.width > 0 && sourceSize.height > 0
        ? width / (sourceSize.width / sourceSize.height)
        : Layout.minimumHeight

    onTitleAlignmentChanged: __anchorTitle()

    Component.onCompleted: {
        __anchorTitle();
        titleLayout.completed = true;
    }

    ShadowedRectangle {
        id: shadowedRectangle

        anchors {
            left: parent.left
            right: parent.right
        }
        height: Math.min(root.height, titleLayout.height * 1.5)

        opacity: 0.5
        color: "black"
        corners {
            topLeftRadius: root.titleAlignment & Qt.AlignTop ? root.corners.topLeftRadius : 0
            topRightRadius: root.titleAlignment & Qt.AlignTop ? root.corners.topRightRadius : 0
            bottomLeftRadius: root.titleAlignment & Qt.AlignBottom ? root.corners.bottomLeftRadius : 0
            bottomRightRadius: root.titleAlignment & Qt.AlignBottom ? root.corners.bottomRightRadius : 0
        }

        visible: root.__hasSource && root.title.length > 0
            && (root.titleAlignment & (Qt.AlignTop | Qt.AlignVCenter | Qt.AlignBottom)) !== 0
    }

    RowLayout {
        id: titleLayout

        property bool completed: false

        anchors {
            leftMargin: root.leftPadding
            topMargin: root.topPadding
            rightMargin: root.rightPadding
            bottomMargin: root.bottomPadding
        }
        width: Math.min(implicitWidth, root.width - root.leftPadding - root.rightPadding
            - (checkboxLoader.active ? Units.largeSpacing : 0))
        height: Math.min(implicitHeight, root.height - root.topPadding - root.bottomPadding)

        Icon {
            id: headingIcon

            Layout.minimumWidth: Units.iconSizes.large
            Layout.minimumHeight: width
            visible: valid
            isMask: false
        }

        Heading {
            id: heading

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: text.length > 0
            level: 1
            color: root.__hasSource ? "white" : Theme.textColor
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    Loader {
        id: checkboxLoader

        anchors {
            top: parent.top
            right: parent.right
            topMargin: root.topPadding
        }
        active: root.checkable
        sourceComponent: QQC2.CheckBox {
            id: checkBox

            checked: root.checked
            onToggled: {
                root.toggled(checked);
                // The box shows the banner's state, whatever the owner did
                // with the toggle.
                checkBox.checked = Qt.binding(() => root.checked);
            }
        }
    }
}
