// Keeping the before-item text of a report in step with the microdata switch: ticking it makes
// a simple start tag declare a schema.org Book item, clearing it takes those attributes out.
#pragma once

#include <QString>

// The attributes added to the before-item tag, and their two halves as removed on clearing.
QString ItemMicrodataAttributes();
QString ItemScopeAttribute();
QString ItemTypeAttribute();

// True when text, trimmed of blanks and control characters, is "<" letters ">" (at least one
// letter; letters of the Unicode categories Lu, Ll, Lt, Lm and Lo, counted per UTF-16 code
// unit). The text comes back trimmed and, when it has the angle brackets around at least one
// character, reduced to what stands between them.
bool IsSimpleStartTag(QString& text);

// Runs the toggle for the new state of the switch over the two item texts.
void ToggleItemMicrodata(bool checked, QString& beforeItem, QString& afterItem);
