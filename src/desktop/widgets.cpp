// One widget for each control.
#include "desktop/widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/box_validator.h"
#include "desktop/grid_view.h"
#include "desktop/theme.h"

namespace quendra::desktop {
namespace {

/// Asks for the same room whatever its text, so that nothing moves when the text changes.
class ElidingLabel : public QLabel {
public:
    // The label takes what width the layout has left, and since both hints below ignore text(), a
    // new text causes no fresh layout beyond a repaint.
    ElidingLabel() { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred); }
    QSize sizeHint() const override { return {260, fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return {60, fontMetrics().height()}; }

private:
    void paintEvent(QPaintEvent* /*event*/) override {
        // The text is cut to the present width at each paint, so a resize elides it afresh while
        // text() still returns the whole string.
        QPainter{this}.drawText(rect(), Qt::AlignVCenter,
                                fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
};

class ScalingPicture : public QWidget {
public:
    explicit ScalingPicture(const Path& file) : picture_(QString::fromStdString(file)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Half the picture's own size is only the preferred size: 800 by 600 asks for 400 by 300, and
    // the expanding policy lets the layout give more.
    QSize sizeHint() const override { return {picture_.width() / 2, picture_.height() / 2}; }

private:
    void paintEvent(QPaintEvent* /*event*/) override {
        if (picture_.isNull()) return;
        // The picture fits the smaller of the widget and three quarters of its own size, in
        // proportion. An 800 by 600 picture in a 500 by 500 widget is bounded by 500 by 450 and
        // drawn at 500 by 375; in a 1000 by 1000 widget it stops at 600 by 450.
        QRect place{{},
                    picture_.size().scaled(size().boundedTo(picture_.size() * 3 / 4), Qt::KeepAspectRatio)};
        place.moveCenter(rect().center());
        // Scaling to device pixels keeps the picture sharp on a dense screen: at a ratio of 2, a
        // place of 500 by 375 gets 1000 by 750 pixels. The proportions were settled in `place`, so
        // they can be ignored here.
        QPainter{this}.drawPixmap(place, picture_.scaled(place.size() * devicePixelRatio(),
                                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    QPixmap picture_;
};

/// A box that is too wide for its room gives way rather than push the form off the screen.
class TextBox : public QLineEdit {
public:
    explicit TextBox(const parts::Box& box) : columns_(static_cast<int>(box.columns)) {
        setMaxLength(static_cast<int>(box.length));
        // The box is the validator's parent and deletes it. setValidator() takes no ownership,
        // which is why show_value() can detach the validator and put the same one back.
        setValidator(new BoxValidator{box, this});
        // Maximum makes sizeHint() the upper limit for the layout, with minimumSizeHint() as the
        // floor, so a long box shrinks from at most 56 columns to 14.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
    }
    QSize sizeHint() const override { return room_for(std::min(columns_, 56)); }
    QSize minimumSizeHint() const override { return room_for(std::min(columns_, 14)); }

private:
    /// The first characters may all be wide ones; a long text averages out.
    QSize room_for(int characters) const {
        // Ten columns give 4 wide and 6 plain characters. One column is raised to 2 wide and 0
        // plain, so even the shortest box has room for two.
        const int wide = std::clamp(characters, 2, 4);
        const int plain = std::max(characters, 2) - wide;
        return {
            wide * fontMetrics().horizontalAdvance('@') + plain * fontMetrics().horizontalAdvance('E') + 16,
            QLineEdit::sizeHint().height()};
    }

    int columns_;
};

QWidget* make_label(const parts::Label& part) {
    using enum parts::Label::Style;
    // The style's value is the index, so the order must follow the enumerators of
    // parts::Label::Style. at() throws if a style is added without a role.
    constexpr std::array roles{"plain", "description", "note", "heading", "status", "framed"};
    QLabel* label = part.style == description ? new ElidingLabel : new QLabel;
    // Without this, Qt would guess the format and could render a text that looks like markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(part.style == note || part.style == framed);
    if (part.style == status) label->setMinimumWidth(64);
    set_role(label, roles.at(static_cast<std::size_t>(part.style)));
    return label;
}

QWidget* make_box(const Element& element) {
    auto* box = new TextBox{*element.as<parts::Box>()};
    // textEdited fires for the user's edits but not for setText(), so show_value() can fill the
    // box without sending the value back to the screen. The element is held by reference and must
    // outlive the box.
    QObject::connect(box, &QLineEdit::textEdited,
                     [&element](const QString& text) { Screen::type(element, from_qt(text).value_or("")); });
    return box;
}

QWidget* make_choice(Screen& screen, const Element& element) {
    const auto& choice = *element.as<parts::Choice>();
    const auto choose = [&screen, &element](int entry) { screen.choose(element, entry); };
    if (choice.style == parts::Choice::Style::tick_box) {
        auto* tick = new QCheckBox;
        tick->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // clicked passes a bool, which becomes entry 0 or 1; show_choice() reads it the same way,
        // with 1 as ticked.
        QObject::connect(tick, &QCheckBox::clicked, choose);
        return tick;
    }
    if (choice.style == parts::Choice::Style::drop_down) {
        auto* list = new QComboBox;
        for (const std::string& entry : choice.entries) list->addItem(to_qt(entry));
        list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // activated fires for the user's pick and not for setCurrentIndex(), so showing a value
        // does not count as choosing it.
        QObject::connect(list, &QComboBox::activated, choose);
        return list;
    }
    auto* options = new QWidget;
    auto* column = new QVBoxLayout{options};
    auto* group = new QButtonGroup{options};
    column->setContentsMargins({});
    column->setSpacing(4);
    for (const std::string& entry : choice.entries) {
        auto* option = new QRadioButton{literal(entry)};
        // make_widget() sets the policy on the outer widget alone, so each option needs its own.
        option->setFocusPolicy(Qt::TabFocus);
        // The count is read before the option is added, so the ids run 0, 1, 2 in the order of the
        // entries. show_choice() looks the buttons up by these ids.
        group->addButton(option, column->count());
        column->addWidget(option);
    }
    QObject::connect(group, &QButtonGroup::idClicked, choose);
    return options;
}

QWidget* make_button(Screen& screen, const Element& element) {
    const auto& part = *element.as<parts::Button>();
    auto* button = new QPushButton;
    // In a dialog, Enter would otherwise press an auto-default button.
    button->setAutoDefault(false);
    if (part.picture != Picture::none) {
        button->setIcon(icon_of(part.picture));
    } else if (part.primary) {
        set_role(button, "primary");
    }
    QObject::connect(button, &QPushButton::clicked, [&screen, &element] { screen.click(element); });
    return button;
}

void show_value(QLineEdit& box, const Element& element) {
    // A stored value may break the rules for typing, and must show all the same.
    const std::string_view value = trim_right(*element.as<parts::Box>()->value);
    // Trailing blanks are left out of the comparison: with "AB " in the box and "AB" stored
    // nothing is set, so a space just typed and the cursor's place survive a redisplay.
    if (trim_right(from_qt(box.text()).value_or("")) != value) {
        const QValidator* validator = box.validator();
        box.setValidator(nullptr);
        box.setText(to_qt(value));
        box.setValidator(validator);
        box.setCursorPosition(0);
        if (box.hasFocus()) box.selectAll();
    }
    if (box.isReadOnly() != element.read_only) {
        box.setReadOnly(element.read_only);
        // Qt does not reapply style sheet rules when a property changes, so rules that depend on
        // readOnly need the widget polished again.
        box.style()->unpolish(&box);
        box.style()->polish(&box);
    }
}

void show_choice(QWidget* widget, const Element& element) {
    const int entry = element.as<parts::Choice>()->get();
    if (auto* tick = qobject_cast<QCheckBox*>(widget)) {
        tick->setChecked(entry == 1);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        list->setCurrentIndex(entry);
    } else if (QAbstractButton* option = widget->findChild<QButtonGroup*>()->button(entry)) {
        option->setChecked(true);
        // Focus given to the plain container then lands on the checked option.
        widget->setFocusProxy(option);
    }
}

void show_colours(QWidget* widget, const Element& element) {
    QString rules;
    if (element.colour) rules += "color: " + QColor{*element.colour}.name() + ";";
    if (element.background) rules += "background: " + QColor{*element.background}.name() + ";";
    // The leading dot matches this class alone and not its subclasses, which keeps the colours
    // from spreading to other kinds of widget inside.
    if (!rules.isEmpty()) rules = QString{".%1 { %2 }"}.arg(widget->metaObject()->className(), rules);
    // Setting a style sheet makes Qt style the widget again, so an unchanged one is skipped. Empty
    // rules remove colours set earlier.
    if (widget->styleSheet() != rules) widget->setStyleSheet(rules);
}

}  // namespace

// The role should be set before the widget is first shown; a later change needs the widget
// polished again to take effect.
void set_role(QWidget* widget, const char* role) {
    widget->setProperty("role", role);
}

QWidget* make_picture(const Path& file) {
    return new ScalingPicture{file};
}

// The widget comes back without a parent, for the caller to place. Its handlers keep references to
// the screen and the element, so both must outlive it. Whatever is no label, image, box, choice or
// grid is taken for a button, so a container must not be passed.
QWidget* make_widget(Screen& screen, const Element& element) {
    if (const auto* label = element.as<parts::Label>()) return make_label(*label);
    if (const auto* image = element.as<parts::Image>()) return make_picture(image->file);

    QWidget* widget = element.as<parts::Box>()      ? make_box(element)
                      : element.as<parts::Choice>() ? make_choice(screen, element)
                      : element.as<parts::Grid>()   ? new GridView{screen, element}
                                                    : make_button(screen, element);
    // With any other policy Qt would move the focus on a click before the screen had been asked.
    widget->setFocusPolicy(Qt::TabFocus);
    widget->setObjectName(to_qt(element.name));
    widget->setAccessibleDescription(to_qt(element.name));
    return widget;
}

void show_state(QWidget* widget, const Element& element) {
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(to_qt(element.text));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(literal(element.text));
    if (auto* box = qobject_cast<QLineEdit*>(widget)) show_value(*box, element);
    if (auto* grid = dynamic_cast<GridView*>(widget)) grid->follow_state();
    // The element is asked rather than the widget, because a set of radio buttons is a plain
    // QWidget that no cast above would recognise.
    if (element.as<parts::Choice>()) show_choice(widget, element);

    show_colours(widget, element);
    widget->setToolTip(to_qt(element.tip));
    widget->setAccessibleName(to_qt(element.label()));
    widget->setEnabled(element.enabled);
    // Showing a widget that has no parent yet would open it as a window of its own. Hiding one is
    // harmless, and the hidden state lasts when it is placed later.
    if (!element.visible || widget->parentWidget() != nullptr) widget->setVisible(element.visible);
}

}  // namespace quendra::desktop
