// Message boxes that show their text as it is, as the system's own boxes do: a name or a path
// in them is never read as markup.
#pragma once

#include <QMessageBox>
#include <QString>

QMessageBox::StandardButton
ExecPlainMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                    QMessageBox::StandardButtons buttons, QWidget* parent,
                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The save dialog's refusal of a folder that is not there; the dialog stays open.
void WarnFolderMissing(QWidget* dialog, const QString& folder);
