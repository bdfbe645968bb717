// The format manager.
#include "formatwin.h"

#include "app/boxtext.h"
#include "app/dpiscale.h"
#include "app/mainwin.h"
#include "formatting/defaultformats.h"
#include "platform/dialogs.h"
#include "platform/errorguard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Used both as the window title and as the caption of the restore question.
QString RestoreFormatsCaption() {
    return QStringLiteral("Format Manager");
}

QString RestoreFormatsTitle() {
    return QStringLiteral("Restore to Defaults");
}

QString RestoreFormatsText() {
    return QStringLiteral("Are you sure you wish to revert the list of formats to the default "
                          "list, and thereby disregard any changes made since Folianto was "
                          "installed?");
}

TformatFrm::TformatFrm(TmainFrm& mainFrm) : QDialog(&mainFrm), m_main(mainFrm) {
    setObjectName(QStringLiteral("formatFrm"));
    setWindowTitle(RestoreFormatsCaption());
    // Resizable, with the close box and no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    mFormats = new QPlainTextEdit(this);
    mFormats->setObjectName(QStringLiteral("mFormats"));
    // One format a line, however long: no wrapping, both scroll bars.
    mFormats->setLineWrapMode(QPlainTextEdit::NoWrap);
    mFormats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mFormats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus instead of typing a tab character into a format line.
    mFormats->setTabChangesFocus(true);
    v->addWidget(mFormats, 1);

    auto* buttons = new QHBoxLayout;
    btnRestore = new QPushButton(QStringLiteral("Restore to defaults"), this);
    btnRestore->setObjectName(QStringLiteral("btnRestore"));
    // When this button has the focus, Enter still presses OK (the dialog's default) rather than
    // restoring the defaults.
    btnRestore->setAutoDefault(false);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnRestore);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    v->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Only Restore runs code that can raise, so only it goes through guarded; OK and Cancel just
    // close the dialog with its result.
    connect(btnRestore, &QPushButton::clicked, this,
            [this] { guarded([this] { btnRestoreClick(); }); });

    // The design size is scaled to the screen. At 144 dots per inch, 445 becomes 667.5, which
    // rounds to 668, and 207 becomes 310.5, which rounds to even, giving 310.
    resize(ScaledFrom96(this, ClientWidth), ScaledFrom96(this, ClientHeight));
    // This runs after every widget exists, because FormCreate writes into mFormats.
    guarded([this] { FormCreate(); });
}

void TformatFrm::guarded(const std::function<void()>& body) {
    // Errors raised by body are handled by RunGuarded, with the main window's dialog service and
    // this window passed in.
    RunGuarded(m_main.Services().dialogs, this, body);
}

// Each entry of the main window's format box is copied in index order, so line n of the memo is
// item n.
void TformatFrm::FormCreate() {
    QStringList items;
    for (int i = 0; i < m_main.eFormat->count(); ++i)
        items.append(m_main.eFormat->itemText(i));
    SetMemoLines(mFormats, items);
}

void TformatFrm::btnRestoreClick() {
    // One replacement of the memo's whole text, so nothing is drawn in between.
    auto RestoreDefaultFormats = [this] { SetMemoLines(mFormats, DefaultFormats()); };

    IDialogs& d = m_main.Services().dialogs;
    bool restore;
    // The task dialog path also shows the title line. The message box path has only the caption
    // and text, with a question icon. Each path compares its own return type with Yes.
    if (d.UseTaskDialogs()) {
        TTaskDialogSpec spec;
        spec.caption = RestoreFormatsCaption();
        spec.title = RestoreFormatsTitle();
        spec.text = RestoreFormatsText();
        spec.icon = TMsgIcon::None;
        spec.commonButtons = TMsgButtons::YesNo; // Yes, the first, is the default
        restore = d.TaskDialog(this, spec) == int(TModalResult::Yes);
    } else {
        restore = d.MessageBox(this, RestoreFormatsCaption(), RestoreFormatsText(),
                               TMsgIcon::Question, TMsgButtons::YesNo) == TModalResult::Yes;
    }
    // No, or closing the question, leaves the memo as it was.
    if (restore)
        RestoreDefaultFormats();
}
