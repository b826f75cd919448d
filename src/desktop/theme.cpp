// The program's look.
#include "desktop/theme.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace quendra::desktop {
namespace {

// Widgets choose among these rules by their property "role".
constexpr const char* style_sheet = R"(
    QLabel[role=band] { background: #0f4c5c; color: white; font-size: 16px; font-weight: bold; padding: 9px 18px; }
    QLabel[role=caption] { padding-left: 5px; }
    QLabel[role=description] { color: #0f4c5c; }
    QLabel[role=note] { color: #4a5a60; }
    QLabel[role=heading] { color: #0f4c5c; font-size: 15px; font-weight: bold; }
    QLabel[role=status] { font-weight: bold; }
    QLabel[role=framed] { background: #f1f5f6; border: 1px solid #c9d3d6; border-radius: 4px; padding: 8px; }
    QLabel[role=notice] { background: #fff6d6; border: 1px solid #c9a227; color: #3d3200; padding: 8px 16px; }

    QFrame[role=group] { background: white; border: 1px solid #d3dcdf; border-radius: 6px; }
    QLabel[role=title] { color: #0f4c5c; font-weight: bold; }
    QFrame[role=foot] { background: #e3eaec; border-top: 1px solid #c9d3d6; }

    QLineEdit { background: white; border: 1px solid #9fb0b5; border-radius: 3px; padding: 3px; }
    QLineEdit[readOnly=true], QLineEdit:disabled { background: #eef2f3; border-color: #d3dcdf; }
    QLineEdit:focus { border: 2px solid #16798f; padding: 2px; }
    QLineEdit[readOnly=false]:focus { background: #fffdf0; }

    QPushButton { background: #f7fafa; border: 1px solid #9fb0b5; border-radius: 4px; outline: none;
                  padding: 6px 14px; min-width: 44px; }
    QPushButton[role=caption] { background: #eaf2f4; border-color: #bfd0d5; padding: 4px 8px; text-align: left; }
    QPushButton[role=inline] { background: #eaf2f4; border-color: #bfd0d5; padding: 4px 10px; min-width: 16px; }
    QPushButton[role=primary] { background: #0f4c5c; border-color: #0f4c5c; color: white; }
    QPushButton:hover { background: #dcebee; }
    QPushButton[role=primary]:hover { background: #16798f; }
    QPushButton:pressed { background: #c3dce1; }
    QPushButton:focus { border-color: #d98a00; background: #fff1c9; color: #1c2629; }
    QPushButton[role=primary]:focus { border-color: #d98a00; background: #ffd875; color: #1c2629; }
    QPushButton:disabled { background: #f1f4f5; border-color: #dde4e6; color: #6f7f84; }

    QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
    QCheckBox:focus, QRadioButton:focus { background: #fff1c9; outline: none; }

    QTableView { border: 1px solid #c9d3d6; gridline-color: #e3eaec; }
    QTableView:focus { border-color: #16798f; }
    QTableView QLineEdit { border-radius: 0; padding: 0; }
    QHeaderView::section { background: #e3eaec; border: none; border-right: 1px solid #c9d3d6;
                           color: #0f4c5c; font-weight: bold; padding: 4px 3px; }
    QMenuBar { background: #0f4c5c; color: white; }
    QMenuBar::item { padding: 9px 13px; }
    QMenuBar::item:selected { background: #16798f; }
)";

QPalette palette() {
    // Qt derives the other shades from these two, the button colour and the window colour.
    QPalette colours{QColor{0xF7FAFA}, QColor{0xF1F5F6}};
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Setting a role without a group fills all groups, so the disabled colour has to follow or
        // it would be overwritten.
        colours.setColor(role, QColor{0x1C2629});
        colours.setColor(QPalette::Disabled, role, QColor{0x6F7F84});
    }
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::AlternateBase, QColor{0xF6F9FA});
    colours.setColor(QPalette::Highlight, QColor{0x16798F});
    colours.setColor(QPalette::HighlightedText, Qt::white);
    return colours;
}

// Works in the 16-unit square that drawn sets up, so the coordinates and the pen width of 2.4 grow
// with the icon's scale. Picture::none draws nothing and leaves the square transparent.
void draw(QPainter& painter, Picture picture) {
    // Sets the pen only, so each case calls it before its first stroke. The find picture's ring
    // stays unfilled because no brush is set.
    const auto use = [&](QRgb colour) {
        painter.setPen({QColor{colour}, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    };
    switch (picture) {
    case Picture::tick:
        use(0x1B7F3B);
        painter.drawPolyline(QPolygonF{{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}});
        break;
    case Picture::cancel:
        use(0xB3261E);
        painter.drawLine(QLineF{3.5, 3.5, 12.5, 12.5});
        painter.drawLine(QLineF{12.5, 3.5, 3.5, 12.5});
        break;
    case Picture::find:
        use(0x0F4C5C);
        painter.drawEllipse(QPointF{6.5, 6.5}, 4.6, 4.6);
        painter.drawLine(QLineF{10.2, 10.2, 14.3, 14.3});
        break;
    case Picture::none: break;
    }
}

/// `paint` draws on a square of 16 units.
QIcon drawn(auto paint) {
    QIcon icon;
    // Gives pixmaps of 16, 32, 48, 64 and 96 pixels, among which QIcon picks by the size asked
    // for. Each is painted anew rather than enlarged, so edges stay sharp on dense screens.
    for (const int scale : {1, 2, 3, 4, 6}) {
        QPixmap pixels{16 * scale, 16 * scale};
        // A new pixmap's contents are undefined, so it is cleared before anything is painted on
        // it.
        pixels.fill(Qt::transparent);
        QPainter painter{&pixels};
        painter.setRenderHint(QPainter::Antialiasing);
        // From here one unit is `scale` pixels: at scale 3 the point 8, 8 lands on pixel 24, 24,
        // and `paint` need not know.
        painter.scale(scale, scale);
        paint(painter);
        // Painting must have ended before the pixmap is handed to the icon, since a pixmap should
        // not be copied while a painter is active on it.
        painter.end();
        icon.addPixmap(pixels);
    }
    return icon;
}

// A filled disc with a white sign in the middle. It starts from the application's font, so the
// font must be set before a badge is made.
QIcon badge(QRgb colour, const QString& sign) {
    return drawn([&](QPainter& painter) {
        const QRectF square{0, 0, 16, 16};
        // The disc is drawn without an outline, and the pen has to be set again below or the sign
        // would not appear.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor{colour});
        painter.drawEllipse(square);
        QFont font = QApplication::font();
        // Counted in units of the square, not in screen pixels: at scale 2 the sign is 22 pixels
        // high in a disc of 32.
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(square, Qt::AlignCenter, sign);
    });
}

}  // namespace

// Needs the application object to exist. The font is set before the window icon, whose badge takes
// it up. The style sheet goes over the palette: where a rule names a colour, the rule wins, and
// the palette serves the rest.
void apply_theme(QApplication& application) {
    QFont font{"Liberation Sans"};
    // Given in pixels, like the sizes in the style sheet, so that both keep their proportion to
    // each other.
    font.setPixelSize(13);
    QApplication::setStyle("Fusion");
    QApplication::setFont(font);
    QApplication::setPalette(palette());
    QApplication::setWindowIcon(badge(0x0F4C5C, "Q"));
    application.setStyleSheet(style_sheet);
}

// For Picture::none this gives an icon of transparent pixmaps, which is not a null icon and can
// still take up room.
QIcon icon_of(Picture picture) {
    return drawn([picture](QPainter& painter) { draw(painter, picture); });
}

QIcon icon_of(Icon icon) {
    switch (icon) {
    case Icon::question: return badge(0x16798F, "?");
    case Icon::exclamation: return badge(0xD98A00, "!");
    case Icon::information: return badge(0x1A56C4, "i");
    case Icon::stop: return badge(0xB3261E, "\u00D7");
    // Any other value gives a null icon, unlike Picture::none above.
    default: return {};
    }
}

}  // namespace quendra::desktop
