// One run of an order's papers: what the user chose, and printing it in the fixed order.
#pragma once

#include <functional>
#include <optional>

#include "exchange/rules/tablet_files.h"
#include "orders/rules/order.h"

namespace vuk::orders::prints {

struct DocumentChoice {
    bool wanted = false;
    /// At most three are printed.
    int copies = 1;
};

/// What a paper that lists the order's lines shows of them.
struct ListChoice {
    bool with_parts = false;
    /// Empty rows in place of the lines.
    bool blank = false;
};

struct PrintChoices {
    /// Ticks and copies as the print options propose them. The attachment is never proposed.
    void propose(const ZdrkSettings& settings);
    /// The consent and the warranty claim keep their ticks.
    void untick_papers();

    /// By `order_print`.
    Numbered<DocumentChoice, 9> documents;
    DocumentChoice warranty_claim;
    ListChoice order_list{.with_parts = true};
    ListChoice work_card_list;

    DateTime dat_dr;
    /// The day and hour of the client's signature; left to be written in when empty.
    Date glob_data;
    QString glob_godzina;

    /// The tablet's record, when it was fetched for this run.
    std::optional<exchange::ReceptionRecord> reception;
};

using Confirm = std::function<bool(const Message&)>;

/// Reads the general settings again first. A copy that is cancelled in the printer dialog does not stop the others.
void print_order_papers(Context& ctx, const Zlecenia& order, const PrintChoices& choices, const Confirm& confirm);

}  // namespace vuk::orders::prints
