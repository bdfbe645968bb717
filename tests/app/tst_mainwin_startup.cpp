// Start-up of the main window: controls, actions and menus, the first run, stored settings,
// the command-line argument, and what closing stores.
#include "mainwinfixture.h"

#include "app/boxtext.h"
#include "app/fullrichedit.h"
#include "app/registrysettings.h"
#include "formatting/bindingsynonyms.h"
#include "formatting/defaultformats.h"
#include "platform/filenames.h"
#include "platform/registry.h"

#include <QStandardPaths>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestMainWinStartup : public QObject {
    Q_OBJECT
private slots:
    // Test mode keeps QStandardPaths away from the user's real folders during these runs.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void editorControls_data();
    void editorControls();
    void actions_data();
    void actions();
    void menus();
    void firstRun();
    void storedSettings();
    void wrongTypedValuesFallBack();
    void closingStoresEverything();
    void closingFailureKeepsTheWindowOpen();
    void damagedRegistryIsSetAsideAndTold();
    void commandLineArgument_data();
    void commandLineArgument();
    void commandLineNotUtf8_data();
    void commandLineNotUtf8();
    void startUpErrorsComeOverTheDrawnWindow_data();
    void startUpErrorsComeOverTheDrawnWindow();
};

// One row per editor field: object name, label text with its '&' mnemonic, tooltip, and whether it
// starts enabled.
void TestMainWinStartup::editorControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    // enabled defaults to true. Only the three original-work fields pass false, so they start
    // disabled. eSubTitle has an empty tooltip.
    auto row = [](const char* n, const char* l, const char* h, bool en = true) {
        QTest::newRow(n) << QString::fromUtf8(n) << QString::fromUtf8(l) << QString::fromUtf8(h)
                         << en;
    };
    row("eAuthor", "&Author:", "The author(s) of the book.");
    row("eYearWritten", "&Year written:", "The year the book was written by the author(s).");
    row("eTitle",
        "&Title:", "The title of the book (the translated title if the work is a translation).");
    row("eSubTitle", "&Subtitle:", "");
    row("eEdition", "&Edition:", "The edition of the book (e.g., \"Second Edition\")");
    row("eSeries", "Series:", "The (publisher's) series of books that this book belongs to.");
    row("eSeriesPos", "Pos.:", "The position of this book in the series.");
    row("ePublisher", "&Publisher:", "The publisher of the book.");
    row("ePrintedWhere", "P&rinted (top.):", "The place where the book was printed.");
    row("eYearPrinted", "Year pri&nted:", "The year the book was printed.");
    row("eISBN", "&ISBN:",
        "The International Standard Book Number (ISBN) of the book. Please enter ISBN-10 or "
        "ISBN-13 with hyphens.");
    row("eNumPages", "N&um. Pages:", "The number of pages in the book.");
    row("eCategory", "Cate&gory:", "The category of the book.");
    row("eBookType", "B&ook Type:", "The type of the book (e.g., PhD thesis).");
    row("eBinding",
        "&Binding:", "The binding of the physical book (e.g., hardcover or paperback).");
    row("eLevel", "&Level:", "The level of the work (e.g., popular, undergraduate, or graduate).");
    row("eRating", "Rating:", "The rating of the book (e.g. five stars).");
    row("eLanguage", "&Language:", "The language of the book.");
    row("eOriginalLanguage", "&Original Lang.:", "The original language of the book.", false);
    row("eTranslator", "Tran&slator:", "The name of the translator(s) of the original work.",
        false);
    row("eOriginalTitle", "Ori&ginal Title:", "The original title of the work.", false);
    row("ePrice", "Pri&ce:", "The price of the physical book.");
}

void TestMainWinStartup::editorControls() {
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    TWindowFixture fx;
    auto w = fx.make();
    auto* e = w->findChild<QLineEdit*>(name);
    QVERIFY(e);
    QCOMPARE(e->toolTip(), hint);
    QCOMPARE(e->isEnabled(), enabled);
    // Each label is found by the field's name plus "Label". Its buddy must be the field, so the
    // label's mnemonic moves focus there.
    auto* l = w->findChild<QLabel*>(name + QStringLiteral("Label"));
    QVERIFY(l);
    QCOMPARE(l->text(), label);
    QCOMPARE(l->buddy(), e);
}

// An empty QKeySequence() means no shortcut. aExit is the only action with an empty category.
void TestMainWinStartup::actions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("category");
    auto row = [](const char* n, const char* c, QKeySequence k, const char* h, const char* cat) {
        QTest::newRow(n) << QString::fromUtf8(n) << QString::fromUtf8(c) << k
                         << QString::fromUtf8(h) << QString::fromUtf8(cat);
    };
    row("aNewItem", "New Book", QKeySequence(QStringLiteral("Ctrl+N")), "Creates a new book entry.",
        "Items");
    row("aDelItem", "Delete", QKeySequence(), "Deletes the selected book(s).", "Items");
    row("aExit", "Exit", QKeySequence(QStringLiteral("Alt+F4")), "Exits Folianto.", "");
    row("aStatus", "Status Bar", QKeySequence(), "Shows or hides the status bar.", "View");
    row("aAbout", "About", QKeySequence(), "Displays program information.", "Help");
    row("aGenClipbrd", "Generate to clipboard", QKeySequence(),
        "Generates the report and saves it to clipboard.", "Generate");
    row("aGenMemo", "Generate to memo", QKeySequence(),
        "Generates the report and displays it in a memo control.", "Generate");
    row("aGenFile", "Generate to file...", QKeySequence(),
        "Generates the report and saves it to a text file.", "Generate");
    row("aPrev", "Previous", QKeySequence(QStringLiteral("Alt+Left")),
        "Selects the previous book in the catalogue.", "Items");
    row("aNext", "Next", QKeySequence(QStringLiteral("Alt+Right")),
        "Selects the next book in the catalogue.", "Items");
    row("aSettings", "Settings...", QKeySequence(QStringLiteral("Ctrl+G")),
        "Displays the program settings.", "Settings");
    row("aManage", "Manage", QKeySequence(QStringLiteral("Ctrl+E")),
        "Opens the catalogue directory in Windows Explorer.", "Items");
    row("aRename", "Rename...", QKeySequence(), "Renames the selected catalogue file.", "Items");
    row("aDuplicate", "Duplicate...", QKeySequence(),
        "Duplicates the selected book, that is, creates a new book file with identical content.",
        "Items");
    row("aFormatMgr", "Formats...", QKeySequence(QStringLiteral("Ctrl+F")),
        "Displays the reference format manager.", "Settings");
    row("aDirOptions", "Directory-specific Options...", QKeySequence(QStringLiteral("Ctrl+D")),
        "Displays and edits options specific to the current directory.", "Settings");
    row("aCreateShelf", "Create Shelf...", QKeySequence(),
        "Creates a bookshelf file containing the books in the current directory.", "Items");
    row("aHints", "Popup Hints", QKeySequence(QStringLiteral("Ctrl+Shift+H")),
        "Shows or hides popup hints (tooltips).", "View");
    row("aUpgrade", "Upgrade Book Files", QKeySequence(),
        "Upgrades all book files in the current catalogue (directory) from version 1.0 ANSI to "
        "version 1.1 UTF-8 files.",
        "Items");
}

void TestMainWinStartup::actions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, hint);
    QFETCH(QString, category);
    TWindowFixture fx;
    auto w = fx.make();
    auto* a = w->findChild<TAction*>(name);
    QVERIFY(a);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut(), shortcut);
    QCOMPARE(a->Hint(), hint);
    // The hint serves both as Hint and as the status tip, so the two must match.
    QCOMPARE(a->statusTip(), hint);
    QCOMPARE(a->Category(), category);
}

// Separators become "-", so a menu's layout compares as a plain string list.
static QStringList captions(const QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions())
        out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Menus are taken by position in the menu bar, so reordering the top level changes which menu each
// check below applies to.
void TestMainWinStartup::menus() {
    TWindowFixture fx;
    auto w = fx.make();
    QStringList top;
    QList<QMenu*> menus;
    for (QAction* a : w->MainMenu1->actions()) {
        top.append(a->text());
        menus.append(a->menu());
    }
    QCOMPARE(top, (QStringList{"Books", "View", "Options", "Help"}));
    QCOMPARE(captions(menus[0]),
             (QStringList{"New Book", "Delete", "Rename...", "Duplicate...", "-", "Manage",
                          "Create Shelf...", "Upgrade Book Files", "-", "Previous", "Next", "-",
                          "Exit"}));
    QCOMPARE(captions(menus[1]), (QStringList{"Status Bar", "Popup Hints"}));
    QCOMPARE(captions(menus[2]),
             (QStringList{"Formats...", "Settings...", "-", "Directory-specific Options..."}));
    QCOMPARE(captions(menus[3]), QStringList{"About"});
    // The list's popup is a subset of the Books menu: Upgrade comes straight after a separator,
    // with no Manage or navigation entries.
    QCOMPARE(captions(w->ListPopup), (QStringList{"New Book", "Delete", "Rename...", "Duplicate...",
                                                  "-", "Upgrade Book Files"}));
    QCOMPARE(captions(w->btnGeneratePopup),
             (QStringList{"Generate to memo", "Generate to clipboard", "Generate to file..."}));
    // Memo is listed first in the generate popup and is also the button's default action.
    QCOMPARE(w->btnGenerate->defaultAction(), w->aGenMemo);
}

// A fresh fixture with no stored settings, and two books written as "b" then "A".
void TestMainWinStartup::firstRun() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("b"), "B", "Second");
    fx.writeBook(QStringLiteral("A"), "A", "First");
    auto w = fx.make();
    QVERIFY(fx.errors().isEmpty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Tarvisco Folianto"));
    QCOMPARE(w->width(), TmainFrm::ClientWidth);
    // The height is the menu bar's size hint plus the designed client height. Equal minimum and
    // maximum sizes with no maximize button keep it fixed.
    QCOMPARE(w->height(), w->MainMenu1->sizeHint().height() + TmainFrm::ClientHeight);
    QVERIFY(w->maximumSize() == w->minimumSize()); // a fixed border
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));

    QCOMPARE(w->FCatalogueDir, fx.catalogue);
    QCOMPARE(w->eDir->text(), fx.catalogue);
    QCOMPARE(w->lbBooks->count(), 2);
    // "A" is listed first although it was written second, so the list is not in creation order.
    // Row -1 means no book is selected at start.
    QCOMPARE(w->lbBooks->item(0)->text(), QStringLiteral("A"));
    QCOMPARE(w->lbBooks->currentRow(), -1);
    QCOMPARE(w->StatusPanel0->text(), QStringLiteral("2 book(s) in this catalogue."));
    QCOMPARE(w->StatusPanel0->width(), 216);

    QCOMPARE(w->FSettings.DashChar, QChar(0x2014));
    QVERIFY(!w->FSettings.DashSpaced && w->FSettings.EscapeHTML && w->Statusbar && w->ShowHints);
    QCOMPARE(w->FSettings.SubtitleSeparator, QStringLiteral(": "));
    // The format box is filled from the built-in formats, and the first of them is current.
    QCOMPARE(w->eFormat->count(), DefaultFormats().size());
    QCOMPARE(w->eFormat->currentText(), DefaultFormats().first());
    QCOMPARE(MemoLines(w->teDataLinks), DefaultDatabaseLinks());
    QCOMPARE(w->FSynonyms.EBook, DefaultEBookSynonyms());
    QCOMPARE(w->FSynonyms.Hardcover.size(), 2);
    QCOMPARE(w->FSynonyms.Paperback.size(), 2);

    // No book open: the icon, not the editor; the report options at their built-in values.
    QVERIFY(w->FBookFile.isEmpty());
    QVERIFY(w->gpCataloguingData->isHidden() && w->pcMoreProperties->isHidden());
    QVERIFY(!w->bkImg->isHidden());
    // With no book open, a 256 by 256 image takes the editor's place.
    QCOMPARE(w->bkImg->pixmap().size(), QSize(256, 256));
    QCOMPARE(w->MainPageControl->currentIndex(), 0);
    QCOMPARE(w->eBeforeItem->text(), QStringLiteral("<li>"));
    QCOMPARE(w->eAfterItem->text(), QStringLiteral("</li>"));
    QCOMPARE(w->eBeforeReport->text(), QStringLiteral("<ul>"));
    QCOMPARE(w->eAfterReport->text(), QStringLiteral("</ul>"));
    QVERIFY(!w->cbMicrodata->isChecked() && w->cbUseLangForTitle->isChecked());
    QVERIFY(w->rbAllItems->isChecked());
    QVERIFY(w->eDefLang->text().isEmpty());
    QVERIFY(w->reDataLinks->URLDetect() && w->reDataLinks->StartBrowser);
    QVERIFY(w->reDataLinks->isReadOnly() && w->reRefPreview->isReadOnly());
    // The first legend begins with tab-separated code and meaning pairs. The second legend ends
    // with the URL-encoding note and does not list %L.
    QVERIFY(w->mFormatLegend->toPlainText().startsWith(QStringLiteral("%A\tAuthor\n%Y\tYear")));
    QVERIFY(w->mFormatLegend2->toPlainText().endsWith(
        QStringLiteral("\n\nAll arguments will be URL-encoded.\n")));
    QVERIFY(!w->mFormatLegend2->toPlainText().contains(QStringLiteral("%L")));

    // Showing the window renders the empty book once: five links, an empty reference.
    TWindowFixture::show(*w);
    // On a screen with room for it: the designed size, centred, nothing scrolls.
    QCOMPARE(w->size(), QSize(TmainFrm::ClientWidth,
                              w->MainMenu1->sizeHint().height() + TmainFrm::ClientHeight));
    QCOMPARE(w->frameGeometry().center(), w->screen()->availableGeometry().center());
    QVERIFY(!w->ClientArea->verticalScrollBar()->isVisible());
    QVERIFY(!w->ClientArea->horizontalScrollBar()->isVisible());
    // Five blocks and five link ranges, one link per line of the built-in database links.
    QCOMPARE(w->reDataLinks->document()->blockCount(), 5);
    QVERIFY(w->reDataLinks->toPlainText().startsWith(QStringLiteral("http")));
    QCOMPARE(w->reDataLinks->LinkRanges().size(), 5);
    QVERIFY(!w->StatusBar->isHidden());
}

// Creates the Settings key before writing the value, so a fresh store has the key to hold it.
static void putSettings(TRegistryStore& store, const QString& name, const TRegValue& v) {
    store.CreateKey(RegistryKeys::Settings);
    store.WriteValue(RegistryKeys::Settings, name, v);
}

// Stored values override the built-in ones. The stored directory comes back with a trailing '/'
// appended.
void TestMainWinStartup::storedSettings() {
    TWindowFixture fx;
    QTemporaryDir other;
    putSettings(*fx.store, "Statusbar", TRegValue::FromDWord(0));
    putSettings(*fx.store, "Tooltips", TRegValue::FromDWord(0));
    putSettings(*fx.store, "Directory", TRegValue::FromString(other.path()));
    putSettings(*fx.store, "Format", TRegValue::FromString("%T"));
    // With the Formats key present but empty, the format box has no items, yet the stored format
    // "%T" still shows as its text.
    fx.store->CreateKey(RegistryKeys::Formats); // present and empty
    auto w = fx.make();
    QCOMPARE(w->FCatalogueDir, other.path() + u'/');
    QCOMPARE(w->eFormat->count(), 0);
    QCOMPARE(w->eFormat->currentText(), QStringLiteral("%T"));
    QVERIFY(!w->ShowHints);
    // The check state is compared after UpdateActions, which brings the actions in line with the
    // window's flags.
    w->UpdateActions();
    QVERIFY(!w->aHints->isChecked());

    // The height is taken before showing. Once shown with the status bar hidden, the window is
    // shorter by exactly StatusBarHeight, and toggling the bar back restores it.
    const int fullHeight = w->height();
    TWindowFixture::show(*w);
    QVERIFY(w->StatusBar->isHidden());
    QCOMPARE(w->height(), fullHeight - w->StatusBarHeight());
    w->UpdateActions();
    QVERIFY(!w->aStatus->isChecked());

    // The status bar comes back with the window's height, and goes again.
    QVERIFY(w->aStatus->Execute());
    QVERIFY(!w->StatusBar->isHidden());
    QCOMPARE(w->height(), fullHeight);
    QVERIFY(w->aStatus->isChecked());
    QVERIFY(w->aStatus->Execute());
    QCOMPARE(w->height(), fullHeight - w->StatusBarHeight());

    QVERIFY(w->aHints->Execute()); // Ctrl+Shift+H
    QVERIFY(w->ShowHints && w->aHints->isChecked());
    // FormClose stores the state at closing: Statusbar false because the bar was hidden again, and
    // Tooltips true after the toggle. The empty Formats key is kept as a key with no values rather
    // than dropped.
    QVERIFY(w->FormClose());
    TRegistry reg(*fx.store);
    QVERIFY(reg.OpenKey(RegistryKeys::Settings, false));
    QVERIFY(!reg.ReadBool(QStringLiteral("Statusbar")));
    QVERIFY(reg.ReadBool(QStringLiteral("Tooltips")));
    QCOMPARE(reg.ReadString(QStringLiteral("Format")), QStringLiteral("%T"));
    QVERIFY(fx.store->ValueNames(RegistryKeys::Formats).isEmpty());
    QVERIFY(fx.store->KeyExists(RegistryKeys::Formats));
}

// A string where a DWORD belongs, and a DWORD where a string belongs, each produce an error naming
// the value. Settings is reported before RefLinks.
void TestMainWinStartup::wrongTypedValuesFallBack() {
    TWindowFixture fx;
    putSettings(*fx.store, "Statusbar", TRegValue::FromString("0"));
    fx.store->CreateKey(RegistryKeys::RefLinks);
    fx.store->WriteValue(RegistryKeys::RefLinks, "RefLink0", TRegValue::FromDWord(1));
    auto w = fx.make();
    QCOMPARE(fx.errors(), (QStringList{"Invalid data type for 'Statusbar'",
                                       "Invalid data type for 'RefLink0'"}));
    // The window is complete with the built-in values for what failed.
    QVERIFY(w->Statusbar);
    QCOMPARE(MemoLines(w->teDataLinks), DefaultDatabaseLinks());
    QCOMPARE(w->eFormat->count(), DefaultFormats().size());
    QCOMPARE(w->FSynonyms.Paperback, DefaultPaperbackSynonyms());
    QCOMPARE(w->eDir->text(), fx.catalogue);
}

// The window lives in its own scope, so it is destroyed before the stored results are read back.
void TestMainWinStartup::closingStoresEverything() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("Open"), "Writer", "Old title");
    {
        auto w = fx.make();
        TWindowFixture::select(*w, QStringLiteral("Open"));
        w->eTitle->setText(QStringLiteral("New title"));
        w->FSettings.DashChar = u'-';
        w->FSettings.SubtitleSeparator.clear();
        // setEditText sets text that matches no item, and that typed text is what gets stored as
        // the format.
        w->eFormat->setEditText(QStringLiteral("typed, not an item"));
        // The trailing empty line is meant to survive, so an empty RefLink is stored and read
        // back, not trimmed.
        SetMemoLines(w->teDataLinks, {QStringLiteral("https://x/%T"), QString()});
        w->FSynonyms.Hardcover = {QStringLiteral("bound")};
        const int writes = fx.store->WriteCount();
        w->close(); // the platform's close path, as Exit takes it
        QVERIFY(fx.errors().isEmpty());
        // Every registry value saved at closing goes through a single write of the registry file.
        QCOMPARE(fx.store->WriteCount() - writes, 1); // one write of the registry file
    }
    // Closing also writes the open book back, with CR-LF line ends.
    QVERIFY(QString::fromUtf8(fx.readFile(QStringLiteral("Open.book")))
                .contains(QStringLiteral("Title=New title\r\n")));
    TStoredSettings s;
    TRegistry reg(*fx.store);
    TSettingsDefaults none;
    // Empty defaults make each read value come only from what closing stored, and an empty error
    // list means every value read with its expected type.
    QVERIFY(ReadRegistrySettings(reg, none, s).isEmpty());
    QCOMPARE(s.Formatting.DashChar, u'-');
    QCOMPARE(s.Formatting.SubtitleSeparator, QString());
    QCOMPARE(s.StoredFormat, QStringLiteral("typed, not an item"));
    QCOMPARE(s.Formats, DefaultFormats());
    QCOMPARE(s.RefLinks, (QStringList{QStringLiteral("https://x/%T"), QString()}));
    QCOMPARE(s.Synonyms.Hardcover, QStringList{QStringLiteral("bound")});
    // Only Hardcover was changed, so EBook comes back as the built-in list.
    QCOMPARE(s.Synonyms.EBook, DefaultEBookSynonyms());
    QCOMPARE(s.CatalogueDir, fx.catalogue);
}

// The catalogue is deleted after the book is opened and edited, so saving the book at exit fails.
void TestMainWinStartup::closingFailureKeepsTheWindowOpen() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("Open"), "Writer", "Title");
    auto w = fx.make();
    TWindowFixture::show(*w);
    TWindowFixture::select(*w, QStringLiteral("Open"));
    w->eTitle->setText(QStringLiteral("Changed"));
    QVERIFY(QDir(fx.catalogue).removeRecursively());       // the write-back cannot succeed
    // The scripted No answers the close question after the failure, so the window stays open.
    fx.dialogs.messageAnswers.push_back(TModalResult::No); // not closed without the changes
    w->aExit->trigger();
    QCOMPARE(fx.errors().size(), 1);
    QVERIFY(w->isVisible());
    // The Settings key never appears, so settings are stored only after the book has been saved.
    QVERIFY(!fx.store->KeyExists(RegistryKeys::Settings)); // nothing stored after the error
}

// A registry file cut off mid-key cannot be parsed. It is written before the store is created, as
// at program start.
void TestMainWinStartup::damagedRegistryIsSetAsideAndTold() {
    TWindowFixture fx;
    const QDir folder(fx.tmp.filePath(QStringLiteral("reg")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QByteArray cut = "{\"keys\": {\"Software\": {\"keys\": {\"Tarv";
    {
        QFile f(folder.filePath(QStringLiteral("registry.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cut);
    }
    fx.store = std::make_unique<TRegistryStore>(folder.path()); // the program's start
    const QString aside = folder.filePath(QStringLiteral("registry.damaged.json"));
    {
        // The start shows exactly one warning, naming the damaged file's new path with native
        // separators. The window falls back to the built-in formats.
        auto w = fx.make();
        QCOMPARE(fx.dialogs.shown.size(), std::size_t(1));
        const auto& notice = fx.dialogs.shown.front();
        QCOMPARE(notice.kind, QStringLiteral("message"));
        QCOMPARE(notice.caption, QStringLiteral("Tarvisco Folianto"));
        QCOMPARE(notice.text,
                 QStringLiteral("The settings file could not be read, so Folianto starts with "
                                "its default settings. The damaged file has been kept as \"") +
                     QDir::toNativeSeparators(aside) + QStringLiteral("\"."));
        QCOMPARE(notice.icon, TMsgIcon::Warning);
        QCOMPARE(w->eFormat->count(), DefaultFormats().size()); // the built-in values
        // Setting the file aside is a rename, so no write is counted, and the kept file holds the
        // original bytes unchanged.
        QCOMPARE(fx.store->WriteCount(), 0); // setting aside is a rename, no write
        w->close();
    }
    QVERIFY(fx.errors().isEmpty());
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), cut);
    TRegistryStore store(folder.path());
    // Closing writes a new registry file beside the kept one, and a second store reads it.
    QVERIFY(store.KeyExists(RegistryKeys::Settings)); // closing wrote a new file beside it

    // The next start reads the new file and has nothing to tell.
    fx.dialogs.shown.clear();
    // A second start reads the new file, so no notice is shown.
    fx.store = std::make_unique<TRegistryStore>(folder.path());
    auto w = fx.make();
    QVERIFY(fx.dialogs.shown.empty());
}

// The extension is matched without regard to case, so ".BOOK" is taken. A missing file, a folder
// and a non-book file are each ignored without any dialog.
void TestMainWinStartup::commandLineArgument_data() {
    QTest::addColumn<QString>("arg"); // relative to the fixture's folder
    QTest::addColumn<bool>("taken");
    QTest::newRow("upper-case extension") << "other/Writer.BOOK" << true;
    QTest::newRow("missing file") << "other/Nobody.book" << false;
    QTest::newRow("folder") << "other" << false;
    QTest::newRow("text file") << "other/notes.txt" << false;
}

void TestMainWinStartup::commandLineArgument() {
    QFETCH(QString, arg);
    QFETCH(bool, taken);
    TWindowFixture fx;
    const QString other = fx.tmp.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    QFile f(other + QStringLiteral("/Writer.BOOK"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Cataloguing]\r\nAuthor=W\r\n");
    f.close();
    QFile t(other + QStringLiteral("/notes.txt"));
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.close();
    // The argument is given as an absolute path built under the fixture's temporary folder.
    auto w = fx.make({fx.tmp.filePath(arg)});
    TWindowFixture::show(*w);
    QVERIFY(fx.dialogs.shown.empty());
    if (taken) {
        // A taken argument makes the book's folder the catalogue, with a trailing '/'. It selects
        // the book, loads it so the author reads "W", and shows the editor.
        QCOMPARE(w->FCatalogueDir, other + u'/');
        QCOMPARE(w->lbBooks->currentItem()->text(), QStringLiteral("Writer"));
        QCOMPARE(w->FBookFile, other + QStringLiteral("/Writer.BOOK"));
        QCOMPARE(w->eAuthor->text(), QStringLiteral("W"));
        QVERIFY(!w->gpCataloguingData->isHidden());
    } else {
        QCOMPARE(w->FCatalogueDir, fx.catalogue);
        QVERIFY(w->FBookFile.isEmpty());
    }
}

// Each row puts a byte that is not valid UTF-8 either in the folder name or in the book's file
// name. listed is the decoded name the list must show.
void TestMainWinStartup::commandLineNotUtf8_data() {
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("book");
    QTest::addColumn<QString>("listed");
    QTest::newRow("folder not UTF-8")
        << QByteArray("caf\xE9") << QByteArray("Olga.book") << QStringLiteral("Olga");
    QTest::newRow("book not UTF-8")
        << QByteArray("plain") << QByteArray("Pi\xE9ter.book") << QStringLiteral("Pi\u00E9ter");
}

// The argument's bytes reach the book, its folder becomes the catalogue, and both are shown
// with their names decoded.
void TestMainWinStartup::commandLineNotUtf8() {
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, book);
    QFETCH(QString, listed);
    TWindowFixture fx;
    // POSIX calls take the raw bytes, so the names are created exactly as given, without passing
    // through QString.
    const QByteArray dir = fx.tmp.path().toUtf8() + '/' + folder + '/';
    QCOMPARE(::mkdir(dir.constData(), 0755), 0);
    const int fd = ::open((dir + book).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    const QByteArray content = "[Cataloguing]\r\nAuthor=W\r\n";
    QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    ::close(fd);
    const QByteArray path = dir + book;
    // The argument enters as native bytes, the way main receives it, and CommandLineFromNative
    // converts it.
    const char* argv[] = {"folianto", path.constData()};
    auto w = fx.make(CommandLineFromNative(2, argv));
    TWindowFixture::show(*w);
    QVERIFY(fx.dialogs.shown.empty());
    // Converting the catalogue path back to native form must give the original bytes. The shown
    // path is the display form of the decoded name.
    QCOMPARE(NativeFileName(w->FCatalogueDir), dir);
    QCOMPARE(w->eDir->text(), FileNameForDisplay(FileNameFromNative(dir)));
    QVERIFY(w->lbBooks->currentItem());
    QCOMPARE(w->lbBooks->currentItem()->text(), listed);
    // The book path must also convert back to the exact argument bytes, and the book's content
    // must load.
    QCOMPARE(NativeFileName(w->FBookFile), path);
    QCOMPARE(w->eAuthor->text(), QStringLiteral("W"));
}

namespace {

// Scripted dialogs that note, for each error box, whether the window stood drawn behind it.
struct TErrorWitness : TScriptedDialogs {
    // Both fields are set by the test once the window exists. Until then, any error box is
    // recorded as not over a drawn window.
    QWidget* window = nullptr;
    int paints = 0;
    QList<bool> overDrawnWindow;
    using TScriptedDialogs::ShowError;
    // Records, before passing the error on, whether the window was visible and had been painted at
    // least once.
    void ShowError(QWidget* parent, const QString& caption, const QString& message) override {
        overDrawnWindow << (window && window->isVisible() && paints > 0);
        TScriptedDialogs::ShowError(parent, caption, message);
    }
};

struct TPaintCounter : QObject {
    int* paints;
    explicit TPaintCounter(int* p) : paints(p) {}
    // Counts paint events on the watched window. Returning false lets every event continue to the
    // window.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++*paints;
        return false;
    }
};

} // namespace

// One row shows only the editor page. The other also opens the book named on the command line.
void TestMainWinStartup::startUpErrorsComeOverTheDrawnWindow_data() {
    QTest::addColumn<bool>("withBookArgument");
    QTest::newRow("the editor page rendered") << false;
    QTest::newRow("the book of the command line opened") << true;
}

// A faulty stored format raises while the first showing renders the editor page (and while
// the book named on the command line opens); the error box stands over the drawn window.
void TestMainWinStartup::startUpErrorsComeOverTheDrawnWindow() {
    QFETCH(bool, withBookArgument);
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("A"), "Ann", "Alpha");
    // The stored format "%Z" raises an error when the editor page is rendered.
    putSettings(*fx.store, "Format", TRegValue::FromString("%Z"));
    TErrorWitness witness;
    const QStringList args =
        withBookArgument ? QStringList{fx.path(QStringLiteral("A.book"))} : QStringList();
    // The window is built directly from the witness rather than through fx.make, so the witness
    // receives every error box.
    TmainFrm w(TMainServices{witness, *fx.store, fx.shell, fx.clipboard, args, fx.catalogue});
    witness.window = &w;
    TPaintCounter counter(&witness.paints);
    // The filter is installed before showing, so the first paint is counted.
    w.installEventFilter(&counter);
    TWindowFixture::show(w);
    QVERIFY(!witness.overDrawnWindow.isEmpty());
    // At least one error must arrive, and each one only after the window was visible and painted.
    QCOMPARE(witness.overDrawnWindow, QList<bool>(witness.overDrawnWindow.size(), true));
    // With the argument, the book still opens despite the error. Without it, no book is open.
    QCOMPARE(w.FBookFile, withBookArgument ? fx.path(QStringLiteral("A.book")) : QString());
}

QTEST_MAIN(TestMainWinStartup)
#include "tst_mainwin_startup.moc"
