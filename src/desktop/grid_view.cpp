// The widget of a grid.
#include "desktop/grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "desktop/grid_model.h"
#include "desktop/qt_text.h"

namespace quendra::desktop {
namespace {

// Used both for the real rows and in sizeHint, so that the height asked for matches whole rows.
constexpr int row_height = 23;

}  // namespace

GridView::GridView(Screen& screen, const Element& element)
    : screen_(screen),
      element_(element),
      grid_(*element.as<parts::Grid>()),
      model_(new GridModel{screen, element, this}) {
    setModel(model_);
    // The view does not own its delegate. The model is the delegate's parent and the view is the
    // model's, so both go with the widget.
    setItemDelegate(new CellEditors{model_});
    setSelectionMode(SingleSelection);
    // A grid that takes edits highlights single cells, any other whole rows. keyPressEvent reads
    // this setting back to decide what Home, End, Left and Right do.
    setSelectionBehavior(grid_.on_edit ? SelectItems : SelectRows);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    // Tab is not the table's own key here: step_to_next_cell does the moving and tells its caller
    // when the row has no further cell to offer.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(row_height);
    verticalHeader()->setDefaultSectionSize(row_height);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    follow_state();
}

void GridView::follow_state() {
    // The stored revision starts empty, so the call from the constructor loads the listing. The
    // reload has to come before the row is compared, because the reset leaves the view without a
    // current index and the row must be set again.
    if (revision_ != grid_.state->revision()) {
        revision_ = grid_.state->revision();
        model_->reload();
        fit_columns();
    }
    // Without a current row this is -1, for which the model gives an invalid index, and setting
    // that takes the highlight away.
    const int row = grid_.state->current ? static_cast<int>(*grid_.state->current) : -1;
    if (row != currentIndex().row()) {
        // With marks the highlight goes to column 1, the first one with data. Scrolling happens
        // only on a change of row, so an unchanged row leaves the view where the user put it.
        setCurrentIndex(model_->index(row, grid_.marks ? 1 : 0));
        show_current();
    }
    viewport()->update();
}

/// From a sample of the rows, spread over the whole listing.
void GridView::fit_columns() {
    constexpr int sample = 200, margin = 14, arrow = 14, widest = 620;
    const int rows = model_->rowCount({});
    // Stretched, a column of numbers would carry them far from their heading.
    const Layout& columns = grid_.state->rows().columns;
    const bool ends_in_text = columns.size() > 0 && columns[columns.size() - 1].type != ColumnType::number;
    horizontalHeader()->setStretchLastSection(ends_in_text);
    content_width_ = 0;
    for (int section = 0; section < model_->columnCount({}); ++section) {
        int width = horizontalHeader()->sectionSizeHint(section);
        // The step keeps the sample to 200 rows at most: 150 rows are all measured, while 1000
        // give a step of 1 + 5 = 6 and 167 rows measured. A wider text in a row passed over may be
        // cut short.
        for (int row = 0; row < rows; row += 1 + rows / sample) {
            const QString text = model_->data(model_->index(row, section), Qt::DisplayRole).toString();
            width = std::max(width, fontMetrics().horizontalAdvance(text) + margin);
        }
        const Column* column = model_->column_at(section);
        // The extra width holds the arrow that CellEditors paints, or the check box in the column
        // of marks.
        if (column == nullptr || grid_.choices.contains(column->name)) width += arrow;
        // Where cells are typed into, a column gets room for its field even if the present texts
        // are short: a field of 8 gets eight letters' width, one of 50 is held to twenty.
        if (column != nullptr && grid_.on_edit && grid_.choices.empty()) {
            const int room_to_type = std::min(static_cast<int>(column->width), 20);
            width = std::max(width, room_to_type * fontMetrics().horizontalAdvance('A') + margin);
        }
        setColumnWidth(section, std::min(width, widest));
        // Adds the capped widths, before the last section is stretched, as the width that sizeHint
        // asks for.
        content_width_ += std::min(width, widest);
    }
}

QSize GridView::sizeHint() const {
    // An empty grid still asks for three rows, 69 pixels, and one of 100 rows for eighteen, 414
    // pixels. The rest is scrolled.
    const int rows = std::clamp(model_->rowCount({}), 3, 18);
    const int bar = verticalScrollBar()->sizeHint().width();
    const int around = bar + 2 * frameWidth() + 2;  // With room for the rounding of a fractional scale.
    return {content_width_ + around, horizontalHeader()->sizeHint().height() + rows * row_height + around};
}

void GridView::show_current() {
    // Centring a cell scrolls sideways as well, so the horizontal position is kept and put back.
    const int across = horizontalScrollBar()->value();
    if (currentIndex().isValid()) {
        scrollTo(currentIndex(), PositionAtCenter);
    } else {
        scrollToBottom();  // The search ran past the last row.
    }
    horizontalScrollBar()->setValue(across);
}

void GridView::toggle_mark(int row) {
    // The row is -1 when Space is pressed without a current row.
    if (!grid_.marks || row < 0) return;
    grid_.state->marks[row].flip();
    viewport()->update();
}

// Returns false, with the highlight unmoved, when either cell is not editable. That covers the end
// of the row, where the sibling is invalid and has no flags, the column of marks, and a grid
// without a current cell.
bool GridView::step_to_next_cell(Step direction) {
    const QModelIndex next =
        currentIndex().siblingAtColumn(currentIndex().column() + (direction == Step::forward ? 1 : -1));
    if (!(currentIndex().flags() & next.flags()).testFlag(Qt::ItemIsEditable)) return false;
    setCurrentIndex(next);
    return true;
}

void GridView::finish_edit() {
    // While a cell is open, the view gives its editor as the widget of that index. NoHint closes
    // it without a step to the next cell.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

/// The next cell is only highlighted, as it is when no cell was open.
void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The base class is not shown the real hint, since it would open an editor in the next cell.
    // The step comes after the close, and at the end of the row the highlight stays.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::EditNextItem) step_to_next_cell(Step::forward);
    if (hint == QAbstractItemDelegate::EditPreviousItem) step_to_next_cell(Step::back);
}

/// A code is typed as into a box, Delete empties the cell, and F4 opens its list.
bool GridView::take_choice_key(const QKeyEvent& event) {
    const auto* entries = model_->choices_at(currentIndex());
    if (entries == nullptr) return false;
    // Takes the first entry that begins with the text, in any case of letters, and remembers the
    // text only when one is found.
    const auto choose = [&](const QString& start) {
        const auto entry = std::ranges::find_if(*entries, [&](const std::string& code) {
            return to_qt(code).startsWith(start, Qt::CaseInsensitive);
        });
        if (entry == entries->end()) return false;
        model_->setData(currentIndex(), to_qt(*entry), Qt::EditRole);
        typed_ = start;
        return true;
    };
    const int key = event.key();
    if (key == Qt::Key_F4 || (key == Qt::Key_Down && event.modifiers().testFlag(Qt::AltModifier))) {
        edit(currentIndex());
    } else if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        // Every entry begins with the empty text, so this picks whatever stands first in the list,
        // and typing starts afresh.
        choose("");
    } else if (event.text().isEmpty() || !event.text().front().isPrint()) {
        // Keys without a printable character, such as the arrows, go back to keyPressEvent for the
        // table to handle.
        return false;
    } else if (!choose(typed_ + event.text())) {
        choose(event.text());
    }
    return true;
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool by_rows = selectionBehavior() == SelectRows;
    if (key == Qt::Key_Space && grid_.marks) {
        toggle_mark(currentIndex().row());
    } else if (by_rows && (key == Qt::Key_Home || key == Qt::Key_End)) {
        selectRow(key == Qt::Key_Home ? 0 : model_->rowCount({}) - 1);
    } else if (by_rows && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        horizontalScrollBar()->triggerAction(key == Qt::Key_Left ? QScrollBar::SliderSingleStepSub
                                                                 : QScrollBar::SliderSingleStepAdd);
    } else if (!currentIndex().isValid() && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        selectRow(model_->rowCount({}) - 1);
    } else if (!take_choice_key(*event)) {
        QTableView::keyPressEvent(event);
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    // The cell is found before the base class handles the press, since that can scroll the view
    // under the pointer.
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    if (!index.isValid() || event->button() != Qt::LeftButton) return;
    const Column* column = model_->column_at(index.column());
    if (column == nullptr) {
        toggle_mark(index.row());
    } else if (grid_.choices.contains(column->name)) {
        // A drop-down cell opens at one click. Other editable cells wait for a double click or a
        // key.
        edit(index);
    }
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // Blank ground and editable cells keep the table's own behaviour. In a grid with marks a
    // double click flips the row's mark, and only a grid without marks passes it to the screen as
    // a pick.
    if (!index.isValid() || model_->flags(index).testFlag(Qt::ItemIsEditable)) {
        QTableView::mouseDoubleClickEvent(event);
    } else if (grid_.marks) {
        toggle_mark(index.row());
    } else {
        screen_.pick(element_);
    }
}

/// A click below the rows leaves the highlight, since the form's buttons still act on that row.
QItemSelectionModel::SelectionFlags GridView::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    // Without an event the call comes from code such as follow_state, which must be able to clear
    // the highlight with an invalid index.
    if (event != nullptr && !index.isValid()) return QItemSelectionModel::NoUpdate;
    return QTableView::selectionCommand(index, event);
}

void GridView::focusInEvent(QFocusEvent* event) {
    // The base class would highlight the first row of a list that is to open without a highlight.
    QAbstractScrollArea::focusInEvent(event);  // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // Centring depends on the height, so a change of width alone leaves the rows where they are.
    if (event->size().height() != event->oldSize().height()) show_current();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Letters typed in one cell must not count as the start of a code in the next. The state's row
    // is written only for a valid index, so losing the highlight does not erase it.
    typed_.clear();
    if (current.isValid()) grid_.state->current = current.row();
}

}  // namespace quendra::desktop
