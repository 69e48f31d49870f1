// "Dane z EPC": the parts that the maker's parts catalogue lists for the order's vehicle, priced in a chosen store,
// into the order as its parts lines with their stock reserved.
#include "dealer/forms/store_name_form.h"
#include "dealer/forms/tool_waiting.h"
#include "dealer/rules/tool_parts.h"
#include "lib/prices.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/os/desktop.h"
#include "platform/ui/tints.h"
#include "schema/vuk/main.h"
#include "schema/vuk/zlecenia.h"
#include "screens/common.h"
#include "screens/dealer.h"
#include "screens/hox.h"

namespace vuk::dealer {

namespace {

constexpr char price_kinds[] = "DH1234567890";
constexpr int slot_count = 8;
constexpr int store_button_count = 10;

// Falls back to "D" for anything but one character of `price_kinds`. The length test is needed
// because contains() looks for substrings: "12" and an empty text would both be found in the list.
QString valid_kind(const QString& kind) {
    return kind.size() == 1 && QString(price_kinds).contains(kind) ? kind : QString("D");
}

// Keeps the received parts in `parts_` and runs reprice() whenever the parts, the store or the
// price kind change. Dropping parts alters this list alone; the order gets nothing before save().
class ToolPartsForm : public Screen {
public:
    // `vin_` and `kind_` are worked out in the initialisers, and `waiting_` is built from `vin_`,
    // so the order in which these members are declared matters.
    ToolPartsForm(Context& ctx, const screens::PartsFromTools& request)
        : Screen(ctx, "ewis_epc", "Dane z EPC"),
          request_(request),
          vin_(vehicle_vin(ctx, request)),
          waiting_(*this, Tool::Parts, request.order, vin_, "czekam na dane z EPC... "),
          kind_(valid_kind(request.price_kind)) {
        set_up_list();
        if (in_warehouse()) find_stores();
        layout(Column{
            Row{"Numer VIN", field("pole_vin", vin_).read_only().width(17), "Zlecenie",
                field("pole_zlec", [this] { return strzero(request_.order, 6); }).width(6), Stretch{}},
            Row{grow(memo("pole_status", waiting_.status).lines(2, true).read_only()), waiting_.time_bar("sh_czas")},
            slot_buttons(),
            store_buttons(),
            Row{"Magazyn:", label("lab_mag", [this] { return slot_text(); }).bold(), Stretch{}},
            list_,
            Row{"Oznaczenie:", label("lab_kod", [this] { return shown_.kod_prod(); }).width(20), "Nazwa",
                field("pole_nazwa", new_name_).width(50).editable_when([this] { return renaming_; }),
                button(
                    "bt_nazwa", [this] { return renaming_ ? "zapisz" : "zmień nazwę"; }, [this] { rename(); })
                    .enabled_when([this] { return shown_.indeks != 0; }),
                Stretch{}},
            Row{button(
                    "bt_cena", [this] { return kind_; }, [this] { pick_kind(); })
                    .enabled_when([this] { return !picking_kind_; }),
                "Typ ceny", "Rabat", field("pole_rabat", request_.discount).width(6, 2).read_only().unit("%"),
                Stretch{},
                "Razem:", label("lab_netto", [this] { return money(totals_.net) + " zł"; }).bold().right().width(14),
                label("lab_brutto", [this] { return money(totals_.gross) + " zł"; }).bold().right().width(14)},
            Row{button("bt_usun", "usuń wskazany", [this] { drop_current(); }),
                button("bt_usun_pobrane", "usuń już pobrane", [this] { drop_taken(); }), "Typ zamówienia",
                label("lab_typ", [this] { return order_kind_; }).bold().width(2),
                button("bt_s", "S(n)", [this] { order_kind_ = "S"; }).small(),
                button("bt_p", "P(v)", [this] { order_kind_ = "P"; }).small(),
                button("bt_e", "E(e)", [this] { order_kind_ = "E"; }).small(), Stretch{}},
            Row{check("ch_tymcz", "pozycje tymczasowe - czekają na akceptację klienta", provisional_).colour([this] {
                    return provisional_ ? ui::colours::red : ui::colours::usual;
                }),
                Stretch{}, "Kod uszkodzenia", field("pole_kod_u", damage_code_).width(20)},
            Buttons{button("bt_notatnik", "otwórz w Notatniku", [this] { open_listing(); }).enabled_when([this] {
                        return !parts_.empty();
                    }),
                    Stretch{}, button("bt_save", "&Zapisz", [this] { save(); }).primary(), cancel_button()},
        });
        set_size(1300, 720);
        every(1s, [this] { look(); });
        // Key presses do not prolong the wait in this form; mouse events over it and explicit
        // touch() calls do.
        waiting_.watch_user(false);
        // Runs after the list has its columns and, in the warehouse, after find_stores() has
        // filled `stores_`, because it opens a store and reprices into the list at once.
        choose_first_slot();
    }

private:
    // For the system "VUK" the number comes from the vehicle's card, and a vehicle without a card
    // gives an empty one through first_or_blank(). Other systems bring the number in the request.
    static QString vehicle_vin(const Context& ctx, const screens::PartsFromTools& request) {
        if (request.system != "VUK") return request.vin.trimmed();
        return ctx.table<Main>().match(Main::by::main7, {request.vehicle}).first_or_blank().nr_nadwoz.trimmed();
    }

    // start() may already have given up because the exchange folder is missing. Checking here
    // shows the reason at once instead of at the next tick of the timer.
    void opened() override {
        waiting_.start(true, "czekam od odpowiedź...");
        if (waiting_.bored()) waiting_.give_up();
    }

    void set_up_list() {
        list_.column("Oznaczenie", [](const ToolPart& part) { return part.flaga(); });
        list_.column("Oznaczenie", [](const ToolPart& part) { return part.kod_prod(); });
        list_.column("Indeks", &ToolPart::indeks);
        list_.column("Nazwa", &ToolPart::nazwa).whole().stretch();
        list_.column("Ilosć", &ToolPart::ilosc).decimals(0);
        list_.column("Stan ks.", &ToolPart::stan);
        list_.column("Stan dp.", &ToolPart::stan_dp);
        list_.column("Do zam.", [](const ToolPart& part) { return part.to_order(); }).decimals(2);
        list_.column("Cena netto", &ToolPart::cenas);
        list_.column("Wart.netto", &ToolPart::kwota);
        list_.column("Info 1", &ToolPart::info1);
        list_.column("Info 1", &ToolPart::info2);
        list_.column("Info 1", &ToolPart::info3);
        list_.column("Cen.zew.", &ToolPart::cen_z);
        list_.column("Cen.dew.", &ToolPart::cen_d);
        list_.column("Waluta", &ToolPart::waluta);
        list_.colour([](const ToolPart& part) {
            // Green: the stock covers it; yellow: some is available; red: none is.
            switch (part.cover()) {
                case StockCover::Whole: return QColor(200, 240, 200);
                case StockCover::Part: return QColor(250, 240, 170);
                case StockCover::None: break;
            }
            return QColor(245, 190, 190);
        });
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
    }

    // A button is built for each slot in either mode and hidden inside the warehouse program. The
    // captions and states are functions, so they follow later changes of `glob_mag`; `slot` is
    // captured by value because they outlive the loop.
    Item slot_buttons() {
        std::vector<Item> buttons;
        for (int slot = 1; slot <= slot_count; ++slot) {
            buttons.push_back(
                button(
                    "bt_mag" + str(slot),
                    [this, slot] { return slot_usable(slot) ? slot_caption(this->ctx, slot) : QString(); },
                    [this, slot] { choose_slot(slot); })
                    .enabled_when([this, slot] { return slot_usable(slot); })
                    .visible_when([this] { return !in_warehouse(); })
                    .background(
                        [this, slot] { return slot == ctx.glob_mag ? QColor(150, 220, 150) : ui::colours::usual; }));
        }
        buttons.push_back(Stretch{});
        return Row(buttons);
    }

    /// Inside the warehouse program the form offers that program's own stores instead of the slots: a button for
    /// each store of its folder, captioned with the store's number and telling its name; a right click renames it.
    Item store_buttons() {
        std::vector<Item> buttons;
        for (int place = 0; place < store_button_count; ++place) {
            // Looks into `stores_` when called, not when the button is built. A place beyond the
            // list gives 0, which hides its button: with three stores found, places 3 to 9 give 0.
            const auto number = [this, place] { return place < static_cast<int>(stores_.size()) ? stores_[place] : 0; };
            buttons.push_back(
                button(
                    "bt_mg" + str(place + 1), [number] { return strzero(number(), 2); },
                    [this, number] { choose_store(number()); })
                    .visible_when([this, number] { return in_warehouse() && number() != 0; })
                    .tooltip([this, place] { return place < static_cast<int>(names_.size()) ? names_[place] : ""; })
                    .on_right_click([this, place, number] { names_[place] = mag_name(ctx, number()); })
                    .background([this, number] {
                        return store_ && store_->number == number() ? QColor(150, 220, 150) : ui::colours::usual;
                    })
                    .small());
        }
        buttons.push_back(Stretch{});
        return Row(buttons);
    }

    bool in_warehouse() const { return ctx.glob_sys == "HOX"; }

    /// The stores "MAG_01" to "MAG_99" of the warehouse's own folder that hold their data, the first ten of them.
    void find_stores() {
        // Numbers without a store file are skipped, so with files for 1, 3 and 7 the list is 1, 3,
        // 7. The ascending order makes the front entry the lowest number, which
        // choose_first_slot() opens.
        for (int number = 1; number <= 99 && stores_.size() < store_button_count; ++number) {
            if (!store_file(ctx.data_folder, number).is_file()) continue;
            stores_.push_back(number);
            names_.push_back(store_name(ctx, number));
        }
    }

    // Drops the old store before opening the new one, so a failure cannot leave the form working
    // on the store chosen earlier. The rate is read once the store is open, as external_currency()
    // needs it.
    void choose_store(int number) {
        store_.reset();
        try {
            // The notice belongs to the try block, so it is destroyed before the handler below
            // puts up its message.
            const ui::WaitNotice notice("Inicjowanie magazynu numer: " + str(number) + ", czekaj...");
            const Warehouse warehouse = open_hox(ctx, ctx.data_folder);
            store_ = open_mag(ctx, warehouse, number);
        } catch (const Refusal& refusal) {
            // The warehouse program cannot go on without its store.
            ui::say("Uruchom program ponownie...", "Błąd otwarcia danych... " + refusal.message.title);
            screens::quit_program(ctx);
            close();
            return;
        }
        currency_ = external_currency(ctx, *store_);
        set_title("Dane z EPC (kurs: " + currency_.rate.text(6) + " zł/" + currency_.currency + ")");
        reprice();
    }

    // An empty list of allowed stores means no restriction. Otherwise the slot's store is searched
    // for as two digits, store 3 as "03".
    bool slot_usable(int slot) const {
        if (!slot_exists(ctx, slot)) return false;
        const QString allowed = station_stores(ctx, request_.station);
        return allowed.isEmpty() || allowed.contains(strzero(ctx.settings.hox.hox_m.value(slot), 2));
    }

    // Has to work without an open store, since save() puts it into its refusal. In the warehouse
    // it is then empty; elsewhere it is built from the slot's settings, so it can still name a
    // slot that failed to open.
    QString slot_text() const {
        if (in_warehouse()) {
            if (!store_) return QString();
            // A store that is not in the list gives a place equal to the size of `stores_`, which
            // the next line turns into an empty name.
            const auto place = std::ranges::find(stores_, store_->number) - stores_.begin();
            const QString name = place < std::ssize(names_) ? names_[place] : QString();
            return name + "   [" + strzero(store_->number, 2) + "]";
        }
        const int slot = std::max(ctx.glob_mag, 1);
        return ctx.settings.hox.hox_n.value(slot) + "   [" + str(ctx.settings.hox.hox_s.value(slot)) + "-" +
               strzero(ctx.settings.hox.hox_m.value(slot), 2) + "]";
    }

    // In the warehouse the first store found is opened, if there is one. Elsewhere a slot already
    // chosen in the session is kept.
    void choose_first_slot() {
        if (in_warehouse()) {
            if (!stores_.empty()) choose_store(stores_.front());
            return;
        }
        if (ctx.glob_mag == 0) {
            // The loop stops as soon as `glob_mag` is set: with slots 1 and 2 unusable and 3
            // usable, it becomes 3.
            for (int slot = 1; slot <= slot_count && ctx.glob_mag == 0; ++slot)
                if (slot_usable(slot)) ctx.glob_mag = slot;
        }
        // When no slot is usable, `glob_mag` is still 0, and slot 1 is tried so that the user gets
        // a message if it cannot be opened.
        choose_slot(std::max(ctx.glob_mag, 1));
    }

    /// The warehouse first, then its store, each under its own notice and named in the title when it fails.
    void choose_slot(int slot) {
        // Set before anything is opened, so the marked button and slot_text() name the slot the
        // user picked even when it fails. `store_` stays empty in that case, and save() refuses
        // until another slot opens.
        ctx.glob_mag = slot;
        store_.reset();
        const Path folder = ctx.path(ctx.settings.hox.hox_p.value(slot));
        const int number = ctx.settings.hox.hox_m.value(slot);
        const auto refused = [](const QString& what) {
            ui::say("Uruchom program ponownie...", "Błąd otwarcia danych... " + what);
        };
        // The warehouse and the store are opened in separate try blocks because the message names
        // the table at fault: the folder's "HOX.DBC" here, the store's own file below.
        try {
            const ui::WaitNotice notice("Inicjowanie systemu HOX, czekaj...");
            require_warehouse(ctx, slot);
        } catch (const Refusal& refusal) {
            return refused(failed_table(refusal, folder / "HOX.DBC"));
        } catch (const Failure& failure) {
            return refused(failure.message());
        }
        try {
            const ui::WaitNotice notice("Inicjowanie magazynu numer: " + str(number) + ", czekaj...");
            store_ = require_store(ctx, slot);
        } catch (const Refusal& refusal) {
            return refused(failed_table(refusal, store_file(folder, number)) + " magazyn: " + str(number, 2));
        } catch (const Failure& failure) {
            return refused(failure.message());
        }
        currency_ = external_currency(ctx, *store_);
        set_title("Dane z EPC (kurs: " + currency_.rate.text(6) + " zł/" + currency_.currency + ")");
        reprice();
    }

    // Read afresh on each call, for pricing as well as for saving, so both go by the order's
    // present buyer. An order that is not found gives the buyer of a blank row.
    int buyer() const {
        return ctx.table<Zlecenia>()
            .where(&Zlecenia::pozycja, request_.vehicle)
            .where(&Zlecenia::zlecenie, request_.order)
            .first_or_blank()
            .nabywca;
    }

    // Called by the form's timer each second. An answer replaces the whole list, including what
    // was dropped or matched before.
    void look() {
        if (const auto answer = waiting_.look()) {
            parts_ = read_parts_answer(*answer);
            reprice();
            list_.select_first();
            show_current();
        }
        // Tested after the look, since that is what notices that the time has run out. Repeated
        // calls do no harm: give_up() returns while its closing timer runs.
        if (waiting_.bored()) waiting_.give_up();
    }

    // Matching needs both a store and parts, but the totals and the grid are renewed in any case,
    // so an emptied list also clears its sums. The totals come after matching because they are
    // taken from the matched parts.
    void reprice() {
        if (store_ && !parts_.empty()) match_parts(ctx, *store_, kind_, buyer(), parts_);
        totals_ = totals_of(parts_);
        // The row number is read before the rows are replaced and then cut to the new last row:
        // with row 4 of five dropped, min(4, 3) selects row 3.
        const auto current = list_.current_row();
        list_.set_rows(parts_);
        if (current >= 0) list_.select_index(std::min(current, static_cast<int>(parts_.size()) - 1));
    }

    // Works on a copy of the current part, or on a blank one when no row is current. Moving to
    // another row also abandons a rename in progress, as it overwrites the typed name and closes
    // the field.
    void show_current() {
        shown_ = list_.current().value_or(ToolPart());
        new_name_ = shown_.nazwa;
        renaming_ = false;
    }

    // One button with two steps: the first press opens the name field, the second stores the name.
    // The wait is restarted explicitly because typing the name does not count as an action.
    void rename() {
        waiting_.touch();
        if (!renaming_) {
            renaming_ = true;
            focus("pole_nazwa");
            return;
        }
        renaming_ = false;
        // The grid is filled from `parts_` in reprice(), and its row number serves as the index
        // into that vector.
        const int row = list_.current_row();
        if (!store_ || row < 0) return;
        rename_item(ctx, *store_, parts_[row], new_name_);
        reprice();
    }

    void pick_kind() {
        picking_kind_ = true;
        refresh();  // the button stays off while its picker is open
        const auto chosen = screens::get_cen(ctx, screen_point("bt_cena"), kind_);
        picking_kind_ = false;
        // Leaving the picker without a choice gives no value, so the present kind stays.
        kind_ = valid_kind(chosen.value_or(kind_));
        // Remembered for the session too, as the entry function does when the form opens.
        ctx.glob_cen = kind_;
        reprice();
    }

    void drop_current() {
        const int row = list_.current_row();
        if (row < 0) return;
        parts_.erase(parts_.begin() + row);
        reprice();
        // Another part may now stand in the selected row, so the copy in `shown_` has to be taken
        // again.
        show_current();
    }

    void drop_taken() {
        // Parts with index 0 stay in the list, since they have no index by which the order could
        // be searched.
        std::erase_if(parts_, [this](const ToolPart& part) {
            return part.indeks != 0 && order_has_item(ctx, request_.vehicle, request_.order, part.indeks);
        });
        reprice();
        show_current();
    }

    void open_listing() {
        // The name depends on the order alone, so a new listing of order 123 goes to the same
        // "z_000123.txt".
        const Path file = (ctx.data_folder / "doks").make_folder() / ("z_" + strzero(request_.order, 6) + ".txt");
        file.write(encode(parts_listing(parts_)));
        ctx.desktop().open(file);
    }

    /// The warehouse program's parts order and invoice take the parts into their own list of lines.
    bool hands_over() const { return request_.system == "ZMO" || request_.system == "FV"; }

    // An empty list ends the call with the form still open. accept() comes last, so an error
    // thrown while saving keeps the form and its parts on the screen.
    void save() {
        if (parts_.empty()) return;
        if (hands_over() && request_.impt == nullptr) return;  // the document has no list to take them
        // Both ways of saving dereference the store, and it is empty after a failed choose_slot().
        if (!store_)
            throw Refusal("Magazyn " + slot_text() + " nie jest otwarty - wybierz inny...", "Nic z tego...", 4s);
        const PartsOrder order{.vehicle = request_.vehicle,
                               .order = request_.order,
                               .buyer = buyer(),
                               .order_type = request_.order_type,
                               .price_kind = kind_,
                               .stat_zam = order_kind_,
                               .provisional = provisional_,
                               .damage_code = damage_code_,
                               .exchange_rate = currency_.rate};
        // For "ZMO" and "FV" the parts go to the list behind `impt`, which was checked above; for
        // other systems save_parts() puts them into the order.
        if (hands_over())
            hand_parts_over(ctx, *store_, order, request_.system, parts_, *request_.impt);
        else
            save_parts(ctx, *store_, order, parts_);
        accept();
    }

    screens::PartsFromTools request_;
    QString vin_;
    // Must stay below `vin_`, from which it is initialised.
    ToolWaiting waiting_;
    QString kind_;
    // Empty until a store has been opened, and again while another is being opened or has failed.
    // Pricing, renaming and saving all test it first.
    std::optional<Store> store_;
    // Belongs to the store in `store_` and is renewed after each successful opening; save() passes
    // its rate on.
    ExternalCurrency currency_;
    std::vector<ToolPart> parts_;
    PartsTotals totals_;
    ToolPart shown_;
    QString new_name_;
    bool renaming_ = false;
    bool picking_kind_ = false;
    QString order_kind_ = "S";
    bool provisional_ = false;
    QString damage_code_;
    // Parallel to `names_`: the same place in both means the same store, so entries have to be
    // added to both together.
    std::vector<int> stores_;
    std::vector<QString> names_;
    ui::Grid<ToolPart> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::dealer

void vuk::screens::ewis_epc(Context& ctx, const PartsFromTools& order) {
    // The session's price kind is set before the form opens, with the same fallback that the form
    // applies to its own copy.
    ctx.glob_cen = dealer::valid_kind(order.price_kind);
    dealer::ToolPartsForm(ctx, order).run();
}
