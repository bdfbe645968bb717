// A read-only rich text box that marks the URLs in its text as links; releasing the left
// button over one selects it, reports it and, when asked to, opens it with the shell.
#pragma once

#include <QTextEdit>
#include <functional>

class IShell;

class TFullRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TFullRichEdit(QWidget* parent = nullptr);

    bool URLDetect() const { return m_urlDetect; }
    void SetURLDetect(bool value);
    // A clicked link is opened with this shell when StartBrowser is on.
    bool StartBrowser = false;
    IShell* Shell = nullptr;
    std::function<void(TFullRichEdit* sender, const QString& url)> OnURLClick;

    // The character ranges of the links found in the text, as (start, length).
    QList<QPair<int, int>> LinkRanges() const;
    // What a left-button release over position pos does (also used by the mouse handler).
    bool ClickAt(int pos);

    // Recognised links: a web, file-transfer, news or mail scheme followed by the rest of the
    // address up to the next blank. Other schemes (local files, programs) are never linked.
    static QRegularExpression URLPattern();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void markLinks();

    bool m_urlDetect = false;
    bool m_marking = false;
};
