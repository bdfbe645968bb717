// The directory options dialog through its command: what it shows with and without the
// options file, the microdata toggle on the values it copies or reads, OK writing the file
// and reloading, Cancel, the folder link, removal and the failures.
#include "dialogfixture.h"
#include "mainwinfixture.h"

#include "app/dirwin.h"
#include "app/linklabel.h"
#include "platform/filebytes.h"
#include "platform/filenames.h"
#include "platform/fileops.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The microdata attributes, with a leading space so they can follow a bare tag name: "<li" +
// kBookAttrs + ">" is how the tests spell an opening tag that carries them.
const QString kBookAttrs = QStringLiteral(" itemscope=\"\" itemtype=\"http://schema.org/Book\"");
// The name of the options file in the catalogue directory, as the fixture's writeFile, readFile
// and path take it; the full path is the directory, which ends in '/', plus this name.
const QString kOpts = QStringLiteral("directory.fo-opts");

// Returns the first label found anywhere below the dialog whose buddy is the given widget, or
// nullptr when there is none, which the caller then fails with QVERIFY.
QLabel* labelFor(const QWidget* dialog, const QWidget* buddy) {
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->buddy() == buddy)
            return l;
    return nullptr;
}

// One link as shown: its target and the visible text of all its fragments put together.
struct TShownLink {
    QString href, text;
};

// The links a label shows, each with its visible text, as its rendered text holds them.
QList<TShownLink> shownLinks(const QLabel* label) {
    // The label's text is parsed as rich text, so the test sees what the label renders: entities
    // are decoded, and markup that was escaped stays text and yields no link.
    QTextDocument doc;
    doc.setHtml(label->text());
    QList<TShownLink> links;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isAnchor())
                continue;
            // A single anchor can be split into several fragments, for example by a bold run
            // inside it, so a fragment with the same target as the link before it extends that
            // link; "<a href=x>a<b>b</b></a>" gives one link with text "ab".
            if (links.isEmpty() || links.last().href != f.anchorHref())
                links.append({f.anchorHref(), QString()});
            links.last().text += it.fragment().text();
        }
    return links;
}

// A socket bound at the path: a file system entry that exists and cannot be opened for reading.
struct TSocketFile {
    // Stays -1 when the socket could not be made or bound, which the test checks.
    int fd = -1;
    explicit TSocketFile(const QString& path) {
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(path);
        // The path must fit in sun_path with room for a terminating NUL, which the zeroed address
        // already holds.
        if (fd < 0 || size_t(p.size()) >= sizeof a.sun_path)
            return;
        std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
        // A successful bind creates the socket entry at the path; on failure the descriptor is
        // closed and fd becomes -1.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~TSocketFile() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

class TestDirWin : public QObject {
    Q_OBJECT
private slots:
    // Test mode sends QStandardPaths' writable locations to test directories, so the settings
    // saved by windows in these tests do not mix with a user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void controlsWithoutTheFile();
    void withTheFile();
    void microdata_data();
    void microdata();
    void okWritesTheFileAndReloads();
    void okKeepsOtherSectionsOfTheFile();
    void cancelWritesNothing();
    void longTextsStayWhole();
    void folderLink();
    void folderLinkShowsThePathAsItIs_data();
    void folderLinkShowsThePathAsItIs();
    void linkOfACaptionHoldingKeptBytes();
    void removal();
    void removalFailure();
    void removalKeepsAReadOnlyFile();
    void writeFailureKeepsTheDialogOpen();
    void unreadableFileKeepsTheDialogClosed();
};

// With no options file, the dialog takes its values from the main window, has exactly the client
// size and hides the remove link.
void TestDirWin::controlsWithoutTheFile() {
    TWindowFixture fx;
    auto w = fx.make();
    // The callback runs while the dialog opened by the action is up; QVERIFY requires InDialogRan
    // to report true.
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        QCOMPARE(d.objectName(), QStringLiteral("DirFrm"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Book Directory Options"));
        QCOMPARE(d.parentWidget(), w.get());
        QCOMPARE(d.size(), QSize(TDirFrm::ClientWidth, TDirFrm::ClientHeight));
        QVERIFY(!d.lblRemove->isVisible());
        QCOMPARE(d.Label1->text(),
                 QStringLiteral("These settings applies specifically to the current directory"));
        QCOMPARE(d.Label2->text(), QStringLiteral("F&ormat:"));
        QCOMPARE(d.Label2->buddy(), d.cbFormats);
        // Each edit must have a label whose buddy it is; the '&' in the text marks its
        // accelerator, and the last label has none.
        const std::pair<QWidget*, const char*> labels[] = {
            {d.eBeforeItem, "&Before item:"},
            {d.eAfterItem, "&After item:"},
            {d.eBeforeReport, "B&efore report:"},
            {d.eAfterReport, "A&fter report:"},
            {d.eDefLang, "Default language of the catalogue:"}};
        for (const auto& [edit, text] : labels) {
            QLabel* l = labelFor(&d, edit);
            QVERIFY(l);
            QCOMPARE(l->text(), QString::fromUtf8(text));
        }
        QCOMPARE(d.GroupBox1->title(), QStringLiteral("Report"));
        QCOMPARE(d.GroupBox2->title(), QStringLiteral("Formats"));
        QCOMPARE(d.cbMicrodata->text(), QStringLiteral("Include microdata (schema.org/Book)"));
        QCOMPARE(d.cbUseLangForTitle->text(), QStringLiteral("Use book language for titles"));
        QCOMPARE(d.cbUseLangForTitle->toolTip(),
                 QStringLiteral("If possible, use the BCP 47 language tag in the lang attribute "
                                "of the span elements containing the title, subtitle, edition, "
                                "and series of the book."));
        QCOMPARE(d.eDefLang->toolTip(),
                 QStringLiteral("If a particular book's language is the default language, its "
                                "fields will not be given the lang attribute. The parent of the "
                                "Folianto report must have the default language. "));
        // OK being the default button lets Enter in an edit accept the dialog, as
        // okWritesTheFileAndReloads relies on.
        QVERIFY(d.btnOk->isDefault());
        // The main window's values.
        QCOMPARE(d.eBeforeItem->text(), QStringLiteral("<li>"));
        QCOMPARE(d.eAfterItem->text(), QStringLiteral("</li>"));
        QCOMPARE(d.eBeforeReport->text(), QStringLiteral("<ul>"));
        QCOMPARE(d.eAfterReport->text(), QStringLiteral("</ul>"));
        // The fixture window starts with microdata off and "use book language" on.
        QVERIFY(!d.cbMicrodata->isChecked() && d.cbUseLangForTitle->isChecked());
        QCOMPARE(d.eDefLang->text(), QString());
        // The format box copies the main window's items and its current text.
        QCOMPARE(d.cbFormats->count(), w->eFormat->count());
        QCOMPARE(d.cbFormats->itemText(1), w->eFormat->itemText(1));
        QCOMPARE(d.cbFormats->currentText(), w->eFormat->currentText());
    }));
}

// A file that exists overrides the window's values key by key; keys it lacks keep the window's
// values.
void TestDirWin::withTheFile() {
    TWindowFixture fx;
    auto w = fx.make();
    // The file begins with the UTF-8 byte order mark and uses CRLF line ends, the form the dialog
    // itself writes.
    fx.writeFile(kOpts, "\xEF\xBB\xBF[Formats]\r\nFormat=%T from file\r\n\r\n[Report]\r\n"
                        "BeforeReport=<ol>\r\nUseLangForTitle=0\r\nDefaultLang=sv\r\n");
    // The window's format is set to something other than the file's, so the check afterwards shows
    // the dialog took the file's value and left the window as it was.
    w->eFormat->setEditText(QStringLiteral("%A"));
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        // An existing file adds twice RemoveLinkHeight to the height; the checks below require the
        // link to lie wholly in that added strip, below the client area.
        QCOMPARE(d.height(), TDirFrm::ClientHeight + 2 * TDirFrm::RemoveLinkHeight);
        QVERIFY(d.lblRemove->isVisible());
        QCOMPARE(d.lblRemove->height(), TDirFrm::RemoveLinkHeight);
        // The link has an id and no href, so a click on it arrives as an identifier, not a URL.
        QCOMPARE(
            d.lblRemove->Caption(),
            QStringLiteral("<a id=\"remove\">Remove the settings file in this directory.</a>"));
        QVERIFY(d.lblRemove->geometry().top() >= TDirFrm::ClientHeight);
        QVERIFY(d.lblRemove->geometry().bottom() < d.height());
        QCOMPARE(d.cbFormats->currentText(), QStringLiteral("%T from file"));
        QCOMPARE(d.eBeforeItem->text(), QStringLiteral("<li>")); // not in the file
        QCOMPARE(d.eBeforeReport->text(), QStringLiteral("<ol>"));
        QVERIFY(!d.cbUseLangForTitle->isChecked());
        QCOMPARE(d.eDefLang->text(), QStringLiteral("sv"));
    }));
    // The dialog read the main window but never changed it.
    QCOMPARE(w->eFormat->currentText(), QStringLiteral("%A"));
    QCOMPARE(w->eBeforeReport->text(), QStringLiteral("<ul>"));
}

// Each row sets the main window's box and item texts, and may give a file; the last three columns
// are what the dialog must show.
void TestDirWin::microdata_data() {
    QTest::addColumn<bool>("mainTicked");
    QTest::addColumn<QString>("mainBefore");
    QTest::addColumn<QString>("mainAfter");
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString li = QStringLiteral("<li>"), eli = QStringLiteral("</li>");
    const QString liBook = QStringLiteral("<li") + kBookAttrs + u'>';
    // Ticking adds the attributes to a plain tag typed in the window.
    QTest::newRow("ticked, typed <li>")
        << true << li << eli << QByteArray() << true << liBook << eli;
    // With both texts empty, ticking supplies a div pair of its own.
    QTest::newRow("ticked, both empty")
        << true << QString() << QString() << QByteArray() << true
        << QStringLiteral("<div") + kBookAttrs + u'>' << QStringLiteral("</div>");
    QTest::newRow("clear") << false << li << eli << QByteArray() << false << li << eli;
    QTest::newRow("file ticks it")
        << false << li << eli
        << QByteArray("[Report]\r\nBeforeItem=<p>\r\nAfterItem=</p>\r\n"
                      "Microdata=1\r\n")
        << true << QStringLiteral("<p") + kBookAttrs + u'>' << QStringLiteral("</p>");
    // Microdata=0 in the file strips the attributes from the file's BeforeItem; AfterItem is not
    // in the file, so the window's "</li>" shows.
    QTest::newRow("file clears it")
        << true << liBook << eli
        << (QByteArray("[Report]\r\nBeforeItem=") + liBook.toUtf8() + "\r\nMicrodata=0\r\n")
        << false << li << eli;
    // Attributes already present are kept as they are, not added a second time.
    QTest::newRow("file agrees") << true << liBook << eli
                                 << (QByteArray("[Report]\r\nBeforeItem=<section") +
                                     kBookAttrs.toUtf8() + ">\r\nMicrodata=1\r\n")
                                 << true << QStringLiteral("<section") + kBookAttrs + u'>' << eli;
}

void TestDirWin::microdata() {
    QFETCH(bool, mainTicked);
    QFETCH(QString, mainBefore);
    QFETCH(QString, mainAfter);
    QFETCH(QByteArray, file);
    TWindowFixture fx;
    auto w = fx.make();
    w->cbMicrodata->setChecked(mainTicked);
    w->eBeforeItem->setText(mainBefore); // typed after the box was set
    w->eAfterItem->setText(mainAfter);
    if (!file.isEmpty())
        fx.writeFile(kOpts, file);
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        QTEST(d.cbMicrodata->isChecked(), "ticked");
        QTEST(d.eBeforeItem->text(), "before");
        QTEST(d.eAfterItem->text(), "after");
    }));
    // The dialog changed only its own copies: the window's texts and box are unchanged even when
    // the dialog added or removed attributes.
    QCOMPARE(w->eBeforeItem->text(), mainBefore);
    QCOMPARE(w->eAfterItem->text(), mainAfter);
    QCOMPARE(w->cbMicrodata->isChecked(), mainTicked);
}

void TestDirWin::okWritesTheFileAndReloads() {
    TWindowFixture fx;
    auto w = fx.make();
    // Microdata on with a plain "<li>", so the BeforeItem written to the file carries the
    // attributes the dialog added.
    w->cbMicrodata->setChecked(true);
    w->eBeforeItem->setText(QStringLiteral("<li>"));
    // The book is written before the dialog opens and is not yet listed, so a count of 1
    // afterwards shows that OK loaded the catalogue again.
    fx.writeBook(QStringLiteral("new"), QStringLiteral("Doe"), QStringLiteral("T"));
    QCOMPARE(w->lbBooks->count(), 0);
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        d.cbFormats->setEditText(QStringLiteral("%A = %T")); // not an item, written as typed
        d.eAfterReport->setText(QString());
        d.eDefLang->setText(QStringLiteral("en"));
        // Enter in the format box is OK, the default button.
        QTest::keyClick(d.cbFormats->lineEdit(), Qt::Key_Return);
        QVERIFY(!d.isVisible());
    }));
    // The whole file: byte order mark, [Formats] first, a blank line before [Report], the keys in
    // a fixed order, an emptied AfterReport still written as "AfterReport=", and a blank line
    // after the last section.
    QCOMPARE(fx.readFile(kOpts),
             QByteArray("\xEF\xBB\xBF[Formats]\r\nFormat=%A = %T\r\n\r\n[Report]\r\n"
                        "BeforeItem=<li") +
                 kBookAttrs.toUtf8() +
                 ">\r\nAfterItem=</li>\r\nBeforeReport=<ul>\r\nAfterReport=\r\n"
                 "Microdata=1\r\nUseLangForTitle=1\r\nDefaultLang=en\r\n\r\n");
    // The catalogue was loaded again: the new book is listed and the file's values apply.
    QCOMPARE(w->lbBooks->count(), 1);
    QCOMPARE(w->eFormat->currentText(), QStringLiteral("%A = %T"));
    QCOMPARE(w->eBeforeItem->text(), QStringLiteral("<li") + kBookAttrs + u'>');
    QCOMPARE(w->eAfterReport->text(), QString());
    QCOMPARE(w->eDefLang->text(), QStringLiteral("en"));
    // A successful write shows no error.
    QVERIFY(fx.errors().isEmpty());
}

// OK rewrites the file while keeping sections and keys it does not know.
void TestDirWin::okKeepsOtherSectionsOfTheFile() {
    TWindowFixture fx;
    auto w = fx.make();
    // The file has no byte order mark, an unknown section, a lower-case section name and key, and
    // an unknown key.
    fx.writeFile(kOpts, "[Mine]\r\nx=1\r\n[report]\r\nmicrodata=0\r\nExtra=y\r\n");
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) { d.btnOk->click(); }));
    const QByteArray bytes = fx.readFile(kOpts);
    // The byte order mark is added, the unknown section stays first, a blank line is put before
    // the next section, and the section name keeps its lower-case spelling.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF[Mine]\r\nx=1\r\n\r\n[report]\r\n"));
    // A key found without regard to case is replaced in place, in the writer's spelling.
    QVERIFY(bytes.contains("Microdata=0\r\nExtra=y\r\nBeforeItem=<li>\r\n"));
    // A section the file lacked is appended at the end of the file.
    QVERIFY(
        bytes.endsWith("[Formats]\r\nFormat=" + w->eFormat->currentText().toUtf8() + "\r\n\r\n"));
}

void TestDirWin::cancelWritesNothing() {
    // Each way of closing without OK is tried with a fresh fixture, so nothing one pass writes can
    // mask the next.
    for (const int how : {0, 1, 2}) { // Cancel, Esc, the close box
        TWindowFixture fx;
        auto w = fx.make();
        fx.writeBook(QStringLiteral("new"), QStringLiteral("Doe"), QStringLiteral("T"));
        QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
            d.eBeforeItem->setText(QStringLiteral("<p>"));
            d.cbMicrodata->setChecked(true);
            if (how == 0)
                d.btnCancel->click();
            else if (how == 1)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.close();
            QVERIFY(!d.isVisible());
        }));
        // Not even an empty options file is created.
        QVERIFY(!QFile::exists(fx.path(kOpts)));
        QCOMPARE(w->lbBooks->count(), 0); // not loaded again
        QCOMPARE(w->eBeforeItem->text(), QStringLiteral("<li>"));
        QVERIFY(!w->cbMicrodata->isChecked());
    }
}

// Before and after texts longer than a line edit's default limit (32,767 characters) pass
// through the dialog whole: from the main window into it, typed into it, into the file and
// back into the dialog from the file.
void TestDirWin::longTextsStayWhole() {
    // Each text is over 40,000 characters, past the 32,767 limit.
    const QString before =
        QStringLiteral("<li title=\"") + QString(40000, u'b') + QStringLiteral("\">");
    const QString after =
        QStringLiteral("<!-- ") + QString(40000, u'a') + QStringLiteral(" --></li>");
    TWindowFixture fx;
    auto w = fx.make();
    w->eBeforeItem->setText(before);
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        QCOMPARE(d.eBeforeItem->text().size(), before.size());
        d.eAfterItem->setText(after);
        d.btnOk->click();
    }));
    const QByteArray bytes = fx.readFile(kOpts);
    QVERIFY(bytes.contains("\r\nBeforeItem=" + before.toUtf8() + "\r\n"));
    QVERIFY(bytes.contains("\r\nAfterItem=" + after.toUtf8() + "\r\n"));
    // The catalogue loaded again shows the file's values.
    QCOMPARE(w->eBeforeItem->text(), before);
    QCOMPARE(w->eAfterItem->text(), after);
    // The window's edits are cleared before the dialog opens again, so texts of full length can
    // only have come from the file.
    w->eBeforeItem->clear();
    w->eAfterItem->clear();
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        QCOMPARE(d.eBeforeItem->text().size(), before.size());
        QCOMPARE(d.eAfterItem->text().size(), after.size());
    }));
    QVERIFY(fx.errors().isEmpty());
}

void TestDirWin::folderLink() {
    TWindowFixture fx;
    auto w = fx.make();
    // A folder name with a space and a '#', both of which the URL must percent-encode ('#' would
    // otherwise start a fragment); the trailing '/' is part of the path.
    const QString dir = fx.tmp.filePath(QStringLiteral("my books #1")) + u'/';
    QVERIFY(QDir().mkpath(dir));
    w->FCatalogueDir = dir;
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        // The encoded URL must begin with exactly three slashes and convert back to the same path.
        const QString url = QUrl::fromLocalFile(dir).toString(QUrl::FullyEncoded);
        QVERIFY(url.startsWith(QStringLiteral("file:///")) && !url.startsWith("file:////"));
        QCOMPARE(QUrl(url).toLocalFile(), dir);
        // The link's target is the encoded URL; its text is the plain path.
        QCOMPARE(d.lblCurDir->Caption(), QStringLiteral("<a href=\"") + url +
                                             QStringLiteral("\">") + dir + QStringLiteral("</a>"));
        // Clicking passes the URL to the fixture's shell, and the dialog stays open.
        d.lblCurDir->ClickLink(0);
        QCOMPARE(fx.shell.opened, QStringList{url});
        QVERIFY(d.isVisible());
    }));
}

void TestDirWin::folderLinkShowsThePathAsItIs_data() {
    // The bytes may hold '/', which makes nested folders: the "markup" row yields three levels.
    QTest::addColumn<QByteArray>("folders"); // their bytes
    QTest::addColumn<QString>("shown");
    QTest::newRow("markup") << QByteArray("p</a><a id=\"remove\">z</a>")
                            << QStringLiteral("p</a><a id=\"remove\">z</a>");
    QTest::newRow("entities") << QByteArray("a&amp;b &lt;c&gt; \"q\"")
                              << QStringLiteral("a&amp;b &lt;c&gt; \"q\"");
    // A byte that is not valid UTF-8; the row expects it shown as U+00E9.
    QTest::newRow("not UTF-8") << QByteArray("caf\xE9") << QStringLiteral("caf\u00E9");
}

// Whatever the folders are named, the dialog shows one link, the folder's, with the path as
// the main window shows it, and no link of it can reach the remove handler.
void TestDirWin::folderLinkShowsThePathAsItIs() {
    QFETCH(QByteArray, folders);
    QFETCH(QString, shown);
    TWindowFixture fx;
    auto w = fx.make();
    // The catalogue path as native bytes, ending in '/'.
    const QByteArray native = QFile::encodeName(fx.tmp.path()) + '/' + folders + '/';
    // Creates each level from the first '/' after the root; levels that exist make mkdir fail,
    // which is ignored. With tmp "/t" and folders "a/b", native is "/t/a/b/" and the loop makes
    // "/t", "/t/a" and "/t/a/b".
    for (qsizetype i = native.indexOf('/', 1); i >= 0; i = native.indexOf('/', i + 1))
        ::mkdir(native.left(i).constData(), 0755);
    const QString dir = FileNameFromNative(native);
    QVERIFY(DirectoryExists(dir));
    w->FCatalogueDir = fx.catalogue = dir;
    // An options file, so the remove link is shown.
    SaveBytesAtomically(dir + kOpts, "[Report]\r\n");
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        const QList<TShownLink> links = shownLinks(d.lblCurDir);
        QCOMPARE(links.size(), 1);
        // Markup and entities in the path appear as literal characters in the one link's text.
        QCOMPARE(links[0].text, fx.tmp.path() + u'/' + shown + u'/');
        // Every shown link is activated; the folder opens once, the dialog stays open and the file
        // is kept, so nothing in the path reached the remove handler.
        for (const TShownLink& link : links)
            emit d.lblCurDir->linkActivated(link.href);
        QVERIFY(d.isVisible());
        QVERIFY(FileExists(dir + kOpts));
        QCOMPARE(fx.shell.opened.size(), 1);
        // The target is the folder by its bytes.
        QVERIFY(fx.shell.opened[0].startsWith(QStringLiteral("file:///")));
        QCOMPARE(QByteArray::fromPercentEncoding(fx.shell.opened[0].mid(7).toLatin1()), native);
        // Only for paths that are valid UTF-8, which excludes the "not UTF-8" row.
        if (shown.toUtf8() == folders)
            QCOMPARE(QUrl(fx.shell.opened[0]).toLocalFile(), dir);
        // The remove link is the one way to the file.
        QCOMPARE(shownLinks(d.lblRemove).size(), 1);
        // Activating the remove link's own target closes the dialog and removes the file.
        emit d.lblRemove->linkActivated(shownLinks(d.lblRemove)[0].href);
        QVERIFY(!d.isVisible());
    }));
    QVERIFY(!FileExists(dir + kOpts));
}

// A caption holding a name's kept bytes (unpaired surrogates) is read as any other: one link
// with its target and its text, the text's entities read back.
void TestDirWin::linkOfACaptionHoldingKeptBytes() {
    // The byte is not valid UTF-8, so the name carries it as a kept byte.
    const QString name = FileNameFromNative("/x/caf\xE9/");
    TLinkLabel label;
    QStringList clicked;
    label.OnLinkClick = [&](TLinkLabel*, const QString& link, TSysLinkType t) {
        clicked << link + (t == TSysLinkType::ID ? QStringLiteral(":id") : QStringLiteral(":url"));
    };
    // The name is in both the link's query and its text, followed by an entity inside the link and
    // another after it.
    label.SetCaption(QStringLiteral("in <a href=\"file:///x/caf%E9/?") + name +
                     QStringLiteral("\">") + name + QStringLiteral(" &amp; co</a> &lt;"));
    const QList<TShownLink> links = shownLinks(&label);
    QCOMPARE(links.size(), 1);
    // Only the ends of the text are checked; the middle holds the kept-byte character.
    QVERIFY(links[0].text.startsWith(QStringLiteral("/x/caf")));
    QVERIFY(links[0].text.endsWith(QStringLiteral("/ & co")));
    // The caption's markup is rendered as a link, not escaped into literal text.
    QVERIFY(!label.text().contains(QStringLiteral("&lt;a")));
    label.ClickLink(0);
    // The click delivers the href as it stands, typed as a URL because the link has no id.
    QCOMPARE(clicked, QStringList{QStringLiteral("file:///x/caf%E9/?") + name + ":url"});
}

void TestDirWin::removal() {
    TWindowFixture fx;
    auto w = fx.make();
    fx.writeFile(kOpts, "[Report]\r\nBeforeItem=<p>\r\n");
    fx.writeBook(QStringLiteral("new"), QStringLiteral("Doe"), QStringLiteral("T"));
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        QCOMPARE(d.eBeforeItem->text(), QStringLiteral("<p>"));
        // Link 0 is the remove link's only link, the one with the id.
        d.lblRemove->ClickLink(0);
        QVERIFY(!d.isVisible());
    }));
    QVERIFY(!QFile::exists(fx.path(kOpts)));
    // After removal, the dialog closes as cancelled.
    QCOMPARE(w->lbBooks->count(), 0); // closed as cancelled: no reload
    // A successful removal shows no message.
    QVERIFY(fx.dialogs.shown.empty());
    // Opened again: the main window's values and no remove link.
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        QCOMPARE(d.eBeforeItem->text(), QStringLiteral("<li>"));
        QVERIFY(!d.lblRemove->isVisible());
        // Without the file, the height is back to the plain client height.
        QCOMPARE(d.height(), TDirFrm::ClientHeight);
    }));
}

void TestDirWin::removalFailure() {
    TWindowFixture fx;
    auto w = fx.make();
    fx.writeFile(kOpts, "[Report]\r\n");
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        QVERIFY(QFile::remove(fx.path(kOpts))); // gone meanwhile
        d.lblRemove->ClickLink(0);
        QVERIFY(d.isVisible());
        QCOMPARE(fx.dialogs.shown.size(), size_t(1));
        const auto& m = fx.dialogs.shown[0];
        QCOMPARE(m.kind, QStringLiteral("message"));
        QCOMPARE(m.caption, QStringLiteral("Book Directory Options"));
        // The message is a fixed line, a blank line, and the system's text for the failure.
        QCOMPARE(m.text, QStringLiteral("Could not remove file.\r\n\r\nNo such file or directory"));
        QCOMPARE(m.icon, TMsgIcon::Error);
        QCOMPARE(m.buttons, TMsgButtons::Ok);
        QCOMPARE(m.parent, &d);
        // Any other identifier does nothing.
        d.lblRemove->OnLinkClick(d.lblRemove, QStringLiteral("Remove"), TSysLinkType::ID);
        QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    }));
}

// A read-only file is kept, as Delete keeps a read-only book, also for root.
void TestDirWin::removalKeepsAReadOnlyFile() {
    TWindowFixture fx;
    auto w = fx.make();
    fx.writeFile(kOpts, "[Report]\r\n");
    const QByteArray native = QFile::encodeName(fx.path(kOpts));
    // On POSIX, removing a file depends on the directory's permissions, not the file's, so
    // refusing a 0444 file, even for root, comes from the application's own check.
    QCOMPARE(::chmod(native.constData(), 0444), 0);
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        d.lblRemove->ClickLink(0);
        QVERIFY(d.isVisible());
        QCOMPARE(fx.dialogs.shown.size(), size_t(1));
        QCOMPARE(fx.dialogs.shown[0].text,
                 QStringLiteral("Could not remove file.\r\n\r\nPermission denied"));
    }));
    QVERIFY(QFile::exists(fx.path(kOpts)));
    ::chmod(native.constData(), 0644);
}

void TestDirWin::writeFailureKeepsTheDialogOpen() {
    TWindowFixture fx;
    auto w = fx.make();
    QVERIFY(InDialogRan<TDirFrm>(*w->aDirOptions, [&](TDirFrm& d) {
        d.eBeforeItem->setText(QStringLiteral("<p>"));
        QVERIFY(QDir(fx.catalogue).removeRecursively()); // the directory is gone
        d.btnOk->click();
        QVERIFY(d.isVisible());
        // Exactly one error message, shown over the dialog, with the typed text kept.
        QCOMPARE(fx.errors().size(), 1);
        QCOMPARE(fx.dialogs.shown[0].parent, &d);
        QCOMPARE(d.eBeforeItem->text(), QStringLiteral("<p>"));
        // The cause mended, OK again writes and closes.
        QVERIFY(QDir().mkpath(fx.catalogue));
        d.btnOk->click();
        QVERIFY(!d.isVisible());
    }));
    QVERIFY(fx.readFile(kOpts).contains("BeforeItem=<p>\r\n"));
    QCOMPARE(w->eBeforeItem->text(), QStringLiteral("<p>"));
}

void TestDirWin::unreadableFileKeepsTheDialogClosed() {
    TWindowFixture fx;
    auto w = fx.make();
    // The options path exists but cannot be read, so loading fails before the dialog is built.
    const TSocketFile socket(fx.path(kOpts));
    QVERIFY(socket.fd >= 0);
    w->eBeforeItem->setText(QStringLiteral("<p>"));
    // Triggered directly rather than through InDialogRan, because no dialog may appear.
    w->aDirOptions->trigger();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(fx.errors().size(), 1);
    // The error names the file's path.
    QVERIFY(fx.errors()[0].contains(fx.path(kOpts)));
    QCOMPARE(fx.dialogs.shown[0].parent, w.get()); // the dialog never came up
    // The window's texts are untouched.
    QCOMPARE(w->eBeforeItem->text(), QStringLiteral("<p>"));
}

QTEST_MAIN(TestDirWin)
#include "tst_dirwin.moc"
