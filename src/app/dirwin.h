// The directory options dialog: the report options of the current catalogue, shown from the
// main window's values and the catalogue's options file, written to that file on OK, with
// a link to the catalogue folder and one that removes the file.
#pragma once

#include "app/linklabel.h"

#include <QDialog>
#include <functional>

struct TReportOptionControls;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TmainFrm;

class TDirFrm : public QDialog {
    Q_OBJECT
public:
    // Owned by the main window, which it reads but never changes.
    explicit TDirFrm(TmainFrm& mainFrm);

    // The client size at 96 dots per inch, before the remove link comes into view.
    static constexpr int ClientWidth = 319;
    static constexpr int ClientHeight = 391;
    static constexpr int RemoveLinkHeight = 17;

    QLabel* Label1 = nullptr;
    TLinkLabel* lblCurDir = nullptr;
    QPushButton *btnOk = nullptr, *btnCancel = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit *eBeforeItem = nullptr, *eAfterItem = nullptr, *eBeforeReport = nullptr,
              *eAfterReport = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QComboBox* cbFormats = nullptr;
    QLabel* Label2 = nullptr;
    TLinkLabel* lblRemove = nullptr;
    QCheckBox* cbMicrodata = nullptr;
    QCheckBox* cbUseLangForTitle = nullptr;
    QLineEdit* eDefLang = nullptr;

    // Shows the dialog modally. The showing steps run first; when they fail (the options file
    // cannot be read) their error is shown and the dialog does not open (Rejected).
    int exec() override;
    // Closing with OK writes the options file first; when that fails the error is shown and
    // the dialog stays open with the values as they are.
    void done(int result) override;

    // --- Events ---
    void FormShow();
    void FormClose(int modalResult);
    void lblCurDirLinkClick(TLinkLabel* sender, const QString& link, TSysLinkType linkType);
    void cbMicrodataClick();
    void ToggleItemMicrodata();
    // The report-option controls as one value.
    TReportOptionControls ReportOptionControls() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildLayout();
    bool guarded(QWidget* errorParent, const std::function<void()>& body);

    TmainFrm& m_main;
    bool m_shown = false;
};

// The remove link's failure: "Could not remove file.", two line breaks and the system's text.
QString CouldNotRemoveText(int errorCode);
