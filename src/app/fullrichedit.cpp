// Link detection and link clicks of the rich text box.
#include "fullrichedit.h"

#include "platform/errorguard.h"
#include "platform/shell.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

TFullRichEdit::TFullRichEdit(IDialogs& dialogs, QWidget* parent)
    : QTextEdit(parent), m_dialogs(dialogs) {
    // Every edit re-marks the whole text. markLinks' own format changes raise this signal again,
    // which m_marking stops.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { markLinks(); });
}

QRegularExpression TFullRichEdit::URLPattern() {
    static const QRegularExpression re(
        QStringLiteral("\\b(?:(?:https?|ftp)://|mailto:|news:|www\\.)[^\\s<>\"]+"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

void TFullRichEdit::SetURLDetect(bool value) {
    // Skipping an unchanged value avoids a full re-marking pass.
    if (value == m_urlDetect)
        return;
    m_urlDetect = value;
    setTextInteractionFlags(value ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                        Qt::LinksAccessibleByMouse
                                  : Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Re-marking on every switch also strips existing links when detection is turned off, because
    // markLinks clears the formats before it looks for URLs.
    markLinks();
}

// Marks every URL of the text as a link, and un-marks everything else.
void TFullRichEdit::markLinks() {
    // The merges below change the document and raise contentsChanged, which would call this
    // function again in the middle of its own edit.
    if (m_marking)
        return;
    m_marking = true;
    QTextCursor all(document());
    // One change for the layout to take in, not one for every link.
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    // Everything is reset first, so text that no longer matches, such as a URL that was edited,
    // loses its underline and link colour.
    QTextCharFormat plain;
    plain.setAnchor(false);
    plain.setAnchorHref(QString());
    plain.setFontUnderline(false);
    plain.setForeground(palette().text());
    all.mergeCharFormat(plain);
    if (m_urlDetect) {
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
            auto it = URLPattern().globalMatch(b.text());
            while (it.hasNext()) {
                const auto m = it.next();
                QTextCursor c(document());
                // Match offsets are relative to the block's text; adding the block's position
                // turns them into document positions.
                c.setPosition(b.position() + int(m.capturedStart()));
                c.setPosition(b.position() + int(m.capturedEnd()), QTextCursor::KeepAnchor);
                QTextCharFormat link;
                link.setAnchor(true);
                link.setAnchorHref(m.captured());
                link.setFontUnderline(true);
                link.setForeground(palette().link());
                c.mergeCharFormat(link);
            }
        }
    }
    all.endEditBlock();
    m_marking = false;
}

QList<QPair<int, int>> TFullRichEdit::LinkRanges() const {
    QList<QPair<int, int>> out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && f.charFormat().isAnchor()) {
                // Fragments that touch are merged into one range. A link whose characters fall
                // into several fragments is still reported once. For example, (5, 3) followed by a
                // fragment at 8 of length 4 becomes (5, 7).
                if (!out.isEmpty() && out.last().first + out.last().second == f.position())
                    out.last().second += f.length();
                else
                    out.append({f.position(), f.length()});
            }
        }
    return out;
}

bool TFullRichEdit::ClickAt(int pos) {
    if (!m_urlDetect)
        return false;
    // A linear search through the ranges; the first range that contains pos wins.
    for (const auto& [start, length] : LinkRanges()) {
        if (pos < start || pos >= start + length)
            continue;
        QTextCursor c(document());
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        // The link is selected first, so the callback and the shell both read the link text from
        // the selection.
        setTextCursor(c);
        if (OnURLClick)
            OnURLClick(this, textCursor().selectedText());
        // The link is opened only when StartBrowser is on and a shell has been set; the callback
        // is called whether or not that happens.
        if (StartBrowser && Shell)
            Shell->Open(textCursor().selectedText());
        return true;
    }
    return false;
}

int TFullRichEdit::CharacterAt(const QPoint& viewportPoint) const {
    // The character the point lies on, not the caret place nearest to it: over the right
    // half of a character that place is already the next character's.
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The viewport point is shifted by the scroll offsets into document coordinates. ExactHit
    // gives -1 when the point is beyond the text.
    return document()->documentLayout()->hitTest(viewportPoint + scrolled, Qt::ExactHit);
}

void TFullRichEdit::mouseReleaseEvent(QMouseEvent* e) {
    // The base handler runs first, so ordinary selection by mouse still ends normally before any
    // link is handled.
    QTextEdit::mouseReleaseEvent(e);
    // Releases of other buttons, and any release while detection is off, leave links alone.
    if (e->button() != Qt::LeftButton || !m_urlDetect)
        return;
    const int pos = CharacterAt(e->position().toPoint());
    if (pos < 0)
        return;
    // The event loop's own entry: what the click raises ends here, in the error box.
    RunGuarded(m_dialogs, [&] { ClickAt(pos); });
}
