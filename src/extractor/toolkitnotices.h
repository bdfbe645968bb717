// Keeps the toolkit's own notices (a display that cannot be reached, a missing runtime
// folder) off Kestrune's console, whose lines are the program's dialogue with its user.
#pragma once

#include <QtGlobal>

// From now on the toolkit's debug, information and warning messages are dropped; critical
// and fatal ones still reach the handler that was in force. Returns that handler.
QtMessageHandler KeepToolkitNoticesOffTheConsole();
