// The desk on a real screen.
#include "desktop/desktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "desktop/form_window.h"
#include "desktop/menu_window.h"
#include "desktop/notice_board.h"
#include "desktop/qt_text.h"
#include "desktop/theme.h"
#include "desktop/widgets.h"

namespace quendra::desktop {
namespace {

// Shows the forms, menus, messages and notices of a desk as Qt windows. Desktop owns the
// QApplication, which must exist before a window is made, and opens a QtDesk on a store. Forms and
// menus go through QtDesk::run(), which lists a window in windows_ while it is open; front()
// searches that list for the parent of the next window or dialog. Messages go through
// message_box(), which Desktop::tell() also uses, without a parent.
bool message_box(const Message& message, bool yes_or_no, QWidget* parent) {
    const QString title = message.title.empty() ? QApplication::applicationName() : to_qt(message.title);
    QMessageBox box{QMessageBox::NoIcon, title, to_qt(message.text).replace('\r', '\n'),
                    yes_or_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent};
    box.setIconPixmap(icon_of(message.icon).pixmap(32));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(yes_or_no ? QMessageBox::Yes : QMessageBox::Ok);
    // The title carries the error's number and subject, so the box is wide enough to show all of it.
    const int width = box.fontMetrics().horizontalAdvance(title) * 6 / 5 + 130;
    auto* grid = static_cast<QGridLayout*>(box.layout());
    // An empty spacer in a new last row, across all the columns, holds the box to that width.
    grid->addItem(new QSpacerItem{width, 0, QSizePolicy::Minimum}, grid->rowCount(), 0, 1,
                  grid->columnCount());
    // An Ok box gives false as well, so the answer has a meaning only for a question.
    return box.exec() == QMessageBox::Yes;
}

/// The wait window that stays until a key is pressed.
class KeyWindow : public QDialog {
public:
    KeyWindow(const QString& text, QWidget* parent) : QDialog(parent) {
        setWindowTitle(QApplication::applicationName());
        auto* column = new QVBoxLayout{this};
        for (const auto& [line, role] : {std::pair{text, "notice"}, {"Press any key to continue", "note"}}) {
            auto* label = new QLabel{line};
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignCenter);
            set_role(label, role);
            column->addWidget(label);
        }
    }

private:
    /// Not the key that opened it and is still held, nor the Alt that begins a switch of windows.
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool modifier =
            key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
        if (!modifier && !event->isAutoRepeat()) accept();
    }
    void mouseReleaseEvent(QMouseEvent* /*event*/) override { accept(); }
};

class QtDesk : public Desk {
public:
    using Desk::Desk;

private:
    // front() is asked before run() lists the new window, so the parent is the window beneath it.
    // The temporary lasts until run() returns.
    void present(Screen& screen) override { run(FormWindow{screen, front()}); }
    void present(const Menu& menu) override { run(MenuWindow{*this, menu}); }
    bool present(const Message& message, bool yes_or_no) override {
        return message_box(message, yes_or_no, front());
    }

    std::optional<Path> present_folder_picker(const Path& start) override {
        const QString folder =
            QFileDialog::getExistingDirectory(front(), "Select folder", QString::fromStdString(start));
        // Qt returns an empty name when the picker is cancelled.
        return folder.isEmpty() ? std::nullopt : std::optional<Path>{folder.toStdString()};
    }

    void present_notice(std::string_view text, int seconds) override {
        notices_.post(to_qt(text), seconds);
        // During busy work the event loop may not get its turn, so the notice is painted at once.
        if (busy_) notices_.paint_now();
    }

    void present_until_key(std::string_view text) override { KeyWindow{to_qt(text), front()}.exec(); }

    void show_busy(bool busy) override {
        // Qt stacks override cursors, and each one set needs its own restore. A repeated call with
        // the same value is therefore dropped.
        if (std::exchange(busy_, busy) == busy) return;
        busy ? QApplication::setOverrideCursor(Qt::WaitCursor) : QApplication::restoreOverrideCursor();
    }

    void run(auto&& window) {
        windows_.push_back(&window);
        window.run();
        windows_.pop_back();
    }

    /// The window over which a dialog opens.
    QWidget* front() const {
        // The search goes from the newest window back and passes over those not yet shown. A
        // message raised while a form is still opening thus appears over the window before it.
        const auto shown = std::find_if(windows_.rbegin(), windows_.rend(), std::mem_fn(&QWidget::isVisible));
        return shown == windows_.rend() ? nullptr : *shown;
    }

    // In order of opening, the newest last; the pointers do not own the windows.
    std::vector<QWidget*> windows_;
    NoticeBoard notices_;
    bool busy_ = false;
};

}  // namespace

Desktop::Desktop(int& argc, char** argv) : application_(std::make_unique<QApplication>(argc, argv)) {
    QApplication::setApplicationName("Quendra");
    // The last window may close before the next one opens, and that must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    apply_theme(*application_);
}

// It is defined here because the header only declares QApplication, and unique_ptr needs the whole
// type to delete it.
Desktop::~Desktop() = default;

std::unique_ptr<Desk> Desktop::open_desk(Store& store) const {
    return std::make_unique<QtDesk>(store);
}

void Desktop::tell(const Message& message) const {
    message_box(message, false, nullptr);
}

}  // namespace quendra::desktop
