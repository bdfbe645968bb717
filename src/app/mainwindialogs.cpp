// The commands of the Options menu: the format manager, the settings dialog and the
// directory options dialog, each created for the command, shown modally and freed.
#include "mainwin.h"

#include "app/boxtext.h"
#include "app/dirwin.h"
#include "app/formatwin.h"
#include "app/settingswin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

void TmainFrm::aFormatMgrExecute() {
    TformatFrm dlg(*this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The items change, the text stays as it was (also when it is no longer an item).
    const QString text = eFormat->currentText();
    const QSignalBlocker block(eFormat);
    eFormat->clear();
    eFormat->addItems(MemoLines(dlg.mFormats));
    eFormat->setEditText(text);
}

void TmainFrm::aSettingsExecute() {
    {
        TsettingsFrm dlg(m_services.dialogs, this);
        // The change handlers run on these as on any change, so the dash views agree at once.
        dlg.SetDashCode(nullptr, FSettings.DashChar.unicode());
        dlg.cbDashSpaces->setChecked(FSettings.DashSpaced);
        dlg.eSubtitleSeparator->setEditText(FSettings.SubtitleSeparator);
        SetMemoLines(dlg.lbSynonymsEBook, FSynonyms.EBook);
        SetMemoLines(dlg.lbSynonymsHardcover, FSynonyms.Hardcover);
        SetMemoLines(dlg.lbSynonymsPaperback, FSynonyms.Paperback);
        dlg.cbEscapeHTML->setChecked(FSettings.EscapeHTML);
        if (dlg.exec() == QDialog::Accepted) {
            const QString dash = dlg.eDashChar->text();
            if (dash.size() == 1) // OK is enabled only then
                FSettings.DashChar = dash[0];
            FSettings.DashSpaced = dlg.cbDashSpaces->isChecked();
            FSettings.SubtitleSeparator = dlg.eSubtitleSeparator->currentText();
            FSynonyms.EBook = MemoLines(dlg.lbSynonymsEBook);
            FSynonyms.Hardcover = MemoLines(dlg.lbSynonymsHardcover);
            FSynonyms.Paperback = MemoLines(dlg.lbSynonymsPaperback);
            FSettings.EscapeHTML = dlg.cbEscapeHTML->isChecked();
        }
    }
    // After either outcome, with the settings in force; a format error is shown from here
    // and the settings stay.
    UpdateReferencePreview();
}

void TmainFrm::aDirOptionsExecute() {
    TDirFrm dlg(*this);
    if (dlg.exec() == QDialog::Accepted)
        LoadCatalogue();
}
