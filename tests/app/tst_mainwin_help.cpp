// The about box, the help boxes and their links, and the rich edit's link clicks.
#include "mainwinfixture.h"

#include "app/fullrichedit.h"
#include "app/helptexts.h"
#include "app/linklabel.h"
#include "platform/exceptions.h"
#include "platform/qt/qtclipboard.h"
#include "shared/tarviscocommon.h"

#include <QTextBlock>

class TestMainWinHelp : public QObject {
    Q_OBJECT
private slots:
    // Test mode points QStandardPaths at test-only locations, so these runs read and write nothing
    // in the user's own settings or data folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void aboutBox_data();
    void aboutBox();
    void helpBoxes_data();
    void helpBoxes();
    void helpLinksActOnlyOnTheHelpIdentifier();
    void richEditLinkClicks_data();
    void richEditLinkClicks();
    void richEditMouse();
    void richEditReleaseAnywhereOverALink_data();
    void richEditReleaseAnywhereOverALink();
    void richEditClickErrorsReachTheErrorBox();
    void qtClipboard();
};

// Two rows run the About action once in each dialog form the scripted dialogs can present: task
// dialogs and plain message boxes.
void TestMainWinHelp::aboutBox_data() {
    QTest::addColumn<bool>("taskDialogs");
    QTest::newRow("task dialog") << true;
    QTest::newRow("message box") << false;
}

void TestMainWinHelp::aboutBox() {
    QFETCH(bool, taskDialogs);
    TWindowFixture fx;
    // The flag is set on the scripted dialogs before the window is built, so the chosen form holds
    // from the window's first moment.
    fx.dialogs.taskDialogs = taskDialogs;
    auto w = fx.make();
    // Execute reports that the action ran, and the action must record exactly one dialog, which
    // the checks below take apart.
    QVERIFY(w->aAbout->Execute());
    QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    const auto& s = fx.dialogs.shown[0];
    const QString version = QStringLiteral("File Version: ") + ProgramVersionStr();
    // The version must have exactly three dots, i.e. four dot-separated parts in the form a.b.c.d.
    QVERIFY(ProgramVersionStr().count(u'.') == 3);
    // Paragraphs are separated by a blank line written as two CR-LF pairs. The same separator is
    // used in both dialog forms.
    const QString gap = QStringLiteral("\r\n\r\n");
    if (taskDialogs) {
        QCOMPARE(s.task.caption, QStringLiteral("About Tarvisco Folianto"));
        QCOMPARE(s.task.title, QStringLiteral("Tarvisco Folianto"));
        QCOMPARE(s.task.commonButtons, TMsgButtons::Close);
        // In the task form the web address is an anchor whose href and visible text are both the
        // address, and links are enabled in the dialog.
        QCOMPARE(s.task.text, version + gap + HelpTexts::RightsLine() + gap +
                                  QStringLiteral("<a href=\"") + HelpTexts::WebAddress() +
                                  QStringLiteral("\">") + HelpTexts::WebAddress() +
                                  QStringLiteral("</a>"));
        QCOMPARE(s.task.icon, TMsgIcon::Application);
        QVERIFY(s.task.enableHyperlinks);
        // The dialog reports a clicked link; the window hands it to the shell.
        QVERIFY(bool(s.task.onHyperlinkClicked));
        // Calling the callback as the dialog would on a click must pass the address to the shell,
        // and only once.
        s.task.onHyperlinkClicked(HelpTexts::WebAddress());
        QCOMPARE(fx.shell.opened, QStringList{HelpTexts::WebAddress()});
    } else {
        // The message form has no link support, so the address is plain text. A fourth paragraph
        // about compatibility mode follows it, and the caption is the bare program name.
        QCOMPARE(s.kind, QStringLiteral("message"));
        QCOMPARE(s.caption, QStringLiteral("Tarvisco Folianto"));
        QCOMPARE(s.icon, TMsgIcon::Information);
        QCOMPARE(s.text, version + gap + HelpTexts::RightsLine() + gap + HelpTexts::WebAddress() +
                             gap +
                             QStringLiteral("Tarvisco Folianto is running in Windows XP "
                                            "Compatibility Mode."));
    }
}

// Each of the four help labels is checked in both forms. LinkLabel2 and LinkLabel4 both open the
// same one-paragraph "Language" box. The paragraphs column is the number of blocks between
// blank-line separators.
void TestMainWinHelp::helpBoxes_data() {
    QTest::addColumn<bool>("taskDialogs");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("paragraphs");
    for (bool task : {true, false}) {
        const char* form = task ? "task" : "message";
        QTest::addRow("%s LinkLabel1", form) << task << "LinkLabel1"
                                             << "Formatting Options" << 6;
        QTest::addRow("%s LinkLabel2", form) << task << "LinkLabel2"
                                             << "Language" << 1;
        QTest::addRow("%s LinkLabel3", form) << task << "LinkLabel3"
                                             << "Specifying Authors" << 4;
        QTest::addRow("%s LinkLabel4", form) << task << "LinkLabel4"
                                             << "Language" << 1;
    }
}

void TestMainWinHelp::helpBoxes() {
    QFETCH(bool, taskDialogs);
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(int, paragraphs);
    TWindowFixture fx;
    fx.dialogs.taskDialogs = taskDialogs;
    auto w = fx.make();
    // Labels are looked up by object name, so renaming a label's objectName breaks this lookup.
    auto* l = w->findChild<TLinkLabel*>(label);
    QVERIFY(l);
    // A help label's caption must open with an anchor whose id is "help"; that id is what the
    // click handlers act on.
    QVERIFY(l->Caption().startsWith(QStringLiteral("<a id=\"help\">")));
    l->ClickLink();
    QCOMPARE(fx.dialogs.shown.size(), size_t(1));
    const auto& s = fx.dialogs.shown[0];
    QString text;
    // The task form puts the program name in the caption and the topic in the title. The message
    // form has only a caption, so the topic goes there.
    if (taskDialogs) {
        QCOMPARE(s.task.caption, QStringLiteral("Tarvisco Folianto"));
        QCOMPARE(s.task.title, title);
        QCOMPARE(s.task.icon, TMsgIcon::Information);
        QCOMPARE(s.task.commonButtons, TMsgButtons::Close);
        text = s.task.text;
    } else {
        QCOMPARE(s.caption, title);
        QCOMPARE(s.icon, TMsgIcon::Information);
        text = s.text;
    }
    // Worked example: with 6 paragraphs the split gives 6 pieces, and there are 5 separators of
    // two '\n' each, so 10 in all. No line break may therefore appear except inside a separator.
    QCOMPARE(text.split(QStringLiteral("\r\n\r\n")).size(), paragraphs);
    QCOMPARE(text.count(u'\n'), 2 * (paragraphs - 1));
    // The space before the paragraph break is kept, so the text is compared byte for byte,
    // trailing blanks included.
    if (title == QLatin1String("Specifying Authors"))
        QVERIFY(text.contains(QStringLiteral("not a person. \r\n\r\nFor example, the string \"Doe, "
                                             "John; Mary Smith; IBM *\"")));
    if (title == QLatin1String("Formatting Options"))
        QVERIFY(text.endsWith(QStringLiteral("would print the string 'I \"love\" carrots' before "
                                             "the value of A.")));
}

// The window's handlers are called directly. The id "help" opens a box in any letter case, giving
// three boxes for three spellings. Every other id adds none, including "helper", which shows the
// whole id is matched rather than a prefix.
void TestMainWinHelp::helpLinksActOnlyOnTheHelpIdentifier() {
    TWindowFixture fx;
    auto w = fx.make();
    for (const char* id : {"HELP", "Help", "help"})
        w->LinkLabel3LinkClick(w->LinkLabel3, QString::fromLatin1(id), 0);
    QCOMPARE(fx.dialogs.shown.size(), size_t(3));
    for (const char* id : {"", "helper", "info"}) {
        w->LinkLabelClick(w->LinkLabel1, QString::fromLatin1(id), 0);
        w->LinkLabel2LinkClick(w->LinkLabel2, QString::fromLatin1(id), 1);
    }
    QCOMPARE(fx.dialogs.shown.size(), size_t(3));
    // A stand-alone label checks the parsing on its own. ClickLink(i) clicks the i-th anchor in
    // caption order. An id anchor reports its id with TSysLinkType::ID, and an href anchor reports
    // its URL with the other type.
    TLinkLabel label;
    QStringList clicked;
    label.OnLinkClick = [&](TLinkLabel*, const QString& link, TSysLinkType t) {
        clicked << link + (t == TSysLinkType::ID ? QStringLiteral(":id") : QStringLiteral(":url"));
    };
    label.SetCaption(
        QStringLiteral("See <a id=\"help\">this</a> or <a href=\"https://x/\">that</a>"));
    label.ClickLink(0);
    label.ClickLink(1);
    QCOMPARE(clicked, (QStringList{"help:id", "https://x/:url"}));
    QVERIFY(!label.autoFillBackground()); // the parent's background shows through
}

void TestMainWinHelp::richEditLinkClicks_data() {
    // The rows cover the browser alone, the handler alone, and both together. There is no row with
    // neither.
    QTest::addColumn<bool>("startBrowser");
    QTest::addColumn<bool>("withEvent");
    QTest::newRow("browser only") << true << false;
    QTest::newRow("event only") << false << true;
    QTest::newRow("both") << true << true;
}

void TestMainWinHelp::richEditLinkClicks() {
    QFETCH(bool, startBrowser);
    QFETCH(bool, withEvent);
    TRecordingShell shell;
    TScriptedDialogs dialogs;
    // The edit is given the dialogs it reports click errors to (see
    // richEditClickErrorsReachTheErrorBox).
    TFullRichEdit edit(dialogs);
    // Both URL detection and starting the browser are off on a new edit, so each test turns on
    // what it needs.
    QVERIFY(!edit.URLDetect() && !edit.StartBrowser);
    edit.SetURLDetect(true);
    edit.StartBrowser = startBrowser;
    edit.Shell = &shell;
    QStringList events;
    if (withEvent)
        edit.OnURLClick = [&](TFullRichEdit* sender, const QString& url) {
            QCOMPARE(sender, &edit);
            QVERIFY(shell.opened.isEmpty()); // the event comes first
            events << url;
        };
    // Only the https and mailto URLs become links, so the file URL is left undetected. The https
    // link keeps its whole query, '&' included.
    edit.setPlainText(QStringLiteral("see https://a.example/q?x=1&y=2 and\nmailto:me@example.org "
                                     "but not file:///etc/passwd"));
    QCOMPARE(edit.LinkRanges().size(), 2);
    // ClickAt takes a character position and returns whether it hit a link. Position 1 lies inside
    // "see", and position 6 lies inside the URL that starts at 4.
    QVERIFY(!edit.ClickAt(1)); // plain text
    QVERIFY(edit.ClickAt(6));
    const QString url = QStringLiteral("https://a.example/q?x=1&y=2");
    QCOMPARE(edit.textCursor().selectedText(), url); // stays selected
    QCOMPARE(events, withEvent ? QStringList{url} : QStringList());
    QCOMPARE(shell.opened, startBrowser ? QStringList{url} : QStringList());
    // Turning detection off drops every link range, so the same position no longer hits anything.
    edit.SetURLDetect(false);
    QVERIFY(edit.LinkRanges().isEmpty());
    QVERIFY(!edit.ClickAt(6));
}

// Real mouse events on the main window's links edit, not ClickAt, to show the viewport's click
// handling is wired up.
void TestMainWinHelp::richEditMouse() {
    TWindowFixture fx;
    auto w = fx.make();
    w->resize(w->size());
    TWindowFixture::show(*w);
    TFullRichEdit* edit = w->reDataLinks;
    // The shown window holds five detected links, the same five the first-run test expects.
    QVERIFY(edit->LinkRanges().size() == 5);
    const QTextBlock first = edit->document()->firstBlock();
    QTextCursor c(first);
    // Offset 3 in the first block falls inside the first link, because the links text begins with
    // "http". The click point is the centre of that cursor rectangle.
    c.setPosition(first.position() + 3);
    const QPoint p = edit->cursorRect(c).center();
    // A right-button click must open nothing. The left click then opens the entire first line, so
    // the first block is one link.
    QTest::mouseClick(edit->viewport(), Qt::RightButton, {}, p);
    QVERIFY(fx.shell.opened.isEmpty());
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, p);
    QCOMPARE(fx.shell.opened.size(), 1);
    QCOMPARE(fx.shell.opened[0], first.text());
}

namespace {

// A shown link box holding one link followed by plain text; x and y of a point on a
// character, as a fraction of that character's width.
struct LinkBox {
    // Declared before edit, so the dialogs are built first and destroyed after the edit that
    // refers to them.
    TScriptedDialogs dialogs;
    TRecordingShell shell;
    TFullRichEdit edit{dialogs};
    // Static, so the _data function can size its rows without building and showing a box.
    static QString url() { return QStringLiteral("https://a.example/xw"); }

    LinkBox() {
        edit.SetURLDetect(true);
        edit.StartBrowser = true;
        edit.Shell = &shell;
        edit.resize(400, 120);
        // Two blanks and "tail" follow the link, so the character right after the URL is a blank,
        // not part of the link.
        edit.setPlainText(url() + QStringLiteral("  tail"));
        // Showing the edit lays it out, so cursor rectangles hold real widget coordinates. Callers
        // still wait for exposure before clicking.
        edit.show();
    }
    // The cursor x before the character and before the next character bound the character. The
    // fraction interpolates between them. Example: left x 40, right x 50 and fraction 0.25 give 40
    // + int(2.5) = 42. y is the line's vertical middle.
    QPoint pointOn(int character, double fraction) const {
        QTextCursor c(edit.document());
        c.setPosition(character);
        const QRect left = edit.cursorRect(c);
        c.setPosition(character + 1);
        const QRect right = edit.cursorRect(c);
        return QPoint(left.x() + int((right.x() - left.x()) * fraction), left.center().y());
    }
};

} // namespace

void TestMainWinHelp::richEditReleaseAnywhereOverALink_data() {
    QTest::addColumn<int>("character");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("opens");
    // The URL has 20 characters, so last is 19, the final link character, and 20 is the first
    // blank.
    const int last = int(LinkBox::url().size()) - 1;
    // Both halves of the first and last characters must open the link. That includes the right
    // half of the last character, where a nearest-cursor hit test lands past the link's end. The
    // blank after it must not open.
    QTest::newRow("first character, left half") << 0 << 0.25 << true;
    QTest::newRow("first character, right half") << 0 << 0.75 << true;
    QTest::newRow("last character, left half") << last << 0.25 << true;
    QTest::newRow("last character, right half") << last << 0.75 << true;
    QTest::newRow("the blank after the link") << last + 1 << 0.25 << false;
}

void TestMainWinHelp::richEditReleaseAnywhereOverALink() {
    QFETCH(int, character);
    QFETCH(double, fraction);
    QFETCH(bool, opens);
    LinkBox box;
    // Waiting for exposure makes the mouse event land on a laid-out, visible viewport whose
    // coordinates match pointOn.
    QVERIFY(QTest::qWaitForWindowExposed(&box.edit));
    QTest::mouseClick(box.edit.viewport(), Qt::LeftButton, {}, box.pointOn(character, fraction));
    QCOMPARE(box.shell.opened, opens ? QStringList{LinkBox::url()} : QStringList());
    // An opening click leaves the whole link selected, and a miss leaves no selection.
    QCOMPARE(box.edit.textCursor().selectedText(), opens ? LinkBox::url() : QString());
}

// An Exception thrown from OnURLClick is caught by the edit, and its message goes to the dialogs'
// error list.
void TestMainWinHelp::richEditClickErrorsReachTheErrorBox() {
    LinkBox box;
    QVERIFY(QTest::qWaitForWindowExposed(&box.edit));
    box.edit.OnURLClick = [](TFullRichEdit*, const QString&) {
        throw Exception(QStringLiteral("The link went nowhere."));
    };
    QTest::mouseClick(box.edit.viewport(), Qt::LeftButton, {}, box.pointOn(3, 0.5));
    QCOMPARE(box.dialogs.Errors(), QStringList{QStringLiteral("The link went nowhere.")});
    QVERIFY(box.shell.opened.isEmpty()); // the rest of the click is abandoned
}

// A round trip must keep the CR-LF pairs and the trailing line break exactly as set.
void TestMainWinHelp::qtClipboard() {
    TQtClipboard clipboard;
    clipboard.SetText(QStringLiteral("a\r\nb\r\n"));
    QCOMPARE(clipboard.Text(), QStringLiteral("a\r\nb\r\n"));
}

// QTEST_MAIN makes the main that runs every slot. The moc include is needed because the Q_OBJECT
// class lives in this .cpp file.
QTEST_MAIN(TestMainWinHelp)
#include "tst_mainwin_help.moc"
