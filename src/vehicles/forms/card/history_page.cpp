// "Historia": the vehicle's work orders with their details, and the corrections hidden behind right clicks.
#include "exchange/rules/history_print.h"
#include "lib/codes.h"
#include "platform/ui/picture.h"
#include "screens/common.h"
#include "screens/vehicles.h"
#include "vehicles/forms/card/card_page.h"
#include "vehicles/rules/service_history.h"
#include "vehicles/rules/side/order_photos.h"

namespace vuk::vehicles {

namespace {

/// When the list of orders shows a correction: at once, in the corrected row alone, or at its next rebuild. A click on
/// an order shows it as stored, but does not rebuild the list.
enum class Listed { AtOnce, InItsRow, Later };

// Shows one order at a time in a single set of fields, chosen either from our own orders or from
// the branches'. Selecting in a list fills shown_, and from_branch_ tells which kind it is.
// Corrections all pass through store(), which accepts only our own orders; striking out a part
// goes its own way.
class HistoryPage : public CardPage {
public:
    explicit HistoryPage(const CardHost& host) : CardPage(host, "historia") {
        set_up_order_lists();
        set_up_lines();
        layout(Row{
            // The branches' list stands under its caption even when it is empty; our own orders have the most room.
            ui::grow(Column{ui::grow(orders_, 3), label("Label5", "w oddziałach").colour(ui::colours::label),
                            ui::grow(branch_orders_, 1)},
                     2),
            ui::grow(Column{header(), details()}, 3),
        });
    }

    // The branches' orders are found by the VIN of the stored card, so one that is still being
    // typed has no effect. Showing our own order comes last, so that the page starts on it
    // whatever the filling of the two lists has set off.
    void card_shown() override {
        orders_.set_rows(orders_of_vehicle(ctx, draft_.number()));
        orders_.select_first();
        branch_orders_.set_rows(branch_orders(ctx, draft_.stored().nr_nadwoz));
        show_own_order();
    }

private:
    void set_up_order_lists() {
        orders_.column("Zlecenie", &Zlecenia::zlecenie);
        orders_.column("z dnia", &Zlecenia::data);
        orders_.column("Licznik", &Zlecenia::licznik);
        // A plus in place of the minus tells that the order carries at least one of the two marks
        // set under the advisers: type X reads "X + " and its word when marked, "X - " when not.
        orders_.column("Rodzaj", [](const Zlecenia& order) -> QString {
            const bool marked = !is_blank(order.not_hist) || !is_blank(order.not_cent);
            return order.typ_zlec + (marked ? " + " : " - ") + order_type_word(order.typ_zlec);
        });
        // A closed order is the usual case and gets no word; any other status is spelled out.
        orders_.column("Uwagi", [](const Zlecenia& order) {
            return join_filled({is_yes(order.tw) ? "progr.loj." : "",
                                order.status == OrderStatus::Closed ? "" : order_status_word(order.status)});
        });
        orders_.column("Skasowano", &Zlecenia::time_del);
        orders_.column("Kto", &Zlecenia::user_del);
        orders_.colour([](const Zlecenia& order) {
            if (order.status == OrderStatus::Open) return QColor(Qt::green);
            return order.status == OrderStatus::Deleted ? QColor(Qt::lightGray) : QColor();
        });
        orders_.empty_text("Ten pojazd nie ma zleceń");
        orders_.min_rows(2);
        // Another order chosen in the list lets the window's next return show the card again.
        orders_.on_current([this] {
            keep_on_return_(false);
            show_own_order();
        });
        // Needed beside on_current: while a branch order is shown, our order remains the current
        // row here, and clicking it is the way back to it.
        orders_.on_click([this] {
            keep_on_return_(false);
            show_own_order();
        });

        branch_orders_.column("Odz.", &HistZl::oddzial);
        branch_orders_.column("Zlecenie", &HistZl::zlecenie);
        branch_orders_.column("z dnia", &HistZl::time_rej);
        branch_orders_.column("Licznik", &HistZl::licznik);
        branch_orders_.column("Rodzaj",
                              [](const HistZl& order) { return order.typ_zlec + order_type_word(order.typ_zlec); });
        branch_orders_.min_rows(2);
        branch_orders_.on_current([this](const HistZl& order) { show_branch_order(order); });
        branch_orders_.on_click([this](const HistZl& order) { show_branch_order(order); });
    }

    void set_up_lines() {
        lines_.column("Oznaczenie", &OrderLine::kod_prod);
        lines_.column("Indeks", [](const OrderLine& line) { return is_part_done(line) ? str(line.indeks) : "usługa"; })
            .right();
        lines_.column("Opis",
                      [](const OrderLine& line) {
                          return join_filled({line.opis_1, line.opis_2});
                      })
            .width(34)
            .whole();
        lines_.column("Ilość", &quantity_done);
        lines_.column("Cena", &price_done);
        lines_.column("Uwagi", &remark_done);
        const auto mechanics = [](const OrderLine& line) {
            return std::array{line.mechanik, line.mech_2, line.mech_3, line.mech_4, line.mech_5};
        };
        // The first mechanic's share is not stored but is what the other four leave of 100: with
        // udzial_2 at 30 and udzial_3 at 20 the shares are 50, 30, 20, 0 and 0, and the zeros show
        // blank.
        const auto shares = [](const OrderLine& line) {
            return std::array{100 - line.udzial_2 - line.udzial_3 - line.udzial_4 - line.udzial_5, line.udzial_2,
                              line.udzial_3, line.udzial_4, line.udzial_5};
        };
        // The lambdas capture by value, since at, mechanics and shares are gone by the time the
        // grid asks for a cell.
        for (int at = 0; at < 5; ++at) {
            lines_.column("Mech-" + str(at + 1), [=](const OrderLine& line) { return mechanics(line)[at]; })
                .blank_zero();
            lines_.column("Udz.-" + str(at + 1) + " %", [=](const OrderLine& line) { return shares(line)[at]; })
                .blank_zero();
        }
        lines_.min_rows(3);
        lines_.on_right_click([this](const OrderLine& line) { remove_part(line); });
        branch_lines_.column("Opis", &HistZp::opis).stretch();
        branch_lines_.min_rows(3);
    }

    /// A field of the order that a right click opens, and that is stored when it is left.
    template <class T>
    ui::Field& correctable(const QString& name, T Zlecenia::*member, ui::Predicate allowed, Listed listed) {
        // The field starts locked and a right click may unlock it. That an order of ours is shown
        // is tested before allowed(), because allowed() may put questions to the user. The commit
        // reads the new value from shown_, which the field has already written.
        return field(name, shown_, member)
            .locked()
            .on_right_click([this, name, allowed] {
                if (own_order_is_shown() && allowed()) unlock(name);
            })
            .on_commit([this, member, listed] { store(member, shown_.*member, listed); });
    }

    Item header() {
        // Returns a handler for the button, so the vehicle is looked up when the button is pressed
        // and not when the page is built.
        const auto print = [this](exchange::HistoryLines lines) {
            return [this, lines] { exchange::druk_hist(ctx, require_vehicle(), lines); };
        };
        // An odometer already open for its correction is not asked about again.
        const auto may_change_odometer = [this] {
            return !odometer_->unlocked() && ctx.user.has(Right::Administrator) &&
                   ui::ask("Czy na pewno chcesz zmienić stan licznika?!", "ROBISZ COŚ GŁUPIEGO!!!", ui::Default::No);
        };
        // odometer_ is set while this row is being built. The check that uses it runs on a right
        // click, when the pointer is already valid.
        return Row{
            label("Label1", "Zlecenie").colour(ui::colours::label).on_double_click([this] { change_status(); }),
            field("pole_zlec", std::as_const(shown_.zlecenie)).bold(),
            label("Label2", "Data").colour(ui::colours::label),
            correctable(
                "pole_data", &Zlecenia::data, [this] { return may_change_locked_data(); }, Listed::Later),
            label("Label3", "Stan licznika").colour(ui::colours::label),
            // Without an order, as for one whose reading was never taken, the reading stays empty.
            (odometer_ = &correctable("pole_licznik", &Zlecenia::licznik, may_change_odometer, Listed::InItsRow))
                ->blank_zero(),
            label("Label4", "Status").colour(ui::colours::label),
            field("pole_status", std::as_const(status_)).shown_width(11),
            Stretch{},
            button("bt_druk", "historia", print(exchange::HistoryLines::WithParts))
                .tooltip("prawy klawisz - tylko usługi, bez listy części")
                .on_right_click(print(exchange::HistoryLines::LabourOnly)),
        };
    }

    Item details() {
        const auto text = [this](const char* name, const QString& value) -> Item { return memo(name, value).lines(2); };
        // Both grids stand in the same place, and from_branch_ decides which one is seen, because
        // the lines of a branch order are records of another type.
        const Row lines{box(lines_).visible_when([this] { return !from_branch_; }),
                        box(branch_lines_).visible_when([this] { return from_branch_; })};
        // Photos are loaded when their tab is opened, so going through the orders on another tab
        // does not read picture files.
        return pages("pg_hist", {{"ph_klient", "Klient", text("pole_uwagi", shown_.uwagi)},
                                 {"ph_stan", "Stan poj.", text("pole_stan", shown_.stan_opis)},
                                 {"ph_serwis", "Serwis", Column{text("pole_diagnoza", shown_.diagnoza), advisers()}},
                                 {"ph_zalecenia", "Zalec./Odm.",
                                  Row{Column{"Zalecenia", text("pole_zalecenia", shown_.info)},
                                      Column{"Odmowa naprawy", text("pole_uste", shown_.uste)}}},
                                 {"ph_wykonano", "Wykonano", lines},
                                 {"ph_zdjecia", "Zdjęcia", photos(), [this] { show_photos(); }},
                                 {"ph_czas", "Czas rzeczywist.", text("pole_czas", times_)}});
    }

    Item advisers() {
        // The rights are checked first, so a user without them sees no question. After that come
        // the warning and then the confirmation, and a refusal at any step leaves the field
        // locked.
        const auto allowed = [this] {
            return may_change_locked_data() &&
                   ui::ask("Czy rzeczywiście chcesz zmienić kod doradcy?", "Hm... to nie jest zalecane",
                           ui::Default::No) &&
                   confirmed("Zmiana kodu doradcy");
        };
        // A tick stores YesNo::Yes and its removal an empty text. The list is read again at once,
        // because its "Rodzaj" column shows these marks.
        const auto mark = [this](const char* name, const char* caption, QString Zlecenia::*member,
                                 Right right) -> Item {
            return check(name, caption, shown_, member,
                         [this, member](const QString& value) { store(member, value, Listed::AtOnce); })
                .values(YesNo::Yes, "")
                .enabled_when([this] { return own_order_is_shown(); })
                .visible_when([this, right] { return ctx.user.has(right); });
        };
        // The marks stand under the advisers, so that names that fill their fields have the line to themselves.
        return Column{
            Fields{
                {"Doradca otwierający zlecenie",
                 correctable("p_dor1", &Zlecenia::mechanik, allowed, Listed::Later).width(4),
                 label("lab_dor1", [this] { return opened_by_; })},
                {"Doradca zamykający zlecenie",
                 correctable("p_dor2", &Zlecenia::doradca_2, allowed, Listed::Later).width(4),
                 label("lab_dor2", [this] { return closed_by_; })},
            },
            Row{mark("ch_hist", "pomijać w wydruku historii", &Zlecenia::not_hist, Right::Dispatcher),
                mark("ch_cent", "@", &Zlecenia::not_cent, Right::Corrections), Stretch{}},
        };
    }

    Item photos() {
        std::vector<Fields::Line> rows(2);
        // Slots count from 1. Each click handler captures its own copy of the number before it is
        // increased below.
        for (int slot = 1; ui::Picture & photo : photos_) {
            photo.setObjectName("pic_" + str(slot));
            photo.empty_text(str(slot));
            photo.preferred_size(110, 64);
            photo.on_click([this, slot](const QPoint&) { open_photo(slot); });
            // Four pictures go in a row: slot 4 gives (4 - 1) / 4 = 0 and slot 5 gives 1. With two
            // rows there is room for at most eight slots; more would index past the end of rows.
            rows[(slot++ - 1) / 4].push_back(photo);
        }
        return Column{Row(rows[0]), Row(rows[1])};
    }

    /// The order selected in the list, as it was stored when it was last shown.
    const Zlecenia& own_order() const { return own_; }
    bool own_order_is_shown() const { return !from_branch_ && orders_.has_current(); }

    // Makes the selected order the one shown and refreshes all that depends on it. The fields are
    // locked before shown_ is replaced, so that none stays open for correction over a different
    // order.
    void show_own_order() {
        lock_fields();
        from_branch_ = false;
        branch_orders_.select_none();
        // The order is read anew, since the list's row may be older than a correction listed as
        // Later. An empty list gives an empty order, which clears the fields.
        own_ = orders_.has_current() ? order_as_stored(ctx, *orders_.current()) : Zlecenia();
        shown_ = own_;
        status_ = order_status_word(shown_.status);
        opened_by_ = adviser_caption(ctx, shown_.mechanik);
        closed_by_ = adviser_caption(ctx, shown_.doradca_2);
        times_ = time_records_text(ctx, shown_.zlecenie);
        // An order number of 0 means that there is no order, so the lines are emptied without
        // asking for any.
        lines_.set_rows(shown_.zlecenie != 0 ? work_done(ctx, shown_) : OrderLines());
        // The tab's own handler loads photos only when it is opened, so a tab already in front has
        // to be refreshed here.
        if (page_is_shown("ph_zdjecia")) show_photos();
    }

    /// The advisers, photos and time records stay those of our own order.
    void show_branch_order(const HistZl& order) {
        // Only the fields set below are replaced. shown_ keeps the rest of our order, its recno
        // included, which is why store() must test from_branch_ and cannot rely on recno alone.
        lock_fields();
        from_branch_ = true;
        shown_.zlecenie = order.zlecenie;
        shown_.data = order.time_rej;
        shown_.licznik = order.licznik;
        shown_.uwagi = order.uwagi;
        shown_.stan_opis = order.stan;
        shown_.uste = order.usterki;
        // These two are not taken from the branch's record. They are emptied so that our order's
        // texts do not appear under the branch's number.
        shown_.diagnoza = shown_.info = QString();
        status_ = "oddz.[" + order.oddzial + "]";
        branch_lines_.set_rows(branch_order_lines(ctx, order));
    }

    // Slot numbers start at 1 and the array at 0. The photos are looked up for own_order(), so
    // they stay right while a branch order is laid over the fields.
    void show_photos() {
        for (int slot = 1; slot <= photo_slot_count; ++slot) photos_[slot - 1].load(photo_file(ctx, own_order(), slot));
    }

    // A photo whose file exists opens in the viewer. Otherwise the user chooses one, which is
    // attached to the slot, or cancels, which detaches the slot. Without a stored order, when
    // recno is 0, a click does nothing.
    void open_photo(int slot) {
        if (own_.recno == 0) return;
        if (const Path file = photo_file(ctx, own_order(), slot); file.is_file()) {
            // Coming back from the viewer finds the same order chosen, and the viewer may be handed another photo.
            keep_on_return_(true);
            return screens::pok_pic(ctx, file, own_order().recno, slot);
        }
        screens::close_photo_viewer(ctx);
        // A cancelled choice is how a photo that cannot be found is taken off the order.
        if (const auto chosen = choose_photo(ctx)) {
            attach_photo(ctx, own_order(), slot, *chosen);
        } else {
            detach_photo(ctx, own_order(), slot);
        }
        // Attaching or detaching works on the stored order, so own_ is read again before the
        // pictures are loaded from it.
        own_ = order_as_stored(ctx, own_);
        show_photos();
    }

    // All three rights are needed together; one missing is enough to refuse.
    bool may_change_locked_data() const {
        return ctx.user.has(Right::Administrator) && ctx.user.has(Right::Dispatcher) &&
               ctx.user.has(Right::Corrections);
    }
    bool confirmed(const QString& caption) {
        return screens::tak_nie(ctx, caption, ctx.settings.installation.phrase_document);
    }

    /// Stores a correction in the order that the header names, which stays the one shown.
    template <class T>
    void store(T Zlecenia::*member, T value, Listed listed) {
        // Leaving a field or ticking a mark can end up here when there is nothing of ours to
        // correct. In that case nothing is written.
        if (from_branch_ || shown_.recno == 0) return;
        correct_order(ctx, shown_, member, value);
        // own_ is kept in step by hand, since apart from AtOnce the order is not read again here.
        // If the write above throws, own_ and the list keep the old value.
        own_.*member = value;
        if (listed == Listed::AtOnce) return reread_orders();
        if (listed == Listed::InItsRow) {
            // Changes the one row with the same recno in a copy of the rows and puts them back, so
            // the list shows the new reading without being queried again.
            std::vector<Zlecenia> rows = orders_.rows();
            for (Zlecenia& row : rows) {
                if (row.recno == shown_.recno) row.*member = value;
            }
            orders_.set_rows(std::move(rows));
        }
    }

    /// The list as stored now, on the same order.
    void reread_orders() {
        orders_.set_rows(orders_of_vehicle(ctx, draft_.number()));
        show_own_order();
    }

    // Does nothing for a branch order, or for a user who is not an administrator. The status is
    // read from the table at this moment, so the question and the new status both start from what
    // is stored now, even if it has changed since the order was shown. An order no longer found
    // ends it silently.
    void change_status() {
        if (!own_order_is_shown() || !ctx.user.has(Right::Administrator)) return;
        const auto stored = ctx.table<Zlecenia>().get(shown_.recno);
        if (!stored) return;
        if (ui::ask(status_question(stored->status), "Jeśli nie masz pewności odpowiedz 'nie'", ui::Default::No))
            store(&Zlecenia::status, next_status(stored->status), Listed::Later);
    }

    // Only a part can be struck out, not labour, and both rights are needed. A question and a
    // confirmation follow, and a refusal of either leaves the order untouched. The lines are not
    // refreshed here: the message asks for a click on the order, which runs show_own_order() and
    // reads them again.
    void remove_part(const OrderLine& line) {
        if (!is_part_done(line) || !ctx.user.has(Right::Corrections) || !ctx.user.has(Right::Administrator)) return;
        if (!ui::ask("Czy na pewno chcesz usunąć tę pozycję ze zlecenia?!", "ROBISZ COŚ BARDZO GŁUPIEGO!!!",
                     ui::Default::No))
            return;
        if (!confirmed("Kasowanie pozycji ze zlecenia")) return;
        strike_out_part(ctx, line);
        ui::say("Pozycja skasowana, kliknij w zlecenie żeby odświeżyć listę......", "STAŁO SIĘ...", 3s);
    }

    // Null until header() has made the field.
    ui::Field* odometer_ = nullptr;
    ui::Grid<Zlecenia> orders_{"grid_zlecenia"};
    ui::Grid<HistZl> branch_orders_{"grid_oddzialy"};
    ui::Grid<OrderLine> lines_{"grid_wykonano"};
    ui::Grid<HistZp> branch_lines_{"grid_wykonano_oddzial"};
    std::array<ui::Picture, photo_slot_count> photos_;
    /// What the fields show: our order, or another branch's laid over it.
    Zlecenia shown_;
    // Held apart from shown_, so that the photos still have our order to refer to while a branch
    // order covers the fields.
    Zlecenia own_;
    bool from_branch_ = false;
    // Texts worked out when an order is selected. A branch order replaces only status_; the other
    // three stay those of our order.
    QString status_, opened_by_, closed_by_, times_;
};

}  // namespace

std::unique_ptr<CardPage> history_page(const CardHost& host) { return std::make_unique<HistoryPage>(host); }

}  // namespace vuk::vehicles
