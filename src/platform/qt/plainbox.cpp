// Message boxes with plain text.
#include "plainbox.h"

QMessageBox::StandardButton ExecPlainMessageBox(QMessageBox::Icon icon, const QString& caption,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QWidget* parent,
                                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, parent);
    // Plain text makes characters such as "<" or "&" in a name show as they are.
    box.setTextFormat(Qt::PlainText);
    // With NoButton the box keeps its own choice of default button.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // exec returns the value of the standard button that was clicked.
    return QMessageBox::StandardButton(box.exec());
}

// dialog must not be null: its title becomes the box's caption, and the box is its child.
void WarnFolderMissing(QWidget* dialog, const QString& folder) {
    ExecPlainMessageBox(QMessageBox::Warning, dialog->windowTitle(),
                        QStringLiteral("The folder \"%1\" does not exist.").arg(folder),
                        QMessageBox::Ok, dialog);
}
