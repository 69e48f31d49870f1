// "Zapisy zegara czasu rzeczywistego": the terminal's records, their corrections and their export.
#include "lib/labour.h"
#include "lib/parties.h"
#include "lib/user.h"
#include "worktime/forms/panes.h"
#include "worktime/rules/clock_records.h"

namespace vuk::worktime {

namespace {

// The list holds the query, and shown_ is a copy of its current row that the fields edit. Moving
// in the list refills that copy and ends editing, save() writes it through correct_record(), and
// activated(), filter() and search() each build the query anew from filter_ and order_.
class ClockRecordsPane : public CataloguePage {
public:
    explicit ClockRecordsPane(Context& ctx) : CataloguePage(ctx, "pg_prac_zegar"), to_(ctx.today()) {
        set_up_list();
        layout(Column{ui::grow(list_), Row{details(), filters(), export_group()}});
    }

    void activated() override {
        filter_ = {};
        order_ = ListaZl::by::lista_z4;
        list_.set_query(clock_records(ctx, filter_, order_));
        show_current();
    }

    // The list itself keeps its old query until activated() builds the next one.
    void left() override {
        filter_ = {};
        order_ = ListaZl::by::lista_z1;
    }

private:
    void set_up_list() {
        list_.column("Zlecenie", &ListaZl::zlecenie);
        list_.column("Opis zlecenia", [this](const ListaZl& row) { return fun_zlio(ctx, row.zlecenie); })
            .stretch()
            .whole();
        list_.column("Czynność", &ListaZl::czynnosc);
        list_.column("Mechanik", &ListaZl::mechanik);
        list_
            .column("Opis mechanika",
                    [this](const ListaZl& row) { return fun_klio(ctx, PartyKind::Employee, row.mechanik); })
            .whole();
        list_.column("Data rejestracji", &ListaZl::dnia);
        list_.column("Start", &ListaZl::start);
        list_.column("Stop", &ListaZl::stop);
        // As wide as its longest text, which an open record at the foot of the list may show.
        list_.column("Komentarz", record_comment).width(22);
        // A blank stop marks work still open: a row with start 08:15 and no stop is yellow, and
        // turns light grey once a stop is stored.
        list_.colour(
            [](const ListaZl& row) { return is_blank(row.stop) ? QColor(255, 255, 0) : QColor(240, 240, 240); });
        list_.exact_colours();
        list_.on_current([this] { show_current(); });
        // A click runs show_current() as well, so clicking a row, even the current one, drops an
        // unfinished correction and returns the fields to browsing.
        list_.on_click([this] { show_current(); });
    }

    // The fields are bound to shown_, not to the list's row, so typing changes nothing in the list
    // until save().
    Item details() {
        return Column{
            Fields{{"Data ", field("pole_data", shown_.dnia).in_edit(), "Zlecenie",
                    field("pole_zlec", shown_.zlecenie).width(6).in_edit()},
                   {"Czynność", field("pole_czyn", shown_.czynnosc).width(2).in_edit(), "Mechanik",
                    field("pole_mech", shown_.mechanik).width(4).in_edit()},
                   {"Start", field("pole_start", shown_.start).width(8).in_edit(), "Stop",
                    field("pole_stop", shown_.stop).width(8).in_edit()}},
            Row{button(
                    "bt_usun", [this] { return deleting_ ? ":))" : "Usuń"; }, [this] { pretend_to_delete(); })
                    .in_browse()
                    .visible_when([this] { return !delete_hidden_; }),
                button("bt_popraw", "&Popraw", [this] { correct(); }).in_browse(),
                button("bt_zapisz", "&Zapisz", [this] { save(); }).in_edit(), Stretch()},
        };
    }

    Item filters() {
        return Column{
            Group{"Filtry", Row{button("bt_m", "M", [this] { filter(true, false); }).small(),
                                button("bt_mz", "M i Z", [this] { filter(true, true); }).small(),
                                button("bt_z", "Z", [this] { filter(false, true); }).small(),
                                button("bt_all", " ", [this] { filter(false, false); }).small()}},
            Group{"Znajdź", field("pole_szukaj", sought_).width(10).steers(list_).on_edit([this] { search(); })},
        };
    }

    // It takes the row's spare width, so that a folder on a server share shows whole.
    Item export_group() {
        // The radio buttons work on an int, so the enum's values are cast here and send() casts
        // format_ back. Another format would need an option here and a name in send()'s message,
        // which calls whatever is not Xls "CSV".
        Item group =
            Group{"Eksport", Fields{{"Za okres od:", field("pole_od", from_), "do:", field("pole_do", to_)},
                                    {"Wyślij do:", field("pole_folder", folder_).width(200).shown_width(40).stretch()},
                                    {"",
                                     radios("opt_format", format_)
                                         .options({{static_cast<int>(ExportFormat::Xls), "XLS"},
                                                   {static_cast<int>(ExportFormat::Csv), "CSV"}}),
                                     "", button("bt_wyslij", "&Wyślij", [this] { send(); })}}};
        group.across = 1;
        return group;
    }

    // An empty list gives a blank ListaZl, so the fields are cleared instead of keeping the last
    // row.
    void show_current() {
        shown_ = list_.current().value_or(ListaZl());
        set_mode(ui::Mode::Browse);
    }

    void correct() {
        if (!ctx.user.has(Right::Dispatcher))
            throw Refusal("Korygować zapisy może niestety tylko D-dyspozytor...", "Nic z tego!");
        set_mode(ui::Mode::Correct);
        focus("pole_zlec");
    }

    void save() {
        if (shown_.recno == 0) return;
        // The stored row is kept in a variable of its own, because reloading and selecting can run
        // show_current(), which overwrites shown_.
        const ListaZl saved =
            correct_record(ctx, shown_.recno,
                           {shown_.zlecenie, shown_.czynnosc, shown_.mechanik, shown_.dnia, shown_.start, shown_.stop});
        list_.reload();
        list_.select(saved);
        show_current();
    }

    /// The records are evidence of paid time, so nothing is deleted here.
    void pretend_to_delete() {
        ctx.user.require(Right::Dispatcher, "Wymagane uprawnienia 'D'-dyspozytor...");
        // The caption turns to ":))" at once; two seconds later hide_timer_ sets delete_hidden_
        // and the button disappears. Neither flag is set back, so it stays away as long as this
        // pane lives.
        deleting_ = true;
        hide_timer_.once(2s);
    }

    // The values come from the current row. With mechanic 12 and order 500 there, "M" filters on
    // 12, "M i Z" on 12 and 500, "Z" on 500, and the blank button on neither. The mechanic's code
    // is filled in each time, so by_mechanic has to say whether it counts, while an unused order
    // is nullopt. The sort order stays as it was.
    void filter(bool by_mechanic, bool by_order) {
        const ListaZl current = list_.current().value_or(ListaZl());
        filter_ = {.mechanic = current.mechanik,
                   .order = by_order ? std::optional(current.zlecenie) : std::nullopt,
                   .by_mechanic = by_mechanic};
        list_.change_query(clock_records(ctx, filter_, order_));
        show_current();
    }

    /// A search replaces any filter; one that finds nothing stays on the row where it began, in date order, the
    /// last look-up's.
    void search() {
        // Read before set_query(), which replaces the rows and may move the current one.
        const std::optional<ListaZl> where_it_began = list_.current();
        const auto found = find_record(ctx, sought_);
        filter_ = {};
        order_ = found ? found->order : ListaZl::by::lista_z4;
        list_.set_query(clock_records(ctx, filter_, order_));
        list_.select(found ? std::optional(found->row) : where_it_began);
        show_current();
    }

    void send() {
        const auto format = static_cast<ExportFormat>(format_);
        QString name;
        {
            // The inner block ends the wait notice before the closing message opens; name is
            // declared outside so that it survives the block.
            const ui::WaitNotice wait("Generowanie raportu, czekaj...");
            // The list's own query is handed over with the period, so the export starts from what
            // the list is filtered to.
            name = export_records(ctx, list_.query(), from_, to_, folder_, format);
        }
        ui::say(
            "Plik " + name + " w formacie " + (format == ExportFormat::Xls ? "XLS" : "CSV") + " został wyeksportowany",
            "Gotowe !");
    }

    ui::Grid<ListaZl> list_{"Grid1"};
    ListaZl shown_;
    RecordFilter filter_;
    db::Tag order_ = ListaZl::by::lista_z4;
    QString sought_;
    Date from_, to_;
    QString folder_ = "c:\\raporty";
    int format_ = static_cast<int>(ExportFormat::Xls);
    bool deleting_ = false, delete_hidden_ = false;
    ui::Timer& hide_timer_ = timer([this] { delete_hidden_ = true; });
};

}  // namespace

std::unique_ptr<CataloguePage> clock_records_pane(Context& ctx) { return std::make_unique<ClockRecordsPane>(ctx); }

}  // namespace vuk::worktime
