// The legends of the formatting tokens shown beside the format box and the link memo.
#pragma once

#include <QStringList>

// One line per token: the token, a tab and its description.
QStringList FormatLegendLines();
// The same without the link and translation tokens, wrapped for the narrow memo of the
// database-links page and ending with the note on URL encoding.
QStringList LinkFormatLegendLines();
