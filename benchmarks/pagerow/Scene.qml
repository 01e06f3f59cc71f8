import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Two page rows, the second without column separators, a Controls stack
// view and a bare column view without separators (what a row without them
// cannot go below) side by side, each holding one page that stays; the
// benchmark pushes and pops above it.
Row {
    id: scene

    readonly property string pageUrl: Qt.resolvedUrl("BenchPage.qml").toString()

    function pageSource(byUrl: bool): var {
        return byUrl ? scene.pageUrl : pageComponent;
    }

    function pushColumns(byUrl: bool, count: int): void {
        const component = byUrl ? urlComponent : pageComponent;
        for (let i = 0; i < count; ++i) {
            columnView.addItem(component.createObject(null));
            columnView.currentIndex = columnView.count - 1;
        }
    }

    function row(container: int): PageRow {
        return container === 0 ? pageRow : plainPageRow;
    }

    // Containers: 0 the page row, 1 the one without separators, 2 the stack,
    // 3 the column view.
    function push(container: int, byUrl: bool, count: int): void {
        const page = pageSource(byUrl);
        if (container === 3) {
            pushColumns(byUrl, count);
        } else if (container !== 2) {
            const target = row(container);
            for (let i = 0; i < count; ++i) {
                target.push(page);
            }
        } else {
            for (let i = 0; i < count; ++i) {
                stackView.push(page, {}, QQC2.StackView.Immediate);
            }
        }
    }

    function pop(container: int, count: int): void {
        if (container === 3) {
            for (let i = 0; i < count; ++i) {
                columnView.pop();
            }
        } else if (container !== 2) {
            const target = row(container);
            for (let i = 0; i < count; ++i) {
                target.pop();
            }
        } else {
            for (let i = 0; i < count; ++i) {
                stackView.pop(QQC2.StackView.Immediate);
            }
        }
    }

    function depth(container: int): int {
        if (container === 3) {
            return columnView.count;
        }
        return container !== 2 ? row(container).depth : stackView.depth;
    }

    width: 1600
    height: 600

    Component {
        id: pageComponent
        QQC2.Page {}
    }

    readonly property Component urlComponent: Qt.createComponent(pageUrl)

    PageRow {
        id: pageRow
        width: 400
        height: 600
        columnView.scrollDuration: 0
        initialPage: pageComponent
    }

    PageRow {
        id: plainPageRow
        width: 400
        height: 600
        columnView.scrollDuration: 0
        separatorVisible: false
        initialPage: pageComponent
    }

    QQC2.StackView {
        id: stackView
        width: 400
        height: 600
        initialItem: pageComponent
    }

    ColumnView {
        id: columnView
        width: 400
        height: 600
        scrollDuration: 0
        separatorVisible: false
        columnResizeMode: ColumnView.SingleColumn
        Component.onCompleted: scene.pushColumns(false, 1)
    }
}
