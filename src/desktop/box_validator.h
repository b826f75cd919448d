// Holds typing and pasting to the rules of a box.
#pragma once

#include <QApplication>
#include <QValidator>

#include "desktop/qt_text.h"
#include "forms/control.h"

namespace quendra::desktop {

// Runs a proposed text through a box's admit(): what comes back replaces the input, and text that
// it refuses or that from_qt() cannot convert brings a beep and is kept out.
class BoxValidator : public QValidator {
public:
    BoxValidator(parts::Box rules, QObject* parent) : QValidator(parent), rules_(std::move(rules)) {}

    State validate(QString& input, int& /*cursor*/) const override {
        const auto typed = from_qt(input);
        if (const auto admitted = typed ? rules_.admit(*typed) : std::nullopt) {
            input = to_qt(*admitted);
            // Intermediate is not used, so admit() has to accept text that is still being typed.
            return Acceptable;
        }
        QApplication::beep();
        return Invalid;
    }

private:
    parts::Box rules_;
};

}  // namespace quendra::desktop
