/*
 * Turns Alt key events delivered anywhere in the application into the altPressed and altReleased
 * signals, consuming none of them. Each call of instance() checks that the filter sits on the
 * current application object, so one created later is picked up too.
 */
#include "mnemoniceventfilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QThread>

namespace Tessaryn
{

Q_GLOBAL_STATIC(MnemonicEventFilter, s_filter)

MnemonicEventFilter *MnemonicEventFilter::instance()
{
    MnemonicEventFilter *filter = s_filter();
    if (filter) {
        filter->installOnApplication();
    }
    return filter;
}

void MnemonicEventFilter::installOnApplication()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || m_application == application) {
        return;
    }
    // Application event filters must live in the application's thread.
    if (thread() != application->thread()) {
        // moveToThread can only push an object out of the calling thread, so a call from elsewhere
        // leaves the filter uninstalled.
        if (thread() != QThread::currentThread()) {
            return;
        }
        moveToThread(application->thread());
    }
    m_application = application;
    m_altPressed = false;
    application->installEventFilter(this);
}

bool MnemonicEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) {
            m_altPressed = true;
            Q_EMIT altPressed();
        }
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) {
            m_altPressed = false;
            Q_EMIT altReleased();
        }
        break;
    case QEvent::ApplicationStateChange:
        // The release of Alt may go to another application, as after Alt+Tab, so a state change
        // ends the hold.
        if (m_altPressed) {
            m_altPressed = false;
            Q_EMIT altReleased();
        }
        break;
    default:
        break;
    }
    return false;
}

}
