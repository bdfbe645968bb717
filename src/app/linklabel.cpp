// Link markup in a transparent label.
#include "linklabel.h"

#include <QRegularExpression>

namespace {

// The pattern engine matches valid UTF-16 alone, and a caption may hold a name's kept bytes
// (FileNameFromNative keeps each as an unpaired surrogate). The patterns run over this copy,
// where each unpaired surrogate is U+FFFD, one code unit for one, so that every offset found
// holds in the caption itself, and the parts are taken from the caption (capturedOf).
QString matchable(const QString& text) {
    QString copy = text;
    for (qsizetype i = 0; i < copy.size(); ++i) {
        const QChar c = copy[i];
        if (c.isHighSurrogate() && i + 1 < copy.size() && copy[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            copy[i] = QChar::ReplacementCharacter;
    }
    return copy;
}

QString capturedOf(const QString& text, const QRegularExpressionMatch& m, int n = 0) {
    return text.mid(m.capturedStart(n), m.capturedLength(n));
}

// The plain text of a stretch of caption markup: the entities that LinkCaptionText writes
// are read back, in one pass, so that "&amp;lt;" stays the text "&lt;".
QString plainOf(const QString& markup) {
    static const QRegularExpression entity(QStringLiteral("&(lt|gt|amp|quot);"));
    QString plain;
    qsizetype last = 0;
    auto it = entity.globalMatch(matchable(markup));
    while (it.hasNext()) {
        const auto m = it.next();
        plain += markup.mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        plain += name == QLatin1String("lt")    ? u'<'
                 : name == QLatin1String("gt")  ? u'>'
                 : name == QLatin1String("amp") ? u'&'
                                                : u'"';
        last = m.capturedEnd();
    }
    return plain + markup.mid(last);
}

} // namespace

QString LinkCaptionText(const QString& plain) {
    return plain.toHtmlEscaped();
}

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setAutoFillBackground(false); // the parent's background shows through
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QLabel::linkActivated, this, [this](const QString& target) {
        bool ok = false;
        const int i = target.mid(1).toInt(&ok);
        if (ok)
            ClickLink(i);
    });
}

void TLinkLabel::SetCaption(const QString& markup) {
    m_caption = markup;
    m_links.clear();
    static const QRegularExpression anchor(QStringLiteral("<a\\b([^>]*)>(.*?)</a>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attr(QStringLiteral("(\\w+)\\s*=\\s*\"([^\"]*)\""));
    QString html;
    qsizetype last = 0;
    auto it = anchor.globalMatch(matchable(markup));
    while (it.hasNext()) {
        const auto m = it.next();
        html += plainOf(markup.mid(last, m.capturedStart() - last)).toHtmlEscaped();
        Link link;
        // The match is of the matchable copy: its attributes are ready to match in turn.
        const QString attrs = capturedOf(markup, m, 1);
        auto a = attr.globalMatch(m.captured(1));
        while (a.hasNext()) {
            const auto am = a.next();
            if (am.captured(1).compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
                link.id = plainOf(capturedOf(attrs, am, 2));
            else if (am.captured(1).compare(QLatin1String("href"), Qt::CaseInsensitive) == 0)
                link.href = plainOf(capturedOf(attrs, am, 2));
        }
        html += QStringLiteral("<a href=\"#%1\">%2</a>")
                    .arg(m_links.size())
                    .arg(plainOf(capturedOf(markup, m, 2)).toHtmlEscaped());
        m_links.append(link);
        last = m.capturedEnd();
    }
    html += plainOf(markup.mid(last)).toHtmlEscaped();
    setText(html);
}

void TLinkLabel::ClickLink(int index) {
    if (index < 0 || index >= m_links.size() || !OnLinkClick)
        return;
    const Link& l = m_links[index];
    if (!l.id.isEmpty())
        OnLinkClick(this, l.id, TSysLinkType::ID);
    else
        OnLinkClick(this, l.href, TSysLinkType::URL);
}
