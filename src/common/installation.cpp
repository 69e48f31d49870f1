// What is asked at the first start, the data folder and the firm, and the about box that shows the answers.
#include <QDir>

#include "common/tools.h"
#include "lib/program.h"
#include "platform/base/settings_file.h"
#include "platform/os/desktop.h"
#include "screens/common.h"
#include "screens/screen.h"

namespace vuk::common {

namespace {

// There is no Context before the data folder is known, so this one setting is read and written directly.
constexpr char data_folder_key[] = "sys_dir";

// Closes itself ten seconds after it is built, unless a button is used first. visit_maker() and
// change_folder() stop that timer before anything else, so the window cannot vanish while a
// message or the folder form is being dealt with.
class AboutBox : public Screen {
public:
    AboutBox(Context& ctx, const QString& description) : Screen(ctx, "info_prg", "Informacje o programie") {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        const InstallationSettings& firm = ctx.settings.installation;
        const auto line = [this](const QString& name, const QString& text) -> ui::Label& {
            return label(name, text).visible_when([text] { return !is_blank(text); });
        };
        layout(Group{
            label("lab_naz", description).font(18, true).colour(ui::colours::accent).centred(),
            label("lab_wersja", QStringList{ap_name, ap_ver, ap_ver_data}.join("   ")).centred(),
            Group{"AUTOR", label("aut1", firm.aut[1]), label("aut2", firm.aut[2]), label("aut3", firm.aut[3])},
            Group{"Dane adresowe użytkownika", line("line_adr1", firm.line_adr1), line("line_adr2", firm.line_adr2),
                  line("line_adr3", firm.line_adr3)},
            Group{"Położenie foldera danych", Row{label("lab_folder", ctx.data_folder.shown().toLower()),
                                                  button("bt_zmien", "zmień", [this] { change_folder(); }).small()}},
            Row{button("bt_www", "Strona internetowa OSTREL", [this] { visit_maker(); }).small(),
                "sprawdź czy nie jest dostępna świeższa wersja programu"},
            Buttons{cancel_button("Wystarczy, wróć do programu", "bt_end").primary()},
        });
        closing_.once(10s);
    }

private:
    void opened() override { focus("bt_end"); }

    // Both refusals are thrown before close() is reached, so the window stays open, now without
    // its timer, until the user closes it.
    void visit_maker() {
        closing_.stop();
        const QString& address = ctx.settings.installation.maker_url;
        if (is_blank(address)) throw Refusal("Adres strony nie został podany (maker_url w pliku INSTAL.MEM).");
        if (!ctx.desktop().open_address(address)) throw Refusal("Nie mogę otworzyć strony " + address);
        close();
    }

    /// Given up, the choice still saves the folder in use.
    void change_folder() {
        closing_.stop();
        // The settings file is asked first, as it may already name another folder than the one
        // this run uses; ctx.data_folder stands in when the file names none.
        QString in_use = saved_data_folder(ctx.program_folder);
        if (in_use.isEmpty()) in_use = ctx.data_folder.shown();
        if (!get_sys_dir(ctx.desktop(), ctx.program_folder, in_use)) save_data_folder(ctx.program_folder, in_use);
        close();
        // The program ends after a cancelled choice too. ctx.data_folder is not changed here, so a
        // newly chosen folder counts from the next start.
        screens::quit_program(ctx);
    }

    ui::Timer& closing_ = timer([this] { close(); });
};

}  // namespace

// The call returns while the box is still open, and its buttons use `ctx` later, so `ctx` must
// outlive the box.
void sys_info(Context& ctx) { ui::show_modeless(std::make_unique<AboutBox>(ctx, "SYSTEM OBSŁUGI STACJI SERWISOWEJ")); }

// More than a plain read: a settings file in binary form is first moved aside, with a message to
// the user, so that the read below does not meet it. A missing key and a value of blanks both give
// "".
QString saved_data_folder(const Path& start_folder) {
    const Path file = start_folder / WinVukSettings::file.name;
    if (const std::optional<Path> aside = SettingsFile::move_aside_if_binary(file)) {
        ui::say("Plik " + file.shown() + " pochodzi ze starszej wersji programu i został zachowany jako " +
                    aside->name() + ". Wskaż folder danych ponownie.",
                "UWAGA");
    }
    return SettingsFile::read(file).find(data_folder_key).value_or("").text().trimmed();
}

void save_data_folder(const Path& start_folder, const QString& folder) {
    SettingsFile::update(start_folder / WinVukSettings::file.name,
                         [&](SettingsFile& file) { file.set(data_folder_key, folder.trimmed()); });
}

bool get_sys_dir(os::Desktop& desktop, const Path& start_folder, const QString& in_use) {
    // With `in_use` blank and nothing saved, a start folder C:/vuk puts C:\vuk\dane in the field
    // on Windows. A given `in_use` skips the settings file here, and with it the check for a
    // binary one.
    QString folder = is_blank(in_use) ? saved_data_folder(start_folder) : in_use;
    if (folder.isEmpty()) folder = QDir::toNativeSeparators((start_folder / "dane").native());

    ui::Form form("get_sys_dir", "Parametry początkowe");
    const auto browse = [&] {
        folder = desktop.choose_folder("Folder roboczy", Path(folder)).value_or(Path()).native();
    };
    // The write comes before accept(): if it throws, the form is not accepted, and true is not
    // returned for a folder that was not saved.
    const auto save = [&] {
        save_data_folder(start_folder, folder);
        form.accept();
    };
    form.layout(ui::Column{
        form.label("lab_tytul", "Określ folder roboczy systemu " + ap_name).font(16, true),
        ui::Group{form.label("lab_opis", "Określ położenie foldera roboczego programu WIN_VUK"),
                  ui::Row{form.field("pole_folder", folder).shown_width(110).whole().stretch().on_enter(save),
                          form.button("bt_browse", "&Przeglądaj...", browse)}},
        "Podane informacje możesz później zmienić w opcji \"narzędzia pomocnicze\", \"informacje o programie\"",
        ui::Buttons{form.button("bt_ok", "&Gotowe", save).primary(), form.cancel_button()},
    });
    return form.run();
}

void ask_installation_data(Context& ctx) {
    // The form edits this copy, so giving up leaves the settings in `ctx` as they were.
    InstallationSettings firm = ctx.settings.installation;
    QString password, repeated;
    Screen form(ctx, "instalacja", "Dane instalacji");
    const auto save = [&] {
        // The checks run from the top field down, and the first that fails throws before anything
        // is saved. Of the three address lines just this one is required.
        if (is_blank(firm.line_adr1)) throw Refusal("Podaj nazwę firmy.").at("line_adr1");
        if (is_blank(password)) throw Refusal("Podaj hasło ogólne.").at("pole_haslo");
        // Blanks at the ends do not count: "AB" and "AB " are taken as equal.
        if (password.trimmed() != repeated.trimmed()) throw Refusal("Podane hasła różnią się.").at("pole_haslo2");
        // Four values are copied one by one rather than the whole of `firm`, so the other
        // installation settings, such as maker_url, keep what `saved` holds.
        ctx.change_settings(&Settings::installation, [&](InstallationSettings& saved) {
            saved.line_adr1 = firm.line_adr1;
            saved.line_adr2 = firm.line_adr2;
            saved.line_adr3 = firm.line_adr3;
            saved.line_haslo.stored = password;
        });
        form.accept();
    };
    // Both fields take up to four characters in capitals, like the field in has_og() that asks for
    // the general password. Changing the width or the capitals here alone could leave a password
    // that cannot be typed there.
    const auto secret = [&](const QString& name, QString& text) -> ui::Field& {
        return form.field(name, text).width(4).upper().password();
    };
    form.layout(ui::Column{
        ui::Group{"Firma (te dane trafią na dokumenty)",
                  ui::Fields{
                      {"&Nazwa", form.field("line_adr1", firm.line_adr1).shown_width(64).whole().stretch()},
                      {"&Kod i miejscowość", form.field("line_adr2", firm.line_adr2).shown_width(64).whole().stretch()},
                      {"&Ulica i numer", form.field("line_adr3", firm.line_adr3).shown_width(64).whole().stretch()}}},
        ui::Group{"Hasło ogólne (identyfikator administratora)",
                  form.label("lab_haslo",
                             "Do 4 znaków. Chroni weryfikację struktur i listę użytkowników, więc zapamiętaj je."),
                  ui::Row{"&Hasło", secret("pole_haslo", password), "&Powtórz hasło", secret("pole_haslo2", repeated)}},
        ui::Buttons{form.button("bt_ok", "&Gotowe", save).primary(), form.cancel_button()},
    });
    form.run();
}

}  // namespace vuk::common
