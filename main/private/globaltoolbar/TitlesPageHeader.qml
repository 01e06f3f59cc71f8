pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// The page header of the Titles style: the page's title and nothing else.
AbstractPageHeader {
    id: header

    Loader {
        id: titleLoader

        anchors {
            verticalCenter: parent.verticalCenter
            left: parent.left
            right: parent.right
        }
        height: {
            const title = item as Item;
            if (!title) {
                return 0;
            }
            const wanted = title.Layout.preferredHeight > 0 ? title.Layout.preferredHeight : title.implicitHeight;
            return Math.min(header.height, wanted);
        }
        asynchronous: false
        sourceComponent: header.page?.titleDelegate ?? null
    }
}
