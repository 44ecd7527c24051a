/*
 * Turns table cells into tab-separated text and attaches that to a table view. The view's Copy
 * action, its own Ctrl+C handling and the shortcut override all end in copySelection.
 * copySelection passes the selected indexes, or none, to TableText and puts the result on the
 * clipboard. fullSize and sizeHint measure the view from its model, so a layout can give it room
 * for every cell.
 */
#include "copyable_table.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSet>
#include <QStyle>
#include <QStringList>
#include <algorithm>

#include "context_menu_key.h"

namespace zodiara::ui {
namespace {

// Tabs and line breaks inside a cell would split it into extra columns or lines when pasted, so
// each becomes a blank.
QString CellText(const QVariant& value) {
    QString text = value.toString();
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
    return text;
}

// A QSet iterates in no fixed order, so rows and columns are sorted to keep the model's order.
QList<int> Sorted(const QSet<int>& values) {
    QList<int> list(values.begin(), values.end());
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace

QString TableText(const QAbstractItemModel& model, const QModelIndexList& cells) {
    QSet<int> rowSet, columnSet;
    // Rows and columns span every selected cell, and given records the exact cells. For example,
    // selecting (0,1) and (2,3) takes rows 0 and 2 and columns 1 and 3, and copies (0,3) and (2,1)
    // empty.
    QSet<QPair<int, int>> given;
    if (cells.isEmpty()) {
        for (int r = 0; r < model.rowCount(); ++r) rowSet.insert(r);
        for (int c = 0; c < model.columnCount(); ++c) columnSet.insert(c);
    } else {
        for (const QModelIndex& cell : cells) {
            // If every index is skipped, no rows or columns remain and the text is a single empty
            // line.
            if (!cell.isValid() || cell.model() != &model) continue;
            rowSet.insert(cell.row());
            columnSet.insert(cell.column());
            given.insert({cell.row(), cell.column()});
        }
    }
    const QList<int> rows = Sorted(rowSet);
    const QList<int> columns = Sorted(columnSet);

    QString text;
    QStringList line;
    for (const int c : columns) line << CellText(model.headerData(c, Qt::Horizontal, Qt::DisplayRole));
    text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const int r : rows) {
        line.clear();
        for (const int c : columns) {
            const bool taken = cells.isEmpty() || given.contains({r, c});
            const QModelIndex index = model.index(r, c);
            // kCopyTextRole is used when the model supplies it; otherwise the displayed text is
            // copied.
            const QVariant full = model.data(index, kCopyTextRole);
            line << (taken ? CellText(full.isValid() ? full : model.data(index, Qt::DisplayRole)) : QString());
        }
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

CopyableTableView::CopyableTableView(QWidget* parent) : QTableView(parent) {
    auto* copy = new QAction(QStringLiteral("&Copy"), this);
    copy->setObjectName(QStringLiteral("mnuCopyCells"));
    copy->setShortcut(QKeySequence::Copy);
    // WidgetShortcut limits the action's Ctrl+C to this table, so several tables in one window do
    // not compete for it.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &CopyableTableView::copySelection);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Each column contributes the wider of its content hint and its header hint, plus the frame and
// the visible headers. The height adds each row's current height.
QSize CopyableTableView::fullSize() const {
    const int frame = 2 * frameWidth();
    int width = frame + (verticalHeader()->isVisible() ? verticalHeader()->sizeHint().width() : 0);
    if (model())
        for (int c = 0; c < model()->columnCount(); ++c)
            width += std::max(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c));
    int height = frame + (horizontalHeader()->isVisible() ? horizontalHeader()->sizeHint().height() : 0);
    if (model())
        for (int r = 0; r < model()->rowCount(); ++r) height += rowHeight(r);
    return {width, height};
}

QSize CopyableTableView::sizeHint() const {
    // Room for a scroll bar is added both ways, so showing one cannot take space from the cells
    // and force the other to appear.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return fullSize() + QSize(bar, bar);
}

QString CopyableTableView::selectionText() const {
    if (!model()) return {};
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList{};
    return TableText(*model(), selected);
}

void CopyableTableView::copySelection() {
    // An empty table leaves the clipboard as it was.
    if (model() && model()->rowCount() > 0) QApplication::clipboard()->setText(selectionText());
}

// The view's own Ctrl+C copies only the current cell; this one copies the selection.
void CopyableTableView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    if (IsContextMenuKey(*event)) {
        // At the current cell, or the table's corner when there is none.
        const QRect cell = visualRect(currentIndex());
        // visualRect is in viewport coordinates; it is mapped to the view's coordinates because
        // OpenContextMenu takes widget coordinates.
        OpenContextMenu(*this, viewport()->mapTo(this, cell.isValid() ? cell.center() : QPoint(0, 0)));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool CopyableTableView::event(QEvent* event) {
    // Ctrl+C belongs to the table while it has the focus, whatever the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Accepting the override makes Qt deliver Ctrl+C to keyPressEvent as a key press instead
        // of firing a window shortcut.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

}  // namespace zodiara::ui
