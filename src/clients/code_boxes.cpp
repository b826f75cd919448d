// The code boxes of a client.
#include "clients/code_boxes.h"

#include "records/dates.h"
#include "records/standard.h"

namespace quendra::clients {
namespace {

using Kind = CodeBox::Kind;

// clang-format off
Kind school_levels(Purpose purpose) {
    // "@@" is missing from the accepted codes here, and "@" from the other kinds, because `check`
    // completes an "@" and returns before it looks at them.
    return {purpose == Purpose::client ? "HSLC" : "HSL completed", "Highest school level completed (09/10/11/12/@@)",
            "Highest School Level selection", {"02", "08", "09", "10", "11", "12"}};
}

// The last two values go by position: the button's title has to be given so that `zero_filled` can
// follow it. That flag lets a typed "3" become "03" before it is compared.
Kind labour_statuses(Purpose purpose) {
    constexpr const char* title = "Labour Force Status selection";
    return {"Labour Force", "Labour Force Status selection (01/02/03/04/05/06/07/08/@@)",
            purpose == Purpose::client ? "Labour Froce Status selection" : title,
            {"01", "02", "03", "04", "05", "06", "07", "08"}, title, true};
}

Kind disability_flags(Purpose purpose) {
    constexpr const char* title = "valid Disability flag selection";
    return {"Disability flag", "Lclick for Disability  flag selection (Y/N/@), Rclick for Disability listing",
            title, {"Y", "N"}, purpose == Purpose::client ? title : "Valid Disability flag selection"};
}

const Kind sexes{
    "Gender", "M - male, F - female, @ - unstated",
    "Gender selection", {"M", "F"}, "Valid Sex code selection"};
const Kind indigenous_statuses{
    "Indigenous", "Indigenous status identifier (1/2/3/4/@)",
    "Indigenous selection", {"1", "2", "3", "4"}};
// No accepted codes are given, here or for countries. That makes `is_accepted` ask the table
// instead, and gives the button its right click for a search by name.
const Kind languages{
    "Language ", "Lclick by Language code (or char_type), Rclick by Name  (Main language spoken at home)",
    "Language spoken at home selection"};
const Kind countries{
    "Country", "Lclick by Country code or (char_type), Rclick by Name  (Country of  birth)",
    "Country of Birth selection"};
const Kind prior_education_flags{
    "Prior education", "Lclick for  Prior education achievement flag selection (Y/N/@), Rclick for valid code listing",
    "Prior education achievement flag selection", {"Y", "N"}};
const Kind at_school_flags{
    "At school", "Currently attending secondary school (Y/N/@)",
    "At school flag selection", {"Y", "N"}, "Atschoool flag selection"};
const Kind english_proficiencies{
    "Spoken English", "Proficiency in spoken English identifier (1/2/3/4/@)",
    "Proficiency in Spoken English selection", {"1", "2", "3", "4"}};
// clang-format on

Pick button_pick(Purpose purpose, std::string_view box) {
    // A client's blank box must be filled, so its list is forced. Once it holds a code the list
    // can be cancelled, which keeps that code.
    return forced_if(purpose == Purpose::client && is_blank(box));
}

/// A "Y" needs a row of details, which a template cannot hold.
CodeBox detail_flag(const CodeBox& box, Purpose purpose) {
    return purpose == Purpose::client ? box : box.without("Y");
}

// Takes a blank entry out of the client's list, so that the forced list cannot be answered with
// nothing.
CodeBox english(const CodeBox& box, Purpose purpose) {
    return purpose == Purpose::client ? box.without("") : box;
}

}  // namespace

// `field` refers to the buffer rather than holding a copy, which is how the const methods can fill
// it. The buffer has to outlive the box.
CodeBox::CodeBox(Desk& desk, Purpose purpose, TextRef field, const CodeList& codes, Kind kind)
    : desk_(desk), purpose_(purpose), field_(field), codes_(codes), kind_(std::move(kind)) {}

// Only `offered_` and the accepted codes shrink. `codes_` stays whole, so a removed code that is
// already in the buffer still gets its description.
CodeBox CodeBox::without(std::string_view code) const {
    CodeBox fewer = *this;
    // The filter owns a copy of the code, so it does not depend on the caller's view staying
    // alive.
    fewer.offered_ =
        offered_.where([code = std::string{code}](std::string_view other) { return other != code; });
    // Removing the last accepted code would leave the list empty, and `is_accepted` would then
    // take any offered code. The flags are not affected: "Y" and "N" without "Y" leaves "N".
    std::erase(fewer.kind_.accepted, code);
    return fewer;
}

bool CodeBox::is_accepted() const {
    // Settles blank first, so neither the table nor the accepted codes need an entry for it.
    if (field_.blank()) return purpose_ == Purpose::client_template;
    if (kind_.accepted.empty()) return offered_.has(field_);
    // The field may be padded to its width while the accepted codes are not, hence the trim.
    return std::ranges::count(kind_.accepted, trim_right(field_)) > 0;
}

// Completes before it judges: an "@" fills the box and ends the check, then zeros are added, then
// the code is tested. For labour status, "3" becomes "03" and passes, while "9" becomes "09" and
// opens the list.
bool CodeBox::check() const {
    if (complete_not_stated(field_)) return false;
    if (kind_.zero_filled) complete_with_zeros(field_);
    if (is_accepted()) return false;
    const Pick pick = forced_if(purpose_ == Purpose::client);
    // A cancelled list clears the box, so a refused code does not stay in the buffer. `pick`
    // differs: it leaves the box alone on Cancel.
    if (!Lookup{desk_, field_, offered_}.choose(kind_.title, pick, Order::as_typed)) field_.clear();
    // True even when the list was cancelled: the result tells that it was opened, not that a code
    // was chosen.
    return true;
}

void CodeBox::pick(Order order) const {
    Lookup{desk_, field_, offered_}.choose(kind_.button_title, button_pick(purpose_, field_), order);
}

// The handlers here and in `box` and `description` hold `this`, so the CodeBox must stay in place
// for as long as its controls are in use.
Button CodeBox::button() const {
    Button button = Button{kind_.caption}.tip(kind_.tip).on_click([this] { pick(); });
    if (kind_.accepted.empty()) button.on_right_click([this] { pick(Order::name); });
    return button;
}

Box CodeBox::box() const {
    return Box{field_}.upper().on_leave([this] { check(); });
}

Live<std::string> CodeBox::description() const {
    return [this] { return codes_.describe(field_); };
}

bool complete_not_stated(TextRef box) {
    if (!box.contains("@")) return false;
    // Sized by the box: "@" in a box of four becomes "@@@@", and "1@" in a box of two becomes
    // "@@".
    box = std::string(box.width(), '@');
    return true;
}

// The boxes are declared before `desk_`, `values_` and the other private members, so they are
// initialised first. Their initialisers must use the parameters, as they do here, and not those
// members.
CodeBoxes::CodeBoxes(Desk& desk, const Database& data, Client& values, Purpose purpose)
    : hsl(desk, purpose, values.hsl, family(data.classif2, "HSL"), school_levels(purpose)),
      sex(desk, purpose, values.sex, family(data.classif8, "SEX"), sexes),
      atsi(desk, purpose, values.atsi, family(data.classif8, "INDIGENOUS"), indigenous_statuses),
      language(desk, purpose, values.language, codes_of(data.language), languages),
      labour_fs(desk, purpose, values.labour_fs, family(data.classif2, "LABOUR_FS"),
                labour_statuses(purpose)),
      country(desk, purpose, values.country, codes_of(data.country), countries),
      disab_flag(detail_flag(
          {desk, purpose, values.disab_flag, family(data.classif8, "DISABILITY"), disability_flags(purpose)},
          purpose)),
      prior_edu(detail_flag(
          {desk, purpose, values.prior_edu, family(data.classif8, "PRIOR_EDU"), prior_education_flags},
          purpose)),
      atschool(desk, purpose, values.atschool, family(data.classif8, "ATSCHOOL"), at_school_flags),
      eng_spoken(english(
          {desk, purpose, values.eng_spoken, family(data.classif8, "ENG_SPOKEN"), english_proficiencies},
          purpose)),
      desk_(desk),
      data_(data),
      values_(values),
      purpose_(purpose) {}

// Both conditions are functions that read the language from the buffer when asked, so the line
// follows a change of language without being built again.
Line CodeBoxes::english_line(Button button, Box box) const {
    const auto exempt = [this] { return is_english_exempt(values_.language); };
    return eng_spoken.line(button.enabled([exempt] { return !exempt(); }), box.read_only(exempt));
}

void CodeBoxes::follow_language() const {
    if (is_english_exempt(values_.language)) values_.eng_spoken.clear();
}

// Entering the box drops a skip left over from an earlier visit. `pvret` is held by reference and
// must outlive the box.
Box CodeBoxes::postcode_box(bool& pvret) const {
    return Box{values_.postcode}.upper().on_enter([&pvret] { pvret = false; }).on_leave([this, &pvret] {
        check_postcode(pvret);
    });
}

void CodeBoxes::check_postcode(bool& pvret) const {
    // Uses up the skip. The first check opens the list and sets the flag; a second one while the
    // focus is still there finds it set, clears it and returns, so the list does not open twice in
    // a row.
    if (std::exchange(pvret, false)) return;
    // Before the test for special postcodes, so that the test sees the completed form and not a
    // single "@".
    complete_not_stated(values_.postcode);
    if (is_special_postcode(values_.postcode)) return;
    choose_postcode(codes_of(data_.postcode), Pick::with_cancel, Order::as_typed);
    pvret = true;
}

void CodeBoxes::pick_postcode(const CodeList& postcodes, Order order) const {
    choose_postcode(postcodes, button_pick(purpose_, values_.postcode), order);
}

// Shared by leaving the box and by the buttons. The postcode and suburb are taken from the same
// row, and `residence` needs the two to match. For a client the postal address is overwritten as
// well; a template gets only the suburb.
void CodeBoxes::choose_postcode(const CodeList& postcodes, Pick pick, Order order) const {
    const Lookup lookup{desk_, values_.postcode, postcodes};
    const auto* row = row_at<Postcode>(lookup.choose("Client's Postcode selection", pick, order));
    // Nothing was chosen, so the suburb and the postal address stay as they are.
    if (row == nullptr) return;
    values_.suburbr = row->detail;
    if (purpose_ == Purpose::client) take_postal(values_, *row);
}

const Postcode* CodeBoxes::residence() const {
    return find_suburb(data_, values_.postcode, values_.suburbr);
}

Description CodeBoxes::post_box_warning() const {
    return Description{[this] {
               const Postcode* row = residence();
               return row && row->category == "POB" ? "Warning !! Post box number" : "";
           }}
        .colour(red);
}

void CodeBoxes::list_disability_types() const {
    browsen(desk_, family(data_.classif2, "DISABLE", FamilyOrder::code).by_code(), "Disability code listing");
}

void take_postal(Client& client, const Postcode& row) {
    client.suburb = row.detail;
    client.postcode2 = row.postcode;
    client.state_id = row.state_id;
}

const Postcode* find_suburb(const Database& data, const Text<4>& postcode, std::string_view suburb) {
    // One postcode can cover several suburbs, so the name decides among its rows. Both names go
    // through `name_key`, which makes the comparison ignore letter case.
    return data.postcode.by_code.equal_to(postcode)
        .where([name = name_key(suburb)](const Postcode& row) { return name_key(row.detail) == name; })
        .first();
}

}  // namespace quendra::clients
