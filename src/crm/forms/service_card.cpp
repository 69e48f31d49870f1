// "Karta klienta" of the service CRM: the client's name, contact persons and vehicles, and his CRM events chosen by
// status and two periods, which can be printed while the list matches what its filter boxes say.
#include "crm/rules/service_card.h"
#include "crm/rules/columns.h"
#include "platform/ui/action.h"
#include "screens/crm.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

// Shows one client's data and a filtered list of his events, and prints that list. The filter
// controls write straight into filter_ but only raise changed_; the list follows when rebuild()
// runs. While changed_ is set, the refresh button is green and printing is disabled, so what is
// printed agrees with the filters on the screen. Coming back to the card also rebuilds the list
// with the filters as they then stand.
const QColor refresh_grey(224, 223, 227);
const QColor refresh_green(0, 255, 0);

class ServiceCard : public Screen {
public:
    // The name and the contact persons are read once here. The vehicles and events are read by
    // rebuild(), which therefore has to run before the card is shown.
    ServiceCard(Context& ctx, int client)
        : Screen(ctx, "crm_k_kl", "Karta klienta"),
          client_(client),
          filter_(CardFilter::opening(ctx.today())),
          name_(name_box(ctx, client)),
          contacts_(contacts_box(ctx, client)) {
        add_columns(events_, {Col::Marker, Col::Status, Col::Destination, Col::Due, Col::Employee, Col::CategoryText,
                              Col::Person, Col::Phone, Col::Classes, Col::Registered, Col::Task, Col::Remark,
                              Col::Predecessor, Col::Successor});
        // The colours say a task's state, so they are painted as they are.
        events_.colour([this](const Crm& row) { return row_colour(row, this->ctx.now()); });
        events_.exact_colours();
        events_.min_rows(10);
        layout(Column{
            Row{Column{Row{"Klient:", field("pole_kod", client_).read_only().width(6), Stretch()},
                       Group{"Nazwa i adres klienta", memo("pole_nazwa", name_).read_only().lines(4)}},
                ui::grow(Group{"Osoby do kontaktów", memo("pole_kntk", contacts_).read_only().lines(5)}),
                ui::grow(Group{"Pojazdy", memo("pole_sam", vehicles_).read_only().lines(5)})},
            Group{"Zdarzenia", Column{filters(), ui::grow(events_)}},
            Buttons{button("bt_odsw", "&Odśwież listę", [this] { rebuild(); })
                        .background([this] { return changed_ ? refresh_green : refresh_grey; })
                        .exact_colours(),
                    button("bt_druk", "&Drukuj", [this] { print(); }).enabled_when([this] { return !changed_; }),
                    Stretch(), cancel_button().cancels()},
        });
        set_size(1300, 720);
        rebuild();
        // The return rebuild also applies filter changes that were still waiting for the refresh
        // button, and clears its green mark.
        on_coming_back([this] { rebuild(); });  // the events are read anew
    }

private:
    Item filters() {
        return Row{check("ch_new", "oczekujące", filter_.waiting).on_change([this] { mark_changed(); }),
                   check("ch_akt", "w toku", filter_.in_progress).on_change([this] { mark_changed(); }),
                   check("ch_old", "zrealizowane", filter_.done).on_change([this] { mark_changed(); }),
                   "zaplanowane w okresie:",
                   date_field("plan_od", filter_.registered_from),
                   "do:",
                   date_field("plan_do", filter_.registered_to),
                   "z terminem realizacji:",
                   date_field("term_od", filter_.due_from),
                   "do:",
                   date_field("term_do", filter_.due_to),
                   Stretch()};
    }

    // Keeps the date boxes under the same rule as the check boxes: an edit marks the list as out
    // of date without reading it again.
    ui::Field& date_field(const QString& name, Date& date) {
        return field(name, date).on_edit([this] { mark_changed(); });
    }

    // The mark is not a comparison with the old filter: ticking a box and unticking it again still
    // leaves printing disabled until the next rebuild().
    void mark_changed() { changed_ = true; }

    // The selection goes back to the first row, so the user's place in the list is not kept.
    // changed_ is cleared last, once the rows match filter_.
    void rebuild() {
        vehicles_ = vehicles_box(ctx, client_);
        events_.set_rows(card_events(ctx, client_, filter_));
        events_.select_first();
        changed_ = false;
    }

    // Prints the rows held by the grid and does not query again, which is why the button depends
    // on changed_. The list is read anew afterwards.
    void print() {
        print_card(ctx, client_, events_.rows());
        rebuild();
    }

    int client_;
    CardFilter filter_;
    QString name_, contacts_, vehicles_;
    ui::Grid<Crm> events_{"Grid1"};
    bool changed_ = false;
};

}  // namespace

}  // namespace vuk::crm

// Runs the card until it is closed and returns nothing; callers that show the same events must
// refresh themselves.
void vuk::screens::crm_k_kl(Context& ctx, int client) {
    crm::ServiceCard card(ctx, client);
    card.run();
}
