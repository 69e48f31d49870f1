// "Import listy zamienników": reads a maker's substitution list (XML) or a spreadsheet of pairs into the register.
#include "hox/rules/substitute_register.h"
#include "screens/hox.h"
#include "screens/screen.h"

namespace vuk::hox {

namespace {

/// The moment that the form gives the user to read what comes next before the work begins.
constexpr auto settle = 500ms;

// Two files are equal when their names are, whatever their size or date. All rows come from one
// folder, where a name identifies the file.
struct SourceFile {
    QString nazwa;
    qint64 wielkosc = 0;
    DateTime data;
    bool operator==(const SourceFile& other) const { return nazwa == other.nazwa; }
};

// The form goes one way: list_folder fills the files, a row gives file_name_, and import reads
// that file, swaps the file grid for the records, applies them and closes. Only a failed reading
// leads back to the file list. file_name_ is both the chosen name and, during the import, the
// status text.
class SubstituteImport : public Screen {
public:
    SubstituteImport(Context& ctx, Warehouse warehouse)
        : Screen(ctx, "zam_imp", "Import listy zamienników"),
          warehouse_(std::move(warehouse)),
          folder_text_("c:\\import") {
        stay_on_top();
        files_.column("Nazwa pliku", &SourceFile::nazwa).stretch();
        files_.column("Rozmiar pliku", [](const SourceFile& file) { return Decimal(file.wielkosc); });
        files_.column("Data utworzenia",
                      [](const SourceFile& file) { return file.data.date().text() + "   " + file.data.time_text(); });
        files_.column_named("Rozmiar pliku").decimals(0);
        // The import works from file_name_, not from the grid's row, so both moving to a row and
        // clicking it have to copy the name.
        files_.on_current([this](const SourceFile& file) { file_name_ = file.nazwa; });
        files_.on_click([this](const SourceFile& file) { file_name_ = file.nazwa; });
        records_.column("Kod części", &SubstitutionRecord::ptn);
        records_.column("Kod zamiennika", &SubstitutionRecord::ptnnew);
        records_.column("Rodzaj", &SubstitutionRecord::kind).visible(false);
        // This column has no caption, so import finds it by its position, 3, counted from 0. A
        // column inserted before it would shift that number.
        records_.column("", &SubstitutionRecord::action).visible(false);
        layout(Column{
            // The folder takes the whole width below its caption, so that a long path is read whole.
            label("lab_folder", "Folder z plikami źródłowymi typu XML (zamienności MB) lub XLS (zamienniki)"),
            Row{field("pole_folder", folder_text_).stretch().editable_when([this] { return changing_folder_; }),
                button(
                    "bt_folder", [this] { return changing_folder_ ? "zapisz zmianę" : "zmień folder"; },
                    [this] { change_folder(); })},
            box(files_).visible_when([this] { return !showing_records_; }),
            box(records_).visible_when([this] { return showing_records_; }),
            Row{"Plik z listą zamienników", field("pole_plik", file_name_).read_only().stretch()},
            Buttons{button("bt_imp", "&Importuj", [this] { import(); })
                        .primary()
                        .visible_when([this] { return this->ctx.glob_sys == "HOX"; })
                        .enabled_when([this] { return importable(); }),
                    Stretch{}, cancel_button()},
        });
        // Wide enough for a folder several levels deep on a server share and a long file name in capitals.
        set_size(1300, 560);
        list_folder();
    }

private:
    // Judged by the last three characters in any case, so "lista.Xml" passes. It is false once the
    // records are shown, which keeps the button from starting a second import while the first one
    // runs.
    bool importable() const {
        const QString end = file_name_.right(3).toUpper();
        return !showing_records_ && (end == "XML" || end == "XLS");
    }

    Path folder() const { return ctx.path(folder_text_); }

    void list_folder() {
        std::vector<SourceFile> listed;
        // XML files are listed before spreadsheets, so an XML file is the first choice when there
        // is one. A folder that does not exist gives an empty list, not an error.
        for (const QString mask : {"*.xml", "*.xls"}) {
            for (const Path& file : folder().is_folder() ? folder().files(mask) : std::vector<Path>())
                listed.push_back({file.name(), file.size(), file.modified()});
        }
        files_.set_rows(listed);
        files_.select_first();
        // An empty name fails importable, so the button is disabled when nothing is listed.
        file_name_ = listed.empty() ? QString() : listed.front().nazwa;
    }

    // One button does two steps: the first press unlocks the folder field, the second checks the
    // folder and lists it. A refused folder throws before the flag is cleared, so the field stays
    // open for correction.
    void change_folder() {
        if (!changing_folder_) {
            changing_folder_ = true;
            focus("pole_folder");
            return;
        }
        if (!folder().is_folder())
            throw Refusal("Podany przez Ciebie folder nie istnieje...", "Wskaż jakiś lepszy...", 4s).at("pole_folder");
        changing_folder_ = false;
        list_folder();
    }

    void import() {
        // The path and the kind are taken from file_name_ here, before it is overwritten with the
        // status text below.
        const Path file = folder() / file_name_;
        const bool sheet = file_name_.right(3).toUpper() == "XLS";
        showing_records_ = true;
        const QString shown_name = file_name_;
        file_name_ = "wczytywanie pliku: " + shown_name + "...";
        std::vector<SubstitutionRecord> records;
        try {
            if (sheet) {
                records = read_substitution_sheet(file);
            } else {
                ctx.pause(settle);
                ui::Progress reading("C Z E K A J . . . trwa wczytywanie pliku XML...", 100);
                // Only the XML reading reports its progress, and the bar is kept at 1 or above.
                records = read_substitution_list(file, [&](int percent) { reading.set(std::max(percent, 1)); });
            }
        } catch (const Failure&) {
            // Puts back the file list and the plain name, without which importable would stay
            // false and no other file could be tried.
            showing_records_ = false;
            file_name_ = shown_name;
            throw Refusal("Nie udało się wczytać wskazanego pliku...", "Nic z tego nie będzie...", 4s);
        }
        records_.set_rows(records);
        // The kind and the action columns are shown for an XML list and hidden for a spreadsheet
        // of pairs.
        records_.column_named("Rodzaj").visible(!sheet);
        records_.column_at(3).visible(!sheet);
        file_name_ = "wczytywanie pliku: " + (sheet ? file.shown() : shown_name) + "  (" +
                     str(static_cast<int>(records.size())) + " rekordów) - czekaj...";
        // At least 1, so that an empty list still gives the progress bar a usable range.
        const qint64 total = std::max<qint64>(static_cast<qint64>(records.size()), 1);
        int changes = 0;
        {
            ui::Progress updating("C Z E K A J . . . trwa aktualizacja kartoteki zamienników...", total);
            // The bar runs down: with 200 records it starts at 200, stands at 50 after 150 are
            // done, and ends at 1 instead of 0. The enclosing block closes it before the final
            // message appears.
            updating.set(total);
            ctx.pause(settle);
            changes = apply_substitutions(ctx, warehouse_, records, !sheet,
                                          [&](int done) { updating.set(std::max<qint64>(total - done, 1)); });
        }
        ui::say("Plik zamienników został wczytany...", "Aktualizacji: " + str(changes), 15s);
        close();
    }

    Warehouse warehouse_;
    QString folder_text_;
    QString file_name_;
    bool changing_folder_ = false, showing_records_ = false;
    ui::Grid<SourceFile> files_{"Grid1"};
    ui::Grid<SubstitutionRecord> records_{"Grid2"};
};

}  // namespace

}  // namespace vuk::hox

// The form lives on the stack and is gone when run returns. The caller gets no result and has to
// reload what it shows.
void vuk::screens::zam_imp(Context& ctx, const Warehouse& warehouse) {
    hox::SubstituteImport form(ctx, warehouse);
    form.run();
}
