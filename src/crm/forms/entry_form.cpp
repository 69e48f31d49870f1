/*
 * Lets the user register a CRM task or correct a stored one, and gives back the record that was
 * saved. The form holds the entry by value, and its controls read and change it through bindings,
 * while the panels beside them are refreshed by explicit calls: the threads after a change of
 * client or group, the day after a change of date or responsible person. Saving passes the entry
 * to save_entry and closes the form, and run_entry then hands the record to its caller. The same
 * form serves the warehouse, whose options change its categories, its visible boxes and its checks
 * before saving.
 */
#include "crm/forms/entry_form.h"

#include "crm/forms/choice_options.h"
#include "crm/forms/entry_panels.h"
#include "crm/forms/test_drive_rows.h"
#include "crm/rules/completion_start.h"
#include "crm/rules/day_bar.h"
#include "crm/rules/warehouse_categories.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "lib/showroom_rows.h"
#include "screens/crm.h"
#include "screens/documents.h"
#include "screens/jaq.h"
#include "screens/registers.h"
#include "screens/schedule.h"

namespace vuk::crm {

namespace {

/// The values of the warehouse's category buttons that its table leaves empty count down from here, clear of any
/// category number.
constexpr int unfilled_button = -1;

class EntryForm : public Screen {
public:
    // The entry is moved in and the options are copied, so neither has to outlive the call in the
    // caller. An hour that comes from the day view goes through set_due_hour, while one typed into
    // the field goes through type_due_hour.
    EntryForm(Context& ctx, Entry entry, const EntryOptions& options)
        : Screen(ctx, options.form, "Zapisy CRM"),
          entry_(std::move(entry)),
          options_(options),
          day_(
              ctx, [this](const QString& hour) { entry_.set_due_hour(hour); },
              options.warehouse ? BarTips::StoredText : BarTips::TextOnly),
          threads_(ctx, entry_) {
        layout(Column{
            // The client's threads keep their few rows; the day's list takes the rest of its column.
            Row{ui::grow(Column{client_group(), category_group(), ui::grow(text_group())}),
                ui::grow(Column{responsible_group(), due_group(), ui::grow(day_), ui::grow(threads_, 0)})},
            Buttons{label("lab_tyt", entry_.correcting() ? "Korekta zadania" : "Nowe zadanie / zdarzenie").bold(),
                    Stretch(), button("bt_save", "&Zapisz zadanie", [this] { save(); }).primary(), cancel_button()},
        });
        set_size(1340, 740);
        // Left only through its two buttons; nor can it be minimised or maximised.
        without_close_box();
        // Set while the form is still being built, because changing the flags of a visible Qt
        // window hides it until it is shown again.
        setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
        // The entry has its mode before the starting category is set. The threads and the day come
        // last, because they show what the entry holds by then.
        entry_.warehouse_mode = options_.warehouse;
        if (options_.warehouse) start_warehouse_category();
        threads_.reload();
        show_day();
    }

    const std::optional<Crm>& saved() const { return saved_; }

protected:
    // The empty override keeps the Escape key from closing the form and dropping what was typed.
    void escape() override {}

private:
    // ---- Client

    Item client_group() {
        // The lock is asked at each use and not once here, so the field and its picker follow the
        // entry as it changes.
        const auto client_free = [this] { return !entry_.client_locked(); };
        return Group{
            "Kontrahent",
            Row{field(
                    "pole_ktr", [this] { return entry_.client(); }, [this](int code) { change_client(code); })
                    .width(6)
                    .editable_when(client_free)
                    .picker(
                        "bts_o", [this] { pick_client(); }, client_free),
                button("bt_grupa", "Pobierz grupę klientów", [this] { declare_group(); })
                    .visible_when([this] { return ctx.glob_sys == CrmSource::Workshop; })
                    .enabled_when([this] { return !entry_.correcting() && !entry_.locked(); }),
                // The client's consents have their place here, though the entry never fills them; the warehouse's
                // entry has none.
                Stretch(), check("ch_zgoda_a", "zgoda - przetwarzanie", consent_a_).read_only().visible_when([this] {
                    return !options_.warehouse;
                }),
                check("ch_zgoda_b", "zgoda - marketing", consent_b_).read_only().visible_when([this] {
                    return !options_.warehouse;
                })},
            memo("pole_ktr_opis", std::as_const(entry_.description)).lines(3, true).taller_for_its_text(10),
            box(Row{"Kod kontraktu",
                    field("pole_kontr", std::as_const(entry_.contract))
                        .width(7)
                        .picker("bt_kn", [this] { pick_contract(); }),
                    Stretch()})
                .visible_when([this] { return ctx.glob_sys == CrmDestination::Warehouse && !options_.warehouse; }),
            // The contact person at the full width of his field, his telephone under him.
            Fields{{"Osoba", field("pole_osoba", std::as_const(entry_.person))
                                 .stretch()
                                 .picker("bt_kntk", [this] { pick_contact(); })},
                   {"Telefon", field("pole_tel_osoba", std::as_const(entry_.phone)).stretch()}},
        };
    }

    // Serves both a typed code and a picked client. The entry has to change first, since the
    // threads are reloaded from it.
    void change_client(int code) {
        entry_.set_client(code);
        threads_.reload();
    }

    void pick_client() {
        const auto chosen = screens::get_kli(ctx, PartyKind::Client);
        // A code of 0 counts as no choice. Cancelling therefore keeps the present client, and so
        // does a lock found once the register has closed.
        if (chosen && chosen->kod != 0 && !entry_.client_locked()) change_client(chosen->kod);
    }

    void pick_contact() {
        // The list of contacts belongs to a client, so without one there is nothing to choose
        // from. The owner passed on is contacts_owner(), which the entry decides and which need
        // not be the client's own code.
        if (entry_.client() == 0) throw Refusal("Najpierw wskaż kontrahenta...", "Nic z tego...", 4s);
        const auto chosen =
            screens::get_ktnt(ctx, PartyKind::Client, entry_.contacts_owner(), entry_.description.trimmed());
        if (chosen) {
            entry_.person = chosen->person.nazwisko.trimmed() + " " + chosen->person.imie.trimmed();
            entry_.phone = chosen->phone;
        } else if (options_.cancelled_contact_clears) {
            // Where the option is set, closing the list without a choice removes the person
            // together with his telephone, so that no number is left without its owner. The
            // warehouse's entry turns the option off and keeps both.
            entry_.person.clear();
            entry_.phone.clear();
        }
    }

    void pick_contract() {
        // At most fifty characters of the client's description go along as the name. Only the
        // category of the chosen contract is stored, and cancelling keeps the code that was there.
        const QString name = entry_.description.left(50);
        if (const auto chosen = screens::get_knot(ctx, PartyKind::Client, entry_.client(), name)) {
            entry_.contract = chosen->category.trimmed();
        }
    }

    void declare_group() {
        // Cancelling gives no members and leaves the entry as it is. Otherwise the list is moved
        // into the entry, and the threads are read again for the group.
        if (auto members = screens::crm_grupa(ctx)) {
            entry_.set_group(std::move(*members));
            threads_.reload();
        }
    }

    // ---- Category and answers

    /// The way of contact, captioned beside its options; above them in the warehouse's form, whose categories take
    /// the width of their thirty characters beside it.
    Item channel_row() {
        Item caption = label("lab_jak", [this] { return channel_caption(); });
        Item ways = radios("opc_jak", entry_.channel)
                        .options(numbered({"telefon", "e-mail, fax", "poczta", "callcenter", "osobiście"}));
        if (options_.warehouse) return Column{std::move(caption), std::move(ways)};
        return Row{std::move(caption), std::move(ways)};
    }

    Item category_group() {
        std::vector<ui::Option> categories;
        for (const CategoryChoice& choice : options_.categories) categories.emplace_back(choice.number, choice.caption);
        // The warehouse's eleven buttons stand whether or not its table fills them; an empty one is "..." and unusable.
        const int offered = static_cast<int>(categories.size());
        if (options_.warehouse) {
            // Each filler needs a value of its own, so that no two buttons stand for the same
            // choice. With eight categories offered, positions 8, 9 and 10 get the values -9, -10
            // and -11.
            for (int button = offered; button < warehouse_category_buttons; ++button) {
                categories.emplace_back(unfilled_button - button, "...");
            }
        }
        // The kind 0 with an empty caption leaves the kind of contact unset; the numbers 1 to 15
        // take their captions from kt_kat.
        std::vector<ui::Option> kinds{{0, ""}};
        for (int kind = 1; kind <= 15; ++kind) kinds.emplace_back(kind, kt_kat(kind));
        std::vector<ui::Option> classes{ui::Option("", "")};
        for (const QString& text : class_texts(ctx)) classes.emplace_back(text);
        // The helper refers to local lists and is used only while this method runs. The setter
        // inside it outlives the method, so it captures its own copy of the known classes and the
        // index by value.
        const auto class_box = [&, this](int i) -> ui::Choice& {
            // A typed code is three capitals, as it is stored; an entry of the list keeps its own text.
            const auto typed = [this, i, known = class_texts(ctx)](const QString& text) {
                // Typing "abcd" stores "ABC", unless the list itself holds "abcd", which is then
                // stored unchanged. The comparison is exact, so case and spaces count.
                entry_.classes[i] = known.contains(text) ? text : text.left(3).toUpper();
            };
            return choice(
                       "pole_klasa" + QString::number(i + 1), [this, i] { return entry_.classes[i]; }, typed)
                .options(classes)
                .editable()
                .shown_width(7);
        };
        ui::Radios& category_buttons = radios(
                                           "opc_k", [this] { return entry_.category(); },
                                           [this](int n) {
                                               // A click on the button that is on changes nothing, but the
                                               // warehouse's caption of the method follows every click.
                                               const bool changed = n != entry_.category();
                                               // In the ordinary form only a real change counts as
                                               // a touch. In the warehouse's form a click on the
                                               // lit button counts too, yet it returns below and so
                                               // keeps the sub-category already chosen.
                                               if (changed || options_.warehouse) category_touched_ = true;
                                               if (!changed) return;
                                               entry_.set_category(n);
                                               // The sub-categories are looked up by the entry's
                                               // category, so this has to follow set_category. The
                                               // 0 drops the choice made under the former category.
                                               take_sub_categories(0);
                                           })
                                           .options(categories)
                                           .vertical()
                                           .enabled_when([this] { return !entry_.category_locked(); });
        // Here a button is addressed by its position in the list, not by its negative value. The
        // loop starts at the count of offered categories, so it disables just the fillers, and in
        // the ordinary form it does not run at all.
        for (int button = offered; button < static_cast<int>(categories.size()); ++button) {
            category_buttons.option_enabled_when(button, [] { return false; });
        }
        return Group{
            "Kategoria zadania",
            Row{category_buttons,
                Column{
                    box(Column{"Kategoria szczegółowa", choice(
                                                            "cb_podkat", [this] { return entry_.sub_category; },
                                                            [this](int number) { entry_.sub_category = number; })
                                                            .options_from([this] { return sub_category_options(); })
                                                            .shown_width(28)
                                                            .rows_shown(15)})
                        .visible_when([this] { return !entry_.sub_categories.empty(); }),
                    // The two marks share a line, so that the text box keeps its height whether or not the
                    // second is shown.
                    box(Column{
                            choice("cb_kntk", entry_.contact_kind).options(kinds).shown_width(28),
                            Row{check("ch_uzup", "uzupełnienie", entry_.supplement),
                                check("ch_kcs", "kontakt chwilowo stracony", entry_.contact_lost).visible_when([this] {
                                    // The second mark needs both conditions: the task is entered
                                    // as already done, and the entry allows the contact to be
                                    // lost.
                                    return entry_.already_done && entry_.may_lose_contact();
                                }),
                                Stretch()},
                        })
                        .visible_when([this] { return !options_.warehouse; }),
                    Group{"Priorytet", radios("opc_lev", entry_.priority)
                                           .options(numbered({"1 - niski", "2 -", "3 -", "4 -", "5 - wysoki"}))},
                    Group{"Dotyczy", radios("opc_dot", entry_.concerns)
                                         .options(numbered({"Produkt", "Obsługa", "Jakość usługi", "Inne"}))},
                    channel_row(),
                    box(Column{Row{"Klasa", class_box(0), class_box(1), class_box(2), class_box(3)}, vehicle_row()})
                        .visible_when([this] { return !options_.warehouse; }),
                    Stretch(),
                }},
        };
    }

    QString channel_caption() const {
        // The warehouse's caption follows a click on a category, not the category that the form opens with.
        if (options_.warehouse) {
            // When a correction opens on a complaint, the caption reads "Sposób realizacji" until
            // a category button is clicked, and "Źródło" after a click that leaves the complaint
            // chosen.
            return category_touched_ && entry_.category() == CrmCategory::Complaint ? "Źródło" : "Sposób realizacji";
        }
        // The ordinary form names the source of a complaint from the start. For other categories
        // the caption gains its colon once the category has been changed.
        if (entry_.category() == CrmCategory::Complaint) return "Źródło:";
        return category_touched_ ? "Sposób:" : "Sposób";
    }

    Item vehicle_row() {
        return test_drive_rows(*this, entry_, [this] { pick_vehicle(); });
    }

    void pick_vehicle() {
        // Leaving the schedule without a choice gives 0, which replaces the vehicle chosen before.
        entry_.vehicle = screens::poj_graf(ctx, entry_.due()).value_or(0);
        // The description and the first class follow the vehicle, and go with a vehicle that is not known.
        entry_.vehicle_description.clear();
        // Only the first of the four classes is tied to the vehicle; the other three keep what the
        // user entered. Clearing before the lookup means that the early return leaves no text of
        // the former vehicle behind.
        entry_.classes[0].clear();
        const auto found = showroom_vehicle(ctx, entry_.vehicle);
        if (!found) return;
        entry_.vehicle_description = found->model.trimmed() + " " + found->wersja.trimmed();
        // The class is cut to three characters before cnv_kls converts it.
        entry_.classes[0] = cnv_kls(ctx, found->klasa.left(3));
    }

    Item text_group() {
        const auto free = [this] { return !entry_.locked(); };
        // Under the showroom's code a test drive's text box is half as high, to leave room for the drive.
        const auto drive = [this] {
            return ctx.glob_sys == CrmSource::VehicleSales && entry_.category() == CrmCategory::TestDrive;
        };
        // The second box is empty and only takes up room: while visible it shares the height with
        // the memo, and while hidden it leaves the memo all of it.
        return Group{"Treść zadania:", ui::grow(memo("pole_zadanie", entry_.text).lines(2).editable_when(free)),
                     ui::grow(box(Stretch()).visible_when(drive))};
    }

    // ---- Who and when

    Item responsible_group() {
        const auto other = [this] { return entry_.may_pick_employee(); };
        // The two check boxes are one choice, as both read for_me(), the second one inverted.
        // Turning either on therefore shows the other as off without any code to keep them in
        // step.
        return Group{
            "Osoba odpowiedzialna",
            Row{check(
                    "ch_ja", "zapisz dla mnie", [this] { return entry_.for_me(); },
                    [this](bool mine) { set_for_me(mine); }),
                field("pole_ja", [this] { return ctx.user.has_prac; }).width(6),
                label("lab_ja", ctx.user.has_imie.trimmed() + " " + ctx.user.has_nazwisko.trimmed()), Stretch()},
            Row{check(
                    "ch_kto", "zapisz dla:", [this] { return !entry_.for_me(); },
                    [this](bool theirs) {
                        // The entry has to change hands before due_again, because the day is drawn
                        // for whoever responsible() then names.
                        entry_.set_for_other(theirs);
                        due_again();
                    }),
                field("pole_prac", std::as_const(entry_.employee))
                    .width(6)
                    .enabled_when(other)
                    .picker(
                        "bt_p", [this] { pick_employee(); }, other),
                label("lab_kto", [this] { return entry_.employee_name; }).enabled_when(other), Stretch()},
            // Each click, also on the destination already chosen, leaves the employee to be picked again.
            Row{radios(
                    "opc_dla", [this] { return entry_.destination(); },
                    [this](int option) { entry_.set_destination(option); })
                    .options(numbered({"wszystkie działy", "HOX - magazyn", "VUK - serwis", "JAQ - salon sprzedaży",
                                       "ZOF - księgowość"})),
                Stretch()},
        };
    }

    void set_for_me(bool mine) {
        entry_.set_for_me(mine);
        due_again();
    }

    /// After a switch of the responsible person the due date is set again to itself, which decides "already done"
    /// anew and shows that person's day.
    void due_again() {
        entry_.set_due(entry_.due());
        show_day();
    }

    void pick_employee() {
        const auto chosen = screens::get_prac(ctx);
        // Closing the register without a choice counts as choosing nobody: the code becomes 0 and
        // the name empty, also when an employee stood there before. The day is shown anew in both
        // cases.
        entry_.employee = chosen ? chosen->kod : 0;
        entry_.employee_name = chosen ? chosen->nazwa_1.trimmed() + " " + chosen->nazwa_2.trimmed() : QString();
        show_day();
    }

    Item due_group() {
        const auto free = [this] { return !entry_.locked(); };
        const std::vector<ui::Option> quick = due_in_days();
        return Group{
            Row{"Termin:",
                field(
                    "pole_termin", [this] { return entry_.due(); },
                    [this](Date day) {
                        // Every way of setting the date here ends in show_day, because the day
                        // view does not follow the entry by itself.
                        entry_.set_due(day);
                        show_day();
                    })
                    .editable_when(free)
                    .picker(
                        "bt_kal", [this] { pick_day(); },
                        [this, free] {
                            // Under the warehouse's code the calendar button works only in the
                            // warehouse's own form. The date field beside it depends on the lock
                            // alone.
                            return free() && (options_.warehouse || ctx.glob_sys != CrmDestination::Warehouse);
                        }),
                "Godzina",
                field(
                    "pole_terming", [this] { return entry_.due_hour(); },
                    [this](const QString& hour) { entry_.type_due_hour(hour); })
                    .time()
                    .editable_when(free),
                "Czas trwania", field("pole_czas", entry_.minutes).width(4).unit("min"),
                label("lab_end", [this] { return entry_.end_text(); }), Stretch()},
            box(Row{"Termin",
                    radios("opc_d", quick_days_,
                           [this](int days) {
                               // quick_days_ only remembers which button is on, while the entry
                               // works out the date from the number of days. A date typed or
                               // picked later does not change the button.
                               quick_days_ = days;
                               entry_.quick_due(days);
                               show_day();
                           })
                        .options(quick)
                        .enabled_when(free),
                    Stretch()})
                .visible_when([this] { return !entry_.correcting(); }),
            // The warehouse's entry captions its row of lengths.
            Row{label("lab_czas", [] { return QString("Czas"); }).visible_when([this] { return options_.warehouse; }),
                duration_buttons(*this, entry_.minutes)},
            check("ch_juz", "zapisz jako \"już wykonane\"", entry_.already_done),
        };
    }

    void pick_day() {
        // The calendar starts at the present due day and covers 90 days of the responsible person.
        // Closing it without a day keeps the date.
        const auto day = screens::kalend(
            ctx,
            {.from = entry_.due(), .days = 90, .owner_kind = "P", .owner = entry_.responsible(), .pick_day = true});
        if (!day) return;
        entry_.set_due(*day);
        show_day();
    }

    // Call this after each change of the due day or of the responsible person, or the view goes on
    // showing the former day.
    void show_day() { day_.show_day(entry_.due(), entry_.responsible()); }

    // ---- The warehouse's categories

    /// A new entry starts on the second category offered; a correction on the stored one, with its sub-category.
    void start_warehouse_category() {
        // The category is set on the entry directly and not through the buttons, so
        // category_touched_ stays false and the caption keeps its opening text. stored() is read
        // only for a correction.
        if (entry_.correcting()) {
            entry_.set_category(entry_.stored()->kategoria);
            take_sub_categories(entry_.stored()->sub_kat);
        } else {
            // If the table offers the numbers 3 and 7 in that order, a new entry starts on 7. With
            // fewer than two categories it starts on 0, that is, on none of them.
            entry_.set_category(options_.categories.size() >= 2 ? options_.categories[1].number : 0);
            take_sub_categories(0);
        }
    }

    void take_sub_categories(int chosen) {
        // Without a source of sub-categories the entry's list is left untouched.
        if (!options_.sub_categories) return;
        entry_.sub_categories = options_.sub_categories(entry_.category());
        entry_.sub_category = 0;
        // The wanted number is kept only when the new list contains it. A stored 4 against a list
        // of 1, 2 and 3 ends as 0, the blank choice, so the entry never keeps a sub-category that
        // its box cannot show.
        for (const CategoryChoice& sub : entry_.sub_categories) {
            if (sub.number == chosen) entry_.sub_category = chosen;
        }
    }

    std::vector<ui::Option> sub_category_options() const {
        // The blank option carries the 0 that take_sub_categories falls back to, so that "nothing
        // chosen" can be shown and chosen again.
        std::vector<ui::Option> options{{0, ""}};
        for (const CategoryChoice& sub : entry_.sub_categories) options.emplace_back(sub.number, sub.caption);
        return options;
    }

    // ---- Save

    void save() {
        // The warehouse's entry checks before it locks anything, so that a refused save leaves the form as it was.
        if (options_.warehouse) {
            // The responsible person is checked first, then the client. A refusal leaves the
            // method before save_entry and accept, so nothing is saved and the form is not closed.
            // The ordinary form goes straight to save_entry.
            require_responsible(entry_);
            if (entry_.client() == 0) {
                throw Refusal("Nie możesz zapisać zadania, bez określenia klienta, którego ono dotyczy...",
                              "Nic z tego...", 4s);
            }
        }
        saved_ = save_entry(ctx, entry_);
        // Judged by the saved record, not by the entry on the screen. Only a new, finished
        // contract of the showroom opens the further form; a correction of the same contract does
        // not.
        const bool contract_done = ctx.glob_sys == CrmSource::VehicleSales && !entry_.correcting() &&
                                   saved_->kategoria == CrmCategory::Contract && saved_->status == CrmStatus::Done;
        if (contract_done) screens::crm_zad14(ctx, saved_->recno);
        accept();
    }

    // Keep the entry declared before day_ and threads_: members are built in the order of
    // declaration, and threads_ is given the entry while it is being built. Destruction runs in
    // reverse, so the entry also outlives both.
    Entry entry_;
    EntryOptions options_;
    bool category_touched_ = false;
    bool consent_a_ = false;
    bool consent_b_ = false;
    int quick_days_ = 0;
    std::optional<Crm> saved_;
    DayView day_;
    ThreadPanel threads_;
};

}  // namespace

EntryOptions warehouse_entry(const Context& ctx) {
    EntryOptions options;
    options.form = "crm_hoxn";
    options.categories = warehouse_categories(ctx);
    options.cancelled_contact_clears = false;
    options.warehouse = true;
    // The function holds a reference to the context, so these options must not outlive it. The
    // categories are read once here, the sub-categories at each change of category.
    options.sub_categories = [&ctx](int category) { return warehouse_sub_categories(ctx, category); };
    return options;
}

// The predecessor is read before the entry is moved into the form, because the moved-from object
// can no longer be relied on. A record is returned only when the form was accepted and something
// was saved. On leaving without saving, predecessors 0 and 1 do not lead to the question.
std::optional<Crm> run_entry(Context& ctx, Entry entry, const EntryOptions& options) {
    const db::RecNo predecessor = entry.predecessor();
    EntryForm form(ctx, std::move(entry), options);
    if (form.run() && form.saved()) return form.saved();
    // A follow-up left unsaved asks what became of the sale; the warehouse's entry, left so, writes nothing at all.
    if (predecessor > 1 && !options.warehouse) screens::crm_esc(ctx, static_cast<int>(predecessor));
    return std::nullopt;
}

}  // namespace vuk::crm

vuk::db::RecNo vuk::screens::crm_new(Context& ctx, int client, db::RecNo predecessor) {
    const auto saved = crm::run_entry(ctx, crm::Entry::new_for(ctx, client, predecessor));
    // Gives the record's number only for a task of the showroom saved as done. An entry left
    // unsaved, another department or an unfinished task gives 0, which tells the caller that no
    // follow-up is wanted.
    const bool wants_follow_up = ctx.glob_sys == CrmSource::VehicleSales && saved && saved->status == CrmStatus::Done;
    return wants_follow_up ? saved->recno : 0;
}

void vuk::screens::crm_hoxn(Context& ctx, int client, db::RecNo predecessor) {
    crm::run_entry(ctx, crm::Entry::new_for(ctx, client, predecessor), crm::warehouse_entry(ctx));
}

void vuk::screens::crm_hoxn_correct(Context& ctx, db::RecNo record) {
    const auto stored = ctx.table<Crm>().get(record);
    // A record that is no longer found opens no form and gives no message.
    if (stored) crm::run_entry(ctx, crm::Entry::correction_of(ctx, *stored), crm::warehouse_entry(ctx));
}

void vuk::screens::crm_correct(Context& ctx, db::RecNo record) {
    // When own_crm gives a table, the record is sought there and not in the common one. The number
    // must therefore come from a list over the same table, since it is looked up in that one
    // alone.
    const auto stored = crm::own_crm(ctx).value_or(ctx.table<Crm>()).get(record);
    if (!stored) return;
    crm::run_entry(ctx, crm::Entry::correction_of(ctx, *stored));
}
