// "Zapisy CRM": the entry of a CRM task or event, new or corrected, with the responsible person's day and the client's
// open threads beside it. Programs of the family offer categories of their own.
#pragma once

#include <optional>

#include "crm/rules/entry.h"

namespace vuk::crm {

struct EntryOptions {
    QString form = "crm_new";
    std::vector<CategoryChoice> categories = service_categories();
    /// The contact-person picker left without a choice empties the person and the telephone.
    bool cancelled_contact_clears = true;
    /// The warehouse program's own mode: its categories with their sub-categories, no contact kinds, classes, vehicle
    /// or contract, and no save without a client.
    bool warehouse = false;
    /// The sub-categories of a category, where the categories have them.
    std::function<std::vector<CategoryChoice>(int category)> sub_categories;
};

/// The options of the warehouse program's mode.
EntryOptions warehouse_entry(const Context& ctx);

/// Gives the record saved last, or nothing when the user left without saving.
std::optional<Crm> run_entry(Context& ctx, Entry entry, const EntryOptions& options = {});

}  // namespace vuk::crm
