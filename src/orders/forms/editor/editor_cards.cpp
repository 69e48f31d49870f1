// The four cards at the top of the order editor: the order, the vehicle, the buyer and the prices.
#include "lib/vehicle_cards.h"
#include "orders/forms/editor/order_editor.h"
#include "orders/rules/editor/photos.h"
#include "platform/base/text.h"
#include "platform/ui/theme.h"
#include "screens/crm.h"
#include "screens/hox.h"
#include "screens/registers.h"
#include "screens/vehicles.h"

namespace vuk::orders {

namespace {

namespace colours = ui::colours;

// The background of a button that has something behind it: photos, the marks that came with the
// order, or buyer's tasks that are not overdue.
constexpr QColor green_button{0xb9, 0xe4, 0xc3};
// The background that asks for attention: campaigns not settled on the vehicle's card, overdue
// tasks on the buyer's.
constexpr QColor red_button{0xf6, 0xb8, 0xb2};
/// How far the campaign button grows on every side at each beat of its pulse.
constexpr int campaign_pulse = 2;
// The width of both reading fields. Their range ends at highest_reading, so a change to one of the
// two has to be matched in the other.
constexpr int reading_digits = 7;

}  // namespace

// Two kinds of value meet here. What is handed over as a function, such as the number and the
// type, is read from header_ whenever the control asks; what is worked out in the locals below is
// fixed for as long as the card stands.
ui::Item OrderEditor::order_card() {
    // Kept by value, so the documents button of an order opened as new stays off even after its
    // first save.
    const bool existing = !draft_.opened_as_new();
    // Counted once. The caption, the colour and the state of the photos button rest on this one
    // number, so photos added later show only when the card is built again.
    const int photos = photo_count(header_);
    // Its colour tells of the marks that the order came with.
    const bool marked = !is_blank(header_.akc_mark);
    // An order opened again with 3 photos reads "Zdjęcia - 3"; a new one shows the word alone.
    const QString photos_caption = existing ? "Zdjęcia - " + str(photos) : ctx.pl_de("zdjęcia", "Fotos");
    return Group{
        Row{label("", ctx.pl_de("Zlecenie", "Auftrag")).bold().colour(colours::accent),
            label("lab_zlec", [this] { return header_.zlecenie; }).font(16, true).colour([this] {
                // Asked of the draft each time, unlike `existing` above, so the number of a new
                // order loses its red once the order is stored.
                return draft_.is_stored() ? colours::text : colours::red;
            }),
            label("lab_typ", [this] { return header_.typ_zlec; }).bold(),
            label("lab_kat", [this] { return header_.sub_zlec; }).bold(), Stretch(),
            ctx.pl_de("Serwis nr:", "Servicenum."), label("lab_ser", [this] { return header_.serwis; }).bold()},
        Row{label("lab_typ_opis", [this] { return order_type_description(header_.typ_zlec); }), Stretch(),
            label("lab_um", [this] { return draft_.has_service_contract() ? "um.ser." : ""; }).colour(colours::green),
            label(
                "lab_loj",
                [this] { return draft_.in_loyalty_programme() ? "pr.loj.-" + str(draft_.loyalty_year()) : QString(); })
                .colour(colours::green),
            loyalty_options_button()},
        // The readings take the seven digits that the order stores: an eighth would be lost at the save.
        Row{ctx.pl_de("Przebieg", "Km.zahl"),
            field("pole_licz", header_.licznik).width(reading_digits).range(0, highest_reading).unit("km"),
            field("pole_mth", header_.moto_godz).width(reading_digits).range(0, highest_reading).unit("mth")},
        Row{ctx.pl_de("Num.zamówienia", "Bestellungnummer"),
            field("pole_kod_zlec", header_, &Zlecenia::num_zam).shown_width(20).stretch()},
        Row{button("bt_dok", ctx.pl_de("dokumenty", "Dokumente"),
                   [this] { screens::poj_doks(ctx, "Z", header_.zlecenie); })
                .small()
                .enabled_when([=] { return existing; }),
            button("bt_zdj", photos_caption, [this] { screens::pok_pic_zl(ctx, header_.zlecenie); })
                .small()
                .enabled_when([=] { return photos > 0; })
                .background([=] { return photos > 0 ? green_button : colours::usual; }),
            Stretch(), "marketing.", button("bt_akm", "?", [this] { open_marketing(); }).small().background([=] {
                return marked ? green_button : colours::usual;
            })},
    };
}

// The vehicle's particulars are shown here and not typed: each field gets a const value or a
// function without a setter. The registration and the VIN come from the order's header, the model
// code and the engine number from the vehicle's own card, so the two sources must not be swapped.
ui::Item OrderEditor::vehicle_card() {
    // The functions below keep this reference after the method has returned. It therefore has to
    // be the draft's own record, living as long as the controls do; a local copy would leave them
    // reading a dead object.
    const Main& card = draft_.card();
    return Group{
        Row{label("", ctx.pl_de("Pojazd", "Fahrzeug")).bold().colour(colours::accent),
            field("pole_pozycja", std::as_const(header_.pozycja)),
            // A make, model and version at their full width take a second line.
            memo("pole_opis", [&card] { return vehicle_description(card); })
                .lines(1, true)
                .wrapped_at_blanks()
                .taller_for_its_text(3)},
        Fields{
            {"Numer rejestracyjny", field("pole_nrj", [this] { return header_.nr_rej_pl.toUpper(); }).width(15).bold(),
             "Kod modelu", field("pole_model", [&card] { return card.model_typ.toUpper(); }).width(6)},
            {"Nr.VIN", field("pole_vin", [this] { return header_.nr_nadwoz.toUpper(); }).width(20)},
            {ctx.pl_de("Nr.siln.", "Mot.num."),
             field("pole_sil", [&card] { return card.nr_silnika.toUpper(); }).width(20)},
        },
        Row{button("bt_hst", ctx.pl_de("Historia zleceń", "Auftraggeschichte"), [this] { show_history(false); })
                .small()
                .tooltip("prawy klawisz - tylko części")
                .on_right_click([this] { show_history(true); })
                .enabled_when([this] { return has_history_; }),
            check("ch_zl", "zł", history_with_amounts_).tooltip("historia z kwotami"),
            button("bt_ter", ctx.pl_de("terminy", "Termine"), [this] { show_vehicle_dates(); })
                .small()
                .enabled_when([this] { return header_.pozycja != 0; }),
            Stretch(), "Akcje serwisowe", campaigns_button()},
    };
}

/// It is red and pulses while the vehicle has campaigns that are not settled.
ui::Button& OrderEditor::campaigns_button() {
    // With 5 campaigns of which 2 are not settled this gives "5 / 2"; without campaigns it gives
    // "brak".
    const QString caption = campaigns_.all == 0 ? "brak" : str(campaigns_.all) + " / " + str(campaigns_.unsettled);
    ui::Button& campaigns = button("bt_aks", caption, [this] { screens::pok_aks(ctx, header_.nr_nadwoz); });
    // Decided once, while the button is made: a vehicle with nothing unsettled gets neither the
    // colour nor a timer.
    if (campaigns_.unsettled > 0) {
        campaigns.background([] { return red_button; }).grown_when([this] { return campaigns_grown_; }, campaign_pulse);
        // Each tick only flips the flag that grown_when reads, so a full beat, out and back, takes
        // 800 ms.
        every(400ms, [this] { campaigns_grown_ = !campaigns_grown_; });
    }
    // Settled campaigns can still be looked up: with 3 in all and 0 unsettled the button is plain
    // but can be pressed.
    return campaigns.small().enabled_when([this] { return campaigns_.all > 0; });
}

// The buttons ask for different things: the receivables need the client's record, while the
// documents and the CRM are content with a code.
ui::Item OrderEditor::buyer_card() {
    // Held by reference so that the controls show the new buyer after pick_buyer. This works only
    // while the draft changes this same object in place.
    const OrderBuyer& buyer = draft_.buyer();
    // A buyer may have a code and still no client record, so this is a weaker condition than the
    // one on the receivables button.
    const auto has_code = [&buyer] { return buyer.code != ClientCode::None; };
    return Group{
        Row{label("", ctx.pl_de("Nabywca - zleceniodawca", "Auftraggeber")).bold().colour(colours::accent),
            field("pole_ktr", buyer.code).picker("Command7", [this] { pick_buyer(); })},
        // A name and an address at their full width wrap, and the box grows to show them whole.
        memo("pole_ktr_opis", [&buyer] { return buyer.description(); })
            .lines(3, true)
            .wrapped_at_blanks()
            .taller_for_its_text(9),
        Row{"należności",
            button("bt_roz", "?", [this] { screens::pok_roz(ctx, header_.nabywca); }).small().enabled_when([&buyer] {
                // The code alone is not enough here; the record itself must be present.
                return buyer.client.has_value();
            }),
            button("bt_dokk", ctx.pl_de("dokumenty", "Dokumente"), [this] { show_buyer_documents(); })
                .small()
                .enabled_when(has_code),
            button("bt_crm", "CRM", [this] { screens::crm_flt(ctx, header_.nabywca); })
                .small()
                .enabled_when(has_code)
                .background([&buyer] {
                    // Only None and Overdue are named; whatever other state the tasks are in comes
                    // out green.
                    if (buyer.tasks == BuyerTasks::None) return colours::usual;
                    return buyer.tasks == BuyerTasks::Overdue ? red_button : green_button;
                }),
            Stretch(), label("lab_vip", [&buyer] { return buyer.mark(); }).bold().colour(colours::red)},
    };
}

// Labour and goods are priced apart, so each control here rebuilds only the list that it bears on.
ui::Item OrderEditor::prices_card() {
    // The draft has to take the discount first: rebuild_labour reprices the lines from
    // draft_.terms(), and in the other order they would get the former discount.
    const auto set_labour_discount = [this](Decimal percent) {
        draft_.type_labour_discount(percent);
        rebuild_labour();
    };
    // The same order as for labour, but a dearer step: rebuild_parts opens the warehouse and the
    // stores again. This is why the field hands over its value on leaving and not while it is
    // being typed.
    const auto set_goods_discount = [this](Decimal percent) {
        draft_.type_goods_discount(percent);
        rebuild_parts();
    };
    // Makes both loyalty fields, which differ only in the draft's method that they read. The
    // pointer to that method is captured by value, because the field goes on calling it after this
    // helper has returned.
    const auto loyalty = [this](const QString& name, Decimal (OrderDraft::*percent)() const) -> ui::Field& {
        return field(name, [this, percent] { return (draft_.*percent)(); })
            .width(7, 1)
            .tooltip("progr.lojalnościowy")
            .visible_when([this] { return draft_.in_loyalty_programme(); });
    };
    // The warning speaks of some changes, not all, because the commands on labour and parts are
    // stored at once and leaving does not take them back.
    ui::Button& leave_button = button("Command2", ctx.pl_de("Rezygnacja", "Beenden"),
                                      [this] { leave("Niektóre zmiany nie zostaną zapisane!"); })
                                   .small()
                                   .cancels();
    // The Tab key passes this second way out, so that it cannot be reached by mistake on the way to the discounts.
    leave_button.widget()->setFocusPolicy(Qt::ClickFocus);
    // "Usługi" and "Stawka" lead to the labour list, "Towary" and "Typ ceny" to the parts list.
    return Group{
        Row{label("", "Rabaty i ceny").bold().colour(colours::accent), Stretch(),
            button("Command1", ctx.pl_de("Zapisz", "Speichern"), [this] { save(); }).small(), leave_button},
        Fields{
            {ctx.pl_de("Usługi:", "Dienste"),
             Row{field("p_ru", header_.rabat, set_labour_discount).width(5, 1).set_on_leave().unit("%"),
                 label("lab_ru", [this] { return "max." + draft_.labour_discount_limit().text(1); }),
                 loyalty("rbl_u", &OrderDraft::loyalty_labour_discount)}},
            {ctx.pl_de("Towary:", "Waren"),
             Row{field("p_rt", header_.rabat_2, set_goods_discount).width(5, 1).set_on_leave().unit("%"),
                 label("lab_rt", [this] { return "max." + draft_.goods_discount_limit().text(1); }),
                 loyalty("rbl_t", &OrderDraft::loyalty_goods_discount)}},
            {"Stawka",
             Row{button(
                     "bt_s", [this] { return header_.typ_cen; }, [this] { pick_rate(); })
                     .small(),
                 label("lab_stw", [this] { return ctx.settings.wskc.rate(header_.typ_cen).text(2) + " zł / rbg"; })}},
            {ctx.pl_de("Typ ceny", "Preise"),
             Row{button(
                     "bt_c", [this] { return header_.kod_ceny; }, [this] { pick_price_kind(); })
                     .small()}},
        },
    };
}

/// The programme's options, for the manager. Like the programme's tick it is never shown; as a hidden control keeps
/// the state it was given, its rights are set once here, and it takes no focus, which would hold its press back.
ui::Button& OrderEditor::loyalty_options_button() {
    ui::Button& options =
        button("bt_loj", "?", [this] { open_loyalty_options(); }).small().visible_when([] { return false; });
    // Either of the two rights is enough, whereas correct_store asks for all of its three.
    options.widget()->setEnabled(ctx.user.has_any({Right::Administrator, Right::Dispatcher}));
    options.widget()->setFocusPolicy(Qt::NoFocus);
    return options;
}

// The programme bears on labour and on goods, so both lists are priced again.
void OrderEditor::open_loyalty_options() {
    screens::opc_loj(ctx);
    // Nothing is returned by the options window, so the programme restarts even when the user
    // changed nothing there.
    draft_.restart_loyalty();
    rebuild_lists();
}

void OrderEditor::pick_buyer() {
    const auto chosen = screens::get_kli(ctx);
    // Closing the register without a choice leaves the buyer, the discounts and both lists as they
    // were.
    if (!chosen) return;
    // Only the code is handed over, and the draft settles what follows from it before the lists
    // are priced.
    draft_.choose_buyer(chosen->kod);
    rebuild_lists();
}

void OrderEditor::pick_rate() {
    // Without a choice the present code is set again, so the steps below run in either case and
    // need no branch of their own.
    draft_.set_rate_code(screens::stw_cen(ctx, header_.typ_cen).value_or(header_.typ_cen));
    // Read back from the header after the draft has taken the code, so this line must stay below
    // the one above.
    ctx.glob_st_ko = header_.typ_cen;
    rebuild_labour();
}

void OrderEditor::pick_price_kind() {
    // The list of price kinds opens at the button that called it. As with the rate, no choice
    // means the present kind once more, followed by a rebuild of the parts.
    draft_.set_price_kind(screens::get_cen(ctx, screen_point("bt_c"), header_.kod_ceny).value_or(header_.kod_ceny));
    rebuild_parts();
}

}  // namespace vuk::orders
