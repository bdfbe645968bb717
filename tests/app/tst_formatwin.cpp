// The format manager through its command: OK and Cancel, the restore question in both forms,
// and an emptied list that survives a restart.
#include "dialogfixture.h"
#include "mainwinfixture.h"

#include "app/boxtext.h"
#include "app/formatwin.h"
#include "formatting/defaultformats.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// All item texts in order, empty ones included, kept apart from the box's edit text.
QStringList items(const QComboBox* box) {
    QStringList r;
    for (int i = 0; i < box->count(); ++i)
        r << box->itemText(i);
    return r;
}

} // namespace

class TestFormatWin : public QObject {
    Q_OBJECT
private slots:
    // Keeps the saved settings of the restart tests in QStandardPaths' test locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void controls();
    void okTakesTheLinesAndKeepsTheText();
    void cancelChangesNothing();
    void restore_data();
    void restore();
    void emptiedListSurvivesARestart();
    void boxesGiveBackWhatTheyHold();
};

// The dialog's fixed texts and flags, its starting list, and how its layout follows a resize.
void TestFormatWin::controls() {
    TWindowFixture fx;
    auto w = fx.make();
    QVERIFY(InDialogRan<TformatFrm>(*w->aFormatMgr, [&](TformatFrm& d) {
        QCOMPARE(d.objectName(), QStringLiteral("formatFrm"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Format Manager"));
        QCOMPARE(d.parentWidget(), w.get());
        // Neither a minimize nor a maximize button.
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(d.size(), QSize(TformatFrm::ClientWidth, TformatFrm::ClientHeight));
        QVERIFY(d.minimumSize() != d.maximumSize()); // resizable
        QCOMPARE(d.mFormats->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(d.btnOk->text(), QStringLiteral("OK"));
        QCOMPARE(d.btnCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(d.btnRestore->text(), QStringLiteral("Restore to defaults"));
        QVERIFY(d.btnOk->isDefault());
        // A fresh fixture window holds the default list, so the memo shows it.
        QCOMPARE(MemoLines(d.mFormats), DefaultFormats());
        // The memo grows with the window, the buttons keep to their corners.
        const int okRight = d.width() - d.btnOk->geometry().right();
        const int memoHeight = d.mFormats->height();
        d.resize(d.width() + 100, d.height() + 50);
        // Lets the layout apply the new size before the geometry is read.
        QCoreApplication::processEvents();
        QCOMPARE(d.width() - d.btnOk->geometry().right(), okRight);
        // The memo takes all of the extra height: with a memo 200 high, adding 50 must make it
        // 250.
        QCOMPARE(d.mFormats->height(), memoHeight + 50);
        QVERIFY(d.btnRestore->geometry().left() < d.btnOk->geometry().left());
    }));
}

void TestFormatWin::okTakesTheLinesAndKeepsTheText() {
    TWindowFixture fx;
    auto w = fx.make();
    const QStringList before = items(w->eFormat);
    // Edit text that is not an item: replacing the list must leave it as typed.
    w->eFormat->setEditText(QStringLiteral("%A: %T (typed)"));
    // OK without changes.
    QVERIFY(InDialogRan<TformatFrm>(*w->aFormatMgr, [](TformatFrm& d) { d.btnOk->click(); }));
    QCOMPARE(items(w->eFormat), before);
    QCOMPARE(w->eFormat->currentText(), QStringLiteral("%A: %T (typed)"));
    // An empty line between two formats becomes an empty item.
    QVERIFY(InDialogRan<TformatFrm>(*w->aFormatMgr, [](TformatFrm& d) {
        d.mFormats->setPlainText(QStringLiteral("%T\n\n%A. %T"));
        d.btnOk->click();
    }));
    // The three memo lines become three items, the middle one empty.
    QCOMPARE(items(w->eFormat), (QStringList{"%T", "", "%A. %T"}));
    QCOMPARE(w->eFormat->currentText(), QStringLiteral("%A: %T (typed)"));
}

void TestFormatWin::cancelChangesNothing() {
    TWindowFixture fx;
    auto w = fx.make();
    const QStringList before = items(w->eFormat);
    const QString text = w->eFormat->currentText();
    // A Yes is queued for both kinds of question, so Restore goes ahead whichever form is shown;
    // Esc afterwards must discard both the restored list and the edits.
    fx.dialogs.messageAnswers.push_back(TModalResult::Yes);
    fx.dialogs.taskAnswers.push_back(int(TModalResult::Yes));
    QVERIFY(InDialogRan<TformatFrm>(*w->aFormatMgr, [](TformatFrm& d) {
        d.mFormats->setPlainText(QStringLiteral("%T"));
        d.btnRestore->click();
        d.mFormats->appendPlainText(QStringLiteral("more"));
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
    QCOMPARE(items(w->eFormat), before);
    QCOMPARE(w->eFormat->currentText(), text);
}

void TestFormatWin::restore_data() {
    // The answer is an int because task answers are queued as ints; the message box rows give it
    // as a TModalResult.
    QTest::addColumn<bool>("taskDialogs");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("task dialog, Yes") << true << int(TModalResult::Yes) << true;
    QTest::newRow("task dialog, No") << true << int(TModalResult::No) << false;
    // Esc on the task dialog gives Cancel, which keeps the list as No does.
    QTest::newRow("task dialog, Esc") << true << int(TModalResult::Cancel) << false;
    QTest::newRow("message box, Yes") << false << int(TModalResult::Yes) << true;
    QTest::newRow("message box, No") << false << int(TModalResult::No) << false;
}

void TestFormatWin::restore() {
    QFETCH(bool, taskDialogs);
    QFETCH(int, answer);
    QFETCH(bool, restored);
    TWindowFixture fx;
    fx.dialogs.taskDialogs = taskDialogs;
    if (taskDialogs)
        fx.dialogs.taskAnswers.push_back(answer);
    else
        fx.dialogs.messageAnswers.push_back(TModalResult(answer));
    auto w = fx.make();
    w->eFormat->setEditText(QStringLiteral("mine"));
    QVERIFY(InDialogRan<TformatFrm>(*w->aFormatMgr, [&](TformatFrm& d) {
        // The memo is changed away from the defaults, so a restore can be seen.
        d.mFormats->setPlainText(QStringLiteral("one\ntwo"));
        d.btnRestore->click();
        QCOMPARE(fx.dialogs.shown.size(), size_t(1));
        const auto& q = fx.dialogs.shown[0];
        QCOMPARE(q.parent, &d);
        const QString text =
            QStringLiteral("Are you sure you wish to revert the list of formats to the default "
                           "list, and thereby disregard any changes made since Folianto was "
                           "installed?");
        if (taskDialogs) {
            QCOMPARE(q.kind, QStringLiteral("task"));
            QCOMPARE(q.task.caption, QStringLiteral("Format Manager"));
            QCOMPARE(q.task.title, QStringLiteral("Restore to Defaults"));
            QCOMPARE(q.task.text, text);
            QCOMPARE(q.task.commonButtons, TMsgButtons::YesNo);
            // The task dialog uses only the common Yes and No buttons, with no custom ones.
            QVERIFY(q.task.useCommonButtons && q.task.buttons.empty());
            QCOMPARE(q.task.icon, TMsgIcon::None);
        } else {
            QCOMPARE(q.kind, QStringLiteral("message"));
            QCOMPARE(q.caption, QStringLiteral("Format Manager"));
            QCOMPARE(q.text, text);
            QCOMPARE(q.icon, TMsgIcon::Question);
            QCOMPARE(q.buttons, TMsgButtons::YesNo);
        }
        // The memo holds the defaults only after Yes; OK then carries the memo's lines into the
        // main box, and its edit text stays "mine".
        QCOMPARE(MemoLines(d.mFormats), restored ? DefaultFormats() : QStringList({"one", "two"}));
        d.btnOk->click();
    }));
    QCOMPARE(items(w->eFormat), restored ? DefaultFormats() : QStringList({"one", "two"}));
    QCOMPARE(w->eFormat->currentText(), QStringLiteral("mine"));
}

void TestFormatWin::emptiedListSurvivesARestart() {
    TWindowFixture fx;
    {
        auto w = fx.make();
        w->eFormat->setEditText(QStringLiteral("%T"));
        QVERIFY(InDialogRan<TformatFrm>(*w->aFormatMgr, [](TformatFrm& d) {
            // An empty memo gives an empty list with no items, not one empty item.
            d.mFormats->clear();
            d.btnOk->click();
        }));
        QCOMPARE(w->eFormat->count(), 0);
        QCOMPARE(w->eFormat->currentText(), QStringLiteral("%T"));
        // Closing saves the window's state; a new window from the same fixture reads it back.
        QVERIFY(w->FormClose());
    }
    auto again = fx.make();
    // An empty saved list is kept as empty rather than replaced by the defaults.
    QCOMPARE(again->eFormat->count(), 0); // not the defaults
    QCOMPARE(again->eFormat->currentText(), QStringLiteral("%T"));
}

// A format or link is stored as its box holds it: no-break spaces stay, long lines stay whole.
void TestFormatWin::boxesGiveBackWhatTheyHold() {
    const QString spaced = QStringLiteral("%A:\u00A0%T");
    // 14,000 copies of "%T " make 42,000 characters, past the 32,767-character limit.
    const QString longFormat = QStringLiteral("%T ").repeated(14000);
    const QString link = QStringLiteral("https://example.org/?q=%T\u00A0%A");
    TWindowFixture fx;
    {
        auto w = fx.make();
        QVERIFY(InDialogRan<TformatFrm>(*w->aFormatMgr, [&](TformatFrm& d) {
            d.mFormats->setPlainText(spaced + u'\n' + longFormat);
            d.btnOk->click();
        }));
        QCOMPARE(items(w->eFormat), (QStringList{spaced, longFormat}));
        // Choosing the long item puts it whole into the edit text.
        w->eFormat->setCurrentIndex(1);
        QCOMPARE(w->eFormat->currentText(), longFormat);
        SetMemoLines(w->teDataLinks, {link});
        QVERIFY(w->FormClose());
    }
    // A new window reads the saved formats, current text and links as they were stored.
    auto again = fx.make();
    QCOMPARE(items(again->eFormat), (QStringList{spaced, longFormat}));
    QCOMPARE(again->eFormat->currentText(), longFormat);
    QCOMPARE(MemoLines(again->teDataLinks), QStringList{link});
    // The manager shows them as they are stored.
    QVERIFY(InDialogRan<TformatFrm>(*again->aFormatMgr, [&](TformatFrm& d) {
        QCOMPARE(MemoLines(d.mFormats), (QStringList{spaced, longFormat}));
    }));
}

QTEST_MAIN(TestFormatWin)
#include "tst_formatwin.moc"
