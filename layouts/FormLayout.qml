pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import org.vyx.tessaryn

// Lays its items out as a form: labels from their FormData beside their
// fields when there is room, above them when there is not.
Item {
    id: root

    property bool wideMode: width >= lay.wideImplicitWidth
    property list<Item> twinFormLayouts

    implicitWidth: lay.wideImplicitWidth
    implicitHeight: lay.implicitHeight
    Layout.preferredHeight: lay.implicitHeight
    Layout.fillWidth: true
    Accessible.role: Accessible.Form

    onChildrenChanged: relayoutTimer.restart()

    onTwinFormLayoutsChanged: {
        for (const twin of twinFormLayouts) {
            if (!twin || !twin.hasOwnProperty("children")) {
                continue;
            }
            const twinGrid = twin.children[0];
            if (!twinGrid.reverseTwins.includes(root)) {
                twinGrid.reverseTwins.push(root);
                Qt.callLater(() => twinGrid.reverseTwinsChanged());
            }
        }
    }

    Component.onCompleted: relayoutTimer.triggered()
    Component.onDestruction: {
        for (const twin of twinFormLayouts) {
            if (!twin || !twin.hasOwnProperty("children") || !twin.children[0]) {
                continue;
            }
            const twinGrid = twin.children[0];
            const at = twinGrid.reverseTwins.indexOf(root);
            if (at >= 0) {
                twinGrid.reverseTwins.splice(at, 1);
                twinGrid.reverseTwinsChanged();
            }
        }
    }

    GridLayout {
        id: lay

        property int wideImplicitWidth: 0
        property var reverseTwins: []
        property var knownItems: []
        property var buddies: []
        property int knownItemsImplicitWidth: {
            let widest = 0;
            for (const item of knownItems) {
                if (!item || typeof item.Layout === "undefined") {
                    continue;
                }
                const hint = item.Layout.preferredWidth > 0 ? item.Layout.preferredWidth : item.implicitWidth;
                widest = Math.max(widest, Math.max(item.Layout.minimumWidth, Math.min(hint, item.Layout.maximumWidth)));
            }
            return widest;
        }
        property int buddiesImplicitWidth: {
            let widest = 0;
            for (const buddy of buddies) {
                if (buddy && buddy.visible && buddy.item && !buddy.item.FormData.isSection) {
                    widest = Math.max(widest, buddy.implicitWidth);
                }
            }
            return widest;
        }
        readonly property var actualTwinFormLayouts: {
            const list = reverseTwins.slice();
            for (const twin of root.twinFormLayouts) {
                if (!twin || !twin.hasOwnProperty("children")) {
                    continue;
                }
                list.push(twin);
                for (const other of twin.children[0].reverseTwins) {
                    if (other && !list.includes(other)) {
                        list.push(other);
                    }
                }
            }
            return list;
        }

        columns: root.wideMode ? 2 : 1
        rowSpacing: Units.smallSpacing
        columnSpacing: Units.largeSpacing
        anchors.horizontalCenter: root.wideMode ? root.horizontalCenter : undefined
        anchors.left: root.wideMode ? undefined : root.left

        onImplicitWidthChanged: hintCompression.restart()

        Binding {
            lay.width: root.width
            when: !root.wideMode
            restoreMode: Binding.RestoreBindingOrValue
        }
        Binding {
            lay.width: root.implicitWidth
            when: root.wideMode
            restoreMode: Binding.RestoreBindingOrValue
        }

        // The two column widths, the widest among the form and its twins.
        Item {
            Layout.preferredWidth: {
                let widest = lay.buddiesImplicitWidth;
                for (const twin of lay.actualTwinFormLayouts) {
                    if (twin && twin.hasOwnProperty("children")) {
                        widest = Math.max(widest, twin.children[0].buddiesImplicitWidth);
                    }
                }
                return widest;
            }
            Layout.preferredHeight: 2
        }
        Item {
            Layout.preferredWidth: {
                let widest = Math.min(root.width, lay.knownItemsImplicitWidth);
                for (const twin of lay.actualTwinFormLayouts) {
                    if (twin && twin.hasOwnProperty("children")) {
                        widest = Math.max(widest, twin.children[0].knownItemsImplicitWidth);
                    }
                }
                return widest;
            }
            Layout.preferredHeight: 2
        }
    }

    Item {
        id: temp

        // For each item's label: its layout alignment and its text alignment.
        function effectiveLayout(item: Item): int {
            if (!item) {
                return 0;
            }
            if (item.FormData.isSection) {
                return Qt.AlignHCenter;
            }
            if (root.wideMode) {
                return Qt.AlignRight | (item.FormData.labelAlignment !== 0 ? item.FormData.labelAlignment : Qt.AlignTop);
            }
            return Qt.AlignLeft | Qt.AlignBottom;
        }

        function effectiveTextLayout(item: Item): int {
            if (!item) {
                return 0;
            }
            if (root.wideMode && !item.FormData.isSection) {
                return item.FormData.labelAlignment !== 0 ? item.FormData.labelAlignment : Text.AlignVCenter;
            }
            return Text.AlignBottom;
        }
    }

    Timer {
        id: relayoutTimer

        interval: 0
        onTriggered: {
            const known = lay.knownItems;
            const buddies = lay.buddies;
            for (let i = 2; i < root.children.length; ++i) {
                const item = root.children[i];
                if (known.includes(item) || item instanceof Repeater) {
                    continue;
                }
                known.push(item);
                const container = itemComponent.createObject(temp, { item: item });
                if (item.FormData.label.length > 0 && item.FormData.isSection) {
                    placeHolderComponent.createObject(lay, { item: item });
                }
                const buddy = buddyComponent.createObject(lay, { item: item, index: i - 2 });
                container.parent = lay;
                buddies.push(buddy);
            }
            lay.knownItemsChanged();
            lay.buddiesChanged();
            hintCompression.triggered();
        }
    }

    Timer {
        id: hintCompression

        interval: 0
        onTriggered: {
            if (root.wideMode) {
                lay.wideImplicitWidth = lay.implicitWidth;
            }
        }
    }

    Component {
        id: itemComponent

        Item {
            id: container

            property Item item

            function syncX(): void {
                if (item) {
                    item.x = x + lay.x;
                }
            }

            enabled: item ? item.enabled : false
            visible: item ? item.visible : false
            implicitWidth: item ? Math.max(item.implicitWidth, 1) : 0
            implicitHeight: item ? Math.max(item.implicitHeight, 1) : 0
            Layout.preferredWidth: item ? Math.max(1, item.Layout.preferredWidth > 0 ? item.Layout.preferredWidth : Math.ceil(item.implicitWidth)) : 0
            Layout.preferredHeight: item ? Math.max(1, item.Layout.preferredHeight > 0 ? item.Layout.preferredHeight : Math.ceil(item.implicitHeight)) : 0
            Layout.minimumWidth: item ? item.Layout.minimumWidth : 0
            Layout.minimumHeight: item ? item.Layout.minimumHeight : 0
            Layout.maximumWidth: item ? item.Layout.maximumWidth : 0
            Layout.maximumHeight: item ? item.Layout.maximumHeight : 0
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.fillWidth: item !== null && (item instanceof TextInput || item.Layout.fillWidth || item.FormData.isSection)
            Layout.columnSpan: item && item.FormData.isSection ? lay.columns : 1

            onItemChanged: {
                if (!item) {
                    destroy();
                }
            }
            onXChanged: syncX()
            onYChanged: {
                if (item) {
                    item.y = y + lay.y;
                }
            }
            onWidthChanged: {
                if (item) {
                    item.width = width;
                }
            }
            Component.onCompleted: syncX()

            Connections {
                target: lay

                function onXChanged() {
                    container.syncX();
                }
            }
        }
    }

    Component {
        id: placeHolderComponent

        Item {
            property Item item

            enabled: item ? item.enabled : false
            visible: item ? item.visible : false
            implicitWidth: Units.smallSpacing
            implicitHeight: Units.smallSpacing
            Layout.topMargin: item && item.height > 0 ? Units.smallSpacing : 0

            onItemChanged: {
                if (!item) {
                    destroy();
                }
            }
        }
    }

    Component {
        id: buddyComponent

        Heading {
            id: labelItem

            property Item item
            property int index
            readonly property Item buddy: item ? item.FormData.buddyFor : null

            enabled: item ? item.enabled : false
            visible: item ? item.visible && (root.wideMode || text.length > 0) : false
            MnemonicData.enabled: buddy ? buddy.activeFocusOnTab : false
            MnemonicData.controlType: MnemonicData.FormLabel
            MnemonicData.label: item ? item.FormData.label : ""
            text: MnemonicData.richTextLabel
            type: item && item.FormData.isSection ? Heading.Type.Primary : Heading.Type.Normal
            level: item && item.FormData.isSection ? 3 : 5
            Layout.columnSpan: item && item.FormData.isSection ? lay.columns : 1
            Layout.preferredHeight: {
                if (!item) {
                    return 0;
                }
                if (item.FormData.label.length > 0) {
                    if (item.FormData.isSection && index !== 0) {
                        return implicitHeight + Units.largeSpacing * 2;
                    }
                    if (root.wideMode && buddy && !(buddy instanceof TextEdit)) {
                        return Math.max(implicitHeight, buddy.height);
                    }
                    return implicitHeight;
                }
                return Units.smallSpacing;
            }
            Layout.alignment: temp.effectiveLayout(item)
            verticalAlignment: temp.effectiveTextLayout(item)
            Layout.fillWidth: !root.wideMode
            wrapMode: Text.Wrap
            Layout.topMargin: {
                if (!item) {
                    return 0;
                }
                if (root.wideMode && buddy && buddy.parent !== root) {
                    return buddy.y;
                }
                if (index === 0 || root.wideMode) {
                    return 0;
                }
                return Units.largeSpacing * 2;
            }

            onItemChanged: {
                if (!item) {
                    destroy();
                }
            }

            Shortcut {
                sequence: labelItem.MnemonicData.sequence
                onActivated: labelItem.buddy?.forceActiveFocus()
            }
        }
    }
}
