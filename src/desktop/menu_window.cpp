// The main window.
#include "desktop/menu_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "desktop/qt_text.h"
#include "desktop/widgets.h"

namespace quendra::desktop {

MenuWindow::MenuWindow(Desk& desk, const Menu& menu) : desk_(desk), menu_(menu) {
    setWindowTitle(to_qt(menu.caption));
    setCentralWidget(make_picture(menu.picture));
    statusBar()->setSizeGripEnabled(false);
    menuBar()->setNativeMenuBar(false);
    for (const MenuItem& pad : menu.pads) add(*menuBar(), pad);
}

void MenuWindow::run() {
    resize(screen()->availableSize());
    showMaximized();
    // Runs until perform finds that the desk is quitting; closing the window does not end it.
    loop_.exec();
}

// An item with a popup becomes a submenu and calls this again for its entries. The actions keep
// references to the items, so the menu must outlive the window.
void MenuWindow::add(QWidget& parent, const MenuItem& item) {
    if (!item.popup.empty()) {
        auto* popup = new QMenu{to_qt(item.caption), &parent};
        for (const MenuItem& entry : item.popup) add(*popup, entry);
        parent.addAction(popup->menuAction());
        return;
    }
    QAction* action = parent.addAction(to_qt(item.caption));
    action->setStatusTip(to_qt(item.status));
    if (item.clipboard == MenuItem::Clipboard::none) {
        // Queued, so that the menu has let go of the keyboard before a form opens.
        connect(
            action, &QAction::triggered, this, [this, &item] { perform(item.action); }, Qt::QueuedConnection);
        return;
    }
    const bool paste = item.clipboard == MenuItem::Clipboard::paste;
    action->setShortcut(paste ? QKeySequence::Paste : QKeySequence::Copy);
    connect(action, &QAction::triggered, [paste] {
        // The target is looked up when the action fires, so the shortcut serves whichever text box
        // then has the focus and does nothing elsewhere.
        QWidget* focused = QApplication::focusWidget();
        if (focused && focused->inherits("QLineEdit"))
            QMetaObject::invokeMethod(focused, paste ? "paste" : "copy");
    });
}

void MenuWindow::perform(const Action& action) {
    // The disabled menu bar also serves as the sign that an action is running, which stops the
    // close box from starting a second one meanwhile.
    if (!menuBar()->isEnabled() || desk_.quitting()) return;  // One selection at a time.
    menuBar()->setEnabled(false);
    centralWidget()->hide();  // A plain ground for the dialogs.
    desk_.attempt(action);
    centralWidget()->show();
    menuBar()->setEnabled(true);
    if (desk_.quitting()) loop_.quit();
}

void MenuWindow::closeEvent(QCloseEvent* event) {
    // The close box only performs the menu's action for it. The window stays unless that action
    // makes the desk quit.
    event->ignore();
    perform(menu_.on_close_box);
}

}  // namespace quendra::desktop
