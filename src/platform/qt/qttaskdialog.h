// The task dialog drawn with Qt widgets: main instruction, content with live links, command
// links with their notes, common buttons and a collapsed "details" expander.
#pragma once

#include "platform/dialogs.h"

class QWidget;

// Shows the dialog modally and returns the chosen button's result (Esc and the close box
// give Cancel).
int ExecQtTaskDialog(const TTaskDialogSpec& spec, QWidget* parent);
