// Trimming and the two kinds of comparison without regard to case.
#pragma once

#include <QString>
#include <QStringView>

// Removes every character up to U+0020 (blanks and control characters) at both ends.
QString Trim(QStringView s);
// The same part of the text, without copying it.
QStringView TrimmedView(QStringView s);

// Folds only A to Z; everything else compares by code unit.
QString UpperCaseAscii(QStringView s);
QString LowerCaseAscii(QStringView s);
bool SameTextAscii(QStringView a, QStringView b);
int CompareTextAscii(QStringView a, QStringView b);

// The user's locale-aware comparison without regard to case (book list, synonym lists).
int CompareTextLocale(const QString& a, const QString& b);
bool SameTextLocale(const QString& a, const QString& b);
