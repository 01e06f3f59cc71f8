#ifndef TESSARYN_TOOLBARDELEGATEINCUBATOR_P_H
#define TESSARYN_TOOLBARDELEGATEINCUBATOR_P_H

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>

#include <functional>

class QQuickItem;

namespace Tessaryn::Layouts
{
// Creates one object of a ToolBarLayout from a component, asynchronously
// when the engine has an incubation controller.
class ToolBarDelegateIncubator : public QQmlIncubator
{
public:
    using InitialStateHandler = std::function<void(QQuickItem *)>;
    using CompletionHandler = std::function<void(ToolBarDelegateIncubator *)>;

    explicit ToolBarDelegateIncubator(QQmlComponent *component);
    ~ToolBarDelegateIncubator() override;

    // Runs on the new item before its bindings are evaluated.
    void setInitialStateHandler(InitialStateHandler handler);
    // Runs once the object is ready; not after an error.
    void setCompletionHandler(CompletionHandler handler);

    void create();

    // The incubation has ended, successfully or not.
    bool isFinished() const;

protected:
    void statusChanged(Status status) override;
    void setInitialState(QObject *object) override;

private:
    void reportErrors(const QList<QQmlError> &errors);

    QPointer<QQmlComponent> m_component;
    QPointer<QQmlContext> m_context;
    InitialStateHandler m_initialStateHandler;
    CompletionHandler m_completionHandler;
    bool m_finished = false;
    QMetaObject::Connection m_componentLoading;
    // What setInitialState saw: an incubation that fails after creating
    // its object leaves that object behind.
    QPointer<QObject> m_created;
};

}

#endif
