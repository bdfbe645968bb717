// Browsing and editing: opening books, the live views, writing back, the translation box,
// Previous and Next, the hint panel, the directory edit and catalogue loading.
#include "mainwinfixture.h"

#include "app/boxtext.h"
#include "app/fullrichedit.h"
#include "app/longtext.h"
#include "catalogue/bookfile.h"
#include "platform/filenames.h"
#include "shared/tarviscocommon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <sys/stat.h>

// Qt Test cases for the main window's browsing and editing, each built on its own TWindowFixture,
// so no state carries from one test to the next. A test writes book files into the fixture's
// temporary catalogue before calling make(), because the window fills its list while it is built.
// It then selects books, types into the editor and checks three things: the live views (reference
// preview and data links), the bytes written back to the book files, and the errors, dialogs,
// clipboard text and shell calls that the fixture records. Dialog answers are queued in the
// fixture before the action that asks, because the window takes them in order as it shows each
// dialog.
class TestMainWinEditing : public QObject {
    Q_OBJECT
private slots:
    // Test mode points QStandardPaths' writable locations at test folders, so settings written by
    // the window stay apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void selectingOpensAndWritesBack();
    void clickingTheOpenBookAgainKeepsIt();
    void namesThatDifferInCaseAreTwoBooks();
    void faultyFormatIsShownAndTheProgramGoesOn();
    void faultyLinkLineKeepsTheLinesAbove();
    void writeBackFailureKeepsTheOpenBook();
    void theListKeepsItsOneChoice();
    void longNamesAreDrawnOneWay();
    void multiLineCommentsRoundTrip();
    void longValuesAreLaidOutInLinearTime();
    void veryLongViewsFollowAPauseInTheTyping();
    void lookingAtABookAltersNothing_data();
    void lookingAtABookAltersNothing();
    void translationBoxEnablesTheOriginalWork();
    void previousAndNext();
    void deleteKeyWithNothingSelected();
    void idleLoopUpdatesTheActions();
    void shortcuts();
    void hintPanel();
    void manageOpensTheFolder();
    void directoryEdit_data();
    void directoryEdit();
    void directoryOptionsApplyWithTheToggle();
    void directoryNotUtf8TypedAsShown();
    void upgradeQuestion_data();
    void upgradeQuestion();
};

// Selecting a book loads it into the editor and the views. An edit refreshes the views at once but
// leaves the file alone until another book is chosen.
void TestMainWinEditing::selectingOpensAndWritesBack() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("A"), "Ann Author", "Alpha");
    fx.writeBook(QStringLiteral("B"), "Bo Author", "Beta");
    auto w = fx.make();
    TWindowFixture::show(*w);
    TWindowFixture::select(*w, QStringLiteral("A"));
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("A.book")));
    QCOMPARE(w->eTitle->text(), QStringLiteral("Alpha"));
    // Once a book is open, the cataloguing group shows and the image stays hidden.
    QVERIFY(!w->gpCataloguingData->isHidden() && w->bkImg->isHidden());
    QVERIFY(w->reRefPreview->toPlainText().contains(QStringLiteral("Ann Author")));
    QVERIFY(w->reDataLinks->toPlainText().contains(QStringLiteral("q=Alpha")));

    w->eTitle->setText(QStringLiteral("Alpha Two & More"));
    QVERIFY(w->reRefPreview->toPlainText().contains(QStringLiteral("Alpha Two & More")));
    // In the link the title is form-encoded: each space becomes + and & becomes %26, so "Alpha Two
    // & More" gives q=Alpha+Two+%26+More.
    QVERIFY(w->reDataLinks->toPlainText().contains(QStringLiteral("q=Alpha+Two+%26+More")));
    // The edit lives only in the editor until something writes it back.
    QVERIFY(!fx.readFile(QStringLiteral("A.book")).contains("Alpha Two"));

    TWindowFixture::select(*w, QStringLiteral("B"));
    const QString a = QString::fromUtf8(fx.readFile(QStringLiteral("A.book")));
    // The written file starts with the same lead bytes that upgradeQuestion expects of an upgraded
    // file.
    QVERIFY(fx.readFile(QStringLiteral("A.book")).startsWith("\xEF\xBB\xBF"));
    // Keys are written one per line, each ending in CR LF.
    QVERIFY(a.contains(QStringLiteral("Title=Alpha Two & More\r\n")));
    QVERIFY(a.contains(QStringLiteral("Created by=Tarvisco Folianto\r\n")));
    QCOMPARE(w->eAuthor->text(), QStringLiteral("Bo Author"));
    // Every loaded value shows from its start, also in an edit that was typed into.
    QCOMPARE(w->eTitle->cursorPosition(), 0);
    QCOMPARE(w->eAuthor->cursorPosition(), 0);
    QVERIFY(fx.errors().isEmpty());
}

// Clicking again on the book that is already open must neither reload it from disk, which would
// drop the edit, nor write it back. The file therefore stays byte for byte as it was.
void TestMainWinEditing::clickingTheOpenBookAgainKeepsIt() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("A"), "Ann", "Alpha");
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("A"));
    const QByteArray before = fx.readFile(QStringLiteral("A.book"));
    w->eTitle->setText(QStringLiteral("edited"));
    // The same folder typed in other letter case still names the open book's file on a
    // file system that ignores case; here the path is the same text.
    w->lbBooksClick();
    QCOMPARE(w->eTitle->text(), QStringLiteral("edited"));
    QCOMPARE(fx.readFile(QStringLiteral("A.book")), before);
}

// Two files whose names differ only in letter case are listed as two entries, and each selection
// loads its own file.
void TestMainWinEditing::namesThatDifferInCaseAreTwoBooks() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("Eco"), "Umberto Eco", "Upper");
    fx.writeBook(QStringLiteral("eco"), "eco", "Lower");
    auto w = fx.make();
    QCOMPARE(w->lbBooks->count(), 2);
    TWindowFixture::select(*w, QStringLiteral("Eco"));
    QCOMPARE(w->eTitle->text(), QStringLiteral("Upper"));
    TWindowFixture::select(*w, QStringLiteral("eco"));
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("eco.book")));
    QCOMPARE(w->eTitle->text(), QStringLiteral("Lower"));

    // The command acts on the book the editor shows.
    fx.dialogs.inputAnswers = {{true, QStringLiteral("eco2")}};
    QVERIFY(w->aDuplicate->Execute());
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("eco2.book")));
    QCOMPARE(w->eTitle->text(), QStringLiteral("Lower"));
    TWindowFixture::select(*w, QStringLiteral("Eco"));
    QCOMPARE(w->eTitle->text(), QStringLiteral("Upper"));
    QVERIFY(fx.errors().isEmpty());
}

// An unknown placeholder in the format is reported through fx.errors on every refresh. The preview
// keeps its last good text, and write-back and opening still work.
void TestMainWinEditing::faultyFormatIsShownAndTheProgramGoesOn() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("A"), "Ann", "Alpha");
    auto w = fx.make();
    w->eFormat->setEditText(QStringLiteral("%T"));
    TWindowFixture::select(*w, QStringLiteral("A"));
    QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("Alpha"));

    w->eFormat->setEditText(QStringLiteral("%T %Z"));
    w->eAuthor->setText(QStringLiteral("Changed"));
    // Counting the errors: one after the first change, two after the second, three once opening B
    // refreshes the views.
    QCOMPARE(fx.errors().size(), 1);
    QVERIFY(fx.errors()[0].contains(QStringLiteral("%Z")));
    QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("Alpha")); // keeps its text
    w->eAuthor->setText(QStringLiteral("Again"));
    QCOMPARE(fx.errors().size(), 2); // on every change

    // Opening another book with the faulty format: it is loaded all the same.
    fx.writeBook(QStringLiteral("B"), "Bo", "Beta");
    // The list is reloaded so that B, written after make(), appears in it.
    w->LoadCatalogue();
    TWindowFixture::select(*w, QStringLiteral("B"));
    QCOMPARE(fx.errors().size(), 3);
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("B.book")));
    QCOMPARE(w->eTitle->text(), QStringLiteral("Beta"));
    // A was written back with the last author typed, even though the format failed.
    QVERIFY(QString::fromUtf8(fx.readFile(QStringLiteral("A.book")))
                .contains(QStringLiteral("Author=Again")));
}

void TestMainWinEditing::faultyLinkLineKeepsTheLinesAbove() {
    TWindowFixture fx;
    auto w = fx.make();
    SetMemoLines(w->teDataLinks, {QStringLiteral("https://a.example/%T"), QString(),
                                  QStringLiteral("%L7"), QStringLiteral("https://b.example/%A")});
    w->eFormat->setEditText(QStringLiteral("%T"));
    // Text set by hand to show whether the preview is refreshed in the same pass.
    w->reRefPreview->setPlainText(QStringLiteral("before"));
    w->eTitle->setText(QStringLiteral("X Y"));
    QCOMPARE(fx.errors().size(), 1);
    QCOMPARE(w->reDataLinks->toPlainText(), QStringLiteral("https://a.example/X+Y\n"));
    QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("before")); // not run this time

    SetMemoLines(w->teDataLinks, {});
    w->eTitle->setText(QStringLiteral("Z"));
    // With no link lines the links view is empty and the preview runs again, showing the new
    // title.
    QCOMPARE(w->reDataLinks->toPlainText(), QString());
    QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("Z"));
}

// When writing back fails, the window stays on the changed book instead of opening the next one,
// so no edit is lost.
void TestMainWinEditing::writeBackFailureKeepsTheOpenBook() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("A"), "Ann", "Alpha");
    fx.writeBook(QStringLiteral("B"), "Bo", "Beta");
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("A"));
    w->eTitle->setText(QStringLiteral("Alpha edited")); // a changed book is never dropped
    // This removes both book files together with the folder, so the next write-back has nowhere to
    // go.
    QVERIFY(QDir(fx.catalogue).removeRecursively());
    TWindowFixture::select(*w, QStringLiteral("B"));
    QCOMPARE(fx.errors().size(), 1);
    // The failure is reported once, and A stays open with its edit.
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("A.book")));
    QCOMPARE(w->eTitle->text(), QStringLiteral("Alpha edited"));

    // Clicking the selected book again tries again; once the folder is back it opens.
    TWindowFixture::show(*w);
    QVERIFY(QDir().mkpath(fx.catalogue));
    // B has to be written again because it went away with the folder.
    fx.writeBook(QStringLiteral("B"), "Bo", "Beta");
    // Row 1 is B, still the selected row in the list even though A stayed open. Clicking it runs
    // the open again.
    const QRect row = w->lbBooks->visualItemRect(w->lbBooks->item(1));
    QTest::mouseClick(w->lbBooks->viewport(), Qt::LeftButton, {}, row.center());
    // No new error: A is written back and then B opens.
    QCOMPARE(fx.errors().size(), 1);
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("B.book")));
    QCOMPARE(w->eTitle->text(), QStringLiteral("Beta"));
    QVERIFY(!fx.readFile(QStringLiteral("A.book")).isEmpty()); // written back first
}

// Only a plain left click on a book changes the list's choice and the open book. Other buttons,
// modifiers and clicks on empty space keep the one selected row.
void TestMainWinEditing::theListKeepsItsOneChoice() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("A"), "Ann", "Alpha");
    fx.writeBook(QStringLiteral("B"), "Bo", "Beta");
    auto w = fx.make();
    TWindowFixture::show(*w);
    QListWidget* list = w->lbBooks;
    QWidget* area = list->viewport();
    // Centre of a row's rectangle in viewport coordinates, the frame mouseClick on the viewport
    // uses.
    auto on = [&](int row) { return list->visualItemRect(list->item(row)).center(); };
    // Two pixels above the viewport's bottom edge, at the same x as row 1, which lies below the
    // last of the two books.
    const QPoint below(on(1).x(), area->height() - 2);
    QTest::mouseClick(area, Qt::LeftButton, {}, on(0));
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("A.book")));
    w->eTitle->setText(QStringLiteral("Edited"));
    const QByteArray stored = fx.readFile(QStringLiteral("A.book"));

    // The right button only asks for the menu, which acts on the book chosen before: it
    // neither chooses another book nor opens one, so nothing is written back either.
    QTest::mouseClick(area, Qt::RightButton, {}, on(1));
    QTest::mouseDClick(area, Qt::RightButton, {}, on(1));
    QTest::mouseClick(area, Qt::MiddleButton, {}, on(1));
    QCOMPARE(w->SelectedRow(), 0);
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("A.book")));
    QCOMPARE(fx.readFile(QStringLiteral("A.book")), stored);

    // Nothing takes the choice away while the book stays open: Ctrl with a click or with the
    // space bar, a click below the last book, a drag that ends there.
    QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier, on(0));
    QCOMPARE(w->SelectedRow(), 0);
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(w->SelectedRow(), 0);
    QTest::mouseClick(area, Qt::LeftButton, {}, below);
    QCOMPARE(w->SelectedRow(), 0);
    QTest::mousePress(area, Qt::LeftButton, {}, on(0));
    QTest::mouseMove(area, below);
    QTest::mouseRelease(area, Qt::LeftButton, {}, below);
    QCOMPARE(w->SelectedRow(), 0);
    // UpdateActions recomputes the enabled states from the kept choice of row 0 of two, so Next is
    // enabled as well.
    w->UpdateActions();
    for (TAction* a : {w->aDelItem, w->aRename, w->aDuplicate, w->aNext})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    QCOMPARE(w->eTitle->text(), QStringLiteral("Edited"));

    // A left click on the other book chooses and opens it, writing the open one back.
    QTest::mouseClick(area, Qt::LeftButton, {}, on(1));
    QCOMPARE(w->SelectedRow(), 1);
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("B.book")));
    QVERIFY(fx.readFile(QStringLiteral("A.book")).contains("Title=Edited"));
}

// However the list was filled (at start, from the command line, by a reload), every name is
// drawn in the list's width, a long one cut with an ellipsis, and nothing scrolls sideways.
void TestMainWinEditing::longNamesAreDrawnOneWay() {
    // The long name is 8 characters of prefix plus 80 x's. The loops cover all four cases: with
    // the book given as a start argument or not, each before and after a reload.
    TWindowFixture fx;
    const QString longName = QStringLiteral("Zweig - ") + QString(80, u'x');
    fx.writeBook(QStringLiteral("A"), "Ann", "Alpha");
    fx.writeBook(longName, "Stefan Zweig", "Long");
    for (const bool withArgument : {false, true}) {
        // The argument is the long book's path, so that book opens as the window starts.
        auto w = fx.make(withArgument ? QStringList{fx.path(longName + QStringLiteral(".book"))}
                                      : QStringList());
        TWindowFixture::show(*w);
        for (const bool reloaded : {false, true}) {
            if (reloaded)
                w->LoadCatalogue();
            // Pending layout work is processed before the scroll bar and row widths are measured.
            QCoreApplication::processEvents();
            const QString when =
                QStringLiteral("argument %1, reloaded %2").arg(withArgument).arg(reloaded);
            QListWidget* list = w->lbBooks;
            QVERIFY2(!list->horizontalScrollBar()->isVisible(), qPrintable(when));
            QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
            for (int row = 0; row < list->count(); ++row)
                QCOMPARE(list->visualItemRect(list->item(row)).width(), list->viewport()->width());
        }
    }
}

// A comment of several lines takes three forms: \n in the editor, CR LF in the record, and a line
// separator inside one key line in the file. Each form converts back to the others.
void TestMainWinEditing::multiLineCommentsRoundTrip() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("A"), "Ann", "Alpha");
    fx.writeBook(QStringLiteral("B"), "Bo", "Beta");
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("A"));
    w->mComments->setPlainText(QStringLiteral("first line\nsecond line"));
    w->BookRecordFromEditor();
    // Taking the editor's values into the record turns each \n into CR LF.
    QCOMPARE(w->FRecord.Comments, QStringLiteral("first line\r\nsecond line"));
    TWindowFixture::select(*w, QStringLiteral("B"));
    const QString file = QString::fromUtf8(fx.readFile(QStringLiteral("A.book")));
    // The line separator keeps the whole comment on its one Comments= line of the file.
    QVERIFY(file.contains(QStringLiteral("Comments=first line\u2028second line\r\n")));
    TWindowFixture::select(*w, QStringLiteral("A"));
    QCOMPARE(w->mComments->toPlainText(), QStringLiteral("first line\nsecond line"));

    // A report, read from the file, gives the comment the preview shows.
    w->eFormat->setEditText(QStringLiteral("%c"));
    w->eBeforeItem->clear();
    w->eAfterItem->clear();
    w->eBeforeReport->clear();
    w->eAfterReport->clear();
    w->rbSelectedItem->setChecked(true);
    w->ItemPropChange();
    QVERIFY(w->aGenClipbrd->Execute());
    QCOMPARE(fx.clipboard.Text(), QStringLiteral("first line\r\nsecond line\r\n"));
    QCOMPARE(w->FRecord.Comments, QStringLiteral("first line\r\nsecond line"));

    // Semicolon and equals sign, characters that a key line could be split on, are read back
    // unchanged.
    w->mComments->setPlainText(QStringLiteral("one line; exactly = as typed"));
    TWindowFixture::select(*w, QStringLiteral("B"));
    TWindowFixture::select(*w, QStringLiteral("A"));
    QCOMPARE(w->mComments->toPlainText(), QStringLiteral("one line; exactly = as typed"));
}

// A value one character over LongestShapedText switches the boxes showing it to break anywhere and
// draw without shaping, and they switch back once the values are short again.
void TestMainWinEditing::longValuesAreLaidOutInLinearTime() {
    TWindowFixture fx;
    // Without spaces a break at word boundaries is impossible, so only WrapAnywhere can break it.
    const QString run(LongestShapedText + 1, u'x'); // no place to break a line in it
    fx.writeBook(QStringLiteral("A"), "Ann", run);
    auto w = fx.make();
    w->eFormat->setEditText(QStringLiteral("%T"));
    TWindowFixture::select(*w, QStringLiteral("A"));
    const auto unshaped = [](const QWidget* box) {
        return bool(box->font().styleStrategy() & QFont::PreferNoShaping);
    };
    // Every box holds every character, broken anywhere and drawn without shaping.
    QCOMPARE(w->eTitle->text(), run);
    QVERIFY(w->reDataLinks->toPlainText().contains(run));
    QCOMPARE(w->reRefPreview->toPlainText(), run);
    for (QTextEdit* view : {static_cast<QTextEdit*>(w->reDataLinks), w->reRefPreview}) {
        QCOMPARE(view->wordWrapMode(), QTextOption::WrapAnywhere);
        QVERIFY(unshaped(view));
    }
    QVERIFY(unshaped(w->eTitle));
    w->mComments->setPlainText(run);
    QCOMPARE(MemoText(w->mComments), run);
    QCOMPARE(w->mComments->wordWrapMode(), QTextOption::WrapAnywhere);
    QVERIFY(unshaped(w->mComments));

    // Typing where the views show nothing of leaves them as they are.
    int viewChanges = 0;
    // Each document edit of either view bumps the counter, so zero means neither view was touched.
    for (QTextEdit* view : {static_cast<QTextEdit*>(w->reDataLinks), w->reRefPreview})
        connect(view->document(), &QTextDocument::contentsChange, w.get(),
                [&viewChanges] { ++viewChanges; });
    w->mComments->moveCursor(QTextCursor::End);
    // With the %T format, the comments feed neither view, so a key typed there must not redraw
    // them.
    QTest::keyClick(w->mComments, Qt::Key_A);
    QCOMPARE(viewChanges, 0);

    // Short values are laid out as usual again.
    w->eTitle->setText(QStringLiteral("Short title"));
    w->mComments->setPlainText(QStringLiteral("Short."));
    for (QTextEdit* view : {static_cast<QTextEdit*>(w->reDataLinks), w->reRefPreview}) {
        QCOMPARE(view->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QVERIFY(!unshaped(view));
    }
    QCOMPARE(w->mComments->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QVERIFY(!unshaped(w->mComments) && !unshaped(w->eTitle));
}

// At LongestLiveViews characters the views no longer follow each change. They catch up after a
// pause of PauseBeforeViews, except that opening a book shows it at once.
void TestMainWinEditing::veryLongViewsFollowAPauseInTheTyping() {
    TWindowFixture fx;
    const QString title(LongestLiveViews, u'x'); // in the preview and in a link
    fx.writeBook(QStringLiteral("A"), "Ann", title);
    fx.writeBook(QStringLiteral("B"), "Bo", "Beta");
    auto w = fx.make();
    w->eFormat->setEditText(QStringLiteral("%T"));
    TWindowFixture::select(*w, QStringLiteral("A"));
    QCOMPARE(w->reRefPreview->toPlainText(), title); // a book opened is shown at once

    w->eTitle->setText(title + u'y');
    // Right after the change the preview still shows the old title, and QTRY_COMPARE waits for the
    // pause to end.
    QCOMPARE(w->reRefPreview->toPlainText(), title);
    QTRY_COMPARE(w->reRefPreview->toPlainText(), title + u'y');
    QVERIFY(w->reDataLinks->toPlainText().contains(title + u'y'));

    // Another book opened while the views wait is shown at once, and short views follow every
    // change at once again.
    w->eTitle->setText(title + u'z');
    // Opening B while an update is pending shows B at once. The later wait of two pauses proves
    // that the pending update never overwrites B's views with the old long title.
    TWindowFixture::select(*w, QStringLiteral("B"));
    QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("Beta"));
    w->eTitle->setText(QStringLiteral("Gamma"));
    QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("Gamma"));
    QTest::qWait(PauseBeforeViews * 2);
    QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("Gamma"));
    QCOMPARE(fx.errors(), QStringList());
}

// Each row holds text an editor could quietly change, so the test can check that loading and
// writing back leave it as it was.
void TestMainWinEditing::lookingAtABookAltersNothing_data() {
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("comments");
    const QString ann = QStringLiteral("Ann Author");
    const QString alpha = QStringLiteral("Alpha");
    QTest::newRow("no-break spaces in the comments")
        << ann << alpha << QStringLiteral("p.\u00A012: \u00AB\u00A0Le Proc\u00E8s\u00A0\u00BB");
    QTest::newRow("narrow no-break space, soft hyphen, tab")
        << ann << alpha << QStringLiteral("10\u202F000 W\u00F6r\u00ADter\tund mehr");
    QTest::newRow("comments of several lines, the last one empty")
        << ann << alpha << QStringLiteral("one\u00A0line\r\n\r\nanother\r\n");
    QTest::newRow("a line separator in the comments")
        << ann << alpha << QStringLiteral("above\u2028below");
    QTest::newRow("an author of 40,002 characters")
        << QStringLiteral("Ann Author; ").repeated(3333) + QStringLiteral("Bo Zed") << alpha
        << QString();
    QTest::newRow("a no-break space in a line edit")
        << ann << QStringLiteral("Der\u00A0Process") << QString();
}

// Every book looked at is written back, changed or not: its values as they were, with the
// writing program's version and the time of writing anew.
void TestMainWinEditing::lookingAtABookAltersNothing() {
    QFETCH(QString, author);
    QFETCH(QString, title);
    QFETCH(QString, comments);
    TWindowFixture fx;
    // A is written with an older program version string and a fixed past time, so both of those
    // lines must differ after write-back.
    TBookEditorValues v;
    v.Author = author;
    v.Title = title;
    v.Comments = comments;
    v.Binding = QStringLiteral("Paperback");
    SaveBookFile(fx.path(QStringLiteral("A.book")), v, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)),
                 TLastWrittenFormat::FromLocale(), QStringLiteral("1.1.0.0"));
    fx.writeBook(QStringLiteral("B"), "Bo", "Beta");
    // Split on \n only, so each line keeps its trailing \r and the comparison covers line endings
    // too.
    const QList<QByteArray> before = fx.readFile(QStringLiteral("A.book")).split('\n');
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("A"));
    TWindowFixture::select(*w, QStringLiteral("B"));
    QVERIFY(fx.errors().isEmpty());
    const QList<QByteArray> after = fx.readFile(QStringLiteral("A.book")).split('\n');
    // The same line count is what makes the comparison by index below meaningful.
    QCOMPARE(after.size(), before.size());
    int rewritten = 0;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i].startsWith("Program version=") || before[i].startsWith("Last written=")) {
            QVERIFY2(after[i] != before[i], before[i].constData());
            ++rewritten;
        } else {
            QCOMPARE(after[i], before[i]);
        }
    }
    // Exactly the two stamp lines were rewritten; any other changed line fails the comparison
    // above.
    QCOMPARE(rewritten, 2);
    // The \r is kept by the split, so it is part of the expected line.
    QVERIFY(after.contains("Program version=" + ProgramVersionStr().toUtf8() + '\r'));
}

// The translation box enables or disables the original-work fields. Unchecking it keeps their text
// in the editor and the record but clears the translation mark.
void TestMainWinEditing::translationBoxEnablesTheOriginalWork() {
    TWindowFixture fx;
    auto w = fx.make();
    w->eFormat->setEditText(QStringLiteral("%T|%o"));
    w->eOriginalTitle->setText(QStringLiteral("Orig"));
    w->cbIsTranslation->setChecked(true);
    for (QLineEdit* e : {w->eOriginalLanguage, w->eTranslator, w->eOriginalTitle})
        QVERIFY(e->isEnabled());
    // With no title, "%T|%o" expands to "|Orig".
    QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("|Orig"));
    w->cbIsTranslation->setChecked(false);
    for (QLineEdit* e : {w->eOriginalLanguage, w->eTranslator, w->eOriginalTitle})
        QVERIFY(!e->isEnabled());
    QCOMPARE(w->eOriginalTitle->text(), QStringLiteral("Orig"));
    w->BookRecordFromEditor();
    QCOMPARE(w->FRecord.OriginalTitle, QStringLiteral("Orig"));
    QVERIFY(w->FRecord.TranslationMark.isEmpty());
}

// Previous and Next follow the list order and are disabled at its ends or when nothing is
// selected. There Execute returns false and does nothing.
void TestMainWinEditing::previousAndNext() {
    TWindowFixture fx;
    auto empty = fx.make();
    empty->UpdateActions();
    QVERIFY(!empty->aPrev->isEnabled() && !empty->aNext->isEnabled());
    QVERIFY(!empty->aPrev->Execute() && !empty->aNext->Execute());

    for (const char* n : {"a", "b", "c"})
        fx.writeBook(QString::fromLatin1(n), n, n);
    auto w = fx.make();
    w->UpdateActions();
    QVERIFY(!w->aPrev->isEnabled() && !w->aNext->isEnabled()); // nothing selected
    TWindowFixture::select(*w, QStringLiteral("a"));
    w->UpdateActions();
    QVERIFY(!w->aPrev->isEnabled() && w->aNext->isEnabled());
    QVERIFY(w->aNext->Execute());
    QCOMPARE(w->lbBooks->currentRow(), 1);
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("b.book")));
    // The change to b is written back when Next moves on, and is read again when Previous returns.
    w->eTitle->setText(QStringLiteral("bee"));
    QVERIFY(w->aNext->Execute());
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("c.book")));
    QVERIFY(fx.readFile(QStringLiteral("b.book")).contains("Title=bee"));
    w->UpdateActions();
    QVERIFY(!w->aNext->isEnabled() && w->aPrev->isEnabled());
    QVERIFY(!w->aNext->Execute());
    QVERIFY(w->aPrev->Execute());
    QCOMPARE(w->eTitle->text(), QStringLiteral("bee"));
}

// Delete with no book selected asks nothing and removes nothing.
void TestMainWinEditing::deleteKeyWithNothingSelected() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("a"), "a", "a");
    auto w = fx.make();
    QTest::keyClick(w->lbBooks, Qt::Key_Delete);
    QVERIFY(fx.dialogs.shown.empty());
    QVERIFY(QFile::exists(fx.path(QStringLiteral("a.book"))));
}

// The idle pass recomputes every action state, whatever was set before. For b, the last of two
// books, that gives Previous on and Next off.
void TestMainWinEditing::idleLoopUpdatesTheActions() {
    TWindowFixture fx;
    fx.writeBook(QStringLiteral("a"), "a", "a");
    fx.writeBook(QStringLiteral("b"), "b", "b");
    auto w = fx.make();
    TWindowFixture::show(*w);
    TWindowFixture::select(*w, QStringLiteral("b"));
    for (TAction* a : {w->aDelItem, w->aPrev, w->aRename, w->aDuplicate})
        a->setEnabled(false); // stale states, as the idle loop finds them
    w->aNext->setEnabled(true);
    QEventLoop loop; // waiting for events lets the loop go idle
    // The 20 ms timer ends the local loop after it has had the chance to go idle.
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY(w->aDelItem->isEnabled() && w->aPrev->isEnabled() && !w->aNext->isEnabled());
    QVERIFY(w->aRename->isEnabled() && w->aDuplicate->isEnabled());
    QVERIFY(w->aStatus->isChecked() && w->aHints->isChecked());
}

// Shortcuts are matched only in the active window, hence the wait for activation before any key is
// sent.
void TestMainWinEditing::shortcuts() {
    TWindowFixture fx;
    for (const char* n : {"a", "b"})
        fx.writeBook(QString::fromLatin1(n), n, n);
    auto w = fx.make();
    TWindowFixture::show(*w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    TWindowFixture::select(*w, QStringLiteral("a"));
    w->lbBooks->setFocus();
    // Ctrl+Shift+H toggles the hints off.
    QTest::keyClick(w->lbBooks, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!w->ShowHints);
    QTest::keyClick(w->lbBooks, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("b.book")));
    QTest::keyClick(w->lbBooks, Qt::Key_Right, Qt::AltModifier); // the last book: nothing
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("b.book")));
    QTest::keyClick(w->lbBooks, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("a.book")));
    // In an edit too: a window command comes before the edit's own keys (Ctrl+E on X11).
    w->eTitle->setFocus();
    QTest::keyClick(w->eTitle, Qt::Key_E, Qt::ControlModifier);
    // Ctrl+E opens the catalogue folder through the fixture's shell.
    QCOMPARE(fx.shell.opened, QStringList{fx.catalogue});
}

// The second status panel shows the hint of the widget under the mouse, or the status tip of a
// highlighted menu item. Pop-up hints follow the hints setting, while the panel does not.
void TestMainWinEditing::hintPanel() {
    TWindowFixture fx;
    auto w = fx.make();
    w->ShowBookEditor(true);
    TWindowFixture::show(*w);
    // An enter event sent straight to a widget stands in for the mouse moving onto it.
    auto enter = [](QWidget* target) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), target->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(target, &e);
    };
    enter(w->eAuthor);
    QCOMPARE(w->StatusPanel1->text(), QStringLiteral("The author(s) of the book."));
    enter(w->eSubTitle); // no hint of its own nor of a parent
    QCOMPARE(w->StatusPanel1->text(), QString());
    QStatusTipEvent tip(QStringLiteral("Exits Folianto."));
    QCoreApplication::sendEvent(w.get(), &tip); // a highlighted menu item
    QCOMPARE(w->StatusPanel1->text(), QStringLiteral("Exits Folianto."));
    QVERIFY(!w->StatusPanel0->isHidden()); // never over the whole bar

    // A popup hint while they are on; none once they are off, and the panel still follows.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), w->eTitle->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(w->eTitle, &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), w->eTitle->toolTip());
    QVERIFY(w->aHints->Execute()); // switching them off takes the one that is up away
    QVERIFY(!w->ShowHints);
    // QTRY_VERIFY waits for the hint to close, since closing may take an event loop pass.
    QTRY_VERIFY(!QToolTip::isVisible());
    QCoreApplication::sendEvent(w->eTitle, &help);
    QVERIFY(!QToolTip::isVisible());
    enter(w->eTitle);
    QVERIFY(w->StatusPanel1->text().startsWith(QStringLiteral("The title of the book")));
}

// Manage opens the catalogue folder in the shell. For a folder that does not exist it still
// returns true and shows no dialog of its own.
void TestMainWinEditing::manageOpensTheFolder() {
    TWindowFixture fx;
    auto w = fx.make();
    QVERIFY(w->aManage->Execute());
    QCOMPARE(fx.shell.opened, QStringList{fx.catalogue});
    w->FCatalogueDir = fx.tmp.filePath(QStringLiteral("gone/"));
    QVERIFY(w->aManage->Execute()); // no message of its own
    QVERIFY(fx.dialogs.shown.empty());
}

// Each directory test runs once with task dialogs and once with plain message boxes.
void TestMainWinEditing::directoryEdit_data() {
    QTest::addColumn<bool>("taskDialogs");
    QTest::newRow("task dialog") << true;
    QTest::newRow("message box") << false;
}

// Return or Enter in the directory edit switches the catalogue and adds a trailing slash. A folder
// that does not exist gives one message and puts the edit back to the current folder, and the open
// book stays open throughout.
void TestMainWinEditing::directoryEdit() {
    QFETCH(bool, taskDialogs);
    TWindowFixture fx;
    fx.dialogs.taskDialogs = taskDialogs;
    const QString other = fx.tmp.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    // The temporary QFile creates an empty x.book and closes it when the statement ends.
    QFile(other + QStringLiteral("/x.book")).open(QIODevice::WriteOnly);
    fx.writeBook(QStringLiteral("open"), "o", "o");
    auto w = fx.make();
    TWindowFixture::select(*w, QStringLiteral("open"));

    w->eDir->setText(other);
    QTest::keyClick(w->eDir, Qt::Key_Return);
    QCOMPARE(w->FCatalogueDir, other + u'/');
    QCOMPARE(w->eDir->text(), other + u'/');
    QCOMPARE(w->lbBooks->count(), 1);
    QCOMPARE(w->FBookFile, fx.path(QStringLiteral("open.book"))); // stays open

    const QString missing = fx.tmp.filePath(QStringLiteral("missing"));
    w->eDir->setText(missing);
    QTest::keyClick(w->eDir, Qt::Key_Enter);
    QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    const auto& shown = fx.dialogs.shown[0];
    if (taskDialogs) {
        QCOMPARE(shown.kind, QStringLiteral("task"));
        QCOMPARE(shown.task.title, QStringLiteral("Directory Selection"));
        QVERIFY(shown.task.expandedText.endsWith(QStringLiteral("\r\n\r\n") + missing));
    } else {
        QCOMPARE(shown.kind, QStringLiteral("message"));
        QCOMPARE(shown.text, QStringLiteral("There is no directory with the specified path"));
        QCOMPARE(shown.caption, QStringLiteral("Tarvisco Folianto"));
    }
    QCOMPARE(w->eDir->text(), other + u'/');

    // Ctrl+Enter and the folder button: the folder dialog; cancel changes nothing.
    QTest::keyClick(w->eDir, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(fx.dialogs.shown.back().kind, QStringLiteral("folder"));
    QCOMPARE(fx.dialogs.shown.back().folder.title, QStringLiteral("Select Directory"));
    QCOMPARE(w->FCatalogueDir, other + u'/');
    // The queued answer is taken by the folder button, which switches back to the fixture's
    // catalogue.
    fx.dialogs.folderAnswers.push_back(fx.catalogue);
    w->eDirButton->trigger();
    QCOMPARE(w->FCatalogueDir, fx.catalogue);
    QCOMPARE(w->lbBooks->item(0)->text(), QStringLiteral("open"));
}

// A folder whose name is not UTF-8 is shown decoded in the edit, and typing it as shown
// makes it the catalogue by its own bytes; Enter on the text as shown keeps it.
void TestMainWinEditing::directoryNotUtf8TypedAsShown() {
    TWindowFixture fx;
    const QByteArray dir = fx.tmp.path().toUtf8() + "/caf\xE9";
    // ::mkdir takes the name as raw bytes and returns 0 on success.
    QCOMPARE(::mkdir(dir.constData(), 0755), 0);
    // A folder named like a book file is listed as a book too.
    QCOMPARE(::mkdir((dir + "/Pi\xE9ter.book").constData(), 0755), 0); // listed like a book
    auto w = fx.make();
    const QString shown = fx.tmp.path() + QStringLiteral("/caf\u00E9");
    w->eDir->setText(shown);
    QTest::keyClick(w->eDir, Qt::Key_Return);
    QVERIFY(fx.dialogs.shown.empty());
    // NativeFileName gives the stored folder back as the bytes it has on disk.
    QCOMPARE(NativeFileName(w->FCatalogueDir), dir + '/');
    QCOMPARE(w->eDir->text(), shown + u'/');
    QCOMPARE(w->lbBooks->count(), 1);
    QCOMPARE(w->lbBooks->item(0)->text(), QStringLiteral("Pi\u00E9ter"));
    QTest::keyClick(w->eDir, Qt::Key_Return); // the shown text leads to the same folder
    QVERIFY(fx.dialogs.shown.empty());
    QCOMPARE(NativeFileName(w->FCatalogueDir), dir + '/');
    // Also when a folder whose name is that shown one in UTF-8 stands beside it.
    QVERIFY(QDir().mkpath(shown + QStringLiteral("/Other.book")));
    QTest::keyClick(w->eDir, Qt::Key_Return);
    QVERIFY(fx.dialogs.shown.empty());
    QCOMPARE(NativeFileName(w->FCatalogueDir), dir + '/');
    QCOMPARE(w->lbBooks->item(0)->text(), QStringLiteral("Pi\u00E9ter"));
}

// Options stored in the catalogue are applied when the catalogue loads. Turning on microdata
// rewrites the before and after item strings, and a key missing from the file clears its box.
void TestMainWinEditing::directoryOptionsApplyWithTheToggle() {
    TWindowFixture fx;
    fx.writeFile(QStringLiteral("directory.fo-opts"),
                 "[Formats]\r\nFormat=%T!\r\n[Report]\r\nBeforeItem= <p> \r\nMicrodata=1\r\n");
    auto w = fx.make();
    QCOMPARE(w->eFormat->currentText(), QStringLiteral("%T!"));
    QVERIFY(w->cbMicrodata->isChecked());
    QVERIFY(w->eBeforeItem->text().startsWith(QStringLiteral("<p itemscope=\"\" itemtype=")));
    QCOMPARE(w->eAfterItem->text(), QStringLiteral("</li>"));
    QVERIFY(!w->cbUseLangForTitle->isChecked()); // missing key: cleared
    w->LoadCatalogue(); // the box keeps its state: the toggle does not run again
    // After the reload the before string is the stored one with its spaces trimmed, and the
    // microdata markup is not added again.
    QCOMPARE(w->eBeforeItem->text(), QStringLiteral("<p>"));
}

// Three cases, with no row for answering no in a message box.
void TestMainWinEditing::upgradeQuestion_data() {
    QTest::addColumn<bool>("taskDialogs");
    QTest::addColumn<bool>("yes");
    QTest::newRow("task dialog, yes") << true << true;
    QTest::newRow("task dialog, no") << true << false;
    QTest::newRow("message box, yes") << false << true;
}

// A book from an older version raises a question while the window is built. Yes converts it and
// reports the count, and No leaves its bytes as they were.
void TestMainWinEditing::upgradeQuestion() {
    QFETCH(bool, taskDialogs);
    QFETCH(bool, yes);
    TWindowFixture fx;
    fx.dialogs.taskDialogs = taskDialogs;
    fx.writeFile(
        QStringLiteral("old.book"),
        "[File information]\r\nProgram version=1.0.0.0\r\n[Cataloguing]\r\nTitle=\xE9t\xE9\r\n");
    fx.writeBook(QStringLiteral("new"), "n", "n");
    // Answers are queued before make() because the question comes during construction. Task
    // dialogs take the answer as an int.
    if (taskDialogs)
        fx.dialogs.taskAnswers.push_back(int(yes ? TModalResult::Yes : TModalResult::No));
    else
        fx.dialogs.messageAnswers.push_back(yes ? TModalResult::Yes : TModalResult::No);
    auto w = fx.make();
    const auto& q = fx.dialogs.shown.at(0);
    if (taskDialogs) {
        QCOMPARE(q.task.title, QStringLiteral("Old File Format"));
        QVERIFY(q.task.footerText.contains(fx.catalogue));
    } else {
        QCOMPARE(q.caption, QStringLiteral("Tarvisco Folianto"));
        QCOMPARE(q.icon, TMsgIcon::Question);
    }
    const QByteArray bytes = fx.readFile(QStringLiteral("old.book"));
    if (yes) {
        QCOMPARE(fx.dialogs.shown.size(), size_t(2));
        // Only old.book is counted, as the only file with an old program version.
        QCOMPARE(fx.dialogs.shown[1].text, QStringLiteral("1 books upgraded."));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The title now holds the UTF-8 bytes the test expects.
        QVERIFY(bytes.contains("Title=\xC3\xA9t\xC3\xA9"));
    } else {
        QCOMPARE(fx.dialogs.shown.size(), size_t(1));
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    }
}

// QTEST_MAIN builds the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWinEditing)
#include "tst_mainwin_editing.moc"
