/*
 * Shows the row on which a picker's list stands, and takes a new entry or a correction in the same
 * fields, all through `entry_`. The mode decides what may be typed: `show_party` ends in browse
 * mode, `add` in new and `complete` in correct. Typing a tax number looks it up among the central
 * entries, and a hit kept in `central_` brings up the button that copies it into the entry. Saving
 * is left to the owner of the list, who is called through `list_.save` and reads `entry()`.
 */
#include "registers/forms/party_details.h"

#include <QRegularExpression>

#include "lib/arrears.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "platform/ui/tints.h"
#include "registers/forms/party_controls.h"
#include "registers/rules/central_balances.h"

namespace vuk::registers {

namespace {

constexpr int name_line_width = 50;

}  // namespace

// `kind_` and `list_` must be set before the layout is built, because `name_fields` calls
// `list_.mark` at once to get the colour functions, and picks its caption from the kind.
PartyDetails::PartyDetails(Context& ctx, QString kind, List list)
    : Pane(ctx, "details"), kind_(std::move(kind)), list_(std::move(list)) {
    const auto is_firm = [this] { return is_firm_kind(kind_); };
    layout(Column{
        Row{name_fields(), box(status_fields()).visible_when(is_firm)},
        box(contact_fields()).visible_when(is_firm).visible_when(is_new_),
        information_box(),
        entry_buttons(),
    });
}

ui::Item PartyDetails::name_fields() {
    Odbiorcy& party = entry_.party;
    const auto line = [](ui::Field& edit) -> Item { return edit.width(name_line_width).in_edit(); };
    return Group{
        is_firm_kind(kind_) ? "Dane kontrahenta" : "Dane pracownika",
        Fields{
            // A short name is mostly capitals, wider than the field's usual allowance at 25 of them.
            {"Skrót", Row{field("pole_nazwa", party, &Odbiorcy::nazwa)
                              .shown_width(27)
                              .whole()
                              .in_edit()
                              .editable_when([this] { return is_new_() || lacks_short_name_; })
                              .colour(list_.mark(SearchKey::ShortName)),
                          Stretch(), "Kod",
                          field("pole_kod", party, &Odbiorcy::kod).read_only().colour(list_.mark(SearchKey::Code))}},
            {"NIP", Row{field("pole_nip", party, &Odbiorcy::nip)
                            .in_edit()
                            .colour(list_.mark(SearchKey::TaxNumber))
                            .on_edit([this] { look_up_tax_number(); })
                            .on_commit([this] { check_tax_number(); }),
                        button("bt_fetch", "&pobierz", [this] { take_over(); }).small().cancels().visible_when([this] {
                            return central_.has_value();
                        })}},
            {"Nazwisko / Nazwa-1",
             line(field("pole_n1", party.nazwa_1, [this](const QString& text) { entry_.set_line_1(text); }))},
            {"Imię / Nazwa-2",
             line(field("pole_n2", party.nazwa_2, [this](const QString& text) { entry_.set_line_2(text); }))},
            {"Kod poczt. / Miasto", line(field("pole_n3", party.nazwa_3))},
            {"Adres", line(field("pole_n4", party.nazwa_4))},
        },
    };
}

ui::Item PartyDetails::status_fields() {
    // The setter of the REGON field keeps this reference as long as the form lives. It stays valid
    // because `show_party` and `add` assign into `entry_` and do not replace the object.
    Odbiorcy& party = entry_.party;
    return Group{
        "Status i zgody",
        Fields{
            {"REGON/PESEL", field("pole_regon", party.regon,
                                  [&party](QString typed) { party.regon = typed.remove(QRegularExpression("[^0-9]")); })
                                .width(16)
                                .editable_when(is_new_)
                                .colour(list_.mark(SearchKey::Regon))},
            {"Kod karty klienta", field("pole_kod_bis", party, &Odbiorcy::kod_bis).editable_when(is_new_)},
            {"Kraj", Row{field("pole_kraj", party.kraj).width(3).upper().editable_when(is_new_),
                         vip_boxes(*this, party.vip, is_new_, [this] { return client_mark(entry_.party); })}},
        },
        radios("opt_status", party.status)
            .options({{Residence::Domestic, "kraj"}, {Residence::Union, "unia"}, {Residence::Foreign, "zagranica"}})
            .editable_when(is_new_),
        consent_box("ch_zgoda", "zgoda - przetwarzanie", party.zgoda),
        consent_box("ch_zgoda_2", "zgoda - marketing", party.zgoda_2),
    };
}

/// A stored row may not have been asked, but a new one says yes or no.
ui::Check& PartyDetails::consent_box(const QString& name, const QString& caption, QString& consent) {
    // Whatever the box reports other than `YesNo::No` is stored as a yes, so the third state can
    // be shown for a stored row but a click does not write it back.
    return check(name, caption, consent, [&consent](const QString& next) { consent = yes_no(next != YesNo::No); })
        .three_state()
        .editable_when(is_new_);
}

/// Under the client's data, so that the name lines keep their width while a new client is typed; the telephone and
/// e-mail on a line of their own, so that an address of fifty capitals shows whole.
ui::Item PartyDetails::contact_fields() {
    Kontakty& contact = entry_.contact;
    return Group{
        "Osoba kontaktowa",
        Fields{
            {"Nazwisko", Row{field("pole_k_nazwisko", contact, &Kontakty::nazwisko).whole(), "Imię",
                             field("pole_k_imie", contact, &Kontakty::imie).whole(),
                             check("ch_prezes", "decydent", contact.prezes).values(YesNo::Yes, ""), Stretch()}},
            {"Telefon", Row{field("pole_k_tel", contact.komorka).width(20), "Adres email",
                            field("pole_k_email", contact, &Kontakty::e_mail).whole(), Stretch()}},
        },
    };
}

// `information_` has two writers: `show_party` puts the arrears and the row's own notes there, a
// lookup of the tax number puts the summary of the central entry. The yellow ground tells the user
// that he sees the second.
ui::Item PartyDetails::information_box() {
    // As tall as its summary, up to the nine lines of an entry known in two branches.
    return memo("pole_info", [this] { return information_; })
        .lines(5, true)
        .taller_for_its_text(9)
        .background([this] { return central_ ? ui::tint::soften(signal_colour::yellow) : ui::colours::usual; })
        .visible_when([this] { return kind_ == PartyKind::Client; });
}

ui::Item PartyDetails::entry_buttons() {
    // The button depends only on the buffer having a first line, so it can be pressed while
    // browsing too. The check of the mode keeps the row shown from being overwritten then.
    const auto take_buffer = [this] {
        if (editing()) entry_.take_buffer(ctx.glob_nazwa_);
    };
    return Row{
        button("bt_new", "załóż &nowego", [this] { add(); }).enabled_when([this] { return !is_new_(); }),
        button("bt_save", "&zapisz", list_.save).in_edit(),
        button("bt_buffer", "&Bufor", take_buffer)
            .enabled_when([this] { return !is_blank(ctx.glob_nazwa_[1]); })
            .tooltip([this] { return buffer_tip(); }),
    };
}

QString PartyDetails::buffer_tip() const {
    if (is_blank(ctx.glob_nazwa_[1])) return {};
    QString tip = "Aktualna zawartość bufora: \n\n";
    for (int line = 1; line <= ctx.glob_nazwa_.last; ++line) tip += ctx.glob_nazwa_[line] + "\n";
    return tip;
}

void PartyDetails::show_party(const Odbiorcy& party) {
    // A whole new entry is assigned, so a contact person typed for an earlier one does not pass to
    // this row.
    entry_ = {.party = party};
    // The status shown is worked out by `residence_of`, so it may differ from what the row itself
    // holds.
    entry_.party.status = residence_of(party);
    lacks_short_name_ = is_blank(party.nazwa);
    central_.reset();
    // The arrears are looked up for clients only, the one kind for which the information box is
    // visible.
    if (kind_ == PartyKind::Client) information_ = fun_zaleg(ctx, party.nip) + party.info;
    set_mode(ui::Mode::Browse);
}

// Call it after `show_party`, which would put the form back into browse mode. In correct mode the
// fields bound to `is_new_` stay closed, and the short name opens only if the row lacks one.
void PartyDetails::complete() {
    set_mode(ui::Mode::Correct);
    focus("pole_nip");
}

// `show_party` goes first to drop the central entry and the information of the previous row. It
// also sets browse mode, so the new mode has to be set after it.
void PartyDetails::add() {
    show_party({});
    entry_ = PartyEntry::blank();
    set_mode(ui::Mode::New);
    focus("pole_nazwa");
}

// Runs at each edit of the number. Both members are replaced together, also when nothing is found,
// so a hit disappears with its button as soon as the number no longer matches.
void PartyDetails::look_up_tax_number() {
    central_ = find_central_entry(ctx, entry_.party.nip);
    information_ = central_ ? central_entry_summary(*central_) : QString();
}

// Runs when the field is committed. A number that is too short is only reported and stays in the
// field, while one held by another party is cleared before the refusal is thrown. An empty number
// passes.
void PartyDetails::check_tax_number() {
    const QString typed = entry_.party.nip.trimmed();
    if (!editing() || typed.isEmpty()) return;
    if (typed.size() < shortest_tax_number) {
        ui::say("Jakiś marny ten NIP, popraw...", "Minimum 10 znaków");
        focus("pole_nazwa");
    } else if (const auto holder = tax_number_holder(ctx, kind_, typed, entry_.party.recno)) {
        entry_.party.nip.clear();
        throw Refusal("Wpisz inny NIP albo w ogóle się wycofaj...", "Taki NIP ma już kontrahent: " + str(holder->kod))
            .at("pole_nazwa");
    }
}

void PartyDetails::take_over() {
    // Needs a value in `central_`, which holds because the button is visible only while there is
    // one. The exchange empties it, so the button and the yellow ground go away whether or not the
    // take-over succeeds.
    const OdbCent central = *std::exchange(central_, std::nullopt);
    if (const auto holder = tax_number_holder(ctx, kind_, central.nip, entry_.party.recno)) {
        // Moving the list shows the holder through `show_party`, which ends the entry. The refusal
        // is thrown after that, so the user reads it with the registered party before him.
        list_.go_to(holder->kod);
        throw already_registered();
    }
    entry_.take_over(central);
    focus("pole_n1");
}

}  // namespace vuk::registers
