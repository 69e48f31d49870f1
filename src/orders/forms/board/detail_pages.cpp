// What stands on each of the board's detail pages.
#include "orders/forms/board/board_colours.h"
#include "orders/forms/board/detail_pane.h"
#include "orders/rules/board/handling.h"
#include "platform/base/text.h"
#include "screens/hox.h"

namespace vuk::orders::board {

namespace {

using Z = Zlecenia;

/// "2026.03.14 09:05"
constexpr int moment_width = 16;
// A contact person of the column's 50 characters typed in capitals, which are wider than the letters of a sentence.
constexpr int person_shown_width = 60;
// The sums of labour and of parts; a larger one is shown whole, wider.
constexpr int sum_width = 10;

// Names the step that a press of bt_czas would take. press_handling asks next_step again when
// pressed, so caption and action follow the same rule. Steps other than Start and Stop share the
// last caption, among them Restore, which asks for confirmation first.
QString handling_caption(const Zlecenia& order) {
    switch (next_step(order)) {
        case HandlingStep::Start: return "start obs.";
        case HandlingStep::Stop: return "stop obs.";
        default: return "przywróć do obsługi";
    }
}

// Decides both the caption and the enabling of bt_jest. When an arrival date is stored and
// change_order has reread the order, this turns false: the button then shows the date and can't be
// pressed again.
bool awaits_client(const Zlecenia& order) { return is_open(order) && order.data_przyj.empty(); }

}  // namespace

// The constructor builds the page before an order has been shown. What depends on the order
// therefore stands in lambdas that call order() when asked, not in values taken here.
ui::Item DetailPane::general_page() {
    const auto handled = [this] { return may_handle(ctx.user, order()); };
    const auto arrival = [this] {
        return awaits_client(order()) ? QString("klient przyjechał") : "przyjazd - " + order().data_przyj.text();
    };
    // bt_jest and bt_czas write through change_order, which rereads the order and drops unsaved
    // typing; bt_zam_cz does so unless the requisitions were already open. The ch_rekl answer
    // waits in typed_.order.kontr_jako until bt_czas is pressed, and press_handling hands it to
    // take_step before the reread replaces typed_.
    return Column{
        heading(),
        vehicle_group(),
        people_group(),
        times_group(),
        Row{button("bt_jest", arrival, [this] { change_order([this] { record_arrival(ctx, order()); }); })
                .enabled_when([this] { return awaits_client(order()); }),
            button("bt_zam_cz", "Zam.części",
                   [this] {
                       // Open requisitions keep the order they show: the button only takes the user there.
                       if (!screens::zam_cz_bring_forward(ctx)) change_order([this] { request_parts(); });
                   })
                .enabled_when(handled),
            Stretch(),
            check("ch_rekl", "brak zastrzeżeń", typed_.order.kontr_jako)
                .values(QualityCheck::Passed, QualityCheck::Objections)
                .three_state()
                .visible_when([this] { return is_open(order()) && next_step(order()) == HandlingStep::Stop; }),
            button(
                "bt_czas", [this] { return handling_caption(order()); },
                [this] { change_order([this] { press_handling(); }); })
                .primary()
                .enabled_when(handled)},
    };
}

ui::Item DetailPane::heading() {
    // Number 0 stands for no order: the type is then empty and the date reads "---". The labels
    // capture this lambda by copy, since the local one is gone when heading() returns.
    const auto shown = [this] { return order().zlecenie != 0; };
    return Row{
        label("lab_zlec", [this] { return order().zlecenie; }).font(17, true),
        label("lab_typ", [=, this] { return shown() ? type_caption(order()) : QString(); }).bold(),
        "z dnia",
        label("lab_data", [=, this] { return shown() ? order().data.text() : QString("---"); }),
        label("lab_main", [this] { return details_.main_order; }).colour(ui::colours::accent).elided(),
        label("lab_czesci", [this] { return QString(details_.parts_in_order ? "części ok" : ""); })
            .bold()
            .colour(ui::colours::green),
    };
}

ui::Item DetailPane::vehicle_group() {
    // Refers to the member details_.card, so the labels may keep it after this method returns.
    // show_details assigns into the same object, and the labels then read the new vehicle; a
    // reference to a local copy would dangle.
    const Main& card = details_.card;
    // Governs pole_przeg, pole_licznik and pole_mth together, as bt_licznik opens and saves them
    // as one group. pole_przeg is bound to typed_.nast_przeg, outside the typed order record.
    const ui::Predicate open = unlocked(EditGroup::Odometer);
    return Group{Fields{
        {"Pojazd", Row{label("lab_poj", [this] { return order().pozycja; }),
                       label("lab_model", [&card] { return vehicle_name(card); }).bold().wrapped(),
                       label("lab_loj", [this] { return details_.loyalty; }).colour(ui::colours::accent),
                       label("lab_komis", [this] { return details_.vehicle_papers; })}},
        {"Nr.rej.", Row{label("lab_rej", [&card] { return card.nr_rej_pl; }).bold().width(9), "Nr.VIN",
                        label("lab_vin", [&card] { return card.nr_nadwoz; }).elided()}},
        {"Dat.p.rej.", Row{label("lab_drej", [&card] { return card.dat_rej_pl; }).width(9), "Termin przegl.rejestrac.",
                           field("pole_przeg", typed_.nast_przeg).editable_when(open)}},
        {"Licznik", Row{field("pole_licznik", typed_.order, &Z::licznik).editable_when(open).unit("km"),
                        field("pole_mth", typed_.order, &Z::moto_godz).editable_when(open).unit("mth").on_leave([this] {
                            focus("bt_licznik");
                        }),
                        Stretch(), edit_button("bt_licznik", EditGroup::Odometer, "pole_licznik")}},
    }};
}

ui::Item DetailPane::people_group() {
    // pole_osoba and pole_tel are bound to the same members of typed_.order as pole_osoba2 and
    // pole_tel2 of time_page, so both pairs hold one text. They open separately, though: this pair
    // follows VisitContact, the other OrderContact, and save_group is told which group is being
    // saved.
    const ui::Predicate open = unlocked(EditGroup::VisitContact);
    return Group{Fields{
        {Column{"Nabywca",
                Row{label("lab_nab", [this] { return order().nabywca; }),
                    label("lab_vip", [this] { return details_.buyer_mark; }).bold().colour(ui::colours::red)}},
         label("lab_nabywca", [this] { return details_.buyer; }).breaks_long_words()},
        {"Doradca", Row{label("lab_dor", [this] { return order().mechanik; }),
                        label("lab_doradca", [this] { return details_.adviser; }).wrapped()}},
        {"kategoria", label("lab_kat", [this] { return details_.category; }).wrapped()},
        {"Osoba do kontaktów", field("pole_osoba", typed_.order, &Z::osoba)
                                   .shown_width(person_shown_width)
                                   .whole()
                                   .stretch()
                                   .editable_when(open)},
        {"Telefon kontaktowy",
         Row{field("pole_tel", typed_.order, &Z::tel_osoba).whole().editable_when(open).on_leave([this] {
                 focus("bt_osoba");
             }),
             Stretch(), edit_button("bt_osoba", EditGroup::VisitContact, "pole_osoba")}},
    }};
}

ui::Item DetailPane::times_group() {
    // Serves arrival, start and release through pointers to the date and hour members. The inner
    // lambda copies both pointers because it runs after this call has ended. It works its text out
    // from the stored order; the stop moment, which can be corrected, is bound to typed_stop_
    // instead.
    const auto moment = [this](const QString& name, Date Z::*day, QString Z::*hour) -> Item {
        return field(name, [=, this] { return dashed_moment_text(order().*day, order().*hour); })
            .width(moment_width)
            .shown_width(13);
    };
    // The stop field belongs to no EditGroup. A right click unlocks it for those whom
    // may_correct_stop admits and does nothing for others; leave_stop_field then parses and writes
    // the text when the field is left.
    const auto correct = [this] {
        if (may_correct_stop(ctx)) unlock("pole_stop");
    };
    return Group{Fields{
        {"Przyjęto do serwisu:", moment("pole_przyj", &Z::data_przyj, &Z::godz_przyj), "termin",
         label("lab_termin", [this] { return details_.deadline.text; }).bold().colour([this] {
             return colour_if(details_.deadline.urgent, ui::colours::red);
         })},
        {"Obsługa: początek:", moment("pole_start", &Z::data_start, &Z::godz_start), "kon.",
         field("pole_stop", typed_stop_)
             .width(moment_width)
             .shown_width(13)
             .locked()
             .on_right_click(correct)
             .on_leave([this] { leave_stop_field(); })},
        {"Czas obsługi",
         Row{field("pole_czas", std::as_const(details_.handling_hours)).width(6, 1).unit("rbg."), Stretch(),
             label("lab_num_ser", [this] { return order().num_ser; })
                 .tooltip("Numer serwisowy")
                 .bold()
                 .visible_when([this] { return order().num_ser != 0; })},
         "wyd.", moment("pole_wyd", &Z::data_wydan, &Z::godz_wydan)},
    }};
}

ui::Item DetailPane::remarks_page() {
    const ui::Predicate open = unlocked(EditGroup::Remarks);
    // Needs both the open group and the user's right, so someone may open the remarks and still
    // find pole_uwagi and pole_stan locked. bt_uwagi therefore puts the focus on pole_diag, which
    // is editable whenever the group is open.
    const ui::Predicate open_to_few = [this, open] { return open() && may_correct_clients_remarks(ctx.user); };
    const auto text = [this](const char* caption, const QString& name, QString Z::*member,
                             const ui::Predicate& editable) -> Item {
        return Column{caption, memo(name, typed_.order, member).lines(2).editable_when(editable)};
    };
    return Column{
        text("Uwagi klienta", "pole_uwagi", &Z::uwagi, open_to_few),
        text("Stan pojazdu", "pole_stan", &Z::stan_opis, open_to_few),
        text("Diagnoza serwisu", "pole_diag", &Z::diagnoza, open),
        text("Zalecenia", "pole_zalec", &Z::info, open),
        text("Usterki - odmowa klienta", "pole_uste", &Z::uste, open),
        Buttons{edit_button("bt_uwagi", EditGroup::Remarks, "pole_diag")},
    };
}

ui::Item DetailPane::reception_page() {
    const ui::Predicate open = unlocked(EditGroup::Reception);
    // The three helpers here may capture by reference because they run only while the page is
    // being built. A lambda that a control keeps for later must not capture this method's locals
    // that way. The type of `member` is deduced, as the options range from plain numbers to named
    // constants.
    const auto one_of = [&](const QString& name, auto member, std::vector<ui::Option> options) -> Item {
        return radios(name, typed_.order, member).options(std::move(options)).editable_when(open);
    };
    const auto answer = [&](const QString& name, QString Z::*member) {
        return one_of(name, member, {{YesNo::Yes, "TAK"}, {YesNo::No, "NIE"}});
    };
    // The top of the range, 999999.99, fills the 9 typed characters exactly. A stored 1234567.89
    // needs 10, hence the wider shown width. Thousands separators would need places beyond these
    // counts, so grouping is off.
    const auto amount = [&](const QString& name, Decimal Z::*member) -> Item {
        // A stored seven-digit amount is shown whole, though only six are typed.
        return field(name, typed_.order, member)
            .width(9, 2)
            .shown_width(10)
            .range(0, 999999.99_d)
            .ungrouped()
            .editable_when(open)
            .unit("zł");
    };
    return Column{
        Fields{
            {"Ilość paliwa",
             one_of("op_paliwo", &Z::paliwo, {{0, "brak"}, {25, "25 %"}, {50, "50 %"}, {75, "75 %"}, {100, "100 %"}})},
            {"Plan.dokument",
             one_of("op_dok", &Z::plan_dok,
                    {{DocumentKind::Invoice, "faktura VAT"}, {DocumentKind::Receipt, "paragon imienny"}})},
            {"Plan.płatność", one_of("op_plat", &Z::plan_form,
                                     {{PaymentForm::Cash, "gotówka"},
                                      {PaymentForm::Card, "karta płatnicza"},
                                      {PaymentForm::Transfer, "przelew"}})},
        },
        Group{Fields{
            {"Części wymontowane pozostawić dla klienta", answer("op_czesci", &Z::old_parts)},
            {"Zgoda na wykonanie jazdy próbnej", answer("op_jazda", &Z::jazd_pr)},
            {"Zgoda na kontakt telefoniczny po naprawie", answer("op_tel", &Z::tel_po)},
            {"Klient czeka w serwisie na zakończenie:", answer("op_czeka", &Z::kl_czeka)},
            {"Zaproponowano transport", answer("op_transp", &Z::transp_kl)},
            {"Szacunkowy koszt naprawy brutto", amount("pole_koszt", &Z::koszt_nap)},
            {"Nieprzewidziane usterki do kwoty:", amount("pole_dmax", &Z::koszt_dmax)},
        }},
        Group{"Wraz z pojazdem pozostawiono",
              Row{Fields{
                      {"Dowód rejestracyjny", answer("op_dr", &Z::depo_dr)},
                      {"Książkę przeglądów", answer("op_kg", &Z::depo_kg)},
                      {"Polisę OC", answer("op_oc", &Z::depo_oc)},
                  },
                  memo("pole_depozyt", typed_.order, &Z::depozyt).lines(3).editable_when(open)}},
        Buttons{edit_button("bt_info", EditGroup::Reception, "pole_koszt")},
    };
}

ui::Item DetailPane::lines_page() {
    // `name` gives the three controls their names, such as lab_usl, lab_suma_usl and pole_usl. The
    // sum's label keeps a reference, so pass a member like details_.labour_sum, never a temporary.
    // A sum whose text is 125.50 has 6 characters and gets 4 blanks in front.
    const auto lines = [this](const QString& name, ui::Text title, const QString& text, const Decimal& sum) -> Item {
        return Column{
            Row{label("lab_" + name, std::move(title)).bold(), Stretch(),
                label("lab_suma_" + name, [&sum] { return sum.text(2).rightJustified(sum_width) + " zł"; }).bold()},
            memo("pole_" + name, text).lines(4)};
    };
    // Without an order the text is empty; with one, parts_in_order picks the sentence. The same
    // flag picks the label's green or red below, so change both places together or the colour will
    // contradict the words.
    const auto reservations = [this]() -> QString {
        if (order().zlecenie == 0) return {};
        return details_.parts_in_order ? "pełne rezerwacje lub już wystawiono RW na części"
                                       : "brak rezerwacji na części zadysponowane do zlecenia";
    };
    // The material card opens through change_order, so the lines and sums above are reread
    // afterwards.
    return Column{
        lines("usl", pl_de("Usługi i materiały pomocnicze", "Dienste"), details_.labour, details_.labour_sum),
        lines("cz", pl_de("Części pobrane z magazynu", "Teile"), details_.parts, details_.parts_sum),
        Row{label("lab_rez", reservations).wrapped().colour([this] {
                return details_.parts_in_order ? ui::colours::green : ui::colours::red;
            }),
            button("bt_kart", pl_de("Karta materiałowa", "Werkstoffkarte"),
                   [this] { change_order([this] { open_material_card(); }); })
                .enabled_when([this] { return order().zlecenie != 0 && order().pozycja != 0; })},
    };
}

ui::Item DetailPane::time_page() {
    // The delay and the contact have groups and buttons of their own. If both are open, saving one
    // keeps what was typed in the other, as save() puts typed_ back after its reread.
    const ui::Predicate contact_open = unlocked(EditGroup::OrderContact);
    // Looks at typed_, not at order(), so the field turns large and red for a non-zero delay that
    // is typed but not yet saved, and 0 brings the usual look back.
    const auto delayed = [this] { return !typed_.order.opoznienie.is_zero(); };
    return Column{
        Row{label("lab_zegar", "Zapisy z zegara rzeczywistego czasu pracy").bold(), Stretch(),
            field("pole_rbg", std::as_const(details_.clock_hours)).width(6, 1).unit("rbg")},
        memo("pole_zegar", std::as_const(details_.clock_records)).lines(6),
        Group{"Planowane opóźnienie zakończenia zlecenia",
              Row{field("pole_opoz", typed_.order.opoznienie)
                      .width(5)
                      .shown_width(7)
                      .range(0, 99999)
                      .font_when(delayed, 17, true)
                      .colour([delayed] { return colour_if(delayed(), ui::colours::red); })
                      .editable_when(unlocked(EditGroup::Delay))
                      .unit("min")
                      .on_leave([this] { focus("bt_opoz"); }),
                  Stretch(), edit_button("bt_opoz", EditGroup::Delay, "pole_opoz")}},
        Group{"Osoba do kontaktów",
              Fields{
                  {"Imię i nazwisko", field("pole_osoba2", typed_.order, &Z::osoba)
                                          .shown_width(person_shown_width)
                                          .whole()
                                          .stretch()
                                          .editable_when(contact_open)},
                  {"Telefon", Row{field("pole_tel2", typed_.order, &Z::tel_osoba).whole().editable_when(contact_open),
                                  Stretch(), edit_button("bt_osoba2", EditGroup::OrderContact, "pole_osoba2")}},
              }},
    };
}

}  // namespace vuk::orders::board
