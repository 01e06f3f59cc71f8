#ifndef TESSARYN_TEST_ICONTESTSUPPORT_H
#define TESSARYN_TEST_ICONTESTSUPPORT_H

#include <QBuffer>
#include <QIcon>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickImageProvider>
#include <QSGOpacityNode>
#include <QSGSimpleTextureNode>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

#include "icon.h"
#include "testhttpserver.h"

// The test theme of the test resources: "document-open" is red, "unknown"
// magenta, "image-png" yellow and "tessaryn-mask" black on its left half
// and transparent on its right half, all 48x48.
inline void useTestIconTheme()
{
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
    QIcon::setThemeName(QStringLiteral("tessaryn-test"));
}

// The built-in theme reads its definition once per process, and warns that
// the main module's Theme.qml is missing; do that once, quietly.
inline void loadThemeDefinitionQuietly()
{
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport org.vyx.tessaryn.platform\nItem { property color text: Theme.textColor }", QUrl());
        std::unique_ptr<QObject> item(component.create());
    }
    qInstallMessageHandler(previous);
}

inline QImage filledImage(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

inline QByteArray pngData(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// An icon that records what each frame built: the opacity and rectangle of
// every quad. Frames run on the render thread, hence the lock.
class ProbeIcon : public Icon
{
    Q_OBJECT

public:
    struct Frame {
        bool hasNode = false;
        QList<qreal> opacities;
        QList<QRectF> rects;
    };

    Frame lastFrame() const
    {
        QMutexLocker locker(&m_mutex);
        return m_frame;
    }

    int frames() const
    {
        QMutexLocker locker(&m_mutex);
        return m_frames;
    }

protected:
    QSGNode *updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data) override
    {
        node = Icon::updatePaintNode(node, data);
        Frame frame;
        frame.hasNode = node;
        for (QSGNode *child = node ? node->firstChild() : nullptr; child; child = child->nextSibling()) {
            frame.opacities << static_cast<QSGOpacityNode *>(child)->opacity();
            frame.rects << static_cast<QSGSimpleTextureNode *>(child->firstChild())->rect();
        }
        QMutexLocker locker(&m_mutex);
        m_frame = frame;
        ++m_frames;
        return node;
    }

private:
    mutable QMutex m_mutex;
    Frame m_frame;
    int m_frames = 0;
};

// Also records the pixel size of the texture that shows the current image.
class TextureProbeIcon : public ProbeIcon
{
    Q_OBJECT

public:
    QSize textureSize() const
    {
        QMutexLocker locker(&m_textureMutex);
        return m_textureSize;
    }

    // The texture last shown, to tell shared textures; only compared.
    const void *texture() const
    {
        QMutexLocker locker(&m_textureMutex);
        return m_texture;
    }

protected:
    QSGNode *updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data) override
    {
        node = ProbeIcon::updatePaintNode(node, data);
        QSGTexture *texture = node ? static_cast<QSGSimpleTextureNode *>(node->lastChild()->firstChild())->texture() : nullptr;
        QMutexLocker locker(&m_textureMutex);
        m_textureSize = texture ? texture->textureSize() : QSize();
        m_texture = texture;
        return node;
    }

private:
    mutable QMutex m_textureMutex;
    QSize m_textureSize;
    const void *m_texture = nullptr;
};

// A synchronous provider of every kind: the image id names a colour, "none"
// gives nothing.
class ColorProvider : public QQuickImageProvider
{
public:
    explicit ColorProvider(ImageType type)
        : QQuickImageProvider(type)
    {
    }

    QImage requestImage(const QString &id, QSize *, const QSize &requestedSize) override
    {
        requestedSizes << requestedSize;
        return id == QLatin1String("none") ? QImage() : filledImage(QSize(16, 16), QColor(id));
    }

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        return QPixmap::fromImage(requestImage(id, size, requestedSize));
    }

    QQuickTextureFactory *requestTexture(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        const QImage image = requestImage(id, size, requestedSize);
        return image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(image);
    }

    QList<QSize> requestedSizes;
};

// An asynchronous provider whose responses finish when the test says so.
class ManualProvider : public QQuickAsyncImageProvider
{
public:
    class Response : public QQuickImageResponse
    {
    public:
        Response(ManualProvider *provider, const QString &id)
            : m_provider(provider)
            , m_id(id)
        {
        }

        QQuickTextureFactory *textureFactory() const override
        {
            return m_image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_image);
        }

        QString errorString() const override
        {
            return m_error;
        }

        void cancel() override
        {
            m_provider->cancelled << m_id;
        }

        void finish(const QImage &image, const QString &error = {})
        {
            m_image = image;
            m_error = error;
            Q_EMIT finished();
        }

    private:
        ManualProvider *m_provider;
        QString m_id;
        QImage m_image;
        QString m_error;
    };

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override
    {
        requested << id;
        requestedSizes << requestedSize;
        auto *response = new Response(this, id);
        responses << response;
        return response;
    }

    QStringList requested;
    QList<QSize> requestedSizes;
    QStringList cancelled;
    QList<QPointer<Response>> responses;
};

// The icon tests' name for the shared server.
using ImageServer = TestHttpServer;

// Stands in for an https server: a reply that either redirects or carries
// a body, built without any connection.
class FakeReply : public QNetworkReply
{
public:
    FakeReply(const QNetworkRequest &request, const QUrl &redirect, const QByteArray &body, QObject *parent)
        : QNetworkReply(parent)
        , m_body(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, redirect.isEmpty() ? 200 : 302);
        if (!redirect.isEmpty()) {
            setAttribute(QNetworkRequest::RedirectionTargetAttribute, redirect);
        }
        open(QIODevice::ReadOnly);
        QTimer::singleShot(0, this, [this]() {
            setFinished(true);
            Q_EMIT finished();
        });
    }

    void abort() override
    {
    }

    qint64 bytesAvailable() const override
    {
        return m_body.size() - m_offset + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 size = qMin<qint64>(maxSize, m_body.size() - m_offset);
        if (size <= 0) {
            return -1;
        }
        memcpy(data, m_body.constData() + m_offset, size);
        m_offset += size;
        return size;
    }

private:
    QByteArray m_body;
    qint64 m_offset = 0;
};

// Serves "https://secure.test/": "/image.png" is a blue 16x16 PNG, any other
// path redirects to the URL of its "to" query item.
class FakeHttpsManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        const QUrl url = request.url();
        if (url.scheme() != QLatin1String("https")) {
            return QNetworkAccessManager::createRequest(operation, request, data);
        }
        if (url.path() == QLatin1String("/image.png")) {
            return new FakeReply(request, {}, pngData(filledImage(QSize(16, 16), Qt::blue)), this);
        }
        const QString to = QUrlQuery(url).queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded);
        return new FakeReply(request, QUrl(to), {}, this);
    }
};

class FakeHttpsFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override
    {
        return new FakeHttpsManager(parent);
    }
};

#endif
