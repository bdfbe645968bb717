// How the text boxes lay out values of any length, in time that grows with the length.
//
// The toolkit breaks a line at a word boundary where it can, and looks for one from each
// line's start up to the end of the run it stands in; so a run with no place to break (a link,
// a long word, words joined by no-break spaces) costs the square of its length, once per line.
// Broken anywhere, every line costs only its own characters. And the font's shaping, which
// text in Latin and most other scripts only needs for cosmetic rules such as ligatures, is
// most of what a long value costs each time its box lays it out again, at every keystroke.
//
// Only the display changes: every box keeps its text as it is.
#pragma once

#include <QFont>
#include <QStringView>
#include <QTextOption>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

// A run without a break opportunity longer than this is broken anywhere. Shorter runs wrap
// at word boundaries as usual: the work a line spends looking ahead is then bounded.
constexpr qsizetype LongestWordWrappedRun = 500;
// A box holding more characters than this draws them without shaping, where their script
// allows; scripts that need shaping to be read are always shaped.
constexpr qsizetype LongestShapedText = 10000;

// Views that show more characters than this follow the typing once it pauses, PauseBeforeViews
// milliseconds after the last change, and not at every keystroke: laying them out again costs
// a tenth of a second and more, and the keystrokes stay quick.
constexpr qsizetype LongestLiveViews = 50000;
constexpr int PauseBeforeViews = 300;
bool ViewsWaitForAPause(qsizetype shownCharacters);

// The length of the longest stretch of the text in which no line may end, by the Unicode
// line-breaking rules the toolkit follows.
qsizetype LongestUnbreakableRun(QStringView text);

// The wrap mode a box's text is laid out with: at word boundaries, or anywhere when the text
// holds a run longer than LongestWordWrappedRun.
QTextOption::WrapMode WrapModeFor(QStringView text);

// The font's style strategy for a box holding text of that many characters.
QFont::StyleStrategy StyleStrategyFor(QFont::StyleStrategy current, qsizetype length);

// Keeps the box's wrap mode and shaping the ones its text needs. A text box's change is looked
// at before the box lays it out, so a long run is never laid out word-wrapped, not even once.
void KeepLayoutFitted(QTextEdit* edit);
void KeepLayoutFitted(QPlainTextEdit* edit);
void KeepLayoutFitted(QLineEdit* edit);
// Puts the text into the line edit with the shaping it needs already chosen, so that a long
// value is laid out once, not shaped first.
void SetLineText(QLineEdit* edit, const QString& text);
