// The settings dialog: the dash in three views kept in step (code, character, name) with
// its presets and spacing, the subtitle separator with a sample full title, the binding
// synonym lists and the HTML escaping switch.
#pragma once

#include <QDialog>
#include <functional>

class IDialogs;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TsettingsFrm : public QDialog {
    Q_OBJECT
public:
    TsettingsFrm(IDialogs& dialogs, QWidget* parent);

    // The client size at 96 dots per inch.
    static constexpr int ClientWidth = 346;
    static constexpr int ClientHeight = 482;

    QPushButton *btnOk = nullptr, *btnCancel = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *Synonyms = nullptr, *TabSheet2 = nullptr;
    QGroupBox* gbDashes = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit* eDashCode = nullptr; // a fixed "U+" and four places
    QLineEdit* eDashChar = nullptr; // at most one character
    QLineEdit* eDescr = nullptr;
    QComboBox* cbDashPresets = nullptr;
    QCheckBox* cbDashSpaces = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    QPlainTextEdit *lbSynonymsEBook = nullptr, *lbSynonymsHardcover = nullptr,
                   *lbSynonymsPaperback = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* eSubtitleSeparator = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr;
    QLabel* lblFullTitleSample = nullptr;
    QCheckBox* cbEscapeHTML = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* lblSubtitleSeparatorCharacters = nullptr;

    // Shows the code in the three dash views, all but the one the change came from (null
    // for none).
    void SetDashCode(const QWidget* source, int code);
    // Selects the preset that the character and the spaces box make, or none; no handler runs.
    void UpdateDashPreset();
    // The code edit's value: what follows the fixed "U+" as shown, blanks inside kept and
    // those at the ends trimmed.
    QString DashCodeValue() const;

    // --- Events ---
    void cbDashPresetsChange(int index);
    void cbDashSpacesClick();
    void eDashCodeChange();
    void eDashCharChange();
    void eDashCodeKeyDown(int key, Qt::KeyboardModifiers shift);
    void eSubtitleSeparatorChange();
    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildLayout();
    QWidget* buildGeneralPage();
    QWidget* buildSynonymsPage();
    QWidget* buildHypertextPage();
    void guarded(const std::function<void()>& body);

    IDialogs& m_dialogs;
    bool m_shown = false;
};
