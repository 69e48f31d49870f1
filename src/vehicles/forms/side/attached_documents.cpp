// "Dokumenty": the files attached to a vehicle, a client, an order or a visit, and a contractor's own archive.
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/os/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture.h"
#include "screens/screen.h"
#include "screens/vehicles.h"
#include "vehicles/rules/side/document_archive.h"

namespace vuk::vehicles {

namespace {

/// What the form says differently over the two archives.
struct ArchiveLook {
    // Name under which the screen is opened; it differs between the two archives.
    QString form;
    QString title;
    QString list_caption;
    QString copy_caption;
    /// Only the table's entries name a vehicle, a client, an order and a visit.
    bool has_owners = false;
    /// A contractor's viewer shows only a linked picture, never an archived copy.
    bool enlarges_links_only = false;
};

// A link is tested for first, so it stays yellow even when it is struck out; grey marks a
// struck-out copy, and a lighter grey the rest.
QColor attachment_colour(const Attachment& entry) {
    if (entry.is_link()) return {255, 255, 0};
    return entry.is_struck_out() ? QColor(192, 192, 192) : QColor(240, 240, 240);
}

// Lists an archive's entries and shows the current one with its file, preview and owners.
// `show_entry()` is the one place that fills `entry_`, `file_`, `available_` and the preview, for
// a listed row as well as for a new entry. A new entry runs from `begin_entry()` through
// `choose_file()` to `save()`, which hands the file to the archive and reloads the list. The form
// holds the archive by reference, so the archive must outlive it.
class AttachedDocumentsForm : public Screen {
public:
    // `look` is used only during construction; the one setting needed afterwards is copied into a
    // member, so a temporary may be passed.
    AttachedDocumentsForm(Context& ctx, DocumentArchive& archive, const ArchiveLook& look)
        : Screen(ctx, look.form, look.title),
          archive_(archive),
          owner_(archive.blank_entry()),
          enlarges_links_only_(look.enlarges_links_only) {
        set_up_list(look.has_owners);
        picture_.preferred_size(280, 200);
        picture_.stretch();
        picture_.on_click([this](const QPoint&) { enlarge(); });
        layout(Column{
            Row{label("lab_lista", look.list_caption).bold(),
                // A folder on a server share may be longer than the row: it goes on to a second line.
                label("lab_folder", "Folder danych: " + ui::breakable_path(archive.folder().shown()))
                    .breaks_long_words()
                    .right()},
            grow(list_),
            grow(Row{grow(Group{"Dokument", details(look.has_owners), new_entry_options(look.copy_caption)}),
                     grow(Group{"Podgląd", picture_,
                                button("bt_open", "&Otwórz ten plik", [this] { open_file(); }).enabled_when([this] {
                                    return !editing() && available_;
                                })},
                          0)},
                 0),
            Buttons{button("bt_new", "&Nowy", [this] { begin_entry(); }).in_browse(),
                    button("bt_del", "S&kasuj plik", [this] { remove(); }).in_browse(), Stretch(),
                    button("bt_save", "&Zapisz", [this] { save(); }).in_edit().primary(), cancel_button()},
        });
        set_size(1300, 660);
        // Comes after the layout, so that the first entry is shown in controls that already exist.
        reload();
    }

private:
    void set_up_list(bool has_owners) {
        // The two archives differ in columns: this one appears only without owners, while vehicle
        // and client appear only with them.
        if (!has_owners) list_.column("", &Attachment::test).centred();
        list_.column("Data zapisu", &Attachment::time_rej);
        list_.column("Num.ewid.", &Attachment::num_ewid);
        list_.column("Typ", &Attachment::rodzaj);
        list_.column("Opis dokumentu", &Attachment::opis).stretch().whole();
        list_.column("Osoba", &Attachment::prac_rej).blank_zero();
        if (has_owners) {
            list_.column("Pojazd", &Attachment::pozycja).blank_zero();
            list_.column("Klient", &Attachment::klient).blank_zero();
        }
        list_.column("Data skasowania", &Attachment::time_del);
        list_.column("Osoba", &Attachment::prac_del).blank_zero();
        list_.column("Położenie", &Attachment::pic_plk).whole();
        list_.colour(attachment_colour);
        list_.exact_colours();
        // Rows are told apart by their record number, not by description or path, which may
        // repeat.
        list_.identify_by(&Attachment::num_ewid);
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
    }

    // The field keeps to the number it is given by reference, so pass a member of the form, not a
    // local or a temporary. Zero is shown as blank.
    ui::Field& shown_number(const QString& name, const int& number) { return field(name, number).blank_zero(); }

    // The lines are gathered in a vector because those naming the owners are added only for the
    // table's archive.
    Item details(bool has_owners) {
        std::vector<Fields::Line> lines{
            {"Opis &pliku", field("pole_opis", entry_, &Dokums::opis).whole().in_edit()},
            // A path as long as the list keeps runs to a second line.
            {"Ścieżka do pliku",
             Row{memo("pole_plik", [this] { return file_.shown(); }).read_only().lines(2, true).wrapped(),
                 button("bt_seek", "&szukaj", [this] { choose_file(); }).in_edit()}},
            {"Rejestrował:",
             Row{shown_number("pole_prac_rej", entry_.prac_rej), field("pole_time_rej", std::as_const(entry_.time_rej)),
                 "Skasował", shown_number("pole_prac_del", entry_.prac_del),
                 field("pole_time_del", std::as_const(entry_.time_del))}},
        };
        if (has_owners) {
            lines.push_back(
                {"Dotyczy: pojazd: ",
                 shown_number("pole_poj", entry_.pozycja).description("lab_poj", [this] { return vehicle_; })});
            lines.push_back(
                {"klient", shown_number("pole_kln", entry_.klient).description("lab_kln", [this] { return client_; })});
            // Order and visit are read from `owner_`, not from the current entry: they are the
            // same for the whole list, whichever row is chosen.
            lines.push_back({"zlecenie", Row{shown_number("pole_zlec", owner_.zlecenie), "wizyta",
                                             field("pole_wiz", owner_, &Dokums::wizyta)}});
        }
        return Fields(lines);
    }

    Item new_entry_options(const QString& copy_caption) {
        // Shared by the choice of how to save and the list of formats, which appear only while an
        // entry is being added; the warning about an unavailable file appears only outside it.
        const auto adding = [this] { return editing(); };
        return Column{
            label("lab_brak", "plik nie jest dostępny w podanej lokalizacji")
                .colour(ui::colours::red)
                .visible_when([this] { return !editing() && !available_; }),
            radios("opt_zapis", how_)
                .options({{AttachBy::Link,
                           "użyj bieżącej lokalizacji pliku (jeśli jest na lokalnym dysku będzie \"tylko mój\")"},
                          {AttachBy::Copy, copy_caption}})
                .vertical()
                .visible_when(adding),
            label("lab_formaty", "(dopuszczalne formaty: JPG, BMP, TIF, DOC, XLS, TXT, PDF)").visible_when(adding),
        };
    }

    // Used at the start and after each change. The last call is made explicitly so that an empty
    // list also clears the details.
    void reload() {
        list_.set_rows(archive_.entries());
        list_.select_first();
        show_current();
    }

    void show_entry(const Attachment& entry, const Path& file) {
        // Assigned into the same object, so the fields bound to its members show the new entry
        // without being bound again.
        entry_ = entry;
        file_ = file;
        // Checked once, when the entry is shown. The result also decides whether the open button
        // and the enlarged picture are offered.
        available_ = file.is_file();
        // Cleared before any loading, so that a file without a preview does not leave the previous
        // entry's picture in view.
        picture_.clear();
        if (available_ && has_preview(file)) picture_.load(file);
        // A zero number means no vehicle and is not looked up. A number that is no longer found
        // gives a blank card, so the description is empty and no error is raised.
        const Main card = entry.pozycja == 0 ? Main() : find_vehicle(ctx, entry.pozycja).value_or(Main());
        vehicle_ = join_filled({vehicle_name(card), card.nr_nadwoz});
        // A line each, so that names that fill their fields are read whole.
        const Odbiorcy client = entry.klient == 0 ? Odbiorcy() : find_client(ctx, entry.klient).value_or(Odbiorcy());
        client_ = join_filled({client.nazwa_1, client.nazwa_2}, "\n");
    }

    // With no current row the blank `owner_` entry and an empty path are shown, so nothing of an
    // earlier row remains.
    void show_current() {
        const auto entry = list_.current();
        show_entry(entry.value_or(owner_), entry ? archive_.file_of(*entry) : Path());
        set_mode(ui::Mode::Browse);
    }

    void enlarge() {
        // Closes any earlier viewer first, so a click on something that cannot be enlarged does
        // not leave another document's picture open.
        screens::close_photo_viewer(ctx);
        // A contractor's viewer takes the linked picture's own path, even when the file has since gone from there.
        if (enlarges_links_only_) {
            // An archived copy gives an empty path here, and the next line then opens nothing.
            const Path linked = entry_.is_link() ? ctx.path(entry_.pic_plk) : Path();
            if (!linked.empty() && can_be_enlarged(linked)) screens::pok_pic(ctx, linked);
            return;
        }
        if (available_ && can_be_enlarged(file_)) screens::pok_pic(ctx, file_);
    }

    void open_file() {
        // The system's program for the file does the opening; a failure is turned into a refusal
        // that names the path.
        if (!ctx.desktop().open(file_)) throw Refusal("Nie mogę otworzyć pliku " + file_.shown());
    }

    void begin_entry() {
        // Starts from the archive's blank entry, which carries the owner, and with no file chosen
        // yet.
        show_entry(owner_, {});
        // Reset for every new entry, so choosing a link once does not carry over to the next file.
        how_ = AttachBy::Copy;
        set_mode(ui::Mode::New);
        focus("bt_seek");
    }

    void choose_file() {
        const auto chosen = ctx.desktop().choose_file(
            {.title = "Wyszukiwanie pliku do zapisania w archiwum",
             .filter = "Teksty i arkusze (*.doc *.xls *.txt *.pdf);;Pliki graficzne (*.jpg *.bmp *.tif)",
             .accept_caption = "To ten plik",
             .name_caption = "Nazwa pliku:"});
        // Cancelling the dialog also drops a file chosen earlier in the same entry.
        file_ = chosen.value_or(Path());
        if (chosen) focus("pole_opis");
    }

    void save() {
        // If the archive does not take the file, the form stays in edit with the description and
        // path kept; otherwise the reload returns it to browsing.
        if (archive_.attach(file_, entry_.opis, how_)) reload();
    }

    void remove() {
        const auto entry = list_.current();
        if (!entry) return;
        // Checked before the question, so the user is not asked to confirm a removal that is then
        // refused.
        archive_.check_removable(*entry);
        if (!ui::ask("Czy rzeczywiście chcesz usunąć plik z archiwum?", "Jesteś pewien?!")) return;
        archive_.remove(*entry);
        reload();
    }

    DocumentArchive& archive_;
    // Const, because it is the pattern for each new entry: edits go to the copy in `entry_`.
    const Attachment owner_;
    const bool enlarges_links_only_;
    ui::Grid<Attachment> list_{"Grid1"};
    ui::Picture picture_{"podglad"};
    Attachment entry_;
    // The path of the shown entry while browsing, or the file just chosen while adding.
    Path file_;
    bool available_ = false;
    AttachBy how_ = AttachBy::Copy;
    QString vehicle_;
    QString client_;
};

}  // namespace

}  // namespace vuk::vehicles

namespace vuk::vehicles {
namespace {

// Serves both a numeric owner and a visit's code, since `Value` takes either. The archive is a
// local here and so lives until the form has finished.
void show_table_archive(Context& ctx, const QString& kind, const Value& owner) {
    const auto archive = table_archive(ctx, kind, owner);
    AttachedDocumentsForm form(
        ctx, *archive,
        {.form = "poj_doks",
         .title = "Dokumenty",
         .list_caption = "Wszystkie pliki",
         .copy_caption = "skopiuj do foldera dokumentów VUK i zapamiętaj kopię (będzie ogólnodostępny)",
         .has_owners = true});
    form.run();
}

}  // namespace
}  // namespace vuk::vehicles

void vuk::screens::poj_doks(Context& ctx, const QString& kind, int number) {
    vehicles::show_table_archive(ctx, kind, number);
}

void vuk::screens::poj_doks(Context& ctx, const QString& kind, const QString& code) {
    // A blank code would list everything that belongs to no visit.
    if (is_blank(code)) throw Refusal("Najpierw wskaż wizytę...", "Nic z tego...", 4s);
    // Trimmed, so a code padded with spaces, such as "W12  ", finds the same documents as "W12".
    vehicles::show_table_archive(ctx, kind, code.trimmed());
}

void vuk::screens::doks_kln(Context& ctx, const QString& folder, const QString& kind, int code, const QString& name) {
    const auto archive = vehicles::contractor_archive(ctx, folder, kind, code);
    // Without an archive for this contractor there is nothing to show, and the call ends with no
    // window.
    if (!archive) return;
    // The kind is compared in capitals, so a small letter is accepted too; anything other than a
    // client is called a supplier. For client 17 named "ABC  " the title reads "Dokumenty klienta
    // (17 - ABC)".
    const QString whose = kind.toUpper() == PartyKind::Client ? "klienta" : "dostawcy";
    vehicles::AttachedDocumentsForm form(
        ctx, *archive,
        {.form = "doks_kln",
         .title = "Dokumenty " + whose + " (" + str(code) + " - " + name.trimmed() + ")",
         .list_caption = "Wszystkie pliki kontrahenta",
         .copy_caption = "skopiuj do kartoteki centralnej  i zapamiętaj kopię (będzie ogólnodostępny)",
         .enlarges_links_only = true});
    form.run();
}
