// The coded fields of an enrolment, as the forms that edit them look them up.
#pragma once

#include "shell/lookup.h"

namespace quendra::enrolments {

class CodeBox : public Lookup {
public:
    CodeBox(Desk& desk, TextRef field, CodeList codes)
        : Lookup(desk, field, std::move(codes)), field_(field) {}

    Box box() const { return Box{field_}; }
    /// The button, the box and the code's description.
    Line line(const Button& button, const Box& box) const {
        return {button, box, Description{description()}};
    }
    /// A tooltip: the code's description while it has one.
    Live<std::string> described_or(std::string otherwise) const;

    bool blank_or_known() const { return field_.blank() || known(); }
    /// Makes "2" into "20".
    void complete_with_zero() const;
    /// Unless the box is empty or its code accepted, the list opens; Cancel there empties the box.
    void replace_unless(bool accepted, std::string_view title) const;

private:
    TextRef field_;
};

/// Its list opens at the first row.
CodeList local_funds(const Database& data);

/// The fields whose lists are the same on every form.
struct CodeBoxes {
    /// `row` is an enrolment or the enrolment template.
    CodeBoxes(Desk& desk, const Database& data, auto& row)
        : outcome(desk, row.outcome, family(data.classif2, "OUTCOME")),
          commence(desk, row.commence, family(data.classif8, "COMMENCE")),
          fee_type(desk, row.fee_type, family(data.classif8, "FEE_TYPE")),
          local_fund(desk, row.local_fund, local_funds(data)),
          st_reason(desk, row.st_reason, family(data.classif2, "STUDY")),
          vetis(desk, row.vetis, family(data.classif8, "VETIS")),
          eligexem(desk, row.eligexem, family(data.classif8, "ELIGEXEM")),
          vetfeeh(desk, row.vetfeeh, family(data.classif8, "VETFEEH")) {}

    CodeBox outcome, commence, fee_type, local_fund, st_reason, vetis, eligexem, vetfeeh;
};

// The codes that may be stored, whatever else the lists hold.

constexpr bool is_valid_outcome(const Text<2>& outcome) {
    return outcome.one_of("20", "30", "40", "51", "52", "53", "54", "60", "70", "81", "82", "90");
}

constexpr bool is_valid_commence(const Text<1>& commence) {
    return commence.one_of("3", "4", "8");
}

}  // namespace quendra::enrolments
