// Reading and filling edit boxes without changing what they hold.
#include "boxtext.h"

#include "app/longtext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <limits>

QString MemoText(const QPlainTextEdit* memo) {
    // The raw text holds every character; its paragraphs are parted by U+2029.
    return memo->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QStringList MemoLines(const QPlainTextEdit* memo) {
    QString text = MemoText(memo);
    if (text.isEmpty())
        return {};
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines) {
    // Each line ends with a break, as the platform's memo holds its lines.
    memo->setPlainText(lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n');
}

void HoldWholeValues(QWidget* root) {
    // The toolkit's own default, which no window here sets on purpose.
    constexpr int ToolkitDefaultMaxLength = 32767;
    for (QLineEdit* e : root->findChildren<QLineEdit*>())
        if (e->maxLength() == ToolkitDefaultMaxLength) {
            e->setMaxLength(std::numeric_limits<int>::max());
            KeepLayoutFitted(e);
        }
}
