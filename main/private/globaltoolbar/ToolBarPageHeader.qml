pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, calls of
// overloaded methods.
// qmllint disable compiler

// The page header of the ToolBar style: the page's title followed by its
// actions, which give way to the title only up to its natural width.
AbstractPageHeader {
    id: header

    // The tool bar's list is filled, not bound: follow the page's.
    function __syncActions(): void {
        toolBar.actions = page?.actions ?? [];
    }

    implicitWidth: layout.implicitWidth + Units.smallSpacing * 2
    implicitHeight: Math.max(titleLoader.implicitHeight, toolBar.implicitHeight) + Units.smallSpacing * 2

    // A header above it treats it as the page's tool bar.
    __isToolBar: true

    onPageChanged: __syncActions()

    Connections {
        target: header.page

        function onActionsChanged(): void {
            header.__syncActions();
        }
    }

    // A press on an empty part focuses the page and goes on to what lies
    // beneath.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            header.page?.forceActiveFocus();
            mouse.accepted = false;
        }
    }

    RowLayout {
        id: layout

        anchors {
            fill: parent
            rightMargin: Units.smallSpacing
        }
        spacing: Units.smallSpacing

        Loader {
            id: titleLoader

            readonly property Item title: item as Item

            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.fillWidth: title?.Layout.fillWidth ?? false
            Layout.minimumWidth: title?.Layout.minimumWidth ?? -1
            Layout.preferredWidth: title?.Layout.preferredWidth ?? -1
            Layout.maximumWidth: title?.Layout.maximumWidth ?? -1

            asynchronous: false
            sourceComponent: header.page?.titleDelegate ?? null
        }

        ActionToolBar {
            id: toolBar

            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.fillHeight: true

            visible: (header.page?.actions.length ?? 0) > 0
            Component.onCompleted: header.__syncActions()
            alignment: header.__settings ? header.__settings.toolbarActionAlignment : Qt.AlignRight
            heightMode: header.__settings ? header.__settings.toolbarActionHeightMode : ToolBarLayout.ConstrainIfLarger
        }
    }
}
