// One workstation's run of the program: its data, settings, user, clock and outside world. There are no globals.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "lib/line_layout.h"
#include "lib/settings/settings.h"
#include "lib/user.h"
#include "lib/vat.h"
#include "platform/base/failure.h"
#include "platform/base/path.h"
#include "platform/db/database.h"

namespace vuk {

class ExternalPriceIndex;  // hox/rules/external_prices.h

namespace os {
class Desktop;
class Printers;
class Programs;
class SecretBox;
}  // namespace os
namespace report {
class PrintService;
}
namespace jaq {
struct Prac;
}

struct Folders {
    /// Shared by all workstations: VUK.DBC, the settings files and attachments.
    Path data;
    /// Where the program was started, and keeps WIN_VUK.MEM.
    Path program;
    /// Holds a folder for each drive letter, where the system has no drive letters.
    Path drives;
};

/// It must outlive the Context. A command-line tool leaves it empty.
struct OutsideWorld {
    os::Printers* printers = nullptr;
    os::Programs* programs = nullptr;
    os::Desktop* desktop = nullptr;
    report::PrintService* prints = nullptr;
};

/// The mechanics of a labour line, and their shares in percent: `glob_m1` to `glob_m5` and `glob_u1` to `glob_u5`.
struct RememberedMechanics {
    Numbered<int, 5> glob_m;
    Numbered<Decimal, 5> glob_u;
};

class Context {
public:
    /// Touches no file: lib/settings/loading.h loads the settings, and containers open when they are first used.
    explicit Context(const Folders& folders, OutsideWorld world = {});
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // ---- Data

    mutable db::Database db;

    /// One of our own tables. The registers (Odbiorcy, OdbCent, Kontakty, Kategor, Klucze and Dostawcy) come from the
    /// containers that KART_CEN.MEM names. For the warehouse's tables see lib/warehouse.h.
    template <db::RowStruct R>
    db::Table<R> table() const {
        return db::Table<R>(table(R::definition()));
    }
    /// A table that is laid out like R, read as R: `table_as<Odbiorcy, Dostawcy>()` lists the suppliers.
    template <db::RowStruct R, std::derived_from<R> Like>
    db::Table<R> table_as() const {
        static_assert(sizeof(Like) == sizeof(R), "the table has fields that R lacks");
        return db::Table<R>(table(Like::definition()));
    }
    db::AnyQuery table(const db::TableDef& definition) const;

    /// One transaction over all containers; see Database::write. When a file turns out to be read-only, the
    /// transaction is undone and `on_read_only` may have it run again.
    template <class Work>
    auto write(Work&& work) {
        return retrying_read_only([&] { return db.write(work); });
    }

    /// Runs `attempt` again for as long as it fails on a read-only file and `on_read_only` returns. Inside a
    /// transaction the failure goes on to the outermost one, which is the one to run again.
    template <class Attempt>
    auto retrying_read_only(Attempt&& attempt) {
        return retrying_while_read_only(attempt, [this](const Failure& failure) {
            if (!on_read_only || db::in_transaction()) return false;
            on_read_only(failure);
            return true;
        });
    }
    /// Asks whether to try again: it returns to do so, and throws to end the action. Without it the failure ends it.
    std::function<void(const Failure&)> on_read_only;

    /// VUK.DBC. A Failure when it is missing.
    const db::Container& own_container() const;
    const db::Container& client_register() const;
    const db::Container& supplier_register() const;
    /// The family's employee file in JAQ.DBC or XOL.DBC, when there is one. Our own copy is `table<Prac>()`.
    template <db::RowStruct R = jaq::Prac>
    std::optional<db::Table<R>> central_employees() const {
        if (const auto container = employee_register()) return container->template table<R>();
        return std::nullopt;
    }
    std::optional<db::Container> employee_register() const;
    /// The vehicle-sales program's container, when it is there and can be opened (`test_jaq`). The first time that it
    /// is opened outside a write, its tables take the fields that we define and they lack.
    std::optional<db::Container> jaq() const;
    /// The containers are looked for again at their next use. Until then a change of KART_CEN.MEM moves no register.
    void forget_containers();

    // ---- Settings

    Settings settings;
    Flags flags() const { return settings.flags(); }

    /// `change_settings(&Settings::std_, [](StdSettings& s) { s.std_ile = 3; })` edits the group as its file has it
    /// now, saves what the edit changed and re-reads it. What other workstations saved meanwhile survives. `folder` is
    /// for the groups whose file is not in the data folder, here and in the next two functions.
    template <class Group, class Edit>
    void change_settings(Group Settings::*group, Edit&& edit, const Path& folder = {}) {
        change_group(
            Group::file, [&](Settings& stored) { edit(stored.*group); }, folder);
    }
    /// Reads the group's file over the values in memory.
    template <class Group>
    const Group& reread_settings(Group Settings::*group, const Path& folder = {}) {
        reread_group(Group::file, folder);
        return settings.*group;
    }
    /// The defaults and the file alone, as an options form shows them: nothing derived, no user's copy.
    template <class Group>
    Group stored_settings(Group Settings::*group, const Path& folder = {}) const {
        return stored_group(Group::file, folder).*group;
    }
    // The same for code that knows the group only at run time. Only that group of the Settings passed counts.
    void change_group(const GroupFile& file, const std::function<void(Settings&)>& edit, const Path& folder = {});
    void reread_group(const GroupFile& file, const Path& folder = {});
    Settings stored_group(const GroupFile& file, const Path& folder = {}) const;
    /// The settings files' values that could not be read as their setting's kind, as "file: key = value". Each is told
    /// once in a run.
    mutable QStringList settings_passed_over;

    /// Encrypts with the installation's key.
    os::SecretBox secrets() const;
    QString reveal(const Secret& secret) const;

    // ---- Who and when

    User user;
    Clock clock;
    DateTime now() const { return clock.now(); }
    Date today() const { return clock.today(); }
    /// The day of the start-up, on which special prices must be valid.
    Date glob_dzis = today();

    /// The running program's code; forms that the family shares branch on it.
    QString glob_sys = "VUK";
    /// Under the showroom's code: our own data are reachable beside the showroom's, our CRM table and our vehicle
    /// cards. The showroom's program sets it when it opens them; this program never does.
    bool test_vuk = false;
    /// The user's language: "PL" or "DE".
    QString glob_lang = "PL";
    bool is_german() const { return glob_lang == "DE"; }
    QString pl_de(const QString& polish, const QString& german) const { return is_german() ? german : polish; }

    /// The VAT rates in force at start-up (basic, reduced, second reduced), and all allowed codes.
    int glob_vat_a = 23;
    int glob_vat_b = 8;
    int glob_vat_c = 5;
    QString glob_vat_lista = "23,08,05,00,-1,-2";
    /// The catalogue in which the invoicing program's services are looked up by code; nothing here changes it.
    int glob_katalog = 0;

    // ---- What the user last chose, kept from one form to the next

    int glob_vuk = 1;             ///< the station on the main window and the order board; 9 is all
    int glob_ser = 1;             ///< the user's default station
    int akt_ser = 0;              ///< the station whose board was last built, which filters the showroom's requests
    int glob_mag = 0;             ///< the warehouse slot; 0 is none
    QString glob_st_k = "0";      ///< the labour-rate code
    Decimal glob_st_w;            ///< the hourly rate of the code last chosen in the rate table or taken by a form
    QString glob_st_ko;           ///< the labour-rate code last picked on a rate button of that form
    QString glob_cen = "D";       ///< the price kind
    QString glob_mdl = "999999";  ///< the model type
    int glob_mech = 0;            ///< the first mechanic of the last labour line
    /// The order that the central employee picker's list was left in; none for its first.
    std::optional<db::Tag> prac_order;
    /// The order that the contract categories' list was left in; none for its first.
    std::optional<db::Tag> knot_order;
    RememberedMechanics last_mechanics;
    /// The four name lines that the client picker offers as its "Bufor": its last choice, or a scanned vehicle's owner.
    Numbered<QString, 4> glob_nazwa_;
    int glob_igla = 0;  ///< the print boxes "druk.poz.koszt." and "pomiń pojazd"
    Date glob_data_sc;  ///< the day that the schedule shows; today at start-up
    /// The start (HH:MM) last taken in a workstation's day view; "00:00" for none.
    QString glob_czas = "00:00";
    /// The length in minutes taken with it; 0 for none.
    int glob_minuty = 0;
    /// The day last handed on by the schedule's views and the print of a day's visits; today at start-up.
    Date glob_data;
    /// The visit last booked at an adviser or picked from the list of visits: its code, its reception and its release
    /// (day and HH:MM), and "T" when it has its CRM confirmation task. A release that is booked next proposes it.
    QString glob_wizyta;
    Date glob_din;
    QString glob_gin;
    Date glob_dout;
    QString glob_gout;
    QString glob_crm = "N";
    bool first_start = true;  ///< until the main window has first been shown

    /// What the last print of a sales document handed its layouts, as its last copy had it; the prints that follow
    /// may read it.
    struct LastDocumentPrint {
        QString glob_bank;       ///< the account printed
        QString glob_der;        ///< the order number of a document of station 0
        Decimal glob_rab_kw;     ///< the document's amount discount
        bool glob_szt = false;   ///< labour printed as pieces
        bool glob_vdr = false;   ///< a registered document, other than an internal paid one
        QString glob_vat_info;   ///< a collective document's VAT in złoty
        bool no_rb_hox = false;  ///< the buyer sees no discount on goods
        bool no_rb_vuk = false;  ///< the buyer sees no discount on services
        QString dokum_opis, dokum_numer;
        /// The amounts that the footer sums, a rate and a net each (the VAT column stays 0); `vat_tr_lp` counts them.
        struct VatTr {
            int code = 0;
            Decimal net;
            Decimal vat;
        };
        std::vector<VatTr> vat_tr;
        int vat_tr_lp = 0;
        /// "N": a rate's VAT is worked out from its net sum, the only way this program sums.
        QString vat_tr_typ = "N";
        std::vector<VatRow> vat_stopka;
        Decimal vat_sum_netto, vat_sum_vat, vat_sum_brutto;
    };
    LastDocumentPrint last_print;
    /// The working line's layout as `fun_dok` last rebuilt it.
    LineLayout tbdok;

    // ---- The outside world

    const Path data_folder;
    const Path program_folder;
    const Path drives_root;
    /// What a setting's text means: "c:\tebral", "..\..\win_hox\dane", "pic". A blank text gives the empty path, under
    /// which nothing exists.
    Path path(const QString& text) const;

    os::Printers& printers() const;
    os::Programs& programs() const;
    os::Desktop& desktop() const;
    report::PrintService& prints() const;
    /// The raw lines that were collected in place of printing; see `fisk_ek`.
    QByteArray glob_line;

    /// Shows a notice that needs no answer and stops nothing. Not for use inside a transaction.
    std::function<void(const Message&)> notify = [](const Message&) {};
    /// Waits so long, doing nothing. Not for use inside a transaction, which it would keep open.
    std::function<void(std::chrono::milliseconds)> pause = [](std::chrono::milliseconds time) {
        std::this_thread::sleep_for(time);
    };

    /// The store whose database `open_mag` opened last; 0 when none is open or the last opening failed.
    mutable int last_open = 0;

    /// The part numbers of the external price list as they were last read, so that each workstation reads the file
    /// once for as long as it stays the same.
    mutable std::shared_ptr<const ExternalPriceIndex> external_price_index;

private:
    db::Container register_container(const QString& folder, const QString& type) const;

    OutsideWorld world_;
    mutable std::optional<db::Container> own_;
    mutable std::optional<db::Container> clients_;
    mutable std::optional<db::Container> suppliers_;
    /// The showroom's container whose tables have every field that we define for them.
    mutable std::optional<Path> jaq_complete_;
};

}  // namespace vuk
