// Laying out long values in linear time.
#include "longtext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextEdit>

qsizetype LongestUnbreakableRun(QStringView text) {
    qsizetype longest = 0, from = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.data(), text.size());
    while (breaks.toNextBoundary() >= 0) {
        longest = std::max(longest, breaks.position() - from);
        from = breaks.position();
    }
    return std::max(longest, text.size() - from);
}

QTextOption::WrapMode WrapModeFor(QStringView text) {
    // Most texts are shorter than the limit and need no look at their breaks.
    return text.size() > LongestWordWrappedRun &&
                   LongestUnbreakableRun(text) > LongestWordWrappedRun
               ? QTextOption::WrapAnywhere
               : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

bool ViewsWaitForAPause(qsizetype shownCharacters) {
    return shownCharacters > LongestLiveViews;
}

QFont::StyleStrategy StyleStrategyFor(QFont::StyleStrategy current, qsizetype length) {
    const int rest = current & ~QFont::PreferNoShaping;
    return QFont::StyleStrategy(length > LongestShapedText ? rest | QFont::PreferNoShaping : rest);
}

namespace {

template <class Box> void fitShaping(Box* box, qsizetype length) {
    QFont font = box->font();
    const QFont::StyleStrategy strategy = StyleStrategyFor(font.styleStrategy(), length);
    if (strategy == font.styleStrategy())
        return;
    font.setStyleStrategy(strategy);
    box->setFont(font);
}

// The document's text as laid out: its paragraph separators always allow a break.
template <class Edit> void fitLayout(Edit* edit) {
    const QString text = edit->document()->toRawText();
    const QTextOption::WrapMode mode = WrapModeFor(text);
    if (edit->wordWrapMode() != mode)
        edit->setWordWrapMode(mode);
    fitShaping(edit, text.size());
}

// The document reports a change before its layout takes it in.
template <class Edit> void keepFitted(Edit* edit) {
    QObject::connect(edit->document(), &QTextDocument::contentsChange, edit,
                     [edit] { fitLayout(edit); });
    fitLayout(edit);
}

} // namespace

void KeepLayoutFitted(QTextEdit* edit) {
    keepFitted(edit);
}

void KeepLayoutFitted(QPlainTextEdit* edit) {
    keepFitted(edit);
}

void KeepLayoutFitted(QLineEdit* edit) {
    // A line edit lays out its text before it reports the change: a long value pasted or
    // loaded is shaped once, and from then on drawn without.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit](const QString& text) { fitShaping(edit, text.size()); });
    fitShaping(edit, edit->text().size());
}

void SetLineText(QLineEdit* edit, const QString& text) {
    fitShaping(edit, text.size());
    edit->setText(text);
}
