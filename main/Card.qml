pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn
import "private" as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// The standard card: an image banner as its header, the application's
// content, and its actions as a row of buttons in the footer.
AbstractCard {
    id: root

    property list<T.Action> actions
    readonly property alias banner: bannerImage

    // The header's anchor margins undo the card's paddings.
    function __bindHeaderMargins(): void {
        if (!header) {
            return;
        }
        header.anchors.topMargin = Qt.binding(() => -root.topPadding);
        header.anchors.leftMargin = Qt.binding(() => -root.leftPadding);
        header.anchors.rightMargin = Qt.binding(() => -root.rightPadding);
        header.anchors.bottomMargin = 0;
    }

    header: Padding {
        id: headerPadding

        // Up to the inside of the border, over the card's paddings.
        readonly property real borderWidth: root.background ? (root.background as ShadowedRectangle).border.width : 0

        topPadding: -root.topPadding + borderWidth
        leftPadding: -root.leftPadding + borderWidth
        rightPadding: -root.rightPadding + borderWidth
        bottomPadding: root.contentItem ? 0 : -root.bottomPadding + borderWidth

        contentItem: Private.BannerImage {
            id: bannerImage

            readonly property real radiusInside: (root.background ? (root.background as ShadowedRectangle).radius : 0) - headerPadding.borderWidth

            implicitWidth: Layout.preferredWidth
            // The image's own ratio at the banner's width; the header's
            // paddings reach over the card's, so the banner is this high.
            implicitHeight: String(source).length > 0 && sourceSize.width > 0 && sourceSize.height > 0
                ? width / (sourceSize.width / sourceSize.height)
                : Layout.minimumHeight

            corners.topLeftRadius: radiusInside
            corners.topRightRadius: radiusInside
            corners.bottomLeftRadius: radiusInside
            // Square while the card goes on below the banner.
            corners.bottomRightRadius: height + headerPadding.borderWidth * 2 < root.height ? 0 : radiusInside

            checkable: root.checkable
            checked: root.checkable && root.checked

            onToggled: checked => {
                root.checked = checked;
                root.toggled();
            }
        }
    }

    footer: ActionToolBar {
        id: actionsToolBar

        actions: root.actions
        position: T.ToolBar.Footer
    }

    onHeaderChanged: __bindHeaderMargins()
    Component.onCompleted: __bindHeaderMargins()
}
