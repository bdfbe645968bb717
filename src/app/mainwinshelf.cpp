// Create Shelf...: the whole catalogue packed into one ".shelf" file.
#include "mainwin.h"

#include "catalogue/shelfwriter.h"
#include "platform/dialogs.h"
#include "platform/filenames.h"
#include "platform/fileops.h"
#include "shared/tarviscocommon.h"

#include <QApplication>
#include <QStatusBar>

namespace {

// Puts the busy cursor and the status text up for a scope and takes them down again on
// every way out.
class TBusyShelfStatus {
public:
    explicit TBusyShelfStatus(QStatusBar* bar) : m_bar(bar) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_bar->showMessage(CreatingShelfText()); // hides the panels while it stands
        m_bar->repaint();
    }
    ~TBusyShelfStatus() {
        m_bar->clearMessage();
        QApplication::restoreOverrideCursor();
    }
    TBusyShelfStatus(const TBusyShelfStatus&) = delete;
    TBusyShelfStatus& operator=(const TBusyShelfStatus&) = delete;

private:
    QStatusBar* m_bar;
};

} // namespace

void TmainFrm::aCreateShelfExecute() {
    WriteBackOpenBook();
    FCatalogueDir = IncludeTrailingPathDelimiter(FCatalogueDir);
    TBusyShelfStatus busy(StatusBar);
    const QByteArray shelf = BuildShelfBytes(FCatalogueDir, ProgramVersionStr());

    TFileDialogSpec spec;
    spec.filter = ShelfFileFilter();
    // The question before replacing concerns the name actually written (with ".shelf"),
    // so it is asked here rather than by the dialog about the name as typed.
    spec.overwritePrompt = false;
    for (;;) {
        const QString chosen = m_services.dialogs.SaveFile(spec);
        if (chosen.isEmpty())
            return;
        const QString target = ShelfTargetName(chosen);
        if (PathExists(target) &&
            m_services.dialogs.MessageBox(
                QStringLiteral("Confirm Save As"),
                QStringLiteral("%1 already exists.\r\nDo you want to replace it?")
                    .arg(FileNameForDisplay(ExtractFileName(target))),
                TMsgIcon::Warning, TMsgButtons::YesNo) != TModalResult::Yes)
            continue;
        WriteShelfFile(shelf, target);
        return;
    }
}
