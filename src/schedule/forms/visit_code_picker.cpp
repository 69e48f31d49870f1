// "Odszukaj kod wizyty": the schedule's recent visits, of which the booking form takes one for a new booking.
#include "schedule/rules/bookings.h"
#include "schedule/rules/visit_codes.h"
#include "screens/schedule.h"
#include "screens/screen.h"

namespace vuk::schedule {

namespace {

// The visits are read once, when the picker is built; the search field and the button then work on
// that copy in visits_, so a visit booked while the picker is open does not appear. show_list()
// decides what the grid holds, and choose() turns the current row into the result.
class VisitCodePicker : public Screen {
public:
    VisitCodePicker(Context& ctx, const QString& kind, Date day, const QString& group)
        : Screen(ctx, "ask_wiz", "Odszukaj kod wizyty"), group_(group), visits_(recent_visits(ctx, kind, day, group)) {
        set_up_list();
        layout(Column{
            Row{"Grafik", field("pole_gr", group_).read_only().width(2), "&Szukaj",
                field("pole_seek", sought_).width(20).steers(list_).on_edit([this] { show_list(); }), Stretch()},
            grow(list_),
            Buttons{button(
                        "bt_all", [this] { return everything_ ? "Pokaż ostat.dwa dni" : "Pokaż całość"; },
                        [this] { show_everything(!everything_); }),
                    Stretch(), button("bt_ok", "&OK", [this] { choose(); }).primary(), cancel_button()},
        });
        set_size(1000, 520);
        show_list();
    }

    // Set in choose() alone, so it stays empty when the picker closes by its cancel button.
    std::optional<PickedVisit> chosen;

private:
    void set_up_list() {
        list_.column("Kod wizyty", &VisitEntry::kod);
        list_.column("Zapis CRM", [](const VisitEntry& visit) { return visit.crm == "T" ? "tak" : ""; }).centred();
        list_.column("Nr.rej.", &VisitEntry::oznaczenie);
        list_.column("Klient", &VisitEntry::kln_opis).stretch().whole();
        list_.column("Przyjęcie", &VisitEntry::data_in);
        list_.column("godz.", &VisitEntry::godz_in);
        list_.column("Serwis", &VisitEntry::data_ser);
        list_.column("godz.", &VisitEntry::godz_ser);
        list_.column("Wydanie", &VisitEntry::data_out);
        list_.column("godz.", &VisitEntry::godz_out);
        list_.identify_by(&VisitEntry::kod);
        list_.on_activate([this] { choose(); });
    }

    // Pressing the button drops the search and its after-effect: with sought_cleared_ left true,
    // show_list() would go on showing all visits and a return to the last two days would change
    // nothing. The first row is then selected, or none if the filter left nothing.
    void show_everything(bool everything) {
        everything_ = everything;
        sought_.clear();
        sought_cleared_ = false;
        show_list();
        list_.select(list_.rows().empty() ? std::nullopt : std::optional(list_.rows().front()));
    }

    /// The search replaces the button's filter while it holds a text.
    void show_list() {
        std::vector<VisitEntry> shown;
        for (const VisitEntry& visit : visits_) {
            // The cases are tried in order. Typing "AB" lists the visits that mention it, whatever
            // the button says; emptying the field afterwards lists all visits; before a search,
            // with everything_ false, received_lately() decides against today's date. A text of
            // spaces counts as no search.
            const bool wanted = !sought_.trimmed().isEmpty()     ? mentions(visit, sought_)
                                : everything_ || sought_cleared_ ? true
                                                                 : received_lately(visit, ctx.today());
            if (wanted) shown.push_back(visit);
        }
        if (!sought_.trimmed().isEmpty()) sought_cleared_ = true;
        list_.set_rows(std::move(shown));
    }

    void choose() {
        // Without a current row an empty entry is taken and the picker still accepts, so a filled
        // chosen does not prove that a row was picked.
        const VisitEntry visit = list_.current().value_or(VisitEntry());
        chosen = PickedVisit{.code = visit.kod,
                             .reception_day = visit.data_in,
                             .reception_start = visit.godz_in,
                             .release_day = visit.data_out,
                             .release_start = visit.godz_out,
                             .has_crm_task = visit.crm == "T"};
        accept();
    }

    QString group_;
    QString sought_;
    bool everything_ = false;
    /// Once a search has been typed, an empty field shows every visit.
    bool sought_cleared_ = false;
    std::vector<VisitEntry> visits_;
    ui::Grid<VisitEntry> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::schedule

namespace vuk::screens {

std::optional<PickedVisit> ask_wiz(Context& ctx, const QString& kind, Date day, const QString& group) {
    schedule::VisitCodePicker picker(ctx, kind, day, group);
    picker.run();
    return picker.chosen;
}

}  // namespace vuk::screens
