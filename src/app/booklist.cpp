// The book list's mouse and selection rules.
#include "booklist.h"

#include <QMouseEvent>

QSize TBookNameDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // No width of its own: a row is as wide as the list, whichever name is longest and
    // whenever the list was filled, so a long name is always cut the same way and never
    // widens the list behind a horizontal scroll bar.
    return QSize(0, QStyledItemDelegate::sizeHint(option, index).height());
}

TBookList::TBookList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TBookNameDelegate(this));
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Only the left button chooses a book. The context menu acts on the book chosen before: the
// right button (like the others) neither chooses another book nor opens one, which would
// write the open book back.
void TBookList::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QListWidget::mousePressEvent(e);
}

void TBookList::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(e);
}

void TBookList::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(e);
}

// One book is always chosen once one has been: Ctrl with a click or the space bar, or a
// drag that ends below the last book, would otherwise leave the list without a choice while
// the book stays open in the editor.
QItemSelectionModel::SelectionFlags TBookList::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command.testFlag(QItemSelectionModel::Deselect) ||
        command.testFlag(QItemSelectionModel::Toggle) ||
        (!index.isValid() && command.testFlag(QItemSelectionModel::Clear)))
        return QItemSelectionModel::NoUpdate;
    return command;
}
