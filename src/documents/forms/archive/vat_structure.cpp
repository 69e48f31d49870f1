/*
 * Shows a document's net amounts and VAT by rate and writes them back once they have been
 * repaired. The form works on a copy of the document and on totals read from the stored Obroty,
 * and each typed amount goes into the totals through their setters. The form's texts and amounts
 * are opened for typing by an administrator's right click on the cancel button, which also brings
 * up the save button. Until save() runs nothing is written, so cancelling drops the edits with the
 * form.
 */
#include "documents/forms/archive/vat_structure.h"

#include "documents/rules/archive/document_repairs.h"
#include "documents/rules/document_writer.h"
#include "lib/document_lines.h"
#include "screens/screen.h"

namespace vuk::documents {

namespace {

/// The rates' captions, blanks and all; a rate that the header has no fields for is captioned as everywhere else.
QString rate_caption(int code) {
    static const std::map<int, QString> captions{{24, "24 %"},
                                                 {23, "23 %"},
                                                 {22, "22 %"},
                                                 {9, " 9%"},
                                                 {8, " 8%"},
                                                 {7, " 7%"},
                                                 {0, " 0 %"},
                                                 {VatCode::Exempt, " zw"},
                                                 {VatCode::NotSubject, " np"}};
    // A code missing from the map, such as 5, falls through to vat_caption.
    const auto found = captions.find(code);
    return found != captions.end() ? found->second : vat_caption(code);
}

class VatStructureForm : public Screen {
public:
    VatStructureForm(Context& ctx, const Faktury& document)
        : Screen(ctx, "vat_stru",
                 "Struktura VAT-u  - Dokument: (" + document.rodzaj + ")   " + document_number(document) + "   -   " +
                     document.data.text()),
          document_(document),
          totals_(stored_totals(ctx.table<Obroty>(), document)) {
        without_close_box();
        setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
        layout(Column{
            Group{amounts()},
            Group{
                check("ch_zb", "f-ra zbiorcza", document_.zbiorcza).in_edit(),
                // The summary line's texts show whole at their full width, also in capitals.
                field("pole_op1", document_, &Faktury::opis_1).shown_width(110).whole().in_edit(),
                field("pole_op2", document_, &Faktury::opis_2).shown_width(110).whole().in_edit(),
                "Konto bankowe (jeśli inne niż domyślne)",
                field("pole_konto", document_, &Faktury::konto_bn).in_edit(),
            },
            Buttons{button("bt_save", "&zapisz zmiany", [this] { save(); }).primary().visible_when([this] {
                        // Hidden while browsing, so the form can be saved only after the switch to
                        // Correct mode below.
                        return editing();
                    }),
                    cancel_button().on_right_click([this] {
                        // `this->ctx` is needed because plain `ctx` would name the constructor's
                        // parameter, which the lambda does not capture.
                        if (this->ctx.user.has(Right::Administrator)) set_mode(ui::Mode::Correct);
                    })},
        });
    }

private:
    Item amounts() {
        std::vector<Fields::Line> lines{{label("lab_stawka", "Stawka").bold(), label("lab_r", "Usługi").bold(),
                                         label("lab_m", "Części i materiały").bold(), label("lab_v", "VAT").bold()}};
        // The rates of 24 % and 9 % are no longer shown, though their amounts count and are written back.
        for (const VatRow& row : totals_.rows({23, 22, 8, 7, 0, VatCode::Exempt, VatCode::NotSubject}))
            if (row.code != 24 && row.code != 9) lines.push_back(rate_line(row.code));
        lines.push_back({"w tym zalicz.", field("pole_zal", document_.zal_kwt).read_only(), "RAZEM",
                         field("pole_razem", document_.wartosc).read_only().bold()});
        // A second total that shows only while the rates do not add up to the document's value:
        // with a value of 123.00 and rates summing to 124.00 it reads 124.00 in red, and it
        // vanishes once both are equal.
        lines.push_back(
            {Item(), Item(), "netto + vat",
             field("pole_suma", [this] { return totals_.gross(); }).colour(ui::colours::red).visible_when([this] {
                 return totals_.gross() != document_.wartosc;
             })});
        return Fields(lines);
    }

    /// A rate that the header has no fields for is summed from the lines, so it cannot be typed over.
    Fields::Line rate_line(int code) {
        // Builds one cell that reads its amount from totals_ through a member pointer whenever it
        // is asked, so a change made by another cell's setter shows here too. The lambdas copy
        // `code`, since they outlive this call.
        const auto amount = [=, this](const QString& prefix, Decimal VatRow::*shown, auto set) -> ui::Field& {
            return field(
                       prefix + vat_text(code), [=, this] { return totals_.row(code).*shown; }, set)
                .width(11, 2)
                .in_edit()
                .editable_when([code] { return header_has_rate(code); });
        };
        // Returns the setter for one side of the rate, so labour and parts share this code and
        // differ only in the VatSide they pass on.
        const auto set_net = [=, this](VatSide side) {
            return [=, this](Decimal net) { totals_.set_net(code, side, net); };
        };
        // VAT has its own setter, so it can be corrected apart from the net amounts.
        const auto set_vat = [=, this](Decimal vat) { totals_.set_vat(code, vat); };
        // A zero rate carries no VAT, so for code 0 and for any code below it the last cell is
        // left empty.
        return {label("lab_s" + vat_text(code), rate_caption(code)),
                amount("pole_r", &VatRow::labour, set_net(VatSide::Labour)),
                amount("pole_m", &VatRow::parts, set_net(VatSide::Parts)),
                code > 0 ? Item(amount("pole_v", &VatRow::vat, set_vat)) : Item()};
    }

    // Writing comes before closing: if save_vat_structure throws, accept() is not reached and the
    // typed amounts are still in the form.
    void save() {
        save_vat_structure(ctx, document_, totals_);
        accept();
    }

    Faktury document_;
    VatTotals totals_;
};

}  // namespace

// The form is a temporary that lives until run() returns; the caller's document is const and keeps
// its old values, so a caller that shows them has to read the document again.
void vat_stru(Context& ctx, const Faktury& document) { VatStructureForm(ctx, document).run(); }

}  // namespace vuk::documents
