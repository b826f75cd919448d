// The menu entries that show one code table.
#include "app/classifications.h"

#include "records/code_list.h"
#include "shell/browse.h"

namespace quendra {
namespace {

// Builds two submenus in which an entry opens one code table in one order. Small lambdas make the
// entries, and browser() turns a table and an order into an Action. That Action refers to the desk
// and the table, which must outlive the menu, but keeps its own copy of the view, since callers
// also pass temporaries. The rows are listed at the click, not when the menu is built.
template <RowType Row>
Action browser(Desk& desk, const Table<Row>& table, const View<Row>& rows) {
    return [&desk, &table, rows] { browse(desk, rows.list(), upper(table.name())); };
}

}  // namespace

// clang-format off
MenuItem national_classifications(Desk& desk, const Database& data) {
    const auto show = [&](const auto& table, const auto& rows) { return browser(desk, table, rows); };
    // Gives a table its submenu of two orders, so it fits tables that have both by_code and
    // by_detail. The post codes pass "by &Suburb" in place of the default second caption.
    const auto both_orders = [&](const char* name, const auto& table, const char* by_code,
                                 const char* by_detail = "by &Description") {
        return MenuItem{name, {{by_code, show(table, table.by_code)}, {by_detail, show(table, table.by_detail)}}};
    };
    // CLASSIF8 also holds the FEE_TYPE rows, which the state menu shows under an entry of their
    // own, so they are left out here.
    const auto is_national = [](const Classif8& row) { return row.title != "FEE_TYPE"; };
    return {"&National", {
        both_orders("&ANZSCO", data.anzsco, "by &ANZSCO"),
        both_orders("&Country", data.country, "by &Country"),
        {"&DGI/FOE conversion", {{"by &DGI", show(data.dgi_foe, data.dgi_foe.by_dgi)},
                                 {"by &Module FOE", show(data.dgi_foe, data.dgi_foe.by_m_foe)}}},
        {"&FOS/FOE conversion", {{"by &FOS", show(data.fos_foe, data.fos_foe.by_fos)},
                                 {"by Qualification FOE", show(data.fos_foe, data.fos_foe.by_q_foe)}}},
        both_orders("&Language", data.language, "by &Language"),
        both_orders("&Module FOE", data.m_foe, "by &Module FOE"),
        both_orders("&Post code", data.postcode, "by &Post code", "by &Suburb"),
        both_orders("Qualification F&OE", data.q_foe, "by  &Qualification FOE"),
        {"Single character", show(data.classif8, data.classif8.all().where(is_national))},
        {"Double charcter", show(data.classif2, data.classif2.all())},
        {"Triple character", show(data.classif3, data.classif3.all())},
    }};
}

MenuItem state_classifications(Desk& desk, const Database& data) {
    const auto show = [&](const auto& table, const auto& rows) { return browser(desk, table, rows); };
    // Fee_type goes round browser(), because it lists one family of CLASSIF8 by code and not a
    // view of the table. The title is therefore given as text.
    return {"&State specific", {
        {"&ACFE program", show(data.acfe, data.acfe.by_code)},
        {"&Course accredited", {{"by &Identification", show(data.acc00030, data.acc00030.by_course)},
                                {"by &name", show(data.acc00030, data.acc00030.by_coursename)}}},
        {"&Module accredited", {{"by &Identification", show(data.acc00060, data.acc00060.by_module)},
                                {"by &Name", show(data.acc00060, data.acc00060.by_modulename)}}},
        {"&Fee_type", [&] { browse(desk, family(data.classif8, "FEE_TYPE").by_code(), "CLASSIF8"); }},
        {"&State_funding", show(data.st_fund, data.st_fund.by_code)},
        {"S&LA region", show(data.sla_regn, data.sla_regn.all())},
        {"C&oncordance", show(data.concorda, data.concorda.all())},
        {"Local F&unding", show(data.l_fund, data.l_fund.by_code)},
    }};
}
// clang-format on

}  // namespace quendra
