/*
 * Builds one object from a QQmlComponent by asynchronous incubation and passes it to handlers set
 * beforehand. create() starts the work, waiting first for a component that is still loading; Qt
 * then calls setInitialState() with the new object and statusChanged() with the outcome.
 * m_finished turns true on success, on failure and when there is no component, so isFinished()
 * alone does not tell whether an object exists.
 */
#include "toolbardelegateincubator_p.h"

#include <QQuickItem>

#include "layoutslogging.h"

namespace Tessaryn::Layouts
{

ToolBarDelegateIncubator::ToolBarDelegateIncubator(QQmlComponent *component)
    : QQmlIncubator(Asynchronous)
    , m_component(component)
    , m_context(component ? component->creationContext() : nullptr)
{
}

ToolBarDelegateIncubator::~ToolBarDelegateIncubator()
{
    // The lambda on the component's signal captures this, and the component may outlive the
    // incubator.
    QObject::disconnect(m_componentLoading);
}

void ToolBarDelegateIncubator::setInitialStateHandler(InitialStateHandler handler)
{
    m_initialStateHandler = std::move(handler);
}

void ToolBarDelegateIncubator::setCompletionHandler(CompletionHandler handler)
{
    m_completionHandler = std::move(handler);
}

void ToolBarDelegateIncubator::create()
{
    if (!m_component) {
        m_finished = true;
        return;
    }
    // A component still loading its document (a remote URL) is created
    // once it is ready.
    if (m_component->isLoading()) {
        // A repeated create() during loading keeps the one connection; a second would start the
        // incubation twice.
        if (!m_componentLoading) {
            m_componentLoading = QObject::connect(m_component, &QQmlComponent::statusChanged, m_component, [this](QQmlComponent::Status status) {
                if (status != QQmlComponent::Loading) {
                    QObject::disconnect(m_componentLoading);
                    create();
                }
            });
        }
        return;
    }
    if (m_component->isError()) {
        reportErrors(m_component->errors());
        m_finished = true;
        return;
    }
    m_component->create(*this, m_context);
}

bool ToolBarDelegateIncubator::isFinished() const
{
    return m_finished;
}

void ToolBarDelegateIncubator::statusChanged(Status status)
{
    switch (status) {
    case Ready:
        if (m_completionHandler) {
            m_completionHandler(this);
        }
        // Set after the handler, so isFinished() is still false while the handler runs.
        m_finished = true;
        break;
    case Error:
        reportErrors(errors());
        if (m_created) {
            m_created->deleteLater();
        }
        m_finished = true;
        break;
    case Null:
    case Loading:
        break;
    }
}

void ToolBarDelegateIncubator::setInitialState(QObject *object)
{
    m_created = object;
    if (auto *item = qobject_cast<QQuickItem *>(object); item && m_initialStateHandler) {
        m_initialStateHandler(item);
    }
}

void ToolBarDelegateIncubator::reportErrors(const QList<QQmlError> &errors)
{
    qCWarning(TessarynLayoutsLog, "Could not create delegate for ToolBarLayout");
    for (const QQmlError &error : errors) {
        qCWarning(TessarynLayoutsLog).noquote() << error.toString();
    }
}

}
