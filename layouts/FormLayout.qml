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
                Qt.callLater(twinGrid.announceReverseTwins);
            }
        }
        Qt.callLater(lay.updateTwins);
    }

    Component.onCompleted: relayoutTimer.triggered()
    Component.onDestruction: {
        // The forms lined up with this one look again once it is gone.
        for (const twin of lay.actualTwinFormLayouts) {
            const grid = lay.gridOf(twin);
            if (grid && grid !== lay) {
                Qt.callLater(grid.updateTwins);
            }
        }
        for (const twin of twinFormLayouts) {
            if (!twin || !twin.hasOwnProperty("children") || !twin.children[0]) {
                continue;
            }
            const twinGrid = twin.children[0];
            const at = twinGrid.reverseTwins.indexOf(root);
            if (at >= 0) {
                twinGrid.reverseTwins.splice(at, 1);
                twinGrid.announceReverseTwins();
            }
        }
    }

    GridLayout {
        id: lay

        property int wideImplicitWidth: 0
        property var reverseTwins: []
        property var knownItems: []
        property var buddies: []
        // Kept up to date as the items' hints change, rather than recounted.
        property int knownItemsImplicitWidth: widest.fields
        property int buddiesImplicitWidth: widest.labels
        readonly property var actualTwinFormLayouts: twins.forms

        // A live form's grid, or null.
        function gridOf(form: Item): var {
            return form && form.hasOwnProperty("children") ? form.children[0] ?? null : null;
        }

        // A form reaches its twins' grids through these.
        function announceReverseTwins(): void {
            reverseTwinsChanged();
            updateTwins();
            for (const form of reverseTwins) {
                const grid = gridOf(form);
                if (grid) {
                    Qt.callLater(grid.updateTwins);
                }
            }
        }

        function updateTwins(): void {
            const forms = reverseTwins.slice();
            const seen = new Set(forms);
            for (const twin of root.twinFormLayouts) {
                if (!twin || !twin.hasOwnProperty("children") || !twin.children[0]) {
                    continue;
                }
                forms.push(twin);
                seen.add(twin);
                for (const other of twin.children[0].reverseTwins) {
                    if (other && !seen.has(other)) {
                        forms.push(other);
                        seen.add(other);
                    }
                }
            }
            if (forms.length !== twins.forms.length || forms.some((form, i) => form !== twins.forms[i])) {
                twins.forms = forms;
            }
            updateTwinWidths();
        }

        // The widest label and field column among the twins, read from
        // each twin's own figures.
        function updateTwinWidths(): void {
            let labels = 0;
            let fields = 0;
            for (const twin of twins.forms) {
                const grid = lay.gridOf(twin);
                if (grid) {
                    labels = Math.max(labels, grid.buddiesImplicitWidth);
                    fields = Math.max(fields, grid.knownItemsImplicitWidth);
                }
            }
            twins.labels = labels;
            twins.fields = fields;
        }

        function twinWidthsChanged(): void {
            for (const twin of twins.forms) {
                const grid = lay.gridOf(twin);
                if (grid && grid !== lay) {
                    Qt.callLater(grid.updateTwinWidths);
                }
            }
        }

        columns: root.wideMode ? 2 : 1
        rowSpacing: Units.smallSpacing
        columnSpacing: Units.largeSpacing
        // Centred at its recorded width in wide mode, as wide as the form
        // and flush left in narrow mode.
        x: root.wideMode ? Math.round((root.width - width) / 2) : 0
        width: root.wideMode ? root.implicitWidth : root.width

        onImplicitWidthChanged: hintCompression.restart()
        onKnownItemsImplicitWidthChanged: twinWidthsChanged()
        onBuddiesImplicitWidthChanged: twinWidthsChanged()

        QtObject {
            id: twins

            property var forms: []
            property real labels: 0
            property real fields: 0
        }

        // The widest field hint and label among the form's own items. A
        // widest one that shrinks or goes has the others looked at once in
        // the next turn, however many go at once (a whole form going away).
        QtObject {
            id: widest

            property var containers: new Set()
            property var labelItems: new Set()
            property real fields: 0
            property real labels: 0
            property bool fieldsStale: false
            property bool labelsStale: false

            function fieldHintChanged(from: real, to: real): void {
                if (to > fields) {
                    fields = to;
                } else if (from >= fields && to < from && !fieldsStale) {
                    fieldsStale = true;
                    Qt.callLater(recountFields);
                }
            }

            function labelHintChanged(from: real, to: real): void {
                if (to > labels) {
                    labels = to;
                } else if (from >= labels && to < from && !labelsStale) {
                    labelsStale = true;
                    Qt.callLater(recountLabels);
                }
            }

            function recountFields(): void {
                let value = 0;
                for (const container of containers) {
                    value = Math.max(value, container.widthHint);
                }
                fieldsStale = false;
                fields = value;
            }

            function recountLabels(): void {
                let value = 0;
                for (const label of labelItems) {
                    value = Math.max(value, label.widthHint);
                }
                labelsStale = false;
                labels = value;
            }
        }

        // The two column widths, the widest among the form and its twins.
        Item {
            Layout.preferredWidth: Math.max(lay.buddiesImplicitWidth, twins.labels)
            Layout.preferredHeight: 2
        }
        Item {
            Layout.preferredWidth: Math.max(Math.min(root.width, lay.knownItemsImplicitWidth), twins.fields)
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

        property var adopted: new Set()
        property var repeaters: new Set()
        // Adopted items that are children of the form now.
        property int adoptedInForm: 0

        interval: 0
        onTriggered: {
            const known = lay.knownItems;
            const buddies = lay.buddies;
            const children = root.children;
            // Children are mostly added at the end: look from there for as
            // many as are not adopted yet, rather than at every child.
            let repeatersInForm = 0;
            for (const repeater of repeaters) {
                if (repeater && repeater.parent === root) {
                    ++repeatersInForm;
                }
            }
            let unseen = children.length - 2 - adoptedInForm - repeatersInForm;
            const found = [];
            for (let i = children.length - 1; i >= 2 && unseen > 0; --i) {
                const item = children[i];
                if (adopted.has(item) || repeaters.has(item)) {
                    continue;
                }
                --unseen;
                if (item instanceof Repeater) {
                    repeaters.add(item);
                } else {
                    found.push(i);
                }
            }
            for (let at = found.length - 1; at >= 0; --at) {
                const i = found[at];
                const item = children[i];
                adopted.add(item);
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
            // What the item adds to the field column's width.
            readonly property real widthHint: {
                if (!item || typeof item.Layout === "undefined") {
                    return 0;
                }
                const hint = item.Layout.preferredWidth > 0 ? item.Layout.preferredWidth : item.implicitWidth;
                return Math.max(item.Layout.minimumWidth, Math.min(hint, item.Layout.maximumWidth));
            }
            property real countedHint: 0
            readonly property bool inForm: item !== null && item.parent === root
            property bool countedInForm: false

            function countInForm(now: bool): void {
                if (now !== countedInForm) {
                    countedInForm = now;
                    relayoutTimer.adoptedInForm += now ? 1 : -1;
                }
            }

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

            onWidthHintChanged: {
                widest.fieldHintChanged(countedHint, widthHint);
                countedHint = widthHint;
            }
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
            onInFormChanged: countInForm(inForm)
            Component.onCompleted: {
                countInForm(inForm);
                widest.containers.add(container);
                widest.fieldHintChanged(0, widthHint);
                countedHint = widthHint;
                syncX();
            }
            Component.onDestruction: {
                countInForm(false);
                widest.containers.delete(container);
                widest.fieldHintChanged(countedHint, 0);
            }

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
            // What the label adds to the label column's width.
            readonly property real widthHint: visible && item && !item.FormData.isSection ? implicitWidth : 0
            property real countedHint: 0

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

            onWidthHintChanged: {
                widest.labelHintChanged(countedHint, widthHint);
                countedHint = widthHint;
            }
            onItemChanged: {
                if (!item) {
                    destroy();
                }
            }
            Component.onCompleted: {
                widest.labelItems.add(labelItem);
                widest.labelHintChanged(0, widthHint);
                countedHint = widthHint;
            }
            Component.onDestruction: {
                widest.labelItems.delete(labelItem);
                widest.labelHintChanged(countedHint, 0);
            }

            Shortcut {
                sequence: labelItem.MnemonicData.sequence
                onActivated: labelItem.buddy?.forceActiveFocus()
            }
        }
    }
}
