// The catalogue's book list: a single-choice list in which only the left button chooses (a
// right click only asks for the context menu) and nothing but a new listing takes the
// chosen book away.
#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>

// Draws each name in the list's width, cut at the end with an ellipsis when it is longer.
class TBookNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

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
