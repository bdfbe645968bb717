// One paragraph of a report laid out with its hanging indent.
#include "hanginglayout.h"

#include <QTextLayout>
#include <algorithm>

qreal HangingLineX(int lineNumber, const THangingIndent& indent) {
    // Example: with left 20 and first -30, the first line starts at max(0, -10) = 0 and every
    // later line starts at 20.
    return std::max<qreal>(0, lineNumber == 0 ? indent.left + indent.first : indent.left);
}

qreal HangingLineWidth(int lineNumber, qreal width, const THangingIndent& indent) {
    // Example: with width 15 and a line starting at 20, the line gets max(1, -5) = 1 pixel.
    return std::max<qreal>(1, width - HangingLineX(lineNumber, indent));
}

qreal LayOutHanging(QTextLayout& layout, qreal width, const THangingIndent& indent, bool wrap) {
    layout.beginLayout();
    qreal y = 0;
    for (int n = 0;; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        if (wrap)
            line.setLineWidth(HangingLineWidth(n, width, indent));
        else
            line.setNumColumns(int(layout.text().size()));
        line.setPosition(QPointF(HangingLineX(n, indent), y));
        // Lines are stacked directly, each at the sum of the heights above it, with no spacing
        // between them.
        y += line.height();
    }
    layout.endLayout();
    return y;
}
