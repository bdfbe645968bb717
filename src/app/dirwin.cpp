// The directory options dialog.
#include "dirwin.h"

#include "app/boxtext.h"
#include "app/dpiscale.h"
#include "app/mainwin.h"
#include "app/reportoptioncontrols.h"
#include "catalogue/diroptions.h"
#include "platform/dialogs.h"
#include "platform/errorguard.h"
#include "platform/exceptions.h"
#include "platform/filenames.h"
#include "platform/shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Gives the widget its object name and hands the same pointer back, so creating and naming fit in
// one expression.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// An edit with its label on the left, in the next row of the grid.
QLineEdit* labeledEdit(QWidget* parent, QGridLayout* grid, const char* name, const QString& caption,
                       const QString& text) {
    auto* e = named(new QLineEdit(text, parent), name);
    auto* l = new QLabel(caption, parent);
    // The label takes the edit's name plus "Label", so each edit's label can be found from the
    // edit's name.
    l->setObjectName(e->objectName() + QStringLiteral("Label"));
    l->setBuddy(e);
    // Taking the row from the grid's current count puts each call below the rows already filled.
    const int row = grid->rowCount();
    grid->addWidget(l, row, 0);
    grid->addWidget(e, row, 1);
    return e;
}

} // namespace

QString CouldNotRemoveText(int errorCode) {
    // The two CR-LF pairs put one empty line between the fixed sentence and the system's text.
    return QStringLiteral("Could not remove file.\r\n\r\n") + SysErrorMessage(errorCode);
}

TDirFrm::TDirFrm(TmainFrm& mainFrm) : QDialog(&mainFrm), m_main(mainFrm) {
    setObjectName(QStringLiteral("DirFrm"));
    setWindowTitle(QStringLiteral("Book Directory Options"));
    // A fixed dialog frame: the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The widgets must exist before anything below touches them: the length limits are lifted and
    // the signals connected only after the layout has built them.
    buildLayout();
    HoldWholeValues(this);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Every change of the box's state runs the toggle, also the ones the showing makes.
    connect(cbMicrodata, &QCheckBox::toggled, this,
            [this] { guarded(this, [this] { cbMicrodataClick(); }); });
    // One handler serves both link labels; lblCurDirLinkClick tells them apart by link type and
    // link text. Capturing by reference is enough because the body runs within the call.
    const auto linkClick = [this](TLinkLabel* s, const QString& l, TSysLinkType t) {
        guarded(this, [&] { lblCurDirLinkClick(s, l, t); });
    };
    lblCurDir->OnLinkClick = linkClick;
    lblRemove->OnLinkClick = linkClick;
}

bool TDirFrm::guarded(QWidget* errorParent, const std::function<void()>& body) {
    // Errors go through the main window's dialogs service with the given parent. The returned flag
    // lets exec, showEvent and done decide whether to go on.
    return RunGuarded(m_main.Services().dialogs, errorParent, body);
}

void TDirFrm::buildLayout() {
    const int width = ScaledFrom96(this, ClientWidth);
    const int height = ScaledFrom96(this, ClientHeight);
    // The designed client area; the dialog grows below it to bring the remove link into view.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client has a fixed geometry and sits in no layout of the dialog, so anything placed at y
    // = height lies outside it.
    client->setGeometry(0, 0, width, height);
    auto* v = new QVBoxLayout(client);
    v->setContentsMargins(8, 8, 8, 8);

    Label1 = named(new QLabel(QStringLiteral("These settings applies specifically to the current "
                                             "directory"),
                              client),
                   "Label1");
    Label1->setWordWrap(true);
    v->addWidget(Label1);
    lblCurDir = named(new TLinkLabel(client), "lblCurDir");
    v->addWidget(lblCurDir);

    GroupBox2 = named(new QGroupBox(QStringLiteral("Formats"), client), "GroupBox2");
    auto* fg = new QGridLayout(GroupBox2);
    cbFormats = named(new QComboBox(GroupBox2), "cbFormats");
    cbFormats->setEditable(true);
    // What is typed is the format: no completion from the items, no item added on Enter.
    cbFormats->setCompleter(nullptr);
    cbFormats->setInsertPolicy(QComboBox::NoInsert);
    // With a minimum of ten characters the box's width does not follow the longest format name.
    cbFormats->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbFormats->setMinimumContentsLength(10);
    Label2 = named(new QLabel(QStringLiteral("F&ormat:"), GroupBox2), "Label2");
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setBuddy(cbFormats);
    fg->addWidget(Label2, 0, 0);
    fg->addWidget(cbFormats, 0, 1);
    fg->setColumnStretch(1, 1);
    v->addWidget(GroupBox2);

    GroupBox1 = named(new QGroupBox(QStringLiteral("Report"), client), "GroupBox1");
    auto* rg = new QGridLayout(GroupBox1);
    eBeforeItem = labeledEdit(GroupBox1, rg, "eBeforeItem", QStringLiteral("&Before item:"),
                              QStringLiteral("<li>"));
    eAfterItem = labeledEdit(GroupBox1, rg, "eAfterItem", QStringLiteral("&After item:"),
                             QStringLiteral("</li>"));
    eBeforeReport = labeledEdit(GroupBox1, rg, "eBeforeReport", QStringLiteral("B&efore report:"),
                                QStringLiteral("<ul>"));
    eAfterReport = labeledEdit(GroupBox1, rg, "eAfterReport", QStringLiteral("A&fter report:"),
                               QStringLiteral("</ul>"));
    cbMicrodata =
        named(new QCheckBox(QStringLiteral("Include microdata (schema.org/Book)"), GroupBox1),
              "cbMicrodata");
    rg->addWidget(cbMicrodata, rg->rowCount(), 0, 1, 2);
    cbUseLangForTitle =
        named(new QCheckBox(QStringLiteral("Use book language for titles"), GroupBox1),
              "cbUseLangForTitle");
    // Checked until FormShow sets the controls from the main window and the options file.
    cbUseLangForTitle->setChecked(true);
    cbUseLangForTitle->setToolTip(
        QStringLiteral("If possible, use the BCP 47 language tag in the lang attribute of the "
                       "span elements containing the title, subtitle, edition, and series of "
                       "the book."));
    rg->addWidget(cbUseLangForTitle, rg->rowCount(), 0, 1, 2);
    auto* defLangLabel =
        new QLabel(QStringLiteral("Default language of the catalogue:"), GroupBox1);
    defLangLabel->setObjectName(QStringLiteral("eDefLangLabel"));
    eDefLang = named(new QLineEdit(GroupBox1), "eDefLang");
    eDefLang->setToolTip(
        QStringLiteral("If a particular book's language is the default language, its fields "
                       "will not be given the lang attribute. The parent of the Folianto report "
                       "must have the default language. "));
    defLangLabel->setBuddy(eDefLang);
    // The label and the edit each take a full row across both columns.
    rg->addWidget(defLangLabel, rg->rowCount(), 0, 1, 2);
    rg->addWidget(eDefLang, rg->rowCount(), 0, 1, 2);
    rg->setColumnStretch(1, 1);
    v->addWidget(GroupBox1);
    v->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = named(new QPushButton(QStringLiteral("OK"), client), "btnOk");
    btnOk->setDefault(true);
    btnCancel = named(new QPushButton(QStringLiteral("Cancel"), client), "btnCancel");
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    v->addLayout(buttons);

    // Just below the lower edge of the client area, out of view until the dialog grows.
    lblRemove = named(new TLinkLabel(this), "lblRemove");
    // The link has an id and no href; lblCurDirLinkClick compares the link it reports against
    // "remove".
    lblRemove->SetCaption(
        QStringLiteral("<a id=\"remove\">Remove the settings file in this directory.</a>"));
    // Placed at y = height, just under the client, with 8-pixel margins left and right to match
    // the client's contents margins.
    lblRemove->setGeometry(8, height, width - 16, ScaledFrom96(this, RemoveLinkHeight));
    lblRemove->setVisible(false);

    // The user cannot resize the dialog. Only FormShow raises the fixed height, to reveal the
    // remove link.
    setFixedSize(width, height);
}

int TDirFrm::exec() {
    // Setting m_shown first keeps showEvent from running the showing steps a second time. Running
    // them before QDialog::exec lets a failure return Rejected without the dialog ever appearing.
    if (!m_shown) {
        m_shown = true;
        // Not on screen yet: an error here belongs to the main window.
        if (!guarded(parentWidget(), [this] { FormShow(); }))
            return QDialog::Rejected;
    }
    return QDialog::exec();
}

// Covers showing by show() rather than exec(); exec has already set m_shown, so in that case this
// returns at once.
void TDirFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    // On failure, reject is queued for the event loop instead of being called inside the show
    // event.
    if (!guarded(this, [this] { FormShow(); }))
        QTimer::singleShot(0, this, &QDialog::reject); // the dialog does not stay open
}

void TDirFrm::done(int result) {
    bool closing = true;
    // Only the OK path is guarded: FormClose returns at once for any other result, so the
    // unguarded call does no work. A failed write leaves closing false and the dialog open.
    if (result == QDialog::Accepted)
        closing = guarded(this, [&] { FormClose(result); });
    else
        FormClose(result);
    if (closing)
        QDialog::done(result);
}

void TDirFrm::FormShow() {
    const QString dir = m_main.FCatalogueDir;
    // The folder as a file URL made of its bytes, so that the shell opens it; the link shows
    // the path as the main window shows it, whatever its folders are named.
    const QString url = FileUrlOfPath(dir);
    lblCurDir->SetCaption(QStringLiteral("<a href=\"") + LinkCaptionText(url) +
                          QStringLiteral("\">") + LinkCaptionText(FileNameForDisplay(dir)) +
                          QStringLiteral("</a>"));

    // The format items are copied from the main window's format box on every showing.
    cbFormats->clear();
    for (int i = 0; i < m_main.eFormat->count(); ++i)
        cbFormats->addItem(m_main.eFormat->itemText(i));

    const TReportOptionControls controls = ReportOptionControls();
    // The controls first take the main window's values, and these are passed to the reader as what
    // the file's options start from. When the read gives no value, those values stay and the
    // remove link stays hidden.
    controls.Set(m_main.ReportOptionControls().Get());
    const auto o = ReadDirectoryOptionsForDialog(dir, controls.Get());
    if (!o)
        return;
    controls.Set(*o); // a change of the microdata box runs the toggle on the texts just read

    lblRemove->setVisible(true);
    // Twice the link's height: one for the link itself, one as a margin below it. At 96 dpi the
    // height goes from 391 to 425.
    setFixedHeight(height() + 2 * lblRemove->height());
}

void TDirFrm::FormClose(int modalResult) {
    if (modalResult != QDialog::Accepted)
        return;
    // Writes whatever the controls hold at closing time; an error raised here is what done's guard
    // catches.
    WriteDirectoryOptions(m_main.FCatalogueDir, ReportOptionControls().Get());
}

void TDirFrm::lblCurDirLinkClick(TLinkLabel*, const QString& link, TSysLinkType linkType) {
    if (linkType == TSysLinkType::URL) {
        m_main.Services().shell.Open(link);
        return;
    }
    // Any other link without a URL type is ignored.
    if (link != QLatin1String("remove"))
        return;
    const int error = DeleteDirectoryOptions(m_main.FCatalogueDir);
    // Zero means removed. Any other value is a system error code, shown through
    // CouldNotRemoveText.
    if (error == 0) {
        // Rejected makes FormClose return without writing.
        done(QDialog::Rejected); // nothing is written and the catalogue is not loaded again
        return;
    }
    m_main.Services().dialogs.MessageBox(this, windowTitle(), CouldNotRemoveText(error),
                                         TMsgIcon::Error, TMsgButtons::Ok);
}

void TDirFrm::cbMicrodataClick() {
    ToggleItemMicrodata();
}

void TDirFrm::ToggleItemMicrodata() {
    ReportOptionControls().ToggleItemMicrodata();
}

TReportOptionControls TDirFrm::ReportOptionControls() const {
    // Built from the current widget pointers on each call, so it is only meaningful after
    // buildLayout.
    return {cbFormats,    eBeforeItem, eAfterItem,        eBeforeReport,
            eAfterReport, cbMicrodata, cbUseLangForTitle, eDefLang};
}
