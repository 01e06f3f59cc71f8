pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, members of values
// whose type it cannot know.
// qmllint disable compiler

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
    // Twins are other forms, reached through their grid, children[0].
    onTwinFormLayoutsChanged: {
        for (let i = 0; i < twinFormLayouts.length; ++i) {
            const twinGrid = lay.gridOf(twinFormLayouts[i]);
            if (twinGrid && !twinGrid.reverseTwins.includes(root)) {
                twinGrid.reverseTwins.push(root);
                Qt.callLater(twinGrid.announceReverseTwins);
            }
        }
        Qt.callLater(lay.updateTwins);
    }
    Component.onCompleted: relayoutTimer.adopt()
    Component.onDestruction: {
        // The forms lined up with this one look again once it is gone.
        const forms = lay.actualTwinFormLayouts;
        for (let i = 0; i < forms.length; ++i) {
            const grid = lay.gridOf(forms[i]);
            if (grid && grid !== lay) {
                Qt.callLater(grid.updateTwins);
            }
        }
        for (let i = 0; i < twinFormLayouts.length; ++i) {
            const twinGrid = lay.gridOf(twinFormLayouts[i]);
            const at = twinGrid ? twinGrid.reverseTwins.indexOf(root) : -1;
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
        property list<Item> knownItems
        property list<Item> buddies
        // Kept up to date as the items' hints change, rather than recounted.
        property int knownItemsImplicitWidth: widest.fields
        property int buddiesImplicitWidth: widest.labels
        readonly property var actualTwinFormLayouts: twins.forms
        // The grid's x that the items' x includes.
        property real placedX: 0

        // A form's grid, or null. A form in an array outlives its object
        // as a wrapper without properties.
        function gridOf(form: var): var {
            return form && form.hasOwnProperty("children") ? form.children[0] ?? null : null;
        }

        // A form reaches its twins' grids through these.
        function announceReverseTwins(): void {
            reverseTwinsChanged();
            updateTwins();
            for (let i = 0; i < reverseTwins.length; ++i) {
                const grid = gridOf(reverseTwins[i]);
                if (grid) {
                    Qt.callLater(grid.updateTwins);
                }
            }
        }

        function updateTwins(): void {
            const forms = reverseTwins.slice();
            const own = root.twinFormLayouts;
            for (let i = 0; i < own.length; ++i) {
                const twin = own[i];
                const twinGrid = gridOf(twin);
                if (!twinGrid) {
                    continue;
                }
                if (!forms.includes(twin)) {
                    forms.push(twin);
                }
                const others = twinGrid.reverseTwins;
                for (let j = 0; j < others.length; ++j) {
                    if (others[j] && !forms.includes(others[j])) {
                        forms.push(others[j]);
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
            const forms = twins.forms;
            for (let i = 0; i < forms.length; ++i) {
                const grid = gridOf(forms[i]);
                if (grid) {
                    labels = Math.max(labels, grid.buddiesImplicitWidth);
                    fields = Math.max(fields, grid.knownItemsImplicitWidth);
                }
            }
            twins.labels = labels;
            twins.fields = fields;
        }

        function twinWidthsChanged(): void {
            const forms = twins.forms;
            for (let i = 0; i < forms.length; ++i) {
                const grid = gridOf(forms[i]);
                if (grid && grid !== lay) {
                    Qt.callLater(grid.updateTwinWidths);
                }
            }
        }

        // The items follow the grid's x: one pass over them rather than a
        // handler per row.
        function followX(): void {
            const delta = x - placedX;
            placedX = x;
            if (delta === 0) {
                return;
            }
            for (let i = 0; i < knownItems.length; ++i) {
                const item = knownItems[i];
                if (item) {
                    item.x += delta;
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

        onXChanged: followX()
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

            property real fields: 0
            property real labels: 0

            // What an item adds to the field column's width.
            function fieldHint(item: Item): real {
                if (!item) {
                    return 0;
                }
                const hint = item.Layout.preferredWidth > 0 ? item.Layout.preferredWidth : item.implicitWidth;
                return Math.max(item.Layout.minimumWidth, Math.min(hint, item.Layout.maximumWidth));
            }

            function fieldHintChanged(from: real, to: real): void {
                if (to > fields) {
                    fields = to;
                } else if (from >= fields && to < from) {
                    fieldsRecount.start();
                }
            }

            function labelHintChanged(from: real, to: real): void {
                if (to > labels) {
                    labels = to;
                } else if (from >= labels && to < from) {
                    labelsRecount.start();
                }
            }

            function recountFields(): void {
                let value = 0;
                const known = lay.knownItems;
                for (let i = 0; i < known.length; ++i) {
                    value = Math.max(value, fieldHint(known[i]));
                }
                fields = value;
            }

            // What a label adds to the label column's width.
            function labelHint(label: Item, item: Item): real {
                return label && item && label.visible && !item.FormData.isSection ? label.implicitWidth : 0;
            }

            // Labels and items stand at the same index of their lists.
            function recountLabels(): void {
                let value = 0;
                for (let i = 0; i < lay.buddies.length; ++i) {
                    value = Math.max(value, labelHint(lay.buddies[i], lay.knownItems[i]));
                }
                labels = value;
            }
        }

        Timer {
            id: fieldsRecount

            interval: 0
            onTriggered: widest.recountFields()
        }

        Timer {
            id: labelsRecount

            interval: 0
            onTriggered: widest.recountLabels()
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

        // The adopted items and repeaters (made on the first adoption), and
        // how many adopted items are children of the form now.
        property var adopted
        property var repeaters
        property int adoptedInForm: 0

        // A labelled section has a spacer row before its heading.
        function hasSpacer(item: Item): bool {
            return item.FormData.label.length > 0 && item.FormData.isSection;
        }

        // Adopts the children not adopted yet: a container and a label each.
        // Children are mostly added at the end, so the scan starts there and
        // stops once it has seen as many as are new.
        function adopt(): void {
            if (!adopted) {
                adopted = new Set();
                repeaters = new Set();
            }
            const known = lay.knownItems;
            const buddies = lay.buddies;
            const children = root.children;
            let repeatersInForm = 0;
            const seenRepeaters = Array.from(repeaters);
            for (let i = 0; i < seenRepeaters.length; ++i) {
                if (seenRepeaters[i] && seenRepeaters[i].parent === root) {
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
                if ((item as Repeater) !== null) {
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
                const container = itemComponent.createObject(temp, { item: item }) as Item;
                // As the container is completed, the item takes its x.
                item.x = container.x + lay.x;
                if (hasSpacer(item)) {
                    placeHolderComponent.createObject(lay, { item: item });
                }
                const buddy = buddyComponent.createObject(lay, { item: item, index: i - 2 }) as Item;
                container.parent = lay;
                buddies.push(buddy);
            }
            hintCompression.captureWidth();
        }

        interval: 0
        onTriggered: adopt()
    }

    Timer {
        id: hintCompression

        // In wide mode the form records the grid's two-column width.
        function captureWidth(): void {
            if (root.wideMode) {
                lay.wideImplicitWidth = lay.implicitWidth;
            }
        }

        interval: 0
        onTriggered: captureWidth()
    }

    Component {
        id: itemComponent

        Item {
            id: container

            required property Item item
            // What the item adds to the field column's width.
            readonly property real widthHint: widest.fieldHint(item)
            property real countedHint: 0
            readonly property bool inForm: item !== null && item.parent === root
            property bool countedInForm: false

            function countInForm(now: bool): void {
                if (now !== countedInForm) {
                    countedInForm = now;
                    relayoutTimer.adoptedInForm += now ? 1 : -1;
                }
            }

            enabled: item ? item.enabled : false
            visible: item ? item.visible : false
            implicitWidth: item ? Math.max(item.implicitWidth, 1) : 0
            implicitHeight: item ? Math.max(item.implicitHeight, 1) : 0
            Layout.preferredWidth: item ? Math.max(1, item.Layout.preferredWidth > 0 ? item.Layout.preferredWidth : Math.ceil(container.implicitWidth)) : 0
            Layout.preferredHeight: item ? Math.max(1, item.Layout.preferredHeight > 0 ? item.Layout.preferredHeight : Math.ceil(container.implicitHeight)) : 0
            Layout.minimumWidth: item ? item.Layout.minimumWidth : 0
            Layout.minimumHeight: item ? item.Layout.minimumHeight : 0
            Layout.maximumWidth: item ? item.Layout.maximumWidth : 0
            Layout.maximumHeight: item ? item.Layout.maximumHeight : 0
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.fillWidth: item !== null && ((item as TextInput) !== null || item.Layout.fillWidth || item.FormData.isSection)
            Layout.columnSpan: item && item.FormData.isSection ? lay.columns : 1

            // This and onInFormChanged also run as the bindings first take
            // their values and as the item goes: the counts need no
            // completion or destruction handlers.
            onWidthHintChanged: {
                widest.fieldHintChanged(countedHint, widthHint);
                countedHint = widthHint;
            }
            onItemChanged: {
                if (!item) {
                    destroy();
                }
            }
            onXChanged: {
                if (item) {
                    item.x = x + lay.x;
                }
            }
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
        }
    }

    Component {
        id: placeHolderComponent

        Item {
            required property Item item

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

            required property Item item
            required property int index
            readonly property Item buddy: item ? item.FormData.buddyFor : null
            // Made once the label has a mnemonic: most labels of a long
            // form never get one.
            property Shortcut mnemonicShortcut
            // What the label adds to the label column's width.
            readonly property real widthHint: widest.labelHint(labelItem, item)
            property real countedHint: 0

            enabled: item ? item.enabled : false
            visible: item ? item.visible && (root.wideMode || labelItem.text.length > 0) : false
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
                        return labelItem.implicitHeight + Units.largeSpacing * 2;
                    }
                    if (root.wideMode && buddy && (buddy as TextEdit) === null) {
                        return Math.max(labelItem.implicitHeight, buddy.height);
                    }
                    return labelItem.implicitHeight;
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

            MnemonicData.onSequenceChanged: {
                if (!mnemonicShortcut) {
                    mnemonicShortcut = shortcutComponent.createObject(labelItem, { label: labelItem, item: item }) as Shortcut;
                }
            }
            onWidthHintChanged: {
                widest.labelHintChanged(countedHint, widthHint);
                countedHint = widthHint;
            }
            onItemChanged: {
                if (!item) {
                    labelItem.destroy();
                }
            }
        }
    }

    Component {
        id: shortcutComponent

        // A label's mnemonic: gives its item's buddy active focus.
        Shortcut {
            required property Item label
            required property Item item

            sequence: label.MnemonicData.sequence
            onActivated: {
                const buddy = item ? item.FormData.buddyFor : null;
                if (buddy) {
                    buddy.forceActiveFocus();
                }
            }
        }
    }
}
