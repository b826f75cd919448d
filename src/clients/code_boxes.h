// The code boxes that the client form and the client template share.
#pragma once

#include "shell/lookup.h"

namespace quendra::clients {

/// A client's codes must be filled, and the lists that fill them are forced. A template's may stay blank: its
/// lists can be cancelled, which empties a box whose check opened one.
enum class Purpose { client, client_template };

/// A box with its look-up button and its description.
class CodeBox {
public:
    struct Kind {
        const char* caption;
        const char* tip;
        const char* title;  ///< Of the list.
        /// What is taken without the list; for a long list, which can also be searched by name, any code.
        std::vector<std::string_view> accepted = {};
        const char* button_title = title;
        bool zero_filled = false;  ///< A single digit is completed.
    };

    CodeBox(Desk& desk, Purpose purpose, TextRef field, const CodeList& codes, Kind kind);

    /// What leaving the box does. Returns whether the list was needed.
    bool check() const;
    /// What the button does.
    void pick(Order order = Order::as_typed) const;

    // The controls, with those handlers.
    Button button() const;
    Box box() const;
    Live<std::string> description() const;
    Line line() const { return line(button(), box()); }
    Line line(const Button& button, const Box& box) const {
        return {button, box, Description{description()}};
    }

    /// The same box, but neither its list nor its check lets that code in.
    CodeBox without(std::string_view code) const;

private:
    bool is_accepted() const;

    Desk& desk_;
    Purpose purpose_;
    TextRef field_;
    CodeList codes_;
    CodeList offered_ = codes_;
    Kind kind_;
};

/// Of the list of prior educational achievements.
inline constexpr const char* achievements_title = "Prior education achivement code listing";

/// Fills a box that holds an "@" anywhere with them, and returns whether it did.
bool complete_not_stated(TextRef box);

/// Every coded field of one buffer.
class CodeBoxes {
public:
    CodeBoxes(Desk& desk, const Database& data, Client& values, Purpose purpose);

    /// Spoken English is not asked of every language.
    Line english_line(Button button, Box box) const;
    /// For a refresh: blanks spoken English where it is not asked.
    void follow_language() const;

    /// The residential postcode box. Its list opens for a known postcode too, because it chooses the suburb;
    /// `pvret` then skips the next check, but only while the focus is still in the box.
    Box postcode_box(bool& pvret) const;
    void pick_postcode(const CodeList& postcodes, Order order) const;
    /// The row of the residential postcode and suburb, or null.
    const Postcode* residence() const;
    Description post_box_warning() const;

    /// Only shows the list.
    void list_disability_types() const;

    const CodeBox hsl, sex, atsi, language, labour_fs, country, disab_flag, prior_edu, atschool, eng_spoken;

private:
    void check_postcode(bool& pvret) const;
    void choose_postcode(const CodeList& postcodes, Pick pick, Order order) const;

    Desk& desk_;
    const Database& data_;
    Client& values_;
    Purpose purpose_;
};

/// Makes that suburb the postal one, with its postcode and state.
void take_postal(Client& client, const Postcode& row);

/// The row of that postcode and suburb, whatever the letter case; null when there is none.
const Postcode* find_suburb(const Database& data, const Text<4>& postcode, std::string_view suburb);

}  // namespace quendra::clients
