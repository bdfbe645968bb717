// The texts of the help boxes and the about box.
#pragma once

#include <QString>

namespace HelpTexts {
QString LanguageTitle();
QString Language();
QString AuthorsTitle();
QString Authors();
QString FormattingTitle();
QString Formatting();
// The about box's rights line and the project's web address.
QString RightsLine();
QString WebAddress();
} // namespace HelpTexts
