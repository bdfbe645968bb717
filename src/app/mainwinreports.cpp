// Reports over the selected book or the whole catalogue, delivered to the report window, the
// clipboard or a file.
#include "mainwin.h"

#include "app/outputwin.h"
#include "formatting/report.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

void TmainFrm::GenerateReport() {
    WriteBackOpenBook();
    TReportSelection selection;
    selection.allItems = rbAllItems->isChecked();
    selection.selectedIndex = SelectedRow();
    TReportTexts texts;
    texts.format = eFormat->currentText();
    texts.beforeItem = eBeforeItem->text();
    texts.afterItem = eAfterItem->text();
    texts.beforeReport = eBeforeReport->text();
    texts.afterReport = eAfterReport->text();
    const BookRecordSource source = CatalogueBookSource(FCatalogueDir, FEntries);
    // The current record is the last book taken, as the report leaves it.
    const BookRecordSource keeping = [&](qsizetype index, const QString& name) {
        FRecord = source(index, name);
        return FRecord;
    };
    ::GenerateReport(ListedNames(FEntries), selection, texts, MakeRenderContext(), keeping,
                     FReportLines);
}

void TmainFrm::deliverReport(TAction* action, const std::function<void()>& deliver) {
    btnGenerate->setDefaultAction(action); // first, also when the report then fails
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        GenerateReport();
    }
    deliver();
    FReportLines.clear();
}

void TmainFrm::aGenMemoExecute() {
    deliverReport(aGenMemo, [this] {
        outputFrm->ShowReportWindow();
        // A hanging indent: a wrapped paragraph's continuation lines stand 10 points right.
        outputFrm->SetOutputParagraph(10, -10);
        outputFrm->SetOutputWordWrap(true);
        outputFrm->SetOutputLines(FReportLines);
    });
}

void TmainFrm::aGenClipbrdExecute() {
    deliverReport(aGenClipbrd,
                  [this] { m_services.clipboard.SetText(ReportClipboardText(FReportLines)); });
}

void TmainFrm::aGenFileExecute() {
    deliverReport(aGenFile, [this] {
        TFileDialogSpec spec;
        spec.title = QStringLiteral("Save Report to File");
        spec.filter = QStringLiteral("Text file (*.txt)|*.txt");
        spec.initialDir = FCatalogueDir;
        spec.fileName = FCatalogueDir;
        spec.overwritePrompt = true;
        const QString name = m_services.dialogs.SaveFile(spec);
        if (!name.isEmpty())
            SaveBytesAtomically(name, ReportFileBytes(FReportLines));
    });
}
