// The catalogue's book list: a single-choice list in which a right click only asks for the
// context menu and nothing but a new listing takes the chosen book away.
#pragma once

#include <QListWidget>

class TBookList : public QListWidget {
    Q_OBJECT
public:
    explicit TBookList(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};
