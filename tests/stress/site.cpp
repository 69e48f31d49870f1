#include "stress/site.h"

#include "lib/codes.h"
#include "lib/login.h"
#include "lib/settings/loading.h"
#include "lib/users.h"
#include "lib/warehouse.h"
#include "platform/base/text.h"
#include "platform/os/printers.h"
#include "sample/sample_site.h"
#include "schema/hox/cennik.h"
#include "schema/mag/magazyn.h"
#include "schema/mag/obroty.h"
#include "schema/vuk/kody.h"
#include "stress/snapshot.h"
#include "stress/workstation.h"

namespace vuk::stress {

namespace {

/// The fiscal printer's queue, which takes every receipt.
const QString fiscal_queue = "Fiskalna";

class FiscalPrinter : public os::Printers {
public:
    QStringList names() const override { return {fiscal_queue}; }
    QString default_printer() const override { return fiscal_queue; }
    std::optional<QString> choose(const QString& = {}) override { return fiscal_queue; }
    bool send_raw(const QString&, const QByteArray&) override { return true; }
};

/// What the warehouse has delivered of the shared items before the day begins.
constexpr int delivered = 100'000;

Folders folders_of(const Path& root) {
    const Path data = site_data_folder(root);
    return {.data = data, .program = root, .drives = data / "drives"};
}

void add_workers(Context& ctx, int workers) {
    for (int worker = 1; worker <= workers; ++worker) {
        Kody account;
        account.kod = worker_login(worker);
        account.imie = "Stanowisko";
        account.nazwisko = str(worker);
        account.acc_mod = "ADSZKLBMRGO";
        account.serwis = "12";
        account.nr_prac = account.nr_dor = 1;
        account.kasa = 1;
        account.rabat_t = account.rabat_u = 99;
        account.lang = "PL";
        add_user(ctx, account);
    }
}

/// Also gives them each VAT rate, so that documents have lines at several.
void deliver_shared_items(Context& ctx) {
    const Store store = require_store(ctx, 1);
    const auto stock = store.table<mag::Magazyn>().order_by(mag::Magazyn::by::magazyn1).limit(shared_items).all();
    const int rates[] = {23, 8, 5, 0, VatCode::Exempt, 23};
    ctx.write([&](db::Tx& tx) {
        for (const mag::Magazyn& row : stock) {
            const auto item =
                store.warehouse.table<hox::Cennik>().match(hox::Cennik::by::cennik1, {row.indeks}).first();
            if (item) tx.change(*item, [&](hox::Cennik& entry) { entry.vat = rates[row.indeks % std::size(rates)]; });
            tx.change(row, [](mag::Magazyn& item) {
                item.stan += delivered;
                item.stan_dp += delivered;
                item.stan_wz += item.cenaz * delivered;
            });
        }
    });
}

}  // namespace

void prepare_site(const SiteChoice& choice) {
    sample::Options options;
    options.site.postgres = choice.postgres;
    if (!choice.postgres.isEmpty()) options.site.schema_prefix = "s" + str(QCoreApplication::applicationPid()) + "_";
    sample::new_sample_site(choice.root, options);

    Context ctx(folders_of(choice.root));
    load_settings(ctx);
    log_in(ctx, ctx.table<Kody>().where(&Kody::kod, sample::admin_login).require());
    add_workers(ctx, choice.workers);
    ctx.change_settings(&Settings::fisk, [](FiskSettings& fiscal) {
        fiscal.fisk_opc = "T";
        fiscal.fisk_d_name = fiscal_queue;
    });
    deliver_shared_items(ctx);
    (choice.root / "logs").make_folder();
    write_snapshot(ctx, choice.root / "start.txt");
}

struct Station::World {
    FiscalPrinter printers;
};

Station::Station(const Path& root, int worker) : world_(std::make_unique<World>()) {
    ctx_ = std::make_unique<Context>(folders_of(root), OutsideWorld{.printers = &world_->printers});
    load_settings(*ctx_);
    log_in(*ctx_, ctx_->table<Kody>().where(&Kody::kod, worker_login(worker)).require());
}

Station::~Station() = default;

}  // namespace vuk::stress
