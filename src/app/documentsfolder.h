// The default catalogue: the user's documents folder.
#pragma once

#include <QString>

// The documents folder with a final "/". When the system names one that does not exist,
// the home folder stands in, so the first run still lists a real folder.
QString DocumentsFolder();
