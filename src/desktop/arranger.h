// Lays a form's controls out: frames, aligned columns, and the foot.
#pragma once

#include <QWidget>

#include "forms/screen.h"

class QBoxLayout;
class QGridLayout;

namespace quendra::desktop {

class Arranger {
public:
    /// Makes every widget of the screen, inside the window.
    Arranger(Screen& screen, QWidget& window);

    /// A group is represented by its frame, and the other containers by nothing.
    const std::map<const Element*, QWidget*>& widgets() const { return widgets_; }

private:
    using Elements = std::vector<const Element*>;

    QWidget* body();
    QWidget* foot();
    QWidget* widget(const Element& element);
    QWidget* group(const Element& element);
    /// One below the other, with their captions in one column.
    QGridLayout* stack(const Elements& elements, int spacing);
    void add_line(QGridLayout& grid, int row, const Element& line);
    void align_headings(const Element& above, const Element& below);
    QBoxLayout* flow(const Elements& elements);
    QBoxLayout* columns(const Element& element);

    Screen& screen_;
    std::map<const Element*, QWidget*> widgets_;
};

}  // namespace quendra::desktop
