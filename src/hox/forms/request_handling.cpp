// The receiving side of the request files: takes waiting requests into work, comments on them, marks them finished and
// prints them. Here it serves the showroom's service requests; run as the warehouse, the workshop's parts requests.
#include "hox/rules/requests.h"
#include "lib/letterhead.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "screens/hox.h"
#include "screens/screen.h"

namespace vuk::hox {

namespace {

const QColor lit_ground(0xb9, 0xe6, 0xc3);

/// One list of requests with the text of its current one.
struct RequestList {
    std::vector<RequestRow> rows;
    // Empty when no request is current. The buttons for taking, finishing and commenting open by
    // this text, not by the row.
    QString text;
    ui::Grid<RequestRow> grid;
};

// Two lists share one set of methods: waiting_ holds the requests not yet taken, range_ those in
// work or, after a switch, the finished ones. Each action hands a signed section to the request's
// file and then lists everything again, so the screen follows the folder rather than its own
// memory. The system it runs in decides the title and the folder when the form is built.
class RequestHandling : public Screen {
public:
    explicit RequestHandling(Context& ctx)
        : Screen(ctx, "zam_czm",
                 ctx.glob_sys == "HOX" ? "ZAPOTRZEBOWANIA NA CZĘŚCI ZGŁOSZONE PRZEZ SERWIS"
                                       : "ZAPOTRZEBOWANIA NA WYKONANIE OBSŁUGI ZGŁOSZONE PRZEZ SALON SPRZEDAŻY"),
          folder_(ctx.glob_sys == "HOX" ? requisitions_folder(ctx) : showroom_requests_folder(ctx)),
          handler_(ctx.user.has_imie.trimmed() + " " + ctx.user.has_nazwisko) {
        without_close_box();
        // set_up() and the layout keep references to these two members, so the lists must not be
        // moved or replaced as objects.
        set_up(waiting_, "Grid1");
        set_up(range_, "Grid2");
        // Each list takes the form's whole width, so that a full-width VIN and vehicle leave its file in view; the
        // two texts stand side by side below them.
        layout(Column{
            waiting_caption(),
            ui::grow(waiting_.grid, 1),
            range_caption(),
            ui::grow(range_.grid, 1),
            Row{ui::grow(Column{
                    memo("pole_info1", waiting_.text).read_only().lines(10).monospaced().wrapped_at_blanks(),
                    Buttons{
                        button("bt_take", "&Pobierz do realizacji", [this] { take(); }).primary().enabled_when([this] {
                            return !waiting_.text.isEmpty();
                        }),
                        button("bt_drk1", "&Wydrukuj", [this] { print(waiting_); }).enabled_when([this] {
                            // Looks at the file itself, because the row may be older than the
                            // folder: a request moved on elsewhere stays listed until the next
                            // refresh.
                            return file_exists(waiting_);
                        }),
                        Stretch{}}}),
                ui::grow(Column{memo("pole_info2", range_.text).read_only().lines(10).monospaced().wrapped_at_blanks(),
                                memo("pole_kom", comment_).lines(3),
                                Buttons{button("bt_done", "Oz&nacz jako zrealizowane", [this] { finish(); })
                                            .enabled_when([this] { return may_work_on_range(); }),
                                        button("bt_kom", "&Dodaj komentarz i zapisz", [this] { add_comment(); })
                                            .enabled_when([this] { return may_work_on_range(); }),
                                        button("bt_drk2", "W&ydrukuj", [this] { print(range_); }).enabled_when([this] {
                                            return file_exists(range_);
                                        }),
                                        Stretch{}}})},
            Buttons{button("bt_ref", "&Odśwież", [this] { start_over(); }).background([this] {
                        return changed_ ? lit_ground : ui::colours::usual;
                    }),
                    button("bt_zakres", "Zmień z&akres", [this] { switch_range(); }).background([this] {
                        // Lit for as long as the finished requests are shown instead of those in
                        // work.
                        return finished_ ? lit_ground : ui::colours::usual;
                    }),
                    Stretch{}, label("lab_user", handler_).bold(), cancel_button()},
        });
        set_size(1300, 720);
    }

private:
    // If the showroom's system can't be reached, the form stays open but empty: connected_ remains
    // false, nothing is listed and the timer doesn't start. Within "HOX" no such check is needed.
    void opened() override {
        if (ctx.glob_sys != "HOX" && !showroom_is_reachable()) return;
        connected_ = true;
        list_all();
        // Started after the first listing, so that the check has a count to compare with.
        every(5s, [this] { check_changes(); });
    }

    // The tests build on each other: a folder must be set, it must contain JAQ.DBC, and only then
    // is the connection tried. Just the first failure is told.
    bool showroom_is_reachable() {
        const QString& folder = ctx.settings.kart_cen.cent_jaq;
        QString problem;
        if (is_blank(folder))
            problem = "Najpierw zdefiniuj położenie systemu WIN_JAQ (na zakładce 'pojazdy')...";
        else if (!(ctx.path(folder) / "JAQ.DBC").is_file())
            problem = "Błędne określenie położenia systemu WIN_JAQ - popraw (prawy klawisz na guziku 'rezewacje')...";
        else if (!ctx.jaq())
            problem = "Nie mogą dokonać połączenia z systemem WIN_JAQ...";
        if (!problem.isEmpty()) ui::say(problem, "Nic z tego...");
        return problem.isEmpty();
    }

    // The handlers capture the list by reference, so it has to live as long as the grid. Rows are
    // told apart by file name, since one order can have several requests.
    void set_up(RequestList& list, const QString& name) {
        ui::Grid<RequestRow>& grid = list.grid;
        grid.setObjectName(name);
        grid.column("Zlecenie", &RequestRow::zlecenie);
        grid.column("z dnia", &RequestRow::data);
        grid.column("Nr VIN", &RequestRow::nr_nadwoz).whole();
        grid.column("Pojazd", &RequestRow::pojazd).whole().stretch();
        grid.column("Plik", &RequestRow::plik);
        grid.identify_by(&RequestRow::plik);
        grid.on_current([this, &list] { show(list); });
        // A click on the row that is already current reads its file again.
        grid.on_click([this, &list] { show(list); });
        grid.min_rows(4);
        grid.empty_text("Brak zapotrzebowań");
    }

    Item waiting_caption() {
        return label("lab_oczek",
                     [this] {
                         const int count = static_cast<int>(waiting_.rows.size());
                         // The number is added only when there is something to count: three
                         // requests give "OCZEKUJĄCE - 3", none gives the bare word.
                         return count == 0 ? QString("OCZEKUJĄCE") : "OCZEKUJĄCE - " + str(count);
                     })
            .bold();
    }

    Item range_caption() {
        return label("lab_zakres",
                     [this] {
                         const QString range = finished_ ? "ZREALIZOWANE" : "W TRAKCIE REALIZACJI";
                         const int count = static_cast<int>(range_.rows.size());
                         return count == 0 ? range : range + " - " + str(count);
                     })
            .bold();
    }

    // Finished requests can be read and printed but take no more comments, and they can't be
    // finished twice.
    bool may_work_on_range() const { return !finished_ && !range_.text.isEmpty(); }

    bool file_exists(const RequestList& list) const {
        const auto row = list.grid.current();
        return row && (folder_ / row->plik).is_file();
    }

    // show() is called outright after the rows are set, so the text is renewed, or emptied when
    // the list has no current row.
    void fill(RequestList& list, RequestStage stage) {
        list.rows = list_requests(ctx, folder_, stage);
        list.grid.set_rows(list.rows);
        show(list);
    }

    void list_all() {
        fill(waiting_, RequestStage::Waiting);
        fill(range_, finished_ ? RequestStage::Finished : RequestStage::InWork);
        listed_ = static_cast<int>(waiting_.rows.size() + range_.rows.size());
    }

    // Reads the file afresh each time, which also discards any section that was added only to the
    // shown text.
    void show(RequestList& list) {
        const auto row = list.grid.current();
        list.text = row ? read_request(folder_ / row->plik) : QString();
    }

    // Only lights the refresh button. The lists and the text being read stay as they are until the
    // user asks for a refresh.
    void check_changes() {
        const int now = count_requests(folder_, RequestStage::Waiting) + count_requests(folder_, RequestStage::InWork);
        changed_ = now != listed_;
    }

    void take() {
        const auto row = waiting_.grid.current();
        if (!row) return;
        // The signed section stands in the text even when the request turns out to be gone, until the next listing.
        const QString section = taking_section(handler_, ctx.now());
        waiting_.text += section;
        // Hands over only the new section, not the text shown on the form.
        advance_request(folder_ / row->plik, RequestStage::InWork, section);
        list_all();
    }

    // The finishing section is put into the shown text before the question, so the user sees what
    // will be added. On a "no" show() reads the file again, which removes it, and nothing has been
    // written.
    void finish() {
        const auto row = range_.grid.current();
        // Unlike take(), which returns quietly, this tells the user when there is no connection or
        // no current row.
        if (!connected_ || !row) throw Refusal("Spróbuj ponownie...", "Chwilowy problem...", 4s);
        const QString section = finishing_section(handler_, ctx.now());
        range_.text += section;
        if (!ui::ask("Jesteś pewien, że mogę już usunąć to zapotrzebowanie?", "Na pewno?")) {
            show(range_);
            return;
        }
        advance_request(folder_ / row->plik, RequestStage::Finished, section);
        list_all();
    }

    void add_comment() {
        const auto row = range_.grid.current();
        if (!row) return;
        // A blank comment is refused before anything is added, and the refusal points at the
        // comment field.
        if (is_blank(comment_))
            throw Refusal("Nie widzę żadnego komentarza do dopisania...", "Nic z tego...", 4s).at("pole_kom");
        const QString section = comment_section(comment_, handler_, ctx.now());
        range_.text += section;
        comment_request(folder_ / row->plik, section);
        // Cleared only after comment_request() has returned, so a comment that failed with an
        // exception is still there to be sent again.
        comment_.clear();
        list_all();
    }

    // Prints the text as the form shows it, without reading the file again; the number and date
    // come from the row. Serves both lists.
    void print(const RequestList& list) {
        const auto row = list.grid.current();
        if (!row) return;
        report::Data data = letterhead_data(ctx);
        report::set_title(data, {.title = "Zapotrzebowanie", .subtitle = row->plik});
        data.set("zap_num", str(row->zlecenie) + "   " + row->data.text()).set("tresc", list.text);
        ctx.prints().print({.parts = {{"zam_cz", data}}, .destination = report::Destination::Ask});
    }

    // Goes back to the requests in work, whichever range was shown. Without a connection only the
    // flags are reset.
    void start_over() {
        finished_ = false;
        changed_ = false;
        if (connected_) list_all();
    }

    void switch_range() {
        // Flipped before the listing, because list_all() picks the stage of the second list by
        // this flag.
        finished_ = !finished_;
        if (connected_) list_all();
    }

    Path folder_;
    // Signs each section that this user adds, and is shown at the foot of the form.
    QString handler_;
    // connected_ turns true once, on opening, and is the condition for every later listing.
    bool connected_ = false, finished_ = false, changed_ = false;
    int listed_ = 0;
    QString comment_;
    RequestList waiting_, range_;
};

}  // namespace

}  // namespace vuk::hox

void vuk::screens::zam_czm(Context& ctx) {
    hox::RequestHandling form(ctx);
    form.run();
}
