// The main window's life: creation, first showing, closing, and the events that tie the
// book list and the editor together.
#include "mainwin.h"

#include "app/boxtext.h"
#include "app/builtindefaults.h"
#include "app/documentsfolder.h"
#include "app/fullrichedit.h"
#include "app/linklabel.h"
#include "app/longtext.h"
#include "app/namedmutex.h"
#include "app/outputwin.h"
#include "app/registrysettings.h"
#include "app/windowfit.h"
#include "catalogue/fileactions.h"
#include "platform/dialogs.h"
#include "platform/errorguard.h"
#include "platform/filenames.h"
#include "platform/fileops.h"
#include "platform/registry.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

TmainFrm::TmainFrm(TMainServices services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)) {
    setObjectName(QStringLiteral("mainFrm"));
    setWindowTitle(QStringLiteral("Tarvisco Folianto"));
    // A fixed border with the system menu and the minimize button, no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    buildLayout();
    HoldWholeValues(this);
    m_viewsAtPause = new QTimer(this);
    m_viewsAtPause->setSingleShot(true);
    m_viewsAtPause->setInterval(PauseBeforeViews);
    connect(m_viewsAtPause, &QTimer::timeout, this, [this] { guarded([this] { UpdateViews(); }); });
    buildActions();
    buildMenus();
    setFixedSize(DesignSize(true));
    ShowBookEditor(false);

    qApp->installEventFilter(this);
    connect(lbBooks, &QListWidget::itemSelectionChanged, this, [this] {
        m_listSelectionChanged = true;
        guarded([this] { lbBooksClick(); });
    });
    // A click on the item that is already selected opens it too (after a failed write-back
    // or load this tries again); a click that changed the selection has opened it already.
    connect(lbBooks, &QListWidget::itemClicked, this, [this] {
        if (!m_listSelectionChanged)
            guarded([this] { lbBooksClick(); });
    });
    connect(MainPageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0)
            guarded([this] { TabSheet1Show(); });
    });
    LinkLabel1->OnLinkClick = [this](TLinkLabel* s, const QString& l, TSysLinkType t) {
        guarded([&] { LinkLabelClick(s, l, int(t)); });
    };
    LinkLabel2->OnLinkClick = [this](TLinkLabel* s, const QString& l, TSysLinkType t) {
        guarded([&] { LinkLabel2LinkClick(s, l, int(t)); });
    };
    LinkLabel4->OnLinkClick = LinkLabel2->OnLinkClick;
    LinkLabel3->OnLinkClick = [this](TLinkLabel* s, const QString& l, TSysLinkType t) {
        guarded([&] { LinkLabel3LinkClick(s, l, int(t)); });
    };
    connect(eDirButton, &QAction::triggered, this,
            [this] { guarded([this] { eDirRightButtonClick(); }); });
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { guarded([this] { UpdateActions(); }); });

    guarded([this] { FormCreate(); });
    // The report window comes right after the main window, hidden until the first report.
    outputFrm = new ToutputFrm(m_services.dialogs, m_services.clipboard, this);
}

TmainFrm::~TmainFrm() {
    qApp->removeEventFilter(this);
    FormDestroy();
}

void TmainFrm::guarded(const std::function<void()>& body) {
    RunGuarded(m_services.dialogs, body);
}

void TmainFrm::FormCreate() {
    CreateNamedMutex(QStringLiteral("Tarvisco Folianto"));
    FLoadingBook = false;
    const QString documents =
        m_services.documentsDir.isEmpty() ? DocumentsFolder() : m_services.documentsDir;
    FCatalogueDir = IncludeTrailingPathDelimiter(documents);
    FBookFile.clear();
    FReportLines.clear();

    TStoredSettings s;
    {
        TRegistry reg(m_services.registry);
        const QStringList errors =
            ReadRegistrySettings(reg, BuiltInSettingsDefaults(FCatalogueDir), s);
        for (const QString& message : errors)
            m_services.dialogs.ShowError(ErrorBoxCaption(), message);
    }
    const QString setAside = m_services.registry.TakeSetAsideFile();
    if (!setAside.isEmpty())
        m_services.dialogs.MessageBox(windowTitle(), DamagedRegistryNotice(setAside),
                                      TMsgIcon::Warning, TMsgButtons::Ok);
    FSettings = s.Formatting;
    Statusbar = s.Statusbar;
    ShowHints = s.Tooltips;
    FCatalogueDir = s.CatalogueDir;
    FStoredFormat = s.StoredFormat;
    FSynonyms = s.Synonyms;

    eFormat->clear();
    eFormat->addItems(s.Formats);
    if (!FStoredFormat.isEmpty())
        eFormat->setEditText(FStoredFormat);
    else if (eFormat->count() > 0)
        eFormat->setEditText(eFormat->itemText(0));
    else
        eFormat->setEditText(QString());
    SetMemoLines(teDataLinks, s.RefLinks);

    FMainIcon = QPixmap(QStringLiteral(":/folianto/mainicon.png"));
    if (!FMainIcon.isNull()) {
        FMainIcon = FMainIcon.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        bkImg->setPixmap(FMainIcon);
        setWindowIcon(QIcon(FMainIcon));
    }

    LoadCatalogue();
}

void TmainFrm::FormShow() {
    if (!Statusbar)
        aStatusExecute();
    // What follows may show an error box (a faulty stored format, a book that cannot be
    // read); it waits until the window has been drawn, so that the box stands over it.
    m_awaitingFirstPaint = true;
}

void TmainFrm::OpenCommandLineBook() {
    const QStringList& args = m_services.arguments;
    if (args.isEmpty())
        return;
    const QString a = args.first();
    const QString name = ExtractFileName(a);
    if (!FileExists(a) || !name.endsWith(QLatin1String(".book"), Qt::CaseInsensitive))
        return;
    FCatalogueDir = ExtractFilePath(ExpandFileName(a));
    LoadCatalogue();
    // The book of that very name, or else one whose name differs in letter case only; the
    // list shows names as FileNameForDisplay does.
    const qsizetype i = IndexOfListedName(ListedNames(FEntries), ListedNameOfFile(name));
    if (i >= 0) {
        SelectBook(int(i));
        lbBooksClick();
        return;
    }
    m_services.dialogs.MessageBox(
        windowTitle(),
        QStringLiteral("The *.book file that was passed as command-line argument was found in "
                       "the file system, but could not be found in the catalogue list box, "
                       "which was highly unexpected."),
        TMsgIcon::Error, TMsgButtons::Ok);
}

bool TmainFrm::FormClose() {
    if (!WriteBackBeforeClosing())
        return false;
    TStoredSettings s;
    s.Formatting = FSettings;
    s.Statusbar = !StatusBar->isHidden();
    s.Tooltips = ShowHints;
    s.CatalogueDir = FCatalogueDir;
    s.StoredFormat = eFormat->currentText();
    for (int i = 0; i < eFormat->count(); ++i)
        s.Formats.append(eFormat->itemText(i));
    s.RefLinks = MemoLines(teDataLinks);
    s.Synonyms = FSynonyms;
    TRegistry reg(m_services.registry);
    WriteRegistrySettings(reg, s);
    return true;
}

void TmainFrm::FormDestroy() {
    if (m_destroyed)
        return;
    m_destroyed = true;
    FSynonyms.Paperback.clear();
    FSynonyms.Hardcover.clear();
    FSynonyms.EBook.clear();
    FReportLines.clear();
}

void TmainFrm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    // The first place is asked for before the window is mapped, so that a window manager
    // meets it with its own size and place.
    PlaceOnScreen();
    ApplyPlacement();
    // A panel that comes or goes changes the room the window has, on whichever screen the
    // window is.
    const auto followScreen = [this](QScreen* sc) {
        disconnect(m_screenArea);
        if (sc)
            m_screenArea = connect(sc, &QScreen::availableGeometryChanged, this,
                                   [this] { guarded([this] { PlaceOnScreen(); }); });
    };
    followScreen(screen());
    connect(windowHandle(), &QWindow::screenChanged, this, followScreen);
    guarded([this] { FormShow(); });
}

void TmainFrm::firstShowAfterPainting() {
    guarded([this] { OpenCommandLineBook(); });
    if (MainPageControl->currentIndex() == 0)
        guarded([this] { TabSheet1Show(); });
    m_firstShowDone = true;
}

void TmainFrm::closeEvent(QCloseEvent* e) {
    bool closed = false;
    guarded([&] { closed = FormClose(); });
    if (closed)
        e->accept();
    else
        e->ignore();
}

// --- Hints ---

QString TmainFrm::hintOf(QWidget* w) const {
    for (; w; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty())
            return w->toolTip();
        if (w->isWindow())
            break;
    }
    return QString();
}

void TmainFrm::ApplicationEvents1Hint(const QString& hint) {
    StatusPanel1->setText(hint);
}

bool TmainFrm::event(QEvent* e) {
    if (e->type() == QEvent::Paint && m_awaitingFirstPaint) {
        // Queued, so that it runs once this drawing has reached the screen.
        m_awaitingFirstPaint = false;
        QMetaObject::invokeMethod(this, &TmainFrm::firstShowAfterPainting, Qt::QueuedConnection);
    }
    // A highlighted menu item reports its hint; it goes to the hint panel, never over the
    // whole bar.
    if (e->type() == QEvent::StatusTip) {
        ApplicationEvents1Hint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

bool TmainFrm::isActionShortcut(const QKeyEvent* k) const {
    const QKeySequence typed(k->keyCombination());
    for (const TAction* a : ActionList)
        if (!a->shortcut().isEmpty() && a->isEnabled() &&
            a->shortcut().matches(typed) == QKeySequence::ExactMatch)
            return true;
    return false;
}

bool TmainFrm::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
        // The window system reports the window's geometry and its frame: its own first place,
        // a window manager's framing (one that starts after the window was shown reports its
        // state and exposes it instead), late reports of places asked for, the user's moves.
        if (m_shown && watched == windowHandle())
            guarded([this] { PlaceOnScreen(); });
        break;
    case QEvent::LayoutRequest:
        // The content's least size has changed (a book opened or closed): the window fits it
        // again, a scroll bar beside it where it no longer fits.
        if (m_shown && watched == ClientArea->widget() &&
            ClientArea->widget()->minimumSizeHint() != m_placedLeast)
            guarded([this] { PlaceOnScreen(); });
        break;
    case QEvent::ToolTip:
        if (!ShowHints)
            return true; // popup hints are off everywhere
        if (w && !w->toolTip().isEmpty() && w->window() == this) {
            // A popup hint stays up for a minute.
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), w->toolTip(), w, QRect(),
                               60000);
            return true;
        }
        break;
    case QEvent::ShortcutOverride:
        // An edit would take some of the window's shortcuts as its own editing keys (Ctrl+E
        // as end of line on X11); the window's commands come first, as everywhere else.
        if (w && w->window() == this && isActionShortcut(static_cast<QKeyEvent*>(e)))
            return true; // left unaccepted, so the shortcut runs
        break;
    case QEvent::Enter:
        if (w && w->window() == this)
            ApplicationEvents1Hint(hintOf(w));
        break;
    case QEvent::Leave:
        if (w && w->window() == this) {
            QWidget* under = QApplication::widgetAt(QCursor::pos());
            ApplicationEvents1Hint(under && under->window() == this ? hintOf(under) : QString());
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == lbBooks->viewport())
            m_listSelectionChanged = false;
        break;
    case QEvent::KeyPress:
        if (watched == lbBooks) {
            auto* k = static_cast<QKeyEvent*>(e);
            guarded([&] { lbBooksKeyDown(k->key(), k->modifiers()); });
        } else if (watched == eDir) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                guarded([&] { eDirKeyDown(k->key(), k->modifiers()); });
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, e);
}

// --- The book list and the editor ---

QString TmainFrm::BookFileOfRow(int row) const {
    return BookFileOfEntry(FCatalogueDir, FEntries[size_t(row)]);
}

int TmainFrm::SelectedRow() const {
    const int row = lbBooks->currentRow();
    return row >= 0 && row < int(FEntries.size()) && lbBooks->item(row)->isSelected() ? row : -1;
}

void TmainFrm::SelectBook(int row) {
    const QSignalBlocker block(lbBooks);
    lbBooks->setCurrentRow(row);
    lbBooks->viewport()->update();
}

void TmainFrm::lbBooksClick() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QString p = BookFileOfRow(row);
    // Names that differ in letter case are two books on this file system.
    if (SameFileName(p, FBookFile))
        return;
    try {
        WriteBackOpenBook();
        LoadBookFile(p);
    } catch (...) {
        // The editor still holds the open book, so the list shows that one again: a command
        // on the list's book never acts on a book other than the one being edited.
        if (!FBookFile.isEmpty())
            SelectBook(RowOfBookFile(FBookFile));
        throw;
    }
}

int TmainFrm::RowOfBookFile(const QString& path) const {
    for (int row = 0; row < int(FEntries.size()); ++row)
        if (SameFileName(BookFileOfRow(row), path))
            return row;
    return -1;
}

void TmainFrm::lbBooksKeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Delete)
        aDelItem->Execute();
}

void TmainFrm::ItemPropChange() {
    if (FLoadingBook)
        return;
    // Views of very long values are laid out again once the typing pauses.
    const qsizetype shown =
        reDataLinks->document()->characterCount() + reRefPreview->document()->characterCount();
    if (ViewsWaitForAPause(shown)) {
        m_viewsAtPause->start();
        return;
    }
    UpdateViews();
}

void TmainFrm::UpdateViews() {
    m_viewsAtPause->stop();
    UpdateDatabaseLinks();
    UpdateReferencePreview();
}

void TmainFrm::TabSheet1Show() {
    UpdateViews();
}

void TmainFrm::cbIsTranslationClick() {
    const bool on = cbIsTranslation->isChecked();
    eOriginalLanguage->setEnabled(on);
    eOriginalTitle->setEnabled(on);
    eTranslator->setEnabled(on);
    ItemPropChange();
}

void TmainFrm::ShowBookEditor(bool visible) {
    gpCataloguingData->setVisible(visible);
    pcMoreProperties->setVisible(visible);
    bkImg->setVisible(!visible);
}

void TmainFrm::BeginLoadBook() {
    FLoadingBook = true;
}

void TmainFrm::EndLoadBook() {
    FLoadingBook = false;
    UpdateViews(); // a book opened is shown at once, however long the last one's values
}

int TmainFrm::StatusBarHeight() const {
    return StatusBar->sizeHint().height();
}

QSize TmainFrm::DesignSize(bool withStatusBar) const {
    return QSize(ClientWidth, MainMenu1->sizeHint().height() + ClientHeight -
                                  (withStatusBar ? 0 : StatusBarHeight()));
}

TWindowNeeds TmainFrm::WindowNeeds() const {
    // The menu bar and the status bar around the content take their height at any size.
    const int bars =
        MainMenu1->sizeHint().height() + (StatusBar->isHidden() ? 0 : StatusBarHeight());
    return TWindowNeeds{DesignSize(!StatusBar->isHidden()),
                        ClientArea->widget()->minimumSizeHint() + QSize(0, bars),
                        QSize(ClientArea->verticalScrollBar()->sizeHint().width(),
                              ClientArea->horizontalScrollBar()->sizeHint().height()),
                        screen() ? screen()->devicePixelRatio() : 1.0};
}

void TmainFrm::PlaceOnScreen() {
    QScreen* sc = screen();
    QWindow* handle = windowHandle();
    if (!isVisible() || !sc || !handle) {
        setFixedSize(DesignSize(!StatusBar->isHidden()));
        return;
    }
    m_placedLeast = ClientArea->widget()->minimumSizeHint();
    // The placement reckons from the screen's top-left, where logical and device pixels meet.
    const QPoint origin = sc->geometry().topLeft();
    const TWindowReport report{handle->geometry().translated(-origin), handle->frameMargins(),
                               sc->availableGeometry().translated(-origin)};
    m_pendingPlace = PlaceWindow(m_placement, report, WindowNeeds());
    if (m_pendingPlace)
        m_pendingPlace->translate(origin);
    // Asked for once the window has taken in the report that is being delivered, so that its
    // own geometry is the reported one; later reports before then replace the request.
    if (m_pendingPlace && !m_placeQueued) {
        m_placeQueued = true;
        QMetaObject::invokeMethod(
            this, [this] { guarded([this] { ApplyPlacement(); }); }, Qt::QueuedConnection);
    }
}

void TmainFrm::ApplyPlacement() {
    m_placeQueued = false;
    if (!m_pendingPlace)
        return;
    const QRect window = *m_pendingPlace;
    m_pendingPlace.reset();
    setFixedSize(window.size());
    setGeometry(window);
    // The window's handle is asked too: the widget leaves out a place it takes for the one it
    // has, and the first place must reach the window manager before the window is mapped.
    windowHandle()->setGeometry(window);
}
