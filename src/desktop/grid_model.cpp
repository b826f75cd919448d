// A grid's listing as Qt's item views want it.
#include "desktop/grid_model.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "desktop/box_validator.h"

namespace quendra::desktop {
namespace {

/// A cell's drop-down list. It lasts only as long as its list is open.
class cmbGridCombo : public QComboBox {
public:
    // CellEditors makes one for each drop-down cell that is opened. The box is without a frame so
    // that it fills the cell, and the entries keep the order of the grid's choices.
    cmbGridCombo(const std::vector<std::string>& entries, CellEditors& editors, QWidget* parent)
        : QComboBox(parent), editors_(editors) {
        setFrame(false);
        setMaxVisibleItems(16);
        for (const std::string& entry : entries) addItem(to_qt(entry));
        // The commit comes first: the view reads the box's text then and passes it to setData, and
        // closing gives the box up. Choosing the entry already shown gets here too, and setData
        // turns it away as unchanged.
        connect(this, &QComboBox::activated, this, [this] {
            emit editors_.commitData(this);
            finish();
        });
        // The view places and shows an editor after createEditor has returned, so the list waits
        // for the next turn of the event loop.
        QTimer::singleShot(0, this, &QComboBox::showPopup);
    }

private:
    // Runs however the list closes, so a list left without a choice takes its box away too. The
    // timer is tied to the box and lapses if the box is destroyed first.
    void hidePopup() override {
        QComboBox::hidePopup();
        QTimer::singleShot(0, this, [this] { finish(); });  // A choice is reported after the list has closed.
    }
    // After a choice both the handler of activated and the timer get here. The exchange lets the
    // first close the editor and makes the second do nothing.
    void finish() {
        if (!std::exchange(finished_, true)) emit editors_.closeEditor(this);
    }

    CellEditors& editors_;
    bool finished_ = false;
};

}  // namespace

// The element must be a grid, since its part is dereferenced at once. Screen and element are held
// by reference and have to outlive the model.
GridModel::GridModel(Screen& screen, const Element& element, QObject* parent)
    : QAbstractTableModel(parent), screen_(screen), element_(element), grid_(*element.as<parts::Grid>()) {}

// With marks, section 3 is columns[2], and section 0 gives 0 - 1, which as a size_t is the largest
// value, fails the comparison and yields null. The -1 of an invalid index ends the same way.
const Column* GridModel::column_at(int section) const {
    const Layout& columns = grid_.state->rows().columns;
    const std::size_t position = section - (grid_.marks ? 1 : 0);
    return position < columns.size() ? &columns[position] : nullptr;
}

// The model keeps no copy of the rows, so an empty reset is enough to make the views ask again. It
// also drops their current index, which GridView::follow_state then sets anew.
void GridModel::reload() {
    beginResetModel();
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& /*parent*/) const {
    return static_cast<int>(grid_.state->rows().size());
}

int GridModel::columnCount(const QModelIndex& /*parent*/) const {
    return static_cast<int>(grid_.state->rows().columns.size()) + (grid_.marks ? 1 : 0);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const Column* column = column_at(section);
    if (column == nullptr) return QString{};
    const std::size_t position = section - (grid_.marks ? 1 : 0);
    // The headings may be fewer than the columns: with two of them, the column at position 2 shows
    // its own name.
    return to_qt(position < grid_.headings.size() ? grid_.headings[position] : column->name);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // An index can be older than the listing, so its row is checked against the present count
    // before marks or rows are read.
    if (!index.isValid() || index.row() >= rowCount({})) return {};
    const Column* column = column_at(index.column());
    if (column == nullptr) {
        if (role != Qt::CheckStateRole) return {};
        return grid_.state->marks[index.row()] ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::TextAlignmentRole && column->type == ColumnType::number) {
        return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return to_qt(column->shown(grid_.state->rows().rows[index.row()]));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    const Column* column = column_at(index.column());
    // The marks are not declared user-checkable, so the delegate leaves clicks on them alone and
    // GridView flips them itself.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return column && grid_.can_edit(*column) ? flags | Qt::ItemIsEditable : flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int /*role*/) {
    const auto text = from_qt(value.toString());
    // Text outside Windows-1252 is refused, and leaving a cell as it was reports no edit to the
    // screen. The index must lie in a real column, not in the marks.
    if (!text || value == data(index, Qt::EditRole)) return false;
    screen_.edit(element_, index.row(), *column_at(index.column()), *text);
    return true;
}

const std::vector<std::string>* GridModel::choices_at(const QModelIndex& index) const {
    const Column* column = column_at(index.column());
    const auto& choices = grid_.choices;
    return column && choices.contains(column->name) ? &choices.at(column->name) : nullptr;
}

QWidget* CellEditors::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                   const QModelIndex& index) const {
    const auto* choices = model_.choices_at(index);
    if (choices == nullptr) {
        const std::size_t width = model_.column_at(index.column())->width;
        auto* box = new QLineEdit{parent};
        box->setMaxLength(static_cast<int>(width));
        box->setValidator(new BoxValidator{{.length = width}, box});
        return box;
    }
    return new cmbGridCombo{*choices, const_cast<CellEditors&>(*this), parent};  // Signals are not const.
}

/// Enter acts as Tab does. Qt's own handling of it comes late, behind what is typed next.
bool CellEditors::eventFilter(QObject* editor, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(editor);
    const auto* press = box && event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (!press || (press->key() != Qt::Key_Return && press->key() != Qt::Key_Enter)) {
        return QStyledItemDelegate::eventFilter(editor, event);
    }
    // The commit must come before the close, which gives the box up. GridView::closeEditor turns
    // the hint into a step along the row.
    emit commitData(box);
    emit closeEditor(box, press->modifiers().testFlag(Qt::ShiftModifier) ? EditPreviousItem : EditNextItem);
    return true;
}

void CellEditors::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (model_.choices_at(index) == nullptr) return;
    QStyleOption arrow = option;
    // A square of 12 pixels near the right edge: with that edge at 200 it covers 185 to 196.
    arrow.rect = {option.rect.right() - 15, option.rect.center().y() - 5, 12, 12};
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter);
}

}  // namespace quendra::desktop
