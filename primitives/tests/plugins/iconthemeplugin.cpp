/*
 * Provides a platform plugin whose themes write down what they are asked for, so that a test can
 * check which name and tint colour an icon looked up. The factory makes a new theme for each
 * requesting object, owned by it. The record sits in a dynamic property, which a test reads
 * through plain QObject without knowing this class.
 */
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QVariant>

#include "platformpluginfactory.h"
#include "platformtheme.h"

using namespace Tessaryn::Platform;

// A theme that records every icon lookup as "name color" in its property
// "lookups", and knows one icon of its own, "plugin-only", a cyan square.
class IconTestTheme : public PlatformTheme
{
    Q_OBJECT

public:
    explicit IconTestTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        setTextColor(QColor(0x12, 0x34, 0x56));
        setHighlightedTextColor(QColor(0x65, 0x43, 0x21));
    }

    QIcon iconFromTheme(const QString &name, const QColor &customColor) override
    {
        // HexArgb writes the alpha first, so an opaque text colour from the constructor is
        // recorded as "#ff123456".
        setProperty("lookups", property("lookups").toStringList() << name + QLatin1Char(' ') + customColor.name(QColor::HexArgb));
        if (name == QLatin1String("plugin-only")) {
            QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::cyan);
            return QIcon(QPixmap::fromImage(image));
        }
        return PlatformTheme::iconFromTheme(name, customColor);
    }
};

class IconTestPlatformPlugin : public PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlatformPluginFactory_iid)
    Q_INTERFACES(Tessaryn::Platform::PlatformPluginFactory)

public:
    PlatformTheme *themeForObject(QObject *object) override
    {
        return new IconTestTheme(object);
    }

    Units *unitsForEngine(QObject *) override
    {
        return nullptr;
    }
};

#include "iconthemeplugin.moc"
