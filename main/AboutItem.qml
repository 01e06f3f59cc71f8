pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of values whose
// type it cannot know.
// qmllint disable compiler

// An application's about information, laid out as a form: icon, name and
// description, links, copyright and licenses, libraries and components, and
// the people behind it.
Item {
    id: aboutItem

    property var aboutData
    property url getInvolvedUrl: makerSites.ownApplication ? makerSites.contributorHost + "/Get_Involved" : ""
    property url donateUrl: makerSites.ownApplication ? makerSites.webHost + "/community/donations" : ""
    property bool loadAvatars: false
    property alias wideMode: form.wideMode
    property bool _usePageStack: false
    readonly property bool __hasAvatars: aboutData.authors.some(person => __hasAvatar(person))
    default property alias _content: form.data

    function __hasAvatar(person: var): bool {
        return person.avatarUrl !== undefined && String(person.avatarUrl).length > 0;
    }

    implicitWidth: form.implicitWidth
    implicitHeight: form.implicitHeight

    // The maker's own web services and bug-report address.
    QtObject {
        id: makerSites

        readonly property string contributorHost: "https://community.vyx.org"
        readonly property string webHost: "https://vyx.org"
        readonly property string bugTrackerHost: "https://bugs.vyx.org"
        readonly property string defaultBugAddress: "submit@bugs.vyx.org"
        // The maker's own applications link to its sites.
        readonly property bool ownApplication: aboutItem.aboutData.desktopFileName.startsWith("org.vyx.")

        // Each value is percent-encoded, so none can add a parameter.
        function bugLink(data: var): string {
            if (data.bugAddress !== defaultBugAddress) {
                return data.bugAddress;
            }
            const parts = data.productName.split("/");
            let link = bugTrackerHost + "/enter_bug.cgi?format=guided&product=" + encodeURIComponent(parts[0])
                + "&version=" + encodeURIComponent(data.version);
            if (parts.length === 2) {
                link += "&component=" + encodeURIComponent(parts[1]);
            }
            return link;
        }

        // The address is encoded: '?', '&' or '#' cannot add headers, a body
        // or attachments.
        function mailLink(address: string): string {
            return "mailto:" + encodeURIComponent(address).split("%40").join("@");
        }

        // The name, and the task in parentheses when there is one.
        function personText(person: var): string {
            return (person.task ?? "").length > 0 ? qsTr("%1 (%2)").arg(person.name).arg(person.task) : person.name;
        }

        // The person's avatar at the given size.
        function avatarLink(person: var, size: int): string {
            let link = String(person.avatarUrl);
            let fragment = "";
            const hash = link.indexOf("#");
            if (hash >= 0) {
                fragment = link.slice(hash);
                link = link.slice(0, hash);
            }
            const separator = link.indexOf("?") >= 0 ? (link.endsWith("?") || link.endsWith("&") ? "" : "&") : "?";
            return link + separator + "s=" + size + fragment;
        }
    }

    Component {
        id: personDelegate

        RowLayout {
            id: personRow

            required property var modelData

            readonly property string emailAddress: modelData.emailAddress ?? ""
            readonly property string webAddress: modelData.webAddress ?? ""

            Layout.fillWidth: true
            spacing: Units.smallSpacing * 2

            Icon {
                id: avatarIcon

                implicitWidth: Units.iconSizes.medium
                implicitHeight: Units.iconSizes.medium
                fallback: "user"
                source: aboutItem.__hasAvatar(personRow.modelData) && aboutItem.loadAvatars
                        ? makerSites.avatarLink(personRow.modelData, width)
                        : "user"
                visible: status !== Icon.Loading
            }

            QQC2.BusyIndicator {
                implicitWidth: Units.iconSizes.medium
                implicitHeight: Units.iconSizes.medium
                visible: avatarIcon.status === Icon.Loading
                running: visible
            }

            QQC2.Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                text: makerSites.personText(personRow.modelData)
            }

            QQC2.ToolButton {
                visible: personRow.emailAddress.length > 0
                icon.name: "mail-sent"
                display: QQC2.AbstractButton.IconOnly
                text: qsTr("Send an email to %1").arg(personRow.emailAddress)
                QQC2.ToolTip.text: text
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.delay: Units.toolTipDelay
                onClicked: Qt.openUrlExternally(makerSites.mailLink(personRow.emailAddress))
            }

            QQC2.ToolButton {
                visible: personRow.webAddress.length > 0
                icon.name: "globe"
                display: QQC2.AbstractButton.IconOnly
                text: personRow.webAddress
                QQC2.ToolTip.text: personRow.webAddress
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.delay: Units.toolTipDelay
                onClicked: Qt.openUrlExternally(personRow.webAddress)
            }
        }
    }

    FormLayout {
        id: form

        anchors.fill: parent

        GridLayout {
            columns: 2
            Layout.fillWidth: true

            Icon {
                Layout.rowSpan: 3
                Layout.preferredHeight: Units.iconSizes.huge
                Layout.preferredWidth: height
                Layout.maximumWidth: aboutItem.width / 3
                Layout.rightMargin: Units.largeSpacing
                source: {
                    const candidates = [Settings.applicationWindowIcon, aboutItem.aboutData.programLogo,
                                        aboutItem.aboutData.programIconName, aboutItem.aboutData.componentName];
                    return candidates.find(candidate => candidate !== undefined && candidate !== null && candidate !== "") ?? "";
                }
            }

            Heading {
                Layout.fillWidth: true
                text: aboutItem.aboutData.displayName + " " + aboutItem.aboutData.version
                wrapMode: Text.WordWrap
            }

            Heading {
                Layout.fillWidth: true
                level: 2
                wrapMode: Text.WordWrap
                text: aboutItem.aboutData.shortDescription
            }

            RowLayout {
                spacing: Units.largeSpacing * 2

                UrlButton {
                    text: qsTr("Get Involved")
                    url: aboutItem.getInvolvedUrl.toString()
                    visible: url.length > 0
                }

                UrlButton {
                    text: qsTr("Donate")
                    url: aboutItem.donateUrl.toString()
                    visible: url.length > 0
                }

                UrlButton {
                    text: qsTr("Report a Bug")
                    url: makerSites.bugLink(aboutItem.aboutData)
                    visible: url.length > 0
                }
            }
        }

        Separator {
            Layout.fillWidth: true
        }

        Heading {
            FormData.isSection: true
            text: qsTr("Copyright")
        }

        QQC2.Label {
            Layout.leftMargin: Units.gridUnit
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            text: aboutItem.aboutData.otherText
            visible: text.length > 0
        }

        QQC2.Label {
            Layout.leftMargin: Units.gridUnit
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            text: aboutItem.aboutData.copyrightStatement
            visible: text.length > 0
        }

        UrlButton {
            Layout.leftMargin: Units.gridUnit
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            // In line with the texts above it, not centred in the column.
            horizontalAlignment: Text.AlignLeft
            url: aboutItem.aboutData.homepage
            visible: url.length > 0
        }

        OverlaySheet {
            id: licenseSheet

            property alias text: licenseLabel.text

            SelectableLabel {
                id: licenseLabel

                wrapMode: Text.Wrap
            }
        }

        Repeater {
            model: aboutItem.aboutData.licenses

            delegate: RowLayout {
                id: licenseRow

                required property var modelData
                readonly property string name: modelData.name

                Layout.leftMargin: Units.smallSpacing
                Layout.fillWidth: true

                QQC2.Label {
                    visible: aboutItem._usePageStack
                    text: qsTr("License:")
                }

                LinkButton {
                    visible: aboutItem._usePageStack
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    text: licenseRow.name
                    onClicked: {
                        licenseSheet.text = licenseRow.modelData.text;
                        licenseSheet.title = licenseRow.name;
                        licenseSheet.open();
                    }
                }

                QQC2.Label {
                    visible: !aboutItem._usePageStack
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    text: qsTr("License: %1").arg(licenseRow.name)
                }
            }
        }

        Heading {
            FormData.isSection: visible
            text: qsTr("Libraries in use")
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            visible: Settings.information.length > 0
        }

        Repeater {
            model: Settings.information

            delegate: QQC2.Label {
                required property string modelData

                Layout.leftMargin: Units.gridUnit
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                text: modelData
            }
        }

        Repeater {
            model: aboutItem.aboutData.components

            delegate: QQC2.Label {
                required property var modelData

                Layout.leftMargin: Units.gridUnit
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                text: modelData.name + ((modelData.version ?? "").length > 0 ? " " + modelData.version : "")
            }
        }

        Heading {
            FormData.isSection: visible
            text: qsTr("Authors")
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            visible: authorsRepeater.count > 0
        }

        QQC2.CheckBox {
            id: remoteAvatars

            visible: aboutItem.__hasAvatars
            checked: aboutItem.loadAvatars
            text: qsTr("Show author photos")
            onToggled: aboutItem.loadAvatars = checked
        }

        Repeater {
            id: authorsRepeater

            model: aboutItem.aboutData.authors
            delegate: personDelegate
        }

        Heading {
            FormData.isSection: visible
            text: qsTr("Credits")
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            visible: creditsRepeater.count > 0
        }

        Repeater {
            id: creditsRepeater

            model: aboutItem.aboutData.credits
            delegate: personDelegate
        }

        Heading {
            FormData.isSection: visible
            text: qsTr("Translators")
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            visible: translatorsRepeater.count > 0
        }

        Repeater {
            id: translatorsRepeater

            model: aboutItem.aboutData.translators
            delegate: personDelegate
        }
    }
}
