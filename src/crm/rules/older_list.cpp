/*
 * Turns a filter button into a condition and a day, and lays both over task_list. button_condition
 * and day_after are each asked about the button, since it may change either part of the filter;
 * older_list then joins whatever is set, and the order still comes from the status boxes.
 */
#include "crm/rules/older_list.h"

namespace vuk::crm {

std::optional<db::Condition> button_condition(const Context& ctx, int button, const Crm& selected) {
    const auto destination = [](const char* code) { return db::col(&Crm::przeznacz) == QString(code); };
    switch (button) {
        case OlderButton::Warehouse: return destination("HOX");
        case OlderButton::Service: return destination("VUK");
        case OlderButton::Showroom: return destination("JAQ");
        case OlderButton::Other: return destination("ZOF");
        case OlderButton::Everyone:
            // A record whose destination is not among these codes is left out, unlike under
            // "Całość", which sets no condition.
            return db::col(&Crm::przeznacz).in({"ALL", "ONE", "HOX", "VUK", "JAQ", "ZOF", "QIV", "CRM"});
        case OlderButton::Client: return db::col(&Crm::kontrahent) == selected.kontrahent;
        case OlderButton::Category: return db::col(&Crm::kategoria) == selected.kategoria;
        case OlderButton::Mine: return db::col(&Crm::pracownik) == ctx.user.has_prac;
        case OlderButton::Contract: return db::col(&Crm::kontr_kat) == selected.kontr_kat.trimmed();
        default: return std::nullopt;
    }
}

Date day_after(const Context& ctx, int button, Date day) {
    if (button == OlderButton::Whole) return {};
    if (button == OlderButton::Today) return ctx.today();
    return day;
}

db::Query<Crm> older_list(const Context& ctx, const OlderFilter& filter) {
    db::Query<Crm> rows = task_list(ctx, filter.boxes);
    // The conditions add up: a button and a day together pass only records that meet both.
    if (filter.button) rows = rows.where(*filter.button);
    if (!filter.day.empty()) rows = rows.where(db::col(&Crm::termin) == filter.day);
    return rows;
}

}  // namespace vuk::crm
