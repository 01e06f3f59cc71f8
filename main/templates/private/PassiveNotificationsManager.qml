pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup, members of values whose type it cannot
// know.
// qmllint disable compiler

// Short messages at the bottom of the window that go away by themselves,
// when tapped or when their button is pressed; at most three stay.
Item {
    id: root

    readonly property int maximumNotificationWidth: {
        if (!shell.window) {
            return 0;
        }
        return Settings.isMobile ? shell.width - Units.largeSpacing * 4
                                 : Math.min(Units.gridUnit * 25, shell.width / 1.5);
    }
    readonly property int maximumNotificationCount: 4

    // Any message, timeout, action text and callback: missing or false ones
    // take the defaults.
    function showNotification(message: var, timeout: var, actionText: var, callBack: var): void {
        if (!message) {
            return;
        }

        let interval = 7000;
        if (timeout === "short") {
            interval = 4000;
        } else if (timeout === "long") {
            interval = 12000;
        } else if (Number(timeout) > 0) {
            // A timer takes at most a signed 32-bit interval.
            interval = Math.min(Number(timeout), 2147483647);
        }

        const wrapper = callBackWrapperComponent.createObject(notificationsView, { callBack: callBack });
        notificationsModel.append({
            text: String(message),
            actionButtonText: actionText ? String(actionText) : "",
            closeInterval: interval,
            callBackWrapper: wrapper
        });

        if (notificationsModel.count === maximumNotificationCount) {
            const oldest = notificationsView.itemAtIndex(0) as QQC2.Control;
            hideNotification(oldest?.hovered ? 1 : 0);
        }
    }

    // Without an index, the oldest notification.
    function hideNotification(index: var): void {
        const at = index === undefined ? 0 : index;
        if (!Number.isInteger(at) || at < 0 || at >= notificationsModel.count) {
            return;
        }
        const wrapper = notificationsModel.get(at).callBackWrapper;
        wrapper?.destroy();
        notificationsModel.remove(at);
    }

    height: shell.window ? Math.min(shell.height, Units.gridUnit * 10) : 0
    implicitWidth: notificationsView.implicitWidth
    implicitHeight: notificationsView.implicitHeight

    Theme.inherit: false
    Theme.colorSet: Theme.Complementary

    // A notification is a short message: a box shows at most this much of
    // its text, and no more lines than fit in the manager, so that a huge
    // text costs no more to lay out than a short one. The model keeps the
    // whole text.
    QtObject {
        id: shownText

        readonly property int maximumLength: 4000
        readonly property int maximumLineCount: Math.max(1, Math.floor((root.height - Units.largeSpacing * 3) / Units.gridUnit))

        function of(text: string): string {
            return text.length > maximumLength ? text.slice(0, maximumLength) + "…" : text;
        }
    }

    QtObject {
        id: shell

        // The window or application item that shows the notifications.
        readonly property QtObject window: {
            // qmllint disable unqualified
            return typeof applicationWindow === "function" ? applicationWindow() : null;
        }
        readonly property real width: (window as Item)?.width ?? (window as Window)?.width ?? 0
        readonly property real height: (window as Item)?.height ?? (window as Window)?.height ?? 0
    }

    // A list model cannot hold a function: each callback travels in one of these.
    Component {
        id: callBackWrapperComponent

        QtObject {
            property var callBack
        }
    }

    ListModel {
        id: notificationsModel
    }

    ListView {
        id: notificationsView

        anchors.fill: parent
        anchors.bottomMargin: Units.largeSpacing
        implicitWidth: root.maximumNotificationWidth

        model: notificationsModel
        spacing: Units.smallSpacing
        verticalLayoutDirection: ListView.BottomToTop
        keyNavigationEnabled: false
        focus: false
        interactive: false
        // A reused delegate would not hide itself properly.
        reuseItems: false

        add: Transition {
            id: addTransition

            ParallelAnimation {
                alwaysRunToEnd: true

                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: Units.longDuration
                    easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    property: "y"
                    from: addTransition.ViewTransition.destination.y - Units.gridUnit * 3
                    duration: Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
        displaced: Transition {
            ParallelAnimation {
                alwaysRunToEnd: true

                NumberAnimation {
                    property: "y"
                    duration: Units.longDuration
                    easing.type: Easing.InOutCubic
                }
                NumberAnimation {
                    property: "opacity"
                    to: 1
                    duration: 0
                }
            }
        }
        remove: Transition {
            ParallelAnimation {
                alwaysRunToEnd: true

                NumberAnimation {
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: Units.longDuration
                    easing.type: Easing.InCubic
                }
                NumberAnimation {
                    property: "y"
                    to: Units.gridUnit * 3
                    duration: Units.longDuration
                    easing.type: Easing.InCubic
                }
                PropertyAction {
                    property: "transformOrigin"
                    value: Item.Bottom
                }
                NumberAnimation {
                    property: "scale"
                    from: 1
                    to: 0
                    duration: Units.longDuration
                    easing.type: Easing.InCubic
                }
            }
        }

        delegate: QQC2.Control {
            id: notification

            required property int index
            required property string text
            required property string actionButtonText
            required property int closeInterval
            required property var callBackWrapper

            anchors.horizontalCenter: parent?.horizontalCenter
            width: Math.min(implicitWidth, root.maximumNotificationWidth)
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     implicitContentHeight + topPadding + bottomPadding)
            z: hovered ? 2 : (index === 0 ? 1 : 0)

            // Controls track no hover by default where the platform has none.
            hoverEnabled: true
            padding: Units.largeSpacing

            contentItem: RowLayout {
                spacing: Units.mediumSpacing

                Theme.inherit: false
                Theme.colorSet: root.Theme.colorSet

                TapHandler {
                    acceptedButtons: Qt.LeftButton
                    onTapped: root.hideNotification(notification.index)
                }

                Timer {
                    interval: notification.closeInterval
                    running: !notification.hovered
                    onTriggered: root.hideNotification(notification.index)
                }

                QQC2.Label {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: shownText.of(notification.text)
                    // Messages carry outside text: never markup.
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: shownText.maximumLineCount
                    color: Theme.textColor
                }

                QQC2.Button {
                    Layout.alignment: Qt.AlignVCenter
                    text: notification.actionButtonText
                    visible: text.length > 0
                    onClicked: {
                        const callBack = notification.callBackWrapper?.callBack;
                        root.hideNotification(notification.index);
                        if (typeof callBack === "function") {
                            callBack();
                        }
                    }
                }
            }

            background: ShadowedRectangle {
                Theme.inherit: false
                Theme.colorSet: root.Theme.colorSet

                color: Theme.backgroundColor
                opacity: 0.9
                radius: Units.cornerRadius
                shadow.size: Units.gridUnit / 2
                shadow.color: Qt.rgba(0, 0, 0, 0.4)
                shadow.yOffset: 2
            }
        }
    }
}
