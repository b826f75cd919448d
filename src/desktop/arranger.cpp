// Lays a form's controls out.
#include "desktop/arranger.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

#include "desktop/qt_text.h"
#include "desktop/widgets.h"

namespace quendra::desktop {
namespace {

using Style = parts::Container::Style;

// Builds the widgets of a screen from its tree of elements and places them in nested Qt layouts.
// The constructor puts an optional band, the body and the foot below each other. body() hands its
// elements to stack(), which passes each on to add_line(), columns(), widget() or a further
// stack(), and these descend into the containers they meet. widget() makes the widget of an
// element and records it in widgets_. align_captions() and align_headings() measure finished
// widgets, so they run after the loop that makes them.
constexpr int margin = 14;
constexpr int between_groups = 10;
constexpr int between_lines = 5;
constexpr int between_controls = 8;
// The last name is the number of columns, used as the span of an item that takes the full width.
enum GridColumn { caption_column, box_column, description_column, column_count };

bool is(const Element* element, Style style) {
    return element->as<parts::Container>() && element->as<parts::Container>()->style == style;
}

bool is(const Element* element, parts::Label::Style style) {
    return element->as<parts::Label>() && element->as<parts::Label>()->style == style;
}

/// Whether it can use more height than it needs.
bool grows(const Element* element) {
    // The items are asked too, so a grid deep inside makes each container around it grow.
    return element->as<parts::Grid>() || element->as<parts::Image>() ||
           std::ranges::any_of(element->items, grows);
}

/// Whether it takes the spare width of its line.
bool spreads(const Element* element) {
    using enum parts::Label::Style;
    return element->as<parts::Gap>() || is(element, description) || is(element, note) || is(element, framed);
}

// A caption is a plain label, or a button directly before an input, at the start of a line that
// holds something more. A button followed by another button is no caption.
bool has_caption(const Element& line) {
    if (line.items.size() < 2) return false;
    const Element* first = line.items.front();
    return is(first, parts::Label::Style::plain) || (first->as<parts::Button>() && line.items[1]->is_input());
}

/// How its place in a line changes the look of a label or a button; null when it does not.
const char* role_in_line(const Element& element) {
    const Element* line = element.parent;
    if (line == nullptr || !is(line, Style::line)) return nullptr;
    // This is tested before "inline", because a button that serves as a caption stands beside an
    // input and would meet both conditions.
    if (has_caption(*line) && &element == line->items.front()) return "caption";
    return element.as<parts::Button>() && std::ranges::any_of(line->items, &Element::is_input) ? "inline"
                                                                                               : nullptr;
}

/// Gives the caption columns of the groups in a stack one width.
void align_captions(const std::vector<QGridLayout*>& grids) {
    int width = 0;
    for (const QGridLayout* grid : grids) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QLayoutItem* caption = grid->itemAtPosition(row, caption_column);
            // An item that spans the columns is found at both places and is no caption. An empty
            // row gives null at both, so nothing null is measured.
            if (caption != grid->itemAtPosition(row, box_column))
                width = std::max(width, caption->sizeHint().width());
        }
    }
    for (QGridLayout* grid : grids) grid->setColumnMinimumWidth(caption_column, width);
}

/// Hands the spare height below a stack to its last item, so that columns end level.
void stretch_last_item(QGridLayout& grid) {
    // stack() gives the empty row after its items the stretch when none of them grows, and that
    // row counts here. With three items in rows 0 to 2, the spare row is 3 and row 2 takes over
    // its stretch.
    const int spare_row = grid.rowCount() - 1;
    grid.setRowStretch(spare_row, 0);
    grid.setRowStretch(spare_row - 1, 1);
}

}  // namespace

Arranger::Arranger(Screen& screen, QWidget& window) : screen_(screen) {
    auto* page = new QVBoxLayout{&window};
    page->setContentsMargins({});
    page->setSpacing(0);
    if (screen.form().fills_screen) {
        auto* band = new QLabel{to_qt(screen.form().caption)};
        band->setTextFormat(Qt::PlainText);
        set_role(band, "band");
        page->addWidget(band);
    }
    // The body alone has a stretch, so spare height goes to it and not to the band or the foot.
    page->addWidget(body(), 1);
    page->addWidget(foot());
}

QWidget* Arranger::body() {
    // It is made without a parent; the layout or scroll area that takes it in becomes its owner.
    auto* content = new QWidget;
    content->setLayout(stack(screen_.body(), between_groups));
    content->layout()->setContentsMargins(margin, margin, margin, margin);
    if (!screen_.form().fills_screen) return content;

    // On a large screen the lines stay as long as the eye can follow; on a small one they scroll.
    const bool wide = std::ranges::any_of(screen_.elements(), [](const Element& element) {
        return element.as<parts::Grid>() || is(&element, Style::columns);
    });
    content->setMaximumWidth(wide ? 1600 : 1000);
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setAlignment(Qt::AlignHCenter);
    // The content grows with the area up to its maximum width, and beyond that it is centred.
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

QWidget* Arranger::foot() {
    auto* frame = new QFrame;
    set_role(frame, "foot");
    QBoxLayout* row = flow(screen_.buttons());
    // When nothing in the row uses the spare width, a stretch in front pushes the buttons to the
    // right.
    if (std::ranges::none_of(screen_.buttons(), spreads)) row->insertStretch(0, 1);
    row->setContentsMargins(margin, between_groups, margin, between_groups);
    frame->setLayout(row);
    return frame;
}

QWidget* Arranger::widget(const Element& element) {
    QWidget* made = is(&element, Style::group) ? group(element) : make_widget(screen_, element);
    if (const char* role = role_in_line(element)) set_role(made, role);
    QSizePolicy policy = made->sizePolicy();
    // A hidden control keeps its place, so its neighbours do not move when it comes or goes.
    policy.setRetainSizeWhenHidden(true);
    made->setSizePolicy(policy);
    show_state(made, element);
    // stack() and align_headings() look the widget up here later, so the entry has to be made at
    // once.
    return widgets_[&element] = made;
}

QWidget* Arranger::group(const Element& element) {
    auto* frame = new QFrame;
    set_role(frame, "group");
    auto* inside = new QVBoxLayout{frame};
    inside->setContentsMargins(12, 9, 12, 10);
    inside->setSpacing(between_controls);
    if (!element.text.empty()) {
        auto* title = new QLabel{to_qt(element.text)};
        title->setTextFormat(Qt::PlainText);
        set_role(title, "title");
        inside->addWidget(title);
    }
    inside->addLayout(stack(element.items, between_lines), 1);
    return frame;
}

QGridLayout* Arranger::stack(const Elements& elements, int spacing) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(between_controls);
    grid->setVerticalSpacing(spacing);
    grid->setColumnStretch(description_column, 1);

    std::vector<QGridLayout*> groups;
    int row = 0;
    for (const Element* element : elements) {
        if (is(element, Style::line)) {
            add_line(*grid, row, *element);
        } else if (is(element, Style::stack)) {
            grid->addLayout(stack(element->items, spacing), row, 0, 1, column_count);
        } else if (is(element, Style::columns)) {
            grid->addLayout(columns(*element), row, 0, 1, column_count);
        } else {
            grid->addWidget(widget(*element), row, 0, 1, column_count);
            // This finds the grid that group() has put in the frame, so that its captions can be
            // aligned with those of the other groups.
            if (is(element, Style::group)) groups.push_back(widgets_[element]->findChild<QGridLayout*>());
        }
        grid->setRowStretch(row++, grows(element) ? 1 : 0);
    }
    // When no item grows, an empty row after the last takes the spare height and the items stay
    // together at the top.
    if (std::ranges::none_of(elements, grows)) grid->setRowStretch(row, 1);
    align_captions(groups);
    for (std::size_t i = 1; i < elements.size(); ++i) align_headings(*elements[i - 1], *elements[i]);
    return grid;
}

/// A line of nothing but labels heads the line below it, label by control.
void Arranger::align_headings(const Element& above, const Element& below) {
    const auto is_plain = [](const Element* item) { return is(item, parts::Label::Style::plain); };
    if (!is(&above, Style::line) || !is(&below, Style::line) || above.items.size() != below.items.size() ||
        !std::ranges::all_of(above.items, is_plain)) {
        return;
    }
    // The first label is left to the caption column; the others are made at least as wide as the
    // control below them.
    for (std::size_t i = 1; i < above.items.size(); ++i) {
        widgets_.at(above.items[i])->setMinimumWidth(widgets_.at(below.items[i])->sizeHint().width());
    }
}

void Arranger::add_line(QGridLayout& grid, int row, const Element& line) {
    Elements rest = line.items;
    int column = caption_column;
    const auto place_first = [&] {
        grid.addWidget(widget(*rest.front()), row, column++);
        rest.erase(rest.begin());
    };
    if (has_caption(line)) {
        place_first();
        // A box followed by a description gets a column of its own, so descriptions line up as
        // well. Caption, box and description take columns 0, 1 and 2; with a caption, a box and a
        // button, the last two share a row across columns 1 and 2.
        if (rest.size() > 1 && is(rest[1], parts::Label::Style::description)) place_first();
    }
    QBoxLayout* others = flow(rest);
    // Without an item that spreads, a stretch at the end keeps the controls at the left in their
    // own width.
    if (std::ranges::none_of(rest, spreads)) others->addStretch();
    grid.addLayout(others, row, column, 1, column_count - column);
}

QBoxLayout* Arranger::flow(const Elements& elements) {
    auto* row = new QHBoxLayout;
    row->setSpacing(between_controls);
    for (const Element* element : elements) {
        if (element->as<parts::Gap>()) {
            // A gap becomes a stretch and has no widget, hence no entry in widgets_.
            row->addStretch(1);
        } else {
            row->addWidget(widget(*element), spreads(element) ? 1 : 0);
        }
    }
    return row;
}

QBoxLayout* Arranger::columns(const Element& element) {
    auto* row = new QHBoxLayout;
    row->setSpacing(between_groups);
    for (const Element* column : element.items) {
        if (is(column, Style::group)) {
            row->addWidget(widget(*column), 1);
        } else {
            // A column that is a single control is treated as a stack of one.
            const Elements items = is(column, Style::stack) ? column->items : Elements{column};
            QGridLayout* grid = stack(items, between_groups);
            if (std::ranges::none_of(items, grows)) stretch_last_item(*grid);
            row->addLayout(grid, 1);
        }
    }
    return row;
}

}  // namespace quendra::desktop
