// The tyre deposits of a vehicle and of its owner.
#include "vehicles/rules/side/tyre_deposits.h"

#include <QEvent>

#include "lib/parties.h"
#include "screens/screen.h"
#include "screens/vehicles.h"

namespace vuk::vehicles {

namespace {

// Green for in store, red for returned, light grey for provisional. Any other status falls through
// to blue.
QColor deposit_colour(const Deposit& deposit) {
    if (deposit.status == DepositStatus::InStore) return {0, 255, 0};
    if (deposit.status == DepositStatus::Returned) return {255, 0, 0};
    return deposit.status == DepositStatus::Provisional ? QColor(240, 240, 240) : QColor(0, 0, 255);
}

// A modeless window that lists deposits and edits one of them. Rows travel from deposits_ through
// filter_ and order_ into list_, and the current row is copied to deposit_, which the fields are
// bound to. The mode decides whether deposit_ mirrors a stored row or holds a new entry. Every
// action that writes ends in reload(), which returns the window to browsing.
class TyreDepositsForm : public Screen {
public:
    TyreDepositsForm(Context& ctx, const Main& card)
        : Screen(ctx, "dep_mag",
                 "[" + strzero(card.pozycja, 6) + "]   " + card.nr_nadwoz.trimmed() + " - " + card.nr_rej_pl),
          card_(card) {
        set_up_list();
        layout(Column{
            list_,
            grow(Row{grow(client_group()), grow(deposit_group(), 0)}, 0),
            grow(Row{grow(tyres_group(), 0), grow(remarks_group())}, 0),
            buttons(),
        });
        set_size(1120, 680);
        // Lives to the end of the constructor, so the notice covers the reading of the deposits.
        const ui::WaitNotice waiting("Analiza bazy depozytów - czekaj...");
        reload();
    }

    // Compares the owner as well as the vehicle. After a change of owner the open window no longer
    // matches, and the card gets a new one.
    bool is_for(const Main& card) const {
        return card.pozycja == card_.pozycja && card.nr_nadwoz == card_.nr_nadwoz &&
               card.wlasciciel == card_.wlasciciel;
    }

private:
    using Order = std::function<bool(const Deposit&, const Deposit&)>;

    void set_up_list() {
        list_.column("Num.ewid", &Deposit::num_ewid);
        // Deposits taken in on the same day are ordered by their register number.
        ordering_column("Data", &Deposit::data, [](const Deposit& a, const Deposit& b) {
            return std::tie(a.data, a.num_ewid) < std::tie(b.data, b.num_ewid);
        });
        ordering_column("Ktr.ID", &Deposit::kontrah);
        ordering_column("Ktr.Nazwa", &Deposit::kontr_naz).stretch().whole();
        ordering_column("Oznaczenie", &Deposit::kod_prod);
        list_.column("Ilość", &Deposit::ilosc);
        list_.column("Termin", &Deposit::termin);
        list_.column("Lokalizacja", &Deposit::lokal);
        ordering_column("Magazyn", &Deposit::magazyn);
        list_.min_rows(3);
        list_.colour(deposit_colour);
        list_.exact_colours();
        ui::set_colour(&list_, QPalette::Base, QColor::fromRgb(ctx.settings.std_.std_bcol));
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        // A right click narrows the rows by client and a double click by status. Both only change
        // filter_, and show_rows() applies it to the rows already read.
        list_.on_right_click([this](const Deposit& row) {
            filter_.step_by_client(row);
            show_rows();
        });
        list_.on_double_click([this](const Deposit& row) {
            filter_.toggle_status(row);
            show_rows();
        });
    }

    template <class T>
    ui::GridColumn<Deposit>& ordering_column(const QString& caption, T Deposit::*member, Order order = {}) {
        // Without an order of its own, a column sorts ascending by the member it shows.
        if (!order) order = [member](const Deposit& a, const Deposit& b) { return a.*member < b.*member; };
        // Taken before the column is added, so it is the new column's own index counted from 0:
        // "Data", added second, gets 1. The header handler runs long after this call and therefore
        // keeps index and order by value.
        const int index = list_.column_count();
        return list_.column(caption, member).on_header_click([this, index, order] {
            order_ = order;
            list_.mark_order(index);
            show_rows();
        });
    }

    template <class T>
    ui::Field& entry_field(const QString& name, T Deposit::*member) {
        return field(name, deposit_, member).in_edit();
    }

    Item client_group() {
        return Group{Fields{
            {"Klient", field("pole_ktr", deposit_, &Deposit::kontrah).read_only().blank_zero()},
            {Item(), label("lab_ktr", [this] { return client_; }).bold()},
            // A designation at its twenty characters, all capitals, is wider than the kit's allowance for them.
            {"Numer VIN", field("pole_vin", deposit_, &Deposit::kod_prod).read_only().shown_width(22)},
            {"Status", field("pole_status", deposit_, &Deposit::status)
                           .read_only()
                           .description("lab_status", [this] { return deposit_status_text(deposit_.status); })},
        }};
    }

    // The storage location is the one field here that can also be changed outside an entry: a
    // right click opens it for a stored deposit, and leaving it writes the change.
    Item deposit_group() {
        return Group{Fields{
            {"Przyjęto dnia:",
             Row{entry_field("pole_data", &Deposit::data), entry_field("pole_godz", &Deposit::godzina).time(),
                 "Termin zwrotu:", entry_field("pole_termin", &Deposit::termin)}},
            {"Nazwa", entry_field("pole_nazwa", &Deposit::nazwa)},
            // The value and the price are as wide as their largest amounts with the thousands' blanks.
            {"Ilość", Row{entry_field("pole_ilosc", &Deposit::ilosc).range(0, 99999.9_d),
                          entry_field("pole_jm", &Deposit::jedn_miary),
                          "Wartość:", entry_field("pole_wartosc", &Deposit::wartosc).range(0, 99999.9_d).shown_width(9),
                          "Cena magazynowania (netto)",
                          entry_field("pole_cena", &Deposit::cenas).range(0, 9999.99_d).shown_width(9).unit("zł")}},
            {"Magazyn", Row{entry_field("pole_mag", &Deposit::magazyn).upper(), "lokalizacja",
                            field("pole_lokal", deposit_, &Deposit::lokal)
                                .editable_when([this] { return editing() || relocating_; })
                                .on_right_click([this] { begin_relocation(); })
                                .on_leave([this] { finish_relocation(); })}},
            {"Zwrócono:", Row{field("pole_data_zwr", std::as_const(deposit_.data_zwr)),
                              field("pole_godz_zwr", [this] { return deposit_.godz_zwr.left(5); }).width(5)}},
        }};
    }

    Item tyres_group() {
        std::vector<Fields::Line> lines{
            {Item(), label("lab_opona", "Opona"), label("lab_felga", "Felga"), label("lab_bieznik", "Bieżnik")}};
        // Fields and buttons keep references to the elements of tyres_, so later assignments to
        // tyres_ have to leave its elements in place.
        for (TyreLine& line : tyres_) {
            // The heading already counts as one line, so the first tyre gets "1" and the field
            // names run from 1 as well.
            const QString n = str(lines.size());
            // The button's caption is the rim itself, with a dash for a blank one to keep the
            // button visible. Each press puts next_rim() of the present value into the line.
            const auto rim = [&line] { return is_blank(line.rim) ? QString("-") : line.rim; };
            lines.push_back({n + ".", field("pole_opona_" + n, line.tyre).width(50).whole().in_edit(),
                             button("bt_felga_" + n, rim, [&line] { line.rim = next_rim(line.rim); }).small().in_edit(),
                             field("pole_bieznik_" + n, line.tread).width(2).range(0, 99).in_edit().unit("mm")});
        }
        return Group{Fields(lines)};
    }

    Item remarks_group() {
        return Group{"Uwagi:", memo("pole_uwagi_1", deposit_, &Deposit::uwagi_1).lines(2).in_edit(),
                     memo("pole_uwagi_2", deposit_, &Deposit::uwagi_2).lines(2).in_edit(),
                     label("lab_stemple", [this] { return stamps_; })};
    }

    Item buttons() {
        // Builds a condition that keeps its own copy of the status and looks at deposit_ each time
        // it is asked, so the buttons follow the displayed deposit.
        const auto status_is = [this](const QString& status) {
            return [this, status] { return deposit_.status == status; };
        };
        return Buttons{
            button("bt_new", "&Nowy wpis", [this] { begin_entry(); }).in_browse(),
            button("bt_save", "&Zapisz", [this] { save(); }).in_edit().primary(),
            button("bt_pot", "&potwierdzam", [this] { confirm(); }).enabled_when(status_is(DepositStatus::Provisional)),
            button("bt_zwrot", "Z&wrot", [this] { hand_back(); }).enabled_when(status_is(DepositStatus::InStore)),
            Stretch(),
            check("chk_karty", "dołącz karty opon", tyre_cards_),
            button("bt_print", "&Drukuj", [this] { print(); }),
            cancel_button("&Koniec"),
        };
    }

    /// Leaving the window ends the filter, but not an entry that is being typed.
    void changeEvent(QEvent* event) override {
        Screen::changeEvent(event);
        // The event comes on gaining the focus as well as on losing it, and only the loss matters.
        // With no filter set there is nothing to undo, so the list is not rebuilt.
        if (event->type() != QEvent::ActivationChange || isActiveWindow() || filter_.empty()) return;
        filter_ = {};
        fill_list();
    }

    void fill_list() {
        // Works on a copy, so deposits_ stays complete and loosening the filter needs no new
        // reading from the database.
        std::vector<Deposit> rows = deposits_;
        std::erase_if(rows, [this](const Deposit& row) { return !filter_.lets_through(row); });
        // Until a header is clicked order_ is empty and the rows keep the order in which they were
        // read. The stable sort also keeps that order among rows with equal keys.
        if (order_) std::ranges::stable_sort(rows, order_);
        list_.set_rows(std::move(rows));
    }

    void show_rows() {
        fill_list();
        // Showing the current row would overwrite deposit_ and switch to browsing, losing the
        // entry being typed.
        if (!editing()) show_current();
    }

    // Filter and sort order survive a reload. An entry does not, because show_current() sets the
    // browse mode.
    void reload() {
        deposits_ = deposits_of(ctx, card_);
        fill_list();
        show_current();
    }

    void show_deposit(const Deposit& deposit, ui::Mode mode) {
        // The mode comes first, since editing() below has to answer for the new state and not for
        // the one being left.
        set_mode(mode);
        // Drops a relocation under way, so that leaving the location field later does not write to
        // the deposit shown next.
        relocating_ = false;
        deposit_ = deposit;
        // Cuts the time to hours and minutes: "12:34:56" becomes "12:34".
        deposit_.godzina.truncate(5);
        // A new entry starts with empty tyre lines, a stored deposit has them read out of its
        // record.
        tyres_ = editing() ? TyreLines() : tyre_lines(deposit);
        stamps_ = editing() || deposit.recno != 0 ? deposit_stamps(ctx, deposit) : QString();
        const auto found = find_client(ctx, deposit.kontrah);
        const Odbiorcy client = found.value_or(Odbiorcy());
        // An unknown client is named as such only during an entry. While browsing, the line stays
        // blank, which also suits the blank deposit of an empty list.
        const QString first_line = !found && editing() ? "nieznany" : client.nazwa_1;
        client_ = QStringList{first_line, client.nazwa_2, client.nazwa_3, client.nazwa_4}.join(u'\n');
    }

    void show_current() { show_deposit(list_.current().value_or(Deposit()), ui::Mode::Browse); }

    void begin_entry() {
        // The deposit is prepared from the card, then the return date gets the focus as the first
        // thing to type.
        show_deposit(blank_deposit(ctx, card_), ui::Mode::New);
        focus("pole_termin");
    }

    void save() {
        // If this throws, nothing below runs and the entry stays on screen as typed.
        const Deposit saved = register_deposit(ctx, deposit_, tyres_);
        reload();
        // The reload has rebuilt the rows, so the saved deposit has to be found again and then
        // shown explicitly.
        list_.select(saved);
        show_current();
        focus("Grid1");
    }

    void show_outcome(bool changed) {
        // Reloads on success and failure alike, and before the message, which tells the user that
        // the list has been refreshed.
        reload();
        if (!changed)
            ui::say("Ten depozyt zmieniono lub usunięto na innym stanowisku - lista została odświeżona.",
                    "Nic z tego...");
    }

    void confirm() {
        if (ui::ask("Czy rzeczywiście chcesz potwierdzić przyjęcie depozytu?", "REJESTRACJA PRZYJĘCIA DO MAGAZYNU"))
            show_outcome(confirm_deposit(ctx, deposit_));
    }

    void hand_back() {
        if (ui::ask("Czy rzeczywiście chcesz zarejestrować zwrot depozytu?", "REJESTRACJA ZWROTU"))
            show_outcome(return_deposit(ctx, deposit_));
    }

    void begin_relocation() {
        // Needs a stored deposit, as there is nothing to relocate in a blank one, and the
        // dispatcher's right.
        if (deposit_.recno == 0 || !ctx.user.has(Right::Dispatcher)) return;
        relocating_ = true;
        // The field becomes editable through relocating_, so the form is refreshed before the
        // focus goes there.
        refresh();
        focus("pole_lokal");
    }

    void finish_relocation() {
        // Leaving the field during an ordinary entry finds the flag unset and writes nothing.
        // Clearing it before the call keeps a second leave event, such as one caused by a message,
        // from writing again.
        if (std::exchange(relocating_, false)) show_outcome(relocate_deposit(ctx, deposit_, deposit_.lokal));
    }

    void print() {
        // Prints the list's current row and not deposit_, so an unsaved entry is never what gets
        // printed.
        const auto deposit = list_.current();
        if (!deposit) return;
        print_deposit(ctx, *deposit, tyre_cards_);
        focus("Grid1");
    }

    const Main card_;
    // All the deposits as last read, before filter and order.
    std::vector<Deposit> deposits_;
    DepositFilter filter_;
    Order order_;
    ui::Grid<Deposit> list_{"Grid1"};
    // The deposit on display or being entered. The fields refer to this object, so showing another
    // one means assigning to it.
    Deposit deposit_;
    TyreLines tyres_;
    QString client_;
    QString stamps_;
    bool tyre_cards_ = true;
    bool relocating_ = false;
};

}  // namespace

}  // namespace vuk::vehicles

void vuk::screens::dep_mag(Context& ctx, const Main& card) {
    using vehicles::TyreDepositsForm;
    // The context has to be the very same object too, so a window opened under another context is
    // not reused.
    const auto is_same = [&](const TyreDepositsForm& form) { return &form.ctx == &ctx && form.is_for(card); };
    if (auto* open = ui::find_window<TyreDepositsForm>(is_same)) return open->bring_forward();
    ui::show_modeless(std::make_unique<TyreDepositsForm>(ctx, card));
}
