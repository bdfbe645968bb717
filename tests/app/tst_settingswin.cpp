// The settings dialog through its command: the dash views kept in step, the separator
// preview, the help text, and OK and Cancel taking back or discarding every value.
#include "dialogfixture.h"
#include "mainwinfixture.h"

#include "app/settingswin.h"
#include "formatting/bindingsynonyms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

namespace {

const QChar kEmDash(0x2014), kEnDash(0x2013);

// The dialog's own reading of the code, not the edit's text: the rows expect bare hex digits such
// as "2014", while controls sees the edit show "U+2014", so the prefix is not part of this value.
QString codeOf(const TsettingsFrm& d) {
    return d.DashCodeValue();
}

// Types over the whole text of an edit, as the user does after selecting it.
void typeOver(QLineEdit* e, const QString& text) {
    // Focus comes first so the keystrokes reach this edit. Select-all followed by Backspace clears
    // everything in one keystroke. With an empty text only the clearing happens, which is how the
    // "char " and "code " rows empty their edit.
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(e, text);
}

// One step of the user: "pick N", "spaces", "char X", "code X", "over X" (the code's first
// digit typed over), "del N" (Delete at place N of the code edit), "up", "down", "upchar"
// (Up in the character edit).
void act(TsettingsFrm& d, const QString& step) {
    // Everything after the first space is the argument. "char -" gives "-", and "char " gives an
    // empty argument.
    const QString arg = step.section(u' ', 1);
    if (step.startsWith(QLatin1String("pick "))) {
        // setCurrentIndex on its own does not emit activated, which Qt keeps for user choices, so
        // the signal is emitted by hand to stand for the user's pick.
        d.cbDashPresets->setCurrentIndex(arg.toInt());
        emit d.cbDashPresets->activated(arg.toInt());
    } else if (step == QLatin1String("spaces")) {
        // A click toggles the box, so two "spaces" steps bring it back to where it started, as the
        // "spaces ticked and cleared" row relies on.
        d.cbDashSpaces->click();
    } else if (step.startsWith(QLatin1String("char"))) {
        typeOver(d.eDashChar, arg);
    } else if (step.startsWith(QLatin1String("code"))) {
        typeOver(d.eDashCode, arg);
    } else if (step.startsWith(QLatin1String("over "))) {
        // Place 2 is just after the "U+" prefix. Under the edit's mask, typing there overwrites
        // instead of inserting: "over 201f" turns 2014 into 201F, and "over G" turns it into G014.
        d.eDashCode->setFocus();
        d.eDashCode->setCursorPosition(2);
        QTest::keyClicks(d.eDashCode, arg);
    } else if (step.startsWith(QLatin1String("del "))) {
        d.eDashCode->setFocus();
        // Places count from the "U" of "U+". From U+2013, "del 4" removes the '1' and leaves "20
        // 3". "del 5" removes the '3', leaving "201" plus a blank at the end, which is trimmed and
        // read as 0201.
        d.eDashCode->setCursorPosition(arg.toInt());
        QTest::keyClick(d.eDashCode, Qt::Key_Delete);
    } else if (step == QLatin1String("up")) {
        // The rows show each Up adds one to the code: 2014 becomes 2015.
        QTest::keyClick(d.eDashCode, Qt::Key_Up);
    } else if (step == QLatin1String("down")) {
        // Sent with Shift held. The rows show each press still steps down by one: "up", "down",
        // "down" goes 2014, 2015, 2014, 2013.
        QTest::keyClick(d.eDashCode, Qt::Key_Down, Qt::ShiftModifier);
    } else if (step == QLatin1String("upchar")) {
        // Sent with Ctrl held, to the character edit. The "up in the character" row shows it steps
        // the code just as Up in the code edit does, from 2014 to 2015.
        QTest::keyClick(d.eDashChar, Qt::Key_Up, Qt::ControlModifier);
    } else {
        // An unknown step fails the test at once, so a mistyped step in a data row cannot pass
        // silently.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

class TestSettingsWin : public QObject {
    Q_OBJECT
private slots:
    // In Qt's test mode the standard writable locations move to test directories, so values stored
    // by OK do not land among the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void controls();
    void dashViews_data();
    void dashViews();
    void separatorPreview_data();
    void separatorPreview();
    void helpText();
    void presetsShowTheirLongestItem();
    void helpShowsFromItsTop();
    void okTakesEveryValueBack();
    void cancelDiscardsEverything();
    void longSeparatorStaysWhole();
    void previewErrorAfterOkKeepsTheSettings();
};

void TestSettingsWin::controls() {
    TWindowFixture fx;
    auto w = fx.make();
    // Every check runs inside the dialog while it is open, after the main window's settings action
    // has brought it up.
    QVERIFY(InDialogRan<TsettingsFrm>(*w->aSettings, [&](TsettingsFrm& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(d.parentWidget(), w.get());
        QCOMPARE(d.PageControl1->currentIndex(), 0);
        QStringList tabs;
        for (int i = 0; i < d.PageControl1->count(); ++i)
            tabs << d.PageControl1->tabText(i);
        QCOMPARE(tabs, (QStringList{"General", "Synonyms", "Hypertext"}));
        const std::pair<const char*, const char*> labels[] = {
            {"Label1", "&Codepoint:"},
            {"Label2", "C&haracter:"},
            {"Label3", "Description:"},
            {"Label4", "&Presets:"},
            {"Label5", "Synonyms for \"&EBook\":"},
            {"Label6", "Synonyms for \"&Hardcover\":"},
            {"Label7", "Synonyms for \"&Paperback\":"},
            {"Label8", "S&ubtitle separator:"},
            {"Label9", "Example:"},
            {"Label10", "Characters:"}};
        // Labels are looked up by object name. QVERIFY2 reports the missing name, and the '&' in
        // each expected text marks the mnemonic letter.
        for (const auto& [name, text] : labels) {
            auto* l = d.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(l, name);
            QCOMPARE(l->text(), QString::fromUtf8(text));
        }
        // The buddy is the widget that gets focus when the label's mnemonic is pressed. These four
        // pair each mnemonic with its edit.
        QCOMPARE(d.Label1->buddy(), d.eDashCode);
        QCOMPARE(d.Label2->buddy(), d.eDashChar);
        QCOMPARE(d.Label4->buddy(), d.cbDashPresets);
        QCOMPARE(d.Label5->buddy(), d.lbSynonymsEBook);
        QCOMPARE(d.Label8->buddy(), d.eSubtitleSeparator);
        QCOMPARE(d.cbDashSpaces->text(), QStringLiteral("&Surround with spaces"));
        // The doubled ampersand is how Qt shows one literal '&' instead of a mnemonic.
        QCOMPARE(d.cbEscapeHTML->text(), QStringLiteral("Escape <, >, and &&"));
        QCOMPARE(d.eDashCode->text(), QStringLiteral("U+2014"));
        // The character edit holds a single UTF-16 unit. The description is only computed from the
        // code, never typed.
        QVERIFY(d.eDashChar->maxLength() == 1 && d.eDescr->isReadOnly());
        QCOMPARE(d.cbDashPresets->count(), 2);
        QCOMPARE(d.cbDashPresets->itemText(0), QStringLiteral("Swedish (space-EN dash-space)"));
        QCOMPARE(d.cbDashPresets->itemText(1), QStringLiteral("English (EM dash)"));
        QStringList separators;
        for (int i = 0; i < d.eSubtitleSeparator->count(); ++i)
            separators << d.eSubtitleSeparator->itemText(i);
        QCOMPARE(separators,
                 (QStringList{": ", QStringLiteral("\u2013"), QStringLiteral(" \u2013 "),
                              QStringLiteral("\u2014"), QStringLiteral(" \u2014 "), "("}));
        QVERIFY(d.btnOk->isDefault());
        QCOMPARE(d.btnOk->text(), QStringLiteral("OK"));
        QCOMPARE(d.btnCancel->text(), QStringLiteral("Cancel"));
        // The designed size; wider only where the font needs it (see the presets box).
        QCOMPARE(d.height(), TsettingsFrm::ClientHeight);
        QVERIFY(d.width() >= TsettingsFrm::ClientWidth);
    }));
}

void TestSettingsWin::dashViews_data() {
    // dash and spaced are the stored settings the dialog opens with, and steps are the user's
    // actions. The other columns are the expected views afterwards. A preset of -1 means no item
    // is current, okEnabled is the OK button's state, and error is every error box's text joined
    // with '|'.
    QTest::addColumn<int>("dash");
    QTest::addColumn<bool>("spaced");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("error");
    const QString em(kEmDash), en(kEnDash);
    auto row = [](const char* name, int dash, bool spaced, QStringList steps, const char* code,
                  QString character, const char* description, int preset, bool ok,
                  const char* error = "") {
        QTest::newRow(name) << dash << spaced << steps << QString::fromLatin1(code) << character
                            << QString::fromLatin1(description) << preset << ok
                            << QString::fromLatin1(error);
    };
    // A preset is current only when both character and spacing match it. Em dash unspaced gives 1
    // and en dash spaced gives 0. Anything else gives -1, including em dash spaced after "spaces"
    // and a stored spaced hyphen.
    row("defaults", 0x2014, false, {}, "2014", em, "EM DASH", 1, true);
    row("stored Swedish", 0x2013, true, {}, "2013", en, "EN DASH", 0, true);
    row("stored hyphen", '-', true, {}, "002D", "-", "HYPHEN-MINUS", -1, true);
    row("pick Swedish", 0x2014, false, {"pick 0"}, "2013", en, "EN DASH", 0, true);
    row("pick English", 0x2013, true, {"pick 1"}, "2014", em, "EM DASH", 1, true);
    row("spaces ticked", 0x2014, false, {"spaces"}, "2014", em, "EM DASH", -1, true);
    row("spaces ticked and cleared", 0x2014, false, {"spaces", "spaces"}, "2014", em, "EM DASH", 1,
        true);
    row("hyphen typed", 0x2014, false, {"char -"}, "002D", "-", "HYPHEN-MINUS", -1, true);
    row("lower-case code typed over", 0x2014, false, {"over 201f"}, "201F", QString(QChar(0x201F)),
        "DOUBLE HIGH-REVERSED-9 QUOTATION MARK", -1, true);
    row("up in the code", 0x2014, false, {"up"}, "2015", QString(QChar(0x2015)), "HORIZONTAL BAR",
        -1, true);
    row("up in the character", 0x2014, false, {"upchar"}, "2015", QString(QChar(0x2015)),
        "HORIZONTAL BAR", -1, true);
    row("up, down twice, spaced", 0x2014, true, {"up", "down", "down"}, "2013", en, "EN DASH", 0,
        true);
    // From 0001 the first Down reaches 0000 and the second stays there. U+0000 gives an empty
    // character, so OK is disabled.
    row("down at 0000 stops", 0x0001, false, {"down", "down"}, "0000", "", "<control>", -1, false);
    // An empty character disables OK but keeps the code and description of the last dash.
    row("character emptied", 0x2014, false, {"char "}, "2014", "", "EM DASH", -1, false);
    row("code emptied", 0x2014, false, {"code "}, "", "", "<control>", -1, false);
    // One typed digit is padded to four: "2" reads as 0002. A control character is still accepted,
    // so OK stays enabled. A lone "0" stays "0", and OK goes off as it does at 0000.
    row("2 typed into the emptied code", 0x2014, false, {"code 2"}, "0002", QString(QChar(2)),
        "<control>", -1, true);
    row("0 typed", 0x2014, false, {"code 0"}, "0", "", "<control>", -1, false);
    // A digit outside base 16 raises an error box. The other views keep the last valid dash, so
    // the preset stays 1 and OK stays enabled.
    row("not hexadecimal", 0x2014, false, {"over G"}, "G014", em, "EM DASH", 1, true,
        "The base-N digit G is not used in base 16.");
    // The mask leaves a blank where a digit was deleted; only the ends are trimmed.
    row("inner digit deleted", 0x2013, true, {"del 4"}, "20 3", en, "EN DASH", 0, true,
        "Invalid base-N digit:  ");
    // The code reads as 0201 after trimming. A code that matches no preset clears the preset box.
    row("last digit deleted", 0x2013, true, {"del 5"}, "0201", QString(QChar(0x0201)),
        "LATIN SMALL LETTER A WITH DOUBLE GRAVE", -1, true);
    // The error comes once when '!' is typed and again when Up tries to step from the same text,
    // hence two messages.
    row("Up on a text that is not hexadecimal", 0x2014, false, {"over !", "up"}, "!014", em,
        "EM DASH", 1, true, "Invalid base-N digit: !|Invalid base-N digit: !");
}

void TestSettingsWin::dashViews() {
    QFETCH(int, dash);
    QFETCH(bool, spaced);
    QFETCH(QStringList, steps);
    TWindowFixture fx;
    auto w = fx.make();
    // The settings are written before the action opens the dialog, so the dialog starts from them.
    w->FSettings.DashChar = QChar(char16_t(dash));
    w->FSettings.DashSpaced = spaced;
    QVERIFY(InDialogRan<TsettingsFrm>(*w->aSettings, [&](TsettingsFrm& d) {
        for (const QString& step : steps)
            act(d, step);
        QTEST(codeOf(d), "code");
        QTEST(d.eDashChar->text(), "character");
        QTEST(d.eDescr->text(), "description");
        QTEST(d.cbDashPresets->currentIndex(), "preset");
        QTEST(d.btnOk->isEnabled(), "okEnabled");
        QFETCH(QString, error);
        // The fixture gathers error boxes across all steps of the row. An empty string means none
        // appeared.
        QCOMPARE(fx.errors().join(u'|'), error);
        for (const auto& s : fx.dialogs.shown)
            QCOMPARE(s.parent, &d); // the error box belongs to the dialog
    }));
}

void TestSettingsWin::separatorPreview_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("characters");
    // The sample title and subtitle the preview joins. The rows below expect them with only the
    // separator between.
    const QString t = QStringLiteral("The Old New Thing");
    const QString s = QStringLiteral("Practical Development Throughout the Evolution of Windows");
    // The characters column lists each UTF-16 unit as "U+XXXX NAME", separated by ", ".
    auto row = [](const char* name, const QString& separator, const QString& sample,
                  const char* characters) {
        QTest::newRow(name) << separator << sample << QString::fromUtf8(characters);
    };
    row("colon", QStringLiteral(": "), t + QStringLiteral(": ") + s, "U+003A COLON, U+0020 SPACE");
    row("spaced EN dash", QStringLiteral(" \u2013 "), t + QStringLiteral(" \u2013 ") + s,
        "U+0020 SPACE, U+2013 EN DASH, U+0020 SPACE");
    // Bracket separators are shown differently: a space goes before the opening character, and the
    // matching closing one ends the sample. Other separators go between the two parts as they are.
    row("parenthesis", QStringLiteral("("), t + QStringLiteral(" (") + s + u')',
        "U+0028 LEFT PARENTHESIS");
    row("square bracket", QStringLiteral("["), t + QStringLiteral(" [") + s + u']',
        "U+005B LEFT SQUARE BRACKET");
    row("angle bracket", QStringLiteral("<"), t + QStringLiteral(" <") + s + u'>',
        "U+003C LESS-THAN SIGN");
    // An empty separator is an ordinary one: title and subtitle stand side by side.
    row("empty", QString(), t + s, "");
    // One entry per UTF-16 code unit; a surrogate has no name.
    row("outside the BMP", QStringLiteral("\U0001F4D6"), t + QStringLiteral("\U0001F4D6") + s,
        "U+D83D , U+DCD6 ");
}

void TestSettingsWin::separatorPreview() {
    QFETCH(QString, separator);
    TWindowFixture fx;
    auto w = fx.make();
    w->FSettings.SubtitleSeparator = separator;
    QVERIFY(InDialogRan<TsettingsFrm>(*w->aSettings, [&](TsettingsFrm& d) {
        QTEST(d.lblFullTitleSample->text(), "sample");
        QTEST(d.lblSubtitleSeparatorCharacters->text(), "characters");
        // Typed by hand, the views follow each keystroke.
        d.eSubtitleSeparator->lineEdit()->clear();
        QTest::keyClicks(d.eSubtitleSeparator->lineEdit(), QStringLiteral("{"));
        QCOMPARE(d.lblFullTitleSample->text(),
                 QStringLiteral("The Old New Thing {Practical Development Throughout the "
                                "Evolution of Windows}"));
        QCOMPARE(d.lblSubtitleSeparatorCharacters->text(),
                 QStringLiteral("U+007B LEFT CURLY BRACKET"));
        // An item picked counts too.
        d.eSubtitleSeparator->setCurrentIndex(0);
        QCOMPARE(d.lblSubtitleSeparatorCharacters->text(),
                 QStringLiteral("U+003A COLON, U+0020 SPACE"));
    }));
}

void TestSettingsWin::helpText() {
    TWindowFixture fx;
    auto w = fx.make();
    QVERIFY(InDialogRan<TsettingsFrm>(*w->aSettings, [&](TsettingsFrm& d) {
        // Four paragraphs with a blank line between each give seven lines, the blank ones at
        // indexes 1, 3 and 5.
        const QStringList lines = d.Memo1->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines[1].isEmpty() && lines[3].isEmpty() && lines[5].isEmpty());
        QCOMPARE(lines[0],
                 QStringLiteral("If the target format of the report is an HTML document, you can "
                                "choose if you want to escape the HTML-specific characters <, >, "
                                "and &. These will then be replaced by \"&lt;\", \"&gt;\", and "
                                "\"&amp;\", respectively."));
        QVERIFY(lines[2].endsWith(
            QStringLiteral("for example, \"this <em>is</em> good\" will be displayed literally, "
                           "with the tags visible.")));
        QVERIFY(lines[4].contains(QStringLiteral("For instance, \"this <em>is</em>good\" will be "
                                                 "rendered as three English words only")));
        QCOMPARE(lines[6],
                 QStringLiteral("If the target format of the report is plain text, you should "
                                "not escape the characters. Indeed, there is no need for HTML "
                                "markup, and you want all characters to be interpreted "
                                "literally."));
        QVERIFY(d.Memo1->isReadOnly());
    }));
}

void TestSettingsWin::presetsShowTheirLongestItem() {
    TWindowFixture fx;
    auto w = fx.make();
    QVERIFY(InDialogRan<TsettingsFrm>(*w->aSettings, [&](TsettingsFrm& d) {
        QComboBox* box = d.cbDashPresets;
        // initFrom copies the box's state, font and direction into the option. The style then
        // reports the edit field's rectangle for this very box.
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        // The style draws the text one pixel in from each side of this field.
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                         QStyle::SC_ComboBoxEditField, box);
        for (int i = 0; i < box->count(); ++i)
            QVERIFY2(field.width() - 2 >= box->fontMetrics().horizontalAdvance(box->itemText(i)),
                     qPrintable(box->itemText(i)));
    }));
}

// The help is longer than its memo: on the page's first showing, the text and the scroll bar
// both stand at the top.
void TestSettingsWin::helpShowsFromItsTop() {
    TWindowFixture fx;
    auto w = fx.make();
    QVERIFY(InDialogRan<TsettingsFrm>(*w->aSettings, [&](TsettingsFrm& d) {
        // Switching to the second page and waiting for the dialog to be exposed, then draining
        // events, lets layout and scrolling settle before the bar is read.
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCoreApplication::processEvents();
        const QScrollBar* bar = d.Memo1->verticalScrollBar();
        // The range must be non-empty, or the check that the bar sits at its minimum would prove
        // nothing.
        QVERIFY(bar->maximum() > bar->minimum());
        QCOMPARE(bar->value(), bar->minimum());
        // The block under the top-left corner is the first paragraph, so the text too starts at
        // the top and not only the bar.
        QCOMPARE(d.Memo1->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    }));
}

void TestSettingsWin::okTakesEveryValueBack() {
    TWindowFixture fx;
    // Book "b" gives the main window a title for its preview. With subtitle "Sub" and format "%F",
    // the default separator renders "Title: Sub".
    fx.writeBook(QStringLiteral("b"), QStringLiteral("Doe, Jane"), QStringLiteral("Title"));
    auto w = fx.make();
    TWindowFixture::show(*w);
    TWindowFixture::select(*w, QStringLiteral("b"));
    w->eSubTitle->setText(QStringLiteral("Sub"));
    w->eFormat->setEditText(QStringLiteral("%F"));
    w->UpdateReferencePreview();
    QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("Title: Sub"));
    QVERIFY(InDialogRan<TsettingsFrm>(*w->aSettings, [&](TsettingsFrm& d) {
        // The synonyms are shown one per line, each followed by a newline.
        QCOMPARE(d.lbSynonymsEBook->toPlainText(), DefaultEBookSynonyms().join(u'\n') + u'\n');
        // Preset 0 gives a spaced EN dash, as the checks after OK expect.
        act(d, QStringLiteral("pick 0"));
        d.eSubtitleSeparator->setEditText(QStringLiteral(" / "));
        // Empty lines are taken as they stand: "e-book\n\nKindle" becomes three entries with an
        // empty middle one. "pocket\n" becomes one entry, and an empty text gives an empty list.
        d.lbSynonymsEBook->setPlainText(QStringLiteral("e-book\n\nKindle"));
        d.lbSynonymsHardcover->setPlainText(QString());
        d.lbSynonymsPaperback->setPlainText(QStringLiteral("pocket\n"));
        d.cbEscapeHTML->setChecked(false);
        // Enter in the separator box is OK, the default button.
        QTest::keyClick(d.eSubtitleSeparator->lineEdit(), Qt::Key_Return);
    }));
    // After OK, every value changed in the dialog is found in the main window's settings and
    // synonyms.
    QCOMPARE(w->FSettings.DashChar, kEnDash);
    QVERIFY(w->FSettings.DashSpaced);
    QCOMPARE(w->FSettings.SubtitleSeparator, QStringLiteral(" / "));
    QVERIFY(!w->FSettings.EscapeHTML);
    QCOMPARE(w->FSynonyms.EBook, (QStringList{"e-book", "", "Kindle"}));
    QVERIFY(w->FSynonyms.Hardcover.isEmpty());
    QCOMPARE(w->FSynonyms.Paperback, QStringList{"pocket"});
    // The preview was rendered again with the new separator.
    QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("Title / Sub"));
    // What the rendering and the registry read is the same one set of values.
    QCOMPARE(w->MakeRenderContext().settings.SubtitleSeparator, QStringLiteral(" / "));
    QCOMPARE(w->MakeRenderContext().synonyms.EBook, w->FSynonyms.EBook);
    QVERIFY(fx.errors().isEmpty());
}

void TestSettingsWin::cancelDiscardsEverything() {
    // Escape and the close box are each run on a new fixture and a new window, so neither run can
    // see the other's state.
    for (const bool closeBox : {false, true}) {
        TWindowFixture fx;
        fx.writeBook(QStringLiteral("b"), QStringLiteral("Doe, Jane"), QStringLiteral("Title"));
        auto w = fx.make();
        TWindowFixture::show(*w);
        TWindowFixture::select(*w, QStringLiteral("b"));
        w->eSubTitle->setText(QStringLiteral("Sub"));
        w->eFormat->setEditText(QStringLiteral("%F"));
        // The preview is set to text that rendering could never give, so seeing "Title: Sub"
        // afterwards proves it was rendered again even on cancel.
        w->reRefPreview->setPlainText(QStringLiteral("stale"));
        // Copies of the settings and synonyms taken before the dialog opens, to compare with after
        // it closes.
        const TFormattingSettings before = w->FSettings;
        const TBindingSynonyms synonyms = w->FSynonyms;
        QVERIFY(InDialogRan<TsettingsFrm>(*w->aSettings, [&](TsettingsFrm& d) {
            // Each value is changed in the dialog before it is dismissed, so the comparisons below
            // would catch any value taken back.
            act(d, QStringLiteral("char -"));
            act(d, QStringLiteral("spaces"));
            d.eSubtitleSeparator->setEditText(QStringLiteral("|"));
            d.lbSynonymsEBook->setPlainText(QStringLiteral("x"));
            d.cbEscapeHTML->setChecked(false);
            if (closeBox)
                d.close();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
            // The dialog is closed either way before the checks on the main window run.
            QVERIFY(!d.isVisible());
        }));
        QCOMPARE(w->FSettings.DashChar, before.DashChar);
        QCOMPARE(w->FSettings.DashSpaced, before.DashSpaced);
        QCOMPARE(w->FSettings.SubtitleSeparator, before.SubtitleSeparator);
        QCOMPARE(w->FSettings.EscapeHTML, before.EscapeHTML);
        QCOMPARE(w->FSynonyms.EBook, synonyms.EBook);
        // Rendered again all the same.
        QCOMPARE(w->reRefPreview->toPlainText(), QStringLiteral("Title: Sub"));
    }
}

// A separator longer than a line edit's default limit (32,767 characters) goes through OK
// whole, is stored whole, and is shown whole when the dialog opens again after a restart.
void TestSettingsWin::longSeparatorStaysWhole() {
    // With 33,000 dashes plus " <" and "> ", the separator is 33,004 characters long, past the
    // 32,767 limit.
    const QString separator = QStringLiteral(" <") + QString(33000, u'-') + QStringLiteral("> ");
    TWindowFixture fx;
    {
        auto w = fx.make();
        QVERIFY(InDialogRan<TsettingsFrm>(*w->aSettings, [&](TsettingsFrm& d) {
            d.eSubtitleSeparator->setEditText(separator);
            d.btnOk->click();
        }));
        QCOMPARE(w->FSettings.SubtitleSeparator.size(), separator.size());
        // The window is closed, and FormClose must report true, before a second window is made
        // from the same fixture. That window's value can then only come from what was stored.
        QVERIFY(w->FormClose());
    }
    auto again = fx.make();
    QCOMPARE(again->FSettings.SubtitleSeparator, separator);
    QVERIFY(InDialogRan<TsettingsFrm>(*again->aSettings, [&](TsettingsFrm& d) {
        // The reopened dialog's edit must show the whole separator. OK then has to store it whole
        // once more.
        QCOMPARE(d.eSubtitleSeparator->currentText().size(), separator.size());
        d.btnOk->click();
    }));
    QCOMPARE(again->FSettings.SubtitleSeparator, separator);
    QVERIFY(fx.errors().isEmpty());
}

void TestSettingsWin::previewErrorAfterOkKeepsTheSettings() {
    TWindowFixture fx;
    auto w = fx.make();
    // The "%X" format makes the main window's own preview rendering report an error, which happens
    // only once OK has been pressed.
    w->eFormat->setEditText(QStringLiteral("%X"));
    QVERIFY(InDialogRan<TsettingsFrm>(*w->aSettings, [&](TsettingsFrm& d) {
        d.eSubtitleSeparator->setEditText(QStringLiteral(" - "));
        d.btnOk->click();
    }));
    // The one error comes from the preview rendered again, and the new separator is kept all the
    // same.
    QCOMPARE(fx.errors().size(), 1);
    QCOMPARE(fx.dialogs.shown.back().parent, nullptr); // the main window's box
    QCOMPARE(w->FSettings.SubtitleSeparator, QStringLiteral(" - "));
}

QTEST_MAIN(TestSettingsWin)
#include "tst_settingswin.moc"
