// The report window: a generated report as read-only plain text, with a tool bar to save,
// print, copy and zoom it and to close the window. It lives as long as the program.
#pragma once

#include <QStringList>
#include <QTextBlockFormat>
#include <QWidget>
#include <cstdint>

class IClipboard;
class IDialogs;
class QPrinter;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class TZoomControl;

// The report's font size in points for a zoom level: level × 8 / 100 rounded, at least 1
// point and at most MaxReportFontSize, for every level the zoom control can hold. At the
// largest size one line of the report font is about 2,500 pixels tall, taller than the text
// area on any screen, so only levels that could show no whole line at all are bounded.
int ReportFontSize(int32_t zoomLevel);
constexpr int MaxReportFontSize = 1638;

// The title of every print job of a report.
QString ReportPrintTitle();

class ToutputFrm : public QWidget {
    Q_OBJECT
public:
    // mainForm is the window it is centred on and stays in front of.
    ToutputFrm(IDialogs& dialogs, IClipboard& clipboard, QWidget* mainForm);
    ~ToutputFrm() override;

    // The client area at 96 dots per inch.
    static constexpr int ClientWidth = 635;
    static constexpr int ClientHeight = 304;

    QPlainTextEdit* reOutput = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnPrint = nullptr;
    QWidget* ToolButton1 = nullptr;
    QToolButton* btnCopy = nullptr;
    TZoomControl* ZoomControl1 = nullptr;
    QWidget* ToolButton2 = nullptr;
    QToolButton* btnClose = nullptr;
    QWidget* ToolButton4 = nullptr;

    void btnSaveClick();
    void btnPrintClick();
    void btnCopyClick();
    void ZoomControl1Change();
    void btnCloseClick();

    // Shows the window without making it modal and brings it to the front.
    void ShowReportWindow();
    // The paragraph attributes for the text to come (points), as the report control takes
    // them; the paragraph at the caret takes them at once.
    void SetOutputParagraph(double leftIndentPt, double firstIndentPt);
    void SetOutputWordWrap(bool wrap);
    // Replaces the whole text by the lines, one paragraph per line (a line break inside a
    // line starts a paragraph of its own), each with the paragraph attributes set last.
    void SetOutputLines(const QStringList& lines);
    // The paragraphs of the text; none when the text is empty.
    QStringList OutputLines() const;
    // Prints the whole text on the printer, page after page, as the job "Folianto Report";
    // a printer that prints into a file saves it whole or not at all (PrintSavedAtomically).
    void PrintReport(QPrinter& printer);

protected:
    void showEvent(class QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QToolButton* toolButton(const char* name, int picture, const QString& caption);
    QWidget* separator(const char* name);
    // Gives the text the font size of the zoom level.
    void applyZoom();
    void guarded(const std::function<void()>& body);

    IDialogs& m_dialogs;
    IClipboard& m_clipboard;
    QTextBlockFormat m_paragraph;
    bool m_placed = false;
    // The wheel's turn with Ctrl not yet taken as a zoom step (in eighths of a degree).
    int m_zoomWheel = 0;
};
