// The header of a work order while it is being edited. It holds the order's edit mark for as long as it lives.
//
// The editor is not one transaction. The header is stored by `save` alone, while the vehicle's dates, its service
// contract and the order's lines are stored as soon as they change.
#pragma once

#include <optional>

#include "exchange/rules/tablet_files.h"
#include "orders/rules/edit_mark.h"
#include "orders/rules/editor/buyer.h"
#include "orders/rules/editor/choices.h"
#include "orders/rules/editor_lines.h"
#include "schema/vuk/schedul.h"

namespace vuk::orders {

struct DraftOrigin {
    int vehicle = 0;
    /// 0 starts a new order.
    int order = 0;
    /// The schedule row that the order is opened from.
    db::RecNo booking = 0;
    /// The order type that a hand-over request of the showroom asks for.
    QString request_kind = {};
};

class OrderDraft {
public:
    /// Throws a Refusal when the order is missing or somebody has it open.
    OrderDraft(Context& ctx, const DraftOrigin& origin);

    /// Fields that have a setter below are changed through it, the others directly. Until the first save `zlecenie`
    /// is only the number that the order is likely to get.
    Zlecenia header;

    const Main& card() const { return card_; }
    const OrderBuyer& buyer() const { return buyer_; }
    const std::optional<Schedul>& booking() const { return booking_; }
    const std::vector<OfferedCategory>& categories() const { return categories_; }
    /// The order has its row and its final number.
    bool is_stored() const { return stored_.recno != 0; }
    bool opened_as_new() const { return opened_as_new_; }
    /// The row as it was at the opening or at the last save.
    const Zlecenia& stored() const { return stored_; }
    /// What the lines are priced by.
    EditorTerms terms() const;

    // The buyer and his contact person.
    /// Also takes his price kind, his discounts and his first contact person.
    void choose_buyer(int code);
    void choose_contact(const Kontakty& person);
    bool may_pay_by_transfer() const;

    // Type, station and prices.
    /// Also resets the sales category and the discounts, and the rate code of an order that is not stored yet.
    void choose_type(const QString& type);
    bool may_change_type() const;
    void choose_station(int station);
    /// What is no rate code becomes "0", and what is no price kind "D".
    void set_rate_code(const QString& code);
    void set_price_kind(const QString& kind);
    /// The larger of the buyer's own discount and what the user may grant.
    Decimal labour_discount_limit() const;
    Decimal goods_discount_limit() const;
    /// A discount above its limit is lowered to it.
    void type_labour_discount(Decimal percent);
    void type_goods_discount(Decimal percent);

    // The loyalty programme. The percentages are those of the vehicle's age at the opening.
    bool in_loyalty_programme() const { return is_yes(header.tw); }
    /// The vehicle's year, counted from its first registration; 0 outside the programme.
    int loyalty_year() const;
    Decimal loyalty_labour_discount() const { return loyalty_labour_; }
    Decimal loyalty_goods_discount() const { return loyalty_goods_; }
    /// Sets the order's state in the programme again as it stands, so that the percentages follow the settings now in
    /// force; the vehicle card follows it at once.
    void restart_loyalty() { start_loyalty(); }

    // These write the vehicle card at once.
    void set_first_registration(Date date);
    void set_next_inspection(Date date);
    /// Clearing it leaves the card as it is.
    void set_service_contract(bool on);
    void set_service_contract_end(Date date);
    bool has_service_contract() const;
    bool may_have_service_contract() const { return is_paid_or_quick(header.typ_zlec); }
    /// After a dialog that may have changed the card's dates or its VIN.
    void reread_card();

    // The reception.
    void set_damage_claim(bool on);
    /// Sets both the reception and the deadline to this moment.
    void stamp_dates();
    bool may_stamp_dates() const { return opened_as_new_ || stored_.data_przyj.empty(); }
    /// Takes over what the tablet recorded, unless the order was saved after that.
    void take_reception(const exchange::ReceptionRecord& record);
    /// Puts work that the client did not accept in front of the declined defects.
    void note_declined_work(const QString& description);

    // The DTR parts order.
    bool may_have_dtr() const { return may_have_dtr_; }
    /// Takes the `dtr_` fields and the VIN of `filled`, and stores them at once in an order that has its row. A VIN
    /// that the user completed goes to the vehicle card too.
    void save_dtr(const Zlecenia& filled, bool vin_completed);

    /// Checks the header and stores it, together with what it says of the vehicle, the buyer and the visit. The first
    /// save gives a new order its number and its edit mark.
    void save();
    /// Ends the editing: releases the mark, and a visit that got no order.
    void finish();

private:
    // order_draft.cpp
    void set_buyer(int code);
    void show_contact(const Kontakty& person);
    void set_type(const QString& type);
    void list_categories(const QString& fallback);
    std::optional<QString> model_rate_code() const;
    void change_card(const std::function<void(Main&)>& edit);

    // order_draft_opening.cpp
    void load_order();
    void start_new_order(const QString& request_kind);
    void propose_buyer();
    void propose_prices();
    void start_loyalty();

    // order_draft_saving.cpp
    void check() const;
    Zlecenia header_to_store() const;
    /// Refuses a number that an order has already.
    Zlecenia insert_order(db::Tx& tx, Zlecenia order, int number) const;
    Zlecenia update_order(db::Tx& tx, Zlecenia order) const;
    void store_card(db::Tx& tx, const Zlecenia& order) const;

    Context& ctx_;
    const bool opened_as_new_;
    std::optional<EditMark> mark_;
    Zlecenia stored_;
    /// Blank when the vehicle has no card.
    Main card_;
    std::optional<Schedul> booking_;
    OrderBuyer buyer_;
    /// Estimates have no sales categories of their own, and go on with those of the type before.
    QString category_type_ = OrderType::Paid;
    std::vector<OfferedCategory> categories_;
    Decimal loyalty_labour_, loyalty_goods_;
    bool may_have_dtr_ = false;
};

/// The largest odometer or engine-hours reading that an order stores, in its seven digits.
inline constexpr int highest_reading = 9'999'999;
/// The hour that an order shows, and keeps when it is saved, where none was given.
inline const QString hour_not_given = "00:00";
/// The name of the one sales category that is offered where the firm has defined none.
inline const QString basic_sale_name = "Sprzedaż podstawowa";
/// Whether an order may have this `kod_ceny`: "D", "H" or "1" to "9".
bool is_order_price_kind(const QString& kind);

}  // namespace vuk::orders
