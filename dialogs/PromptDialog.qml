pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn

// A dialog that informs or asks for a decision: an optional status icon, the
// title and a selectable subtitle in the content, then items of its own.
Dialog {
    id: root

    enum DialogType {
        Success = 0,
        Warning = 1,
        Error = 2,
        Information = 3,
        None = 4
    }

    default property alias mainItem: mainLayout.data

    property int dialogType: PromptDialog.None
    property string subtitle

    property real contentPadding: Units.largeSpacing
    property real contentTopPadding: contentPadding
    // A footer of buttons gives the space with its own padding; the empty
    // strip, or no footer at all, leaves it to the content.
    property real contentBottomPadding: !root.footer || (root.footer as T.Control)?.padding === 0 ? contentPadding : 0
    property real contentLeftPadding: contentPadding
    property real contentRightPadding: contentPadding

    property string iconName: {
        switch (dialogType) {
        case PromptDialog.Success:
            return "data-success";
        case PromptDialog.Warning:
            return "data-warning";
        case PromptDialog.Error:
            return "data-error";
        case PromptDialog.Information:
            return "data-information";
        default:
            return "";
        }
    }

    padding: 0
    preferredWidth: Units.gridUnit * 18
    // Always the preferred width, unless the window is narrower.
    implicitWidth: Math.min(preferredWidth, maximumWidth) + leftPadding + rightPadding

    // The title stands in the content.
    header: null

    dialogData: Padding {
        id: wrapper

        topPadding: root.contentTopPadding
        leftPadding: root.contentLeftPadding
        rightPadding: root.contentRightPadding
        bottomPadding: root.contentBottomPadding

        contentItem: RowLayout {
            spacing: Units.largeSpacing

            Icon {
                Layout.preferredWidth: Units.iconSizes.huge
                Layout.preferredHeight: Units.iconSizes.huge
                Layout.alignment: Qt.AlignTop

                source: root.iconName
                visible: root.iconName.length > 0
            }

            ColumnLayout {
                id: mainLayout

                Layout.fillWidth: true
                spacing: Units.smallSpacing

                ColumnLayout {
                    spacing: 0

                    Heading {
                        Layout.fillWidth: true

                        text: root.title
                        visible: root.title.length > 0
                        elide: QQC2.Label.ElideRight
                        wrapMode: Text.WordWrap
                    }

                    SelectableLabel {
                        Layout.fillWidth: true

                        text: root.subtitle
                        wrapMode: TextEdit.Wrap
                        visible: text.length > 0
                    }
                }
            }
        }
    }
}
