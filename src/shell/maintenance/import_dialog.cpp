/*
 * Asks for the old program's folder and the import options, and runs the import inside the dialog.
 * start leads the way: a wrong folder closes the dialog, data already present needs a yes, and
 * then run_import does the work while its callbacks rewrite the dialog's texts. working_ locks the
 * controls and the closing for that time, and failed_ carries a failure out to imp_dat. A dialog
 * left without importing counts as no failure.
 */
#include "shell/maintenance/import_dialog.h"

#include <QCoreApplication>
#include <thread>

#include "lib/maintenance/old_version.h"
#include "platform/base/text.h"
#include "platform/os/desktop.h"
#include "screens/maly_form.h"

namespace vuk::shell {

namespace {

using namespace maintenance;

// The texts are bound to members through lambdas, so a refresh() shows whatever start, run_import
// or its callbacks stored last.
class ImportDialog : public MalyForm {
public:
    explicit ImportDialog(Context& ctx) : MalyForm(ctx, "imp_vuk", "Import danych do WIN_VUK") {
        // Shared by the inputs and both closing buttons, so setting working_ and refreshing is
        // enough to lock the former and hide the latter.
        const auto idle = [this] { return !working_; };
        const std::vector<ui::Option> code_pages{
            {OldLetters::Latin2, " w formacie Latin-2 (jeśli pracowałeś w środowisku Windows to pewnie tak)"},
            {OldLetters::Mazovia, " w formacie Mazowia (mało prawdopodobne ale...)"},
            {OldLetters::None, " wcale nie miałem bo nie wiedziałem, że można je mieć (lub miałem marną drukarkę)"},
        };
        layout(Column{
            label("lab_opis",
                  "Opcja pozwala na pobranie danych archiwalnych z systemu VUK w wersji Clipper-MS-DOS\n"
                  "Zastąpią one obecne kartoteki, zlecenia i dokumenty, a hasła użytkowników zostaną skasowane."),
            Group{
                "Katalogi",
                label("lab_folder", [this] { return folder_caption_; }).breaks_long_words(),
                Row{field("pole_stary", old_folder_).shown_width(110).whole().stretch().editable_when(idle),
                    button("bt_browse", "&Przeglądaj...", [this] { browse(); }).enabled_when(idle)},
                "Ścieżka do aktywnego katalogu z systemem  WIN_VUK  (do którego wczytają się dane)",
                field("pole_nowy", [this] { return this->ctx.data_folder.shown(); }).shown_width(110).whole().stretch(),
            },
            Group{
                "Podczas importu zostanie dokonana konwersja polskich znaków",
                "Miałem znaki w:",
                radios("opt_znaki", import_.letters).options(code_pages).vertical().enabled_when(idle),
                check("ch_gorva", "nie korzystałem z kartoteki klientów - utwórz na podstawie kartoteki pojazdów",
                      import_.clients_from_vehicles)
                    .enabled_when(idle),
            },
            Buttons{
                label("lab_pytanie", [this] { return question_; }).bold(),
                label("lab_plk", [this] { return table_; }),
                Stretch{},
                button("bt_ok", "&TAK - import", [this] { start(); }).primary().visible_when(idle),
                cancel_button("&REZYGNACJA").visible_when(idle),
            },
        });
        set_size(680, 0);
    }

    bool failed() const { return failed_; }

private:
    void browse() {
        const std::optional<Path> chosen = ctx.desktop().choose_folder("Katalog z systemem VUK", ctx.path(old_folder_));
        // A cancelled choice clears the field instead of keeping the path that stood there.
        old_folder_ = chosen ? chosen->native() : QString();
    }

    // Both checks of the folder come before the question about existing data, so nobody is asked
    // to give up data for an import that cannot begin.
    void start() {
        import_.folder = ctx.path(old_folder_.trimmed());
        if (import_.folder.empty()) {
            return leave_for("Wpisz właściwą ścieżkę do katalogu z poprzednią wersją VUK i powtórz wczytywanie");
        }
        // This one file is taken as the sign of the old version's data; nothing else in the folder
        // is looked at here.
        if (const Path invoices = import_.folder / "FAKTURY.DBF"; !invoices.is_file()) {
            return leave_for("Nie mogę odnaleźć pliku: " + invoices.shown());
        }
        // A no leaves the dialog open, with the folder and the options as they were.
        if (!may_overwrite()) return;
        try {
            run_import();
        } catch (const Failure& failure) {
            failed_ = true;
            ui::say("Import nie powiódł się. Dane pozostały bez zmian.\n\n" + failure.message(), "Błąd...");
        }
        // may_close answers no while this is set, so it is cleared before the dialog is closed,
        // after a failure too.
        working_ = false;
        accept();
    }

    // The question is emptied and redrawn first, or it would still ask behind the message whether
    // to go on.
    void leave_for(const QString& wrong_folder) {
        question_.clear();
        refresh();
        ui::say(wrong_folder, "CHYBA WPISAŁEŚ ZŁY KATALOG !");
        close();
    }

    // True when there is nothing to lose or the user agrees. Target data that cannot be examined
    // does not count as empty: the import is then refused.
    bool may_overwrite() const {
        try {
            if (!import_would_erase_data(ctx)) return true;
        } catch (const Failure&) {
            throw Refusal("Błąd... Nie mogę dostać się do danych w katalogu docelowym...");
        }
        return ui::ask(
            "Czy na pewno skasować dane aktualnego WIN_VUK i ponownie wczytać z podanej przez Ciebie lokalizacji?!",
            "UWAGA !!! W folderze docelowym są już jakieś zapisy !!!", ui::Default::No);
    }

    void run_import() {
        working_ = true;
        question_ = "Poczekaj chwilę - trwa import danych...";
        // The path is copied into the caption now, because old_folder_ is about to be overwritten
        // with table names.
        folder_caption_ = "Pliki - Import danych z katalogu: " + ui::breakable_path(old_folder_.trimmed());
        // The import holds the event loop until it ends, so the form is laid out for its new texts here.
        const auto show = [&] {
            refresh();
            // New texts only post layout requests, which nothing delivers during the import.
            // Sending them by hand lets heightForWidth count the new texts.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // The form only grows: at a height of 400, a need of 420 resizes it to 420, and a need
            // of 380 changes nothing. This keeps it from jumping with each table's name.
            if (const int needed = heightForWidth(width()); needed > height()) resize(width(), needed);
            repaint();
        };
        show();
        ui::WaitNotice wait("C Z E K A J . . .");
        import_old_version(ctx, import_,
                           {.table =
                                [&](const QString& name) {
                                    // The name appears both in the label and in the path field.
                                    // The source is not lost by this, as start has already put it
                                    // in import_.folder.
                                    table_ = old_folder_ = name;
                                    // An empty name clears the label, the path field and the
                                    // question together, and is shown without the pause.
                                    if (name.isEmpty()) question_.clear();
                                    show();
                                    // A tenth of a second on each table, so that the user can follow the names.
                                    if (!name.isEmpty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                },
                            .conversion_begins =
                                [&] {
                                    question_ = "A teraz dokonam konwersji polskich znaków...";
                                    old_folder_ = "wiesz, to chwilę potrwa... zapal sobie i wypij herbatkę...";
                                    show();
                                },
                            .notice = [&](const QString& text) { wait.set_text(text); }});
    }

    // Hiding the buttons does not stop a close that comes from the window system, so this does.
    bool may_close() override { return !working_; }

    OldVersionImport import_;
    // Bound to the path field: the user's folder before the import, a table's name or a remark
    // during it.
    QString old_folder_;
    QString folder_caption_ = "Ścieżka do katalogu z systemem VUK, który chcesz wczytać";
    QString question_ = "Czy na pewno chcesz kontynuować?";
    QString table_;
    bool working_ = false;
    bool failed_ = false;
};

}  // namespace

bool imp_dat(Context& ctx) {
    ImportDialog dialog(ctx);
    dialog.run();
    return !dialog.failed();
}

}  // namespace vuk::shell
