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
    QSize sizeHint() const override;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

    void fit_columns();
    void show_current();
    void toggle_mark(int row);

    Screen& screen_;
    const Element& element_;
    const parts::Grid& grid_;
    GridModel* model_;
    std::optional<unsigned> revision_;
    int content_width_ = 0;
};

}  // namespace quendra::desktop
