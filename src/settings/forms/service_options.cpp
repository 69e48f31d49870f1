// "Parametry serwisu": the stations and their numbering, the order categories, and the firm's numbers and folders.
#include "screens/exchange.h"
#include "screens/settings.h"
#include "settings/forms/categories_pane.h"
#include "settings/rules/options.h"
#include "settings/rules/station_numbering.h"

namespace vuk::settings {

namespace {

// One page for each station, all working on the same `StationNumbering`. That object knows the
// station being shown, and the button's caption, its condition and the counters all follow it.
class StationsPane : public Pane {
public:
    StationsPane(Context& ctx, StationNumbering& numbering) : Pane(ctx, "serwisy"), numbering_(numbering) {
        std::vector<ui::Page> station_pages;
        for (int station = 1; station <= station_count; ++station) {
            // The last member tells `numbering_` which station's page has come up. It is needed
            // because the counter fields of all pages are bound to the single
            // `numbering_.counters`; without the call they would belong to another station than
            // the page.
            station_pages.push_back({"page_" + str(station), "Serwis - " + str(station), station_page(station),
                                     [this, station] { numbering_.show(station); }});
        }
        // Handed over as a function, not as a text, so the label and the button's caption change
        // with the page.
        const auto shown = [this] { return str(numbering_.station()); };
        layout(Column{
            station_list(),
            pages("pg_num", station_pages),
            Buttons{"Serwis", label("lab_serwis", shown).bold(), Stretch(),
                    button(
                        "bt_save", [shown] { return "&Zapisz numery - serwis " + shown(); }, [this] { save(); })
                        .primary()
                        .enabled_when([this] { return numbering_.is_local(numbering_.station()); })},
        });
    }

private:
    /// Stations 1 to 4 beside 5 to 8.
    Item station_list() { return Row{Group{stations_from(1)}, Group{stations_from(5)}}; }

    // Builds half of the stations: `first` 1 gives 1 to 4, and 5 gives 5 to 8.
    Item stations_from(int first) {
        VukSettings& vuk = numbering_.stations.edited;
        // The example stays in sight: the stores field is seldom empty, so its placeholder would hardly ever show.
        std::vector<Fields::Line> lines{{Item(), "Nazwa skrócona", "dostępne magazyny", "Druk zgód"},
                                        {Item(), Item(), label("lab_np" + str(first), "np.02,03,05,12")}};
        for (int station = first; station < first + station_count / 2; ++station) {
            const QString n = str(station);
            // When the stations do not limit stores, the field is bound to a function that gives
            // an empty text, so the stored list is neither shown nor changed. The flag is read
            // once, while the form is being built.
            ui::Field& stores = ctx.flags().station_limits_stores() ? field("vuk_m" + n, vuk.vuk_m[station])
                                                                    : field("vuk_m" + n, [] { return ""; });
            lines.push_back({n, field("vuk_n" + n, vuk.vuk_n[station]).shown_width(20).stretch(),
                             stores.shown_width(16).whole(),
                             field("vuk_rd" + n, vuk.vuk_rd[station])
                                 .width(1)
                                 .upper()
                                 .tooltip("S, F lub Z: wariant druku zgód inny niż w całej firmie")});
        }
        return Fields(lines);
    }

    // Station 1 differs from the rest: its local box is read-only, and it alone carries the
    // collective invoices and the firm-wide options.
    Item station_page(int station) {
        VukSettings& vuk = numbering_.stations.edited;
        std::vector<Fields::Line> lines{{Item(), "Końcówka\nnumeru faktury", "Num.ostatniej\nf-ry",
                                         "Num.ostatniej\nkorekty f-ry", "Num.ostatniego\nparagonu",
                                         "Num.ostatniej\nkorekty paragonu", "Końcówka\nnumeru korekty",
                                         "Num.ostatniego\npotw.wewntrz.", "Num.ostatniej\nkorekty potwierdz."}};
        for (const NumberingLine& line : numbering_lines()) {
            // The line holds pointers to members of the settings: `vuk.*line.suffix` picks the set
            // of suffixes, and the index then picks this station's.
            lines.push_back(numbers(station, line.caption, (vuk.*line.suffix)[station],
                                    (vuk.*line.correction_suffix)[station], line.counters));
        }
        // The box writes straight into the draft of local numbering.
        int& local = numbering_.local.edited.num_lok[station];
        if (station != 1) {
            return Column{check("ch_lok" + str(station), "numeracja lokalna (tylko ten serwis)", local), Fields(lines)};
        }
        // Both collective lines go by the same caption: the paid orders' first, the warranty orders' below it.
        lines.push_back(numbers(1, "f-ra zbiorcza", vuk.vuk_zpk1, vuk.vuk_kzpk1, {&NumPar::zb_p, &NumPar::kzb_p}));
        lines.push_back(numbers(1, "f-ra zbiorcza", vuk.vuk_zgk1, vuk.vuk_kzgk1, {&NumPar::zb_g, &NumPar::kzb_g}));
        return Column{check("ch_lok1", "numeracja lokalna (wspólna dla nielokalnych serwisów)", local).read_only(),
                      Row{Fields(lines), firm_wide_options()}};
    }

    /// The controls are named after the line's first counter and the station: "vp_suffix1", "kvp1". The correction
    /// suffix stands after the invoices' and receipts' counters, before those of the internal confirmations.
    Fields::Line numbers(int station, const char* caption, QString& suffix, QString& correction_suffix,
                         const std::vector<int NumPar::*>& counters) {
        // Asked again on each refresh rather than once, so the fields can open or close while the
        // form is in use.
        const auto local = [this, station] { return numbering_.is_local(station); };
        // The name comes from the database field behind the counter. For `vp` at station 1, ending
        // "_suffix" gives "vp_suffix1", and no ending gives "vp1".
        const auto name = [&](size_t index, const QString& ending = {}) {
            return db::field_of(counters[index]).name + ending + str(station);
        };
        // Four columns of counters stand between the two suffixes, as in the headings of
        // `station_page`. Changing the one means changing the other.
        constexpr size_t before_correction_suffix = 4;
        // Three capitals as wide as "WWW" need the room of four characters.
        const auto suffix_field = [&](const QString& control, QString& bound) -> ui::Field& {
            return field(control, bound).width(3).shown_width(4).upper().editable_when(local);
        };
        Fields::Line line{caption, suffix_field(name(0, "_suffix"), suffix)};
        // Missing counters are filled with empty cells to keep the columns aligned. A collective
        // invoice has two counters, so indexes 0 and 1 give fields, 2 and 3 give blanks, and the
        // correction suffix still lands in the seventh column.
        for (size_t index = 0; index < before_correction_suffix; ++index) {
            line.push_back(index < counters.size() ? Item(counter(name(index), counters[index], local)) : Item());
        }
        // Named after the second counter, so every line needs at least two.
        line.push_back(suffix_field(name(1, "_suffix"), correction_suffix));
        // Runs only for lines with more than four counters; a collective invoice ends with its
        // correction suffix.
        for (size_t index = before_correction_suffix; index < counters.size(); ++index) {
            line.push_back(counter(name(index), counters[index], local));
        }
        return line;
    }

    // Binds to the shared counters by a member pointer, so one field definition serves every
    // station's page. Six digits are the most it takes.
    ui::Field& counter(const QString& name, int NumPar::*member, const ui::Predicate& local) {
        return field(name, numbering_.counters, member).range(0, 999999).editable_when(local);
    }

    // Shown on station 1's page but not tied to its number: these fields have no condition on
    // local numbering. They work on the numbering's own draft of `StdSettings`, apart from the two
    // drafts in `FirmPane`.
    Item firm_wide_options() {
        StdSettings& options = numbering_.options.edited;
        return Group{
            check("std_oskor", "osobna numeracja korekt", options.std_oskor),
            check("std_fwsp", "numeruj parag.z fakturami", options.std_fwsp),
            check("std_dopl", "dopiski wg serwisów", options.std_dopl),
            check("std_pwyd", "drukuj potw.wydania pojazdu", options.std_pwyd),
            Row{"Ilość egz.f-ry", field("std_ile", options.std_ile).width(2).range(0, 99)},
            "Uwagi stałe na fakturze",
            memo("std_uwagi", options.std_uwagi).lines(3),
        };
    }

    // Hands over to `numbering_` and leaves the form open, so that the next station can be edited.
    void save() {
        numbering_.save();
        ui::say("Nowa numeracja została zapamiętana...", "Gotowe...", 2s);
    }

    // Owned by the form and shared with the categories page, which edits the same station
    // settings.
    StationNumbering& numbering_;
};

// The firm's name and address are only shown here, as they stood when the form was built. The
// identifiers and the folders are edited, each group with a save button of its own.
class FirmPane : public Pane {
public:
    explicit FirmPane(Context& ctx)
        : Pane(ctx, "firma"), identifiers_(ctx, &Settings::std_), folders_(ctx, &Settings::std_) {
        const InstallationSettings& firm = ctx.settings.installation;
        layout(Column{
            Group{label("lab_firma", firm.line_adr1.trimmed()),
                  label("lab_adres", firm.line_adr2.trimmed() + " " + firm.line_adr3.trimmed()), identifiers()},
            Group{"Foldery", folders()},
            Group{"Pozostałe ustawienia",
                  Row{button("bt_papier", "&Papier firmowy", [this] { screens::def_pap(this->ctx); }),
                      button("bt_wis", "EPC-WIS", [this] { screens::wis_pth(this->ctx); }),
                      button("bt_tablet", "&Tablet", [this] { screens::vuk_opct(this->ctx); })}},
        });
    }

private:
    // When the entry is committed, the number is rewritten in its grouped form in the draft, and
    // that form is what gets saved. The captured reference points into `identifiers_`, which lives
    // as long as the field.
    ui::Field& account(const QString& name, QString& number) {
        return field(name, number).shown_width(36).on_commit([&number] { number = grouped_account(number); });
    }

    Item identifiers() {
        StdSettings& firm = identifiers_.edited;
        return Fields{
            {"NIP", field("std_nip", firm.std_nip).shown_width(18)},
            {"PL_NIP", field("std_nip2", firm.std_nip2).shown_width(18)},
            {"Konto bankowe PLN", account("std_konto", firm.std_konto)},
            {"Konto bankowe EUR", account("std_konto2", firm.std_konto2)},
            {Item(), label("lab_konta", "Uwaga - włączono osobne konta dla serwisów!")
                         .colour(ui::colours::red)
                         .visible_when([this] { return ctx.flags().station_accounts(); })},
            {"Telefon na wydruku zlecenia:", field("std_stel", firm.std_stel).width(20)},
            {Item(), Row{button("bt_nip", "Zapisz &NIP-y", [this] { save_identifiers(); })}},
        };
    }

    Item folders() {
        return Fields{
            {"Folder oper.pakiet.", field("std_paki_pth", folders_.edited.std_paki_pth).stretch()},
            {"Folder centrali telefonicz.", field("std_slican", folders_.edited.std_slican).stretch()},
            {Item(), Row{button("bt_foldery", "zapisz", [this] { save_folders(); })}},
        };
    }

    // Saves the whole group above the button: both tax numbers, both accounts and the telephone.
    // Folders typed but not yet saved stay in the other draft.
    void save_identifiers() {
        identifiers_.save();
        ui::say("Zapisano NIP-y i numer konta bankowego...", "Gotowe...", 2s);
    }

    void save_folders() {
        // Blanks around a pasted path would become part of the folder's name, so they are cut in
        // the draft before it is written.
        for (QString* folder : {&folders_.edited.std_paki_pth, &folders_.edited.std_slican})
            *folder = folder->trimmed();
        folders_.save();
    }

    // Two drafts of one file, because each button saves only its own fields.
    SettingsDraft<StdSettings> identifiers_;
    SettingsDraft<StdSettings> folders_;
};

// The form has no save button of its own: each page saves its own part, and the only common button
// leaves the form. Edits that no page has saved are lost with the drafts.
class ServiceOptionsForm : public Screen {
public:
    explicit ServiceOptionsForm(Context& ctx) : Screen(ctx, "vuk_opc", "Parametry serwisu") {
        layout(Column{
            pages("pg_opc", {{"page_serwisy", "Serwisy, magazyny, numeracja", stations_},
                             {"page_kategorie", "Kategorie zleceń", categories_},
                             {"page_firma", "Dane firmy i foldery", firm_}}),
            Buttons{cancel_button()},
        });
    }

private:
    // Must be declared before the panes. Two of them keep references to it, and members are built
    // in this order and destroyed in the reverse one.
    StationNumbering numbering_{ctx};
    StationsPane stations_{ctx, numbering_};
    // Gets the same draft that the stations page edits, so the default issue categories are stored
    // together with the numbering and not by the categories page.
    CategoriesPane categories_{ctx, numbering_.stations.edited};
    FirmPane firm_{ctx};
};

}  // namespace

}  // namespace vuk::settings

// The form is a temporary that lasts until `run` returns, so each opening reads the settings into
// new drafts.
void vuk::screens::vuk_opc(Context& ctx) { settings::ServiceOptionsForm(ctx).run(); }
