// The boxes that the class form and its template share: what is delivered, where, how and when.
#pragma once

#include "catalogue/class_rules.h"
#include "shell/lookup.h"

namespace quendra::catalogue {

/// Edits a buffer from its location to its local funding. The dates are edited in parts.
class ClassBoxes {
public:
    ClassBoxes(Desk& desk, const Database& data, Class& ff, Keeping keeping);
    ClassBoxes(const ClassBoxes&) = delete;
    ClassBoxes& operator=(const ClassBoxes&) = delete;

    /// The form's body: `head`, and these boxes below it. Course and module change only while `open`.
    std::vector<Control> body(const Control& head, const Live<bool>& open);

    void show_dates(const Date& enrl_start, const Date& enrl_end);
    /// Shows each only where the day is still empty, so that a date that has been typed stays.
    void suggest_dates(const Date& enrl_start, const Date& enrl_end);
    /// Joins the parts into the buffer.
    void take_dates();
    /// Points out dates that do not go together. It only informs.
    void review_dates();

    /// Save's checks. Tells the user what is wrong, and returns whether the buffer may be stored.
    bool check();

private:
    /// What tells the boxes of the two dates apart.
    struct DateLine;

    Control delivery(const Live<bool>& open);
    Control delivery_mode();
    Control date_line(DateParts& date, const DateLine& line);
    Control local_funding();

    Action checker(const Lookup& box, const char* title) const;
    Action picker(const Lookup& box, const char* title, Order order = Order::code) const;
    Action name_picker(TextRef box, const CodeList& codes, const char* title) const;

    Focus check_hours();
    void warn_of_hours();
    Focus check_day_or_month(Text<2>& part, std::string_view greatest, const Message& complaint);
    Focus check_year(DateParts& date, const char* title);
    Verdict check_typed_start() const;
    bool check_dates();

    bool is_class() const { return keeping == Keeping::a_class; }
    bool may_stay_empty(std::string_view box) const { return !is_class() && is_blank(box); }
    /// The class form reviews its dates after a code or a sound year only, the template after every box.
    void skip_review();
    Activity activity() const;

    Desk& desk;
    const Database& data;
    Class& ff;
    const Keeping keeping;
    const Collection collection = data.collection();
    const CodeList courses = courses_of(data, collection.systrog);
    const CodeList modules = modules_of(data, collection.systrog);
    DateParts start;
    DateParts end;
};

}  // namespace quendra::catalogue
