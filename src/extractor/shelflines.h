// The lines of a shelf, decoded and untrimmed, in file order. They are kept as one text with
// the start of each line, since a shelf has many short lines and one string per line would
// cost several times the text itself.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

class TShelfLines {
public:
    void Append(QString&& line) {
        m_starts.push_back(m_text.size());
        if (m_text.isEmpty())
            m_text = std::move(line); // a shelf of one huge line is not copied
        else
            m_text.append(line);
    }
    qsizetype Count() const { return qsizetype(m_starts.size()); }
    // Valid until the next Append.
    QStringView Line(qsizetype i) const {
        const qsizetype start = m_starts[size_t(i)];
        const qsizetype end = i + 1 < Count() ? m_starts[size_t(i) + 1] : m_text.size();
        return QStringView(m_text).sliced(start, end - start);
    }

private:
    QString m_text;
    std::vector<qsizetype> m_starts;
};
