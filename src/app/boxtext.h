// What an edit box gives back is exactly what it holds. Every book looked at is written back,
// and formats and links are stored from their boxes, so a character a box changed on reading,
// or a value it cut, would change the user's file without a word.
#pragma once

#include <QStringList>

class QPlainTextEdit;
class QWidget;

// The memo's text with each break between its paragraphs as '\n' and every other character
// as it stands. The toolkit's plain-text reading turns a no-break space into a plain space
// and a line separator into a break.
QString MemoText(const QPlainTextEdit* memo);

// The lines of a memo as the platform counts them: no last empty line after a final break.
QStringList MemoLines(const QPlainTextEdit* memo);
// Fills the memo with the lines, each ending with a break.
void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines);

// Lifts the toolkit's default length limit (32,767 characters) from every line edit inside
// `root`, editable combo boxes included, so that a longer value is held whole, and laid out
// in time that grows with its length. A limit a window set on purpose stays.
void HoldWholeValues(QWidget* root);
