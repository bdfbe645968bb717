// Moving a book between its file and the editor, listing the catalogue, and the live views
// of the editor page.
#include "mainwin.h"

#include "app/boxtext.h"
#include "app/fullrichedit.h"
#include "app/longtext.h"
#include "app/registrysettings.h"
#include "app/reportoptioncontrols.h"
#include "app/textviews.h"
#include "catalogue/bookfile.h"
#include "catalogue/bookversion.h"
#include "catalogue/cataloguenotices.h"
#include "catalogue/diroptions.h"
#include "formatting/liveviews.h"
#include "platform/dialogs.h"
#include "platform/errorguard.h"
#include "platform/exceptions.h"
#include "platform/filenames.h"
#include "platform/fileops.h"
#include "shared/tarviscocommon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>

// --- The editor ---

TBookEditorValues TmainFrm::EditorValues() const {
    TBookEditorValues v;
    v.Author = eAuthor->text();
    v.YearWritten = eYearWritten->text();
    v.Title = eTitle->text();
    v.Subtitle = eSubTitle->text();
    v.Edition = eEdition->text();
    v.Series = eSeries->text();
    v.Position = eSeriesPos->text();
    v.Publisher = ePublisher->text();
    v.Printed = ePrintedWhere->text();
    v.YearPrinted = eYearPrinted->text();
    v.ISBN = eISBN->text();
    v.NumPages = eNumPages->text();
    v.Category = eCategory->text();
    // The memo's whole text with its line breaks as the platform's memo gives them.
    v.Comments = MemoText(mComments).replace(u'\n', QLatin1String("\r\n"));
    v.BookType = eBookType->text();
    v.Binding = eBinding->text();
    v.Level = eLevel->text();
    v.Rating = eRating->text();
    v.IsTranslation = cbIsTranslation->isChecked();
    v.Language = eLanguage->text();
    v.OriginalLanguage = eOriginalLanguage->text();
    v.Translator = eTranslator->text();
    v.OriginalTitle = eOriginalTitle->text();
    v.Price = ePrice->text();
    return v;
}

void TmainFrm::SetEditorValues(const TBookEditorValues& v) {
    const std::pair<QLineEdit*, const QString&> boxes[] = {{eAuthor, v.Author},
                                                           {eYearWritten, v.YearWritten},
                                                           {eTitle, v.Title},
                                                           {eSubTitle, v.Subtitle},
                                                           {eEdition, v.Edition},
                                                           {eSeries, v.Series},
                                                           {eSeriesPos, v.Position},
                                                           {ePublisher, v.Publisher},
                                                           {ePrintedWhere, v.Printed},
                                                           {eYearPrinted, v.YearPrinted},
                                                           {eISBN, v.ISBN},
                                                           {eNumPages, v.NumPages},
                                                           {eCategory, v.Category},
                                                           {eBookType, v.BookType},
                                                           {eBinding, v.Binding},
                                                           {eLevel, v.Level},
                                                           {eRating, v.Rating},
                                                           {eLanguage, v.Language},
                                                           {eOriginalLanguage, v.OriginalLanguage},
                                                           {eTranslator, v.Translator},
                                                           {eOriginalTitle, v.OriginalTitle},
                                                           {ePrice, v.Price}};
    // A loaded value shows from its start, as a long author list is read from the left.
    for (const auto& [box, value] : boxes) {
        SetLineText(box, value);
        box->setCursorPosition(0);
    }
    mComments->setPlainText(
        QString(v.Comments).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    cbIsTranslation->setChecked(v.IsTranslation); // its handler runs only on a change
}

void TmainFrm::SaveBookFile() {
    const TBookEditorValues v = EditorValues();
    ::SaveBookFile(FBookFile, v, QDateTime::currentDateTime(), TLastWrittenFormat::FromLocale(),
                   ProgramVersionStr());
    FLoadedValues = v;
}

bool TmainFrm::BookChanged() const {
    return EditorValues() != FLoadedValues;
}

void TmainFrm::WriteBackOpenBook() {
    if (FBookFile.isEmpty())
        return;
    try {
        SaveBookFile();
    } catch (const Exception&) {
        if (BookChanged())
            throw;
    }
}

bool TmainFrm::WriteBackBeforeClosing() {
    if (RunGuarded(m_services.dialogs, [this] { WriteBackOpenBook(); }))
        return true;
    // No, the answer that loses nothing, is the default: Return on the error box and Return
    // again keeps the edits.
    return m_services.dialogs.MessageBox(
               windowTitle(),
               UnwrittenChangesQuestion(ListedNameOfFile(ExtractFileName(FBookFile))),
               TMsgIcon::Warning, TMsgButtons::YesNo, TModalResult::No) == TModalResult::Yes;
}

void TmainFrm::LoadBookFile(const QString& path) {
    // Upgrading and reading come first: when they fail, editor and FBookFile stay as they are.
    const TBookEditorValues v = LoadBookFileValues(path, ProgramVersionStr());
    BeginLoadBook();
    SetEditorValues(v);
    // As the controls hold them: an edit may take a value otherwise than it was read.
    FLoadedValues = EditorValues();
    FBookFile = path;
    ShowBookEditor(true);
    EndLoadBook();
}

void TmainFrm::BookRecordFromEditor() {
    FRecord = BookRecordFromEditorValues(EditorValues());
}

RenderContext TmainFrm::MakeRenderContext() const {
    RenderContext ctx;
    ctx.settings = FSettings;
    ctx.microdata = cbMicrodata->isChecked();
    ctx.useLangForTitle = cbUseLangForTitle->isChecked();
    ctx.defaultLanguage = eDefLang->text();
    ctx.synonyms = FSynonyms;
    ctx.databaseLinks = MemoLines(teDataLinks);
    ctx.locale = QLocale::system();
    return ctx;
}

void TmainFrm::UpdateReferencePreview() {
    BookRecordFromEditor();
    // On an error the preview keeps its previous text.
    const QString text = ReferencePreviewText(eFormat->currentText(), FRecord, MakeRenderContext());
    SetHangingParagraphs(reRefPreview, {text});
}

void TmainFrm::UpdateDatabaseLinks() {
    BookRecordFromEditor();
    QStringList paragraphs;
    try {
        DatabaseLinkParagraphs(FRecord, MakeRenderContext(), paragraphs);
    } catch (...) {
        SetHangingParagraphs(reDataLinks, paragraphs); // the lines above the faulty one stay
        throw;
    }
    SetHangingParagraphs(reDataLinks, paragraphs);
    reDataLinks->moveCursor(QTextCursor::Start);
    reDataLinks->ensureCursorVisible();
}

// --- The microdata switch ---

void TmainFrm::cbMicrodataClick() {
    ToggleItemMicrodata();
}

TReportOptionControls TmainFrm::ReportOptionControls() const {
    return {eFormat,      eBeforeItem, eAfterItem,        eBeforeReport,
            eAfterReport, cbMicrodata, cbUseLangForTitle, eDefLang};
}

void TmainFrm::ToggleItemMicrodata() {
    ReportOptionControls().ToggleItemMicrodata();
}

// --- The catalogue ---

void TmainFrm::LoadCatalogue() {
    eDir->setText(FileNameForDisplay(FCatalogueDir));
    eDir->setCursorPosition(0); // the start of a long path stays in view
    {
        const QSignalBlocker block(lbBooks);
        lbBooks->setUpdatesEnabled(false);
        lbBooks->clear();
        FEntries = ListCatalogue(FCatalogueDir);
        lbBooks->addItems(ListedNames(FEntries));
        lbBooks->setCurrentRow(-1);
        lbBooks->setUpdatesEnabled(true);
    }
    StatusPanel0->setText(BookCountText(lbBooks->count()));

    const TReportOptionControls controls = ReportOptionControls();
    if (const auto o = ReadDirectoryOptionsForCatalogue(FCatalogueDir, controls.Get()))
        controls.Set(*o); // a change of the microdata box runs the toggle

    if (CatalogueHasVersion10Books()) {
        IDialogs& d = m_services.dialogs;
        const bool yes =
            d.UseTaskDialogs()
                ? d.TaskDialog(UpgradeQuestionTaskDialog(FileNameForDisplay(FCatalogueDir))) ==
                      int(TModalResult::Yes)
                : d.MessageBox(windowTitle(), UpgradeQuestionText(), TMsgIcon::Question,
                               TMsgButtons::YesNo) == TModalResult::Yes;
        if (yes)
            aUpgradeExecute();
    }
}

bool TmainFrm::CatalogueHasVersion10Books() {
    return ::CatalogueHasVersion10Books(FCatalogueDir, FEntries);
}

void TmainFrm::aUpgradeExecute() {
    const int count = UpgradeBookFiles(FCatalogueDir, FEntries, ProgramVersionStr());
    m_services.dialogs.MessageBox(windowTitle(), BooksUpgradedText(count), TMsgIcon::Information,
                                  TMsgButtons::Ok);
}

void TmainFrm::eDirKeyDown(int key, Qt::KeyboardModifiers shift) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (shift & Qt::ControlModifier) {
        eDirRightButtonClick();
        return;
    }
    // The edit shows the folder's name as FileNameForDisplay does; the name typed as shown
    // leads back to the folder. The text as the catalogue is shown stands for the catalogue
    // itself, by its bytes: a folder named alike in UTF-8 beside it is not the one shown.
    const QString typed = eDir->text();
    const QString dir = typed.isEmpty()                              ? typed
                        : typed == FileNameForDisplay(FCatalogueDir) ? FCatalogueDir
                                                                     : PathFromDisplay(typed);
    if (DirectoryExists(dir)) {
        FCatalogueDir = IncludeTrailingPathDelimiter(dir);
        LoadCatalogue();
        return;
    }
    IDialogs& d = m_services.dialogs;
    if (d.UseTaskDialogs())
        d.TaskDialog(MissingDirectoryTaskDialog(windowTitle(), typed));
    else
        d.MessageBox(windowTitle(), MissingDirectoryText(), TMsgIcon::Error, TMsgButtons::Ok);
    eDir->setText(FileNameForDisplay(FCatalogueDir));
}

void TmainFrm::eDirRightButtonClick() {
    TFolderDialogSpec spec;
    spec.title = SelectDirectoryTitle();
    spec.okButtonLabel = SelectDirectoryButton();
    spec.initialDir = FCatalogueDir;
    const QString chosen = m_services.dialogs.SelectFolder(spec);
    if (chosen.isEmpty())
        return;
    FCatalogueDir = IncludeTrailingPathDelimiter(chosen);
    LoadCatalogue();
}
