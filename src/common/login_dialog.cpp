// The login dialog.
#include <QKeyEvent>

#include "lib/login.h"
#include "lib/sign_in.h"
#include "platform/ui/focus.h"
#include "screens/common.h"
#include "screens/screen.h"

namespace vuk::common {

namespace {

constexpr char unknown_user[] = "nieznany użytkownik...";
constexpr char no_users_table[] = "Nie udało się dostać do pliku haseł";

/// Why the users table is out of reach; nothing when it was reached. Damage is left to the error handler, which
/// offers the repair.
std::optional<Failure> users_out_of_reach(const ui::Action& work) {
    try {
        work();
        return std::nullopt;
    } catch (const Failure& failure) {
        const std::set unreachable{Fault::FileMissing, Fault::Structure, Fault::AccessDenied, Fault::ConnectionLost};
        if (!unreachable.contains(failure.fault)) throw;
        return failure;
    }
}

bool with_users(const ui::Action& work) { return !users_out_of_reach(work); }

// Leaving the login field runs greet(), which shows the user's name; the button and Enter in a
// password field run confirm(). accept() makes run() return true, while give_up() closes the
// dialog after one message, and get_user() then logs out whatever was half done.
class LoginDialog : public Screen {
public:
    explicit LoginDialog(Context& ctx)
        : Screen(ctx, "get_user", "Logowanie użytkownika systemu " + ctx.glob_sys),
          typed_{.login = login_of_the_day(ctx)} {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        stay_on_top();
        const auto confirm = [this] { this->confirm(); };
        layout(Column{
            Group{Fields{
                      {"&Login", secret("pole_ident", typed_.login).width(4).upper().on_leave([this] { greet(); })},
                      {"&Hasło", secret("pole_haslo", typed_.password).stretch().on_enter(confirm)},
                      {label("lab_haslo2", "Powtórz hasło").visible_when([this] { return first_login_; }),
                       secret("pole_haslo2", typed_.repeated).stretch().on_enter(confirm).visible_when([this] {
                           return first_login_;
                       })},
                  },
                  label("lab_nazwisko", [this] { return name_; }).bold().centred()},
            Buttons{button("bt_ok", "&Zatwierdź...", confirm).primary(), cancel_button()},
        });
        set_size(420, 0);
    }

private:
    ui::Field& secret(const QString& name, QString& value) {
        ui::Field& hidden = field(name, value).password(u'*');
        hidden.widget()->installEventFilter(this);
        return hidden;
    }

    /// Backspace in an empty field goes on to the next one.
    bool eventFilter(QObject* field, QEvent* event) override {
        // A field that still holds text gets false here, so Backspace deletes as usual. Further
        // down, true swallows the key once the focus has moved.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Backspace ||
            !field->property("text").toString().isEmpty()) {
            return false;
        }
        ui::move_focus(this, ui::Move::Forward);
        return true;
    }

    void greet() {
        std::optional<Kody> account;
        if (!with_users([&] { account = find_account(ctx, typed_.login); })) {
            return give_up({"Spróbuj ponownie...", no_users_table});
        }
        name_ = account ? account->imie.trimmed() + " " + account->nazwisko.trimmed() : unknown_user;
        // A blocked account is turned away before a password is asked. An unknown login is not
        // refused here: the caption says so in place of the name, and confirm() deals with it.
        if (account && is_blocked(account->acc_mod)) refuse_blocked_user();
    }

    void confirm() {
        // greet() may have closed the dialog already, for a blocked account or an unreachable
        // table, and a confirm that arrives after that must not sign in.
        if (is_closed()) return;
        if (is_blank(typed_.login) || is_blank(typed_.password)) {
            throw Refusal("Musisz podać identyfikator i hasło... (jeśli nie znasz, wciśnij ESC)", "Nic z tego")
                .at("pole_ident");
        }
        // This starting value does not reach the switch: when sign_in() throws, either give_up()
        // ends the method or the exception goes on to the caller.
        SignIn outcome{};
        if (!with_users([&] { outcome = sign_in(ctx, typed_); })) {
            return give_up({"Spróbuj ponownie za chwilę...", no_users_table});
        }
        switch (outcome) {
            case SignIn::Done: return accept();
            case SignIn::Blocked: return refuse_blocked_user();
            case SignIn::WrongPassword: return give_up({"Wiesz co... włamywaczu? ...spadaj! :)", "Błędne hasło..."});
            case SignIn::UnknownUser:
                name_ = unknown_user;
                // Clears the login together with both passwords. The fields are bound to these
                // strings, so the user starts again in the same dialog.
                typed_ = {};
                return focus("pole_ident");
            case SignIn::RepeatPassword:
                // The flag brings up the third field through visible_when. The next confirm()
                // hands the typed data to sign_in() again, this time with the repeated password,
                // which starts empty.
                first_login_ = true;
                typed_.repeated.clear();
                return focus("pole_haslo2");
        }
    }

    void refuse_blocked_user() {
        give_up({"Twój identyfikator został zablokowany przez administratora...", "Nic z tego...", 4s});
    }

    void give_up(const Message& why) {
        ui::say(why);
        close();
    }

    Credentials typed_;
    QString name_ = "..................";
    bool first_login_ = false;
};

}  // namespace

}  // namespace vuk::common

bool vuk::screens::get_user(Context& ctx) {
    // Whoever was signed in goes out before the new login is asked, so the early return below
    // leaves nobody signed in either.
    log_out(ctx);
    // The answer of exists() is ignored, as the call is there to reach the table: an empty table
    // still opens the dialog, and an unreachable one is reported before it opens.
    if (common::users_out_of_reach([&] { ctx.table<Kody>().exists(); })) {
        ui::say({"Nie udało się otworzyć pliku haseł w lokalizacji: " + ctx.data_folder.shown(), "Spróbuj ponownie...",
                 4s});
        return false;
    }
    if (common::LoginDialog(ctx).run()) return true;
    log_out(ctx);  // a login that failed half way, in the user's own settings, does not count
    return false;
}
