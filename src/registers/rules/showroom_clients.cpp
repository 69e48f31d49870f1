/*
 * Searches and extends the vehicle-sales program's client file and ties its rows to a central
 * client register. The lookup by tax number and the adding of a client both reach the table
 * through showroom_clients, which refuses when the data is absent. showroom_central_register works
 * out where the central register lies, and require_central_register turns its absence into a
 * Refusal. ShowroomCentralRegister then points the shared settings there for as long as it lives.
 */
#include "registers/rules/showroom_clients.h"

#include "lib/codes.h"
#include "lib/numbers.h"
#include "lib/stamps.h"
#include "lib/texts.h"
#include "platform/base/settings_file.h"
#include "platform/base/text.h"

namespace vuk::registers {

namespace {

using by = ShowroomClient::by;

}  // namespace

Register<ShowroomClient> showroom_clients(const Context& ctx) {
    const auto showroom = ctx.jaq();
    if (!showroom) throw Refusal("Brak dostępu do kartoteki odbiorców salonu...");
    using C = ShowroomClient;
    // No further keys are set, so keys() gives just the code and the short name;
    // showroom_client_keys holds the longer list.
    return {.rows = showroom->table<C>(),
            .by_code = by::odbior1,
            .by_short_name = by::odbior2,
            .texts = {&C::nazwa, &C::imie, &C::nazwisko, &C::kod_poczt, &C::miasto, &C::adres, &C::inf_dod}};
}

std::vector<SearchStep> showroom_client_keys() {
    return {{SearchKey::Code, by::odbior1},
            {SearchKey::SecondCode, by::odbior4},
            {SearchKey::ShortName, by::odbior2},
            {SearchKey::TaxNumber, by::odbior3}};
}

std::optional<ShowroomClient> showroom_tax_number_holder(const Context& ctx, const QString& tax_number) {
    const QString key = tax_key(tax_number);
    if (key.isEmpty()) return std::nullopt;
    return showroom_clients(ctx).rows.match(by::odbior3, {key}).first();
}

QString shaped_postcode(const QString& typed) {
    const QString digits = only_dig(typed).trimmed();
    // "12" stays as it is, "123" becomes "12-3", and a sixth digit is dropped.
    return digits.size() > 2 ? digits.left(2) + "-" + digits.mid(2, 3) : digits;
}

ShowroomClient add_showroom_client(Context& ctx, ShowroomClient typed) {
    if (is_blank(typed.nazwa) || is_blank(typed.nazwisko)) {
        throw Refusal("Za mało danych, wprowadź chociaż nazwę lub zrezygnuj", "Nic z tego");
    }
    typed.nazwa = typed.nazwa.toUpper();
    // The same form of the number as showroom_tax_number_holder searches by.
    typed.nip_0 = tax_key(typed.nip);
    typed.system = CrmSource::VehicleSales;
    typed.prac_jaqo = typed.prac_jaqd = typed.prac_jaqc = typed.prac_jaqu = ctx.user.has_prac;
    stamp_new(ctx, typed);
    const auto file = showroom_clients(ctx).rows;
    return ctx.write([&](db::Tx& tx) {
        // The number is drawn in the transaction that inserts the row, so both stand or fall
        // together.
        typed.kod = next_number(tx, file, &ShowroomClient::kod);
        return tx.insert(file, typed);
    });
}

std::optional<Path> showroom_central_register(const Context& ctx) {
    const Path showroom = ctx.path(ctx.settings.kart_cen.cent_jaq);
    if (showroom.empty()) return std::nullopt;
    QString folder;
    QString type;
    try {
        const SettingsFile settings = SettingsFile::read(showroom / "STD.MEM");
        folder = settings.find("std_pth_cent").value_or(Value()).text().trimmed();
        type = settings.find("std_typ_cent").value_or(Value()).text().trimmed().toUpper();
    } catch (const Failure&) {
        return std::nullopt;  // a file that cannot be read names no register
    }
    // The register's clients are a table of the warehouse's or of the family's own container.
    const QString container = type == "WIN_XOL" ? "XOL.DBC" : type == "WIN_HOX" || type == "HOX" ? "HOX.DBC" : "";
    // A missing setting and an unknown type both end here, without a register.
    if (folder.isEmpty() || container.isEmpty()) return std::nullopt;
    const Path file = showroom.resolve(folder, ctx.drives_root) / container;
    // The file must be known to exist before the container is opened.
    if (!file.is_file() || !ctx.db.open(file).has_table("odbiorcy")) return std::nullopt;
    return file;
}

bool is_showroom_central_register_usable(const Context& ctx) { return showroom_central_register(ctx).has_value(); }

Path require_central_register(const Context& ctx) {
    if (auto file = showroom_central_register(ctx)) return *file;
    throw Refusal("Brak dostępu do kartoteki centralnej...", "Niezdefiniowane położenie kartoteki");
}

// Our own place is copied before anything changes. If require_central_register throws, the
// settings are still untouched, which matters because the destructor does not run then.
ShowroomCentralRegister::ShowroomCentralRegister(Context& ctx) : ctx_(ctx), ours_(ctx.settings.kart_cen) {
    const Path file = require_central_register(ctx);
    ctx.settings.kart_cen.cent_pth = file.parent().native();
    // "HOX.DBC" gives the type "HOX", "XOL.DBC" gives "XOL".
    ctx.settings.kart_cen.cent_typ = file.stem();
    // Containers opened under the old place must not be used for the new one.
    ctx.forget_containers();
}

// Puts back just the two fields that the constructor changed, so other changes to these settings
// survive. Objects that overlap must end in reverse order, or the wrong place comes back.
ShowroomCentralRegister::~ShowroomCentralRegister() {
    ctx_.settings.kart_cen.cent_pth = ours_.cent_pth;
    ctx_.settings.kart_cen.cent_typ = ours_.cent_typ;
    ctx_.forget_containers();
}

void link_showroom_client(Context& ctx, const ShowroomClient& client, int central_code) {
    ctx.write([&](db::Tx& tx) {
        tx.change(client, [&](ShowroomClient& row) {
            // Looks at the row that the change works on, not at the caller's client. A linked row
            // is left without a new stamp too.
            if (row.kart_cent != 0) return;
            row.kart_cent = central_code;
            stamp(ShowroomClient::definition(), row, "cnt", ctx.user, ctx.now());
        });
    });
}

}  // namespace vuk::registers
