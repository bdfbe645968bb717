// The built-in reference formats and database links a first run starts with.
#pragma once

#include <QStringList>

// Six reference formats, from the plain reference to the HTML paragraph with the comment.
const QStringList& DefaultFormats();

// Five database links: a web search by title and by ISBN, an encyclopedia's book sources,
// a bookshop's short link and a bookshop's search.
const QStringList& DefaultDatabaseLinks();
