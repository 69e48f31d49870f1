// "Dane z WIS-ASRA": the maker's labour operations and times for the order's vehicle, into the order as labour lines.
#include "dealer/forms/dictionary_form.h"
#include "dealer/forms/tool_waiting.h"
#include "dealer/rules/operations.h"
#include "dealer/rules/tool_labour.h"
#include "lib/parties.h"
#include "lib/vat.h"
#include "platform/base/text.h"
#include "platform/ui/tints.h"
#include "schema/vuk/main.h"
#include "screens/dealer.h"
#include "screens/orders.h"
#include "screens/registers.h"

namespace vuk::dealer {

namespace {

/// The bus maker's documentation tool, whose records the bus dealer pastes.
constexpr char bus_tool[] = "SDS";

// Operations arrive in one of two ways. Normally look() polls waiting_ each second for the tool's
// answer; in the bus variant the user pastes a record and decode_record() reads it. Both ways
// replace operations_, translate it and pass it to show_list(), which prices it at the client's
// rate. The totals and save() then work from that same vector.
class ToolLabourForm : public Screen {
public:
    ToolLabourForm(Context& ctx, const screens::LabourFromTools& request)
        : Screen(ctx, "ewis_asra", request.bus_variant ? QString("Dane z ") + bus_tool : QString("Dane z WIS-ASRA")),
          request_(request),
          vin_(ctx.table<Main>().match(Main::by::main7, {request.vehicle}).first_or_blank().nr_nadwoz.trimmed()),
          waiting_(*this, Tool::LabourTimes, request.order, vin_,
                   request.bus_variant ? QString() : QString("czekam na dane z WIS... ")) {
        // The columns must exist before set_client_rate(), which already fills the still empty
        // list through show_list().
        set_up_list();
        set_client_rate(request.rate_code);
        layout(Column{
            Row{"Numer VIN", field("pole_vin", vin_).read_only().width(17), "Zlecenie",
                field("pole_zlec", [this] { return strzero(request_.order, 6); }).width(6), Stretch{}},
            Row{grow(memo("pole_status", waiting_.status).lines(2, true).read_only()), waiting_.time_bar("sh_czas")},
            box(Column{memo("pole_wklej", pasted_).lines(4).on_edit([this] { waiting_.touch(); }),
                       button("bt_dekoduj", "dekoduj zapis", [this] { decode_record(); }).visible_when([this] {
                           return !pasted_.isEmpty();
                       })},
                "box_wklej")
                .visible_when([this] { return request_.bus_variant && show_paste_; }),
            list_,
            Row{rates(), Stretch{},
                "Razem:", label("lab_netto", [this] { return money(net()) + " zł"; }).bold().right().width(14),
                label("lab_brutto", [this] { return money(gross()) + " zł"; }).bold().right().width(14)},
            Row{Group{"Mechanicy", crew()}, grow(Column{marks(), Stretch{}})},
            Buttons{button("bt_slownik", "Słownik", [this] { open_dictionary(); }), Stretch{},
                    button("bt_save", "&Zapisz", [this] { save(); }).primary().enabled_when([this] {
                        // Saving is blocked while the other mechanics' shares push the first one's
                        // below zero.
                        return crew_.first_share() >= 0;
                    }),
                    cancel_button()},
        });
        set_size(1200, 720);
        // This tick drives the whole wait: it fetches the answer, brings up the paste box in the
        // bus variant and notices when the waiting has gone on too long.
        every(1s, [this] { look(); });
        waiting_.watch_user(true);
    }

private:
    void opened() override {
        if (request_.bus_variant) {
            waiting_.status = ctx.now().text() + "\nczekam na dane z " + bus_tool + "-a...";
            waiting_.start(false, {});
            focus("pole_wklej");
        } else {
            waiting_.start(true, "czekam na odpowiedź...");
        }
        // Checked at once as well as on every tick of look(), so a wait that is already over does
        // not have to last another second.
        if (waiting_.bored()) waiting_.give_up();
    }

    void set_up_list() {
        list_.column("Oznaczenie", &ToolOperation::kod);
        list_.column("Nazwa", &ToolOperation::nazwa).whole().stretch();
        list_.column("Ilosć", &ToolOperation::ilosc);
        list_.column("Kwota netto", &ToolOperation::kwota);
        // The variant is fixed for the life of the form, so the columns are chosen once here.
        if (request_.bus_variant) {
            list_.column("SSL.", &ToolOperation::ssl);
        } else {
            list_.column("Info 1", &ToolOperation::info1);
            list_.column("Info 1", &ToolOperation::info2);
            list_.column("Info 1", &ToolOperation::info3);
        }
        // Clicking in the list counts as activity for waiting_, like the other places that call
        // touch().
        list_.on_click([this] { waiting_.touch(); });
    }

    Item rates() {
        return Row{button(
                       "bt_stawka", [this] { return client_rate_; }, [this] { pick_client_rate(); })
                       .small(),
                   label("lab_stawka", [this] { return rate_of(client_rate_).text(2) + " zł / rbg (klient)"; }),
                   button(
                       "bt_stawka_m", [this] { return mechanic_rate_; }, [this] { pick_mechanic_rate(); })
                       .small()
                       .enabled_when([this] { return ctx.flags().mechanic_own_rate(); }),
                   label("lab_stawka_m", [this] { return rate_of(mechanic_rate_).text(2) + " zł / rbg  (mechanik)"; }),
                   "Rabat",
                   field("pole_rabat", request_.discount).width(6, 2).read_only().unit("%")};
    }

    Item crew() {
        std::vector<Fields::Line> lines{
            {Item{}, label("", "Kod"), Item{}, label("", "Nazwisko i imię"), label("", "Udział")}};
        for (int place = 1; place <= 5; ++place) {
            // Places are numbered from 1 on the form and from 0 in the arrays: place 3 is field
            // "pm3" with index 2. The lambdas outlive the loop, so each captures its own copy of
            // the index.
            const int at = place - 1;
            lines.push_back(
                {str(place) + ".",
                 field("pm" + str(place), crew_.mechanics[at], [this, at](int code) { set_mechanic(at, code); })
                     .width(4)
                     .blank_zero(),
                 button("bt_pm" + str(place), "?", [this, at] { pick_mechanic(at); }).small(),
                 label("lab_pm" + str(place), [this, at] { return names_[at]; }).width(30), share(place)});
        }
        return Fields(lines);
    }

    ui::Field& share(int place) {
        // The first mechanic's share is worked out from the crew and cannot be typed. Red marks
        // the negative result that also disables saving.
        if (place == 1) {
            return field("pu1", [this] { return crew_.first_share(); }).width(6, 1).unit("%").colour([this] {
                return crew_.first_share() < 0 ? ui::colours::red : ui::colours::usual;
            });
        }
        const int at = place - 1;
        // A share can be typed only beside a mechanic. set_mechanic() zeroes it when the code is
        // removed, so an empty place cannot hold back part of the work.
        return field("pu" + str(place), crew_.shares[at]).width(6, 1).unit("%").blank_zero().editable_when([this, at] {
            return crew_.mechanics[at] != 0;
        });
    }

    Item marks() {
        return Column{
            Row{"Kod uszkodzenia",
                field("pole_kod_u", damage_code_).width(20).editable_when([this] { return !request_.bus_variant; })},
            check("ch_tymcz", "operacje tymczasowe - czekają na akceptację klienta", provisional_).colour([this] {
                return provisional_ ? ui::colours::red : ui::colours::usual;
            }),
            check("ch_duze", "zamieniaj litery w opisie na duże", capitals_),
        };
    }

    Decimal rate_of(const QString& code) const { return ctx.settings.wskc.rate(code); }
    Decimal net() const {
        // Summed afresh at each call, so the total follows the list after new data or a change of
        // rate without being kept anywhere.
        Decimal total;
        for (const ToolOperation& operation : operations_) total += operation.kwota;
        return total;
    }
    // VAT is worked out on the net total, not line by line, so rounding happens on the sum.
    Decimal gross() const { return gross_of(net(), ctx.glob_vat_a); }

    /// Either rate's code, made one of the list; the last one taken is left with its rate for the forms that follow.
    QString take_rate_code(const QString& code) {
        const QString valid = valid_rate_code(code);
        // The globals hold one code and one rate for client and mechanic alike, so the order of
        // calls decides which of the two is left there.
        ctx.glob_st_k = valid;
        ctx.glob_st_w = rate_of(valid);
        return valid;
    }

    void set_client_rate(const QString& code) {
        client_rate_ = take_rate_code(code);
        // Without a rate of their own, mechanics follow the client's at every change. With one,
        // the client's code is used just to fill an empty mechanic's code, which happens in the
        // constructor; later changes of the client's rate leave it alone.
        if (!ctx.flags().mechanic_own_rate() || mechanic_rate_.isEmpty()) mechanic_rate_ = take_rate_code(client_rate_);
        // Amounts depend on the client's rate, so the rows must be priced again.
        show_list();
    }

    /// The rate table's choice; closed without one, the button keeps its code.
    QString picked_rate(const QString& current) {
        waiting_.touch();
        const QString picked = screens::stw_cen(ctx, current).value_or(current);
        ctx.glob_st_ko = picked;
        return picked;
    }

    void pick_client_rate() { set_client_rate(picked_rate(client_rate_)); }

    // The list is not priced again, because its amounts use the client's rate; this code is just
    // handed on by save().
    void pick_mechanic_rate() { mechanic_rate_ = take_rate_code(picked_rate(mechanic_rate_)); }

    void set_mechanic(int at, int code) {
        crew_.mechanics[at] = code;
        // Every change of a mechanic, typed or picked, comes through here, which keeps the name in
        // step with the code. A code that matches no employee stays in the crew with an empty
        // name, and 0 empties the place.
        names_[at] = code == 0 ? QString() : [&] {
            const Prac employee = find_employee(ctx, code).value_or(Prac());
            return join_filled({employee.imie, employee.nazwisko});
        }();
        if (code == 0) crew_.shares[at] = 0;
    }

    void pick_mechanic(int at) {
        waiting_.touch();
        // Closing the choice without picking passes on the code of a blank party, so unlike the
        // rates the place does not keep its former value.
        set_mechanic(at, screens::get_kli(ctx, PartyKind::Employee).value_or(screens::ChosenParty()).kod);
    }

    void look() {
        if (request_.bus_variant) {
            // Set on every tick, so the box that decode_record() hides is back within a second,
            // ready for another record.
            show_paste_ = true;
            // While nothing is pasted the box keeps the keyboard, so that Ctrl+V pastes into it; once a record has
            // been read the user works on the rest of the form undisturbed.
            if (pasted_.isEmpty() && operations_.empty()) focus("pole_wklej");
        } else if (const auto answer = waiting_.look()) {
            // An answer replaces the whole list; nothing is added to the rows of an earlier one.
            operations_ = read_labour_answer(*answer);
            translate_operations(ctx, operations_, capitals_);
            show_list();
            list_.select_first();
        }
        // The bus variant takes its data from the paste box, so the result is ignored here, but
        // waiting_ still gets its regular call.
        if (request_.bus_variant) waiting_.look();
        if (waiting_.bored()) waiting_.give_up();
    }

    void decode_record() {
        waiting_.touch();
        show_paste_ = false;
        const PastedRecord record = read_pasted_record(pasted_);
        // Emptied before the faults are looked at, so a bad record does not stay in the box and
        // the next paste starts clean.
        pasted_.clear();
        // The form stays open after this refusal, and operations read earlier remain in the list.
        if (record.fault == PastedRecord::Fault::Unreadable)
            throw Refusal("Tekstu nie udało się wczytać...", "Nic z tego...", 4s);
        // Unlike an unreadable text, a record without its tags ends the form, and nothing is
        // saved.
        if (record.fault == PastedRecord::Fault::NoTags) {
            ui::say("Prawidłowy zapis powinien zawierać '<SAP-03>' na początku oraz '</SAP-03>' na końcu...",
                    "Spróbuj ponownie", 4s);
            close();
            return;
        }
        operations_ = record.operations;
        translate_operations(ctx, operations_, capitals_);
        show_list();
        list_.select_first();
    }

    void show_list() {
        // Pricing must come before the rows are handed over, because it fills in the amounts that
        // the list shows and net() adds up.
        price_operations(operations_, rate_of(client_rate_));
        list_.set_rows(operations_);
    }

    void open_dictionary() {
        waiting_.touch();
        slownik(ctx);
        // The dictionary may have gained or changed entries, so the operations already in the list
        // are translated again.
        translate_operations(ctx, operations_, capitals_);
        show_list();
        list_.select_first();
    }

    void save() {
        // Operations and a first mechanic are both required. The checks come before anything is
        // written, so a refusal leaves the order untouched and the form open.
        if (operations_.empty()) throw Refusal("Brak danych z WIS-ASRA...", "Nic z tego...", 4s);
        if (crew_.mechanics[0] == 0) throw Refusal("Musisz zdefiniować mechanika nr 1", "Nic z tego").at("pm1");
        save_operations(ctx,
                        {.vehicle = request_.vehicle,
                         .order = request_.order,
                         .discount = request_.discount,
                         .rate_code = client_rate_,
                         .mechanic_rate_code = mechanic_rate_,
                         .crew = crew_,
                         .provisional = provisional_,
                         .damage_code = damage_code_,
                         .pasted = request_.bus_variant},
                        operations_);
        // Left for the forms that follow, and set after the save, so a save that throws does not
        // change it.
        ctx.glob_mech = crew_.mechanics[0];
        accept();
    }

    screens::LabourFromTools request_;
    // Must stay declared before waiting_, whose constructor is given this number.
    QString vin_;
    ToolWaiting waiting_;
    QString client_rate_, mechanic_rate_;
    std::vector<ToolOperation> operations_;
    LabourCrew crew_;
    std::array<QString, 5> names_;
    // Stays empty in the bus variant, where its field is read-only, but is passed on by save() in
    // both.
    QString damage_code_;
    bool provisional_ = false;
    // Read when operations are translated, so a change of the box shows at the next answer, paste
    // or visit to the dictionary.
    bool capitals_ = true;
    QString pasted_;
    bool show_paste_ = false;
    ui::Grid<ToolOperation> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::dealer

void vuk::screens::ewis_asra(Context& ctx, const LabourFromTools& order) { dealer::ToolLabourForm(ctx, order).run(); }
