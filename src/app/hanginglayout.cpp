// One paragraph of a report laid out with its hanging indent.
#include "hanginglayout.h"

#include <QTextLayout>
#include <algorithm>

qreal HangingLineX(int lineNumber, const THangingIndent& indent) {
    return lineNumber == 0 ? indent.left + indent.first : indent.left;
}

qreal LayOutHanging(QTextLayout& layout, qreal width, const THangingIndent& indent, bool wrap) {
    layout.beginLayout();
    qreal y = 0;
    for (int n = 0;; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A negative margin would put text left of the page; a narrow window still gives
        // every line room for at least its first character.
        const qreal x = std::max<qreal>(0, HangingLineX(n, indent));
        if (wrap)
            line.setLineWidth(std::max<qreal>(1, width - x));
        else
            line.setNumColumns(int(layout.text().size()));
        line.setPosition(QPointF(x, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}
