// "Nowe zadanie": a salesman's task, entered from the schedule's day of the salesmen for a client of the showroom's
// file. A test drive books its vehicle in the showroom's schedule.
#include "crm/forms/sales_entry_parts.h"
#include "screens/crm.h"
#include "screens/registers.h"

namespace vuk::crm {

namespace {

// Takes a schedule column, a start and a length, and lets the user complete them into a salesman's
// task. The column picks one of two groups of eight salesmen and the button within it; the
// buttons, the client chooser and the shared groups of the base class then fill entry_. save()
// hands the entry and client_ to save_sales_task and closes the form. Nothing is reported back to
// the caller of crm_newo.
const QColor chosen_colour(0, 255, 0);
const QColor other_colour(224, 223, 227);
constexpr int salesmen_in_group = 8;

class SalesTaskForm : public SalesEntryScreen {
public:
    // Columns 1 to 8 belong to group A and higher ones to group B. salesmen_ is read with group_,
    // so group_ must stay declared before it.
    SalesTaskForm(Context& ctx, Date day, int column, const QString& start, int minutes)
        : SalesEntryScreen(ctx, "crm_newo", "Nowe zadanie", Entry::new_for(ctx, 0)),
          group_(column > salesmen_in_group ? "B" : "A"),
          salesmen_(salesmen_of_group(ctx, group_)) {
        entry_.set_due(day);
        // A call without an hour gives 12:00, and a length of zero or less gives 15 minutes.
        entry_.set_due_hour(start.isEmpty() ? "12:00" : start);
        entry_.minutes = minutes > 0 ? minutes : 15;
        // The task is for the salesman on the chosen button, not for the user who enters it.
        entry_.set_for_me(false);
        entry_.already_done = false;
        layout(Column{
            Row{ui::grow(Column{salesmen_group(), client_group(), contact_group(), ui::grow(text_group())}, 4),
                ui::grow(Column{category_group(1, "Kategoria zadania"), vehicle_group(), due_group(false)}, 3)},
            Buttons{Stretch(), button("bt_zap", "&Zapisz", [this] { save(); }).primary()},
        });
        // Wide enough for a client's names, contact and register lines at their full widths.
        set_size(1340, 640);
        // Column 11 lies in group B and presses button 11 - 8 = 3. A column outside 1 to 16 leaves
        // no salesman chosen, and chosen_ stays 0.
        if (column >= 1 && column <= 2 * salesmen_in_group) {
            choose_salesman(column > salesmen_in_group ? column - salesmen_in_group : column);
        }
    }

private:
    Item salesmen_group() {
        std::vector<Item> first, second;
        for (int i = 1; i <= salesmen_in_group; ++i) {
            // Buttons count from 1 and the vector from 0, so salesmen_ must hold at least eight
            // entries. Buttons 1 to 4 go to the first column, 5 to 8 to the second.
            const Salesman& one = salesmen_[i - 1];
            (i <= 4 ? first : second)
                .push_back(button("bt_" + QString::number(i), one.caption(), [this, i] { choose_salesman(i); })
                               .background([this, i] { return chosen_ == i ? chosen_colour : other_colour; })
                               .exact_colours()
                               .enabled_when([unused = one.unused] { return !unused; }));
        }
        return Group{"Dla kogo", Row{Column(first), Column(second),
                                     label("lab_prac", [this] { return entry_.employee_name; }), Stretch()}};
    }

    // Expects 1 to 8, the button's number and not an employee's. chosen_ only drives the green
    // background; the task itself takes the employee from the entry.
    void choose_salesman(int button) {
        chosen_ = button;
        entry_.employee = salesmen_[button - 1].employee;
        entry_.employee_name = salesman_name(ctx, entry_.employee);
    }

    Item client_group() {
        return Group{
            "Klient",
            // The surname and the first name each take a line of their own, so that both stand whole.
            Row{" Kod  klienta JAQ",
                field("pole_kod", std::as_const(client_.code))
                    .width(6)
                    .blank_zero()
                    .picker("bt_odb", [this] { pick_client(); }),
                field("pole_nazwisko", std::as_const(client_.surname)).stretch()},
            Row{field("pole_imie", std::as_const(client_.first_name)).stretch()},
            Row{"kod w kart.central.", field("pole_kart_cent", std::as_const(client_.central)).width(6).blank_zero(),
                Stretch()},
            memo("pole_nazwa", std::as_const(client_.register_lines)).lines(4, true),
        };
    }

    // A cancelled choice, or one with code 0, keeps the present client. Otherwise client_ and the
    // entry are both updated, because save() passes both on.
    void pick_client() {
        const auto chosen = screens::get_odb(ctx);
        if (!chosen || chosen->kod == 0) return;
        client_ = sales_client(ctx, chosen->kod, chosen->kart_cent);
        take_sales_client(ctx, entry_, client_);
    }

    void save() {
        save_sales_task(ctx, entry_, client_);
        accept();
    }

    QString group_;
    std::vector<Salesman> salesmen_;
    int chosen_ = 0;
};

}  // namespace

}  // namespace vuk::crm

// Here salesman is the schedule's column, counted from 1 across both groups, and not an employee
// number.
void vuk::screens::crm_newo(Context& ctx, Date day, int salesman, const QString& start, int minutes) {
    crm::SalesTaskForm form(ctx, day, salesman, start, minutes);
    form.run();
}
