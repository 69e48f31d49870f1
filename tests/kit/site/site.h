// A site of its own for every test, and workstations on it.
//
//   TEST_F(SiteTest, CountsVehicles) {
//       add<Main>([](auto& card) { card.pozycja = 7; });
//       EXPECT_EQ(ctx.table<Main>().count(), 1);
//   }
#pragma once

#include "kit/base/fakes.h"
#include "kit/base/testing.h"
#include "kit/site/recorded_prints.h"
#include "lib/context.h"
#include "lib/warehouse.h"

namespace vuk::test {

/// A Monday. Every workstation's clock stands at this moment until the test moves it.
inline const DateTime test_moment(Date(2026, 3, 16), 10, 0);

/// The user who is logged in on every workstation. He has every right but "U", and is employee and adviser 1.
inline constexpr char admin_login[] = "ADM";
inline constexpr char admin_password[] = "admin";
inline constexpr char general_password[] = "1234";

/// A temporary copy of what `new_site` makes, with firm lines and the administrator: store 1 is in slot 1, and the
/// tables hold only their seeds. The original is built once for each test program.
class Site {
public:
    Site();
    /// A copy of another original, such as the sample site.
    explicit Site(const Path& original_root);

    struct OnPostgres {
        QString conninfo;
    };
    /// Built afresh in schemas of its own, which takes a second.
    explicit Site(const OnPostgres& server);

    /// Holds win_vuk, win_hox and win_jaq.
    Path root() const { return folder_ / "site"; }
    Path data_folder() const;
    /// For a test's own files.
    Path scratch() const { return (folder_ / "scratch").make_folder(); }
    /// A new folder for a workstation's local disk.
    Path new_machine() const;

private:
    TempFolder folder_;
    mutable int machines_ = 0;
};

/// A started program: settings loaded, the administrator logged in, and stand-ins for the outside world.
class Workstation {
public:
    explicit Workstation(const Site& site) : Workstation(site, site.new_machine()) {}

    FakePrinters printers;
    FakePrograms programs;
    FakeDesktop desktop;
    RecordedPrints prints;
    /// What went through Context::notify.
    std::vector<Message> notices;
    /// What went through Context::pause, which passes at once; `during_pause` is what happens meanwhile.
    std::vector<std::chrono::milliseconds> pauses;
    std::function<void()> during_pause;
    Context ctx;

    /// Stores a row in its table: our own, a register's, the vehicle-sales program's, or that of slot 1's warehouse or
    /// store.
    template <db::RowStruct R>
    R insert(const R& row) {
        return insert(table<R>(), row);
    }
    template <db::RowStruct R>
    R insert(const db::Table<R>& into, const R& row) {
        return ctx.write([&](db::Tx& tx) { return tx.insert(into, row); });
    }
    /// `add<Main>([](auto& card) { card.pozycja = 7; })`
    template <db::RowStruct R, class Fill>
    R add(const Fill& fill) {
        R row;
        fill(row);
        return insert(row);
    }
    template <db::RowStruct R, class Edit>
    R change(const R& row, const Edit& edit) {
        return ctx.write([&](db::Tx& tx) { return tx.change(row, edit); });
    }
    /// The row as it is stored now, deleted or not.
    template <db::RowStruct R>
    R fresh(const R& row) {
        return ctx.write([&](db::Tx& tx) { return tx.fresh(row); });
    }
    /// The table in which `insert` puts such a row.
    template <db::RowStruct R>
    db::Table<R> table() const {
        return db::Table<R>(table_of(R::definition()));
    }

    Store store(int slot = 1) const { return require_store(ctx, slot); }
    /// Gives the logged-in user just these right letters.
    void set_rights(const QString& letters) { ctx.user.has_status = letters; }
    /// Saves characters of `std_param` from this position on. Like any setting that the code under test reads again
    /// from its file, a flag must be saved, not only assigned.
    void set_flag(int position, const QString& characters = "1");

private:
    Workstation(const Site& site, const Path& machine);
    db::AnyQuery table_of(const db::TableDef& definition) const;
};

/// Lets a fixture build its site before its workstation.
struct HoldsSite {
    Site site;
};

/// The test is itself the first workstation: `ctx`, `add`, `prints` and the rest are at hand.
class SiteTest : public testing::Test, public HoldsSite, public Workstation {
public:
    SiteTest() : Workstation(site) {}
    explicit SiteTest(const Path& original_root) : HoldsSite{Site(original_root)}, Workstation(site) {}
    explicit SiteTest(const Site::OnPostgres& server) : HoldsSite{Site(server)}, Workstation(site) {}

    /// Started at the first call, so it sees the settings saved until then. It has its own drives.
    Workstation& second_workstation();

private:
    std::unique_ptr<Workstation> second_;
};

}  // namespace vuk::test
