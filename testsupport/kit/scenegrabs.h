#ifndef TESSARYN_TEST_SCENEGRABS_H
#define TESSARYN_TEST_SCENEGRABS_H

#include <QHash>
#include <QImage>
#include <QSize>

#include "scene.h"

// The frames of scenes, each made from QML at a size, shown and grabbed
// once: tables of pixel probes share them. A scene that fails to load gives
// a null image.
class SceneGrabs
{
public:
    QImage grab(const QByteArray &qml, QSize size = QSize(200, 200))
    {
        const QByteArray key = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + '\n' + qml;
        const auto grabbed = m_grabs.constFind(key);
        if (grabbed != m_grabs.cend()) {
            return *grabbed;
        }
        Scene scene(size);
        if (!scene.load(qml)) {
            return {};
        }
        return *m_grabs.insert(key, scene.grab());
    }

private:
    QHash<QByteArray, QImage> m_grabs;
};

#endif
