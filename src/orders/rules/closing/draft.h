// An order on its way to a sales document: what has been chosen for the document, and the lines priced for it.
#pragma once

#include <functional>

#include "documents/rules/sale.h"
#include "lib/warehouse.h"
#include "orders/rules/order.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::orders::closing {

/// The three boxes that choose the document. What the first one stands for depends on the order's type.
enum class KindBox { None, Usual, Receipt, Internal };

struct Payer {
    int code = 0;
    QString description;
};

struct Contact {
    QString person, phone, e_mail;

    void put_into(Zlecenia& order) const;
};

struct Currency {
    bool wanted = false;
    QString code;
    ExchangeRate rate;

    bool is_stated() const { return wanted && !rate.rate.is_zero(); }
};

inline constexpr int best_rating = 5;

/// The members may be read freely. One that has a setter is changed only through it, because others depend on it.
class Draft {
public:
    /// Takes the defaults from the order, its buyer and the settings. The lines are not listed until `rebuild`.
    /// `warehouse` holds the exchange rates.
    Draft(Context& ctx, const Zlecenia& order, Warehouse warehouse);

    Context& ctx;
    const Zlecenia order;
    const Main vehicle;
    /// Blank when the order has none.
    const Deks category;

    // ---- The lines

    /// `ROBD`, by line number.
    OrderLines lines;
    VatTotals totals;
    std::function<void()> lines_changed = [] {};
    /// Makes the first line current: after a rebuild, a refresh of the action buttons and a save of the line numbers.
    std::function<void()> to_first_line = [] {};
    /// Lists and prices the lines afresh, and stores the parts' prices. Line numbers that were typed and not saved are
    /// lost. It does nothing once the document is registered.
    void rebuild();
    bool issues_parts_as_cost() const { return is_yes(category.to_koszt); }
    bool has_parts_to_issue() const;
    bool can_register() const;

    // ---- The kind of document

    QString kind;
    KindBox ticked = KindBox::None;
    /// The kind follows the clicked box, also when the click unticks it.
    void click_kind(KindBox box, bool tick);
    /// What the first box stands for; "" for an order that cannot be closed.
    QString usual_kind() const;
    bool is_warranty_invoice() const { return warranty_invoice_; }
    /// Whether the order's type is one that somebody pays for.
    bool is_for_sale() const { return is_paid_or_quick(order.typ_zlec) || warranty_invoice_; }
    bool is_under_contract() const;
    /// A warranty or a free confirmation: it has no VAT and no payment, and the parts may go at cost.
    bool is_unpaid() const { return kind == DocumentKind::Warranty || kind == DocumentKind::InternalFree; }
    bool at_purchase_prices = true;
    void set_at_purchase_prices(bool on);
    /// Counts from the next `rebuild`.
    Decimal markup;

    // ---- The parties

    Odbiorcy buyer;
    /// Both payers become the buyer, and his country decides the reverse charge.
    void set_buyer(int code);
    QString buyer_description() const;
    Payer payer, second_payer;
    void set_second_payer(const Payer& chosen);
    /// Decided when the second payer is set, and not again when the first one changes.
    bool may_choose_share = false;
    documents::SecondPayerShare share;

    bool reverse_charge = false;
    bool may_reverse_charge = false;
    void set_reverse_charge(bool on);

    // ---- Dates and payment

    const Date date;
    Date sale_date;
    void set_sale_date(Date day);
    Date due_date;
    QString payment;
    void set_payment(const QString& form);
    /// Whether a transfer or an offset may be chosen.
    bool may_defer_payment = true;
    QString account;
    void next_account();

    Currency currency;
    void set_in_currency(bool on);
    void set_currency_code(const QString& code);

    // ---- Texts, print options and the follow-up

    QString remarks, recommendations, faults;
    bool labour_as_pieces = false;
    bool without_vehicle = false;
    bool with_cost_lines = false;
    bool details = false;

    Contact contact;
    /// Refuses while the buyer is nobody in particular.
    void require_buyer_for_contact() const;
    /// Also stores it, as long as the order is open.
    void set_contact(const Contact& chosen);
    documents::FollowUp follow_up;
    void set_follow_up(bool wanted);
    bool needs_reason() const { return follow_up.rating > 0 && follow_up.rating < best_rating; }
    bool crm_note = false;
    bool survey_given = false;

    // ---- The registration

    /// `pole_time_rej`: shared by the document and the last parts issue before it. Empty until one of them is made.
    DateTime time_rej;
    /// Once the registration has been opened, the date of sale stays as it is.
    bool sale_date_fixed = false;
    std::optional<documents::SaleResult> sale;
    bool is_registered() const { return sale.has_value(); }

private:
    void set_kind(const QString& new_kind);
    void make_internal();
    void take_buyer(int code);
    void take_buyers_terms();
    void take_station();
    void take_follow_up();
    void take_reverse_charge(bool on);
    void align_reverse_charge_note();
    bool look_up_rate();

    Warehouse warehouse_;
    bool warranty_invoice_;
    QStringList accounts_;
};

/// That the minimum margin does not apply, or else what a loyalty point costs.
QString margin_note(const Draft& draft);
/// "[12] Jan Kowalski".
QString closing_employee(const Context& ctx);
/// The same for the adviser who opened the order; the closing employee when he is not known.
QString opening_employee(const Context& ctx, const Zlecenia& order);

}  // namespace vuk::orders::closing
