#ifndef TESSARYN_MNEMONICEVENTFILTER_H
#define TESSARYN_MNEMONICEVENTFILTER_H

#include <QObject>
#include <QPointer>

namespace Tessaryn
{
// Watches every event of the application for the Alt key. One instance
// serves all mnemonics of the process.
class MnemonicEventFilter : public QObject
{
    Q_OBJECT

public:
    // The instance, installed on the current application object.
    static MnemonicEventFilter *instance();

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void altPressed();
    void altReleased();

private:
    void installOnApplication();

    QPointer<QObject> m_application;
    bool m_altPressed = false;
};

}

#endif
