// The task dialog drawn with Qt widgets.
#include "qttaskdialog.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A null icon, from None, makes ExecQtTaskDialog leave the picture out; Application uses the
// application's window icon.
QIcon iconFor(TMsgIcon icon, QStyle* style) {
    switch (icon) {
    case TMsgIcon::Information:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case TMsgIcon::Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case TMsgIcon::Error:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case TMsgIcon::Question:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case TMsgIcon::Application:
        return QApplication::windowIcon();
    case TMsgIcon::None:
        break;
    }
    return {};
}

// Plain text with line breaks; anchor markup of the content is kept as links.
QString contentHtml(const QString& text, bool links) {
    QString html;
    if (links) {
        // Escape everything but <a href="...">...</a> elements.
        qsizetype at = 0;
        while (at < text.size()) {
            const qsizetype open = text.indexOf(QLatin1String("<a "), at, Qt::CaseInsensitive);
            const qsizetype close =
                open < 0 ? -1 : text.indexOf(QLatin1String("</a>"), open, Qt::CaseInsensitive);
            if (open < 0 || close < 0) {
                html += text.mid(at).toHtmlEscaped();
                break;
            }
            html += text.mid(at, open - at).toHtmlEscaped();
            html += text.mid(open, close + 4 - open);
            at = close + 4;
        }
    } else {
        html = text.toHtmlEscaped();
    }
    // The pair is replaced first, so a CRLF gives one break and leaves no stray carriage return.
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(u'\n', QLatin1String("<br>"));
    return html;
}

struct CommonButton {
    TMsgButtons set;
    QDialogButtonBox::StandardButtons qt;
};

// Cancel and every standard button not listed here give Cancel.
TModalResult resultOf(QDialogButtonBox::StandardButton b) {
    switch (b) {
    case QDialogButtonBox::Ok:
        return TModalResult::Ok;
    case QDialogButtonBox::Yes:
        return TModalResult::Yes;
    case QDialogButtonBox::No:
        return TModalResult::No;
    case QDialogButtonBox::Close:
        return TModalResult::Close;
    default:
        return TModalResult::Cancel;
    }
}

// A value outside the enumerators falls back to a lone OK.
QDialogButtonBox::StandardButtons qtCommon(TMsgButtons b) {
    switch (b) {
    case TMsgButtons::Ok:
        return QDialogButtonBox::Ok;
    case TMsgButtons::OkCancel:
        return QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    case TMsgButtons::YesNo:
        return QDialogButtonBox::Yes | QDialogButtonBox::No;
    case TMsgButtons::YesNoCancel:
        return QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel;
    case TMsgButtons::Close:
        return QDialogButtonBox::Close;
    }
    return QDialogButtonBox::Ok;
}

} // namespace

int ExecQtTaskDialog(const TTaskDialogSpec& spec, QWidget* parent) {
    QDialog dlg(parent);
    dlg.setWindowTitle(spec.caption);
    int result = int(TModalResult::Cancel);
    // finish stores the clicked button's result and closes the dialog; the lambdas below hold it
    // by reference, which stays valid because exec runs before this function returns.
    auto finish = [&](int r) {
        result = r;
        dlg.accept();
    };

    auto* outer = new QVBoxLayout(&dlg);
    auto* head = new QHBoxLayout;
    const QIcon icon = iconFor(spec.icon, dlg.style());
    // No picture column at all when the icon is null.
    if (!icon.isNull()) {
        auto* pic = new QLabel;
        pic->setPixmap(icon.pixmap(32, 32));
        pic->setAlignment(Qt::AlignTop);
        head->addWidget(pic);
    }
    auto* texts = new QVBoxLayout;
    if (!spec.title.isEmpty()) {
        auto* title = new QLabel(spec.title);
        title->setTextFormat(Qt::PlainText);
        QFont f = title->font();
        // The title is a quarter larger and bold, and wraps like the content.
        f.setPointSizeF(f.pointSizeF() * 1.25);
        f.setBold(true);
        title->setFont(f);
        title->setWordWrap(true);
        texts->addWidget(title);
    }
    if (!spec.text.isEmpty()) {
        // Rendered as rich text: contentHtml has escaped everything but the kept anchors, so other
        // markup in the text shows as typed.
        auto* content = new QLabel(contentHtml(spec.text, spec.enableHyperlinks));
        content->setTextFormat(Qt::RichText);
        content->setWordWrap(true);
        content->setMinimumWidth(360);
        if (spec.enableHyperlinks) {
            content->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                             Qt::LinksAccessibleByKeyboard);
            // The handler is read from spec at each click, by reference, which stays valid while
            // exec runs.
            QObject::connect(content, &QLabel::linkActivated, &dlg, [&spec](const QString& url) {
                if (spec.onHyperlinkClicked)
                    spec.onHyperlinkClicked(url);
            });
        }
        texts->addWidget(content);
    }
    head->addLayout(texts, 1);
    outer->addLayout(head);

    // Each own button closes the dialog with its modalResult; with command links its hint shows as
    // the link's description.
    for (const TTaskDialogButton& b : spec.buttons) {
        QAbstractButton* button;
        if (spec.useCommandLinks)
            button = new QCommandLinkButton(b.caption, b.hint);
        else
            button = new QPushButton(b.caption);
        // QCommandLinkButton derives from QPushButton, so the cast also succeeds for command
        // links.
        if (b.isDefault)
            if (auto* pb = qobject_cast<QPushButton*>(button))
                pb->setDefault(true);
        const int r = b.modalResult;
        QObject::connect(button, &QAbstractButton::clicked, &dlg, [&finish, r] { finish(r); });
        outer->addWidget(button);
    }

    if (!spec.expandedText.isEmpty()) {
        auto* expander = new QToolButton;
        expander->setText(spec.expandButtonCaption.isEmpty() ? QStringLiteral("Details")
                                                             : spec.expandButtonCaption);
        expander->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        expander->setArrowType(Qt::RightArrow);
        expander->setCheckable(true);
        expander->setAutoRaise(true);
        // The details are escaped without links, selectable, and start hidden.
        auto* details = new QLabel(contentHtml(spec.expandedText, false));
        details->setTextFormat(Qt::RichText);
        details->setWordWrap(true);
        details->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details->setVisible(false);
        // With the layout's fixed size, adjustSize lets the dialog grow and shrink as the details
        // show and hide.
        QObject::connect(expander, &QToolButton::toggled, &dlg, [expander, details, &dlg](bool on) {
            expander->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
            details->setVisible(on);
            dlg.adjustSize();
        });
        outer->addWidget(expander, 0, Qt::AlignLeft);
        outer->addWidget(details);
    }
    if (!spec.footerText.isEmpty()) {
        auto* footer = new QLabel(spec.footerText);
        footer->setTextFormat(Qt::PlainText);
        footer->setWordWrap(true);
        outer->addWidget(footer);
    }
    if (spec.useCommonButtons) {
        auto* box = new QDialogButtonBox(qtCommon(spec.commonButtons));
        // As on the platform, the first of the common buttons is the default one, unless a
        // button of the dialog's own is.
        const bool ownDefault = std::any_of(spec.buttons.begin(), spec.buttons.end(),
                                            [](const TTaskDialogButton& b) { return b.isDefault; });
        // The first button present in this order becomes the default and takes the focus; for
        // YesNoCancel that is Yes. When an own button is the default, none of these is.
        for (const auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Yes, QDialogButtonBox::No,
                                 QDialogButtonBox::Cancel, QDialogButtonBox::Close}) {
            if (QPushButton* first = box->button(which); first && !ownDefault) {
                first->setDefault(true);
                first->setFocus();
                break;
            }
        }
        // The clicked common button maps through resultOf, so a Cancel button gives the same
        // result as Esc.
        QObject::connect(box, &QDialogButtonBox::clicked, &dlg, [&, box](QAbstractButton* b) {
            finish(int(resultOf(box->standardButton(b))));
        });
        outer->addWidget(box);
    }
    // The dialog takes the layout's size hint and cannot be resized by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    dlg.exec(); // Esc and the close box leave the result at Cancel
    return result;
}
