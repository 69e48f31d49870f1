// The firm-wide row of one-character switches, `std_param`, by name. Each comment begins with the position.
#pragma once

#include <QString>

#include "platform/base/decimal.h"

namespace vuk {

/// The default row, which also completes a shorter one.
inline constexpr char wzor_param[] = "0001000000010001000100000000000000000010000333000000000100100000001";

class Flags {
public:
    /// `at_start`, when given, is the row of the start-up, which the derived values (`test_qy`, `sec_line`, `no_org`,
    /// `glob_par`, `glob_delay`) keep; the other switches follow `std_param` as it was last read.
    explicit Flags(QString std_param, const QString& at_start = {})
        : row_{std::move(std_param)}, start_{at_start.isEmpty() ? row_.text : at_start} {}

    /// 1: the order board starts with its recount of open orders off
    bool board_recount_off() const { return on(1); }
    /// 2: a vehicle's notes open in a window when the vehicle is shown
    bool pop_up_vehicle_notes() const { return on(2); }
    /// 3: a station may use only the stores of its list `vuk_m`
    bool station_limits_stores() const { return on(3); }
    /// 4: digit; the sibling programs' pause when they switch stores
    Decimal glob_delay() const { return start_.digit(4) == 0 ? 0.5_d : Decimal(start_.digit(4)); }
    /// 5: a vehicle found in the vehicle-sales stock is marked as the dealer's own
    bool mark_own_vehicles() const { return on(5); }
    /// 7: a mechanic's turnover shows hours without amounts
    bool turnover_without_amounts() const { return on(7); }
    /// 8: warranty orders are closed as VAT invoices to a warranty payer
    bool warranty_as_invoice() const { return on(8); }
    /// 9: the login is asked again after an order is closed from the board
    bool log_out_after_closing() const { return on(9); }
    /// 10: the time-clock terminal opens all tables and offers the schedules
    bool terminal_with_schedules() const { return on(10); }
    /// 11: a mechanic's turnover is withheld
    bool turnover_withheld() const { return on(11); }
    /// 12: a labour line takes the mechanic's own quantity, rate and amount
    bool mechanic_own_rate() const { return at(12) != u'0'; }
    /// 13: each station has its own bank account, from KONTA.MEM (see also `glob_konta`)
    bool station_accounts() const { return on(13); }
    /// 14: every order is closed with the follow-up call ticked
    bool always_follow_up() const { return on(14); }
    /// 15: the order's remarks are printed on the order and its documents
    bool print_order_remarks() const { return on(15); }
    /// 16: changing an order's type needs right "A" or "D"
    bool order_type_guarded() const { return on(16); }
    /// 17: bus-dealer mode
    bool test_qy() const { return start_.on(17); }
    /// 19: the vehicle's note file is not opened
    bool skip_vehicle_note_file() const { return on(19); }
    /// 21-28: by station; invoices show labour as 1 piece, not in man-hours (`glob_szt`)
    bool labour_as_pieces(int station) const { return station_on(20, station); }
    /// 26-27: also read as one number, the code of this branch
    int own_branch() const { return Decimal::leading(row_.text.mid(25, 2)).to_int(); }
    /// 30: a parts line cannot be changed into a cost at closing
    bool change_to_cost_refused() const { return on(30); }
    /// 31-38: by station; its prints use the "D" layouts
    bool d_layouts(int station) const { return station_on(30, station); }
    /// 39: the "D" order print doubles the client's copies
    bool double_client_copies() const { return on(39); }
    /// 40: internal orders and their documents are left out of the lists
    bool hide_internal_orders() const { return on(40); }
    /// 41: off: ticking "unia" at closing also ticks the currency box
    bool eu_sale_in_currency() const { return !on(41); }
    /// 42: off: layouts print a line's second text
    bool sec_line() const { return !start_.on(42); }
    /// 43: the vehicle card has one consent box in place of two
    bool single_consent_box() const { return on(43); }
    /// 44: digit; days to the follow-up of a paid order
    int follow_up_days_paid() const { return digit(44); }
    /// 45: digit; days to the follow-up of a warranty order
    int follow_up_days_warranty() const { return digit(45); }
    /// 46: digit; days to the follow-up of an internal order
    int follow_up_days_internal() const { return digit(46); }
    /// 47: the workshop's copy of the "D" order print uses the client's layout
    bool workshop_copy_as_client() const { return on(47); }
    /// 48: a service sale's discount amount can be edited
    bool sale_discount_editable() const { return on(48); }
    /// 49: without right "Z", deleting an order needs right "A" rather than "S"
    bool deleting_orders_needs_administrator() const { return on(49); }
    /// 50: layouts leave out the word "oryginał"
    bool no_org() const { return start_.on(50); }
    /// 51: closing needs the date of the vehicle's next inspection
    bool inspection_date_required() const { return on(51); }
    /// 52: closing needs the date of the vehicle's OC insurance
    bool insurance_date_required() const { return on(52); }
    /// 53: a sale's follow-up task goes to the employee who opened the order
    bool follow_up_to_opener() const { return on(53); }
    /// 55: a sale's CRM note goes to the employee who opened the order
    bool sale_note_to_opener() const { return on(55); }
    /// 56: the acceptance protocol leaves out the vehicle's make
    bool protocol_without_make() const { return on(56); }
    /// 57: a service sale needs a contract number
    bool contract_required() const { return on(57); }
    /// 58: receipts are printed as "Faktura (P)", not "Paragon"
    QString glob_par() const { return start_.on(58) ? "Faktura (P)" : "Paragon"; }
    /// 59: code; a client's name lines open to non-administrators: 3 all and NIP, 0 or 1 lines 2-4 and NIP, 4 lines 3-4
    QChar client_name_editing() const { return at(59); }
    /// 60: a line's contract category also becomes its part's, when that has none
    bool contract_category_to_part() const { return on(60); }
    /// 61: a collective invoice is followed by its itemised list
    bool collective_with_specification() const { return on(61); }
    /// 62: code; the payer on the order print: 0 none, 1 short name and NIP, else full name and NIP
    QChar payer_on_order() const { return at(62); }
    /// 63: part prices ignore the foreign-currency prices
    bool ignore_currency_prices() const { return on(63); }
    /// 64: loyalty discounts apply only to labour at one rate
    bool loyalty_at_one_rate() const { return on(64); }
    /// 65: code; that rate
    QString loyalty_rate_code() const { return at(65); }
    /// 66: an invoice without a tax number, or a receipt with one, is refused rather than questioned
    bool strict_tax_number() const { return on(66); }
    /// 67: off: cancelling and correcting a document needs right "D" beside "S"
    bool corrections_need_dispatcher() const { return !on(67); }
    /// 68: sales that meet the conditions are marked as split payments
    bool split_payment() const { return on(68); }

private:
    struct Row {
        QString text;

        QChar at(int position) const { return position <= text.size() ? text[position - 1] : QChar(u' '); }
        bool on(int position) const { return at(position) == u'1'; }
        int digit(int position) const { return at(position).isDigit() ? at(position).digitValue() : 0; }
    };

    QChar at(int position) const { return row_.at(position); }
    bool on(int position) const { return row_.on(position); }
    bool station_on(int base, int station) const { return station >= 1 && station <= 8 && on(base + station); }
    int digit(int position) const { return row_.digit(position); }

    Row row_;
    Row start_;
};

/// `std_param` with `characters` from the 1-based `position` on; a shorter row is filled up with "0".
QString with_flags(QString std_param, int position, const QString& characters);

}  // namespace vuk
