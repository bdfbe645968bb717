// A read-only rich text box that marks the URLs in its text as links; releasing the left
// button over one selects it, reports it and, when asked to, opens it with the shell.
#pragma once

#include <QTextEdit>
#include <functional>

class IDialogs;
class IShell;

class TFullRichEdit : public QTextEdit {
    Q_OBJECT
public:
    // What a link click raises is shown through these dialogs, as everywhere else.
    explicit TFullRichEdit(IDialogs& dialogs, QWidget* parent = nullptr);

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
    // The position of the character under the point of the viewport, or -1 when the point
    // is over no character.
    int CharacterAt(const QPoint& viewportPoint) const;

    // Recognised links: a web, file-transfer, news or mail scheme followed by the rest of the
    // address up to the next blank. Other schemes (local files, programs) are never linked.
    static QRegularExpression URLPattern();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void markLinks();

    IDialogs& m_dialogs;
    bool m_urlDetect = false;
    bool m_marking = false;
};
