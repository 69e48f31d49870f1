// The logged-in user and his rights. lib/login.h logs him in and out.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

namespace vuk {

enum class Right {
    Administrator,  ///< "A"
    Dispatcher,     ///< "D", the manager
    Sales,          ///< "S", an adviser
    Purchasing,     ///< "Z", a storeman
    CashDesk,       ///< "K"
    Bank,           ///< "B"
    Master,         ///< "M"
    Reception,      ///< "R"
    Apprentice,     ///< "U"
    Warranty,       ///< "G"
    Clients,        ///< "KL", client management
    Corrections,    ///< "O", corrections of locked data
};

/// What stands in place of a blocked user's right letters.
inline constexpr char blocked_status[] = "BLOKADA";
inline constexpr char default_user_folder[] = "c:\\";
inline constexpr char default_job_order_folder[] = "c:\\Temp\\MBCASE\\joborder";

/// The defaults stand before any login: at start-up, on the time-clock terminal and on the wall board.
struct User {
    bool logged_in = false;
    QString has_user = "SYST";  ///< the login code, which stamps what he writes
    QString has_imie = "Użytkownik";
    QString has_nazwisko = "Systemowy";
    QString has_status;  ///< right letters; test them with `has`
    int has_prac = 1;    ///< employee number; 0 when he has none
    int has_dor = 9999;  ///< adviser number
    int has_kasa = 1;    ///< cash desk
    int has_etat = 100;
    QString has_serwis = "12345678";                        ///< his stations; "" allows all
    QString has_magazyn = "01,02,03,04,05,06,07,08,09,10";  ///< his stores; "" allows all
    int has_rabat_t = 0;                                    ///< highest discount on goods, %
    int has_rabat_u = 0;                                    ///< highest discount on labour, %
    QString has_folder = default_user_folder;               ///< holds his own copies of settings files
    QString has_fol_prt;                                    ///< holds his printer list
    QString has_wis_user;                                   ///< login to the dealer tools
    QString has_wis_pass;                                   ///< their password, in the clear
    QString has_down = "c:\\Temp";                          ///< downloads from the parts catalogue
    QString has_downw = default_job_order_folder;           ///< downloads from the workshop information tool

    /// False for every right while nobody is logged in, and for a blocked user.
    bool has(Right right) const;
    bool has_any(std::initializer_list<Right> rights) const;
    /// `nothing_doing(text)` when he lacks the right, or has none of the rights.
    void require(Right right, const QString& text) const;
    void require_any(std::initializer_list<Right> rights, const QString& text) const;

    /// "Jan Kowalski".
    QString full_name() const;
    bool may_use_station(int station) const;
    bool may_use_store(int store_number) const;
    /// His stations, ascending.
    std::vector<int> stations() const;
    /// `glob_ser`: the first of `has_serwis`, at least 1.
    int default_station() const;
};

bool is_blocked(const QString& right_letters);

}  // namespace vuk
