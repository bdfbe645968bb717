// A window's report-option controls as one value.
#include "reportoptioncontrols.h"

#include "formatting/itemmicrodata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

TDirectoryOptions TReportOptionControls::Get() const {
    TDirectoryOptions o;
    // The format is taken from the combo box's current text, while Set puts it back with
    // setEditText.
    o.Format = format->currentText();
    o.BeforeItem = beforeItem->text();
    o.AfterItem = afterItem->text();
    o.BeforeReport = beforeReport->text();
    o.AfterReport = afterReport->text();
    o.Microdata = microdata->isChecked();
    o.UseLangForTitle = useLangForTitle->isChecked();
    o.DefaultLang = defaultLang->text();
    return o;
}

void TReportOptionControls::Set(const TDirectoryOptions& o) const {
    format->setEditText(o.Format);
    beforeItem->setText(o.BeforeItem);
    afterItem->setText(o.AfterItem);
    beforeReport->setText(o.BeforeReport);
    afterReport->setText(o.AfterReport);
    microdata->setChecked(o.Microdata); // a change runs the toggle
    useLangForTitle->setChecked(o.UseLangForTitle);
    defaultLang->setText(o.DefaultLang);
}

// The texts are copied out, changed by the free function of the same name (the :: picks it over
// this member) and written back. The switch follows the microdata box as it stands at the time of
// the call.
void TReportOptionControls::ToggleItemMicrodata() const {
    QString before = beforeItem->text();
    QString after = afterItem->text();
    ::ToggleItemMicrodata(microdata->isChecked(), before, after);
    beforeItem->setText(before);
    afterItem->setText(after);
}
