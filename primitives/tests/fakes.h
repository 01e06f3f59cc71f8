/*
 * Stands in for textures and their providers so that node code can be tested without a GPU. A test
 * puts a FakeTexture into a provider's current and reads updates afterwards.
 */
#ifndef TESSARYN_TEST_FAKES_H
#define TESSARYN_TEST_FAKES_H

#include <QQuickItem>
#include <QSGDynamicTexture>
#include <QSGTextureProvider>

// A texture that needs no graphics device.
class FakeTexture : public QSGDynamicTexture
{
public:
    // Passing a standalone texture makes this one act as an atlas texture; the standalone is not
    // owned and must outlive it.
    explicit FakeTexture(FakeTexture *standalone = nullptr)
        : m_standalone(standalone)
    {
    }

    qint64 comparisonKey() const override
    {
        return qint64(quintptr(this));
    }
    QRhiTexture *rhiTexture() const override
    {
        return nullptr;
    }
    QSize textureSize() const override
    {
        return QSize(8, 8);
    }
    bool hasAlphaChannel() const override
    {
        return false;
    }
    bool hasMipmaps() const override
    {
        return false;
    }
    bool isAtlasTexture() const override
    {
        return m_standalone;
    }
    QSGTexture *removedFromAtlas(QRhiResourceUpdateBatch * = nullptr) const override
    {
        return m_standalone;
    }
    bool updateTexture() override
    {
        ++updates;
        return true;
    }

    // Counts the calls of updateTexture() on this object; a standalone texture has its own count.
    int updates = 0;

private:
    FakeTexture *m_standalone;
};

class FakeProvider : public QSGTextureProvider
{
public:
    QSGTexture *texture() const override
    {
        return current;
    }

    // Not owned. Assigning it does not emit textureChanged(); a test that needs the signal must
    // emit it.
    QSGTexture *current = nullptr;
};

// An item that provides FakeProvider's texture, like an Image does.
class ProviderItem : public QQuickItem
{
public:
    bool isTextureProvider() const override
    {
        return true;
    }
    QSGTextureProvider *textureProvider() const override
    {
        return &provider;
    }

    // Mutable because the const textureProvider() returns a non-const pointer to it.
    mutable FakeProvider provider;
};

#endif
