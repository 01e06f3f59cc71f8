/*
 * Checks how a SizeGroup sizes its members when one of them comes from C++ rather than QML. Two
 * items join a group in height mode; the largest implicit height, first 80 from the native item
 * and then 30 from the QML item itself, has to arrive in the QML item's Layout.preferredHeight.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

#include "sizegroup.h"

using namespace Qt::StringLiterals;

class SizeGroupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    // An item made in native code has no QML context to resolve the
    // attached Layout properties in: it counts for the largest size but is
    // not written to.
    void nativeMemberCountsButIsNotWritten()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Layouts\nimport org.vyx.tessaryn.layouts\n"
                          "Item {\n"
                          "    property SizeGroup group: SizeGroup { mode: SizeGroup.Height }\n"
                          "    property Item member: Item { implicitHeight: 30 }\n"
                          "}\n",
                          QUrl(u"qrc:/nativeMember.qml"_s));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *group = root->property("group").value<SizeGroup *>();
        auto *member = root->property("member").value<QQuickItem *>();
        QVERIFY(group && member);

        // Declared after root, so it is destroyed first, while the group still lists it.
        QQuickItem native;
        native.setImplicitHeight(80);

        QQmlListReference items(group, "items");
        items.append(member);
        items.append(&native);
        QCOMPARE(items.count(), 2);

        const QQmlProperty preferredHeight(member, u"Layout.preferredHeight"_s, qmlContext(member));
        QVERIFY(preferredHeight.isValid());
        QCOMPARE(preferredHeight.read().toReal(), 80.0);

        // Now max(30, 10) = 30. No event is handled before the next read, so the group has to
        // update within this call.
        native.setImplicitHeight(10);
        QCOMPARE(preferredHeight.read().toReal(), 30.0);
    }
};

QTEST_MAIN(SizeGroupTest)
#include "tst_sizegroup.moc"
