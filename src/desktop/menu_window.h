// The main window: the menu bar over the product's picture.
#pragma once

#include <QEventLoop>
#include <QMainWindow>

#include "forms/desk.h"

namespace quendra::desktop {

class MenuWindow : public QMainWindow {
public:
    MenuWindow(Desk& desk, const Menu& menu);

    /// Returns when an action has quit.
    void run();

private:
    void closeEvent(QCloseEvent* event) override;
    void add(QWidget& parent, const MenuItem& item);
    void perform(const Action& action);

    Desk& desk_;
    const Menu& menu_;
    QEventLoop loop_;
};

}  // namespace quendra::desktop
