// "Aktywne przyjęcie": how the reception tablet is reached.
#include "exchange/rules/ftp_transfers.h"
#include "screens/exchange.h"
#include "screens/screen.h"
#include "settings/rules/settings_draft.h"

namespace vuk::exchange {

namespace {

class TabletSettingsForm : public Screen {
public:
    explicit TabletSettingsForm(Context& ctx)
        : Screen(ctx, "vuk_opct", "Aktywne przyjęcie (współpraca z tabletem)"),
          draft_(ctx, &Settings::con_par),
          password_(stored_password()),
          shown_password_(password_) {
        layout(Column{
            label("lab_title", "Parametry połączenia z listą aktywnych zleceń").font(15, true),
            ftp_server(),
            local_folder(),
            Buttons{button("bt_save", "&Zapisz", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    Item ftp_server() {
        const auto test = [this] { test_connection(); };
        return Group{
            check("ch_ftp", "włącz serwis &FTP", link_.con_on).on_change([this] {
                exclude(link_.con_on, link_.con_lok);
            }),
            Fields{
                {"Nazwa serwera FTP", text_field("pole_name", link_.con_name)},
                {"Użytkownik", text_field("pole_uid", link_.con_uid)},
                {"Hasło", text_field("pole_pwd", password_).password(u'*')},
                {"Folder na serwerze", text_field("pole_fol", link_.con_fol).shown_width(folder_shown_width).whole()},
                // Two lines, for a missing folder named in full.
                {"Status połączenia", memo("pole_status", status_).lines(2, true).wrapped().read_only()},
            },
            Row{Stretch{}, button("bt_test", "&Test połączenia", test).on_right_click(test)},
        };
    }

    Item local_folder() {
        return Group{
            check("ch_lok", "włącz serwis &lokalny", link_.con_lok).on_change([this] {
                exclude(link_.con_lok, link_.con_on);
            }),
            Fields{{"Folder sieci lokalnej",
                    text_field("pole_pth", link_.con_pth).shown_width(folder_shown_width).whole()}},
            check("ch_full", "moduł 'tablet' uruchamiaj na pełnym ekranie", link_.con_full).visible_when([] {
                return false;
            }),
        };
    }

    ui::Field& text_field(const QString& name, QString& text) {
        return field(name, text).width(200).shown_width(48).stretch();
    }

    static void exclude(int clicked, int& other) {
        if (clicked == 1) other = 0;
    }

    /// A password whose key is lost must not lock the user out of the one form where it can be typed again.
    QString stored_password() {
        try {
            return ctx.reveal(link_.con_pwd);
        } catch (const Failure& failure) {
            status_ = failure.message();
            return {};
        }
    }

    void test_connection() {
        const os::FtpServer typed{link_.con_name.trimmed(), link_.con_uid.trimmed(), password_.trimmed()};
        require_ftp_server(typed);
        status_ = "czekaj...";
        refresh();
        status_ = "trwa łączenie...";
        refresh();
        const ui::WaitNotice wait(status_);
        status_ = test_ftp_connection(typed, link_.con_fol);
    }

    void save() {
        // Put back only a password typed here: the draft holds it encrypted, so writing the shown one back would
        // count as a change and overwrite what another workstation saved, or an unreadable one with "".
        if (password_ != shown_password_) link_.con_pwd = {password_};
        draft_.save();
        screens::ref_tabl(ctx);
        ui::say("Zapisano parametry serwera FTP i foldera lokalnego...", "Gotowe...", 2s);
        accept();
    }

    // Saving writes only what was changed here, so that what another workstation saved meanwhile stays.
    settings::SettingsDraft<ConParSettings> draft_;
    ConParSettings& link_ = draft_.edited;
    QString status_;
    QString password_;
    const QString shown_password_;  ///< as the form opened with it
};

}  // namespace

}  // namespace vuk::exchange

void vuk::screens::vuk_opct(Context& ctx) { exchange::TabletSettingsForm(ctx).run(); }
