// Field rendering in reports: each field value trimmed and written plain, HTML-escaped,
// wrapped in schema.org microdata or in an element with a lang attribute.
#pragma once

#include "catalogue/bookrecord.h"
#include "formatting/rendercontext.h"

#include <QChar>
#include <QString>

// The text to append for one field of the format language; empty exactly when the trimmed
// value is empty. Raises EConvertError for a position or page count that is no integer while
// microdata is on.
QString FieldMicrodata(const QString& value, QChar letter, const TBookRecord& book,
                       const RenderContext& ctx);

// "&", "<" and ">" replaced by their entities when EscapeHTML is on; otherwise unchanged.
QString EscapeHTMLText(const QString& text, const RenderContext& ctx);

// An attribute value taken from what the user typed: "&", "<", ">" and the double quote
// replaced when EscapeHTML is on, so that a tag in parentheses cannot break the element.
QString EscapeHTMLAttribute(const QString& value, const RenderContext& ctx);

// A book's name where a report puts it into markup (%ID): '"', '<' and '>' replaced when
// EscapeHTML is on, so that a name made outside the program (a"><b>x.book) cannot end an
// attribute; "&" and "'" stay, so that every name the other systems allow comes out as it is.
QString EscapeHTMLBookName(const QString& name, bool escapeHTML);

// Empty, or " lang=" and the quoted tag of the book's language when the title-language
// switch is on and that language resolves to a tag other than the default language's.
QString LangAttribute(const QString& bookLanguage, const RenderContext& ctx);

// A meta element with the language's tag as content followed by the escaped value, or the
// escaped value alone when the language has no tag.
QString MetaMicrodata(const QString& property, const QString& value, const RenderContext& ctx);

// The author list (trimmed, not empty) as Person and Organization items.
QString AuthorsMicrodata(const QString& property, const QString& authors, const RenderContext& ctx);

// A year written (trimmed, not empty) as a time element, with a datetime attribute where the
// text is no ISO date shape but can be read as one; the escaped value alone otherwise.
QString DateMicrodata(const QString& property, const QString& value, const RenderContext& ctx);

// A binding (trimmed, not empty) as a bookFormat span, a bookFormat meta element for a
// synonym, or the escaped value alone.
QString BindingMicrodata(const QString& value, const RenderContext& ctx);
