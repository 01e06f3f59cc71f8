/*
 * Builds a QML scene around one ColumnView and gives tests C++ access to it. The constructor
 * assembles the source, creates the root item and fetches the view from it. If creation fails it
 * warns and leaves root and view null, so tests check them before calling the column methods.
 * Columns are created by a function in the QML source and come back to C++ as QVariants.
 */
#ifndef TESSARYN_COLUMNVIEWFIXTURE_H
#define TESSARYN_COLUMNVIEWFIXTURE_H

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

#include <memory>

#include "columnview.h"

// A 600 x 400 window holding a ColumnView with 360 wide columns that
// slide instantly, and components for its columns: plain rectangles,
// whose presses reach the view itself, and rectangles filled by a
// MouseArea, whose presses the view filters.
class ColumnViewFixture
{
public:
    enum Kind { Plain, WithMouseArea };

    // viewProperties holds QML lines placed at the end of the ColumnView's body. QML rejects a
    // property assigned twice, so columnWidth and scrollDuration have to be changed through view
    // instead.
    explicit ColumnViewFixture(const QByteArray &viewProperties = {})
    {
        window.setResizeMode(QQuickView::SizeRootObjectToView);
        window.resize(600, 400);
        const QByteArray qml = "import QtQuick\n"
                               "import org.vyx.tessaryn.layouts\n"
                               "Item {\n"
                               "    width: 600; height: 400\n"
                               "    property alias view: columnView\n"
                               "    property Component plain: Component { Rectangle { color: \"steelblue\" } }\n"
                               "    property Component withMouseArea: Component {\n"
                               "        Rectangle { property alias mouseArea: area; MouseArea { id: area; anchors.fill: parent } }\n"
                               "    }\n"
                               "    function makeColumn(component, properties) { return component.createObject(null, properties) }\n"
                               "    ColumnView { id: columnView; anchors.fill: parent; columnWidth: 360; scrollDuration: 0\n"
            + viewProperties + "\n    }\n}\n";
        QQmlComponent component(window.engine());
        // The URL names the source in error messages and is the base for relative URLs; no such
        // file has to exist.
        component.setData(qml, QUrl(QStringLiteral("qrc:/ColumnViewFixture.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root) {
            qWarning() << component.errorString();
            return;
        }
        // This sets the visual parent only; root still owns the item.
        root->setParentItem(window.contentItem());
        view = root->property("view").value<ColumnView *>();
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // A new column that the view owns once added (no parent, made by JS).
    QQuickItem *makeColumn(Kind kind = Plain, const QVariantMap &properties = {})
    {
        QVariant column;
        QMetaObject::invokeMethod(root.get(), "makeColumn", Q_RETURN_ARG(QVariant, column),
                                  Q_ARG(QVariant, root->property(kind == Plain ? "plain" : "withMouseArea")), Q_ARG(QVariant, properties));
        return column.value<QQuickItem *>();
    }

    QQuickItem *addColumn(Kind kind = Plain, const QVariantMap &properties = {})
    {
        QQuickItem *column = makeColumn(kind, properties);
        view->addItem(column);
        return column;
    }

    // The list is in the order of adding; a count of zero or less adds nothing.
    QList<QQuickItem *> addColumns(int count, Kind kind = Plain)
    {
        QList<QQuickItem *> columns;
        for (int i = 0; i < count; ++i) {
            columns.append(addColumn(kind));
        }
        return columns;
    }

    QList<QQuickItem *> columns() const
    {
        QList<QQuickItem *> result;
        // Reads the list through the QML property, as a document using the view would see it.
        QQmlListReference list(view, "contentChildren");
        for (qsizetype i = 0; i < list.count(); ++i) {
            result.append(qobject_cast<QQuickItem *>(list.at(i)));
        }
        return result;
    }

    static ColumnViewAttached *attached(QObject *item)
    {
        // With true, the attached object is created when the item has none yet.
        return qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(item, true));
    }

    // Runs the pending layout.
    void polish()
    {
        view->ensurePolished();
    }

    // Members are destroyed in reverse order, so root goes before the window whose engine created
    // it. view points into root's tree and owns nothing.
    QQuickView window;
    std::unique_ptr<QQuickItem> root;
    ColumnView *view = nullptr;
};

#endif
