// The report window and its tool bar.
#include "outputwin.h"

#include "app/reporticons.h"
#include "app/reportprint.h"
#include "app/reportview.h"
#include "app/textviews.h"
#include "app/zoomcontrol.h"
#include "formatting/report.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/errorguard.h"
#include "platform/exceptions.h"
#include "platform/inifile.h"
#include "platform/qt/printtofile.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace {

// The report font: the design's face is not on this platform; DejaVu Sans comes with Debian.
QFont reportFont(int pointSize) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(pointSize);
    return f;
}

// A tool bar separator: a sunken vertical line, a dark and a light one side by side, each one
// device pixel wide and as long as the separator. A frame's shaded line draws its ends across
// and, at fractional scales, falls between device pixels, so that it looks like a bracket.
class TToolSeparator : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const qreal scale = devicePixelRatioF();
        const int column = int(width() * scale) / 2 - 1;
        const qreal top = 0.5 / scale, bottom = (int(height() * scale) - 0.5) / scale;
        const auto line = [&](int at, QPalette::ColorRole role) {
            p.setPen(QPen(palette().color(role), 0)); // cosmetic: one device pixel
            const qreal x = (at + 0.5) / scale;
            p.drawLine(QPointF(x, top), QPointF(x, bottom));
        };
        line(column, QPalette::Dark);
        line(column + 1, QPalette::Light);
    }
};

// Paragraph breaks as the clipboard and other programs take them.
QString withCrLf(QString text) {
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

} // namespace

int ReportFontSize(int32_t zoomLevel) {
    // The product is taken in 64 bits, so no level overflows it; level × 8 is whole and
    // never ends in exactly 50, so rounding half up is rounding to the nearest.
    const int64_t eightfold = int64_t(zoomLevel) * 8;
    const int64_t rounded = eightfold >= 0 ? (eightfold + 50) / 100 : (eightfold - 50) / 100;
    return int(std::clamp<int64_t>(rounded, 1, MaxReportFontSize));
}

QString ReportPrintTitle() {
    return QStringLiteral("Folianto Report");
}

ToutputFrm::ToutputFrm(IDialogs& dialogs, IClipboard& clipboard, QWidget* mainForm)
    : QWidget(mainForm), m_dialogs(dialogs), m_clipboard(clipboard) {
    setObjectName(QStringLiteral("outputFrm"));
    setWindowTitle(QStringLiteral("Report Output"));
    // A sizeable tool window that stays in front of the main window and can be maximized.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(reportFont(8));
    const double scale = logicalDpiX() / 96.0;
    const auto px = [scale](int v) { return int(v * scale + 0.5); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    reOutput = new QPlainTextEdit(this);
    reOutput->setObjectName(QStringLiteral("reOutput"));
    reOutput->setDocument(NewReportDocument(reOutput));
    reOutput->setReadOnly(true);
    reOutput->setUndoRedoEnabled(false);
    reOutput->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    reOutput->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    reOutput->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    reOutput->setFont(reportFont(8));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setFixedHeight(px(40));
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->layout()->setContentsMargins(0, 0, 0, 0);
    ToolBar1->layout()->setSpacing(0);

    btnSave = toolButton("btnSave", 0, QStringLiteral("Save As..."));
    btnPrint = toolButton("btnPrint", 1, QStringLiteral("Print..."));
    ToolButton1 = separator("ToolButton1");
    btnCopy = toolButton("btnCopy", 2, QStringLiteral("Copy to Clipboard"));
    ToolButton2 = separator("ToolButton2");
    ZoomControl1 = new TZoomControl(dialogs, ToolBar1);
    ZoomControl1->setObjectName(QStringLiteral("ZoomControl1"));
    ZoomControl1->setFixedSize(px(221), px(40));
    ZoomControl1->SetFont(reportFont(8));
    ZoomControl1->OnChange = [this](TZoomControl*) { ZoomControl1Change(); };
    ToolBar1->addWidget(ZoomControl1);
    ToolButton4 = separator("ToolButton4");
    btnClose = toolButton("btnClose", 3, QStringLiteral("Close"));

    connect(btnSave, &QToolButton::clicked, this, [this] { guarded([this] { btnSaveClick(); }); });
    connect(btnPrint, &QToolButton::clicked, this,
            [this] { guarded([this] { btnPrintClick(); }); });
    connect(btnCopy, &QToolButton::clicked, this, [this] { guarded([this] { btnCopyClick(); }); });
    connect(btnClose, &QToolButton::clicked, this,
            [this] { guarded([this] { btnCloseClick(); }); });

    layout->addWidget(ToolBar1);
    layout->addWidget(reOutput, 1);
    setTabOrder(reOutput, ZoomControl1);
    reOutput->viewport()->installEventFilter(this);
    resize(px(ClientWidth), px(ClientHeight));
}

ToutputFrm::~ToutputFrm() = default;

QToolButton* ToutputFrm::toolButton(const char* name, int picture, const QString& caption) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(caption);
    b->setIcon(ReportToolIcon(picture));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    const double scale = logicalDpiX() / 96.0;
    b->setFixedSize(int(36 * scale + 0.5), int(40 * scale + 0.5));
    ToolBar1->addWidget(b);
    return b;
}

QWidget* ToutputFrm::separator(const char* name) {
    auto* line = new TToolSeparator(ToolBar1);
    line->setObjectName(QString::fromLatin1(name));
    line->setFixedSize(int(8 * logicalDpiX() / 96.0 + 0.5), int(28 * logicalDpiX() / 96.0 + 0.5));
    ToolBar1->addWidget(line);
    return line;
}

void ToutputFrm::guarded(const std::function<void()>& body) {
    RunGuarded(m_dialogs, this, body); // its boxes belong to the report window
}

void ToutputFrm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_placed)
        return;
    // Centred on the main window the first time; afterwards it comes back where it was left.
    m_placed = true;
    if (QWidget* main = parentWidget()) {
        QPoint topLeft = main->frameGeometry().center() - (frameGeometry().center() - pos());
        if (QScreen* sc = main->screen()) {
            const QRect avail = sc->availableGeometry();
            topLeft.setX(std::max(avail.left(), std::min(topLeft.x(), avail.right() - width())));
            topLeft.setY(std::max(avail.top(), std::min(topLeft.y(), avail.bottom() - height())));
        }
        move(topLeft);
    }
}

bool ToutputFrm::eventFilter(QObject* watched, QEvent* e) {
    if (watched != reOutput->viewport() || e->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, e);
    auto* wheel = static_cast<QWheelEvent*>(e);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    // The text zooms only through the zoom control, so that the two never disagree: one
    // notch of the wheel is one step of the control.
    m_zoomWheel += wheel->angleDelta().y();
    const int notch = QWheelEvent::DefaultDeltasPerStep;
    guarded([this, notch] {
        for (; m_zoomWheel >= notch; m_zoomWheel -= notch)
            ZoomControl1->ZoomIn(0);
        for (; m_zoomWheel <= -notch; m_zoomWheel += notch)
            ZoomControl1->ZoomOut(0);
    });
    wheel->accept();
    return true;
}

// --- What the memo delivery uses ---

void ToutputFrm::ShowReportWindow() {
    show();
    raise();
    activateWindow();
}

void ToutputFrm::SetOutputParagraph(double leftIndentPt, double firstIndentPt) {
    const double perPoint = reOutput->logicalDpiX() / 72.0;
    m_paragraph.setLeftMargin(leftIndentPt * perPoint);
    m_paragraph.setTextIndent(firstIndentPt * perPoint);
    QTextCursor c = reOutput->textCursor();
    c.mergeBlockFormat(m_paragraph);
}

void ToutputFrm::SetOutputWordWrap(bool wrap) {
    reOutput->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void ToutputFrm::SetOutputLines(const QStringList& lines) {
    // A large report is built in a document of its own and handed over whole. The old text
    // goes first, so that two reports are never held at once.
    reOutput->document()->clear();
    QTextDocument* doc = NewReportDocument(reOutput);
    doc->setDefaultTextOption(reOutput->document()->defaultTextOption());
    doc->setDocumentMargin(reOutput->document()->documentMargin());
    doc->setDefaultFont(reOutput->font());
    QTextCursor c(doc);
    c.beginEditBlock();
    InsertParagraphs(c, lines, m_paragraph);
    c.endEditBlock();
    // The view deletes only the document it made itself; the one of an earlier report is
    // ours to delete, or every report would stay in memory.
    QTextDocument* previous = reOutput->document();
    reOutput->setDocument(doc);
    delete previous;
    reOutput->moveCursor(QTextCursor::Start);
}

QStringList ToutputFrm::OutputLines() const {
    const QTextDocument* doc = reOutput->document();
    QStringList lines;
    if (doc->isEmpty())
        return lines;
    lines.reserve(doc->blockCount());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines.append(b.text());
    return lines;
}

namespace {

// Why a report was not printed: the system's reason, when there is one, follows on a
// paragraph of its own, as with the other failed file operations.
QString reportNotPrintedText(int errorCode) {
    const QString text = QStringLiteral("The report could not be printed.");
    return errorCode ? text + QStringLiteral("\r\n\r\n") + SysErrorMessage(errorCode) : text;
}

} // namespace

void ToutputFrm::PrintReport(QPrinter& printer) {
    printer.setDocName(ReportPrintTitle());
    printer.setCreator(QStringLiteral("Tarvisco Folianto"));
    // The window keeps the indent in its own pixels; the page takes it in points.
    const double perPoint = reOutput->logicalDpiX() / 72.0;
    TReportPrintStyle style;
    style.font = reOutput->font();
    style.leftIndentPt = m_paragraph.leftMargin() / perPoint;
    style.firstIndentPt = m_paragraph.textIndent() / perPoint;
    style.wordWrap = reOutput->lineWrapMode() != QPlainTextEdit::NoWrap;
    try {
        PrintSavedAtomically(printer,
                             [&] { PrintReportPages(*reOutput->document(), style, printer); });
    } catch (const EInOutError& e) {
        throw Exception(reportNotPrintedText(e.ErrorCode()));
    }
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw Exception(reportNotPrintedText(0));
}

// --- The tool bar's handlers ---

void ToutputFrm::btnSaveClick() {
    TFileDialogSpec spec;
    spec.title = QStringLiteral("Save Report to File");
    spec.filter = QStringLiteral("Text file (*.txt)|*.txt");
    spec.overwritePrompt = true;
    spec.pathMustExist = true;
    const QString name = m_dialogs.SaveFile(this, spec);
    if (name.isEmpty())
        return;
    SaveBytesAtomically(name, ReportFileBytes(OutputLines()));
}

void ToutputFrm::btnPrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    if (!m_dialogs.PrintDialog(this, printer))
        return;
    PrintReport(printer);
}

void ToutputFrm::btnCopyClick() {
    const QTextCursor c = reOutput->textCursor();
    if (c.hasSelection()) {
        m_clipboard.SetText(withCrLf(c.selectedText()));
        return;
    }
    m_clipboard.SetText(OutputLines().join(QLatin1String("\r\n")));
}

void ToutputFrm::ZoomControl1Change() {
    applyZoom();
}

void ToutputFrm::applyZoom() {
    QFont f = reOutput->font();
    f.setPointSize(ReportFontSize(ZoomControl1->ZoomLevel()));
    reOutput->setFont(f);
}

void ToutputFrm::btnCloseClick() {
    close(); // a secondary window only hides: text, size and zoom stay for the next report
}
