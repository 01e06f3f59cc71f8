pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know.
// qmllint disable compiler

// The titles of the row's pages (or of its open layers) side by side, the
// current one centred where the strip allows; a click makes a page current.
ListView {
    id: view

    // Duck-typed: the loader that holds the strip names the row, the one
    // place the strip looks its row up.
    readonly property var __host: parent
    readonly property PageRow pageRow: (__host?.pageRow ?? null) as PageRow
    readonly property T.StackView __layers: pageRow?.layers ?? null
    readonly property bool __showsLayers: !!__layers && __layers.depth > 1

    // Pops layers down to the one of the entry, or makes its page current.
    // Here rather than in the entry: popping destroys the entries.
    function selectIndex(index: int): void {
        if (!pageRow) {
            return;
        }
        if (__showsLayers) {
            while (__layers.depth > index + 2) {
                __layers.pop();
            }
        } else {
            pageRow.currentIndex = index;
        }
    }

    // Centres the current entry, clamped to the content.
    function __contentPosition(): real {
        const entry = currentItem;
        if (!entry) {
            return 0;
        }
        const preferred = entry.x + (entry.width - width) / 2;
        if (LayoutMirroring.enabled) {
            return Math.round(Math.min(-width, Math.max(preferred, -contentWidth)));
        }
        return Math.round(Math.max(0, Math.min(preferred, contentWidth - width)));
    }

    // Set after the change that asks for it: moving the content makes the
    // view create entries, which changes its content width again. The
    // deferred call may come once the view is gone.
    function __reposition(): void {
        if (view) {
            view.contentX = view.__contentPosition();
        }
    }

    orientation: ListView.Horizontal
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: Settings.hasTransientTouchInput
    contentHeight: height

    model: {
        if (!pageRow) {
            return null;
        }
        return __showsLayers ? __layers.depth - 1 : pageRow.depth;
    }
    currentIndex: {
        if (!pageRow) {
            return -1;
        }
        // Read again once the view has its entries.
        void count;
        return __showsLayers ? __layers.depth - 2 : pageRow.currentIndex;
    }

    onCurrentItemChanged: Qt.callLater(__reposition)
    onWidthChanged: Qt.callLater(__reposition)
    onContentWidthChanged: Qt.callLater(__reposition)
    Component.onCompleted: Qt.callLater(__reposition)

    Connections {
        target: view.currentItem

        function onXChanged(): void {
            Qt.callLater(view.__reposition);
        }
        function onWidthChanged(): void {
            Qt.callLater(view.__reposition);
        }
    }

    Behavior on contentX {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    delegate: MouseArea {
        id: entry

        required property int index
        readonly property Item page: {
            const row = view.pageRow;
            if (!row) {
                return null;
            }
            return view.__showsLayers ? view.__layers.get(index + 1) : row.get(index);
        }

        width: Math.ceil(entryLayout.implicitWidth)
        height: ListView.view?.height ?? 0
        hoverEnabled: !Settings.tabletMode

        onClicked: view.selectIndex(index)

        Rectangle {
            anchors.fill: parent
            color: Theme.highlightColor
            radius: Units.cornerRadius
            opacity: entry.containsMouse && view.count > 1 ? 0.1 : 0
        }

        RowLayout {
            id: entryLayout

            anchors.fill: parent
            spacing: 0

            Icon {
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: Units.iconSizes.small
                Layout.preferredHeight: Units.iconSizes.small
                visible: entry.index > 0
                isMask: true
                color: Theme.textColor
                source: LayoutMirroring.enabled ? "go-next-symbolic-rtl" : "go-next-symbolic"
            }

            Heading {
                Layout.leftMargin: Units.largeSpacing
                Layout.rightMargin: Units.largeSpacing
                Layout.alignment: Qt.AlignVCenter
                color: Theme.textColor
                wrapMode: Text.NoWrap
                // Any page-like item: a Qt Quick Controls page has a title too.
                text: entry.page ? String(Reflect.get(entry.page, "title") ?? "") : ""
                opacity: entry.ListView.isCurrentItem ? 1 : 0.4
            }
        }
    }
}
