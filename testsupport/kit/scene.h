/*
 * Shows one QML item in a black window and reads its pixels back. A test constructs a Scene, calls
 * load() and, once that gives true, uses find() and grab(). COMPARE_PIXEL then checks one point of
 * a grabbed image through sameColor().
 */
#ifndef TESSARYN_TEST_SCENE_H
#define TESSARYN_TEST_SCENE_H

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdlib>
#include <memory>

// A window showing one QML item for pixel checks.
class Scene
{
public:
    explicit Scene(QSize size = QSize(200, 200))
    {
        window.setColor(Qt::black);
        window.resize(size);
    }

    // Creates the item from QML, after the imports, and shows it.
    bool load(const QByteArray &qml)
    {
        QQmlComponent component(&engine);
        component.setData(imports + qml, QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        root->setParentItem(window.contentItem());
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Needs a loaded root, and gives null when no descendant has that objectName; root itself is
    // not searched.
    QQuickItem *find(const char *name) const
    {
        return root->findChild<QQuickItem *>(QLatin1String(name));
    }

    QImage grab()
    {
        return window.grabWindow();
    }

    // Put in front of the source by load(), so changes must come before that call.
    QByteArray imports = "import QtQuick\nimport org.vyx.tessaryn.primitives\n";
    // Declared before root so that it outlives the item it created.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

// Compares each channel by itself and ignores alpha: with a tolerance of 8, a red of 247 matches
// 255 and 246 does not.
inline bool sameColor(const QColor &actual, const QColor &expected, int tolerance = 8)
{
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

#define COMPARE_PIXEL(image, x, y, expected)                                                                                                         \
    QVERIFY2(sameColor((image).pixelColor(x, y), expected),                                                                                         \
             qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4").arg(x).arg(y).arg((image).pixelColor(x, y).name(), QColor(expected).name())))

#endif
