// "Import danych": clients, suppliers or employees from the folder of another program of the family.
#include "exchange/rules/register_import.h"
#include "platform/os/desktop.h"
#include "screens/exchange.h"
#include "screens/screen.h"

namespace vuk::exchange {

namespace {

// Any kind other than "O" and "D" is worded as employees.
QString kind_in_words(const QString& kind) {
    return kind == "O" ? "odbiorców" : kind == "D" ? "dostawców" : "pracowników";
}

// Reads the chosen program's register from a folder and adds the parties that are new here. The
// kind is fixed by the caller; the user chooses only the system and the folder.
class RegisterImportForm : public Screen {
public:
    RegisterImportForm(Context& ctx, const QString& kind) : Screen(ctx, "imp_ktr", "Import danych"), kind_(kind) {
        // The other programs keep their registers where this import cannot read them.
        const auto never = [] { return false; };
        // Options are numbered from 0, so 1, 3 and 4 switch off VUK, QIV and DUQ and leave HOX and
        // JAQ. The version cannot be clicked: it follows the system and is only shown, as import()
        // does not pass it on.
        layout(Column{
            Group{"Pobierz dane " + kind_in_words(kind) + " z systemu:",
                  radios("opc_system", system_)
                      .options({"HOX", "VUK", "JAQ", "QIV", "DUQ"})
                      .option_enabled_when(1, never)
                      .option_enabled_when(3, never)
                      .option_enabled_when(4, never)
                      .on_change([this] { version_ = system_ == "HOX" ? "DOS" : "Windows"; })},
            Group{"Wersja systemu",
                  radios("opc_wersja", version_).options({"DOS", "Windows"}).enabled_when([] { return false; })},
            memo("pole_uwaga", warning_).read_only().lines(7, true),
            Fields{{"Położenie systemu",
                    field("pole_folder", folder_).width(200).shown_width(folder_shown_width).whole().stretch()}},
            Row{Stretch{}, button("bt_folder", "P&rzeglądaj...", [this] { browse(); })},
            Buttons{button("bt_import", "&Pobierz", [this] { import(); }).primary(), cancel_button()},
        });
    }

private:
    void browse() {
        // The picker starts from the folder typed so far, and giving up the choice leaves that
        // text untouched.
        if (const auto chosen = ctx.desktop().choose_folder("Położenie systemu", ctx.path(folder_))) {
            folder_ = chosen->native();
        }
    }

    void import() {
        const auto parties = read_source_register(ctx, system_, ctx.path(folder_.trimmed()), kind_);
        // No register read: the window stays open, so another folder can be tried.
        if (!parties) return;
        // Zero is a normal outcome, when every party read is known already. It gets its own
        // message, and the window closes as after an import.
        const int added = add_new_parties(ctx, kind_, *parties);
        if (added > 0) {
            // Padded to four places: 7 becomes three spaces and "7", while 12345 is kept whole.
            ui::say("Dane zostały pobrane...", "Nowych rekordów: " + QString::number(added).rightJustified(4));
        } else {
            ui::say("Dane nie zostały pobrane...", "Nic nowego nie było do pobrania");
        }
        accept();
    }

    const QString kind_;
    // Must agree with version_ below, because the callback that matches them runs only on a
    // change.
    QString system_ = "JAQ";
    QString version_ = "Windows";
    QString folder_;
    const QString warning_ =
        "Ta operacja jest dość niebezpieczna jeśli \"nie wiesz co robisz\". Sugeruję wciśnięcie klawisza "
        "\"rezygnacja\"\n"
        "Jeśli zdecydujesz się pobrać dane i wskażesz poprawny katalog źródłowy, wówczas kontrahenci o kodach "
        "nieistniejących w bieżącej kartotece zostaną zaimportowani.\n"
        "Program nie będzie aktualizował kartotek istniejących.";
};

}  // namespace

}  // namespace vuk::exchange

void vuk::screens::imp_ktr(Context& ctx, const QString& kind) { exchange::RegisterImportForm(ctx, kind).run(); }
