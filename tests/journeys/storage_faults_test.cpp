// When the data folder's disk is full, or the folder may only be read: the user is told so, and nothing is lost.
#include <unistd.h>

#include <QProcess>

#include "documents/rules/sale_registration.h"
#include "orders/closing/closing_site.h"
#include "orders/rules/closing/registration.h"
#include "orders/rules/closing/stores.h"
#include "orders/rules/editor/order_draft.h"
#include "platform/db/engine/connection.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/num_par.h"

namespace vuk::test {
namespace {

using namespace orders::closing;

/// Keeps everybody from writing under a folder for as long as it lives: by its permissions, or for root, whom they do
/// not stop, by mounting it read-only over itself. False when neither can be done here.
class ReadOnlyFolder {
public:
    // A remount needs a mount point, so root first binds the folder over itself. The second call
    // then makes that bind alone read-only, not the whole file system beneath it. Other users lose
    // the write permissions instead. The result counts as done only when every step has succeeded.
    explicit ReadOnlyFolder(const Path& folder) : folder_(folder), as_root_(geteuid() == 0) {
        done_ = as_root_ ? mount({"--bind", folder_.native(), folder_.native()}) &&
                               mount({"-o", "remount,bind,ro", folder_.native(), folder_.native()})
                         : set_writable(folder_, false);
    }
    // Puts back write access, without which the site's temporary folder could not be cleared away.
    // Whatever has files open in the folder should be gone by then, as a busy mount cannot be
    // taken off.
    ~ReadOnlyFolder() {
        if (as_root_) {
            QProcess::execute("umount", {folder_.native()});
        } else {
            set_writable(folder_, true);
        }
    }
    explicit operator bool() const { return done_; }

private:
    static bool mount(const QStringList& arguments) { return QProcess::execute("mount", arguments) == 0; }
    // Works through the whole tree. When access is given back, a folder is opened before its
    // contents; when it is taken away, the contents come first and the folder last. Returns true
    // only if each file and folder could be changed.
    static bool set_writable(const Path& path, bool writable) {
        QFile::Permissions permissions = QFile::permissions(path.native());
        // Taking away removes write for everybody, while giving back restores it to the owner
        // alone.
        const auto write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        if (writable) permissions |= QFile::WriteOwner | QFile::WriteUser;
        if (!writable) permissions &= ~write;
        bool done = true;
        if (writable) done = QFile::setPermissions(path.native(), permissions);
        if (path.is_folder()) {
            // The recursive call stands before "&& done", so one failure is remembered but does
            // not stop the rest of the tree from being handled.
            for (const Path& file : path.files()) done = set_writable(file, writable) && done;
            for (const Path& folder : path.folders()) done = set_writable(folder, writable) && done;
        }
        if (!writable) done = QFile::setPermissions(path.native(), permissions) && done;
        return done;
    }

    Path folder_;
    bool as_root_;
    bool done_ = false;
};

/// For root, the site's folder on a small disk of its own, a copy of what it held, which goes when this does. False
/// for other users and where no disk can be mounted.
class SmallDisk {
public:
    // The order matters: the new disk hides what the folder held, so the contents are copied aside
    // before the mount and copied back after it. The folder aside must exist already, since cp
    // then puts the copy under the folder's own name, where the next copy looks for it. An early
    // return leaves mounted_ false, and the destructor has nothing to undo.
    explicit SmallDisk(const Path& folder, const Path& aside) : folder_(folder) {
        if (geteuid() != 0 || QProcess::execute("cp", {"-a", folder.native(), aside.native()}) != 0) return;
        mounted_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64m", "tmpfs", folder.native()}) == 0;
        const QString copy = (aside / folder.name()).native();
        // The paths reach the shell as $0 and $1, so spaces in them do no harm. The "/." copies
        // the contents, hidden files included, and not the folder itself.
        done_ = mounted_ && QProcess::execute("sh", {"-c", "cp -a \"$0\"/. \"$1\"", copy, folder.native()}) == 0;
    }
    // Goes by mounted_ and not by done_, so a disk whose copying failed is taken off too.
    // Unmounting uncovers the original folder again.
    ~SmallDisk() {
        if (mounted_) QProcess::execute("umount", {folder_.native()});
    }
    explicit operator bool() const { return done_; }

    /// Takes all the room that is left.
    void fill() {
        QFile filler((folder_ / "filler").native());
        if (!filler.open(QIODevice::WriteOnly)) return;
        const QByteArray block(64 * 1024, 'x');
        // The flush after each block matters: QFile buffers its writes, and without it a full disk
        // could go unnoticed. Blocks of 64 KiB take most of the room, and pieces of 512 bytes then
        // take what is too small for a block.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        while (filler.write(block.left(512)) > 0 && filler.flush()) {
        }
    }
    void empty() { (folder_ / "filler").remove(); }

private:
    Path folder_;
    bool mounted_ = false;
    bool done_ = false;
};

class StorageFaults : public ClosingSite {
public:
    /// The container may grow by no page any more, as on a disk that is full.
    void fill_disk(const Path& container) {
        // SQLite keeps the page limit for the connection and not in the file, so it has to be set
        // on the connection that the workstation itself writes through.
        db::Connection& connection = *ctx.own_container().connection();
        const QString schema = connection.schema(container);
        // With the limit at the present page count, a write that needs a new page fails as on a
        // full disk. Pages already in the file can still be written, so a small change might pass.
        const QString pages = connection.texts(connection.sql("PRAGMA " + schema + ".page_count")).front();
        connection.run("PRAGMA " + schema + ".max_page_count = " + pages);
    }
    void free_disk(const Path& container) {
        db::Connection& connection = *ctx.own_container().connection();
        connection.run("PRAGMA " + connection.schema(container) + ".max_page_count = 1073741823");
    }

    // Takes the order up to the point where only the sale is left to register. The draft is
    // rebuilt after the parts have been issued, because the issue changes what it was built from.
    // The context is a parameter so that a test can work from a workstation of its own.
    Draft ready_draft(Context& on) {
        Draft draft(on, orders::find_open_order(on, order.zlecenie).value(), closing_warehouse(on));
        draft.rebuild();
        draft.follow_up.rating = 5;
        issue_order_parts(draft, [](const QString&) {});
        draft.rebuild();
        begin_registration(draft);
        return draft;
    }
    static documents::SaleDraft sale_of(const Draft& draft) {
        documents::SaleDraft sale(draft.ctx, sale_request(draft));
        sale.set_handover(documents::ActiveHandover::Yes, true);
        return sale;
    }
};

TEST_F(StorageFaults, AFullDiskAtTheSaleSaysSoAndTheSameSaleGoesThroughLater) {
    add_work(2);
    add_stocked_part(7);
    Draft draft = ready_draft(ctx);
    const auto counters = [&] {
        // The counter row may not exist yet, so the number of rows is compared along with the two
        // counters.
        const NumPar row = table<NumPar>().first_or_blank();
        return std::tuple(table<NumPar>().count(), row.vp, row.rp);
    };
    const auto before = counters();
    // Read after the parts were issued, so the comparison below covers what the failed sale alone
    // might have changed.
    const mag::Magazyn stock = stock_of(7);
    documents::SaleDraft sale = sale_of(draft);
    // Long remarks need pages of their own.
    sale.remarks = QString(20000, u'x');

    const Path data = ctx.own_container().file();
    // The limit is set only now, since preparing the draft has to write to the same container.
    fill_disk(data);
    try {
        documents::register_sale(ctx, sale);
        // Reached only when nothing was thrown; without this line a sale that went through would
        // pass unnoticed.
        ADD_FAILURE() << "the sale was registered";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.fault, Fault::DiskFull);
        EXPECT_TRUE(failure.message().startsWith("Brak miejsca na dysku. Nic nie zostało zapisane."))
            << failure.message();
    }
    EXPECT_EQ(table<Faktury>().count(), 0);
    EXPECT_EQ(fresh(order).status, OrderStatus::Open);
    EXPECT_EQ(counters(), before);
    EXPECT_EQ(std::tuple(stock_of(7).stan, stock_of(7).stan_dp), std::tuple(stock.stan, stock.stan_dp));

    free_disk(data);
    // The very same draft is registered again and gets invoice number 1, so the failed attempt
    // used up no number and left the draft fit for another try.
    const documents::SaleResult sold = documents::register_sale(ctx, sale);
    EXPECT_EQ(sold.document.faktura, 1);
    EXPECT_EQ(table<Faktury>().count(), 1);
    EXPECT_EQ(fresh(order).status, OrderStatus::Closed);
}

TEST_F(StorageFaults, AFullDiskUnderTheContainersLosesNeitherTheSaleNorTheFiles) {
    add_work(2);
    add_stocked_part(7);
    // Mounted after the order has been prepared, so that the copy includes it, and before the new
    // workstation opens its files. The fixture's own context may still hold files of the covered
    // folder, so from here on everything goes through station.ctx. The station is declared later
    // than the disk and is therefore closed before the unmounting.
    SmallDisk disk(site.root(), site.scratch());
    if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
    Workstation station(site);
    Draft draft = ready_draft(station.ctx);
    const documents::SaleDraft sale = sale_of(draft);

    disk.fill();
    const Failure failure = failure_of([&] { documents::register_sale(station.ctx, sale); });
    EXPECT_EQ(failure.fault, Fault::DiskFull) << failure.message();
    EXPECT_TRUE(failure.message().startsWith("Brak miejsca na dysku.")) << failure.message();
    // The settings are saved by a call of their own and must report the full disk in the same way
    // as the sale.
    const Failure settings = failure_of([&] {
        station.ctx.change_settings(&Settings::fisk, [](FiskSettings& fiscal) { fiscal.fisk_ip = "10.0.0.7"; });
    });
    EXPECT_EQ(settings.fault, Fault::DiskFull) << settings.message();

    disk.empty();
    EXPECT_EQ(station.ctx.table<Faktury>().count(), 0);
    EXPECT_EQ(find_order(station.ctx, order.zlecenie)->status, OrderStatus::Open);
    // The stored value is still the default, so the failed save neither changed nor damaged the
    // settings.
    EXPECT_EQ(station.ctx.stored_settings(&Settings::fisk).fisk_ip, FiskSettings().fisk_ip);
    EXPECT_EQ(documents::register_sale(station.ctx, sale).document.faktura, 1);
}

TEST_F(StorageFaults, AReadOnlyDataFolderIsReadAndASaveSaysWhyItCannotBe) {
    add_work(2);
    // Declared before the reader, so the reader opens its files under the lock and is gone before
    // the lock is lifted.
    const ReadOnlyFolder read_only(site.root());
    if (!read_only) GTEST_SKIP() << "the folder cannot be made read-only here";
    Workstation reader(site);
    EXPECT_EQ(reader.ctx.table<Zlecenia>().count(), 1);

    // The whole making of an order is wrapped, and the fault with its message must come out of it
    // as a read-only failure. The count at the end shows that no second order was left behind.
    const Failure failure = failure_of([&] {
        orders::OrderDraft draft(reader.ctx, {.vehicle = 123});
        draft.choose_buyer(buyer.kod);
        draft.header.depo_dr = YesNo::Yes;
        draft.save();
    });
    EXPECT_EQ(failure.fault, Fault::ReadOnly) << failure.message();
    EXPECT_TRUE(failure.message().startsWith("Baza danych jest tylko do odczytu.")) << failure.message();
    const Failure settings = failure_of(
        [&] { reader.ctx.change_settings(&Settings::fisk, [](FiskSettings& fiscal) { fiscal.fisk_opc = "T"; }); });
    EXPECT_EQ(settings.fault, Fault::ReadOnly) << settings.message();
    EXPECT_EQ(reader.ctx.table<Zlecenia>().count(), 1);
}

}  // namespace
}  // namespace vuk::test
