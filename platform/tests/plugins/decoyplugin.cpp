#include <QObject>
#include <QtPlugin>

// Named like a platform plugin, but offers another interface.
class DecoyPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.vyx.tessaryn.Decoy")
};

#include "decoyplugin.moc"
