// The older "Opcje grafika": schedule A and the shared settings on one page, with the export of the schedule.
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include "schedule/rules/schedule_options.h"
#include "screens/schedule.h"
#include "screens/screen.h"
#include "screens/settings.h"

namespace vuk::schedule {

namespace {

// The fields are bound to members of options_, so typing changes that working copy, and save()
// hands it on through save_older(). Index 1 in the settings' arrays and in the calls to options_
// is the schedule this page edits.
class OlderOptionsForm : public Screen {
public:
    explicit OlderOptionsForm(Context& ctx) : Screen(ctx, "opc_graf0", "Opcje grafika") {
        layout(Column{
            // The workstations and the advisers at their fields' widths, a name in capitals whole; the day's window
            // and the export beneath the workstations, whose rows scroll, and the two texts in the rest.
            Row{Column{Group{"Stanowiska", grow(scrolling(places()))}, Row{times(), grow(export_box())}},
                Column{counts(), advisers(), statuses(), Stretch()}, grow(texts())},
            Buttons{"Domyślny grafik",
                    radios("opc_graf", options_.grf().grf_graf)
                        .options({{QString("MECH"), "stanowiska / mechanika"}, {QString("DOR"), "doradcy"}}),
                    // Along the bottom, where its long caption leaves the columns above their width.
                    check("ch_aut", "włącz automatyczne ustawianie kolorów zapisów wg statusu zleceń",
                          options_.grf().grf_aut[1])
                        .values("T", "N"),
                    Stretch(), button("bt_zap", "&Gotowe-zapisz", [this] { save(); }).primary(),
                    cancel_button("Rezygnacja", "bt_end")},
        });
        // The workstations' rows scroll up and down only: their area is as wide as they are, with the scroll bar.
        for (QScrollArea* area : findChildren<QScrollArea*>()) {
            // The workstations' area is recognised by its first name field, "Text1", which
            // places() creates. Renaming that field would leave the area without its minimum
            // width.
            if (area->widget() && area->widget()->findChild<QWidget*>("Text1")) {
                // The scroll bar takes its room from inside the area, so its width is added to
                // that of the rows; otherwise it would cover the end of them.
                area->setMinimumWidth(area->widget()->sizeHint().width() +
                                      area->verticalScrollBar()->sizeHint().width());
            }
        }
        // The advisers' names and the groups' names keep their widths; the texts beside them take what is left.
        for (QWidget* shown : findChildren<QWidget*>(QRegularExpression("^(tdor[1-8]|op_[1-4])$"))) {
            // The pattern repeats the counts used in advisers() and statuses(): eight names and
            // four groups. A further row would need it widened to keep its width as well.
            shown->setMinimumWidth(shown->sizeHint().width());
        }
        without_close_box();
        centred_on_screen();
        set_size(1340, 700);
    }

private:
    // Hides the base class's spinner(), hence the qualified call; it adds the limits that each
    // count on this page needs.
    ui::Spinner& spinner(const QString& name, int& value, std::function<void(int)> set, int lowest, int highest) {
        return ui::Panel::spinner(name, value, std::move(set)).range(lowest, highest).clamped();
    }

    Item counts() {
        GrfSettings& grf = options_.grf();
        // The spinners show the stored counts, but a change goes through a setter of options_,
        // which gets the schedule's number with it. At least one workstation and one adviser must
        // remain, while the replacement vehicles may go down to 0.
        return Group{Fields{
            {"Ilość używanych stanowisk / pracowników",
             spinner(
                 "Spinner1", grf.grf_ile[1], [this](int count) { options_.set_places(1, count); }, 1, 22)},
            {"w tym pojazdów zastępczych",
             spinner(
                 "Spinner3", grf.grf_poj[1], [this](int count) { options_.set_vehicles(1, count); }, 0, 22)},
            {"Ilość dostępnych doradców serwisowych",
             spinner(
                 "Spinner2", grf.grf_dor[1], [this](int count) { options_.set_advisers(1, count); }, 1, 8)},
        }};
    }

    Item places() {
        // A reference, not a copy: the fields keep pointing at these settings after the method has
        // returned.
        GrfSettings& grf = options_.grf();
        // The first line holds the column headings, with an empty cell above the row captions.
        // Every row below has to supply its six cells in the same order.
        std::vector<Fields::Line> lines{{Item(), "Opis-skrót", "Wydajn.", "Marka, model", "Num.rej.", "Nr.prac."}};
        for (int row = 1; row <= workstations_per_schedule; ++row) {
            const QString r = QString::number(row);
            // The conditions hold row by value, because they are asked again after the loop has
            // ended. The vehicle's model and registration follow a condition of their own, apart
            // from the rest of the row.
            const auto in_use = [this, row] { return options_.place_in_use(1, row); };
            const auto vehicle = [this, row] { return options_.older_vehicle_fields(row); };
            lines.push_back({
                "Stan.nr." + r,
                field("Text" + r, grf.grf_naz[row]).shown_width(30).enabled_when(in_use),
                field("pr" + r, grf.grf_prc[row]).width(3).unit("%").enabled_when(in_use),
                field("p" + r, grf.grf_ops[row]).width(60).shown_width(12).enabled_when(vehicle),
                field("r" + r, grf.grf_rej[row]).width(60).shown_width(13).enabled_when(vehicle),
                field("nr" + r, grf.grf_nrp[row]).width(4).enabled_when(in_use),
            });
        }
        return Fields(lines);
    }

    Item advisers() {
        GrfSettings& grf = options_.grf();
        std::vector<Fields::Line> lines;
        // Rows count from 1, as do the names tdor1, tdor2 and so on that the constructor looks
        // for.
        for (int row = 1; row <= advisers_per_schedule; ++row) {
            lines.push_back(
                {"Doradca numer " + QString::number(row),
                 field("tdor" + QString::number(row), grf.grf_dor_names[row]).shown_width(31).enabled_when([this, row] {
                     return options_.adviser_in_use(1, row);
                 })});
        }
        return Group{Fields(lines)};
    }

    Item statuses() {
        GrfSettings& grf = options_.grf();
        std::vector<Fields::Line> lines;
        // Statuses count from 0, unlike the groups below, and the same number selects the colour,
        // the label's name and the text in grf_c.
        for (int status = 0; status <= 3; ++status) {
            const QColor colour = status_colour(QString::number(status));
            lines.push_back({label("sh_" + QString::number(status), "    ").background([colour] { return colour; }),
                             field("pole_" + QString::number(status), grf.grf_c[1][status]).shown_width(27)});
        }
        std::vector<Fields::Line> groups{{Item(), "Lista stanowisk (np.01,03,12)", "Opis"}};
        for (int group = 1; group <= 4; ++group) {
            const QString g = QString::number(group);
            // Both fields accept far more than they show: the list takes 200 characters but
            // displays about 12, so a long one scrolls inside its field.
            groups.push_back({g + ".", field("ps_" + g, grf.grf_l[1][group]).width(200).shown_width(12),
                              field("op_" + g, grf.grf_o[1][group]).width(200).shown_width(18)});
        }
        return Column{
            Group{"Znaczenie statusów w zapisach grafika", Fields(lines)},
            Group{"Grupy stanowisk na grafiku", Fields(groups)},
        };
    }

    Item times() {
        GrfSettings& grf = options_.grf();
        // The two hours are members of options_ itself, while the tolerance and the two average
        // times, all in minutes, belong to its GrfSettings. Only the closing hour is given
        // late_hours().
        return Group{Fields{
            {"Grafik pokazuj w przedziale od:",
             Row{field("pole_od", options_.first_hour).time().keeps_blanks(),
                 "do:", field("pole_do", options_.last_hour).time().keeps_blanks().late_hours(), Stretch()}},
            {"Tolerancja nakładania wizyt", field("pole_tol", grf.grf_tol).width(4).unit("min")},
            {"Średni czas przyjęcia", field("t_in", grf.grf_in).width(3).unit("min")},
            {"Średni czas wydania", field("t_out", grf.grf_out).width(3).unit("min")},
        }};
    }

    Item texts() {
        // The contract text is at index 0, unlike the arrays of GrfSettings, where this page uses
        // index 1.
        return Column{
            // The caption goes on two lines in the narrow column.
            Row{grow(label("lab_umowa", "Treść umowy użyczenia pojazdu zastępczego").wrapped()),
                button("Command1", "?", [this] { screens::xol_help(ctx, "JAQ1", screens::OpenHelp::Ignore); }).small()},
            grow(memo("pole_umowa", options_.contracts[0].body).lines(6)),
            "Informacja o przetwarzaniu danych",
            memo("pole_info", options_.notice).lines(4),
        };
    }

    Item export_box() {
        // Dates and folder are bound to options_, which is why export_schedule() needs no
        // arguments.
        return Group{Fields{{"Eksport", Row{field("pole_d1", options_.export_from),
                                            "do:", field("pole_d2", options_.export_to), Stretch()}},
                            {"do katalogu:", field("pole_pth", options_.export_folder).stretch()},
                            {Item(), Row{Stretch(), button("bt_gen", "&Wyślij dane", [this] { send(); })}}}};
    }

    void send() {
        // The name comes back without its extension, which the message adds. The form then ends
        // through close(), not accept(), and save_older() is not called on this path.
        const QString file = options_.export_schedule();
        ui::say("Dane umieszczono w pliku: " + file + ".xls", "Gotowe...");
        close();
    }

    void save() {
        // Saving comes before accept(), so an exception from it leaves the form open with the
        // entries still in place.
        options_.save_older();
        accept();
    }

    // Initialised before the constructor's body runs, which the layout depends on, since it binds
    // fields to these members. The ctx here is the one held by the base class, already set by
    // then.
    ScheduleOptions options_{ctx};
};

}  // namespace

}  // namespace vuk::schedule

// The result of run() is dropped, so a caller cannot tell saving from cancelling.
void vuk::screens::opc_graf0(Context& ctx) { schedule::OlderOptionsForm(ctx).run(); }
