// The built-in reference formats and database links.
#include "defaultformats.h"

// A function-local static, built on the first call and shared by every later one.
const QStringList& DefaultFormats() {
    // Each entry is a format of the reference language. For example, "(Y" puts the year written in
    // parentheses only when it is set, and the quoted ". ISBN " is written only before a non-empty
    // ISBN.
    static const QStringList formats = {
        QStringLiteral("%A(Y.F(E.P,p(y\". ISBN \"N(B"),
        QStringLiteral("%A(Y.F(E.P,p(y\". ISBN \"N"),
        QStringLiteral("%A(Y.F(E.P,p(y\". ISBN \"N(B(t"),
        QStringLiteral("%A(Y.F(E.P,p(y\". ISBN \"N(U\" Translated from \"O\" by \"r\". Original "
                       "title: \"o"),
        QStringLiteral("%A(Y.F(E.P,e(i.p(y\". ISBN \"N(B(t(U\" (| pages)\"n\" Translated from "
                       "\"O\" by \"r\". Original title: \"o"),
        QStringLiteral("<p>%A(Y.F(E.P,e(i.p(y\". ISBN \"N(B(t(U\" (| pages)\"n\" Translated "
                       "from \"O\" by \"r\". Original title: \"o</p>\"<p class=\"\"comment\"\">|"
                       "</p>\"c"),
    };
    return formats;
}

const QStringList& DefaultDatabaseLinks() {
    static const QStringList links = {
        QStringLiteral("http://www.google.com/search?ie=UTF-8&q=%T"),
        QStringLiteral("http://www.google.com/search?ie=UTF-8&q=%I"),
        QStringLiteral("http://en.wikipedia.org/wiki/Special:BookSources/%I"),
        QStringLiteral("http://amzn.com/%I"),
        QStringLiteral("https://www.adlibris.com/se/sok?q=%I"),
    };
    return links;
}
