/*
 * Draws an icon whose source is a theme name, a path, a URL or a value such as an image or colour.
 * Changes ask for a polish; updatePolish() turns the source into m_icon, and updatePaintNode()
 * later makes a texture of it. Downloads and asynchronous providers leave their result in
 * m_loadedImage and polish again, so that findIcon() picks it up on its next run. m_textureChanged
 * and m_sizeChanged tell the paint step what to renew, and m_animValue carries the progress of the
 * cross-fade.
 */
#include "icon.h"

#include <QBitmap>
#include <QBrush>
#include <QCache>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSGOpacityNode>

#include <algorithm>
#include <cmath>
#include <memory>

#include "iconsizes.h"
#include "imagetexturescache.h"
#include "managedtexturenode.h"
#include "platformtheme.h"
#include "primitiveslogging.h"
#include "texturesize_p.h"
#include "units.h"

using namespace Qt::StringLiterals;
using Tessaryn::Platform::PlatformTheme;
using Tessaryn::Platform::Units;
using Tessaryn::Primitives::ImageTexturesCache;
using Tessaryn::Primitives::ManagedTextureNode;
namespace TextureSize = Tessaryn::Primitives::TextureSize;

namespace
{
// Redirects followed for one source before the download counts as failed.
constexpr int MaximumRedirects = 5;
// Cross-fade duration while the item has no Units to ask.
constexpr int DefaultFadeDuration = 200;

// qFuzzyCompare() is relative, so next to zero even a tiny difference counts as unequal. With a
// zero on either side an absolute tolerance applies instead: 0 and 1e-13 are equal here.
bool fuzzyEqual(qreal a, qreal b)
{
    if (a == 0.0 || b == 0.0) {
        return std::abs(a - b) <= 1e-12;
    }
    return qFuzzyCompare(a, b);
}

bool fuzzyEqual(const QSizeF &a, const QSizeF &b)
{
    return fuzzyEqual(a.width(), b.width()) && fuzzyEqual(a.height(), b.height());
}

// x + 0.5 truncated toward zero, or x - 0.5 for negative x, without
// leaving the floating range.
qreal roundHalfAway(qreal x)
{
    // 2.5 gives 3 and -2.5 gives -3.
    return x >= 0.0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
}

// A variant that holds an empty string or empty URL is not null, so such a source still reaches
// the lookup in updatePolish().
bool isNullSource(const QVariant &source)
{
    return !source.isValid() || source.isNull();
}

QNetworkRequest imageRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // A cached answer is taken even when it is stale; the network is asked only without one.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // Redirects are followed here, so that their number and safety are checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// Builds the shape the rest of the class relies on: an opacity node under the root with a texture
// node as its first child. textureNodeOf() casts that child unchecked, so no other kind of child
// may be added to the root.
QSGOpacityNode *appendChild(QSGNode *root, QQuickWindow *window, const QImage &image, qreal opacity)
{
    auto *child = new QSGOpacityNode;
    // Deleting the item's root node takes this child along.
    child->setFlag(QSGNode::OwnedByParent);
    child->setOpacity(opacity);
    auto *textureNode = new ManagedTextureNode;
    textureNode->setTexture(ImageTexturesCache::instance()->loadTexture(window, image, QQuickWindow::TextureCanUseAtlas));
    child->appendChildNode(textureNode);
    root->appendChildNode(child);
    return child;
}

ManagedTextureNode *textureNodeOf(QSGNode *child)
{
    return static_cast<ManagedTextureNode *>(child->firstChild());
}

// Images of theme icons by name, shared by every item (GUI thread only):
// asking the icon theme probes files, and an application shows the same
// few names again and again. Equal images also share one texture. All is
// dropped when Qt's icon theme settings or the application palette (which
// the icon modes are drawn with) change.
class ThemeImageCache
{
public:
    // What the picture depends on apart from the settings below: one name at ratio 1 and at ratio
    // 2, or enabled and disabled, makes separate entries.
    struct Key {
        QString name;
        QSize size;
        qreal devicePixelRatio;
        QIcon::Mode mode;

        bool operator==(const Key &other) const
        {
            return name == other.name && size == other.size && devicePixelRatio == other.devicePixelRatio && mode == other.mode;
        }
    };

    struct Entry {
        QImage image;
        // The theme knew the name, whatever the image.
        bool found = false;
    };

    static ThemeImageCache &instance()
    {
        static ThemeImageCache cache;
        return cache;
    }

    // Returns a copy, because the cache owns its entries and may delete them on a later insertion.
    // Names the theme does not know are stored too, so a miss is not looked up again while the
    // settings stay the same.
    template<typename Lookup>
    Entry entry(const Key &key, Lookup lookup)
    {
        // Compared on each call, so no signal has to be connected; one difference empties the
        // whole cache.
        Settings now = Settings::current();
        if (!(now == m_settings)) {
            m_entries.clear();
            m_settings = std::move(now);
        }
        if (const Entry *cached = m_entries.object(key)) {
            return *cached;
        }
        auto *created = new Entry(lookup());
        // Copied before insert(), which takes ownership and deletes the entry at once if its cost
        // is above the limit.
        const Entry result = *created;
        // The cost is in KiB: 32x32 pixels of 4 bytes cost 4. The minimum of 1 lets null images
        // count, which keeps the number of unknown names bounded.
        m_entries.insert(key, created, std::max<qsizetype>(1, created->image.sizeInBytes() / 1024));
        return result;
    }

private:
    struct Settings {
        QString themeName;
        QString fallbackThemeName;
        QStringList searchPaths;
        QStringList fallbackSearchPaths;
        qint64 palette = 0;

        static Settings current()
        {
            return {QIcon::themeName(), QIcon::fallbackThemeName(), QIcon::themeSearchPaths(), QIcon::fallbackSearchPaths(),
                    QGuiApplication::palette().cacheKey()};
        }

        bool operator==(const Settings &other) const
        {
            return palette == other.palette && themeName == other.themeName && fallbackThemeName == other.fallbackThemeName
                && searchPaths == other.searchPaths && fallbackSearchPaths == other.fallbackSearchPaths;
        }
    };

    // In KiB of image data.
    QCache<Key, Entry> m_entries{16 * 1024};
    Settings m_settings;
};

// Uses the same fields as operator==, so that equal keys have equal hashes; a new field of the key
// belongs in both.
size_t qHash(const ThemeImageCache::Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.name, key.size.width(), key.size.height(), key.devicePixelRatio, int(key.mode));
}

// Files on disk may change while the icon theme stays: only names and
// resources are kept.
bool isCachedName(const QString &name)
{
    // A resource path such as :/icons/a.png is absolute for QDir, so the second test lets it in
    // again, while /tmp/a.png stays out.
    return !QDir::isAbsolutePath(name) || name.startsWith(u':');
}

// The themes whose lookup is Qt's own theme lookup, that depends on the
// name alone; a theme of a platform plugin is asked every time.
bool usesQtLookup(const PlatformTheme *theme)
{
    if (!theme) {
        return true;
    }
    // Compares the exact class. A cast would also accept subclasses, whose lookup may depend on
    // more than the name.
    const char *className = theme->metaObject()->className();
    return qstrcmp(className, "Tessaryn::Platform::BasicTheme") == 0 || theme->metaObject() == &PlatformTheme::staticMetaObject;
}
}

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
    , m_fallback(u"unknown"_s)
    , m_placeholder(u"image-png"_s)
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents);
    setImplicitSize(32, 32);

    // The enabled state selects the icon mode. The flag permits one fade to the new look even when
    // animated is off.
    connect(this, &QQuickItem::enabledChanged, this, [this]() {
        m_allowNextAnimation = true;
        polish();
    });
    // smooth also decides how images are scaled during the polish, not just how the texture is
    // filtered.
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::polish);
}

Icon::~Icon()
{
    cancelLoading();
}

QVariant Icon::source() const
{
    return m_source;
}

void Icon::setSource(const QVariant &source)
{
    if (source == m_source) {
        return;
    }
    m_source = source;

    // The theme is attached with the first source; until then m_theme is null and the colours and
    // lookups use their defaults.
    if (!m_theme) {
        connectTheme();
    }

    // Has to come before the polish: it drops the loaded image, the failure mark and the redirect
    // count, which findIcon() would otherwise apply to the new source.
    cancelLoading();
    if (m_status != Loading) {
        setStatus(Loading);
    }
    polish();
    Q_EMIT sourceChanged();
    Q_EMIT validChanged();
}

QString Icon::fallback() const
{
    return m_fallback;
}

void Icon::setFallback(const QString &fallback)
{
    if (fallback == m_fallback) {
        return;
    }
    m_fallback = fallback;
    Q_EMIT fallbackChanged(fallback);
}

QString Icon::placeholder() const
{
    return m_placeholder;
}

void Icon::setPlaceholder(const QString &placeholder)
{
    if (placeholder == m_placeholder) {
        return;
    }
    m_placeholder = placeholder;
    Q_EMIT placeholderChanged(placeholder);
}

bool Icon::active() const
{
    return m_active;
}

void Icon::setActive(bool active)
{
    if (active == m_active) {
        return;
    }
    m_active = active;
    // Values assigned while the item is still being created are not changes to fade between.
    if (isComponentComplete()) {
        m_allowNextAnimation = true;
    }
    polish();
    Q_EMIT activeChanged();
}

// Strings convert to URLs, so an empty string is invalid just like an empty URL. An image or a
// colour does not convert and is judged by the null test alone.
bool Icon::valid() const
{
    if (m_source.canConvert<QUrl>() && m_source.toUrl().isEmpty()) {
        return false;
    }
    return !isNullSource(m_source);
}

bool Icon::selected() const
{
    return m_selected;
}

void Icon::setSelected(bool selected)
{
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    polish();
    Q_EMIT selectedChanged();
}

bool Icon::isMask() const
{
    return m_isMask;
}

void Icon::setIsMask(bool mask)
{
    if (mask == m_isMask) {
        return;
    }
    m_isMask = mask;
    polish();
    Q_EMIT isMaskChanged();
}

QColor Icon::color() const
{
    return m_color;
}

void Icon::setColor(const QColor &color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    polish();
    Q_EMIT colorChanged();
}

Icon::Status Icon::status() const
{
    return m_status;
}

// Rounded for the reader alone; the stored size keeps its fraction for placing the texture.
qreal Icon::paintedWidth() const
{
    return std::round(m_paintedWidth);
}

qreal Icon::paintedHeight() const
{
    return std::round(m_paintedHeight);
}

bool Icon::isAnimated() const
{
    return m_animated;
}

void Icon::setAnimated(bool animated)
{
    if (animated == m_animated) {
        return;
    }
    m_animated = animated;
    Q_EMIT animatedChanged();
}

bool Icon::roundToIconSize() const
{
    return m_roundToIconSize;
}

void Icon::setRoundToIconSize(bool roundToIconSize)
{
    if (roundToIconSize == m_roundToIconSize) {
        return;
    }
    m_roundToIconSize = roundToIconSize;
    Q_EMIT roundToIconSizeChanged();

    const QSizeF before(m_paintedWidth, m_paintedHeight);
    updatePaintedGeometry();
    if (!fuzzyEqual(before, QSizeF(m_paintedWidth, m_paintedHeight))) {
        m_textureChanged = true;
        update();
    }
}

// The animation exists only from here on, so code that may run earlier tests m_animation for null.
// Without an engine m_units stays null, and its users take fixed values instead.
void Icon::componentComplete()
{
    QQuickItem::componentComplete();

    if (QQmlEngine *engine = qmlEngine(this)) {
        m_units = engine->singletonInstance<Units *>("org.vyx.tessaryn.platform", "Units");
    }

    m_animation = new QPropertyAnimation(this);
    m_animation->setTargetObject(this);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    m_animation->setDuration(m_units ? m_units->longDuration() : DefaultFadeDuration);
    if (m_units) {
        connect(m_units, &Units::longDurationChanged, m_animation, [this]() {
            m_animation->setDuration(m_units->longDuration());
        });
    }
    // No property name is set on the animation; its progress from 0 to 1 is taken from this
    // signal.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_animValue = value.toReal();
        update();
    });
    // Comes when a fade has run to its end. The repaint lets updatePaintNode() remove the node of
    // the old picture.
    connect(m_animation, &QAbstractAnimation::finished, this, [this]() {
        m_oldIcon = QImage();
        m_textureChanged = true;
        update();
    });

    updatePaintedGeometry();
}

// Works in a fixed order: fetch the picture, bound it to the texture limit, tint it, then decide
// on the fade. Tinting comes after bounding so that no more pixels are painted than will be drawn.
void Icon::updatePolish()
{
    QQuickItem::updatePolish();
    updateDevicePixelRatio();

    // No source is a finished state, not an error. m_icon keeps its last picture, but
    // updatePaintNode() draws nothing for a null source.
    if (isNullSource(m_source)) {
        setStatus(Ready);
        updatePaintedGeometry();
        update();
        return;
    }

    const QSize itemSize(TextureSize::truncated(width()), TextureSize::truncated(height()));
    const int maximumSide = TextureSize::maximum(window());
    const QSize requestSize = TextureSize::bounded(itemSize, maximumSide);
    if (requestSize != itemSize) {
        warnOversized(itemSize, maximumSide);
    }
    // An item smaller than a pixel keeps what it shows.
    if (!requestSize.isEmpty()) {
        // Ends a running fade first, then keeps the picture shown so far as the one to fade from.
        if (m_animation) {
            m_animation->stop();
            m_oldIcon = m_icon;
        }

        // Values are shown as they are; only names and URLs are looked up.
        bool isValue = true;
        switch (m_source.userType()) {
        case QMetaType::QPixmap:
            m_icon = m_source.value<QPixmap>().toImage();
            break;
        case QMetaType::QBrush:
        case QMetaType::QColor:
            m_icon = QImage(requestSize, QImage::Format_ARGB32_Premultiplied);
            m_icon.fill(m_source.value<QColor>());
            break;
        case QMetaType::QIcon:
            m_icon = iconPixmap(m_source.value<QIcon>());
            break;
        case QMetaType::QImage:
            m_icon = m_source.value<QImage>();
            break;
        case QMetaType::QBitmap:
            m_icon = m_source.value<QBitmap>().toImage();
            break;
        case QMetaType::QString:
        case QMetaType::QUrl:
            isValue = false;
            // findIcon() sets the status itself, because a placeholder may be returned while
            // loading goes on. With isValue false the null test below leaves that status alone.
            m_icon = findIcon(requestSize);
            break;
        default:
            isValue = false;
            setStatus(Error);
            break;
        }
        if (isValue) {
            setStatus(m_icon.isNull() ? Error : Ready);
        }

        // A transparent picture takes the place of a missing one, so that the steps below and the
        // texture upload have a real image to work on.
        if (m_icon.isNull()) {
            m_icon = QImage(requestSize, QImage::Format_Alpha8);
            m_icon.fill(Qt::transparent);
        }
        boundCurrentImage();

        const QColor tint = tintColor();
        if (tint.alpha() >= 1 && m_isMask) {
            // An Alpha8 picture has no room for the tint's colour, so the format is changed before
            // painting.
            if (m_icon.format() != QImage::Format_ARGB32_Premultiplied) {
                m_icon.convertTo(QImage::Format_ARGB32_Premultiplied);
            }
            QPainter painter(&m_icon);
            // Keeps the picture's alpha and replaces its colours: an opaque pixel takes the full
            // tint, a half transparent one half of it.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(m_icon.rect(), tint);
        }
    }

    // A fade needs an old picture and an unchanged size since the last paint, and is held back
    // after the item or its window was shown or its pixel ratio changed. With animated off,
    // m_allowNextAnimation permits a single fade.
    if ((m_animated || m_allowNextAnimation) && !m_oldIcon.isNull() && !m_sizeChanged && !m_blockNextAnimation && m_animation) {
        m_animValue = 0.0;
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        m_animation->start(QAbstractAnimation::KeepWhenStopped);
        m_allowNextAnimation = false;
    } else {
        if (m_animation) {
            m_animation->stop();
        }
        // The block holds for one polish.
        m_blockNextAnimation = false;
        m_animValue = 1.0;
    }

    m_textureChanged = true;
    updatePaintedGeometry();
    update();
}

// Tells apart provider URLs, web URLs and names or paths. Branches that load in the background
// return the placeholder now and are run again by the polish that follows the end of loading.
QImage Icon::findIcon(const QSize &size)
{
    QImage result;
    QString source = m_source.toString();

    if (source.startsWith("image://"_L1)) {
        bool useFallback = true;
        result = findImageFromProvider(source, size, &useFallback);
        if (!useFallback) {
            return result;
        }
    } else if (source.startsWith("http://"_L1) || source.startsWith("https://"_L1)) {
        // Reached by the polish after a download. Later resizes scale the kept original again,
        // without a new request.
        if (!m_loadFailed && !m_loadedImage.isNull()) {
            setStatus(Ready);
            return scaledLoadedImage(size);
        }
        if (!m_loadFailed) {
            QQmlEngine *engine = qmlEngine(this);
            QNetworkAccessManager *manager = engine ? engine->networkAccessManager() : nullptr;
            // One request per source: a resize while it runs waits for it.
            if (manager && !m_networkReply) {
                startDownload(manager->get(imageRequest(QUrl(source))));
            }
            result = placeholderImage();
        }
    } else {
        if (source.startsWith("qrc:/"_L1)) {
            // Keeps the colon: qrc:/a.png becomes :/a.png, the form Qt opens as a resource.
            source = source.mid(3);
        } else if (source.startsWith("file:/"_L1)) {
            source = QUrl(source).path();
        }
        // A path that may not be read is looked at, and said, once per source.
        if (m_loadFailed || !isReadablePath(source)) {
            m_loadFailed = true;
        } else {
            const auto [image, found] = themeImage(source);
            if (found) {
                result = image;
                setStatus(Ready);
            }
        }
    }

    // Failed loads, unknown names and empty provider answers meet here and share the fallback
    // picture.
    if (!source.isEmpty() && result.isNull()) {
        setStatus(Error);
        result = fallbackImage();
    }
    return result;
}

// Clears useFallback when findIcon() is to return the result as it stands; otherwise a null result
// leads to the fallback picture there.
QImage Icon::findImageFromProvider(const QString &source, const QSize &size, bool *useFallback)
{
    const QUrl url(source);
    const QString imageId = url.path().mid(1);
    QQmlEngine *engine = qmlEngine(this);
    auto *provider = engine ? qobject_cast<QQuickImageProvider *>(engine->imageProvider(url.host())) : nullptr;
    if (!provider) {
        *useFallback = false;
        return {};
    }

    QImage result;
    QSize actualSize(-1, -1);
    switch (provider->imageType()) {
    case QQmlImageProviderBase::Image:
        result = provider->requestImage(imageId, &actualSize, size);
        if (!result.isNull()) {
            setStatus(Ready);
        }
        break;
    case QQmlImageProviderBase::Pixmap:
        result = provider->requestPixmap(imageId, &actualSize, size).toImage();
        if (!result.isNull()) {
            setStatus(Ready);
        }
        break;
    case QQmlImageProviderBase::Texture: {
        // The caller owns the factory a provider returns, so it is freed here once its image is
        // taken.
        const std::unique_ptr<QQuickTextureFactory> factory(provider->requestTexture(imageId, &actualSize, size));
        if (factory) {
            result = factory->image();
        }
        if (result.isNull()) {
            result = fallbackImage();
            setStatus(Error);
        } else {
            setStatus(Ready);
        }
        break;
    }
    case QQmlImageProviderBase::ImageResponse:
        // Leaves the result null, so that findIcon() shows the fallback and does not ask again for
        // a source that has failed.
        if (m_loadFailed) {
            break;
        }
        if (!m_loadedImage.isNull()) {
            setStatus(Ready);
            *useFallback = false;
            return scaledLoadedImage(size);
        }
        // One request per source, made with the size at that moment; later sizes come from
        // scaledLoadedImage().
        if (!m_imageResponse) {
            auto *asyncProvider = dynamic_cast<QQuickAsyncImageProvider *>(provider);
            QQuickImageResponse *response = asyncProvider ? asyncProvider->requestImageResponse(imageId, size) : nullptr;
            if (!response) {
                // Without this mark each polish would ask the provider again.
                m_loadFailed = true;
                break;
            }
            m_imageResponse = response;
            connect(response, &QQuickImageResponse::finished, this, [this, response]() {
                handleResponse(response);
            });
        }
        result = placeholderImage();
        break;
    case QQmlImageProviderBase::Invalid:
        setStatus(Error);
        break;
    }
    return result;
}

QImage Icon::scaledLoadedImage(const QSize &size) const
{
    // A 200x100 picture in a 50x50 request becomes 50x25.
    return m_loadedImage.scaled(size, Qt::KeepAspectRatio, smooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
}

// Relative names are taken as theme names and pass without a look at the disk. For absolute paths
// isFile() follows links, so a link to a regular file passes and a folder does not.
bool Icon::isReadablePath(const QString &name) const
{
    // Opening a FIFO waits for a writer, a device may never end: only
    // regular files are read. A missing file fails like an unknown name.
    if (!QDir::isAbsolutePath(name)) {
        return true;
    }
    const QFileInfo info(name);
    if (!info.exists() || info.isFile()) {
        return true;
    }
    qCWarning(TessarynPrimitivesLog).nospace() << "Icon: not reading " << name << ": it is not a regular file";
    return false;
}

// Used for the first request and for each redirect, so m_networkReply names the hop that is
// running now.
void Icon::startDownload(QNetworkReply *reply)
{
    m_networkReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        handleFinished(reply);
    });
}

void Icon::handleFinished(QNetworkReply *reply)
{
    // A reply of an earlier source has been let go already.
    if (!reply || reply != m_networkReply) {
        return;
    }
    // Cleared first, so that a redirect can store its own reply. deleteLater() keeps this one
    // readable for the rest of the handler, which its own signal has called.
    m_networkReply = nullptr;
    reply->deleteLater();

    // A redirect also arrives as a finished reply, so it is sorted out before the data is read.
    if (!reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isNull()) {
        handleRedirect(reply);
        return;
    }

    m_loadedImage = QImage();
    if (reply->error() != QNetworkReply::NoError) {
        failLoading();
        return;
    }

    // The hint keeps the leading dot, so the data decides the format.
    const QString fileName = reply->url().fileName(QUrl::FullyDecoded);
    const qsizetype dot = fileName.indexOf(u'.');
    const QByteArray format = (dot >= 0 ? fileName.mid(dot) : fileName).toLatin1();
    if (!m_loadedImage.loadFromData(reply->readAll(), format.constData())) {
        failLoading();
        return;
    }
    // The polish finds m_loadedImage through findIcon(), which then sets Ready.
    polish();
}

void Icon::handleRedirect(QNetworkReply *reply)
{
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (reply->error() != QNetworkReply::NoError || target.isEmpty()) {
        failLoading();
        return;
    }

    const QUrl from = reply->url();
    // Targets may be relative: ../b.png asked from /a/x.png gives /b.png on the same host.
    const QUrl to = from.resolved(target);
    // A source that started on https may not continue on plain http.
    const bool downgrade = from.scheme() == "https"_L1 && to.scheme() != "https"_L1;
    const bool web = to.scheme() == "http"_L1 || to.scheme() == "https"_L1;
    QNetworkAccessManager *manager = reply->manager();
    if (!manager) {
        QQmlEngine *engine = qmlEngine(this);
        manager = engine ? engine->networkAccessManager() : nullptr;
    }
    // The counter comes after the other target tests, so refused targets are not counted. With a
    // maximum of 5 the sixth redirect of a source fails; cancelLoading() sets the count back to 0.
    if (to == from || downgrade || !web || ++m_redirects > MaximumRedirects || !manager) {
        failLoading();
        return;
    }
    startDownload(manager->get(imageRequest(to)));
}

void Icon::handleResponse(QQuickImageResponse *response)
{
    // A response of an earlier source never fills the current one.
    if (response != m_imageResponse) {
        return;
    }
    // Cleared before the result is read, so that m_imageResponse names running requests only.
    m_imageResponse = nullptr;
    response->deleteLater();

    if (!response->errorString().isEmpty()) {
        failLoading();
        return;
    }
    // The factory belongs to the caller, so it is freed as soon as its image is taken.
    if (const std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory()); factory) {
        m_loadedImage = factory->image();
    }
    if (m_loadedImage.isNull()) {
        failLoading();
        return;
    }
    setStatus(Ready);
    polish();
}

// The mark stays until cancelLoading() clears it. Meanwhile findIcon() gives the fallback picture
// on each polish and starts no new request.
void Icon::failLoading()
{
    m_loadFailed = true;
    m_loadedImage = QImage();
    setStatus(Error);
    polish();
}

// Brings loading back to the state of a fresh source; called for a new source and on destruction.
void Icon::cancelLoading()
{
    if (QNetworkReply *reply = m_networkReply) {
        // Pointer and connections go before close(), which may emit finished() at once and would
        // otherwise lead back into handleFinished().
        m_networkReply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->close();
        reply->deleteLater();
    }
    if (QQuickImageResponse *response = m_imageResponse) {
        // Same order as above, as cancel() may finish the response straight away.
        m_imageResponse = nullptr;
        disconnect(response, nullptr, this, nullptr);
        response->cancel();
        response->deleteLater();
    }
    m_loadedImage = QImage();
    m_loadFailed = false;
    m_redirects = 0;
}

QImage Icon::iconPixmap(const QIcon &icon) const
{
    if (icon.isNull()) {
        return {};
    }
    // actualSize() does not go beyond the hint and may stay below it: an icon with pictures of at
    // most 22 pixels gives 22 for a hint of 32.
    const QSize size = icon.actualSize(iconSizeHint(), QIcon::Normal, QIcon::Off);
    return icon.pixmap(size, m_devicePixelRatio, iconMode(), QIcon::On).toImage();
}

QImage Icon::fallbackImage() const
{
    return qtThemeImage(m_fallback);
}

QImage Icon::placeholderImage() const
{
    return qtThemeImage(m_placeholder);
}

// The cache key has no tint colour, while a theme is asked with one. So the cache serves only
// themes whose lookup goes by name alone, and the others are asked each time.
std::pair<QImage, bool> Icon::themeImage(const QString &name) const
{
    const auto lookup = [this, &name]() -> ThemeImageCache::Entry {
        const QIcon icon = iconFromTheme(name);
        return {iconPixmap(icon), !icon.isNull()};
    };
    const ThemeImageCache::Entry entry = usesQtLookup(m_theme) && isCachedName(name)
        ? ThemeImageCache::instance().entry({name, iconSizeHint(), m_devicePixelRatio, iconMode()}, lookup)
        : lookup();
    return {entry.image, entry.found};
}

// Asks Qt's icon theme directly and passes over the attached theme; used for the fallback and
// placeholder pictures.
QImage Icon::qtThemeImage(const QString &name) const
{
    const auto lookup = [this, &name]() -> ThemeImageCache::Entry {
        const QIcon icon = QIcon::fromTheme(name);
        return {iconPixmap(icon), !icon.isNull()};
    };
    return isCachedName(name) ? ThemeImageCache::instance().entry({name, iconSizeHint(), m_devicePixelRatio, iconMode()}, lookup).image
                              : lookup().image;
}

// The texture limit is in device pixels and the hint in logical ones: a limit of 4096 at ratio 2
// bounds a side to 2048. The lower bound of 1 keeps the limit from reaching 0.
QSize Icon::iconSizeHint() const
{
    // Icons are drawn at the device pixel ratio: bound their pixels.
    const QSize itemSize = TextureSize::bounded(QSize(TextureSize::truncated(width()), TextureSize::truncated(height())),
                                                std::max(1, TextureSize::truncated(TextureSize::maximum(window()) / m_devicePixelRatio)));
    if (!m_roundToIconSize) {
        return itemSize;
    }
    // The shorter side decides: a 48x30 item asks for the icon size that belongs to 30, on both
    // sides.
    const int side = qMin(itemSize.width(), itemSize.height());
    return m_units ? QSize(m_units->iconSizes()->roundedIconSize(side), m_units->iconSizes()->roundedIconSize(side)) : QSize(side, side);
}

// Disabled wins over selected, and selected over active.
QIcon::Mode Icon::iconMode() const
{
    if (!isEnabled()) {
        return QIcon::Disabled;
    }
    if (m_selected) {
        return QIcon::Selected;
    }
    return m_active ? QIcon::Active : QIcon::Normal;
}

QColor Icon::tintColor() const
{
    // An unset colour and plain transparent both mean the theme's colour. Another colour with
    // alpha 0, such as red, is returned as it is, and updatePolish() then leaves the picture
    // untinted.
    if (m_color.isValid() && m_color != QColor(Qt::transparent)) {
        return m_color;
    }
    return m_selected ? themeHighlightedTextColor() : themeTextColor();
}

// The request size bounds what is asked for, but images given as values or returned by a provider
// can be of another size, so the result is bounded as well.
void Icon::boundCurrentImage()
{
    const int maximumSide = TextureSize::maximum(window());
    const QSize bounded = TextureSize::bounded(m_icon.size(), maximumSide);
    if (bounded != m_icon.size()) {
        warnOversized(m_icon.size(), maximumSide);
        m_icon = m_icon.scaled(bounded, Qt::IgnoreAspectRatio, smooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
}

void Icon::warnOversized(const QSize &size, int maximum)
{
    if (m_oversizeWarned) {
        return;
    }
    // One warning per item, however many polishes exceed the limit.
    m_oversizeWarned = true;
    qCWarning(TessarynPrimitivesLog).nospace().noquote()
        << "Icon: a " << size.width() << "x" << size.height() << " image is larger than the window can texture; drawing it at most " << maximum << " pixels per side";
}

void Icon::setStatus(Status status)
{
    if (status == m_status) {
        return;
    }
    m_status = status;
    Q_EMIT statusChanged();
}

void Icon::updatePaintedGeometry()
{
    QSizeF painted;
    if (m_icon.width() == 0 || m_icon.height() == 0) {
        painted = QSizeF(0, 0);
    } else {
        const int side = TextureSize::truncated(qMin(width(), height()));
        qreal s = m_units ? m_units->iconSizes()->roundedIconSize(side) : 32;
        // Rounds to whole device pixels: 22 at ratio 1.25 is 27.5, rounded to 28, so s becomes
        // 22.4.
        s = std::round(s * m_devicePixelRatio) / m_devicePixelRatio;

        // An item of exactly this size is filled, whatever the proportions of its picture.
        if (fuzzyEqual(size(), QSizeF(s, s))) {
            m_paintedWidth = s;
            m_paintedHeight = s;
            m_textureChanged = true;
            update();
            Q_EMIT paintedAreaChanged();
            return;
        }

        if (m_roundToIconSize && m_units) {
            // A 64x32 picture with s at 32 is painted 32x16.
            if (m_icon.width() > m_icon.height()) {
                painted = QSizeF(s, s * m_icon.height() / m_icon.width());
            } else {
                painted = QSizeF(s, s);
            }
        } else {
            const qreal w0 = m_icon.width() / m_devicePixelRatio;
            const qreal h0 = m_icon.height() / m_devicePixelRatio;
            // A side that was not set explicitly takes the picture's own size, in logical pixels.
            const qreal w = widthValid() ? width() : w0;
            const qreal h = heightValid() ? height() : h0;
            // The smaller quotient limits the scale: a 64x32 picture at ratio 1 in a 100x20 item
            // compares 1.56 with 0.625, so the height decides and 40x20 is painted.
            if (w / w0 <= h / h0) {
                painted = QSizeF(w, h0 * w / w0);
            } else if (h / h0 < w / w0) {
                painted = QSizeF(w0 * h / h0, h);
            } else {
                painted = QSizeF(-1, -1);
            }
        }
    }

    // Keeps listeners quiet when a polish leads to the same size again.
    if (!fuzzyEqual(painted.width(), m_paintedWidth) || !fuzzyEqual(painted.height(), m_paintedHeight)) {
        m_paintedWidth = painted.width();
        m_paintedHeight = painted.height();
        m_textureChanged = true;
        update();
        Q_EMIT paintedAreaChanged();
    }
}

void Icon::updateDevicePixelRatio()
{
    // Without a window the last known ratio stays in use.
    if (QQuickWindow *window = this->window()) {
        m_devicePixelRatio = window->effectiveDevicePixelRatio();
    }
}

void Icon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!fuzzyEqual(newGeometry.size(), oldGeometry.size())) {
        // Makes the next paint compute the rectangle anew, and until then keeps updatePolish()
        // from fading between two sizes. A mere move does not come here.
        m_sizeChanged = true;
        updatePaintedGeometry();
        polish();
    }
}

void Icon::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    switch (change) {
    case ItemSceneChange:
        // Otherwise the window the item has left could still block its animation.
        disconnect(m_windowConnection);
        m_window = value.window;
        if (m_window) {
            m_windowConnection = connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
                if (visible) {
                    // An icon that has just become visible appears at once instead of fading from
                    // an outdated picture.
                    m_blockNextAnimation = true;
                }
            });
            m_devicePixelRatio = m_window->effectiveDevicePixelRatio();
        }
        break;
    case ItemVisibleHasChanged:
        if (value.boolValue) {
            m_blockNextAnimation = true;
        }
        break;
    case ItemDevicePixelRatioHasChanged:
        m_blockNextAnimation = true;
        updateDevicePixelRatio();
        polish();
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

// May run on the render thread while the GUI thread waits, which is what allows it to read the
// item's members. The root has one child at rest and two during a fade, and the last child holds
// the current picture.
QSGNode *Icon::updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data)
{
    Q_UNUSED(data)

    // Nothing to show yet, say while the item was smaller than a pixel at
    // every polish: no texture can come from an image that is not there.
    if (isNullSource(m_source) || std::abs(width()) <= 1e-12 || std::abs(height()) <= 1e-12 || m_icon.isNull()) {
        delete node;
        return nullptr;
    }

    if (!node) {
        node = new QSGNode;
    }
    QQuickWindow *window = this->window();
    const QSGTexture::Filtering filtering = smooth() ? QSGTexture::Linear : QSGTexture::Nearest;
    auto setOpacity = [filtering](QSGNode *child, qreal opacity) {
        static_cast<QSGOpacityNode *>(child)->setOpacity(opacity);
        textureNodeOf(child)->setFiltering(filtering);
    };

    if (m_animation && m_animation->state() == QAbstractAnimation::Running) {
        // The child already there keeps the old texture and becomes the first; the new picture is
        // added after it.
        if (node->childCount() <= 1) {
            appendChild(node, window, m_icon, 0.0);
            m_textureChanged = true;
        }
        // Opacities are clamped to the range 0 to 1, so the two halves overlap: at 0.25 the old
        // picture is still opaque and the new one at 0.5, at 0.75 the new one is opaque and the
        // old one at 0.5.
        setOpacity(node->firstChild(), 2.0 - 2.0 * m_animValue);
        setOpacity(node->lastChild(), 2.0 * m_animValue);
    } else {
        if (node->childCount() == 0) {
            appendChild(node, window, m_icon, 1.0);
            m_textureChanged = true;
        } else if (node->childCount() >= 2) {
            // The fade has ended or was stopped, so the old picture goes and the current one
            // becomes the only child.
            QSGNode *first = node->firstChild();
            node->removeChildNode(first);
            delete first;
        }
        setOpacity(node->firstChild(), 1.0);
    }

    if (m_textureChanged) {
        textureNodeOf(node->lastChild())->setTexture(ImageTexturesCache::instance()->loadTexture(window, m_icon, QQuickWindow::TextureCanUseAtlas));
        m_textureChanged = false;
        // A new picture may have other proportions, so the rectangle is computed again below.
        m_sizeChanged = true;
    } else if (!m_sizeChanged) {
        return node;
    }

    const qreal ratio = m_devicePixelRatio;
    // Whole device pixels: a width of 33.3 at ratio 1.5 is 49.95, rounded to 50, which gives about
    // 33.33.
    const qreal iconWidth = roundHalfAway(ratio * width()) / ratio;
    const qreal iconHeight = roundHalfAway(ratio * height()) / ratio;
    QRectF rect(0, 0, iconWidth, iconHeight);
    if (iconWidth != 0 && iconHeight != 0) {
        // A picture with just as many pixels as the item fills it unscaled. Any other is fitted
        // into the painted size and centred.
        if (!fuzzyEqual(m_icon.width() / ratio, iconWidth) || !fuzzyEqual(m_icon.height() / ratio, iconHeight)) {
            const QSizeF scaled = QSizeF(m_icon.size()).scaled(QSizeF(m_paintedWidth, m_paintedHeight), Qt::KeepAspectRatio);
            // Rounded first in logical, then in device pixels: (100 - 33) / 2 is 33.5 and becomes
            // 34; at ratio 1.25 that is 42.5, rounded to 43, so x is 34.4.
            const qreal x = roundHalfAway(ratio * roundHalfAway((iconWidth - scaled.width()) / 2)) / ratio;
            const qreal y = roundHalfAway(ratio * roundHalfAway((iconHeight - scaled.height()) / 2)) / ratio;
            rect = QRectF(QPointF(x, y), scaled);
        }
    }

    // Snap to device pixels.
    const QPointF scenePosition = mapToScene(rect.topLeft());
    rect.moveLeft(rect.x() - (ratio * scenePosition.x() - std::round(ratio * scenePosition.x())));
    rect.moveTop(rect.y() - (ratio * scenePosition.y() - std::round(ratio * scenePosition.y())));

    // During a fade both pictures share the rectangle of the new one.
    for (QSGNode *child = node->firstChild(); child; child = child->nextSibling()) {
        textureNodeOf(child)->setRect(rect);
    }
    m_sizeChanged = false;
    return node;
}

// The attached theme: colours for mask icons and the lookup of names.

void Icon::connectTheme()
{
    // The second argument creates the attached theme if the item has none yet.
    m_theme = qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(this, true));
    if (m_theme) {
        // Mask icons carry the theme's colour in their pixels, so new colours need a new polish
        // and not just a repaint.
        connect(m_theme, &PlatformTheme::colorsChanged, this, &QQuickItem::polish);
    }
}

QIcon Icon::iconFromTheme(const QString &name) const
{
    return m_theme ? m_theme->iconFromTheme(name, tintColor()) : QIcon::fromTheme(name);
}

QColor Icon::themeTextColor() const
{
    return m_theme ? m_theme->textColor() : QColor(Qt::black);
}

QColor Icon::themeHighlightedTextColor() const
{
    return m_theme ? m_theme->highlightedTextColor() : QColor(Qt::white);
}
