// The item microdata switch applied to a window's before-item and after-item edits; the
// main window and the directory options dialog both run it when their check box changes.
#pragma once

class QLineEdit;

void ToggleItemMicrodataEdits(bool on, QLineEdit* beforeItem, QLineEdit* afterItem);
