pragma ComponentBehavior: Bound

import QtQuick
import QtQml
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup, members of values whose type it cannot
// know.
// qmllint disable compiler

// A modal popup sized by its content: a header with the title and a close
// button, the content in a scroll view, and a footer of standard buttons and
// buttons for custom actions.
T.Dialog {
    id: root

    default property alias dialogData: contentControl.contentData
    property alias dialogChildren: contentControl.contentChildren

    readonly property real absoluteMaximumHeight: parent ? parent.height - Units.largeSpacing * 2 : Infinity
    readonly property real absoluteMaximumWidth: parent ? parent.width - Units.largeSpacing * 2 : Infinity
    readonly property real __borderWidth: 1

    property real maximumHeight: absoluteMaximumHeight
    property real maximumWidth: absoluteMaximumWidth
    property real preferredHeight: -1
    property real preferredWidth: -1

    property Component footerLeadingComponent
    property Component footerTrailingComponent
    property bool showCloseButton: true
    property bool flatFooterButtons: false

    property list<T.Action> customFooterActions
    // Hidden actions get no button at all: the box would keep room for it.
    readonly property list<T.Action> __visibleCustomFooterActions: Array.prototype.filter.call(customFooterActions,
        action => (action as Action) === null || (action as Action).visible)

    // The button the footer's box made for a standard-button flag, or null.
    function standardButton(button: int): T.AbstractButton {
        const box = footer as T.DialogButtonBox;
        if (box) {
            return box.standardButton(button);
        }
        if (footer === footerToolBar) {
            return dialogButtonBox.standardButton(button);
        }
        return null;
    }

    // The button made for one of the custom footer actions, or null.
    function customFooterButton(action: T.Action): T.AbstractButton {
        if (!action) {
            return null;
        }
        const actions = __visibleCustomFooterActions;
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i] === action) {
                return customFooterButtons.itemAt(i) as T.AbstractButton;
            }
        }
        return null;
    }

    z: OverlayZStacking.z

    // The width comes from the content alone: header and footer follow it.
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
        + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
        + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0)

    // Bound rather than left to the popup: a size that grows while the
    // popup is placed for the old one would be clipped to the window and
    // stay so.
    width: implicitWidth
    height: implicitHeight

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside
    modal: true
    clip: false

    padding: 0
    horizontalPadding: __borderWidth + padding

    x: parent ? Math.round((parent.width - width) / 2) : 0
    // The rise stays inside the parent: a popup reaching out of the window
    // would be shrunk to fit, and its height feeds back into this binding.
    y: parent ? Math.min(Math.round((parent.height - height) / 2) + Units.gridUnit * 2 * (1 - opacity),
                         parent.height - height) : 0

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Units.longDuration
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Units.longDuration
        }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.3)

        Behavior on opacity {
            OpacityAnimator {
                duration: Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    background: ShadowedRectangle {
        id: rect

        Theme.colorSet: Theme.View
        Theme.inherit: false

        color: Theme.backgroundColor
        radius: Units.cornerRadius

        shadow {
            size: rect.radius * 2
            color: Qt.rgba(0, 0, 0, 0.3)
            yOffset: 1
        }

        border {
            width: root.__borderWidth
            color: ColorUtils.linearInterpolation(Theme.backgroundColor,
                Theme.textColor, Theme.frameContrast)
        }
    }

    contentItem: QQC2.ScrollView {
        id: contentControl

        // Header, footer and the dialog's vertical paddings.
        property real otherHeights: (root.header?.height ?? 0) + (root.footer?.height ?? 0)
            + root.topPadding + root.bottomPadding

        // A size that is not a number counts as not set.
        property real calculatedMaximumWidth: Math.min(root.absoluteMaximumWidth, isNaN(root.maximumWidth) ? Infinity : root.maximumWidth)
            - root.leftPadding - root.rightPadding
        property real calculatedMaximumHeight: Math.min(root.absoluteMaximumHeight, isNaN(root.maximumHeight) ? Infinity : root.maximumHeight)
            - root.topPadding - root.bottomPadding

        // The content's implicit size, or the flickable's. The flickable's
        // own size derives from the dialog's, so it is never a hint.
        property real calculatedImplicitWidth: {
            // Read first: this may create the internal flickable.
            const flickable = contentItem;
            const child = contentChildren.length === 1 ? contentChildren[0] : null;
            let width = 0;
            if (child && child.implicitWidth > 0) {
                width = child.implicitWidth;
            } else if (flickable.implicitWidth > 0) {
                width = flickable.implicitWidth;
            }
            return width + leftPadding + rightPadding;
        }
        property real calculatedImplicitHeight: {
            const flickable = contentItem;
            const child = contentChildren.length === 1 ? contentChildren[0] : null;
            let height = 0;
            if (child && child.implicitHeight > 0) {
                height = child.implicitHeight;
            } else if (flickable.implicitHeight > 0) {
                height = flickable.implicitHeight;
            }
            return height + topPadding + bottomPadding;
        }

        property real preferredWidth: Math.max(isNaN(root.preferredWidth) ? -1 : root.preferredWidth, calculatedImplicitWidth)
        property real preferredHeight: Math.max(isNaN(root.preferredHeight) ? -1 : root.preferredHeight - otherHeights,
                                                calculatedImplicitHeight)
        property real maximumWidth: calculatedMaximumWidth
        // The limit applies to the content alone.
        property real maximumHeight: calculatedMaximumHeight - otherHeights

        // Wrapping and eliding text in the content knows its width, and the
        // content never scrolls sideways.
        property var widthHint: Binding {
            target: contentControl.contentChildren.length > 0 ? contentControl.contentChildren[0] : null
            property: "width"
            value: Math.min(contentControl.calculatedMaximumWidth - contentControl.leftPadding - contentControl.rightPadding,
                contentControl.contentItem.width)
            restoreMode: Binding.RestoreBinding
        }

        // Never below nothing, whatever maximum is set.
        implicitWidth: Math.max(0, Math.min(preferredWidth, maximumWidth))
        implicitHeight: Math.max(0, Math.min(preferredHeight, maximumHeight))

        Theme.inherit: false
        Theme.colorSet: Theme.View

        QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff

        // A flickable takes its content size only at start-up. Bound here
        // rather than by a binding: reading contentItem would create the
        // internal flickable before a custom one could be given.
        // Item views size their content themselves: bound, a list would
        // stop scrolling at its own height.
        onContentItemChanged: {
            const flickable = contentItem as Flickable;
            if (!flickable) {
                return;
            }
            if ((flickable as ListView) === null && (flickable as GridView) === null && (flickable as TableView) === null) {
                flickable.contentHeight = Qt.binding(() => contentControl.calculatedImplicitHeight);
            }
            flickable.clip = true;
        }
    }

    header: T.Control {
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)

        padding: Units.largeSpacing
        bottomPadding: verticalPadding + headerSeparator.implicitHeight

        contentItem: RowLayout {
            id: headerRow

            spacing: Units.smallSpacing

            Heading {
                id: heading

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter

                // One blank keeps the height of a line.
                text: root.title.length === 0 ? " " : root.title
                elide: Text.ElideRight

                QQC2.ToolTip.visible: heading.truncated && titleHoverHandler.hovered
                QQC2.ToolTip.text: root.title
                QQC2.ToolTip.delay: Units.toolTipDelay

                HoverHandler {
                    id: titleHoverHandler
                }
            }

            QQC2.ToolButton {
                id: closeIcon

                readonly property bool tallHeader: headerRow.height > Units.iconSizes.smallMedium + Units.largeSpacing * 2

                Layout.alignment: tallHeader ? Qt.AlignRight | Qt.AlignTop : Qt.AlignRight | Qt.AlignVCenter
                Layout.topMargin: tallHeader ? Units.largeSpacing : 0

                visible: root.showCloseButton
                display: T.AbstractButton.IconOnly
                icon.name: closeIcon.hovered ? "window-close" : "window-close-symbolic"
                text: qsTr("Close", "@action:button close dialog")

                onClicked: root.reject()
            }
        }

        background: Item {
            Separator {
                id: headerSeparator

                width: parent.width
                anchors.bottom: parent.bottom
                visible: contentControl.contentHeight > contentControl.implicitHeight
            }
        }
    }

    footer: T.Control {
        id: footerToolBar

        // An empty footer keeps only a small rounded strip under the content.
        readonly property bool bufferMode: !root.footerLeadingComponent && !root.footerTrailingComponent
            && dialogButtonBox.count === 0

        implicitHeight: bufferMode ? Math.round(Units.smallSpacing / 2)
                                   : implicitContentHeight + topPadding + bottomPadding

        padding: bufferMode ? 0 : Units.largeSpacing

        contentItem: RowLayout {
            spacing: footerToolBar.spacing
            // Nothing to press while the dialog enters or leaves.
            enabled: root.opened

            Loader {
                id: leadingLoader
                sourceComponent: root.footerLeadingComponent
            }

            QQC2.DialogButtonBox {
                id: dialogButtonBox

                Layout.fillWidth: true
                Layout.alignment: dialogButtonBox.alignment

                standardButtons: root.standardButtons
                visible: count > 0
                padding: 0
                background: null
                position: QQC2.DialogButtonBox.Footer

                onAccepted: root.accept()
                onRejected: root.reject()
                onApplied: root.applied()
                onDiscarded: root.discarded()
                onHelpRequested: root.helpRequested()
                onReset: root.reset()

                Repeater {
                    id: customFooterButtons

                    // An array rather than the list: the list's model would
                    // try to watch null entries.
                    model: Array.prototype.slice.call(root.__visibleCustomFooterActions)

                    // A tool button would look no different when disabled.
                    delegate: QQC2.Button {
                        required property T.Action modelData

                        action: modelData
                        flat: root.flatFooterButtons
                    }
                }
            }

            Loader {
                id: trailingLoader
                sourceComponent: root.footerTrailingComponent
            }
        }

        background: Item {
            Separator {
                id: footerSeparator

                width: parent.width
                anchors.top: parent.top
                visible: contentControl.contentHeight > contentControl.implicitHeight && footerToolBar.padding !== 0
            }
        }
    }

    Component.onCompleted: {
        // Centred over the whole window when inside an application shell.
        // qmllint disable unqualified
        if (typeof applicationWindow === "function") {
            parent = applicationWindow().overlay;
        }
        // qmllint enable unqualified
    }
}
