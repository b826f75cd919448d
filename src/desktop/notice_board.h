// The timed wait windows, stacked in a corner of the screen. They take neither keys nor clicks.
#pragma once

#include <QWidget>

namespace quendra::desktop {

class NoticeBoard : public QWidget {
public:
    NoticeBoard();

    void post(const QString& text, int seconds);
    /// Gets the notices on to the screen now, because work follows during which nothing is painted.
    void paint_now();

private:
    void fit();
};

}  // namespace quendra::desktop
