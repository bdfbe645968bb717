// A command of a window: caption, shortcut, hint and category, with an update handler
// that enables or checks it and an execute handler that runs only while it is enabled.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <functional>

class IDialogs;

class TAction : public QAction {
    Q_OBJECT
public:
    TAction(const QString& name, const QString& caption, const QKeySequence& shortcut,
            const QString& hint, const QString& category, IDialogs& dialogs, QObject* parent);

    std::function<void()> OnExecute;
    std::function<void()> OnUpdate;

    const QString& Category() const { return m_category; }
    const QString& Hint() const { return m_hint; }

    // Runs the update handler, then the execute handler when the action is enabled; true
    // when the execute handler ran. Every way of executing (menu, shortcut, code) comes here.
    bool Execute();
    // Runs the update handler alone (also done whenever the event loop goes idle).
    void Update();

private:
    QString m_category;
    QString m_hint;
    IDialogs& m_dialogs;
};
