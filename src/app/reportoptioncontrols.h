// The report-option controls of a window (the main window's report page and the directory
// options dialog), read and set as one directory-options value.
#pragma once

#include "catalogue/diroptions.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

struct TReportOptionControls {
    QComboBox* format;
    QLineEdit *beforeItem, *afterItem, *beforeReport, *afterReport;
    QCheckBox *microdata, *useLangForTitle;
    QLineEdit* defaultLang;

    TDirectoryOptions Get() const;
    // The item texts are set before the microdata box, whose change then runs the toggle on
    // the texts just set.
    void Set(const TDirectoryOptions& o) const;
    // The item microdata switch, as the microdata box now stands, applied to the item texts.
    void ToggleItemMicrodata() const;
};
