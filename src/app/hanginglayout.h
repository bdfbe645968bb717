// One paragraph of a report laid out with its hanging indent, the same way on the screen and
// on the printed page: the first line starts at the left margin plus the first-line indent
// (negative, so it stands out to the left), every continuation line at the left margin.
#pragma once

#include <QtGlobal>

class QTextLayout;

// A paragraph's indents in the pixels of the device it is laid out for.
struct THangingIndent {
    qreal left = 0;
    qreal first = 0;
};

// Where line `lineNumber` (0 for the first) of a paragraph starts; never left of the
// paragraph's own left edge, where a negative indent would put text off the page.
qreal HangingLineX(int lineNumber, const THangingIndent& indent);

// How wide that line may be within `width`: from where it starts to the right edge, and at
// least one pixel, so that a narrow window still gives every line room for a character.
qreal HangingLineWidth(int lineNumber, qreal width, const THangingIndent& indent);

// Lays the layout's text out in lines within `width`, each starting where HangingLineX puts it
// and ending at `width`, one under the other from y 0; with `wrap` off the text stays on one
// line. The layout's font and text option must be set. Returns the height of its lines.
qreal LayOutHanging(QTextLayout& layout, qreal width, const THangingIndent& indent, bool wrap);
