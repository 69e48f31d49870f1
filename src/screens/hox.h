// The forms of the link to the parts store.
#pragma once

#include <QPoint>

#include <memory>
#include <optional>

#include "platform/db/definition.h"
#include "schema/vuk/zlecenia.h"

namespace vuk {
class Context;
class MainPage;
struct Store;
struct Warehouse;
}  // namespace vuk

namespace vuk::screens {

std::unique_ptr<MainPage> store_page(Context& ctx);

/// The price-kind picker, opened beside the screen point `at` of the button that calls it. Without the right "D" it
/// offers only "D" and the kinds of these clients; -1 offers all. The current kind changes nothing in it.
std::optional<QString> get_cen(Context& ctx, QPoint at, const QString& current_kind, int client = 0,
                               int second_client = 0);

struct ChosenSubstitute {
    int indeks = 0;
    QString kod_prod;
    QString nazwa;
    Decimal available;
};
/// The substitutes of a part, with their stock in `store` and their prices for `buyer`.
std::optional<ChosenSubstitute> zamien_pok(Context& ctx, const Store& store, int index, const QString& part_code,
                                           int buyer = 0);

struct ChosenCategory {
    int kod = 0;
    QString nazwa;
};
/// The categories of the warehouse's documents of one symbol, such as "RW".
std::optional<ChosenCategory> znajdz_kat(Context& ctx, const QString& symbol);

/// An order's parts requisitions; modeless, in place of any open ones. `date` and `hour` say when the visit is planned.
void zam_cz(Context& ctx, int vehicle, int order, Date date, const QString& hour = {});
/// When the requisitions are open, for whichever order, brings them forward with the cursor in their information field
/// and says so; otherwise does nothing.
bool zam_cz_bring_forward(Context& ctx);
/// The handling of the request files: the showroom's service requests here, the workshop's parts requests when run as
/// the warehouse. No menu opens it.
void zam_czm(Context& ctx);
// The warehouse program's own forms, which no menu of this program opens.
/// An item's stock in every store of the current slot's warehouse.
void pok_stany(Context& ctx, int index);
/// The open lines of a client's orders to the store, beside its stock.
void zam_kl(Context& ctx, const Store& store, int client);
/// The register of substitutions; a double click hands back a pair's substitute code.
std::optional<QString> zamien(Context& ctx, const Store& store, int index, const QString& part_code);
/// Brings the register of substitutions up to date from a maker's list or a spreadsheet.
void zam_imp(Context& ctx, const Warehouse& warehouse);
/// The discount groups ("R") or the mark-up groups of a client; client 0 holds the default groups.
void gr_rab(Context& ctx, const Warehouse& warehouse, const QString& kind, int client);

/// An order's parts card. The two texts go on its print.
void kart_mat(Context& ctx, const Zlecenia& order, const QString& client_text, const QString& adviser_text);

}  // namespace vuk::screens
