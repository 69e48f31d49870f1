// The order editor's pages of header fields: the reception, and the workshop's notes with the client's rating.
#include <algorithm>

#include "lib/parties.h"
#include "orders/forms/editor/order_editor.h"
#include "orders/forms/editor/side_dialogs.h"
#include "platform/base/text.h"
#include "platform/ui/theme.h"
#include "screens/registers.h"

namespace vuk::orders {

namespace {

using Options = std::vector<ui::Option>;

/// The place of "KOSZTORYS" among the types, and of "przelew" among the forms of payment.
constexpr int estimate_option = 5;
// Counted from 0 in the list given to "opc_frm": cash 0, card 1, transfer 2. If that list is
// reordered and this number is not, the wrong form of payment is switched off.
constexpr int transfer_option = 2;
/// A sales category's code, two blanks and its name at the 47 characters that it is stored in, in capitals, which take
/// more room than the average letter.
constexpr int sale_width = 62;

// The order of this list matters: estimate_option points at its sixth entry, counted from 0. A new
// type belongs after the estimate, or the constant has to move with it.
Options type_options(const Context& ctx) {
    return {{OrderType::Paid, ctx.pl_de("PŁATNE", "Zahlbar")},
            {OrderType::Quick, ctx.pl_de("SZYBKI SERWIS", "Schnellservice")},
            {OrderType::WarrantyG, ctx.pl_de("GWARANCYJNE - G", "Garantie - G")},
            {OrderType::WarrantyC, ctx.pl_de("GWARANCYJNE - C", "Garantie - C")},
            {OrderType::Internal, ctx.pl_de("BEZPŁATNE - wewnętrzne", "Kostenlos")},
            {OrderType::Estimate, ctx.pl_de("KOSZTORYS", "Kostenvoranschlag")}};
}

// No category is switched on or off by its place, so here the order decides only how the choices
// are shown.
Options category_options(const Context& ctx) {
    return {{OrderCategory::Inspection, ctx.pl_de("PRZEGLĄD", "Wartung")},
            {OrderCategory::Repair, ctx.pl_de("NAPRAWA", "Reparatur")},
            {OrderCategory::Complaint, ctx.pl_de("REKLAMACJA", "Reklamation")},
            {OrderCategory::Other, ctx.pl_de("INNE", "Andere")}};
}

/// The order's present station is listed while it is chosen, even when the user may not choose it: once he chooses
/// another, it is no longer offered.
Options station_options(const Context& ctx, int present) {
    std::vector<int> stations = offered_stations(ctx);
    // With stations 1 and 2 on offer and 4 on the order, the list is 1, 2, 4. Once the user picks
    // 2 and the list is made again, it is 1, 2. The count keeps an offered station from appearing
    // twice.
    if (std::ranges::count(stations, present) == 0) stations.push_back(present);
    Options options;
    // A station without a name is an option without a caption.
    for (const int station : stations) options.emplace_back(station, ctx.settings.vuk.vuk_n.value(station).trimmed());
    return options;
}

/// An order keeps a sales category that is no longer offered.
Options sales_category_options(const OrderDraft& draft) {
    Options options;
    // Code 12 is shown as "0012", two blanks and the name. At the full 47 characters of the name
    // that makes 53, which sale_width leaves room for even in capitals.
    for (const OfferedCategory& category : draft.categories())
        options.emplace_back(category.code, strzero(category.code, 4) + "  " + category.name);
    const int present = draft.header.kod_sp;
    // Only the offered categories bring a name with them, so the order's own category, when it is
    // not among them, is added last as a bare code. Without it the choice could not show what the
    // order holds.
    if (std::ranges::count(draft.categories(), present, &OfferedCategory::code) == 0)
        options.emplace_back(present, strzero(present, 4));
    return options;
}

// Each text becomes an option by itself, with no separate caption.
Options text_options(const QStringList& texts) { return Options(texts.begin(), texts.end()); }

/// An insurer typed at the stored width in capitals shows whole, and so does the longest name on offer.
int insurer_shown_width(const QStringList& names) {
    // A longest name of 20 characters gives a width of 26. One of 8 would give 14 and is raised to
    // 16, as is an empty list.
    qsizetype longest = 0;
    for (const QString& name : names) longest = std::max(longest, name.size());
    // The type is spelled out because 16 is an int and the length a qsizetype, and std::max does
    // not deduce one type from two.
    return static_cast<int>(std::max<qsizetype>(16, longest + 6));
}

/// An order stored without an hour shows the one that its save will keep.
auto shown_time(const QString& time) {
    // Only the display is filled in; the header keeps its blank hour. The reference is to the
    // caller's string, so it must be a header field that outlives the control, never a temporary.
    return [&time] { return time.trimmed().isEmpty() ? hour_not_given : time; };
}
// The partner of shown_time: a field that reads through a function is not bound to the string, so
// it needs a way to write back.
auto set_time(QString& time) {
    return [&time](const QString& typed) { time = typed; };
}

}  // namespace

// The contact group takes the larger share of the first row. In the second row the questions and
// the deposit do not grow, which leaves the spare width to the two memos.
ui::Item OrderEditor::reception_page() {
    return Column{
        Row{kind_group(), dates_group(), ui::grow(contact_group(), 2)},
        Row{ui::grow(questions_group(), 0), ui::grow(deposit_group(), 0),
            Group{ctx.pl_de("Uwagi klienta", "Kundenhinweise"), memo("pole_uwagi", header_.uwagi).lines(3),
                  ctx.pl_de("Stan pojazdu", "Fahrzeugzustand"), memo("pole_stan_poj", header_.stan_opis).lines(2)}},
    };
}

// The type decides prices and goes through the draft; the category and "Num.serw." are written
// straight into the header, and no list is rebuilt for them. The estimate is closed to an order
// that has had parts: rebuild_parts sets had_parts_ and does not clear it, so deleting the last
// part does not open the choice again.
ui::Item OrderEditor::kind_group() {
    // A click on the type already chosen takes the buyer's discounts again as well.
    const auto set_type = [this](const QString& type) {
        // The draft must know the type before the lists are rebuilt, as both are priced from its
        // terms.
        draft_.choose_type(type);
        rebuild_lists();
    };
    return Group{
        Row{Column{ctx.pl_de("Typ zlecenia:", "Auftragart"),
                   radios("opc_typ", header_.typ_zlec, set_type)
                       .options(type_options(ctx))
                       .vertical()
                       .option_enabled_when(estimate_option, [this] { return !had_parts_; })
                       .enabled_when([this] { return draft_.may_change_type(); })},
            Column{ctx.pl_de("Kategoria", "Kategorie"),
                   radios("opc_kat", header_.sub_zlec).options(category_options(ctx)).vertical(),
                   Row{"Num.serw.", field("pole_num_ser", header_.num_ser).width(3).range(0, 999)}}},
        // Captioned above, so that a station's name of forty capitals leaves the page within the screen.
        Column{"Serwis", choice("opc_ser", header_.serwis, [this](int station) { draft_.choose_station(station); })
                             .options_from([this] { return station_options(ctx, header_.serwis); })},
    };
}

// The order's own dates are bound directly to the header. The first registration, the next
// inspection and the service contract belong to the vehicle's card, which is only readable here,
// so each change to them goes through a method of the draft.
ui::Item OrderEditor::dates_group() {
    // The date fields keep reading this object after the method returns, so the draft's setters
    // have to change this very record for a typed date to be seen.
    const Main& card = draft_.card();
    // Shared by the tick and its end date, so that the two open and close together. The date is
    // only barred from editing.
    const auto contract_allowed = [this] { return draft_.may_have_service_contract(); };
    // Read once, so that the width is measured on the same names that are offered.
    const QStringList insurers = offered_insurers(ctx);
    return Group{
        ctx.pl_de("Terminy i obsługa", "Termine"),
        Fields{
            {ctx.pl_de("Data przyjęcia", "Abnahmedat."), field("pole_dp", header_.data_przyj), "godz.",
             field("pole_gp", shown_time(header_.godz_przyj), set_time(header_.godz_przyj)).time(),
             button("bt_czas", "C", [this] { draft_.stamp_dates(); })
                 .small()
                 .tooltip("wyczyść daty (zlecenie wstępne)")
                 .enabled_when([this] { return draft_.may_stamp_dates(); })},
            {ctx.pl_de("Termin wydania", "Anlieferzeit"), field("pole_dt", header_.termin), Item(),
             field("pole_gt", shown_time(header_.termin_g), set_time(header_.termin_g)).time()},
            {ctx.pl_de("dat.pierw.rej.", "Erst.anm."),
             field("pole_drj", card.dat_rej_pl, [this](Date date) { draft_.set_first_registration(date); })},
        },
        Row{ctx.pl_de("Termin badania technicznego - do dnia:", "Nachste technische Untersuchung bis"),
            field("pole_bad", card.nast_przeg, [this](Date date) { draft_.set_next_inspection(date); })},
        Row{check(
                "ch_um", ctx.pl_de("umowa serwisowa", "Servicevertrag"),
                [this] { return draft_.has_service_contract(); }, [this](bool on) { draft_.set_service_contract(on); })
                .enabled_when(contract_allowed),
            ctx.pl_de("do dnia:", "bis Datum"),
            field("pole_um_do", card.um_ser_dat, [this](Date date) { draft_.set_service_contract_end(date); })
                .editable_when(contract_allowed)},
        Row{check("ch_sz", ctx.pl_de("szkoda", "Shade"), header_.szkoda,
                  [this](const QString& claim) { draft_.set_damage_claim(is_yes(claim)); }),
            choice("cb_sz", header_.ubezp)
                .options(text_options(insurers))
                .editable()
                .shown_width(insurer_shown_width(insurers))
                .enabled_when([this] { return is_yes(header_.szkoda); }),
            check("ch_dtr", "form.DRT", header_.dtr)
                .enabled_when([this] { return draft_.may_have_dtr(); })
                .on_change([this] {
                    // Only setting the tick opens the form; clearing it opens nothing. The form is
                    // handed the draft itself and not a copy.
                    if (is_yes(header_.dtr)) dtr(ctx, draft_);
                })},
        Row{check("ch_ap", ctx.pl_de("aktywne przyjęcie", "Aktiveabnahme"), header_.aktyw_prz).three_state(),
            ctx.pl_de("Mistrz", "Meister"),
            field("pole_mistrz", header_, &Zlecenia::mistrz)
                .picker("Command5",
                        [this] {
                            // Closing the register without a choice puts in the code of an empty
                            // ChosenParty, so the former entry does not stay. The pickers of the
                            // rate and of the price kind behave otherwise and keep the present
                            // value.
                            header_.mistrz =
                                screens::get_kli(ctx, PartyKind::Employee).value_or(screens::ChosenParty()).kod;
                        })},
    };
}

// The third state lets an answer that was never given stay apart from a refusal. The string is
// bound by reference and has to be a field of the header.
ui::Check& OrderEditor::consent(const QString& name, const QString& caption, QString& answer) {
    return check(name, caption, answer).three_state();
}

// The person, the telephone and the email are const here, so they change only through pick_contact
// and stay together as one person's data. The consents below them are ticked by hand, straight
// into the header.
ui::Item OrderEditor::contact_group() {
    return Group{
        Fields{
            {ctx.pl_de("Kontakt", "Kontakte"),
             Row{field("pole_osoba", std::as_const(header_.osoba)).shown_width(24).stretch(),
                 button("Command4", "?", [this] { pick_contact(); }).small().tooltip("dane osoby do kontaktów")}},
            {"Telefon", field("pole_tel_osoba", std::as_const(header_.tel_osoba)).shown_width(24).stretch()},
            {"Adres email", field("pole_em_osoba", std::as_const(header_.em_osoba)).shown_width(30).stretch()},
        },
        Fields{
            {consent("ch_zg1", ctx.pl_de("A - przetwarzanie", "Zustimmung - Verarbeitung"), header_.zgoda_a)},
            {consent("ch_zg2", ctx.pl_de("B - marketing wewnętrzny", "Zustimmung - Marketing"), header_.zgoda_b),
             consent("ch_zg3", "C - marketing zewnętrzny", header_.zgoda_c)},
        },
        "Zaakceptowane formy kontaktu",
        Row{consent("ch_T", "telefon", header_.zgoda_t), consent("ch_S", "SMS", header_.zgoda_s),
            consent("ch_E", "email", header_.zgoda_e), consent("ch_P", "przeyłka  pocztowa", header_.zgoda_p)},
        Row{ctx.pl_de("Klient czeka", "Kunde wartet"), question("opc_czek", header_.kl_czeka), Stretch(),
            ctx.pl_de("Transport klienta", "Kundentransport"), question("opc_trn", header_.transp_kl)},
        // The sales category stands here, where its code and its name at their full widths have room.
        Fields{{"Sprzedaż", choice("pole_kats", header_.kod_sp)
                                .options_from([this] { return sales_category_options(draft_); })
                                .shown_width(sale_width)}},
    };
}

void OrderEditor::pick_contact() {
    const OrderBuyer& buyer = draft_.buyer();
    // Contacts are looked up under the buyer's code, and neither of these two codes will do for
    // that. The refusal is thrown before the register opens, so the order is left untouched.
    if (buyer.code == ClientCode::None || buyer.code == ClientCode::OneOffShort)
        throw Refusal("Najpierw wskaż kontrahenta, dopiero potem osobę do kontaktów...", "Nic z tego...", 4s);
    // The register is asked for the contacts of this buyer. Closing it without a choice keeps the
    // contact that the order already has.
    if (const auto chosen = screens::get_ktnt(ctx, PartyKind::Client, buyer.code, buyer.description()))
        draft_.choose_contact(chosen->person);
}

// The header stores the YesNo values, not the captions, so the language of the screen has no
// effect on what is saved. No answer is preset here.
ui::Radios& OrderEditor::question(const QString& name, QString& answer) {
    return radios(name, answer).options({{YesNo::Yes, ctx.pl_de("TAK", "Ja")}, {YesNo::No, ctx.pl_de("NIE", "Nein")}});
}

/// Most of the questions are asked only once, when the vehicle is taken in. Their captions `l1` to `l12` go with them.
ui::Item OrderEditor::questions_group() {
    // Used twice: after the estimate as the caption "l6", which can be hidden, and after the
    // highest increase as plain text, which stays.
    const QString currency = ctx.pl_de("zł", "EUR");
    // One condition for the captions and for their answers; were they to differ, an answer could
    // stand without its question.
    const ui::Predicate is_new = while_new();
    const auto caption = [this](const QString& name, const QString& text) { return question_caption(name, text); };
    // These rows vanish together, so the box around them is hidden as a whole. The fuel is kept as
    // a number of per cent, 50 for "50 %", and the transfer stays closed until the draft allows
    // it.
    const Item asked_once = Fields{
        {caption("l1", ctx.pl_de("Ilość paliwa", "Kraftostoff")),
         radios("opc_pal", header_.paliwo)
             .options({{0, ctx.pl_de("brak", "null")}, {25, "25 %"}, {50, "50 %"}, {75, "75 %"}, {100, "100 %"}})},
        {caption("l7", ctx.pl_de("Planowana forma płatności", "Bezahlung")),
         radios("opc_frm", header_.plan_form)
             .options({{PaymentForm::Cash, ctx.pl_de("gotówka", "Bargeld")},
                       {PaymentForm::Card, ctx.pl_de("karta płatnicza", "Zahlungskarte")},
                       {PaymentForm::Transfer, ctx.pl_de("przelew", "Ueberweisung")}})
             .option_enabled_when(transfer_option, [this] { return draft_.may_pay_by_transfer(); })},
        {caption("l8", ctx.pl_de("Planowana forma dokumentu", "Zahlunggescheinigung")),
         radios("opc_fak", header_.plan_dok)
             .options({{DocumentKind::Invoice, ctx.pl_de("faktura ", "Rechnung")},
                       {DocumentKind::Receipt, ctx.pl_de("paragon imienny", "Kassenzettel")}})},
    };
    // This block cannot be hidden as a whole, because the two amounts remain after the reception.
    // Each question therefore carries the condition itself, and its caption does the same through
    // question_caption.
    const Item wishes = Fields{
        {caption("l2", ctx.pl_de("Części wymontowane pozostawić dla klienta", "Ausgetauschten Teile zurucklegen")),
         question("opc_cz", header_.old_parts).visible_when(is_new)},
        {caption("l3", ctx.pl_de("Zgoda na wykonanie jazdy próbnej", "Probefahrtzustimmung")),
         question("opc_jp", header_.jazd_pr).visible_when(is_new)},
        {caption("l4", ctx.pl_de("Zgoda na kontakt telefoniczny po naprawie", "Rucksprahe nach Reparatur erlaubt")),
         question("opc_tel", header_.tel_po).visible_when(is_new)},
        // The estimate stays in sight once the vehicle has been taken in, though its caption and unit go.
        {caption("l5", ctx.pl_de("Szacunkowy koszt naprawy brutto", "Geschatzte Reparaturkosten")),
         field("pole_koszt", header_.koszt_nap).width(9, 2), caption("l6", currency)},
        {ctx.pl_de("Maks.kwota podwyższenia dodatk.usterek", "Kosten Erhohung bis"),
         field("pole_dkoszt", header_.koszt_dmax).width(9, 2), currency},
    };
    // The questions that go come first and the block that partly stays comes second.
    return Group{box(asked_once).visible_when(is_new), wishes};
}

// A caption given as bare text cannot be hidden, so it is made a label with a name and a
// condition. The colour is set to match the captions around it.
ui::Item OrderEditor::question_caption(const QString& name, const QString& text) {
    return label(name, text).colour(ui::colours::label).visible_when(while_new());
}

// The insurance policy is the exception: its caption is bare text and its answer has no condition,
// so that row remains when the rest of the deposit is hidden.
ui::Item OrderEditor::deposit_group() {
    const ui::Predicate is_new = while_new();
    const auto caption = [this](const QString& name, const QString& text) { return question_caption(name, text); };
    // The heading "l9" is made directly and not through question_caption, as it does not take the
    // captions' colour, but it follows the same condition.
    return Group{
        label("l9", ctx.pl_de("Wraz z pojazdem pozostawiono", "Fahrzeugdokumente")).visible_when(is_new),
        Fields{
            {caption("l11", ctx.pl_de("Dowód rejestracyjny", "Zulassungsbesheinigung")),
             question("opc_dr", header_.depo_dr).visible_when(is_new)},
            {caption("l12", ctx.pl_de("Książkę przeglądów", "Checkheft")),
             question("opc_kg", header_.depo_kg).visible_when(is_new)},
            {ctx.pl_de("Polisę OC", "Kascoversicherung"), question("opc_oc", header_.depo_oc)},
        },
        caption("l10", "pozostawiono również"),
        memo("pole_depozyt", header_.depozyt).lines(3).visible_when(is_new),
    };
}

// The notes are typed into the header, while the trace beside them is const and only displayed.
// Its text is renewed by rebuild_trace, which the labour and parts commands call, and its box
// appears once the order is stored.
ui::Item OrderEditor::notes_page() {
    return Row{
        Column{
            Group{ctx.pl_de("Diagnoza serwisu / dyspozycje dla warsztatu", "Diagnose"),
                  memo("pole_diagnoza", header_.diagnoza).lines(6)},
            Row{Group{ctx.pl_de("Zalecenia", "Verordnen"),
                      memo("pole_info", header_.info).lines(5).taller_while_focused(10)},
                Group{ctx.pl_de("Usterki - odmowa klienta", "Fehler - Ablehnung"),
                      memo("pole_uste", header_.uste).lines(5).taller_while_focused(10)}},
            rating_group(),
        },
        box(Group{label("lab_trace", "Zegar czasu rzeczywistego").colour([this] {
                      // Asked through a function, so the heading can turn red or back while the
                      // page is open, as tracing_ changes.
                      return tracing_ ? ui::colours::red : ui::colours::usual;
                  }),
                  memo("pole_trace", std::as_const(trace_.text))})
            .visible_when(once_stored()),
    };
}

// The list of reasons and the comment field are bound to the same lev_opis. Choosing a reason
// therefore replaces the comment already typed, and the text can then be refined in the field;
// there is no separate record of which reason was picked.
ui::Item OrderEditor::rating_group() {
    // The rating is stored as the digit alone: "5-b.zadowolony" is only the caption of "5".
    return Group{Fields{
        {"Ocena", radios("opc_ocena", header_.lev)
                      .options({{"1", "1-"}, {"2", "2-"}, {"3", "3-"}, {"4", "4-"}, {"5", "5-b.zadowolony"}})},
        {"Powód niezadowolenia",
         choice("cb_koment", header_.lev_opis).options(text_options(dissatisfaction_reasons(ctx)))},
        {"Komentarz", field("pole_koment", header_, &Zlecenia::lev_opis).whole().stretch()},
    }};
}

}  // namespace vuk::orders
