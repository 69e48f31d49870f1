// "Eksport danych CRM": the records of a CRM list, narrowed by the user's boxes, written to a spreadsheet.
#include "crm/rules/export.h"
#include "lib/parties.h"
#include "screens/common.h"
#include "screens/jaq.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

// The boxes and fields are bound by reference to the members of `choice_`, so nothing is collected
// before sending: `send()` passes `choice_` on as it stands. The employee's part alone needs state
// of its own, for the name shown and for when its field and picker can be used.
class ExportForm : public Screen {
public:
    // The layout calls `categories()`, which reads `boxes_`, so the category boxes have to be
    // fetched in the initialiser list, before the body runs.
    ExportForm(Context& ctx, const db::Query<Crm>& listed)
        : Screen(ctx, "crm_exp", "Eksport danych CRM"),
          listed_(listed),
          boxes_(export_categories(ctx)),
          choice_(ctx.today()) {
        layout(Column{
            Row{"Dane wyślij do foldera", field("pole_folder", choice_.folder).width(200).shown_width(40).stretch()},
            Row{Column{statuses(), categories()}, Column{subjects(), sources(), channels()},
                Column{priorities(), ratings()}, Column{destinations(), dates(), switches()}},
            reports_panel(),
            Buttons{button("bt_zeruj", "&Zeruj znaczniki wyboru", [this] { choice_.clear_boxes(); }), Stretch{},
                    button("bt_wyslij", "&wyślij dane", [this] { send(); }).primary()},
        });
        set_size(1200, 720);
    }

private:
    ui::Check& tick(const QString& name, const QString& caption, bool& value) { return check(name, caption, value); }

    // Makes one box for each element of `values`, named from 1 while the array counts from 0: with
    // the prefix "ch_st", `statuses[0]` gets "ch_st1" and the caption "niezrealizowane". The
    // captions go by position, so there must be at least N of them, in the order of the array's
    // meaning.
    template <std::size_t N>
    Item boxes(const QString& title, const QString& prefix, std::array<bool, N>& values, const QStringList& captions) {
        std::vector<Item> items;
        for (std::size_t i = 0; i < N; ++i)
            items.push_back(tick(prefix + QString::number(i + 1), captions[i], values[i]));
        return Group{title, Column(items)};
    }

    Item statuses() {
        return boxes("Status", "ch_st", choice_.statuses, {"niezrealizowane", "w toku", "zrealizowane", "skasowane"});
    }

    Item categories() {
        std::vector<Item> items;
        // `boxes_` and `choice_.categories` run in parallel: index i is the same category in both.
        // The condition captures i by value because it is asked long after the loop has ended.
        for (int i = 0; i < export_category_boxes; ++i) {
            items.push_back(check("ch_kat" + QString::number(i + 1), boxes_[i].caption, choice_.categories[i])
                                .enabled_when([this, i] { return boxes_[i].offered(); }));
        }
        // This box stands outside the numbered ones and is not tied to `offered()`, so it stays
        // usable whatever categories there are.
        items.push_back(tick("ch_kat_inne", "inne kategorie", choice_.other_categories));
        return Group{"Kategoria zadania", Column(items)};
    }

    Item subjects() {
        return boxes("Dotyczy", "ch_dot", choice_.subjects, {"produkt", "obsługa", "jakość obsługi", "inne"});
    }

    // The same five captions label `sources` and `channels` by position, so a change of text or
    // order here shows in both groups.
    static QStringList channel_captions() { return {"telefon", "e-mail, fax", "poczta", "callcenter", "osobiście"}; }
    Item sources() { return boxes("Źródło (dla reklamacji)", "ch_zr", choice_.sources, channel_captions()); }
    Item channels() { return boxes("Sposób załatwienia", "ch_sp", choice_.channels, channel_captions()); }

    Item priorities() {
        return boxes("Priorytet", "ch_pr", choice_.priorities, {"1 - niski", "2 -", "3 -", "4 -", "5 - wysoki"});
    }

    Item ratings() {
        return boxes(
            "Ocena klienta", "ch_oc", choice_.ratings,
            {"bardzo niezadowolony", "niezadowolony", "obojętny / brak danych", "zadowolony", "bardzo zadowolony"});
    }

    Item destinations() {
        // The employee's field follows the user's own ticking of its box; clearing the boxes leaves it usable.
        const auto chosen = [this] { return employee_open_; };
        return Group{
            "Przeznaczenie",
            tick("ch_prz_all", "wszyscy", choice_.all_destinations),
            tick("ch_prz_hox", "HOX - magazyn", choice_.destinations[0]),
            tick("ch_prz_vuk", "VUK - serwis", choice_.destinations[1]),
            tick("ch_prz_jaq", "JAQ - salon", choice_.destinations[2]),
            tick("ch_prz_zof", "ZOF - księgowość", choice_.destinations[3]),
            tick("ch_prz_prac", "wybrany pracownik", choice_.one_employee).on_change([this] {
                // The state is copied only here, on a change of the box. It is kept apart from
                // `choice_.one_employee` because the field and the picker must not lock when that
                // flag is reset by the clearing button.
                employee_open_ = choice_.one_employee;
            }),
            Row{field("pole_prac", choice_.employee, [this](int code) { set_employee(code); })
                    .width(6)
                    .enabled_when(chosen)
                    .picker(
                        "bt_prac", [this] { pick_employee(); }, [this] { return employee_open_ && usable_picker_; }),
                label("lab_prac", [this] { return employee_name_; }).wrapped().enabled_when(chosen)},
        };
    }

    Item dates() {
        return Group{
            "Daty",
            Fields{
                {"Data utworzenia", field("pole_od", choice_.created_from), "do", field("pole_do", choice_.created_to)},
                {"Termin realizacji", field("pole_tod", choice_.due_from), "do", field("pole_tdo", choice_.due_to)},
            }};
    }

    Item switches() {
        return Group{"Opcje", tick("ch_filtr", "wyłącz filtry CRM", choice_.without_list_filter),
                     tick("ch_sort", "nie sortuj", choice_.unsorted),
                     tick("ch_dod", "dołącz dane dodatkowe", choice_.with_client_data)};
    }

    /// Two reports that this version does not have: their buttons say so, and nothing reads the rest.
    Item reports_panel() {
        // Every box made here is read-only, so the starting values in `report_boxes_` are what the
        // user goes on seeing.
        const auto idle = [this](const QString& name, const QString& caption, bool& value) -> ui::Check& {
            return check(name, caption, value).read_only();
        };
        return Group{
            "Raporty zadań",
            Row{"Termin realizacji", field("pole_r_od", report_from_).read_only(), "do",
                field("pole_r_do", report_to_).read_only(), "Pracownik",
                field("pole_r_prac", report_employee_).width(6).read_only(), "wszyscy pracownicy", Stretch{}},
            Row{idle("ch_r_zre", "zrealizowane", report_boxes_[0]), idle("ch_r_tok", "w toku", report_boxes_[1]),
                idle("ch_r_zap", "zaplanowane", report_boxes_[2]), idle("ch_r_usu", "usunięte", report_boxes_[3]),
                idle("ch_r_zgo", "zgodne z terminem", report_boxes_[4]),
                idle("ch_r_prz", "przeterminowane", report_boxes_[5]), idle("ch_r_dzis", "na dziś", report_boxes_[6]),
                Stretch{}, button("bt_r_kat", "zadania w kategoriach", [] { screens::blokada(); }),
                button("bt_r_kli", "zadania wg klienta", [] { screens::blokada(); })},
        };
    }

    void set_employee(int code) {
        choice_.employee = code;
        const QString name = employee_name(code);
        employee_name_ = name.isEmpty() ? "???" : name;
    }

    // Empty means that no employee was found. One found with both names blank gives a single
    // space, so `set_employee()` does not take it for an unknown code.
    QString employee_name(int code) const {
        const auto found = find_central_employee(ctx, code);
        return found ? found->imie.trimmed() + " " + found->nazwisko.trimmed() : QString();
    }

    // The picker's button is disabled while the selection is open, so a second one cannot be
    // started over it. The flag has to be set back before the early return, or leaving without a
    // choice would keep the button disabled.
    void pick_employee() {
        usable_picker_ = false;
        const auto chosen = screens::get_kli(ctx, "P");
        usable_picker_ = true;
        // No choice, or one with the code 0, leaves the earlier employee and name in place.
        if (!chosen || chosen->kod == 0) return;
        choice_.employee = chosen->kod;
        // The name comes from the record just picked, on two lines, without the lookup that a
        // typed code goes through.
        employee_name_ = chosen->nazwa_1.trimmed() + " " + chosen->nazwa_2.trimmed() + "\n" +
                         chosen->nazwa_3.trimmed() + " " + chosen->nazwa_4.trimmed();
    }

    // The form stays open afterwards, so another export can follow with other boxes ticked.
    void send() {
        // The lambda bounds the life of the progress window: it is gone before the closing message
        // appears.
        const QString file = [&] {
            // An empty list counts 0 records; the range is then 1, so that the progress never gets
            // a range of nothing.
            ui::Progress progress("Generuję raport, czekaj...", std::max<qint64>(1, listed_.record_count()));
            return export_crm(ctx, listed_, choice_, [&] { progress.step(); });
        }();
        ui::say("Plik " + file + " został utworzony...", "Gotowe...", 4s);
    }

    // Held by value, so the form does not depend on the caller's query object.
    db::Query<Crm> listed_;
    std::array<CategoryBox, export_category_boxes> boxes_;
    ExportChoice choice_;
    QString employee_name_;
    bool usable_picker_ = true;
    // Starts closed: the field opens at the first ticking of "wybrany pracownik".
    bool employee_open_ = false;
    Date report_from_;
    Date report_to_ = ctx.today();
    int report_employee_ = 0;
    std::array<bool, 7> report_boxes_{true, false, false, false, true, true, true};
};

}  // namespace

}  // namespace vuk::crm

void vuk::screens::crm_exp(Context& ctx, const db::Query<Crm>& listed) {
    crm::ExportForm form(ctx, listed);
    form.run();
}
