// The about box and the three help boxes of the main window.
#include "mainwin.h"

#include "app/helptexts.h"
#include "app/linklabel.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "shared/tarviscocommon.h"

// Shows the program's version, rights line and web address. Where task dialogs are used this is a
// task dialog with a clickable link; otherwise it is a plain message box with the address as text.
void TmainFrm::aAboutExecute() {
    const QString v = ProgramVersionStr();
    const QString gap = QStringLiteral("\r\n\r\n");
    IDialogs& d = m_services.dialogs;
    if (d.UseTaskDialogs()) {
        TTaskDialogSpec spec;
        spec.caption = QStringLiteral("About Tarvisco Folianto");
        spec.title = QStringLiteral("Tarvisco Folianto");
        spec.text = QStringLiteral("File Version: ") + v + gap + HelpTexts::RightsLine() + gap +
                    QStringLiteral("<a href=\"%1\">%1</a>").arg(HelpTexts::WebAddress());
        spec.commonButtons = TMsgButtons::Close;
        spec.icon = TMsgIcon::Application;
        spec.enableHyperlinks = true;
        // A clicked link is opened through the shell service by AboutHyperlinkClicked.
        spec.onHyperlinkClicked = [this](const QString& url) { AboutHyperlinkClicked(url); };
        d.TaskDialog(spec);
    } else {
        d.MessageBox(QStringLiteral("Tarvisco Folianto"),
                     QStringLiteral("File Version: ") + v + gap + HelpTexts::RightsLine() + gap +
                         HelpTexts::WebAddress() + gap +
                         QStringLiteral("Tarvisco Folianto is running in Windows XP "
                                        "Compatibility Mode."),
                     TMsgIcon::Information, TMsgButtons::Ok);
    }
}

void TmainFrm::AboutHyperlinkClicked(const QString& url) {
    m_services.shell.Open(url);
}

// Case-insensitive, so "Help" matches too; every link label caption built in this window's pages
// uses the id "help".
static bool isHelpLink(const QString& link) {
    return link.compare(QLatin1String("help"), Qt::CaseInsensitive) == 0;
}

// Ignores any link other than the help one and opens the formatting help.
void TmainFrm::LinkLabelClick(TLinkLabel*, const QString& link, int) {
    if (isHelpLink(link))
        ShowHelpMessage(HelpTexts::FormattingTitle(), HelpTexts::Formatting());
}

// The link handlers differ only in which help title and text they pass to ShowHelpMessage.
void TmainFrm::LinkLabel2LinkClick(TLinkLabel*, const QString& link, int) {
    if (isHelpLink(link))
        ShowHelpMessage(HelpTexts::LanguageTitle(), HelpTexts::Language());
}

void TmainFrm::LinkLabel3LinkClick(TLinkLabel*, const QString& link, int) {
    if (isHelpLink(link))
        ShowHelpMessage(HelpTexts::AuthorsTitle(), HelpTexts::Authors());
}

// In the task dialog the title goes above the text under a fixed caption; in the message box it
// becomes the box's caption.
void TmainFrm::ShowHelpMessage(const QString& title, const QString& text) {
    IDialogs& d = m_services.dialogs;
    if (d.UseTaskDialogs()) {
        TTaskDialogSpec spec;
        spec.caption = QStringLiteral("Tarvisco Folianto");
        spec.title = title;
        spec.text = text;
        spec.commonButtons = TMsgButtons::Close;
        spec.icon = TMsgIcon::Information;
        d.TaskDialog(spec);
    } else {
        d.MessageBox(title, text, TMsgIcon::Information, TMsgButtons::Ok);
    }
}
