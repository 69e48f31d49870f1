/*
 * Lets clients and suppliers, kept in two tables, be handled through one record type.
 * party_register picks the table, the index tags and the search steps for a kind, and
 * tax_number_holder searches through it. The text helpers split and rebuild the third name line
 * and have to agree on the width of the postcode. first_free_code works on whatever table its
 * caller passes.
 */
#include "registers/rules/party_register.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/texts.h"
#include "platform/base/text.h"
#include "schema/vuk/dostawcy.h"

namespace vuk::registers {

namespace {

constexpr int postcode_length = 6;
/// So many codes are counted at once, which passes quickly over the full stretches of an old register.
constexpr int codes_per_stretch = 250;

}  // namespace

QString residence_of(const Odbiorcy& party) {
    return party.status == Residence::Union || party.status == Residence::Foreign ? party.status : Residence::Domestic;
}

QString client_address(const Odbiorcy& party) { return join_filled({party.nazwa_3, party.nazwa_4}); }

QString postcode_of(const QString& line) { return line.left(postcode_length); }

// Skips the character after the postcode unseen: "00-950 Warszawa" gives "Warszawa", and a line of
// seven characters or fewer gives an empty town.
QString town_of(const QString& line) { return line.mid(postcode_length + 1); }

// A short postcode is padded so that the town still starts at the eighth character, where town_of
// looks for it.
QString postcode_with_town(const QString& postcode, const QString& town) {
    return rtrim(pad_right(postcode, postcode_length) + " " + town);
}

QString plain_short_name(const QString& typed) { return without_polish_letters(typed.trimmed()).toUpper(); }

QString tax_key(const QString& tax_number) { return cnv_nip(tax_number).trimmed(); }

bool is_firm_kind(const QString& kind) { return kind == PartyKind::Client || kind == PartyKind::Supplier; }

// Any kind but Supplier gets the clients' table, employees included, so a caller who may hold
// another kind must ask is_firm_kind first, as tax_number_holder does.
Register<Odbiorcy> party_register(const Context& ctx, const QString& kind) {
    const std::vector<db::Column> texts{&Odbiorcy::nazwa,   &Odbiorcy::nazwa_1, &Odbiorcy::nazwa_2,
                                        &Odbiorcy::nazwa_3, &Odbiorcy::nazwa_4, &Odbiorcy::info};
    const auto keys = [](db::Tag card, db::Tag tax_number, db::Tag regon) -> std::vector<SearchStep> {
        return {{SearchKey::CardCode, card}, {SearchKey::TaxNumber, tax_number}, {SearchKey::Regon, regon}};
    };
    if (kind == PartyKind::Supplier) {
        using by = Dostawcy::by;
        return {ctx.table_as<Odbiorcy, Dostawcy>(), by::dostaw1, by::dostaw2,
                keys(by::dostaw5, by::dostaw6, by::dostaw7), texts};
    }
    using by = Odbiorcy::by;
    return {ctx.table<Odbiorcy>(), by::odbior1, by::odbior2, keys(by::odbior5, by::odbior6, by::odbior7), texts};
}

std::optional<Odbiorcy> tax_number_holder(const Context& ctx, const QString& kind, const QString& tax_number,
                                          db::RecNo except) {
    const QString key = tax_key(tax_number);
    // An empty key would match the rows that have no tax number.
    if (key.isEmpty() || !is_firm_kind(kind)) return std::nullopt;
    const auto holders = party_register(ctx, kind).rows.where(&Odbiorcy::nip_0, key);
    // When several rows share the number, sorting by code makes the answer the same each time.
    return holders.where(db::Column::recno() != except).order_by(&Odbiorcy::nip_0).then_by(&Odbiorcy::kod).first();
}

int first_free_code(db::Tx&, const db::AnyQuery& table, const QString& kind, int start) {
    const db::Column kod(db::KeyPart{"kod"});
    const auto is_full = [&](int from) {
        return table.where(kod.between(from, from + codes_per_stretch - 1)).count() >= codes_per_stretch;
    };
    start = std::max(start, 1);
    for (int code = start; code <= highest_code; ++code) {
        // Whole stretches are tested just at multiples of 250. If 500 to 749 are taken, code
        // becomes 749 and the loop goes on at 750; from a start of 260 the codes up to 499 are
        // tried singly.
        if (code % codes_per_stretch == 0 && is_full(code)) {
            code += codes_per_stretch - 1;
            continue;
        }
        if (kind == PartyKind::Client && is_one_off_client(code)) continue;
        if (!table.where(kod == code).exists()) return code;
    }
    throw Refusal("Wszystkie kody od " + str(start) + " wzwyż są zajęte. Zmień pierwszy kod w ustawieniach kartotek.",
                  "Brak wolnego kodu");
}

}  // namespace vuk::registers
