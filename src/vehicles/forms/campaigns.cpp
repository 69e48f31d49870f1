// The service campaigns of one vehicle, and the import of a campaign's list of VINs.
#include <QLayout>

#include "screens/screen.h"
#include "screens/vehicles.h"
#include "vehicles/rules/campaign_entries.h"

namespace vuk::vehicles {

namespace {

/// The campaign's three description lines, each in its own place: an empty line between two keeps its room.
QString description_lines(const AksList& campaign) {
    // Only blank lines at the end are dropped: "A", "", "C" stays three lines, "A", "B", " "
    // becomes two, and three blank ones give an empty string.
    QStringList lines{campaign.opis_1, campaign.opis_2, campaign.opis_3};
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
    return lines.join("\n");
}

// The form works on its own copy of the vehicle's campaigns. The settlement fields edit that copy
// in place, and only save() hands it on to be stored, so leaving by "Koniec" passes nothing on.
class VehicleCampaignsForm : public Screen {
public:
    VehicleCampaignsForm(Context& ctx, const QString& vin)
        : Screen(ctx, "pok_aks", QString("AKCJE (KAMPANIE) SERWISOWE  -  " + pad_right(vin, 20))),
          campaigns_(campaigns_of_vehicle(ctx, vin)) {
        // Counted before the list is cut below, so the total covers the campaigns that get no line
        // as well: twelve with three unsettled read "12 / 3" above nine lines.
        const auto unsettled =
            std::ranges::count(campaigns_, false, [](const auto& one) { return is_settled(one.entry); });
        const QString total = "Razem akcji: " + str(campaigns_.size()) + " / " + str(unsettled);
        // The cut has to come before the layout, because campaign_lines() ties a field to each
        // element that is left. save() therefore passes on these nine at most.
        if (campaigns_.size() > most_shown) campaigns_.resize(most_shown);
        without_close_box();
        layout(Column{
            Group{campaign_lines()},
            Buttons{label("lab_razem", total).bold(), Stretch{},
                    button("bt_edit", "&Edytuj", [this] { edit(); }).in_browse(),
                    button("bt_save", "&Zapisz", [this] { save(); }).primary().in_edit(),
                    cancel_button("Koniec", "bt_end")},
        });
    }

private:
    static constexpr size_t most_shown = 9;

    // Each field refers to an entry inside campaigns_, so the vector must not be resized or
    // replaced once the lines are built. The heading is already in `lines` when the loop starts,
    // so the first campaign gets slot 1, the name that edit() looks for.
    Item campaign_lines() {
        std::vector<Fields::Line> lines{{"Oznaczenie", "Data", "Opis", "Rozliczono"}};
        for (VehicleCampaign& one : campaigns_) {
            const QString slot = str(lines.size());
            const AksList& campaign = one.campaign;
            lines.push_back({
                label("lab_ozn_" + slot, campaign.oznaczenie).bold().width(20),
                label("lab_data_" + slot, campaign.data.text()).width(12),
                label("lab_opis_" + slot, description_lines(campaign))
                    .width(42)
                    .colour(is_settled(one.entry) ? ui::colours::usual : ui::colours::red),
                field("pole_roz_" + slot, one.entry, &AksPart::rozliczono).in_edit(),
            });
        }
        const Fields table(lines);
        table.layout->setSpacing(8);
        return table;
    }

    // A vehicle without campaigns has no "pole_roz_1", hence the test before the focus is moved.
    void edit() {
        set_mode(ui::Mode::Correct);
        if (!campaigns_.empty()) focus("pole_roz_1");
    }

    // When saving throws, accept() is not reached and the form stays open with what was entered.
    void save() {
        save_settlements(ctx, campaigns_);
        accept();
    }

    std::vector<VehicleCampaign> campaigns_;
};

// The folder and the kind of file decide what list_files() offers, read() puts one file's rows
// into the preview, and import() takes the VINs from those rows and not from the file again.
class VinImportForm : public Screen {
public:
    VinImportForm(Context& ctx, int number, Date date)
        : Screen(ctx, "get_aks", "Pobieranie pliku z listą numerów VIN") {
        // The key is filled first, since the layout below looks the campaign up by it. A campaign
        // that is not found is shown as an empty one.
        key_.num_ewid = number;
        key_.data = date;
        set_up_file_list();
        without_close_box();
        // The file's group has the form's whole width, for a folder on a server share and a long file name.
        layout(Column{
            Group{"Akcja serwisowa", campaign(campaign_of(ctx, key_).value_or(AksList()))},
            Group{"Plik z numerami VIN", source()},
            Row{ui::grow(files_, 2), ui::grow(preview_, 3)},
            Buttons{button("bt_get", "&Pobierz", [this] { import(); }).primary().enabled_when([this] {
                        // list_files() empties the name and read() sets it only after a successful
                        // reading, so there is nothing to press while no file of the present list
                        // has been read.
                        return !file_name_.isEmpty();
                    }),
                    cancel_button()},
        });
        set_size(1040, 640);
    }

private:
    /// Where a VIN may begin in a line, and how long it may be.
    static constexpr int longest_start = 230;
    static constexpr int longest_vin = 20;

    void set_up_file_list() {
        files_.column("Nazwa pliku", [](const Path& file) { return file.name(); }).stretch().whole();
        files_.column("Rozmiar", [](const Path& file) { return file.size(); });
        files_.column("Data", [](const Path& file) { return file.modified().date(); });
        files_.column("Godzina", [](const Path& file) { return file.modified().hhmm(); });
        // A click on another row moves there first: the file is read once, and a refusal told once.
        files_.on_current([this](const Path& file) {
            // Noted before the reading, so that the click which follows is recognised even when
            // read() throws.
            moved_to_ = file;
            read(file);
        });
        // Clicking row B while A is current first moves there, which reads B and notes it; the
        // click then finds B noted, clears the note and reads nothing. A second click on B finds
        // no note and reads the file again.
        files_.on_click([this](const Path& file) {
            if (std::exchange(moved_to_, Path()) != file) read(file);
        });
    }

    Item campaign(const AksList& shown) {
        const char* warning =
            "Ta akcje ma już wprowadzone jakieś numery VIN, import spowoduje uzupełnienie listy o nowe pozycje";
        // The date comes from the key and not from the record, so it is shown even for a campaign
        // that was not found.
        return Fields{
            {"Oznaczenie", label("pole_ozn", shown.oznaczenie).bold()},
            {"Data", label("pole_data", key_.data.text())},
            {"Opis", label("pole_opis", description_lines(shown))},
            {label("lab_uwaga", shown.ilosc != 0 ? warning : "").wrapped().colour(ui::colours::amber)},
        };
    }

    Item source() {
        // A text file is cut by position, so it uses the start and the length; the other kind uses
        // the column. The spinners that do not apply are disabled but keep their values.
        const auto number = [this](const char* name, int& value, bool for_text, int lowest, int highest) -> Item {
            return spinner(name, value).range(lowest, highest).enabled_when([this, for_text] {
                return format_.is_text() == for_text;
            });
        };
        // The kind is chosen by its own button, which is green while it is the one in force.
        const auto kind = [this](const char* name, const QString& caption) -> Item {
            // The caption is also the value stored in format_.kind and the extension that
            // list_files() searches for, so it cannot be reworded or translated by itself.
            return button(name, caption, [this, caption] { choose_kind(caption); }).small().background([this, caption] {
                return format_.kind == caption ? ui::colours::green : ui::colours::usual;
            });
        };
        return Fields{
            {"Folder", field("pole_pth", format_.folder).stretch().on_edit([this] { list_files(); })},
            {"Rodzaj pliku", Row{kind("bt_txt", "TXT"), kind("bt_xls", "XLS"),
                                 label("lab_frm", [this] { return format_.kind; }).bold(), Stretch{}}},
            {"VIN od znaku", Row{number("sp_od", format_.start, true, 1, longest_start), "znaków",
                                 number("sp_ile", format_.length, true, short_vin_length, longest_vin), "w kolumnie",
                                 number("sp_kol", format_.column, false, 1, vin_list_columns)}},
            {"Nazwa pliku", field("pole_plk", std::as_const(file_name_)).stretch()},
        };
    }

    void opened() override { list_files(); }

    void choose_kind(const QString& kind) {
        format_.kind = kind;
        list_files();
    }

    // The name and the preview are emptied first, so a folder without matching files leaves
    // nothing from the previous one to import. The columns are rebuilt because a text file has one
    // and the other kind has vin_list_columns.
    void list_files() {
        file_name_.clear();
        preview_.clear();
        preview_.clear_columns();
        for (int column = 0; column < (format_.is_text() ? 1 : vin_list_columns); ++column) {
            auto& shown = preview_
                              .column(format_.is_text() ? "Linia tekstu" : str(column + 1),
                                      [column](const VinListRow& row) { return row.value(column); })
                              .whole();
            // The column that the VIN is taken from has room for a whole one.
            if (!format_.is_text() && column + 1 == format_.column) shown.width(longest_vin);
        }
        // A folder that does not exist gives an empty list and no message. Then there is no
        // current file either, and nothing is read.
        const Path folder = ctx.path(format_.folder.trimmed());
        files_.set_rows(folder.is_folder() ? folder.files("*." + format_.kind) : std::vector<Path>());
        files_.select_first();
        if (const auto first = files_.current()) read(*first);
    }

    // The reading comes first: if it throws, the preview and the name both still belong to the
    // file read before.
    void read(const Path& file) {
        preview_.set_rows(read_vin_list(format_, file));
        file_name_ = file.name();
    }

    // The format is saved before the result is judged, so the settings are kept even when no VIN
    // was new. The Refusal then skips accept(), and the user can try another file.
    void import() {
        const int added = import_vins(ctx, key_.num_ewid, key_.data, format_, preview_.rows());
        save_vin_list_format(ctx, format_, file_name_);
        if (added == 0) throw Refusal("Nic nie było do wczytania :(", "Nic z tego... :)");
        ui::say("Pobranych numerów VIN: " + str(added), "Gotowe...");
        accept();
    }

    /// Names the campaign.
    AksPart key_;
    // The fields and spinners edit this directly, so a change holds for the next listing or import
    // without being copied.
    VinListFormat format_ = saved_vin_list_format(ctx);
    QString file_name_;
    /// The file that the list has just moved to.
    Path moved_to_;
    ui::Grid<Path> files_{"Grid1"};
    ui::Grid<VinListRow> preview_{"Grid2"};
};

}  // namespace

}  // namespace vuk::vehicles

void vuk::screens::pok_aks(Context& ctx, const QString& vin) { vehicles::VehicleCampaignsForm(ctx, vin).run(); }

// The number and the date together name the campaign, so both are needed to find it and to add
// VINs to it.
void vuk::screens::get_aks(Context& ctx, int campaign, Date campaign_date) {
    vehicles::VinImportForm(ctx, campaign, campaign_date).run();
}
