// The user's login to the dealer tools, and the correction of a vehicle's VIN that a query needs first.
#include "lib/login.h"
#include "lib/vehicle_campaigns.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/main.h"
#include "screens/dealer.h"
#include "screens/screen.h"

namespace vuk::dealer {

namespace {

/// What `kody` holds: the login as typed, the password scrambled.
constexpr int login_width = 100;
// Measured against the scrambled text, not the typed one, so a password that fits its entry field
// can still be refused as too long.
constexpr int stored_password_width = 160;

// Edits copies of the signed-in user's login and password, so leaving without a save keeps the
// session as it was. The repeat field starts empty, so even an unchanged password has to be typed
// again before it can be saved.
class ToolLoginForm : public Screen {
public:
    explicit ToolLoginForm(Context& ctx)
        : Screen(ctx, "ewis_has", "Współpraca z EPC-WIS"),
          login_(ctx.user.has_wis_user),
          password_(ctx.user.has_wis_pass) {
        without_close_box();
        layout(Column{
            label("lab_info", "Podaj swój login i hasło do EPC-WIS"),
            Fields{{"Użytkownik", label("lab_user",
                                        [this] {
                                            // The constructor's parameter hides the member `ctx`,
                                            // and the lambda captures `this` alone, so the member
                                            // has to be reached through `this->`.
                                            return this->ctx.user.has_imie + " " + this->ctx.user.has_nazwisko + "  (" +
                                                   this->ctx.user.has_user + ")";
                                        })},
                   {"- login", field("pole_login", login_).width(login_width).whole()},
                   {"- hasło", field("pole_haslo", password_).width(200).shown_width(30).password(u'*')},
                   {"", field("pole_haslo2", repeated_).width(200).shown_width(30).password(u'*')}},
            Buttons{button("bt_save", "&Zapamiętaj", [this] { save(); }).primary(), cancel_button()},
        });
        without_close_box();
    }

private:
    // All checks on the input come before the write, and the session copies are changed after it,
    // so a refusal at either stage leaves `ctx.user` untouched.
    void save() {
        const QString login = login_.trimmed();
        const QString password = password_.trimmed();
        // Both entries are compared without their outer blanks: "abc " and "abc" agree. On a
        // mismatch both are cleared, since nobody can tell which of two hidden texts was the wrong
        // one.
        if (password != repeated_.trimmed()) {
            password_.clear();
            repeated_.clear();
            throw nothing_doing("Podałeś dwa różne hasła...").at("pole_haslo");
        }
        // Two empty password fields pass the comparison above, so emptiness needs its own test.
        if (login.isEmpty() || password.isEmpty())
            throw nothing_doing("Wpisz coś, nie mogę zapisać takich danych...").at("pole_login");
        // A scrambled password cut to the column could never be read back.
        const QString scrambled = crypt_wis(ctx, password);
        if (scrambled.size() > stored_password_width) throw nothing_doing("Hasło jest za długie...").at("pole_haslo");
        ctx.write([&](db::Tx& tx) {
            // A missing account throws out of the write, which also skips the session update
            // below.
            const auto account = ctx.table<Kody>().match(Kody::by::kody, {ctx.user.has_user}).first();
            if (!account) throw nothing_doing("Nie znalazłem Twojego konta...");
            tx.change(*account, [&](Kody& row) {
                row.wis_user = login;
                row.wis_pass = scrambled;
            });
        });
        // The session keeps the password unscrambled, because the constructor fills the entry
        // field straight from it.
        ctx.user.has_wis_user = login;
        ctx.user.has_wis_pass = password;
        accept();
    }

    QString login_, password_, repeated_;
};

// Holds its own copy of the card. The old number stays visible and read-only, while the new one
// starts from it, trimmed, so that a single wrong character can be corrected in place.
class NewVinForm : public Screen {
public:
    NewVinForm(Context& ctx, const Main& card)
        : Screen(ctx, "new_vin", "Korekta numeru VIN"), card_(card), vin_(card.nr_nadwoz.trimmed()) {
        layout(Column{
            Fields{{"Pojazd", label("lab_poj",
                                    [this] {
                                        return str(card_.pozycja) + "   " + card_.marka.trimmed() + " " +
                                               card_.model.trimmed() + " " + card_.wersja.trimmed();
                                    })},
                   {"Numer VIN", field("pole_vin", card_.nr_nadwoz).read_only().width(20)},
                   {"", field("pole_nowy", vin_).width(17).upper(),
                    label("lab_dl",
                          [this] {
                              // The count shows while the length differs from `full_vin_length`
                              // and goes blank once it is right.
                              const int length = static_cast<int>(vin_.trimmed().size());
                              return length == full_vin_length ? QString() : str(length, 2);
                          })
                        .width(3)}},
            Buttons{button("bt_save", "&Zapisz", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    void save() {
        ctx.write([&](db::Tx& tx) { tx.change(card_, [&](Main& row) { row.nr_nadwoz = vin_; }); });
        accept();
    }

    Main card_;
    QString vin_;
};

}  // namespace

}  // namespace vuk::dealer

void vuk::screens::ewis_has(Context& ctx) { dealer::ToolLoginForm(ctx).run(); }

// An unknown vehicle ends the call without a form or message; the check must stay ahead of the
// dereference.
void vuk::screens::new_vin(Context& ctx, int vehicle) {
    const auto card = find_vehicle(ctx, vehicle);
    if (!card) return;
    dealer::NewVinForm(ctx, *card).run();
}
