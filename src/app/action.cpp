// Commands with update and execute handlers.
#include "action.h"

#include "platform/errorguard.h"

TAction::TAction(const QString& name, const QString& caption, const QKeySequence& shortcut,
                 const QString& hint, const QString& category, IDialogs& dialogs, QObject* parent)
    : QAction(caption, parent), m_category(category), m_hint(hint), m_dialogs(dialogs) {
    setObjectName(name);
    // A button bound to the action shows its caption as it stands; the platform's own text
    // for buttons would drop the caption's final three dots.
    setIconText(caption);
    setShortcut(shortcut);
    setShortcutContext(Qt::WindowShortcut);
    setStatusTip(hint);
    setToolTip(hint);
    // The platform would toggle a checkable action itself; the update handler owns the mark.
    connect(this, &QAction::triggered, this,
            [this] { RunGuarded(m_dialogs, [this] { Execute(); }); });
}

void TAction::Update() {
    if (OnUpdate)
        OnUpdate();
}

bool TAction::Execute() {
    Update();
    if (!isEnabled() || !OnExecute)
        return false;
    OnExecute();
    Update();
    return true;
}
