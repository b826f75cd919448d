// The widget of a grid. It formats only the cells that are on the screen.
#pragma once

#include <QTableView>

#include "forms/screen.h"

namespace quendra::desktop {

class GridModel;

class GridView : public QTableView {
public:
    GridView(Screen& screen, const Element& element);

    /// Follows the grid's state after an action.
    void follow_state();
    /// Tab and Enter go along the editable cells of a row before they leave the grid.
    bool step_to_next_cell(Step direction);
    /// Stores what has been typed into a cell that is still open.
    void finish_edit();
    QSize sizeHint() const override;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

    bool take_choice_key(const QKeyEvent& event);
    void fit_columns();
    void show_current();
    void toggle_mark(int row);

    Screen& screen_;
    const Element& element_;
    const parts::Grid& grid_;
    GridModel* model_;
    std::optional<unsigned> revision_;
    int content_width_ = 0;
    QString typed_;  ///< Into the current drop-down cell.
};

}  // namespace quendra::desktop
