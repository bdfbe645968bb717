// The settings dialog.
#include "settingswin.h"

#include "app/boxtext.h"
#include "app/dashviews.h"
#include "app/dpiscale.h"
#include "formatting/titles.h"
#include "platform/errorguard.h"
#include "shared/tarviscocommon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Returns the widget it was given, so that creating and naming fit in one expression.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* label(const char* name, const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = named(new QLabel(text, parent), name);
    // The ampersand in the text makes a shortcut that moves focus to the buddy; a null buddy gives
    // the label no focus target.
    l->setBuddy(buddy);
    return l;
}

QLabel* boldLabel(const char* name, const QString& text, QWidget* parent) {
    auto* l = named(new QLabel(text, parent), name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A label that shows data: plain text (a character name such as "<control>" stays as it
// is), wrapped, selectable for copying.
QLabel* dataLabel(const char* name, QWidget* parent) {
    auto* l = named(new QLabel(parent), name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The width at which a drop-down list shows each of its items whole, from the widths of the
// items' texts in its font, with the frame and the arrow its style adds.
int WidthForItems(const QComboBox* box) {
    const QFontMetrics fm = box->fontMetrics();
    int text = 0;
    // With no items the text width stays 0, so only the frame and the arrow are counted.
    for (int i = 0; i < box->count(); ++i)
        text = std::max(text, fm.horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    // The style draws the text one pixel in from each side of its field.
    return box->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(text + 2, fm.height()), box)
        .width();
}

QPlainTextEdit* synonymMemo(const char* name, QWidget* parent) {
    // Each line stays unwrapped, the vertical scroll bar is always shown, and Tab moves focus
    // instead of inserting a tab.
    auto* m = named(new QPlainTextEdit(parent), name);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setTabChangesFocus(true);
    return m;
}

// The help text on escaping, one paragraph per line with an empty line between them.
const QStringList& EscapeHelpLines() {
    // Built once on the first call and returned by reference. The empty entries become the blank
    // lines between paragraphs when FormShow appends each entry as a paragraph.
    static const QStringList lines = {
        QStringLiteral("If the target format of the report is an HTML document, you can choose "
                       "if you want to escape the HTML-specific characters <, >, and &. These "
                       "will then be replaced by \"&lt;\", \"&gt;\", and \"&amp;\", "
                       "respectively."),
        QString(),
        QStringLiteral("If you escape, you can freely enter any characters in the book fields. "
                       "The output text will be valid HTML markup and be displayed properly in "
                       "an HTML renderer, exactly as in the edit fields. Obviously, you cannot "
                       "use (effective) HTML markup in the fields; for example, \"this "
                       "<em>is</em> good\" will be displayed literally, with the tags visible."),
        QString(),
        QStringLiteral("If you do not escape, you must only use <, >, and & according to the "
                       "strict HTML rules; otherwise, the markup will not be valid. On the "
                       "other hand, you can then include HTML markup. For instance, \"this "
                       "<em>is</em>good\" will be rendered as three English words only, the "
                       "middle one (probably) in italics. If you want to display the "
                       "characters <, >, and & in the text, you must escape them manually."),
        QString(),
        QStringLiteral("If the target format of the report is plain text, you should not "
                       "escape the characters. Indeed, there is no need for HTML markup, and "
                       "you want all characters to be interpreted literally."),
    };
    return lines;
}

} // namespace

TsettingsFrm::TsettingsFrm(IDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("settingsFrm"));
    setWindowTitle(QStringLiteral("Settings"));
    // A fixed dialog frame: the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The controls must exist before the fixed size is set, since minimumSizeHint measures them.
    buildLayout();
    HoldWholeValues(this);
    // The designed width, or more where the font needs it to show every control whole.
    setFixedSize(std::max(ScaledFrom96(this, ClientWidth), minimumSizeHint().width()),
                 ScaledFrom96(this, ClientHeight));

    // The signals are connected only after buildLayout, so the setters run while building
    // (clearing the presets and the separator) start no handler.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Only the user's pick runs the preset handler; a preset selected by code runs nothing.
    connect(cbDashPresets, &QComboBox::activated, this,
            [this](int index) { guarded([&] { cbDashPresetsChange(index); }); });
    // toggled fires for the code's own setChecked in cbDashPresetsChange too, so the preset shown
    // follows either way. Each handler runs through guarded.
    connect(cbDashSpaces, &QCheckBox::toggled, this,
            [this] { guarded([this] { cbDashSpacesClick(); }); });
    // An edit set to the text it holds emits nothing, so the two handlers settle after one
    // pass back.
    connect(eDashCode, &QLineEdit::textChanged, this,
            [this] { guarded([this] { eDashCodeChange(); }); });
    connect(eDashChar, &QLineEdit::textChanged, this,
            [this] { guarded([this] { eDashCharChange(); }); });
    connect(eSubtitleSeparator, &QComboBox::editTextChanged, this,
            [this] { guarded([this] { eSubtitleSeparatorChange(); }); });
    // Key presses in either edit reach eventFilter, so Up and Down step the code from the
    // character edit as well.
    eDashCode->installEventFilter(this);
    eDashChar->installEventFilter(this);
}

void TsettingsFrm::guarded(const std::function<void()>& body) {
    // Every handler runs through RunGuarded with this dialog and its IDialogs.
    RunGuarded(m_dialogs, this, body);
}

void TsettingsFrm::buildLayout() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    TabSheet1 = named(buildGeneralPage(), "TabSheet1");
    Synonyms = named(buildSynonymsPage(), "Synonyms");
    TabSheet2 = named(buildHypertextPage(), "TabSheet2");
    PageControl1->addTab(TabSheet1, QStringLiteral("General"));
    PageControl1->addTab(Synonyms, QStringLiteral("Synonyms"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Hypertext"));
    PageControl1->setCurrentIndex(0);
    // A stretch of 1 gives the tab pages all the spare height; the stretch before the buttons
    // pushes them to the right.
    v->addWidget(PageControl1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = named(new QPushButton(QStringLiteral("OK"), this), "btnOk");
    // As the default button, OK is pressed by Enter.
    btnOk->setDefault(true);
    btnCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel");
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    v->addLayout(buttons);
}

QWidget* TsettingsFrm::buildGeneralPage() {
    // The pages are created without a parent; addTab gives them to the tab widget.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    gbDashes = named(new QGroupBox(QStringLiteral("Dashes"), page), "gbDashes");
    auto* g = new QGridLayout(gbDashes);
    eDashCode = named(new QLineEdit(gbDashes), "eDashCode");
    // "U+" stands fixed; then four places of any character, the first one required.
    eDashCode->setInputMask(QStringLiteral("\\U\\+Xxxx"));
    // The width of the sample text "U+WWWW" plus 16 pixels for the frame.
    eDashCode->setFixedWidth(eDashCode->fontMetrics().horizontalAdvance(QStringLiteral("U+WWWW")) +
                             16);
    eDashChar = named(new QLineEdit(gbDashes), "eDashChar");
    // One character at most; eDashCharChange enables OK only when the edit holds exactly one.
    eDashChar->setMaxLength(1);
    // setFixedWidth has already resized the code edit, so width() gives the width just set.
    eDashChar->setFixedWidth(eDashCode->width());
    eDescr = named(new QLineEdit(gbDashes), "eDescr");
    eDescr->setReadOnly(true);
    // Tab skips the name, but a click still reaches it for selecting and copying.
    eDescr->setFocusPolicy(Qt::ClickFocus);
    QPalette p = eDescr->palette();
    // Taking the button colour as its background makes it look unlike an edit.
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    eDescr->setPalette(p);
    cbDashPresets = named(new QComboBox(gbDashes), "cbDashPresets");
    cbDashPresets->addItem(QStringLiteral("Swedish (space-EN dash-space)"));
    cbDashPresets->addItem(QStringLiteral("English (EM dash)"));
    // No preset is shown until UpdateDashPreset picks one from the character and the spaces box.
    cbDashPresets->setCurrentIndex(-1);
    cbDashPresets->setMinimumWidth(WidthForItems(cbDashPresets));
    cbDashSpaces =
        named(new QCheckBox(QStringLiteral("&Surround with spaces"), gbDashes), "cbDashSpaces");
    Label1 = label("Label1", QStringLiteral("&Codepoint:"), eDashCode, gbDashes);
    Label2 = label("Label2", QStringLiteral("C&haracter:"), eDashChar, gbDashes);
    // No buddy, because the description takes no focus from the keyboard.
    Label3 = label("Label3", QStringLiteral("Description:"), nullptr, gbDashes);
    Label4 = label("Label4", QStringLiteral("&Presets:"), cbDashPresets, gbDashes);
    g->addWidget(Label1, 0, 0);
    g->addWidget(eDashCode, 0, 1, Qt::AlignLeft);
    g->addWidget(Label2, 1, 0);
    g->addWidget(eDashChar, 1, 1, Qt::AlignLeft);
    g->addWidget(Label3, 2, 0);
    g->addWidget(eDescr, 2, 1);
    g->addWidget(Label4, 3, 0);
    g->addWidget(cbDashPresets, 3, 1);
    g->addWidget(cbDashSpaces, 4, 1);
    // The column of fields takes the spare width.
    g->setColumnStretch(1, 1);
    v->addWidget(gbDashes);

    GroupBox1 = named(new QGroupBox(QStringLiteral("Full titles"), page), "GroupBox1");
    auto* f = new QGridLayout(GroupBox1);
    eSubtitleSeparator = named(new QComboBox(GroupBox1), "eSubtitleSeparator");
    eSubtitleSeparator->setEditable(true);
    // What is typed is the separator: no completion from the items, no item added on Enter.
    eSubtitleSeparator->setCompleter(nullptr);
    eSubtitleSeparator->setInsertPolicy(QComboBox::NoInsert);
    // Colon-space, en dash, spaced en dash, em dash, spaced em dash and an opening parenthesis.
    eSubtitleSeparator->addItems({QStringLiteral(": "), QString(QChar(0x2013)),
                                  QStringLiteral(" \u2013 "), QString(QChar(0x2014)),
                                  QStringLiteral(" \u2014 "), QStringLiteral("(")});
    // Nothing selected and an empty edit; the separator is set later from outside.
    eSubtitleSeparator->setCurrentIndex(-1);
    eSubtitleSeparator->setEditText(QString());
    Label8 = label("Label8", QStringLiteral("S&ubtitle separator:"), eSubtitleSeparator, GroupBox1);
    Label9 = boldLabel("Label9", QStringLiteral("Example:"), GroupBox1);
    lblFullTitleSample = dataLabel("lblFullTitleSample", GroupBox1);
    Label10 = boldLabel("Label10", QStringLiteral("Characters:"), GroupBox1);
    lblSubtitleSeparatorCharacters = dataLabel("lblSubtitleSeparatorCharacters", GroupBox1);
    f->addWidget(Label8, 0, 0);
    f->addWidget(eSubtitleSeparator, 0, 1);
    f->addWidget(Label9, 1, 0, 1, 2);
    f->addWidget(lblFullTitleSample, 2, 0, 1, 2);
    f->addWidget(Label10, 3, 0, 1, 2);
    f->addWidget(lblSubtitleSeparatorCharacters, 4, 0, 1, 2);
    f->setColumnStretch(1, 1);
    // The empty stretching row 5 keeps the rows above at the top.
    f->setRowStretch(5, 1);
    v->addWidget(GroupBox1, 1);
    return page;
}

QWidget* TsettingsFrm::buildSynonymsPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    lbSynonymsEBook = synonymMemo("lbSynonymsEBook", page);
    lbSynonymsHardcover = synonymMemo("lbSynonymsHardcover", page);
    lbSynonymsPaperback = synonymMemo("lbSynonymsPaperback", page);
    Label5 = label("Label5", QStringLiteral("Synonyms for \"&EBook\":"), lbSynonymsEBook, page);
    Label6 =
        label("Label6", QStringLiteral("Synonyms for \"&Hardcover\":"), lbSynonymsHardcover, page);
    Label7 =
        label("Label7", QStringLiteral("Synonyms for \"&Paperback\":"), lbSynonymsPaperback, page);
    v->addWidget(Label5);
    // The three lists share the height equally.
    v->addWidget(lbSynonymsEBook, 1);
    v->addWidget(Label6);
    v->addWidget(lbSynonymsHardcover, 1);
    v->addWidget(Label7);
    v->addWidget(lbSynonymsPaperback, 1);
    return page;
}

QWidget* TsettingsFrm::buildHypertextPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    cbEscapeHTML =
        named(new QCheckBox(QStringLiteral("Escape <, >, and &&"), page), "cbEscapeHTML");
    cbEscapeHTML->setChecked(true);
    Memo1 = named(new QPlainTextEdit(page), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The help reads as part of the page, not as an edit.
    Memo1->viewport()->setAutoFillBackground(false);
    // A transparent background makes the help part of the page.
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    v->addWidget(cbEscapeHTML);
    v->addWidget(Memo1, 1);
    return page;
}

// --- The dash views ---

QString TsettingsFrm::DashCodeValue() const {
    // The text as shown: text() drops the mask's blanks, so a deleted inner digit ("20 3")
    // would read as another code ("203") instead of failing.
    return ::DashCodeValue(eDashCode->displayText());
}

void TsettingsFrm::SetDashCode(const QWidget* source, int code) {
    // The edit the change came from is not rewritten, so its text and caret stay as the user left
    // them. A character typed in eDashChar sets only the code edit and the name.
    if (source != eDashCode) {
        // The caret stays where it was, so typing over the digits goes on in place.
        const int caret = eDashCode->cursorPosition();
        eDashCode->setText(QString::fromUtf16(DashCodeLead) + CodeHex(code));
        eDashCode->setCursorPosition(caret);
    }
    if (source != eDashChar)
        // NUL is no character the edit can hold: code 0 leaves it empty.
        eDashChar->setText(code == 0 ? QString() : QString(QChar(char16_t(code))));
    // The name comes from GetCharName. Putting the cursor at 0 shows the start of a long name.
    eDescr->setText(GetCharName(code));
    eDescr->setCursorPosition(0);
}

void TsettingsFrm::UpdateDashPreset() {
    // setCurrentIndex does not emit activated, so cbDashPresetsChange does not run again.
    cbDashPresets->setCurrentIndex(DashPresetFor(eDashChar->text(), cbDashSpaces->isChecked()));
}

void TsettingsFrm::cbDashPresetsChange(int index) {
    // Swedish gives 0x2013 with spaces and English gives 0x2014 without; index -1 does nothing.
    // The edits' handlers run while the spaces box still holds its old state, and setChecked then
    // fires toggled, which settles the preset when the state changes.
    if (index == dpSwedish) {
        SetDashCode(nullptr, 0x2013);
        cbDashSpaces->setChecked(true);
    } else if (index == dpEnglish) {
        SetDashCode(nullptr, 0x2014);
        cbDashSpaces->setChecked(false);
    }
}

void TsettingsFrm::cbDashSpacesClick() {
    UpdateDashPreset();
}

void TsettingsFrm::eDashCodeChange() {
    // The code edit's value is read in hex and shown in the other two views.
    const int code = HexToInt(DashCodeValue());
    SetDashCode(eDashCode, code);
    UpdateDashPreset();
}

void TsettingsFrm::eDashCharChange() {
    const QString text = eDashChar->text();
    // An emptied edit leaves the code and the name as they were; only one character is taken as a
    // code.
    if (text.size() == 1)
        SetDashCode(eDashChar, text[0].unicode());
    UpdateDashPreset();
    // OK stays disabled while the character edit is empty.
    btnOk->setEnabled(text.size() == 1);
}

// Modifiers are ignored. Up adds 1 and Down takes 1, so U+2013 becomes U+2014 on Up.
void TsettingsFrm::eDashCodeKeyDown(int key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return;
    const int code = HexToInt(DashCodeValue()) + (key == Qt::Key_Up ? 1 : -1);
    // The dash is one UTF-16 code unit: stepping stops at 0000 and FFFF.
    if (code < 0 || code > 0xFFFF)
        return;
    // A null source rewrites both edits; the code edit's textChanged then runs eDashCodeChange as
    // well.
    SetDashCode(nullptr, code);
    UpdateDashPreset();
}

bool TsettingsFrm::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == eDashCode || watched == eDashChar) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        guarded([&] { eDashCodeKeyDown(k->key(), k->modifiers()); });
        // The edit gets the key as well.
    }
    // The base result is returned and the key is not consumed.
    return QDialog::eventFilter(watched, e);
}

// --- The separator ---

void TsettingsFrm::eSubtitleSeparatorChange() {
    // The edit text of the editable box, as typed or picked.
    const QString separator = eSubtitleSeparator->currentText();
    // The sample title is fixed; only the separator between its two parts varies.
    lblFullTitleSample->setText(JoinTitles(
        QStringLiteral("The Old New Thing"),
        QStringLiteral("Practical Development Throughout the Evolution of Windows"), separator));
    lblSubtitleSeparatorCharacters->clear();
    lblSubtitleSeparatorCharacters->setText(SeparatorCharacters(separator));
}

// --- Showing ---

void TsettingsFrm::FormShow() {
    // Fills the sample from the current separator, then fills the help again paragraph by
    // paragraph and scrolls it back to the top.
    eSubtitleSeparatorChange();
    Memo1->clear();
    for (const QString& line : EscapeHelpLines())
        Memo1->appendPlainText(line);
    Memo1->moveCursor(QTextCursor::Start);
}

void TsettingsFrm::showEvent(QShowEvent* e) {
    // The base class is called first. m_shown makes FormShow run on the first show only, not on
    // each later one.
    QDialog::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    guarded([this] { FormShow(); });
}
