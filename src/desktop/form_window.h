// The window of an open form. It decides nothing: it reports keys and clicks, and shows what the screen says.
#pragma once

#include <QDialog>

#include "desktop/arranger.h"

class QKeyEvent;

namespace quendra::desktop {

class FormWindow : public QDialog {
public:
    FormWindow(Screen& screen, QWidget* parent);
    ~FormWindow() override;

    /// Returns when the form has closed.
    void run();

private:
    bool eventFilter(QObject* target, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Only the screen moves the focus.
    bool focusNextPrevChild(bool /*next*/) override { return false; }

    void redraw();
    void give_access_keys();
    bool take_key(const Element& element, const QKeyEvent& event);
    bool take_press(const Element& element);

    Screen& screen_;
    Arranger arranger_;
    std::map<QObject*, const Element*> watched_;
    std::map<int, const Element*> access_keys_;
    const Element* focus_shown_ = nullptr;
};

}  // namespace quendra::desktop
