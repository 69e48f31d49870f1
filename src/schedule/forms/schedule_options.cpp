// "Opcje grafika": a page for each of the schedules A to D, and one for the contracts, the wall board and the export.
#include <QScrollArea>
#include <QScrollBar>

#include "platform/os/desktop.h"
#include "schedule/rules/schedule_options.h"
#include "screens/schedule.h"
#include "screens/screen.h"
#include "screens/settings.h"

namespace vuk::schedule {

namespace {

/// The control names of a schedule's page end in its letter: "Text1_a".
QString on_page(const QString& name, int schedule) { return name + "_" + QChar(u'a' + schedule - 1); }

/// One schedule: its work places, advisers, status captions and groups of places.
class SchedulePane : public Pane {
public:
    // The schedule number runs from 1 to 4, and on_page() turns it into the page's letter: 1 gives
    // "grafik_a", 4 gives "grafik_d". The pane edits the settings inside the form's
    // ScheduleOptions through a reference and saves nothing itself.
    SchedulePane(Context& ctx, ScheduleOptions& options, int schedule)
        : Pane(ctx, on_page("grafik", schedule)), options_(options), schedule_(schedule) {
        // The advisers, each with a photo's path on the server, along the bottom beside the status captions; the
        // workstations' rows scroll above them.
        layout(Column{Row{grow(Group{"Stanowiska", grow(scrolling(places()))}), Column{counts(), groups(), Stretch()}},
                      Row{grow(advisers()), statuses()}});
        // The workstations' rows scroll up and down only: their area is as wide as they are, with the scroll bar.
        for (QScrollArea* area : findChildren<QScrollArea*>()) {
            // Only the scroll area holding this schedule's first work place is widened, and it is
            // known by that control's name, such as "Text1_a". The search has to come after
            // layout(), which creates the widgets, and an area with no widget in it is passed
            // over.
            if (area->widget() && area->widget()->findChild<QWidget*>(name("Text1"))) {
                area->setMinimumWidth(area->widget()->sizeHint().width() +
                                      area->verticalScrollBar()->sizeHint().width());
            }
        }
    }

private:
    // The four panes run the same code inside one form, so each control takes the schedule's
    // letter to keep its name apart from its twins on the other pages.
    QString name(const QString& control) const { return on_page(control, schedule_); }

    /// The vehicles' count is kept within the places' by its setter.
    ui::Spinner& spinner(const QString& control, int& value, std::function<void(int)> set, int lowest, int highest) {
        // The base class has to be named: this five-argument spinner() hides the inherited one,
        // and a plain call with three arguments would not compile.
        return ui::Panel::spinner(name(control), value, std::move(set)).range(lowest, highest).clamped();
    }

    // The spinners show the stored counts but change them through the setters of ScheduleOptions,
    // so a new count must not be written straight into grf. At least one work place and one
    // adviser remain, while the replacement vehicles may go down to zero.
    Item counts() {
        GrfSettings& grf = options_.grf();
        const int s = schedule_;
        return Group{Fields{
            {"Ilość używanych stanowisk / pracowników",
             spinner(
                 "Spinner1", grf.grf_ile[s], [this](int count) { options_.set_places(schedule_, count); }, 1, 22)},
            {"w tym pojazdów zastępczych",
             spinner(
                 "Spinner3", grf.grf_poj[s], [this](int count) { options_.set_vehicles(schedule_, count); }, 0, 22)},
            {"Ilość dostępnych doradców serwisowych",
             spinner(
                 "Spinner2", grf.grf_dor[s], [this](int count) { options_.set_advisers(schedule_, count); }, 1, 8)},
        }};
    }

    // A row is built for each slot of the schedule, whether in use or not. Raising or lowering the
    // count therefore only enables or disables rows, and the page is never rebuilt.
    Item places() {
        GrfSettings& grf = options_.grf();
        // The headings pair with the cells of the rows below by position, eight in each, the first
        // being empty above the "Stan.nr." captions. A new column needs both a heading here and a
        // cell at the same place in the row.
        std::vector<Fields::Line> lines{
            {Item(), "Opis-skrót", "Wydajn.", "Marka, model", "Num.rej.", "Nr.prac.", "Lp.", "off"}};
        for (int row = 1; row <= workstations_per_schedule; ++row) {
            // The settings keep the work places of the schedules in one run, counted from 1, so a
            // row on the page has to be moved by its schedule's offset. With an offset of 22, row
            // 3 is place 25: its caption reads "Stan.nr.25" and its data is at index 25, yet its
            // control is still "Text3" with the page's letter.
            const int n = workstation_offset(schedule_) + row;
            const QString r = QString::number(row);
            // The row is captured by value because the condition is asked long after the loop has
            // moved on. It consults options_ each time, so it follows the count as the spinner
            // changes it.
            const auto in_use = [this, row] { return options_.place_in_use(schedule_, row); };
            // The "Lp." and "off" cells carry no such condition, so they can be changed for a
            // place that is out of use too.
            lines.push_back({
                "Stan.nr." + QString::number(n),
                field(name("Text" + r), grf.grf_naz[n]).shown_width(30).enabled_when(in_use),
                field(name("pr" + r), grf.grf_prc[n]).width(3).unit("%").enabled_when(in_use),
                field(name("p" + r), grf.grf_ops[n]).width(60).shown_width(12).enabled_when(in_use),
                field(name("r" + r), grf.grf_rej[n]).width(60).shown_width(14).enabled_when(in_use),
                field(name("nr" + r), grf.grf_nrp[n]).width(6).enabled_when(in_use),
                field(name("l" + r), grf.grf_poz[n]).width(2),
                check(name("Check" + r), "", grf.grf_off[n]),
            });
        }
        return Fields(lines);
    }

    // As with the work places, a line is made for each slot and enabled by the count. Here the
    // caption gives the number within the schedule, so the first line of every page is "Doradca
    // numer 1".
    Item advisers() {
        GrfSettings& grf = options_.grf();
        std::vector<Fields::Line> lines;
        for (int row = 1; row <= advisers_per_schedule; ++row) {
            // The names and the photos share this index, which runs through the advisers of all
            // the schedules. It is also what pick_photo() expects, not the row on the page.
            const int adviser = adviser_offset(schedule_) + row;
            const QString r = QString::number(row);
            const auto in_use = [this, row] { return options_.adviser_in_use(schedule_, row); };
            lines.push_back({"Doradca numer " + r,
                             field(name("tdor" + r), grf.grf_dor_names[adviser]).shown_width(31).enabled_when(in_use),
                             "zdjęcie",
                             field(name("pdor" + r), grf.grf_pdor[adviser])
                                 .shown_width(44)
                                 .stretch()
                                 .enabled_when(in_use)
                                 // The photo of any slot can be chosen, whatever the count of advisers.
                                 .picker(
                                     name("bts" + r), [this, adviser] { pick_photo(adviser); }, [] { return true; })});
        }
        return Group{"Doradcy serwisowi", Fields(lines)};
    }

    // The colours depend on the status alone and are the same on each page, while the captions
    // belong to the schedule. Statuses count from 0, unlike the groups below, so the second index
    // of grf_c starts at 0. The label of four spaces is there only to show its background.
    Item statuses() {
        GrfSettings& grf = options_.grf();
        std::vector<Fields::Line> lines;
        for (int status = 0; status <= 3; ++status) {
            const QColor colour = status_colour(QString::number(status));
            lines.push_back(
                {label(name("sh_" + QString::number(status)), "    ").background([colour] { return colour; }),
                 field(name("pole_" + QString::number(status)), grf.grf_c[schedule_][status]).shown_width(27)});
        }
        return Group{"Znaczenie statusów w zapisach grafika", Fields(lines)};
    }

    // Groups count from 1 in both settings arrays, the list of places in grf_l and its description
    // in grf_o. The example in the heading has one form for schedule A and another shared by B, C
    // and D.
    Item groups() {
        GrfSettings& grf = options_.grf();
        const QString example = schedule_ == 1 ? "Lista stanowisk (np.01,03,12)" : "Lista stanowisk (np.25,27,39)";
        std::vector<Fields::Line> lines{{Item(), example, "Opis"}};
        for (int group = 1; group <= 4; ++group) {
            const QString g = QString::number(group);
            lines.push_back({g + ".", field(name("ps_" + g), grf.grf_l[schedule_][group]).width(200).shown_width(14),
                             field(name("op_" + g), grf.grf_o[schedule_][group]).width(200).shown_width(18)});
        }
        // The setting is text, not a flag: "T" stands for a ticked box and "N" for an empty one.
        return Group{"Grupy stanowisk na grafiku", Fields(lines),
                     check(name("ch_aut"), "włącz automatyczne ustawianie kolorów zapisów wg statusu zleceń",
                           grf.grf_aut[schedule_])
                         .values("T", "N")};
    }

    // Takes the index across all the schedules, as advisers() works it out. The photo is a
    // reference into the settings, so the choice shows in the field but reaches storage only when
    // the form is saved.
    void pick_photo(int adviser) {
        QString& photo = options_.grf().grf_pdor[adviser];
        const std::optional<Path> chosen =
            ctx.desktop().choose_file({.title = "Wyszukiwanie pliku do zapisania w grafiku",
                                       .start = ctx.path(photo),
                                       .filter = "Pliki graficzne (*.jpg *.bmp)",
                                       .accept_caption = "To ten plik",
                                       .name_caption = "Nazwa pliku:"});
        // Leaving the dialog without a file empties the field: that is how a photo is taken away.
        photo = chosen ? chosen->native() : QString();
    }

    // Owned by the form and shared by its five panes, so a change made on one page is at once what
    // the others read.
    ScheduleOptions& options_;
    int schedule_;
};

/// What the schedules share: the contract templates, the day's window, the wall board and the export.
class GeneralPane : public Pane {
public:
    // The pane knows nothing of the form around it: what should follow a finished export is handed
    // in as a function.
    GeneralPane(Context& ctx, ScheduleOptions& options, std::function<void()> exported)
        : Pane(ctx, "umowy"), options_(options), exported_(std::move(exported)) {
        layout(Row{grow(contracts(), 3), Column{times(), notice(), export_box(), wall_board(), Stretch()}});
    }

private:
    Item contracts() {
        std::vector<ui::Page> pages;
        for (int contract = 1; contract <= contract_count; ++contract) {
            pages.push_back(
                {"typ" + QString::number(contract), "Typ " + QString::number(contract), contract_page(contract)});
        }
        // The local vector has the same name as the inherited method, so the call has to go
        // through "this".
        return this->pages("pg_um", pages);
    }

    // Contracts are numbered from 1 in the captions, in the control names and for
    // step_contract_name(), but the array starts at 0: contract 1 is contracts[0]. The name cannot
    // be typed, and the "<>" button is the way to change it.
    Item contract_page(int contract) {
        ContractPage& page = options_.contracts[contract - 1];
        const QString k = QString::number(contract);
        return Column{
            Fields{
                {"Nazwa umowy",
                 Row{field("pole_um" + k, page.name).read_only().shown_width(44),
                     button("Command2_" + k, "<>", [this, contract] { options_.step_contract_name(contract); }).small(),
                     Stretch()}},
                {"Opis umowy", field("pole_opis" + k, page.description).stretch()},
                {"Użyczający", field("pole_lewy" + k, page.lender).stretch()},
                {"Biorący w użyczenie", field("pole_prawy" + k, page.borrower).stretch()},
            },
            "Treść umowy ",
            grow(memo("pole_umowa" + k, page.body).lines(14)),
        };
    }

    // The two average times and the tolerance are edited directly in grf, while the first and last
    // hour are values of ScheduleOptions itself. Only the closing hour accepts late hours.
    Item times() {
        GrfSettings& grf = options_.grf();
        return Group{Fields{
            {"Średni czas przyjęcia", field("t_in", grf.grf_in).width(3).unit("min")},
            {"Średni czas wydania", field("t_out", grf.grf_out).width(3).unit("min")},
            {"Grafik pokazuj w przedziale od:",
             Row{field("pole_od", options_.first_hour).time().keeps_blanks(),
                 "do:", field("pole_do", options_.last_hour).time().keeps_blanks().late_hours(), Stretch()}},
            {"Tolerancja nakładania wizyt", field("pole_tol", grf.grf_tol).width(4).unit("min")},
        }};
    }

    Item notice() {
        return Column{
            Row{"Informacja o przetwarzaniu danych", Stretch(),
                button("Command1", "?", [this] { screens::xol_help(ctx, "JAQ1", screens::OpenHelp::Ignore); }).small()},
            memo("pole_info", options_.notice).lines(5),
        };
    }

    // The export takes no arguments: export_schedule() works from the dates and the folder held in
    // options_, which these fields edit.
    Item export_box() {
        return Group{Fields{
            {"Eksport",
             Row{field("pole_d1", options_.export_from), "do:", field("pole_d2", options_.export_to), Stretch()}},
            {"do katalogu:",
             field("pole_pth", options_.export_folder).shown_width(folder_shown_width).whole().stretch()},
            {Item(), Row{Stretch(), button("bt_gen", "&Wyślij dane", [this] { send(); })}}}};
    }

    // The refresh choices are kept in seconds and captioned in minutes: 300 stands under "5" and
    // 1800 under "30". A new choice needs both. The colour scheme is kept as the letter "B" for
    // the black ground or "W" for the white.
    Item wall_board() {
        GrfSettings& grf = options_.grf();
        return Group{
            check("ch_old", "włącz 'stary' układ CRM", options_.old_crm),
            "Schemat kolorów grafika dla klientów",
            radios("opc_kolor", grf.grf_kolor).options({{QString("B"), "czarne tło"}, {QString("W"), "białe tło"}}),
            Fields{{"Wyświetlana ilość godzin", Row{field("pole_godz", grf.grf_dlugosc).width(1), "(4-9)", Stretch()}}},
            // The folder follows its check box on a line of its own, so that a folder of some depth is seen whole.
            check("ch_html", "generuj dodatkowo plik html do katalogu", options_.publish_page),
            field("pole_pthh", grf.grf_pth_html).width(250).shown_width(folder_shown_width).whole().stretch(),
            Fields{{"pod nazwą", field("pole_plkh", grf.grf_plk_html).width(64).stretch()}},
            "stronę html odświeżaj co:",
            radios("opc_ref", options_.refresh)
                .options({{60, "1"}, {120, "2"}, {300, "5"}, {600, "10"}, {1800, "30 (minut)"}}),
        };
    }

    // The name comes back without its extension, which is added for the message only. The callback
    // has to stay last, because it closes the form this pane belongs to. An export that throws
    // gives no message and leaves the form open.
    void send() {
        const QString file = options_.export_schedule();
        ui::say("Dane umieszczono w pliku: " + file + ".xls", "Gotowe...");
        exported_();
    }

    ScheduleOptions& options_;
    std::function<void()> exported_;
};

// One ScheduleOptions is the working copy for all the pages. The controls change it, save() writes
// it out, and leaving by "Rezygnacja" lets the changes go with the form.
class ScheduleOptionsForm : public Screen {
public:
    // The panes are members with initialisers of their own, so they are complete before this body
    // puts them on the tabs.
    explicit ScheduleOptionsForm(Context& ctx) : Screen(ctx, "opc_graf", "Opcje grafika") {
        layout(Column{
            pages("opc_gr", {{"page_a", "Grafik A", a_},
                             {"page_b", "Grafik B", b_},
                             {"page_c", "Grafik C", c_},
                             {"page_d", "Grafik D", d_},
                             {"page_umowy", "Umowy i inne parametry", general_}}),
            Buttons{"Domyślny grafik",
                    radios("opc_graf", options_.grf().grf_graf)
                        .options({{QString("MECH"), "stanowiska / mechanika"}, {QString("DOR"), "doradcy"}}),
                    Stretch(), button("bt_zap", "&Gotowe-zapisz", [this] { save(); }).primary(),
                    cancel_button("Rezygnacja", "bt_end")},
        });
        set_size(1340, 700);
    }

private:
    // The form is accepted only after the options have been written: if saving throws, it stays
    // open with everything that was typed.
    void save() {
        options_.save();
        accept();
    }

    // Has to stay above the panes. Members are built in the order they are declared, and each pane
    // already reads these settings in its constructor; they are destroyed in reverse, so no pane
    // outlives them.
    ScheduleOptions options_{ctx};
    // The numbers 1 to 4 select the settings and the letters in the control names, and they must
    // agree with the tabs "page_a" to "page_d".
    SchedulePane a_{ctx, options_, 1};
    SchedulePane b_{ctx, options_, 2};
    SchedulePane c_{ctx, options_, 3};
    SchedulePane d_{ctx, options_, 4};
    // A finished export closes the form, and what was changed is not saved.
    GeneralPane general_{ctx, options_, [this] { close(); }};
};

}  // namespace

}  // namespace vuk::schedule

// The form is a temporary that lives until run() returns, so each opening starts with newly
// constructed options and nothing is left from an abandoned one.
void vuk::screens::opc_graf(Context& ctx) { schedule::ScheduleOptionsForm(ctx).run(); }
