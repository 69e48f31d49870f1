/*
 * Lays out one client's card in three groups of fields and lets it be corrected in place. The
 * fields work on the copy `card_`, while `loaded_` keeps the client as he was handed in.
 * `show_client` fills both copies and returns the card to browsing, `correct` reads the user's
 * access and opens the fields it allows, and `save` passes both copies on to the rules. `correct`
 * loads nobody, so the right client has to be shown before it is called.
 */
#include "registers/forms/client_card_pane.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "registers/forms/party_controls.h"
#include "registers/rules/party_register.h"

namespace vuk::registers {

ClientCardPane::ClientCardPane(Context& ctx) : Pane(ctx, "karta") {
    layout(Row{grow(name_fields(), 2), grow(contact_fields()), grow(terms_fields(), 0)});
}

// The predicate reads `access_` when it is asked, not when it is made: the constructor lays out
// the fields before `correct` has fetched the access. `group` points to one flag of `CardAccess`,
// so the same code serves each group of fields. It holds `this` and must not outlive the pane.
ui::Predicate ClientCardPane::opened_by(bool CardAccess::*group) const {
    return [this, group] { return editing() && access_.*group; };
}

ui::Item ClientCardPane::caption(const QString& name, const QString& polish, const QString& german) {
    return label(name, pl_de(polish, german)).colour(ui::colours::label);
}

ui::Item ClientCardPane::name_fields() {
    // The third and fourth lines share the flag `address`, and the second shares its flag with the
    // NIP below, so the fields of each pair open or stay shut together.
    const auto line = [this](const QString& name, QString Odbiorcy::*member, bool CardAccess::*group) -> Item {
        return field(name, card_, member).shown_width(36).stretch().editable_when(opened_by(group));
    };
    return Group{
        "Karta klienta",
        Fields{
            {"Skrót",
             Row{field("pole_nazwa", card_, &Odbiorcy::nazwa).shown_width(27).whole().in_edit(),
                 label("lab_prior", [this] { return priority_letters(card_, u'D'); }).bold().tooltip("Priorytety")}},
            {caption("lab_n1", "Nazwisko / Nazwa-1", "Name"),
             line("pole_n1", &Odbiorcy::nazwa_1, &CardAccess::name_line_1)},
            {caption("lab_n2", "Imię / Nazwa - 2", "Vorname"),
             line("pole_n2", &Odbiorcy::nazwa_2, &CardAccess::name_line_2_and_tax_number)},
            {caption("lab_n3", "Kod poczt./ Miasto", "PLZ, Stadt"),
             line("pole_n3", &Odbiorcy::nazwa_3, &CardAccess::address)},
            {caption("lab_n4", "Adres", "Adresse"), line("pole_n4", &Odbiorcy::nazwa_4, &CardAccess::address)},
            // The telephone and e-mail share the lines' width, which a name in capitals needs whole.
            {"NIP:", Row{field("pole_nip", card_, &Odbiorcy::nip)
                             .editable_when(opened_by(&CardAccess::name_line_2_and_tax_number)),
                         "Telefon", field("pole_tel", card_, &Odbiorcy::tel_2).in_edit(), Stretch()}},
            {"E-mail", field("pole_email", card_, &Odbiorcy::e_mail).stretch().in_edit()},
        },
    };
}

ui::Item ClientCardPane::contact_fields() {
    return Group{
        "Status i uwagi",
        Fields{
            {caption("lab_kraj", "Kraj", "Land"),
             Row{field("pole_kraj", card_.kraj).width(3).upper().in_edit(), "kd.",
                 field("pole_kod_lit", card_, &Odbiorcy::kod_lit).upper().in_edit().tooltip("Kod literowy")}},
            {Item(), Row{residence_box("ch_kraj", pl_de("krajowy", "Landes"), Residence::Domestic),
                         residence_box("ch_unia", pl_de("unijny", "Union"), Residence::Union),
                         residence_box("ch_zagr", pl_de("zagraniczny", "Auslaendisch"), Residence::Foreign)}},
            {caption("lab_karta", "Kod karty klienta", "Kundenkarte"),
             field("pole_kod_bis", card_, &Odbiorcy::kod_bis).in_edit()},
            {"Uwagi", memo("pole_info", card_, &Odbiorcy::info).lines(5, true).wrapped().in_edit()},
        },
    };
}

// The three boxes share the one string `card_.status`. Ticking a box stores its own residence, so
// the other two no longer match; unticking it stores what `next_residence` gives, not an empty
// value.
ui::Item ClientCardPane::residence_box(const QString& name, ui::Text text, const QString& residence) {
    return check(name, std::move(text), card_.status).values(residence, next_residence(residence)).in_edit();
}

ui::Item ClientCardPane::terms_fields() {
    const ui::Predicate open = opened_by(&CardAccess::terms);
    // `member` is `auto` so that one helper serves members of different types. It returns the
    // field itself, to which the callers add a unit, capitals or a tooltip.
    const auto term = [&](const QString& name, auto member) -> ui::Field& {
        return field(name, card_, member).editable_when(open);
    };
    // `flag` has to be a member of `card_`, not a local string, because the box goes on using it
    // after the layout is built. An unticked box stores an empty string.
    const auto hides_discount = [&](const QString& name, ui::Text text, QString& flag) -> Item {
        return check(name, std::move(text), flag).values(YesNo::Yes, "").editable_when(open);
    };
    return Group{
        "Warunki sprzedaży",
        Fields{
            {caption("lab_rabat", "Rabat Towary:", "Rabatt Waren"),
             Row{term("pole_rabat", &Odbiorcy::rabat).unit("%"), caption("lab_rabat_2", "Usługi:", "Dienste"),
                 term("pole_rabat_2", &Odbiorcy::rabat_2).unit("%")}},
            {caption("lab_no_r", "Nie druk.rab.", "Nicht.ausdr."),
             Row{hides_discount("ch_no_r_hox", pl_de("towary", "Waren"), card_.no_r_hox),
                 hides_discount("ch_no_r_vuk", pl_de("usługi", "Dienste"), card_.no_r_vuk)}},
            {caption("lab_forma", "Forma płatn.", "Zahlungsmeth."),
             term("pole_forma", &Odbiorcy::forma)
                 .upper()
                 .unit("G, P, T, R, K lub W")
                 .tooltip(
                     "G - gotówka, P - przelew, T - karta, R - pobranie, K - kompensata, W - dokument wewnętrzny")},
            {caption("lab_termin", "Termin płatn.", "Zahlungsterm."),
             term("pole_termin", &Odbiorcy::termin).unit("dni")},
            {"Status VAT", term("pole_vat", &Odbiorcy::status_vat).upper().unit("NV = VAT 0%")},
            {"Oznaczenie", vip_boxes(
                               *this, card_.vip, open, [this] { return mark(); }, [this] { mark_clicked_ = true; })},
        },
    };
}

/// Once a box has been clicked, the label shows the mark alone, even on a client who is warned of or blocked.
QString ClientCardPane::mark() const {
    if (!mark_clicked_) return client_mark(card_);
    // A blank client with only `vip` filled in gives `client_mark` nothing else to judge by.
    Odbiorcy clicked;
    clicked.vip = card_.vip;
    return client_mark(clicked);
}

void ClientCardPane::show_client(const Odbiorcy& client) {
    card_ = loaded_ = client;
    // Only the working copy gets the residence worked out here; `loaded_` keeps the stored status.
    // This has to follow the assignment above, which would overwrite it.
    card_.status = residence_of(client);
    mark_clicked_ = false;
    set_mode(ui::Mode::Browse);
}

void ClientCardPane::correct() {
    // The access is read before the mode changes, so the fields open by the rights that hold now
    // and not by those of an earlier correction.
    access_ = card_access(ctx);
    set_mode(ui::Mode::Correct);
    focus("pole_n1");
}

// Leaves the mode as it is: the caller ends the correction with `show_client`. If saving throws,
// the card stays open with all that was typed.
Odbiorcy ClientCardPane::save() { return save_client_card(ctx, loaded_, card_); }

}  // namespace vuk::registers
