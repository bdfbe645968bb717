// Reading edit boxes without changing what they hold.
#include "boxtext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <limits>

QString MemoText(const QPlainTextEdit* memo) {
    // The raw text holds every character; its paragraphs are parted by U+2029.
    return memo->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

void HoldWholeValues(QWidget* root) {
    // The toolkit's own default, which no window here sets on purpose.
    constexpr int ToolkitDefaultMaxLength = 32767;
    for (QLineEdit* e : root->findChildren<QLineEdit*>())
        if (e->maxLength() == ToolkitDefaultMaxLength)
            e->setMaxLength(std::numeric_limits<int>::max());
}
