// The controls of the main window and where they sit.
#include "mainwin.h"

#include "app/booklist.h"
#include "app/boxtext.h"
#include "app/formatlegend.h"
#include "app/fullrichedit.h"
#include "app/linklabel.h"
#include "app/longtext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and hands back the same pointer, so a widget is created, named and stored
// in one expression.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The buddy lets the label's & access key move focus to the edit. A label with a buddy is named
// after it, so eAuthor's label becomes "eAuthorLabel"; one without a buddy gets no name set here.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    if (buddy)
        l->setObjectName(buddy->objectName() + QStringLiteral("Label"));
    return l;
}

} // namespace

// Only the tooltip is set here; every hint of the window goes through this method.
void TmainFrm::setHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
}

// Adds a caption in column col and the edit in col + 1 across span columns of row. An empty hint
// leaves the edit without a tooltip, as for eSubTitle.
QLineEdit* TmainFrm::labeledEdit(QWidget* parent, const char* name, const QString& label,
                                 const QString& hint, QGridLayout* grid, int row, int col,
                                 int span) {
    auto* e = named(new QLineEdit(parent), name);
    if (!hint.isEmpty())
        setHint(e, hint);
    grid->addWidget(caption(label, e, parent), row, col);
    grid->addWidget(e, row, col + 1, 1, span);
    // textChanged, unlike textEdited, also fires when the program sets the text, so
    // SetEditorValues runs ItemPropChange once for each field whose text it changes. Each call
    // goes through guarded.
    connect(e, &QLineEdit::textChanged, this, [this] { guarded([this] { ItemPropChange(); }); });
    return e;
}

// Builds the left column with the folder edit and book list, the three-page tab control beside it,
// the scroll area that holds both, and the status bar. buildMenus later uses lbBooks and the
// generate button made here.
void TmainFrm::buildLayout() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto* h = new QHBoxLayout(central);
    h->setContentsMargins(6, 6, 6, 4);

    auto* left = new QVBoxLayout;
    eDir = named(new QLineEdit(central), "eDir");
    setHint(eDir, QStringLiteral("Displays the folder in which to save the book entries."));
    // The folder icon sits inside the edit at its right end; eDirButton is the QAction Qt returns
    // for it.
    eDirButton =
        eDir->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    eDirButton->setObjectName(QStringLiteral("eDirButton"));
    left->addWidget(eDir);
    lbBooks = named(new TBookList(central), "lbBooks");
    setHint(lbBooks, QStringLiteral("Lists all books in the catalogue."));
    lbBooks->setUniformItemSizes(true); // one line per book: a long catalogue lays out fast
    // Makes the list emit customContextMenuRequested, which buildMenus connects to the book popup.
    lbBooks->setContextMenuPolicy(Qt::CustomContextMenu);
    left->addWidget(lbBooks, 1);
    auto* leftBox = new QWidget(central);
    leftBox->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    // The left column keeps 232 pixels whatever the window width; the tab control takes the rest
    // through stretch 1.
    leftBox->setFixedWidth(232);
    h->addWidget(leftBox);

    MainPageControl = named(new QTabWidget(central), "MainPageControl");
    TabSheet1 = named(buildItemPage(), "TabSheet1");
    TabSheet2 = named(buildReportPage(), "TabSheet2");
    TabSheet3 = named(buildLinksPage(), "TabSheet3");
    MainPageControl->addTab(TabSheet1, QStringLiteral("Item Properties"));
    MainPageControl->addTab(TabSheet2, QStringLiteral("Generate Report"));
    MainPageControl->addTab(TabSheet3, QStringLiteral("Database Links"));
    // Item Properties is the first page shown.
    MainPageControl->setCurrentIndex(0);
    h->addWidget(MainPageControl, 1);
    // Where the screen has room for the designed window the area shows the content whole, as
    // if it were not there; on a smaller screen the content is laid out smaller, down to the
    // least size its controls take, and scrolls below that.
    ClientArea = named(new QScrollArea(this), "ClientArea");
    ClientArea->setFrameShape(QFrame::NoFrame);
    ClientArea->setFocusPolicy(Qt::NoFocus);
    // With the widget resizable, the content follows the area's size and scrolls only when the
    // area is smaller than the content's minimum size.
    ClientArea->setWidgetResizable(true);
    ClientArea->setWidget(central);
    setCentralWidget(ClientArea);
    // A control reached from the keyboard (an access key, Tab) is scrolled into view; one
    // clicked is in view already.
    connect(qApp, &QApplication::focusChanged, ClientArea, [this](QWidget*, QWidget* now) {
        // No mouse button down means focus came from the keyboard; focus outside the content, as
        // in a menu or a dialog, is left alone.
        if (now && QApplication::mouseButtons() == Qt::NoButton &&
            ClientArea->widget()->isAncestorOf(now))
            ClientArea->ensureWidgetVisible(now);
    });

    StatusBar = named(new QStatusBar(this), "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    StatusPanel0 = named(new QLabel(StatusBar), "StatusPanel0");
    // The first panel has a fixed 216 pixels and shows the book count that LoadCatalogue writes;
    // the second takes the remaining width but never less than 50.
    StatusPanel0->setFixedWidth(216);
    StatusPanel1 = named(new QLabel(StatusBar), "StatusPanel1");
    StatusPanel1->setMinimumWidth(50);
    StatusBar->addWidget(StatusPanel0);
    StatusBar->addWidget(StatusPanel1, 1);
    setStatusBar(StatusBar);
}

// Builds the Item Properties page. An editor column holds the book picture, the cataloguing group
// and two more tabs; beside it a column holds the database links and reference preview, in widths
// of 3 to 2.
QWidget* TmainFrm::buildItemPage() {
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);

    // The editor column: the icon while no book is open, the two panels while one is.
    auto* editor = new QVBoxLayout;
    bkImg = named(new QLabel(page), "bkImg");
    bkImg->setAlignment(Qt::AlignCenter);
    // Expanding, and with stretch 1 in the column, the picture fills the column's spare height.
    bkImg->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editor->addWidget(bkImg, 1);

    gpCataloguingData =
        named(new QGroupBox(QStringLiteral("Cataloguing Data"), page), "gpCataloguingData");
    auto* g = new QGridLayout(gpCataloguingData);
    QWidget* cg = gpCataloguingData;
    // Grid columns are caption, edit, second caption, second edit. A span of 3 runs from column 1
    // to 3, so a full-width field covers both edit columns.
    eAuthor = labeledEdit(cg, "eAuthor", QStringLiteral("&Author:"),
                          QStringLiteral("The author(s) of the book."), g, 0, 0, 3);
    eYearWritten =
        labeledEdit(cg, "eYearWritten", QStringLiteral("&Year written:"),
                    QStringLiteral("The year the book was written by the author(s)."), g, 1, 0);
    eTitle = labeledEdit(
        cg, "eTitle", QStringLiteral("&Title:"),
        QStringLiteral(
            "The title of the book (the translated title if the work is a translation)."),
        g, 2, 0, 3);
    eSubTitle = labeledEdit(cg, "eSubTitle", QStringLiteral("&Subtitle:"), QString(), g, 3, 0, 3);
    eEdition = labeledEdit(cg, "eEdition", QStringLiteral("&Edition:"),
                           QStringLiteral("The edition of the book (e.g., \"Second Edition\")"), g,
                           4, 0, 3);
    eSeries = labeledEdit(cg, "eSeries", QStringLiteral("Series:"),
                          QStringLiteral("The (publisher's) series of books that this book "
                                         "belongs to."),
                          g, 5, 0);
    // Row 5 holds two fields: Series in columns 0 and 1, Pos. in columns 2 and 3.
    eSeriesPos = labeledEdit(cg, "eSeriesPos", QStringLiteral("Pos.:"),
                             QStringLiteral("The position of this book in the series."), g, 5, 2);
    ePublisher = labeledEdit(cg, "ePublisher", QStringLiteral("&Publisher:"),
                             QStringLiteral("The publisher of the book."), g, 6, 0, 3);
    ePrintedWhere = labeledEdit(cg, "ePrintedWhere", QStringLiteral("P&rinted (top.):"),
                                QStringLiteral("The place where the book was printed."), g, 7, 0);
    eYearPrinted = labeledEdit(cg, "eYearPrinted", QStringLiteral("Year pri&nted:"),
                               QStringLiteral("The year the book was printed."), g, 7, 2);
    eISBN = labeledEdit(cg, "eISBN", QStringLiteral("&ISBN:"),
                        QStringLiteral("The International Standard Book Number (ISBN) of the "
                                       "book. Please enter ISBN-10 or ISBN-13 with hyphens."),
                        g, 8, 0, 3);
    LinkLabel3 = named(new TLinkLabel(cg), "LinkLabel3");
    LinkLabel3->SetCaption(QStringLiteral("<a id=\"help\">Help on names</a>"));
    // The link spans row 9 across all four columns, aligned right below the ISBN.
    g->addWidget(LinkLabel3, 9, 0, 1, 4, Qt::AlignRight);
    // The first edit column gets three parts of the spare width and the second one part, so Series
    // grows three times as much as Pos.
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 1);
    editor->addWidget(gpCataloguingData);

    pcMoreProperties = named(new QTabWidget(page), "pcMoreProperties");
    TabSheet4 = named(new QWidget, "TabSheet4");
    auto* ga = new QGridLayout(TabSheet4);
    eNumPages = labeledEdit(TabSheet4, "eNumPages", QStringLiteral("N&um. Pages:"),
                            QStringLiteral("The number of pages in the book."), ga, 0, 0);
    eCategory = labeledEdit(TabSheet4, "eCategory", QStringLiteral("Cate&gory:"),
                            QStringLiteral("The category of the book."), ga, 0, 2);
    mComments = named(new QPlainTextEdit(TabSheet4), "mComments");
    setHint(mComments, QStringLiteral("Free-text comments about the book."));
    mComments->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the comments for the next control instead of typing a tab character; the height
    // stays 64 pixels.
    mComments->setTabChangesFocus(true);
    mComments->setFixedHeight(64);
    KeepLayoutFitted(mComments);
    ga->addWidget(caption(QStringLiteral("&Comments:"), mComments, TabSheet4), 1, 0, Qt::AlignTop);
    ga->addWidget(mComments, 1, 1, 1, 3);
    // The comments take part in change tracking like the line edits.
    connect(mComments, &QPlainTextEdit::textChanged, this,
            [this] { guarded([this] { ItemPropChange(); }); });
    eBookType =
        labeledEdit(TabSheet4, "eBookType", QStringLiteral("B&ook Type:"),
                    QStringLiteral("The type of the book (e.g., PhD thesis)."), ga, 2, 0, 3);
    eBinding = labeledEdit(
        TabSheet4, "eBinding", QStringLiteral("&Binding:"),
        QStringLiteral("The binding of the physical book (e.g., hardcover or paperback)."), ga, 3,
        0, 3);
    eLevel = labeledEdit(
        TabSheet4, "eLevel", QStringLiteral("&Level:"),
        QStringLiteral("The level of the work (e.g., popular, undergraduate, or graduate)."), ga, 4,
        0, 3);
    eRating = labeledEdit(TabSheet4, "eRating", QStringLiteral("Rating:"),
                          QStringLiteral("The rating of the book (e.g. five stars)."), ga, 5, 0, 3);
    ga->setColumnStretch(1, 1);
    ga->setColumnStretch(3, 2);
    ga->setRowStretch(6, 1);

    TabSheet5 = named(new QWidget, "TabSheet5");
    auto* gl = new QGridLayout(TabSheet5);
    cbIsTranslation = named(new QCheckBox(QStringLiteral("This &work is a translation"), TabSheet5),
                            "cbIsTranslation");
    setHint(cbIsTranslation, QStringLiteral("Check this box if the work is a translation."));
    gl->addWidget(cbIsTranslation, 0, 1);
    // toggled fires only when the checked state changes, whether from a click or from setChecked.
    connect(cbIsTranslation, &QCheckBox::toggled, this,
            [this] { guarded([this] { cbIsTranslationClick(); }); });
    eLanguage = labeledEdit(TabSheet5, "eLanguage", QStringLiteral("&Language:"),
                            QStringLiteral("The language of the book."), gl, 1, 0);
    eOriginalLanguage =
        labeledEdit(TabSheet5, "eOriginalLanguage", QStringLiteral("&Original Lang.:"),
                    QStringLiteral("The original language of the book."), gl, 2, 0);
    eTranslator = labeledEdit(TabSheet5, "eTranslator", QStringLiteral("Tran&slator:"),
                              QStringLiteral("The name of the translator(s) of the original work."),
                              gl, 3, 0);
    eOriginalTitle = labeledEdit(TabSheet5, "eOriginalTitle", QStringLiteral("Ori&ginal Title:"),
                                 QStringLiteral("The original title of the work."), gl, 4, 0);
    ePrice = labeledEdit(TabSheet5, "ePrice", QStringLiteral("Pri&ce:"),
                         QStringLiteral("The price of the physical book."), gl, 5, 0);
    LinkLabel2 = named(new TLinkLabel(TabSheet5), "LinkLabel2");
    LinkLabel2->SetCaption(QStringLiteral("<a id=\"help\">How do I specify a BCP 47 code?</a>"));
    gl->addWidget(LinkLabel2, 6, 1, Qt::AlignRight);
    gl->setRowStretch(7, 1);
    gl->setColumnStretch(1, 1);
    // The three translation fields start disabled, matching the unchecked box.
    eOriginalLanguage->setEnabled(false);
    eTranslator->setEnabled(false);
    eOriginalTitle->setEnabled(false);

    pcMoreProperties->addTab(TabSheet4, QStringLiteral("Additional Details"));
    pcMoreProperties->addTab(TabSheet5, QStringLiteral("Language"));
    editor->addWidget(pcMoreProperties);

    // Digits only, as typed; text set by the program is not checked.
    for (QLineEdit* e : {eSeriesPos, eNumPages})
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));

    auto* views = new QVBoxLayout;
    gbDatabaseLinks =
        named(new QGroupBox(QStringLiteral("Database Links"), page), "gbDatabaseLinks");
    auto* vl = new QVBoxLayout(gbDatabaseLinks);
    reDataLinks = named(new TFullRichEdit(m_services.dialogs, gbDatabaseLinks), "reDataLinks");
    reDataLinks->setReadOnly(true);
    reDataLinks->setFrameShape(QFrame::NoFrame);
    reDataLinks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the vertical scroll bar always shown, the text width stays the same as the list grows
    // past the view; horizontal scrolling is off.
    reDataLinks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only plain text is accepted from paste and drop.
    reDataLinks->setAcceptRichText(false);
    reDataLinks->SetURLDetect(true);
    KeepLayoutFitted(reDataLinks);
    reDataLinks->StartBrowser = true;
    reDataLinks->Shell = &m_services.shell;
    setHint(reDataLinks, QStringLiteral("Links to on-line databases."));
    vl->addWidget(reDataLinks);
    views->addWidget(gbDatabaseLinks, 1);

    GroupBox1 = named(new QGroupBox(QStringLiteral("Reference Preview"), page), "GroupBox1");
    auto* vp = new QVBoxLayout(GroupBox1);
    reRefPreview = named(new QTextEdit(GroupBox1), "reRefPreview");
    reRefPreview->setReadOnly(true);
    reRefPreview->setAcceptRichText(false);
    KeepLayoutFitted(reRefPreview);
    setHint(reRefPreview, QStringLiteral("Item reference preview."));
    vp->addWidget(reRefPreview);
    views->addWidget(GroupBox1, 1);

    h->addLayout(editor, 3);
    h->addLayout(views, 2);
    return page;
}

// Builds the Generate Report page: the data selection, the reference format with its legend, the
// report's text around items and around the report with the microdata and language options, and
// the generate button at the bottom right.
QWidget* TmainFrm::buildReportPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    RadioGroup1 = named(new QGroupBox(QStringLiteral("Data Selection"), page), "RadioGroup1");
    auto* rv = new QVBoxLayout(RadioGroup1);
    rbSelectedItem =
        named(new QRadioButton(QStringLiteral("&Selected item"), RadioGroup1), "rbSelectedItem");
    rbAllItems = named(new QRadioButton(QStringLiteral("A&ll items"), RadioGroup1), "rbAllItems");
    rv->addWidget(rbSelectedItem);
    rv->addWidget(rbAllItems);
    // All items is the starting choice.
    rbAllItems->setChecked(true);
    v->addWidget(RadioGroup1);

    auto* gf = named(new QGroupBox(QStringLiteral("Reference Format"), page), "gbReferenceFormat");
    auto* fl = new QGridLayout(gf);
    eFormat = named(new QComboBox(gf), "eFormat");
    eFormat->setEditable(true);
    // Typed text never becomes a new item and nothing is completed. The item list changes only
    // through the format manager, which replaces the items and keeps the typed text.
    eFormat->setInsertPolicy(QComboBox::NoInsert);
    eFormat->setCompleter(nullptr);
    eFormat->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fl->addWidget(caption(QStringLiteral("F&ormat:"), eFormat, gf), 0, 0);
    fl->addWidget(eFormat, 0, 1);
    mFormatLegend = named(new QPlainTextEdit(gf), "mFormatLegend");
    mFormatLegend->setReadOnly(true);
    mFormatLegend->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab in the legend advances to the next 64-pixel stop; lines do not wrap.
    mFormatLegend->setTabStopDistance(64);
    SetMemoLines(mFormatLegend, FormatLegendLines());
    fl->addWidget(caption(QStringLiteral("Legend:"), mFormatLegend, gf), 1, 0, Qt::AlignTop);
    fl->addWidget(mFormatLegend, 1, 1);
    LinkLabel1 = named(new TLinkLabel(gf), "LinkLabel1");
    LinkLabel1->SetCaption(
        QStringLiteral("<a id=\"help\">Learn about more formatting options.</a>"));
    fl->addWidget(LinkLabel1, 2, 1, Qt::AlignRight);
    fl->setColumnStretch(1, 1);
    v->addWidget(gf, 1);

    auto* gr = named(new QGroupBox(QStringLiteral("Report Format"), page), "gbReportFormat");
    auto* rl = new QGridLayout(gr);
    // Makes a named edit with starting text, with its caption in column 0 and the edit in column 1
    // of the given row.
    auto edit = [&](const char* name, const QString& label, const QString& text, int row) {
        auto* e = named(new QLineEdit(text, gr), name);
        rl->addWidget(caption(label, e, gr), row, 0);
        rl->addWidget(e, row, 1);
        return e;
    };
    // The starting texts wrap each item in <li>...</li> and the report in <ul>...</ul>.
    eBeforeItem = edit("eBeforeItem", QStringLiteral("&Before item:"), QStringLiteral("<li>"), 0);
    StaticText1 = named(new QLabel(QStringLiteral("%ID is the book file name"), gr), "StaticText1");
    rl->addWidget(StaticText1, 0, 2);
    eAfterItem = edit("eAfterItem", QStringLiteral("&After item:"), QStringLiteral("</li>"), 1);
    eBeforeReport =
        edit("eBeforeReport", QStringLiteral("B&efore report:"), QStringLiteral("<ul>"), 2);
    eAfterReport =
        edit("eAfterReport", QStringLiteral("A&fter report:"), QStringLiteral("</ul>"), 3);
    cbMicrodata = named(new QCheckBox(QStringLiteral("Include microdata (schema.org/Book)"), gr),
                        "cbMicrodata");
    rl->addWidget(cbMicrodata, 4, 1, 1, 2);
    // Runs cbMicrodataClick on every change, including when LoadCatalogue sets the box from
    // directory options.
    connect(cbMicrodata, &QCheckBox::toggled, this,
            [this] { guarded([this] { cbMicrodataClick(); }); });
    cbUseLangForTitle = named(new QCheckBox(QStringLiteral("Use book language for titles"), gr),
                              "cbUseLangForTitle");
    cbUseLangForTitle->setChecked(true);
    setHint(cbUseLangForTitle,
            QStringLiteral("If possible, use the BCP 47 language tag in the lang attribute of the "
                           "span elements containing the title, subtitle, edition, and series of "
                           "the book."));
    rl->addWidget(cbUseLangForTitle, 5, 1, 1, 2);
    eDefLang = named(new QLineEdit(gr), "eDefLang");
    setHint(eDefLang,
            QStringLiteral("If a particular book's language is the default language, its fields "
                           "will not be given the lang attribute. The parent of the Folianto "
                           "report must have the default language. "));
    // The caption spans columns 0 and 1 of row 6; the edit spans the same columns of row 7, with
    // its help link beside it in column 2.
    rl->addWidget(caption(QStringLiteral("Default language of the catalogue:"), eDefLang, gr), 6, 0,
                  1, 2);
    rl->addWidget(eDefLang, 7, 0, 1, 2);
    LinkLabel4 = named(new TLinkLabel(gr), "LinkLabel4");
    LinkLabel4->SetCaption(QStringLiteral("<a id=\"help\">How do I specify a BCP 47 code?</a>"));
    rl->addWidget(LinkLabel4, 7, 2);
    rl->setColumnStretch(1, 1);
    v->addWidget(gr);

    auto* bottom = new QHBoxLayout;
    // The stretch pushes the button to the right edge of the bottom row.
    bottom->addStretch(1);
    btnGenerate = named(new QToolButton(page), "btnGenerate");
    // MenuButtonPopup splits the button: its face runs the default action that buildMenus sets,
    // and the arrow opens the generate menu.
    btnGenerate->setPopupMode(QToolButton::MenuButtonPopup);
    btnGenerate->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnGenerate->setMinimumWidth(180);
    bottom->addWidget(btnGenerate);
    v->addLayout(bottom);
    return page;
}

// Builds the Database Links page: the editable link list that MakeRenderContext reads line by
// line, and a legend fixed at 280 pixels to its right.
QWidget* TmainFrm::buildLinksPage() {
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    teDataLinks = named(new QPlainTextEdit(page), "teDataLinks");
    // Long lines scroll sideways instead of wrapping.
    teDataLinks->setLineWrapMode(QPlainTextEdit::NoWrap);
    h->addWidget(teDataLinks, 1);
    mFormatLegend2 = named(new QPlainTextEdit(page), "mFormatLegend2");
    mFormatLegend2->setReadOnly(true);
    mFormatLegend2->setLineWrapMode(QPlainTextEdit::NoWrap);
    mFormatLegend2->setTabStopDistance(64);
    mFormatLegend2->setFixedWidth(280);
    SetMemoLines(mFormatLegend2, LinkFormatLegendLines());
    h->addWidget(mFormatLegend2);
    return page;
}
