// The collator of the user's locale, case-insensitive, that sorts the book list.
#pragma once

#include <QCollator>

// Built from the user's locale; under the C locale (as on build machines) from English, so
// that accented letters sort among their base letters everywhere. Built once per thread.
const QCollator& UserCollator();
