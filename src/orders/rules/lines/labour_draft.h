// A labour line while it is being entered or corrected.
#pragma once

#include "orders/rules/lines/line_requests.h"

namespace vuk::orders {

/// What the work is worth to one side: the client is charged by his, the mechanics are credited by theirs.
struct LabourValuation {
    QString rate_code;
    /// Hours, or pieces of a material. Without them the amount is a fixed one. It is rounded only when it is stored.
    Decimal quantity;
    /// For a material, of one piece.
    Decimal amount, gross;
};

/// Its values are there to be read. One that has a setter is changed only through it, because others follow from it.
class LabourDraft {
public:
    LabourDraft(Context& ctx, LabourLineRequest request);

    int line_number = 0;
    QString code;
    QString opis_1, opis_2;
    /// A LineKind.
    QString kind = LineKind::Labour;
    QString damage_code;
    bool provisional = false, flat_rate = false, paintwork = false;
    LabourValuation mechanics_side, client_side;
    /// Of an outside service.
    Decimal own_cost;
    Decimal list_value, basic_discount, extra_discount, sale_value;
    /// The first one's share is not kept: he has what the others leave.
    RememberedMechanics crew;

    const LabourLineRequest& request() const { return request_; }
    bool is_new() const { return !request_.line; }
    bool is_collective() const { return request_.line && request_.line->is_collective(); }
    /// The code begins with "?" or "/".
    bool is_free_text() const;
    bool is_from_maker() const { return from_maker_; }
    bool is_labour() const { return kind == LineKind::Labour; }
    bool is_material() const { return kind == LineKind::Material; }
    /// An outside service and a correction have only an amount.
    bool has_quantity() const { return is_labour() || is_material(); }
    Decimal rate_of(const LabourValuation& side) const;
    Decimal with_vat(Decimal net) const;
    Decimal discount_cap() const;
    Decimal first_share() const;
    QString mechanic_name(int place) const { return names_[place]; }

    /// A code of the catalogue brings its description, kind and valuation.
    void set_code(const QString& typed);
    /// Starts a free-text line of this kind, with no values.
    void choose_kind(const QString& chosen);
    void take_maker_operation(const QString& number, const QString& text, Decimal hours);

    /// A line that is no longer at a flat rate is worth its hours again.
    void set_flat_rate(bool on);
    void set_client_rate(const QString& rate_code);
    void set_client_quantity(Decimal quantity);
    void set_client_amount(Decimal amount);
    void set_client_gross(Decimal gross);
    /// The client's side follows each of these four.
    void set_mechanics_rate(const QString& rate_code);
    void set_mechanics_quantity(Decimal quantity);
    void set_mechanics_amount(Decimal amount);
    void set_mechanics_gross(Decimal gross);

    /// Both keep to the cap.
    void set_extra_discount(Decimal percent);
    void set_sale_value(Decimal value);

    /// `place` runs from 1 to 5.
    void set_mechanic(int place, int employee);

    /// Writes the line, and remembers its mechanics for the next one.
    void save();

private:
    template <class Row>
    void load(const Row& row);
    template <class Row>
    void fill(Row& row) const;
    template <class Row>
    void write(db::RecNo recno);
    void fill_own_fields(ZlecOp& row) const;
    void fill_own_fields(ZlecDod& row) const;
    void check() const;

    bool is_additional() const { return is_free_text() || from_maker_; }
    bool is_hourly() const { return is_labour() && !flat_rate; }
    void set_kind(const QString& letter);
    void set_crew(const RememberedMechanics& mechanics);
    void take_catalogue_valuation();
    void put_amount(LabourValuation& side, Decimal amount);
    void put_amount_of_hours(LabourValuation& side) { put_amount(side, side.quantity * rate_of(side)); }
    void put_typed_amount(LabourValuation& side, Decimal amount);
    void price();

    Context& ctx_;
    LabourLineRequest request_;
    bool from_maker_ = false;
    Numbered<QString, 5> names_;
};

}  // namespace vuk::orders
