// A label showing link markup ("<a id=\"help\">text</a>") over its parent's background;
// a click on a link reports the link's identifier (or its address when it has none).
#pragma once

#include <QLabel>
#include <functional>

enum class TSysLinkType { ID, URL };

class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& markup);
    const QString& Caption() const { return m_caption; }

    std::function<void(TLinkLabel* sender, const QString& link, TSysLinkType type)> OnLinkClick;
    // Clicks the link of the given number, as the mouse does.
    void ClickLink(int index = 0);

private:
    struct Link {
        QString id, href;
    };
    QString m_caption;
    QList<Link> m_links;
};

// The caption markup that shows a plain text as it is: every character that the markup would
// take for part of a tag or an entity is written as an entity, so that a folder or a file name
// never turns into a link.
QString LinkCaptionText(const QString& plain);
