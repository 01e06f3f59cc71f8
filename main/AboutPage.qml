pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: the applicationWindow()
// context lookup, members of values whose type it cannot know.
// qmllint disable compiler

// A scrollable page that shows an application's about information.
ScrollablePage {
    id: page

    property alias aboutData: aboutItem.aboutData
    property alias getInvolvedUrl: aboutItem.getInvolvedUrl
    property alias donateUrl: aboutItem.donateUrl
    property alias loadAvatars: aboutItem.loadAvatars
    default property alias _content: aboutItem._content

    title: qsTr("About %1").arg(page.aboutData.displayName)

    AboutItem {
        id: aboutItem

        wideMode: page.width >= aboutItem.implicitWidth
        // Outside an application shell license names stay plain text.
        _usePageStack: {
            // qmllint disable unqualified
            const window = typeof applicationWindow === "function" ? applicationWindow() : null;
            return Boolean(window?.pageStack);
        }
    }
}
