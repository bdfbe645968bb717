// The reference-format language: literal text with "%" tokens for the fields of a book and,
// in report mode, conditional forms that add punctuation or a prefix and a suffix only around
// a field that is not empty.
#pragma once

#include "catalogue/bookrecord.h"
#include "formatting/rendercontext.h"

#include <QChar>
#include <QString>
#include <memory>

// Expands the format for the book. In report mode field values go through the field
// rendering and the conditional forms are active; in link mode field values are URL-encoded
// and only "%" tokens are active. "%Lnnn" expands database-link line nnn in link mode.
// Raises EFormatError for a malformed format (also for database links that come back to a
// line being expanded, or that add more than kMaxLinkText characters), EConvertError for numbers
// that are no integers, and passes on the errors of the field rendering.
QString FormatReference(const QString& format, bool linkMode, const TBookRecord& book,
                        const RenderContext& ctx);

// The characters database links may add to one rendering; beyond it the rendering stops
// with an EFormatError (lines that each name the next one twice double the text per line).
inline constexpr qsizetype kMaxLinkText = qsizetype(1) << 22;

// One rendering for one book: formats expanded as FormatReference does, with every
// database-link line expanded at most once and its text reused by every link token that
// names it, in any of the formats rendered.
class TReferenceRenderer {
public:
    TReferenceRenderer(const TBookRecord& book, const RenderContext& ctx);
    ~TReferenceRenderer();
    TReferenceRenderer(const TReferenceRenderer&) = delete;
    TReferenceRenderer& operator=(const TReferenceRenderer&) = delete;

    QString Render(const QString& format, bool linkMode);
    // Database-link line n (0 <= n < the number of lines) expanded in link mode.
    QString LinkLine(int n);
    // How many link lines have been expanded so far.
    int LinesExpanded() const;

private:
    class Interpreter;
    std::unique_ptr<Interpreter> m_interpreter;
};

// True for the 26 letters that stand for fields after "%" or a conditional character.
bool IsFieldLetter(QChar c);

// The raw value a field letter stands for (the full title for F, the ISBN without hyphens
// for I); empty for a character that is no field letter.
QString FieldValue(QChar letter, const TBookRecord& book, const RenderContext& ctx);
