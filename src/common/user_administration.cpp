// The user administration: logins, rights and limits, behind the general password.
#include <QScreen>

#include "common/tools.h"
#include "lib/login.h"
#include "lib/program.h"
#include "lib/users.h"
#include "screens/screen.h"
#include "screens/settings.h"

namespace vuk::common {

namespace {

Kody blank_user() {
    Kody user = with_user_defaults({});
    user.kasa = 1;
    return user;
}

class UserAdministration : public Screen {
public:
    UserAdministration(Context& ctx, const QString& system)
        : Screen(ctx, "get_users", "Definiowanie listy użytkowników systemu " + system), system_(system.left(3)) {
        stay_on_top();
        set_size(0, 50);
        setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
        set_up_list();
        layout(Column{
            box(gate()).visible_when([this] { return !admitted_; }),
            box(Column{Row{Column{list_, legend()}, ui::grow(Column{identity(), rights(), folders()}, 0)}, buttons()})
                .visible_when([this] { return admitted_; }),
        });
    }

private:
    Item gate() {
        return Row{"Podaj hasło ogólne i wciśnij Enter",
                   field("pole_haslo", password_).width(4).upper().password(u'#').on_leave([this] { admit(); }),
                   Stretch{}};
    }

    void set_up_list() {
        list_.column("Login", &Kody::kod);
        list_.column("Imię", &Kody::imie);
        list_
            .column("Nazwisko",
                    [](const Kody& user) {
                        return user.nazwisko.trimmed() +
                               (user.acc_mod.trimmed() == blocked_status ? "  -  blokada" : "");
                    })
            .stretch()
            .whole();  // a full surname in capitals keeps its blocked mark in sight
        list_.column("Uprawnienia", &Kody::acc_mod).width(14);
        list_.column("Folder bazowy", &Kody::folder).width(12);
        list_.column("Wer.", &Kody::lang);
        // Blocked users darker grey, the others light grey, both painted as given.
        list_.colour(
            [](const Kody& user) { return is_blocked(user.acc_mod) ? QColor(200, 200, 200) : QColor(240, 240, 240); });
        list_.exact_colours();
        list_.on_current([this](const Kody& user) { browse(user); });
        list_.on_click([this](const Kody& user) { browse(user); });
    }

    Item legend() {
        return Group{"Uprawnienia (np. D,S,Z)", Fields{
                                                    {"A-administrator", "D-dyspozytor (kierownik)", "K-kasa"},
                                                    {"S-sprzedaż (doradca)", "Z-zakupy (magazynier)", "B-bank"},
                                                    {"M-mistrz", "R-recepcja", "U-uczeń"},
                                                    {"G-gwarancje", "KL-zarządz.klientami"},
                                                }};
    }

    template <class T>
    ui::Field& detail(const QString& name, T Kody::*member) {
        return field(name, details_, member).in_edit();
    }
    /// The family's other programs keep these.
    ui::Field& foreign(const QString& name, int width) {
        return field(name, [] { return QString(); }).width(width);
    }

    Item identity() {
        return Group{
            label("lab_kto", [this] { return user_ ? user_->imie + " " + user_->nazwisko : "Użytkownik"; }),
            Fields{
                {"Identyfikator / login", detail("pole_ident", &Kody::kod).upper().on_edit([this] { follow_login(); }),
                 label("lab_info", [this] { return password_note(); }).width(14),
                 label("lab_log", [this] { return last_login(); }).width(34)},
                {"Imię", detail("pole_imie", &Kody::imie), "Nazwisko", detail("pole_nazwisko", &Kody::nazwisko)},
            },
            // The note takes its 200 characters, so it wraps onto a second line rather than scrolling out of sight.
            Row{"Informacje dodatkowe (fiszka pracownika)",
                memo("pole_info", details_, &Kody::info).max_length(200).wrapped().lines(3, true).in_edit()},
        };
    }

    Item rights() {
        return Group{
            "Uprawnienia i powiązania",
            Fields{
                {"Status dostępu (uprawnienia)", detail("pole_stat", &Kody::acc_mod).width(15).shown_width(18).upper(),
                 "Numer kasy (jeśli korzysta)", detail("pole_kasa", &Kody::kasa)},
                {"Nr.w kart.pracowników", detail("pole_prac", &Kody::nr_prac), "Nr doradcy (dotyczy VUK)",
                 detail("pole_dor", &Kody::nr_dor)},
                {"Dostępne serwisy (dot.VUK)", detail("pole_serwis", &Kody::serwis), "Etat (%)",
                 foreign("pole_etat", 3)},
                {"Wyróżnik do faktur", foreign("pole_dop", 6), "Lokalizacja (jeśli występuje)",
                 foreign("pole_lok", 6).accepts("[" + letters + "]{0,3}")},
                {"Maksymalny rabat", Row{"towary", detail("pole_rt", &Kody::rabat_t).unit("%"), "usługi",
                                         detail("pole_ru", &Kody::rabat_u).unit("%")}},
            },
            Row{"N-ry magazynów (np. 01,02,MP) - HOX, JAQ\nlub katalogów usług (np. 000,002) - QIV",
                detail("pole_magazyn", &Kody::magazyn).stretch()},
        };
    }

    Item folders() {
        const auto correcting = [this] { return mode() == ui::Mode::Correct; };
        return Group{
            "Foldery i język",
            Fields{
                {"Folder bazowy", detail("pole_folder", &Kody::folder).stretch()},
                {"Definicja drukarek", detail("pole_fol_prt", &Kody::folder_prt).stretch().editable_when(correcting)},
                {"Pobrane EPC", detail("pole_down", &Kody::user_down).stretch()},
                {"Pobrane WIS", detail("pole_downw", &Kody::user_downw).stretch()},
                {"Wersja językowa", detail("pole_lang", &Kody::lang).upper().unit("(PL, DE)")},
            },
        };
    }

    Item buttons() {
        return Buttons{
            button("bt_add", "&Dopisz nowego", [this] { add(); }).in_browse(),
            button("bt_edit", "&Edytuj", [this] { correct(); }).in_browse().enabled_when([this] { return !!user_; }),
            button("bt_save", "&Zapisz do bazy", [this] { save(); }).in_edit().primary(),
            button("bt_haslo", "&Usuń hasło", [this] { changed(clear_password(ctx, *user_)); }).enabled_when([this] {
                return has_password();
            }),
            button("bt_blokada", "&BLOKADA", [this] { block(); }).enabled_when([this] { return user_ || editing(); }),
            Stretch{},
            button("bt_print", "&Wydrukuj", [this] { print_users(ctx, system_); }),
            button("bt_help", "?", [this] { screens::xol_help(ctx, "HASLA"); }).small(),
            cancel_button("Zakończ", "bt_end"),
        };
    }

    bool has_password() const { return user_ && !is_blank(user_->pasword); }
    QString password_note() const { return !user_ ? "" : has_password() ? "ma swoje hasło" : "nie ma hasła"; }
    QString last_login() const {
        if (!user_) return {};
        return "ostatnie logowanie: " + (user_->log_in.empty() ? "brak danych" : user_->log_in.text());
    }

    void admit() {
        if (admitted_) return;
        if (!is_general_password(ctx, std::exchange(password_, {}))) {
            close();
            return;
        }
        admitted_ = true;
        list_.set_query(all_users(ctx));
        list_.select_none();
        focus("bt_add");
        QWidget::layout()->activate();
        const QRect room = screen()->availableGeometry();
        resize(sizeHint().expandedTo({1340, 600}).boundedTo(room.size()));
        move(room.center() - rect().center());
    }

    void browse(const Kody& user) {
        user_ = user;
        details_ = with_user_defaults(user);
        set_mode(ui::Mode::Browse);
    }

    /// The list follows the login as it is typed, and a correction goes to the user found.
    void follow_login() {
        const QString typed = details_.kod;
        user_ = seek_user(ctx, typed);
        list_.select(user_);
        details_ = user_ ? with_user_defaults(*user_) : blank_user();
        details_.kod = typed;
    }

    /// What the fields showed stays for the language, the downloads, the printers and the adviser's number.
    void add() {
        user_.reset();
        list_.select_none();
        Kody shown = std::exchange(details_, blank_user());
        std::tie(details_.lang, details_.user_down, details_.user_downw, details_.folder_prt, details_.nr_dor) =
            std::tie(shown.lang, shown.user_down, shown.user_downw, shown.folder_prt, shown.nr_dor);
        set_mode(ui::Mode::New);
        focus("pole_ident");
    }

    void correct() {
        set_mode(ui::Mode::Correct);
        focus("pole_imie");
    }

    void save() {
        if (mode() == ui::Mode::New) {
            try {
                changed(add_user(ctx, details_));
            } catch (const Refusal&) {
                set_mode(ui::Mode::Browse);
                throw;
            }
        } else if (user_) {
            changed(correct_user(ctx, *user_, details_));
        }
        user_ ? browse(Kody(*user_)) : set_mode(ui::Mode::Browse);
        focus("Grid1");
    }

    void block() {
        details_.acc_mod = blocked_status;
        if (user_ && user_->kod == details_.kod.trimmed()) changed(block_user(ctx, *user_));
    }

    void changed(const Kody& user) {
        user_ = user;
        list_.reload();
        list_.select(user);
    }

    ui::Grid<Kody> list_{"Grid1"};
    /// Heads the printed list.
    QString system_;
    QString password_;
    bool admitted_ = false;
    /// The selected user as he is stored, and what the fields show.
    std::optional<Kody> user_;
    Kody details_ = blank_user();
};

}  // namespace

void sys_kody(Context& ctx, const QString& system) {
    const QString folder = ctx.data_folder.shown();
    try {
        if (!(ctx.data_folder / "VUK.DBC").is_file() || !ctx.own_container().has_table(Kody::definition().name)) {
            throw Refusal("Skorzystaj z opcji 'weryfikacja struktur', baza danych nie została zbudowana...",
                          "Folder roboczy: " + folder, 5s);
        }
        tidy_users(ctx);
    } catch (const Failure& failure) {
        if (failure.fault == Fault::Damaged) throw;
        throw Refusal("Nie udało się otworzyć pliku haseł w lokalizacji: " + folder, "Nic z tego...", 4s);
    }
    UserAdministration(ctx, system).run();
}

}  // namespace vuk::common
