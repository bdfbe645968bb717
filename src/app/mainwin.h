// Folianto's main window: the book list, the book editor with its live preview and links,
// the report options, the database links, the commands and the status bar.
#pragma once

#include "app/action.h"
#include "app/mainservices.h"
#include "app/windowfit.h"
#include "catalogue/bookrecord.h"
#include "catalogue/bookvalues.h"
#include "catalogue/cataloguelisting.h"
#include "formatting/rendercontext.h"

#include <QChar>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>
#include <optional>
#include <vector>

struct TReportOptionControls;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;
class TFullRichEdit;
class TLinkLabel;
class ToutputFrm;

class TmainFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit TmainFrm(TMainServices services, QWidget* parent = nullptr);
    ~TmainFrm() override;

    // The fixed client size (the area below the menu bar, status bar included).
    static constexpr int ClientWidth = 952;
    static constexpr int ClientHeight = 727;

    // --- State (fields of the window) ---
    QString FCatalogueDir;
    QString FBookFile;
    // What the editor held when the open book was loaded or last written: a book counts as
    // changed by what the user typed, not by whether writing it would succeed.
    TBookEditorValues FLoadedValues;
    QStringList FReportLines;
    TBookRecord FRecord; // the current book record
    // The listed books in list order, parallel to the items of lbBooks.
    std::vector<TCatalogueEntry> FEntries;
    // The binding synonym lists: the one copy the registry, the rendering and the settings
    // dialog all read and write.
    TBindingSynonyms FSynonyms;
    QString FStoredFormat;
    bool FLoadingBook = false;
    QPixmap FMainIcon;

    // The formatting settings (their one copy, as for the synonyms) and the status-bar setting.
    TFormattingSettings FSettings;
    bool Statusbar = true;
    // The popup-hint switch (popup hints on or off everywhere in the program).
    bool ShowHints = true;

    // --- Controls ---
    QLineEdit* eDir = nullptr;
    QAction* eDirButton = nullptr; // the folder button on the right of eDir
    QListWidget* lbBooks = nullptr;
    QTabWidget* MainPageControl = nullptr;
    // Holds everything between the menu bar and the status bar; it scrolls only where the
    // screen is too small even for the content's least size.
    QScrollArea* ClientArea = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel *StatusPanel0 = nullptr, *StatusPanel1 = nullptr;

    QLabel* bkImg = nullptr;
    QGroupBox* gpCataloguingData = nullptr;
    QTabWidget* pcMoreProperties = nullptr;
    QWidget *TabSheet4 = nullptr, *TabSheet5 = nullptr;
    QGroupBox* gbDatabaseLinks = nullptr;
    TFullRichEdit* reDataLinks = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QTextEdit* reRefPreview = nullptr;
    TLinkLabel *LinkLabel1 = nullptr, *LinkLabel2 = nullptr, *LinkLabel3 = nullptr,
               *LinkLabel4 = nullptr;

    QLineEdit *eAuthor = nullptr, *eYearWritten = nullptr, *eTitle = nullptr, *eSubTitle = nullptr,
              *eEdition = nullptr, *eSeries = nullptr, *eSeriesPos = nullptr, *ePublisher = nullptr,
              *ePrintedWhere = nullptr, *eYearPrinted = nullptr, *eISBN = nullptr;
    QLineEdit *eNumPages = nullptr, *eCategory = nullptr;
    QPlainTextEdit* mComments = nullptr;
    QLineEdit *eBookType = nullptr, *eBinding = nullptr, *eLevel = nullptr, *eRating = nullptr;
    QCheckBox* cbIsTranslation = nullptr;
    QLineEdit *eLanguage = nullptr, *eOriginalLanguage = nullptr, *eTranslator = nullptr,
              *eOriginalTitle = nullptr, *ePrice = nullptr;

    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton *rbSelectedItem = nullptr, *rbAllItems = nullptr;
    QComboBox* eFormat = nullptr;
    QPlainTextEdit* mFormatLegend = nullptr;
    QLineEdit *eBeforeItem = nullptr, *eAfterItem = nullptr, *eBeforeReport = nullptr,
              *eAfterReport = nullptr, *eDefLang = nullptr;
    QCheckBox *cbMicrodata = nullptr, *cbUseLangForTitle = nullptr;
    QLabel* StaticText1 = nullptr;
    QToolButton* btnGenerate = nullptr;
    QMenu* btnGeneratePopup = nullptr;

    QPlainTextEdit* teDataLinks = nullptr;
    QPlainTextEdit* mFormatLegend2 = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    // The report window: created hidden with the main window, it lives as long as the program.
    ToutputFrm* outputFrm = nullptr;
    QMenu* ListPopup = nullptr;

    // --- Actions ---
    TAction *aNewItem = nullptr, *aDelItem = nullptr, *aExit = nullptr, *aStatus = nullptr,
            *aAbout = nullptr, *aGenClipbrd = nullptr, *aGenMemo = nullptr, *aGenFile = nullptr,
            *aPrev = nullptr, *aNext = nullptr, *aSettings = nullptr, *aManage = nullptr,
            *aRename = nullptr, *aDuplicate = nullptr, *aFormatMgr = nullptr,
            *aDirOptions = nullptr, *aCreateShelf = nullptr, *aHints = nullptr, *aUpgrade = nullptr;
    std::vector<TAction*> ActionList; // in the order of declaration

    // --- Life of the window ---
    void FormCreate();
    void FormShow();
    // Part of the first showing, once the window has been drawn: a book file named on the
    // command line makes its folder the catalogue and is opened.
    void OpenCommandLineBook();
    // Whether the steps of the first showing have all run (the window has been drawn).
    bool FirstShowDone() const { return m_firstShowDone; }
    // False when closing must stop (an error was shown); the window then stays open.
    bool FormClose();
    void FormDestroy();

    // --- Events of the controls ---
    void lbBooksClick();
    void lbBooksKeyDown(int key, Qt::KeyboardModifiers shift);
    void ItemPropChange();
    void TabSheet1Show();
    void cbIsTranslationClick();
    void cbMicrodataClick();
    void ToggleItemMicrodata();
    // The report-option controls as one value.
    TReportOptionControls ReportOptionControls() const;
    void ApplicationEvents1Hint(const QString& hint);

    // --- Catalogue, books and views ---
    void LoadCatalogue();
    bool CatalogueHasVersion10Books();
    void aUpgradeExecute();
    void eDirKeyDown(int key, Qt::KeyboardModifiers shift);
    void eDirRightButtonClick();
    // The file of the listed book in that row of the list.
    QString BookFileOfRow(int row) const;
    // The selected row, or -1 when nothing is selected.
    int SelectedRow() const;
    // The row that lists the book file at `path`, or -1 when the folder shown does not hold it.
    int RowOfBookFile(const QString& path) const;
    void SaveBookFile();
    // Writes the open book back, if one is open. When its file cannot be written and the
    // user changed nothing, nothing is lost: the failure is passed over, so that a book that
    // cannot be written never holds the user. A changed book's failure propagates.
    void WriteBackOpenBook();
    // Whether the editor's values differ from those the open book was loaded or written with.
    bool BookChanged() const;
    // Before closing: the open book written back; when a changed book cannot be written, the
    // error is shown and the user is asked whether to close without it. False keeps the
    // window open.
    bool WriteBackBeforeClosing();
    void LoadBookFile(const QString& path);
    void BeginLoadBook();
    void EndLoadBook();
    void BookRecordFromEditor();
    TBookEditorValues EditorValues() const;
    void SetEditorValues(const TBookEditorValues& values);
    // Everything a rendering reads besides the book record, from the window's state.
    RenderContext MakeRenderContext() const;

    // --- File actions, shelf and reports ---
    void aNewItemExecute();
    void aRenameExecute();
    void aDuplicateExecute();
    void aDelItemExecute();
    void DeleteSelectedBookFile();
    void aCreateShelfExecute();
    void GenerateReport();
    void aGenMemoExecute();
    void aGenClipbrdExecute();
    void aGenFileExecute();
    // Selects the row without running the list's own selection handler.
    void SelectBook(int row);
    void ShowBookEditor(bool visible);
    void UpdateReferencePreview();
    void UpdateDatabaseLinks();
    // Both views at once, now; a change of the book that waits for a pause is then done.
    void UpdateViews();

    // --- Commands ---
    void aPrevExecute();
    void aPrevUpdate();
    void aNextExecute();
    void aNextUpdate();
    void aManageExecute();
    void aExitExecute();
    void aStatusExecute();
    void aStatusUpdate();
    void aHintsExecute();
    void aHintsUpdate();
    void aAboutExecute();
    void AboutHyperlinkClicked(const QString& url);
    void aDelItemUpdate();
    void aRenameUpdate();
    void aDuplicateUpdate();
    void aCreateShelfUpdate();
    void aDirOptionsUpdate();

    // --- The three dialogs of the Options menu ---
    void aFormatMgrExecute();
    void aSettingsExecute();
    void aDirOptionsExecute();

    // --- Help ---
    void LinkLabelClick(TLinkLabel* sender, const QString& link, int linkType);
    void LinkLabel2LinkClick(TLinkLabel* sender, const QString& link, int linkType);
    void LinkLabel3LinkClick(TLinkLabel* sender, const QString& link, int linkType);
    void ShowHelpMessage(const QString& title, const QString& text);

    // Runs every update handler (done whenever the event loop goes idle).
    void UpdateActions();
    // The status bar's height, by which the window grows and shrinks with it.
    int StatusBarHeight() const;
    // The designed window size (without its frame), with or without the status bar.
    QSize DesignSize(bool withStatusBar) const;
    // What the window's content asks of its size now.
    TWindowNeeds WindowNeeds() const;
    // Takes in what the window system reports of the shown window now (its geometry, its
    // frame's margins, its screen's available area) together with what the content needs, and
    // asks for the geometry that calls for, once the report has been taken in.
    void PlaceOnScreen();
    // Asks for the geometry that the last report called for, if any.
    void ApplyPlacement();

    TMainServices& Services() { return m_services; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildLayout();
    QWidget* buildItemPage();
    QWidget* buildReportPage();
    QWidget* buildLinksPage();
    void buildActions();
    void buildMenus();
    QLineEdit* labeledEdit(QWidget* parent, const char* name, const QString& label,
                           const QString& hint, class QGridLayout* grid, int row, int col,
                           int span = 1);
    void setHint(QWidget* w, const QString& hint);
    QString hintOf(QWidget* w) const;
    // Whether the key is the shortcut of one of the window's enabled commands.
    bool isActionShortcut(const QKeyEvent* k) const;
    // After Rename... or Duplicate...: reload, then open the new book or say what went wrong.
    void OpenRenamedOrCopiedBook(bool done, const QString& f, const QString& notFound,
                                 const QString& failed);
    // The naming rule's input box loop; false when cancelled, else fileName is accepted.
    bool askBookName(const QString& caption, const QString& prompt, QString value,
                     QString& fileName);
    // The first and last steps of a delivery around the given one.
    void deliverReport(TAction* action, const std::function<void()>& deliver);
    void guarded(const std::function<void()>& body);
    void firstShowAfterPainting();

    TMainServices m_services;
    bool m_shown = false;
    // What the placement has taken in of the window system's reports, the geometry the last
    // one called for (asked for by one queued call), and the content's least size it reckoned
    // with.
    TPlacement m_placement;
    std::optional<QRect> m_pendingPlace;
    bool m_placeQueued = false;
    QTimer* m_viewsAtPause = nullptr; // the views' update waiting for a pause in the typing
    QSize m_placedLeast;
    QMetaObject::Connection m_screenArea; // to the available area of the window's screen
    bool m_awaitingFirstPaint = false;
    bool m_firstShowDone = false;
    bool m_destroyed = false;
    // Whether the list's selection changed since the last mouse press on it.
    bool m_listSelectionChanged = false;
};
