// The timed wait windows.
#include "desktop/notice_board.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "desktop/widgets.h"

namespace quendra::desktop {

NoticeBoard::NoticeBoard()
    : QWidget(nullptr, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* column = new QVBoxLayout{this};
    column->setContentsMargins({});
    column->setSpacing(0);
    // Keeps the window at the size its notices need, so it grows and shrinks with them.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void NoticeBoard::post(const QString& text, int seconds) {
    auto* notice = new QLabel{text};
    notice->setTextFormat(Qt::PlainText);
    set_role(notice, "notice");
    layout()->addWidget(notice);
    notice->show();
    fit();
    QTimer::singleShot(std::chrono::seconds{seconds}, this, [this, notice] {
        // Deleting the label also takes it out of the layout, so fit sees one fewer and hides the
        // board after the last.
        delete notice;
        fit();
    });
}

void NoticeBoard::paint_now() {
    const QDeadlineTimer patience{100};
    // Waits up to about 100 milliseconds for a visible window to be exposed, since painting before
    // that shows nothing. A hidden board goes through once.
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } while (isVisible() && !windowHandle()->isExposed() && !patience.hasExpired());
    repaint();
}

void NoticeBoard::fit() {
    // The layout must be settled first, because the position is reckoned from the right edge by
    // the width.
    layout()->activate();
    const QRect room = screen()->availableGeometry();
    move(room.right() - width() - 16, room.top() + 28);
    setVisible(layout()->count() > 0);
    raise();
}

}  // namespace quendra::desktop
