/*
 * Turns a source value into a colour palette and serves colours from it. setSource() reduces the
 * value to an item, which update() grabs from its window, or to an image, which may first be read
 * on the thread pool. Both paths lead to startPaletteJob(), which computes on the pool and stores
 * the result when its watcher finishes. The workers get copies and never touch the members.
 * Superseded jobs are disconnected, so a late result cannot replace a newer one. The getters
 * prefer the computed palette and otherwise use fallbacks.
 */
#include "imagecolors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QIcon>
#include <QImageReader>
#include <QPromise>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <QtQml/qqml.h>

#include "palettealgorithm.h"
#include "platformtheme.h"
#include "tessarynlogging.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using Tessaryn::ImageData;
namespace PaletteAlgorithm = Tessaryn::PaletteAlgorithm;

namespace
{
// Item grabs and icons are rendered at this size.
constexpr QSize RenderSize(128, 128);

// The file an image source names, as the image reader takes it.
QString sourceFileName(const QString &source)
{
    const QUrl url(source);
    if (url.isLocalFile()) {
        return url.toLocalFile();
    }
    if (url.scheme() == "qrc"_L1) {
        const QString path = url.path(QUrl::FullyDecoded);
        // Both "qrc:/a.png" and "qrc:a.png" become ":/a.png".
        return path.startsWith(u'/') ? u':' + path : ":/"_L1 + path;
    }
    // Plain paths, icon names and URLs of other schemes pass unchanged.
    return source;
}

// Whether the file exists but cannot be read as an image without blocking
// or reading for ever: a FIFO, a device, a socket, a directory.
bool isNonRegularFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    // A missing file gives false: it cannot block, and loading it simply yields a null image.
    return info.exists() && !info.isFile();
}

// Runs on the thread pool. Only regular files are read: opening a FIFO
// blocks until a writer comes, so the file is opened without blocking and
// checked before anything is read.
QImage loadImage(const QString &fileName)
{
#ifdef Q_OS_UNIX
    // A leading colon marks a Qt resource, which the system's open() does not know; it is read
    // further down.
    if (!fileName.startsWith(u':')) {
        const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            return {};
        }
        struct stat status;
        // Checks the open descriptor, not the name, so what is checked is what gets read even if
        // the name is replaced in between.
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            return {};
        }
        QFile file;
        // Once this succeeds the file closes the descriptor; on failure it still has to be closed
        // here.
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return {};
        }
        QImageReader reader(&file);
        // The content decides the format, so a wrong or missing suffix does no harm.
        reader.setDecideFormatFromContent(true);
        return reader.read();
    }
#endif
    // Reached for resources, and for every path on systems other than Unix.
    if (isNonRegularFile(fileName)) {
        return {};
    }
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// Keeps an item grab alive until the render thread is done with it: on the
// threaded render loop the grab renders and posts its completion from that
// thread, so releasing it before the completion arrives frees an object in
// use. The window takes it along when it goes, rendering nothing more.
class PendingGrab : public QObject
{
public:
    PendingGrab(const QSharedPointer<QQuickItemGrabResult> &grab, QQuickWindow *window)
        : QObject(window)
        , m_grab(grab)
    {
        // Deferred deletion lets the other handlers of the same signal still use the grab.
        connect(grab.data(), &QQuickItemGrabResult::ready, this, &QObject::deleteLater);
    }

private:
    const QSharedPointer<QQuickItemGrabResult> m_grab;
};

QImage renderIcon(const QIcon &icon)
{
    // The ratio of 1.0 keeps the pixmap within 128 by 128 real pixels on any screen. A null icon
    // gives a null image.
    return icon.pixmap(RenderSize, 1.0, QIcon::Normal, QIcon::Off).toImage();
}

// The colour, or a fixed light grey when it is not light enough.
QColor lightEnough(const QColor &color)
{
    // qGray() weighs red, green and blue 11:16:5. Pure red gives 255 * 11 / 32 = 87, too dark
    // here, and becomes the light grey.
    return qGray(color.rgb()) >= 200 ? color : QColor(230, 230, 230);
}

// The colour, or a fixed dark grey when it is not dark enough.
QColor darkEnough(const QColor &color)
{
    // Pure red, at 87, is not dark enough either, while pure blue gives 39 and is kept.
    return qGray(color.rgb()) < 81 ? color : QColor(20, 20, 20);
}

using Tessaryn::Platform::PlatformTheme;

PlatformTheme *attachedTheme(const ImageColors *object, bool create)
{
    // The cast is needed because the lookup takes a non-const object. With create false the result
    // is null when no theme is attached yet.
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(const_cast<ImageColors *>(object), create));
}

// A colour of the attached theme, which is made on first use.
QColor themeColor(const ImageColors *object, QColor (PlatformTheme::*getter)() const)
{
    const PlatformTheme *theme = attachedTheme(object, true);
    return theme ? (theme->*getter)() : QColor();
}

}

ImageColors::ImageColors(QObject *parent)
    : QObject(parent)
{
}

ImageColors::~ImageColors()
{
    // The job may run on after this object is gone; it has its own image and stops at its next
    // check for cancellation.
    cancelPaletteJob();
}

QVariant ImageColors::source() const
{
    return m_source;
}

void ImageColors::setSource(const QVariant &source)
{
    // Comes first, so that a file requested earlier cannot arrive late and replace the new source.
    cancelImageLoadJob();

    const QMetaType type = source.metaType();
    if (type.flags().testFlag(QMetaType::PointerToQObject) || type.id() == QMetaType::Nullptr) {
        QObject *object = source.value<QObject *>();
        auto *item = qobject_cast<QQuickItem *>(object);
        // Null is accepted as "no item", but an object that is not an Item leaves the source as it
        // was.
        if (object && !item) {
            return;
        }
        setSourceItem(item);
    } else if (source.canConvert<QImage>()) {
        setSourceImage(source.value<QImage>());
    } else if (source.canConvert<QIcon>()) {
        setSourceImage(renderIcon(source.value<QIcon>()));
    } else if (source.canConvert<QString>()) {
        const QString name = source.toString();
        const QString fileName = sourceFileName(name);
        // The icon lookup reads a file that an absolute path names.
        const bool lookupBlocks = QDir::isAbsolutePath(fileName) && isNonRegularFile(fileName);
        // A theme icon wins over a file of the same name. The blocking test must stay in front,
        // since hasThemeIcon() may itself read the path.
        if (!lookupBlocks && QIcon::hasThemeIcon(name)) {
            setSourceImage(renderIcon(QIcon::fromTheme(name)));
        } else if (lookupBlocks || isNonRegularFile(fileName)) {
            qCWarning(TessarynLog) << "ImageColors: cannot read" << fileName << "(not a regular file)";
            // The refused name still becomes the source, with a null image, so the old palette is
            // cleared.
            setSourceImage(QImage());
        } else {
            // The source follows once the file is read.
            startImageLoad(source, fileName);
            return;
        }
    } else {
        return;
    }
    m_source = source;
    Q_EMIT sourceChanged();
}

void ImageColors::startImageLoad(const QVariant &source, const QString &fileName)
{
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, source] {
        // Cleared before any signal goes out, so a handler that sets a new source does not cancel
        // this finished watcher.
        m_imageLoadWatcher = nullptr;
        watcher->deleteLater();
        // A result exists here, because cancelled watchers are disconnected. A failed read gives a
        // null image, and the source changes all the same.
        setSourceImage(watcher->result());
        m_source = source;
        Q_EMIT sourceChanged();
    });
    m_imageLoadWatcher = watcher;
    // Set after connecting, so that the end of a quick load is not missed.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), loadImage, fileName));
}

void ImageColors::setSourceItem(QQuickItem *item)
{
    if (item == m_sourceItem) {
        return;
    }
    if (m_window) {
        disconnect(m_window, nullptr, this, nullptr);
    }
    if (m_sourceItem) {
        disconnect(m_sourceItem, nullptr, this, nullptr);
    }
    m_window = nullptr;
    m_sourceItem = item;
    update();
    if (item) {
        // The item may enter a window later or move to another one.
        connect(item, &QQuickItem::windowChanged, this, &ImageColors::syncWindow);
        syncWindow();
    }
}

// Follows the visibility of the item's current window, since update() grabs only from a visible
// one. An item without such a window gets its grab when the window appears.
void ImageColors::syncWindow()
{
    if (m_window) {
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = m_sourceItem ? m_sourceItem->window() : nullptr;
    if (m_window) {
        connect(m_window, &QWindow::visibleChanged, this, &ImageColors::update);
    }
    update();
}

void ImageColors::setSourceImage(const QImage &image)
{
    if (m_window) {
        disconnect(m_window, nullptr, this, nullptr);
    }
    if (m_sourceItem) {
        disconnect(m_sourceItem, nullptr, this, nullptr);
    }
    // Needed here because update() drops a pending grab only when it starts another; the old
    // item's grab would otherwise overwrite the new image.
    dropGrab();
    m_window = nullptr;
    m_sourceItem = nullptr;
    m_sourceImage = image;
    update();
}

void ImageColors::dropGrab()
{
    if (m_grab) {
        disconnect(m_grab.data(), nullptr, this, nullptr);
        // Gives up only this reference; PendingGrab keeps the grab alive until it completes.
        m_grab.clear();
    }
}

// Ends in one of three ways: a new grab whose palette follows later, a palette job on the image at
// hand, or an empty palette when there is neither.
void ImageColors::update()
{
    cancelPaletteJob();

    QQuickWindow *window = m_sourceItem ? m_sourceItem->window() : nullptr;
    if (window && window->isVisible()) {
        dropGrab();
        m_grab = m_sourceItem->grabToImage(RenderSize);
        if (!m_grab) {
            return;
        }
        // Owned by the window, and deletes itself when the grab is ready.
        new PendingGrab(m_grab, window);
        QQuickItemGrabResult *grab = m_grab.data();
        connect(grab, &QQuickItemGrabResult::ready, this, [this, grab] {
            // A grab dropped since only completes.
            if (m_grab.data() != grab) {
                return;
            }
            // Kept after the grab is gone, so that the palette can be computed again while the
            // window is hidden.
            m_sourceImage = grab->image();
            dropGrab();
            startPaletteJob();
        });
        return;
    }

    if (!m_sourceImage.isNull()) {
        startPaletteJob();
        return;
    }

    m_imageData = ImageData();
    Q_EMIT paletteChanged();
}

void ImageColors::startPaletteJob()
{
    cancelPaletteJob();
    auto *watcher = new QFutureWatcher<ImageData>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        // Only a job that was not cancelled gets here, and such a job has added its result.
        m_imageData = watcher->result();
        // Never creates the theme: only a theme in use matters.
        if (auto *theme = attachedTheme(this, false)) {
            // Done here rather than in the worker, so that the theme is read on this object's
            // thread.
            PaletteAlgorithm::postProcess(m_imageData, theme->backgroundColor(), theme->textColor());
        }
        // Cleared before the signal, so handlers of paletteChanged find no job in progress.
        m_paletteWatcher = nullptr;
        watcher->deleteLater();
        Q_EMIT paletteChanged();
    });
    m_paletteWatcher = watcher;
    // A superseded job is cancelled and stops at its next step.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [](QPromise<ImageData> &promise, const QImage &image) {
        ImageData data = PaletteAlgorithm::computePalette(image, [&promise] {
            return promise.isCanceled();
        });
        if (!promise.isCanceled()) {
            promise.addResult(std::move(data));
        }
    }, m_sourceImage));
}

void ImageColors::cancelPaletteJob()
{
    if (m_paletteWatcher) {
        // Disconnecting comes first: a cancelled job may have no result, and the finished handler
        // would ask for one.
        disconnect(m_paletteWatcher, nullptr, this, nullptr);
        m_paletteWatcher->cancel();
        m_paletteWatcher->deleteLater();
        m_paletteWatcher = nullptr;
    }
}

void ImageColors::cancelImageLoadJob()
{
    if (m_imageLoadWatcher) {
        disconnect(m_imageLoadWatcher, nullptr, this, nullptr);
        // A load that has begun cannot be interrupted; it runs to its end and its image is
        // discarded.
        m_imageLoadWatcher->cancel();
        m_imageLoadWatcher->deleteLater();
        m_imageLoadWatcher = nullptr;
    }
}

bool ImageColors::hasPalette() const
{
    // Empty before the first job finishes and after update() finds nothing to work on.
    return !m_imageData.samples.isEmpty();
}

// Shared by the colour fallbacks; the signal passed must belong to the property whose member is
// passed.
void ImageColors::setFallbackColor(QColor &member, const QColor &color, void (ImageColors::*changed)())
{
    if (member == color) {
        return;
    }
    member = color;
    Q_EMIT(this->*changed)();
}

QList<PaletteSwatch> ImageColors::palette() const
{
    if (m_paletteWatcher) {
        qCWarning(TessarynLog, "%s", m_paletteWatcher->future().isFinished() ? "true" : "false");
    }
    // While a new job runs, this is still the previous palette.
    return hasPalette() ? m_imageData.swatches : m_fallbackPalette;
}

ColorUtils::Brightness ImageColors::paletteBrightness() const
{
    if (!hasPalette()) {
        return m_fallbackPaletteBrightness;
    }
    // The limit is 128: pure green gives 255 * 16 / 32 = 127 and so counts as dark.
    return qGray(m_imageData.dominant.rgb()) >= 128 ? ColorUtils::Light : ColorUtils::Dark;
}

QColor ImageColors::average() const
{
    if (hasPalette()) {
        return m_imageData.average;
    }
    // An invalid fallback counts as not set, and the theme's colour takes its place.
    return m_fallbackAverage.isValid() ? m_fallbackAverage : themeColor(this, &PlatformTheme::linkBackgroundColor);
}

QColor ImageColors::dominant() const
{
    if (hasPalette()) {
        return m_imageData.dominant;
    }
    return m_fallbackDominant.isValid() ? m_fallbackDominant : themeColor(this, &PlatformTheme::linkBackgroundColor);
}

QColor ImageColors::dominantContrast() const
{
    if (hasPalette()) {
        return m_imageData.dominantContrast;
    }
    return m_fallbackDominantContrasting.isValid() ? m_fallbackDominantContrasting : themeColor(this, &PlatformTheme::linkBackgroundColor);
}

QColor ImageColors::highlight() const
{
    if (hasPalette()) {
        return m_imageData.highlight;
    }
    return m_fallbackHighlight.isValid() ? m_fallbackHighlight : themeColor(this, &PlatformTheme::linkColor);
}

QColor ImageColors::foreground() const
{
    if (hasPalette()) {
        // A light palette gets a dark foreground. With a dominant grey of 240 and a darkest colour
        // of grey 90, the limit of 81 is missed and the fixed dark grey is used.
        return paletteBrightness() == ColorUtils::Light ? darkEnough(m_imageData.closestToBlack) : lightEnough(m_imageData.closestToWhite);
    }
    return m_fallbackForeground.isValid() ? m_fallbackForeground : themeColor(this, &PlatformTheme::textColor);
}

QColor ImageColors::background() const
{
    if (hasPalette()) {
        // The mirror of foreground(): one has a grey value of at least 200 and the other at most
        // 80, so they stay at least 120 apart.
        return paletteBrightness() == ColorUtils::Light ? lightEnough(m_imageData.closestToWhite) : darkEnough(m_imageData.closestToBlack);
    }
    return m_fallbackBackground.isValid() ? m_fallbackBackground : themeColor(this, &PlatformTheme::backgroundColor);
}

QColor ImageColors::closestToWhite() const
{
    // Without a palette this is plain white; neither a fallback nor the theme is asked.
    return hasPalette() ? lightEnough(m_imageData.closestToWhite) : QColor(Qt::white);
}

QColor ImageColors::closestToBlack() const
{
    return hasPalette() ? darkEnough(m_imageData.closestToBlack) : QColor(Qt::black);
}

QList<PaletteSwatch> ImageColors::fallbackPalette() const
{
    return m_fallbackPalette;
}

void ImageColors::setFallbackPalette(const QList<PaletteSwatch> &palette)
{
    if (m_fallbackPalette == palette) {
        return;
    }
    m_fallbackPalette = palette;
    Q_EMIT fallbackPaletteChanged();
}

ColorUtils::Brightness ImageColors::fallbackPaletteBrightness() const
{
    return m_fallbackPaletteBrightness;
}

// Affects paletteBrightness() only while there is no palette; foreground() and background() then
// use their own fallbacks and ignore it.
void ImageColors::setFallbackPaletteBrightness(ColorUtils::Brightness brightness)
{
    if (m_fallbackPaletteBrightness == brightness) {
        return;
    }
    m_fallbackPaletteBrightness = brightness;
    Q_EMIT fallbackPaletteBrightnessChanged();
}

QColor ImageColors::fallbackAverage() const
{
    return m_fallbackAverage;
}

// Setting an invalid colour clears the fallback, so average() asks the theme again. The other
// fallback colours work the same way.
void ImageColors::setFallbackAverage(const QColor &color)
{
    setFallbackColor(m_fallbackAverage, color, &ImageColors::fallbackAverageChanged);
}

QColor ImageColors::fallbackDominant() const
{
    return m_fallbackDominant;
}

void ImageColors::setFallbackDominant(const QColor &color)
{
    setFallbackColor(m_fallbackDominant, color, &ImageColors::fallbackDominantChanged);
}

QColor ImageColors::fallbackDominantContrasting() const
{
    return m_fallbackDominantContrasting;
}

void ImageColors::setFallbackDominantContrasting(const QColor &color)
{
    setFallbackColor(m_fallbackDominantContrasting, color, &ImageColors::fallbackDominantContrastingChanged);
}

QColor ImageColors::fallbackHighlight() const
{
    return m_fallbackHighlight;
}

void ImageColors::setFallbackHighlight(const QColor &color)
{
    setFallbackColor(m_fallbackHighlight, color, &ImageColors::fallbackHighlightChanged);
}

QColor ImageColors::fallbackForeground() const
{
    return m_fallbackForeground;
}

void ImageColors::setFallbackForeground(const QColor &color)
{
    setFallbackColor(m_fallbackForeground, color, &ImageColors::fallbackForegroundChanged);
}

QColor ImageColors::fallbackBackground() const
{
    return m_fallbackBackground;
}

// Used as given: the lightness limits apply to computed colours only, so contrast with the
// foreground fallback is up to the caller.
void ImageColors::setFallbackBackground(const QColor &color)
{
    setFallbackColor(m_fallbackBackground, color, &ImageColors::fallbackBackgroundChanged);
}

#include "moc_imagecolors.cpp"
