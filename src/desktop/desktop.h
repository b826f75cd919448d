// The desk on a real screen. This header is all that the rest of the program sees of Qt.
#pragma once

#include "forms/desk.h"

class QApplication;

namespace quendra::desktop {

/// The connection to the window system. There is one, and it outlives every desk.
class Desktop {
public:
    Desktop(int& argc, char** argv);
    ~Desktop();

    std::unique_ptr<Desk> open_desk(Store& store) const;
    /// For when there is no store to open a desk on.
    void tell(const Message& message) const;

private:
    std::unique_ptr<QApplication> application_;
};

}  // namespace quendra::desktop
