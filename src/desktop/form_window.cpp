// The window of an open form.
//
// Checks never hang on Qt's focus events: those fire again when a check opens a dialog, and the click that
// caused them is lost. Tab, Enter and a press on another box are taken here and turned into requests.
#include "desktop/form_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include "desktop/grid_view.h"
#include "desktop/qt_text.h"
#include "desktop/widgets.h"

namespace quendra::desktop {

// Ties a Screen to a Qt dialog: input becomes requests to the screen, and redraw() carries the
// screen's state back to the widgets. The constructor has the arranger build the widgets, lists
// those that can take the focus in watched_ with their elements, and filters their events.
// eventFilter() passes presses to take_press() and keys to take_key(), which ask the screen to
// move, click or look up. The screen decides where the focus belongs. run() opens the screen
// before it shows the window, which ends when redraw() finds the screen closed.
FormWindow::FormWindow(Screen& screen, QWidget* parent)
    : QDialog(parent), screen_(screen), arranger_(screen, *this) {
    const Form& form = screen.form();
    setWindowTitle(to_qt(form.caption));
    setWindowFlags((form.fills_screen ? Qt::Window | Qt::WindowMaximizeButtonHint : Qt::Dialog) |
                   Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowFlag(Qt::WindowCloseButtonHint, form.close_box);
    setModal(true);

    for (const auto& [element, widget] : arranger_.widgets()) {
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        watched_[widget] = element;
        // Mouse events of an item view arrive at its viewport, so that is watched as well.
        if (const auto* grid = qobject_cast<QAbstractItemView*>(widget)) watched_[grid->viewport()] = element;
        for (QRadioButton* option : widget->findChildren<QRadioButton*>()) watched_[option] = element;
    }
    for (const auto& [object, element] : watched_) object->installEventFilter(this);
    screen_.redraw = [this] { redraw(); };
}

FormWindow::~FormWindow() {
    // The callback holds this window's address, so it is replaced before the window goes.
    screen_.redraw = [] {};
    // The child widgets are destroyed after watched_, and their last events must not reach a
    // filter that looks there.
    for (const auto& [object, element] : watched_) object->removeEventFilter(this);
}

void FormWindow::run() {
    screen_.opened();
    // Opening can already close the screen. exec() would then show a window whose closing has been
    // and gone.
    if (screen_.closed()) return;

    const QSize room = screen()->availableSize();
    if (screen_.form().fills_screen) {
        resize(room);
        setWindowState(Qt::WindowMaximized);
    } else {
        constexpr int narrowest = 480, title_buttons = 150;
        const int title = fontMetrics().horizontalAdvance(windowTitle()) + title_buttons;
        // With a size hint of 400 and a title 200 wide, the largest of 400, 480 and 350 is 480; in
        // a room of 1920 the limit of 1860 does not touch it.
        const int width = std::min(std::max({sizeHint().width(), narrowest, title}), room.width() - 60);
        // Text that wraps needs a height that depends on the width, so the width is settled first.
        const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
        resize(width, std::min(height, room.height() - 80));
    }
    exec();
}

void FormWindow::redraw() {
    if (screen_.closed()) {
        accept();
        return;
    }
    for (const auto& [element, widget] : arranger_.widgets()) show_state(widget, *element);
    give_access_keys();

    const Element* focus = screen_.focus();
    if (focus == nullptr) return;
    QWidget* widget = arranger_.widgets().at(focus);
    // Focus that sits in a child, such as the editor of a cell, is left there: setting it again
    // would take it away from the editor.
    if (!widget->isAncestorOf(focusWidget()) || widget->focusProxy()) widget->setFocus(Qt::OtherFocusReason);
    // What follows is for a focus that has just arrived. A redraw in the middle of typing must not
    // select the text again.
    if (std::exchange(focus_shown_, focus) == focus) return;

    if (auto* box = qobject_cast<QLineEdit*>(widget)) box->selectAll();
    if (auto* area = findChild<QScrollArea*>(); area && isVisible()) area->ensureWidgetVisible(widget, 0, 0);
}

/// Alt and a letter for each button at the foot: they choose from the right, so that Return is always R.
void FormWindow::give_access_keys() {
    std::vector<const Element*> buttons{screen_.buttons().rbegin(), screen_.buttons().rend()};
    std::erase_if(buttons, [](const Element* element) { return !element->as<parts::Button>(); });

    access_keys_.clear();
    for (const Element* button : buttons) {
        QString caption = literal(button->text);
        for (qsizetype i = 0; i < caption.size(); ++i) {
            // emplace() fails for a letter that is taken, and the next one is tried. From the
            // right, Return gets R, Report gets E and Remove gets M. A button with no free letter
            // goes without a key.
            if (!caption[i].isLetter() ||
                !access_keys_.emplace(caption[i].toUpper().unicode(), button).second)
                continue;
            auto* widget = static_cast<QAbstractButton*>(arranger_.widgets().at(button));
            widget->setText(caption.insert(i, '&'));
            widget->setShortcut({});  // Qt's own clicks late, behind what is typed next.
            break;
        }
    }
}

bool FormWindow::eventFilter(QObject* target, QEvent* event) {
    const auto watched = watched_.find(target);
    if (watched == watched_.end()) return QDialog::eventFilter(target, event);
    const Element& element = *watched->second;
    const bool button = element.as<parts::Button>();

    // True keeps the event from the widget, and false lets it through.
    switch (event->type()) {
    case QEvent::KeyPress:
        // A cell's editor hands on the keys that it has already acted on.
        return target == focusWidget() && take_key(element, static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonDblClick:  // All that a quick second press sends.
    case QEvent::MouseButtonPress: return !qobject_cast<QAbstractButton*>(target) && take_press(element);
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<QMouseEvent&>(*event);
        if (!button || mouse.button() != Qt::RightButton) return false;
        // As with a left click, a release outside the button calls the click off.
        if (static_cast<QWidget*>(target)->rect().contains(mouse.position().toPoint())) {
            screen_.click(element, Click::right);
        }
        return true;
    }
    // A choice does not receive the wheel, so scrolling over it cannot change its value.
    case QEvent::Wheel: return element.as<parts::Choice>() != nullptr;
    default: return false;
    }
}

bool FormWindow::take_press(const Element& element) {
    // This is noted first, because the calls below can move the focus.
    const bool had_focus = screen_.focus() == &element;
    if (const auto* box = element.as<parts::Box>(); box && box->on_click) {
        screen_.click_box(element);
        return !had_focus;
    }
    if (had_focus) return false;
    // When the screen refuses the move, the press is swallowed. On arrival, a control other than a
    // box still gets it, so one press both enters and acts.
    const bool arrived = screen_.go_to(element);
    return !arrived || element.as<parts::Box>();  // The press that enters a box leaves its text selected.
}

bool FormWindow::take_key(const Element& element, const QKeyEvent& event) {
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const bool button = element.as<parts::Button>();
    const auto* grid = element.as<parts::Grid>();
    const Click click = shift ? Click::right : Click::left;
    const auto step = [&](Step direction) {
        // Inside a grid the step goes to the next cell, and it leaves the grid when there is none.
        if (grid && static_cast<GridView*>(arranger_.widgets().at(&element))->step_to_next_cell(direction))
            return;
        focus_shown_ = nullptr;  // A box that keeps the focus offers its text for typing over.
        screen_.step(direction);
    };

    // Qt's key codes for the letters A to Z equal their capitals in Unicode, which is how the map
    // is keyed.
    if (event.modifiers().testFlag(Qt::AltModifier) && access_keys_.contains(event.key())) {
        screen_.click(*access_keys_.at(event.key()), click);
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        step(shift || event.key() == Qt::Key_Backtab ? Step::back : Step::forward);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (button) {
            screen_.click(element, click);
        } else if (grid && grid->on_pick) {
            screen_.pick(element);
        } else {
            step(shift ? Step::back : Step::forward);
        }
        return true;
    case Qt::Key_Menu:
        if (button) screen_.click(element, Click::right);
        return true;
    case Qt::Key_F4:
        if (element.as<parts::Box>()) screen_.look_up(click);
        // Away from a box, F4 goes on to the widget.
        return element.as<parts::Box>() != nullptr;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // On a button the arrows move the focus; elsewhere they are left to the widget, as a
        // cursor needs them.
        if (button) step(event.key() == Qt::Key_Left ? Step::back : Step::forward);
        return button;
    default: return false;
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handling is not called, since its Escape would close the window without asking
    // the screen.
    if (event->key() == Qt::Key_Escape) screen_.escape();
}

void FormWindow::mousePressEvent(QMouseEvent* /*event*/) {
    screen_.click_background();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The request is turned down while the screen is open. close_box() puts it to the screen
    // instead, and the window then closes through redraw().
    event->setAccepted(screen_.closed());
    if (screen_.closed()) return;
    // Qt ignores a window's own closing while it is still handling the request.
    QTimer::singleShot(0, this, [this] {
        // A cell that is still being edited is finished first, so that close_box() finds its value
        // in place.
        for (const auto& [element, widget] : arranger_.widgets()) {
            if (element->as<parts::Grid>()) static_cast<GridView*>(widget)->finish_edit();
        }
        screen_.close_box();
    });
}

}  // namespace quendra::desktop
