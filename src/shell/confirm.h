// The word CONFIRM, without which nothing destructive goes ahead.
#pragma once

#include "forms/desk.h"

namespace quendra {

/// The box of a form that asks for the word itself.
class ConfirmBox {
public:
    /// The last line of the form.
    Line line(const std::string& prompt) { return {Label{prompt}, Box{confirmx_}.named("confirmx").upper()}; }
    bool confirmed() const { return confirmx_ == "CONFIRM"; }
    void clear() { confirmx_.clear(); }

private:
    Text<7> confirmx_;
};

/// What is about to be deleted: two values, each behind its caption.
struct Deletion {
    std::string sel_title;
    std::string sel_label2;
    std::string sel_label3;
    std::string sel_label4;
    std::string sel_label5;
};

/// Returns whether the user confirmed it.
bool confirm1(Desk& desk, const Deletion& deletion);

}  // namespace quendra
