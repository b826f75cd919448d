// A grid's listing as Qt's item views want it, and the editors of its cells.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "forms/screen.h"

namespace quendra::desktop {

class GridModel : public QAbstractTableModel {
public:
    GridModel(Screen& screen, const Element& element, QObject* parent);

    /// Null for the column of marks.
    const Column* column_at(int section) const;
    /// Null for a cell that is no drop-down list.
    const std::vector<std::string>* choices_at(const QModelIndex& index) const;
    void reload();

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    Screen& screen_;
    const Element& element_;
    const parts::Grid& grid_;
};

/// Gives a column with choices a flat drop-down list, and any other a box as wide as its field.
class CellEditors : public QStyledItemDelegate {
public:
    explicit CellEditors(GridModel* model) : QStyledItemDelegate(model), model_(*model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    bool eventFilter(QObject* editor, QEvent* event) override;

    const GridModel& model_;
};

}  // namespace quendra::desktop
