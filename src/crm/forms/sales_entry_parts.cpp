/*
 * Supplies the groups from which a sales entry form is laid out: contact, category, vehicle, due
 * time and text. Their controls work on one shared entry_, so a choice in one group can change
 * another, as picking a vehicle sets the first class. A new category or due day is written to
 * entry_ first, and then category_changed() or due_changed() is called so that the form can
 * respond. While entry_.locked() holds, the due day, the hour and the text cannot be edited.
 */
#include "crm/forms/sales_entry_parts.h"

#include "crm/forms/choice_options.h"
#include "crm/forms/entry_panels.h"
#include "crm/forms/test_drive_rows.h"
#include "crm/rules/completion_start.h"
#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "lib/showroom_rows.h"
#include "screens/jaq.h"
#include "screens/registers.h"
#include "screens/schedule.h"

namespace vuk::crm {

// Lays nothing out itself: the form built on this class has to place the groups it wants.
SalesEntryScreen::SalesEntryScreen(Context& ctx, const QString& form, const QString& caption, Entry entry)
    : Screen(ctx, form, caption), entry_(std::move(entry)) {}

auto SalesEntryScreen::contact_group() -> Item {
    // Passed as const, so the fields cannot write to the entry; in this group the person and
    // telephone change through the button.
    Item person = field("pole_osoba", std::as_const(entry_.person)).stretch();
    Item phone = field("pole_tel", std::as_const(entry_.phone)).stretch();
    Item pick = button("bt_kntk", "pokaż", [this] { pick_contact(); }).small().enabled_when([this] {
        return client_.in_register;
    });
    // The telephone under the person, so that both stand whole at their full widths.
    return Group{"Dane osoby kontaktowej",
                 Fields{{"Imię i nazwisko", std::move(person), std::move(pick)}, {"Telefon", std::move(phone)}}};
}

void SalesEntryScreen::pick_contact() {
    const QString owner = (client_.surname + " " + client_.first_name).trimmed();
    const auto chosen = screens::get_ktnt(ctx, PartyKind::Client, client_.central, owner);
    // The list left without a choice leaves no one to call.
    entry_.person = chosen ? (chosen->person.nazwisko.trimmed() + " " + chosen->person.imie.trimmed()).trimmed() : "";
    // Replaced together with the name, so a telephone never stays beside a different person.
    entry_.phone = chosen ? chosen->phone : "";
}

// class_boxes is the number of class fields and indexes entry_.classes, so it must not exceed the
// length of that array.
auto SalesEntryScreen::category_group(int class_boxes, const QString& caption) -> Item {
    std::vector<ui::Option> categories;
    // The option's value is the category number itself, from 1 up to and including Count, and goes
    // unchanged to set_category(). Only the advance payment has its wording here and not from
    // op_kat().
    for (int number = 1; number <= CrmCategory::Count; ++number) {
        categories.emplace_back(number, number == CrmCategory::Advance ? "wpłata zaliczki" : op_kat(number));
    }
    // 0 is the empty choice, followed by kinds 1 to 15, which makes 16 options.
    std::vector<ui::Option> kinds{{0, ""}};
    for (int kind = 1; kind <= 15; ++kind) kinds.emplace_back(kind, kt_kat(kind));
    std::vector<ui::Option> classes{ui::Option("", "")};
    for (const QString& text : class_texts(ctx)) classes.emplace_back(text);
    // Test drives are the showroom's; its vehicles stand beside the category.
    std::vector<Item> class_row{"Klasa"};
    // Each handler keeps its own copy of the list, because it runs long after this method has
    // returned.
    const QStringList known = class_texts(ctx);
    for (int i = 0; i < class_boxes; ++i) {
        // A typed code is three capitals, as its mask takes it; an entry of the list keeps its own text.
        const auto typed = [this, i, known](const QString& text) {
            // Typing "abcd", if the list has no such text, stores "ABC"; a text found in the list
            // is stored whole, however long.
            entry_.classes[i] = known.contains(text) ? text : text.left(3).toUpper();
        };
        class_row.push_back(choice(
                                "pole_klasa" + QString::number(i + 1), [this, i] { return entry_.classes[i]; }, typed)
                                .options(classes)
                                .editable()
                                .shown_width(7));
    }
    class_row.push_back(Stretch());
    return Group{
        caption,
        Row{radios(
                "opc_k", [this] { return entry_.category(); },
                [this](int n) {
                    entry_.set_category(n);
                    category_touched_ = true;
                    // Called last, so that it already finds the new category and the touched flag
                    // in place.
                    category_changed();
                })
                .options(categories)
                .vertical(),
            Column{
                choice("cb_kntk", entry_.contact_kind).options(kinds).shown_width(28),
                check("ch_uzup", "uzupełnienie", entry_.supplement),
                extra_answers(),
                Row{"Priorytet", radios("opc_lev", entry_.priority)
                                     .options(numbered({"1 - niski", "2 -", "3 -", "4 -", "5 - wysoki"}))},
                Row{"Dotyczy", radios("opc_dot", entry_.concerns)
                                   .options(numbered({"Produkt", "Obsługa", "Jakość usługi", "Inne"}))},
                Row{label("lab_jak",
                          [this] {
                              // A complaint asks for the source whether or not the radios were
                              // used. For other categories the colon appears once a category has
                              // been clicked.
                              if (entry_.category() == CrmCategory::Complaint) return QString("Źródło:");
                              return QString(category_touched_ ? "Sposób:" : "Sposób");
                          }),
                    radios("opc_jak", entry_.channel)
                        .options(numbered({"telefon", "e-mail, fax", "poczta", "callcenter", "osobiście"}))},
                Row(class_row),
                Stretch(),
            }},
    };
}

auto SalesEntryScreen::vehicle_group() -> Item {
    return Group{"Jazda testowa", test_drive_rows(*this, entry_, [this] { pick_vehicle(); })};
}

void SalesEntryScreen::pick_vehicle() {
    // Leaving the schedule without a choice stores 0 and not the earlier vehicle. The description
    // is cleared before the lookup, so an old one never stands beside a new number.
    entry_.vehicle = screens::poj_graf(ctx, entry_.due()).value_or(0);
    entry_.vehicle_description.clear();
    const auto found = showroom_vehicle(ctx, entry_.vehicle);
    if (!found) return;
    entry_.vehicle_description = found->model.trimmed() + " " + found->wersja.trimmed();
    // The first three characters of the vehicle's class, converted, replace the first class even
    // if it was typed by hand. The other classes stay, and with no vehicle found so does the
    // first.
    entry_.classes[0] = cnv_kls(ctx, found->klasa.left(3));
}

// With date_free false the day cannot be typed, has no calendar and loses the row of quick
// choices. The hour stays open as long as the entry is not locked.
auto SalesEntryScreen::due_group(bool date_free) -> Item {
    const auto open = [this] { return !entry_.locked(); };
    const std::vector<ui::Option> quick = due_in_days();
    // Kept as a reference to the field itself, so that the calendar button can still be added
    // before the field goes into the layout.
    auto& due = field(
                    "pole_termin", [this] { return entry_.due(); },
                    [this](Date day) {
                        entry_.set_due(day);
                        due_changed();
                    })
                    .editable_when([open, date_free] { return date_free && open(); });
    // A date fixed by the caller has no calendar beside it.
    if (date_free)
        due.picker(
            "bt_kal", [this] { pick_day(); }, open);
    return Group{
        Row{"Termin:", due,
            field(
                "pole_terming", [this] { return entry_.due_hour(); },
                [this](const QString& hour) { entry_.type_due_hour(hour); })
                .time()
                .editable_when(open),
            "Czas", field("pole_czas", entry_.minutes).width(4).unit("min"), Stretch()},
        box(Row{"Termin",
                radios("opc_d", quick_days_,
                       [this](int days) {
                           quick_days_ = days;
                           // Counted from today and not from the due day already set, so pressing
                           // the same choice again does not move the day further.
                           entry_.set_due(ctx.today() + days);
                           due_changed();
                       })
                    .options(quick)
                    .enabled_when(open),
                Stretch()})
            .visible_when([date_free] { return date_free; }),
        duration_buttons(*this, entry_.minutes),
        Row{"Czas trwania", label("licz_do", [this] { return entry_.end_text(); }), Stretch()},
    };
}

void SalesEntryScreen::pick_day() {
    // The calendar is that of the person responsible and begins at the present due day. Closing it
    // without a choice leaves that day, and due_changed() is not called.
    const auto day = screens::kalend(
        ctx, {.from = entry_.due(), .days = 90, .owner_kind = "P", .owner = entry_.responsible(), .pick_day = true});
    if (!day) return;
    entry_.set_due(*day);
    due_changed();
}

auto SalesEntryScreen::text_group() -> Item {
    const auto open = [this] { return !entry_.locked(); };
    const auto drive = [this] {
        // Both must hold: the category is a test drive and the program runs as vehicle sales.
        // Otherwise the empty box below the text is hidden.
        return entry_.category() == CrmCategory::TestDrive && ctx.glob_sys == CrmSource::VehicleSales;
    };
    // The test drive's box is half as high, so that the drive's controls have room.
    return Group{"Treść zadania", ui::grow(memo("pole_zadanie", entry_.text).lines(2).editable_when(open)),
                 ui::grow(box(Stretch()).visible_when(drive))};
}

}  // namespace vuk::crm
