pragma ComponentBehavior: Bound

import QtQml
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.vyx.tessaryn
import org.vyx.tessaryn.private as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of values whose
// type it cannot know.
// qmllint disable compiler

QQC2.Action {
    id: action

    // Whether representations of the action show it.
    property bool visible: !fromQAction || fromQAction.visible // qmllint disable missing-property
    property string tooltip
    property bool separator: false
    // Shown as a title over its children in the drawers.
    property bool expandible: false
    property T.Action parent
    property int displayHint: DisplayHint.NoPreference
    // Instantiated by toolbars instead of their own delegate.
    property Component displayComponent: null
    default property list<T.Action> children
    // A QAction whose state the action mirrors.
    property QtObject fromQAction
    readonly property list<T.Action> visibleChildren: children.filter(child => !(child instanceof Action) || child.visible)
    readonly property Shortcut alternateShortcut: Shortcut {
        sequences: Private.ActionHelper.alternateShortcuts(action.fromQAction)
        onActivated: action.trigger()
    }

    // fromQAction is any object with the properties of a QAction.
    // qmllint disable missing-property
    shortcut: fromQAction ? fromQAction.shortcut : undefined
    text: fromQAction?.text ?? ""
    icon.name: fromQAction ? Private.ActionHelper.iconName(fromQAction.icon) : ""
    checkable: fromQAction?.checkable ?? false
    checked: fromQAction?.checked ?? false
    enabled: fromQAction ? fromQAction.enabled : true
    // qmllint enable missing-property

    onChildrenChanged: children.forEach(child => {
        if (child instanceof Action) {
            child.parent = action;
        }
    })

    onTriggered: {
        if (fromQAction) {
            fromQAction.trigger(); // qmllint disable missing-property
        }
    }
}
