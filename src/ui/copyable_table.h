#pragma once
// A table view whose cells can be copied as text: Ctrl+C (or the context menu's "Copy")
// puts the selected cells on the clipboard, or the whole table when nothing is selected, as
// tab-separated lines under a header row, ready to paste into a spreadsheet or a text.

#include <QModelIndexList>
#include <QString>
#include <QTableView>

class QAbstractItemModel;

namespace zodiara::ui {

// The cells as text: a header row of the columns taken, then one line per row taken, cells
// separated by tabs, every line ending in a newline. With no cells given, every cell of the
// model; otherwise the rows and columns that hold a given cell, a cell not given left empty.
// Tabs and line breaks within a cell become blanks. A cell that shows a short form copies the
// full text its model gives for kCopyTextRole instead.
inline constexpr int kCopyTextRole = Qt::UserRole + 1;
QString TableText(const QAbstractItemModel& model, const QModelIndexList& cells = {});

class CopyableTableView final : public QTableView {
    Q_OBJECT
public:
    explicit CopyableTableView(QWidget* parent = nullptr);

    // The size that shows every cell and the header row without scroll bars.
    QSize fullSize() const;
    // The full size, with room for a scroll bar either way so that neither needs to appear.
    QSize sizeHint() const override;

    // The text Ctrl+C copies: the selected cells, or the whole table when none is selected.
    QString selectionText() const;

public slots:
    void copySelection();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
};

}  // namespace zodiara::ui
