pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.layouts
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase

    name: "FormLayout"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: simpleForm

        FormLayout {
            property alias field: field
            property alias empty: empty

            QQC2.TextField {
                id: field
                FormData.label: "&Name:"
            }
            QQC2.TextField {
                id: empty
            }
        }
    }

    Component {
        id: sectionForm

        FormLayout {
            property alias field: field
            property alias section: section

            QQC2.TextField {
                id: field
                FormData.label: "First:"
            }
            Item {
                id: section
                FormData.label: "Section"
                FormData.isSection: true
            }
            QQC2.TextField {
                FormData.label: "Second:"
            }
        }
    }

    Component {
        id: buddyForm

        FormLayout {
            property alias outer: outer
            property alias inner: inner

            Column {
                id: outer
                FormData.label: "Inner:"
                FormData.buddyFor: inner
                Item { width: 10; height: 25 }
                QQC2.TextField { id: inner }
            }
            QQC2.TextField {
                id: nulled
                FormData.label: "Null:"
                FormData.buddyFor: null
            }
        }
    }

    Component {
        id: repeaterForm

        FormLayout {
            property alias rows: rows

            Repeater {
                id: rows
                model: 3
                QQC2.TextField {
                    required property int index
                    FormData.label: "Row " + index
                }
            }
            QQC2.TextField {
                FormData.label: "Last:"
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setDesktop();
    }

    function cleanup() {
        Harness.reset();
    }

    function labelOf(form, item) {
        const grid = form.children[0];
        return grid.buddies.find(label => label.item === item);
    }

    // Layouts settle at polish time, the recorded width a turn later.
    function settle() {
        wait(50);
    }

    function makeForm(component) {
        const form = createTemporaryObject(component, testCase, { width: 800 });
        verify(form);
        settle();
        return form;
    }

    function test_wideAndNarrow() {
        const form = makeForm(simpleForm);
        verify(form.wideMode);
        verify(form.implicitWidth > 0);
        const label = labelOf(form, form.field);
        verify(label.visible);
        compare(label.text, "Name:");
        compare(label.Layout.alignment, Qt.AlignRight | Qt.AlignTop);
        compare(label.verticalAlignment, Text.AlignVCenter);
        const labelRight = label.mapToItem(form, label.width, 0).x;
        verify(labelRight <= form.field.x, "the label stands left of its field");
        compare(form.field.y, label.mapToItem(form, 0, 0).y);

        // An empty label is there in wide mode, smallSpacing high.
        const emptyLabel = labelOf(form, form.empty);
        verify(emptyLabel.visible);
        compare(emptyLabel.Layout.preferredHeight, Units.smallSpacing);

        form.width = form.implicitWidth - 1;
        verify(!form.wideMode);
        settle();
        compare(label.Layout.alignment, Qt.AlignLeft | Qt.AlignBottom);
        compare(label.verticalAlignment, Text.AlignBottom);
        verify(label.mapToItem(form, 0, label.height).y <= form.field.y, "above its field");
        verify(!emptyLabel.visible);
        compare(form.field.width, form.width);

        // Back to wide once the width reaches the recorded width again.
        form.width = form.implicitWidth;
        verify(form.wideMode);
    }

    function test_sections() {
        const form = makeForm(sectionForm);
        const heading = labelOf(form, form.section);
        compare(heading.level, 3);
        compare(heading.type, Heading.Type.Primary);
        compare(heading.Layout.columnSpan, 2);
        compare(heading.Layout.alignment, Qt.AlignHCenter);
        compare(heading.Layout.preferredHeight, heading.implicitHeight + Units.largeSpacing * 2);
        // A spacer precedes it, without a top margin for a zero-high item.
        const grid = form.children[0];
        const index = grid.children.indexOf(heading);
        const spacer = grid.children[index - 1];
        compare(spacer.implicitWidth, Units.smallSpacing);
        compare(spacer.Layout.topMargin, 0);
        form.section.height = 5;
        compare(spacer.Layout.topMargin, Units.smallSpacing);

        form.width = 10;
        verify(!form.wideMode);
        compare(labelOf(form, form.field).Layout.topMargin, 0);
        compare(labelOf(form, grid.knownItems[2]).Layout.topMargin, Units.largeSpacing * 2);
    }

    function test_buddies() {
        const form = makeForm(buddyForm);
        const label = labelOf(form, form.outer);
        compare(label.Layout.topMargin, form.inner.y);
        verify(form.inner.y > 0);
        verify(label.MnemonicData.enabled);
        // A null buddy counts as none.
        const nulledLabel = labelOf(form, form.children[3]);
        compare(nulledLabel.Layout.preferredHeight, nulledLabel.implicitHeight);
        compare(nulledLabel.Layout.topMargin, 0);
        verify(!nulledLabel.MnemonicData.enabled);
    }

    function test_mnemonicFocusesBuddy() {
        const form = makeForm(simpleForm);
        testCase.Window.window.requestActivate();
        tryVerify(() => testCase.Window.window.active);
        verify(!form.field.activeFocus);
        keyClick(Qt.Key_N, Qt.AltModifier);
        verify(form.field.activeFocus);
    }

    // A label that had no mnemonic and gets one later works as well.
    function test_mnemonicTakenLater() {
        const form = makeForm(simpleForm);
        testCase.Window.window.requestActivate();
        tryVerify(() => testCase.Window.window.active);
        const label = labelOf(form, form.empty);
        compare(label.text, "");
        form.empty.FormData.label = "&Quantity:";
        compare(label.text, "Quantity:");
        verify(!form.empty.activeFocus);
        keyClick(Qt.Key_Q, Qt.AltModifier);
        verify(form.empty.activeFocus);
        keyClick(Qt.Key_N, Qt.AltModifier);
        verify(form.field.activeFocus);
    }

    function test_repeaterDelegatesAdopted() {
        const form = makeForm(repeaterForm);
        const grid = form.children[0];
        compare(grid.knownItems.length, 4);
        verify(!grid.knownItems.some(item => item instanceof Repeater));
        // New delegates stand among the children, before "Last:".
        form.rows.model = 5;
        const live = () => grid.knownItems.filter(item => item && item.parent === form);
        tryVerify(() => live().length === 6);
        compare(live().map(item => item.FormData.label).sort(), ["Last:", "Row 0", "Row 1", "Row 2", "Row 3", "Row 4"]);
        for (const item of live().filter(item => item.FormData.label.startsWith("Row"))) {
            compare(labelOf(form, item).index, form.children.indexOf(item) - 2);
        }
    }

    function test_destroyedItemTakesItsParts() {
        const form = makeForm(sectionForm);
        const grid = form.children[0];
        const before = grid.children.length;
        form.section.destroy();
        wait(0);
        wait(0);
        // Label, spacer and container.
        compare(grid.children.length, before - 3);
    }

    Component {
        id: widestForm

        FormLayout {
            property alias wide: wide
            property alias narrow: narrow

            QQC2.TextField {
                id: wide
                implicitWidth: 400
                FormData.label: "A much longer label than the other:"
            }
            QQC2.TextField {
                id: narrow
                implicitWidth: 100
                FormData.label: "Short:"
            }
        }
    }

    // The columns narrow to what is left once the widest item goes.
    function test_widestItemDestroyed() {
        const form = makeForm(widestForm);
        const grid = form.children[0];
        compare(grid.knownItemsImplicitWidth, 400);
        const narrowLabel = labelOf(form, form.narrow);
        verify(grid.buddiesImplicitWidth > narrowLabel.implicitWidth);
        form.wide.destroy();
        tryCompare(grid, "knownItemsImplicitWidth", 100);
        tryVerify(() => Math.abs(grid.buddiesImplicitWidth - narrowLabel.implicitWidth) < 1, 1000,
                  "the label column at the short label's width");
        compare(grid.children[1].Layout.preferredWidth, 100);
    }

    function test_lateItemAdopted() {
        const form = makeForm(simpleForm);
        const grid = form.children[0];
        const field = createTemporaryQmlObject("import QtQuick.Controls; TextField {}", form);
        field.FormData.label = "Late:";
        compare(grid.knownItems.length, 2);
        tryCompare(grid.knownItems, "length", 3);
        verify(labelOf(form, field));
    }

    Component {
        id: twinsComponent

        Column {
            property alias first: first
            property alias second: second

            FormLayout {
                id: first
                twinFormLayouts: second
                QQC2.TextField {
                    FormData.label: "A very long label indeed:"
                }
            }
            FormLayout {
                id: second
                QQC2.TextField {
                    implicitWidth: 400
                    FormData.label: "Short:"
                }
            }
        }
    }

    function test_twins() {
        const pair = createTemporaryObject(twinsComponent, testCase, { width: 800 });
        settle();
        const a = pair.first.children[0];
        const b = pair.second.children[0];
        tryCompare(b.reverseTwins, "length", 1);
        // Each column as wide as the widest of the two forms.
        tryCompare(b.children[0].Layout, "preferredWidth", a.children[0].Layout.preferredWidth);
        compare(a.children[0].Layout.preferredWidth, a.buddiesImplicitWidth);
        verify(a.buddiesImplicitWidth > b.buddiesImplicitWidth);
        compare(a.children[1].Layout.preferredWidth, 400);
        compare(b.children[1].Layout.preferredWidth, 400);
        // The twin dies first: no error when the other goes.
        pair.second.destroy();
        wait(0);
        pair.first.destroy();
        wait(0);
    }

    // Three forms, each naming the other two.
    Component {
        id: tripletComponent

        Column {
            property list<Item> forms: [first, second, third]
            property alias firstLabel: firstField

            FormLayout {
                id: first
                twinFormLayouts: [second, third]
                QQC2.TextField {
                    id: firstField
                    FormData.label: "First:"
                }
            }
            FormLayout {
                id: second
                twinFormLayouts: [first, third]
                QQC2.TextField {
                    implicitWidth: 300
                    FormData.label: "Second:"
                }
            }
            FormLayout {
                id: third
                twinFormLayouts: [first, second]
                QQC2.TextField {
                    FormData.label: "Third, a long label:"
                }
            }
        }
    }

    function test_twinsFollowChanges() {
        const triplet = createTemporaryObject(tripletComponent, testCase, { width: 800 });
        settle();
        const grids = triplet.forms.map(form => form.children[0]);
        const widest = grids[2].buddiesImplicitWidth;
        verify(widest > grids[0].buddiesImplicitWidth);
        for (const grid of grids) {
            tryCompare(grid.children[0].Layout, "preferredWidth", widest);
            tryCompare(grid.children[1].Layout, "preferredWidth", 300);
            compare(grid.actualTwinFormLayouts.filter(form => !triplet.forms.includes(form)).length, 0);
        }
        // A label that grows widens the label column of all three.
        triplet.firstLabel.FormData.label = "First, now the longest label of all:";
        const grown = grids[0].buddiesImplicitWidth;
        verify(grown > widest);
        for (const grid of grids) {
            tryCompare(grid.children[0].Layout, "preferredWidth", grown);
        }
    }

    // The form that names a twin outlives it: its columns drop back to
    // its own widths, without a warning.
    function test_twinDestroyedFirst() {
        const pair = createTemporaryObject(twinsComponent, testCase, { width: 800 });
        settle();
        const a = pair.first.children[0];
        tryCompare(a.children[1].Layout, "preferredWidth", 400);
        const own = a.knownItemsImplicitWidth;
        verify(own < 400);
        pair.second.destroy();
        tryCompare(a.children[1].Layout, "preferredWidth", own);
        compare(a.children[0].Layout.preferredWidth, a.buddiesImplicitWidth);
        // The recorded two-column width shrinks with it.
        const expected = a.buddiesImplicitWidth + Units.largeSpacing + own;
        tryVerify(() => Math.abs(pair.first.implicitWidth - expected) <= 1, 1000, "implicit width " + expected);
    }

    // A page in a window that gets narrower and wider again, with a form
    // on its own and one inside a card.
    Component {
        id: narrowingWindow

        ApplicationWindow {
            property alias page: page
            property alias plainForm: plainForm
            property alias cardForm: cardForm
            // -1 leaves the fields at the style's width.
            property real fieldWidth: -1

            width: 1000
            height: 600
            visible: true

            pageStack.initialPage: Page {
                id: page

                Column {
                    width: parent.width

                    FormLayout {
                        id: plainForm
                        width: parent.width
                        QQC2.TextField {
                            Layout.preferredWidth: fieldWidth
                            FormData.label: "Name:"
                        }
                        QQC2.TextField {
                            Layout.preferredWidth: fieldWidth
                            FormData.label: "Address:"
                        }
                    }
                    Card {
                        width: parent.width
                        contentItem: FormLayout {
                            id: cardForm
                            QQC2.TextField {
                                Layout.preferredWidth: fieldWidth
                                FormData.label: "Name:"
                            }
                            QQC2.TextField {
                                Layout.preferredWidth: fieldWidth
                                FormData.label: "Address:"
                            }
                        }
                    }
                }
            }
        }
    }

    // Labels and fields lie inside the form and the page: in wide mode
    // beside each other, the two columns at the form's implicit width and
    // centred; otherwise each label above its field, as wide as the form.
    function verifyFormGeometry(form, page, tag) {
        const formLeft = form.mapToItem(page, 0, 0).x;
        const grid = form.children[0];
        let left = Infinity;
        let right = -Infinity;
        for (const field of grid.knownItems) {
            const label = labelOf(form, field);
            const fieldBox = field.mapToItem(page, 0, 0, field.width, field.height);
            const labelBox = label.mapToItem(page, 0, 0, label.width, label.height);
            for (const box of [fieldBox, labelBox]) {
                verify(box.x >= formLeft - 0.5 && box.x + box.width <= formLeft + form.width + 0.5,
                       tag + ": " + box.x + "+" + box.width + " inside the form at " + formLeft + "+" + form.width);
                verify(box.x >= 0 && box.x + box.width <= page.width + 0.5, tag + ": inside the page");
            }
            verify(label.visible && label.width > 0, tag + ": the label shows");
            left = Math.min(left, labelBox.x, fieldBox.x);
            right = Math.max(right, fieldBox.x + fieldBox.width);
            if (form.wideMode) {
                fuzzyCompare(labelBox.x + labelBox.width, fieldBox.x - Units.largeSpacing, 1, tag + ": label beside its field");
                fuzzyCompare(labelBox.y, fieldBox.y, 1, tag + ": on one line");
            } else {
                verify(labelBox.y + labelBox.height <= fieldBox.y + 0.5, tag + ": label above its field");
                fuzzyCompare(labelBox.x, fieldBox.x, 1, tag + ": flush left with its field");
                fuzzyCompare(fieldBox.width, form.width, 1, tag + ": the field takes the form's width");
            }
        }
        if (form.wideMode) {
            fuzzyCompare(right - left, form.implicitWidth, 1, tag + ": the columns at the form's implicit width");
            fuzzyCompare((left + right) / 2, formLeft + form.width / 2, 1, tag + ": centred in the form");
        }
    }

    function test_narrowingWindow_data() {
        const rows = [];
        for (const form of ["plainForm", "cardForm"]) {
            rows.push({ tag: form + ", style's field width", form: form, fieldWidth: -1 });
            rows.push({ tag: form + ", wide fields", form: form, fieldWidth: Units.gridUnit * 20 });
        }
        return rows;
    }

    function test_narrowingWindow(data) {
        const window = createTemporaryObject(narrowingWindow, testCase, { fieldWidth: data.fieldWidth });
        verify(window);
        const form = window[data.form];
        for (const width of [1000, 400, 1000]) {
            window.width = width;
            waitForRendering(window.contentItem);
            settle();
            const tag = data.tag + " at " + width;
            verify(form.implicitWidth > 0 && form.width < width, tag + ": the form lies inside the window");
            compare(form.wideMode, form.width >= form.implicitWidth, tag + ": wide mode");
            if (data.fieldWidth > 0) {
                compare(form.wideMode, width === 1000, tag + ": one column at 400 px");
            }
            verifyFormGeometry(form, window.page, tag);
        }
    }

    // Growth stays linear in the rows and in the twins. The bounds are
    // several times what the work takes, and far below what it took when
    // each new row or twin had the form look at all the others again.
    Component {
        id: emptyForm

        FormLayout {}
    }

    Component {
        id: rowField

        QQC2.TextField {}
    }

    // Rows added one per turn to a form that is in no window yet, so
    // that the time is the form's own and not the window's frames.
    function growForm(rows) {
        const form = createTemporaryObject(emptyForm, null, { width: 800 });
        verify(form);
        const grid = form.children[0];
        const started = Date.now();
        for (let i = 0; i < rows; ++i) {
            const field = rowField.createObject(form);
            field.FormData.label = "Field " + i + ":";
            wait(0);
        }
        tryCompare(grid.knownItems, "length", rows);
        return { form: form, grid: grid, ms: Date.now() - started };
    }

    function test_rowsAddedOnePerTurn() {
        // Linear growth takes four times as long for four times the rows;
        // a form that re-reads every row on each addition, sixteen times.
        const small = growForm(200);
        small.form.destroy();
        wait(0);
        const rows = 800;
        const { form, grid, ms: elapsed } = growForm(rows);
        // A busy machine slows both forms alike.
        verify(elapsed < 1500 || elapsed < 9 * Math.max(small.ms, 1),
               "200 rows took " + small.ms + " ms, " + rows + " rows " + elapsed + " ms");
        // Shown, the label column is as wide as the widest label and every
        // field stands beside its label.
        form.parent = testCase;
        waitForRendering(form);
        settle();
        const widest = Math.max(...grid.buddies.map(label => label.implicitWidth));
        verify(Math.abs(grid.buddiesImplicitWidth - widest) < 1, grid.buddiesImplicitWidth + " for " + widest);
        compare(grid.children[0].Layout.preferredWidth, grid.buddiesImplicitWidth);
        const last = grid.knownItems[rows - 1];
        const label = labelOf(form, last);
        compare(label.index, rows - 1);
        fuzzyCompare(label.mapToItem(form, label.width, 0).x, last.x - Units.largeSpacing, 1);
        fuzzyCompare(label.mapToItem(form, 0, 0).y, last.y, 1);
        // Gone before the next test makes its forms.
        form.destroy();
        wait(0);
    }

    function test_manyTwinsSettle() {
        const forms = 24;
        let source = "import QtQuick\nimport QtQuick.Controls\nimport org.vyx.tessaryn\n"
            + "import org.vyx.tessaryn.layouts\nColumn {\n    property list<Item> forms: [";
        const ids = [];
        for (let i = 0; i < forms; ++i) {
            ids.push("f" + i);
        }
        source += ids.join(", ") + "]\n";
        for (let i = 0; i < forms; ++i) {
            source += "    FormLayout {\n        id: f" + i + "\n        width: 1000\n"
                + "        twinFormLayouts: [" + ids.filter((id, j) => j !== i).join(", ") + "]\n";
            for (let row = 0; row < 3; ++row) {
                source += "        TextField { FormData.label: \"" + "x".repeat(i + row + 1) + ":\" }\n";
            }
            source += "    }\n";
        }
        source += "}\n";
        const started = Date.now();
        const column = createTemporaryQmlObject(source, testCase);
        verify(column);
        const grids = column.forms.map(form => form.children[0]);
        const widest = Math.max(...grids.map(grid => grid.buddiesImplicitWidth));
        verify(widest > grids[0].buddiesImplicitWidth);
        tryVerify(() => grids.every(grid => grid.children[0].Layout.preferredWidth === widest
                                           && column.forms.every(form => grid.actualTwinFormLayouts.includes(form))), 5000,
                  "the twins settle");
        waitForRendering(column);
        const elapsed = Date.now() - started;
        verify(elapsed < 5000, forms + " twins took " + elapsed + " ms");
        // The label columns line up.
        for (const grid of grids) {
            fuzzyCompare(grid.children[0].width, grids[0].children[0].width, 0.5);
        }
    }
}
