// The run-time description of the working line.
#include "lib/line_layout.h"
#include "lib/order_line.h"

namespace vuk {

namespace {

/// A field's definition line, and the member of the line that holds it.
struct LayoutField {
    // Four pieces separated by commas: name, type letter, width and decimals. It points at a
    // string literal, which lives as long as the program, so no copy is needed.
    const char* definition;
    // Follows the member's C++ type and not the letter in the text, because "N" covers both int
    // and Decimal members: `vat` and `rabat` each have it.
    db::Storage storage;
    // Bytes from the line's `db::Row` part to the member, so that code holding only a `db::Row`
    // pointer can reach the member by adding it.
    std::ptrdiff_t offset;
};

// Pairs a definition line with a member: the member's type T picks the storage, and its address
// gives the offset. The compiler checks that the member exists, but nothing here compares its name
// with the name in the text, so the two have to be changed together.
template <class T>
LayoutField field(const char* definition, T OrderLine::*member) {
    using enum db::Storage;
    // Needed only for addresses to subtract; its values are never read. Being static, it is built
    // once for each T and not once for each field.
    static const OrderLine blank{};
    // Inside this function `using enum` makes Text, Int, Date and Decimal mean the enumerators,
    // which is why the date type has to be written `vuk::Date`. Whatever is not text, int or a
    // date falls through to Decimal, so a member of a further type, a bool for instance, would
    // first need a branch of its own.
    const db::Storage storage = std::same_as<T, QString>     ? Text
                                : std::same_as<T, int>       ? Int
                                : std::same_as<T, vuk::Date> ? Date
                                                             : Decimal;
    // The cast to `db::Row` comes before the cast to bytes, so that the offset counts from the
    // base part wherever the compiler places it. Starting from the address of the whole line would
    // hold only while the base stands first in it.
    const auto* start = reinterpret_cast<const char*>(static_cast<const db::Row*>(&blank));
    return {definition, storage, reinterpret_cast<const char*>(&(blank.*member)) - start};
}

/// In the order of the columns of an exported list. The widths are the layout's own: some are narrower than the line
/// tables' (a share of two digits, a line number of four, a factor of two decimals), and the line keeps a source value
/// that does not fit them whole, since the layout only describes it and it is never stored.
const std::vector<LayoutField>& layout_fields() {
    using L = OrderLine;
    // Built on the first call and shared from then on. `line_fields` and `fun_dok` both walk this
    // list, so an entry added here reaches the table description and the text layout at the same
    // position, and a member left out is missing from both.
    static const std::vector<LayoutField> fields{
        field("kod,C,14,0", &L::kod),
        field("opis_1,C,60,0", &L::opis_1),
        field("opis_2,C,60,0", &L::opis_2),
        field("opis_bis,C,20,0", &L::opis_bis),
        field("jednostki,N,15,3", &L::jednostki),
        field("stawka,C,1,0", &L::stawka),
        field("sww,C,10,0", &L::sww),
        field("jedn_miary,C,3,0", &L::jedn_miary),
        field("wartosc_b,N,15,2", &L::wartosc_b),
        field("rabat,N,7,3", &L::rabat),
        field("rabat_dod,N,12,3", &L::rabat_dod),
        field("wartosc,N,15,2", &L::wartosc),
        field("vat,N,2,0", &L::vat),
        field("rekord,N,10,0", &L::rekord),
        field("mechanik,N,8,0", &L::mechanik),
        field("status,C,10,0", &L::status),
        field("wskaznik,N,14,2", &L::wskaznik),
        field("typ_oper,C,1,0", &L::typ_oper),
        field("kategoria,C,1,0", &L::kategoria),
        field("indeks,N,8,0", &L::indeks),
        field("korekta,C,1,0", &L::korekta),
        field("n_ilosc,N,10,3", &L::n_ilosc),
        field("n_cena,N,15,2", &L::n_cena),
        field("n_vat,N,2,0", &L::n_vat),
        field("n_cenar,N,15,2", &L::n_cenar),
        field("n_cenas,N,15,2", &L::n_cenas),
        field("n_cenaz,N,15,2", &L::n_cenaz),
        field("n_opis_1,C,60,0", &L::n_opis_1),
        field("n_opis_2,C,60,0", &L::n_opis_2),
        field("o_cenar,N,15,2", &L::o_cenar),
        field("o_cenas,N,15,2", &L::o_cenas),
        field("o_cenaz,N,15,2", &L::o_cenaz),
        field("licz_porz,N,4,0", &L::licz_porz),
        field("mech_2,N,6,0", &L::mech_2),
        field("mech_3,N,6,0", &L::mech_3),
        field("mech_4,N,6,0", &L::mech_4),
        field("mech_5,N,6,0", &L::mech_5),
        field("udzial_2,N,2,0", &L::udzial_2),
        field("udzial_3,N,2,0", &L::udzial_3),
        field("udzial_4,N,2,0", &L::udzial_4),
        field("udzial_5,N,2,0", &L::udzial_5),
        field("koszt_op,N,14,2", &L::koszt_op),
        field("cenaz,N,15,2", &L::cenaz),
        field("cenaz_2,N,15,2", &L::cenaz_2),
        field("oper_mb,C,8,0", &L::oper_mb),
        field("s_serwis,C,1,0", &L::s_serwis),
        field("cenar_dod,N,15,2", &L::cenar_dod),
        field("kod_zero,C,1,0", &L::kod_zero),
        field("data_rej,D,8,0", &L::data_rej),
        field("godz_rej,C,8,0", &L::godz_rej),
        field("data_upd,D,8,0", &L::data_upd),
        field("godz_upd,C,8,0", &L::godz_upd),
        field("tw,C,1,0", &L::tw),
        field("tw_prc,N,5,2", &L::tw_prc),
        field("czas_real,N,6,0", &L::czas_real),
        field("kod_prod,C,20,0", &L::kod_prod),
        field("uzup,C,5,0", &L::uzup),
        field("ilosc,N,10,3", &L::ilosc),
        field("rezerwacja,N,10,3", &L::rezerwacja),
        field("gotowe,N,10,3", &L::gotowe),
        field("zamowiono,N,10,3", &L::zamowiono),
        field("realizacja,N,10,3", &L::realizacja),
        field("wydano,N,10,3", &L::wydano),
        field("cenab,N,17,2", &L::cenab),
        field("cenar,N,17,2", &L::cenar),
        field("cenas,N,17,2", &L::cenas),
        field("magazyn,N,2,0", &L::magazyn),
        field("firma,N,1,0", &L::firma),
        field("system,N,1,0", &L::system),
        field("uwagi,C,20,0", &L::uwagi),
        field("stat_zam,C,1,0", &L::stat_zam),
        field("zestaw,C,1,0", &L::zestaw),
        field("typ_rek,C,1,0", &L::typ_rek),
        field("bez_vat,C,1,0", &L::bez_vat),
        field("error,C,1,0", &L::error),
        field("wart_gw_r,N,17,2", &L::wart_gw_r),
        field("wart_gw_o,N,17,2", &L::wart_gw_o),
        field("wart_gw_m,N,17,2", &L::wart_gw_m),
        field("wart_gw_a,N,17,2", &L::wart_gw_a),
        field("info,C,200,0", &L::info),
        field("stat_sp,C,1,0", &L::stat_sp),
        field("ext_op,C,1,0", &L::ext_op),
        field("n_wartosc,N,15,2", &L::n_wartosc),
        field("zrodlo,C,6,0", &L::zrodlo),
        field("akcept,C,1,0", &L::akcept),
        field("doradca,N,6,0", &L::doradca),
        field("jednost_m,N,15,3", &L::jednost_m),
        field("stawka_m,C,1,0", &L::stawka_m),
        field("jedn_m_m,C,3,0", &L::jedn_m_m),
        field("ilosc_m,N,10,3", &L::ilosc_m),
        field("cenar_m,N,17,2", &L::cenar_m),
        field("blok_r,C,1,0", &L::blok_r),
        field("ssl,C,20,0", &L::ssl),
        field("ryczalt,C,1,0", &L::ryczalt),
        field("rbg,N,11,3", &L::rbg),
        field("ssl_num,N,3,0", &L::ssl_num),
        field("wrt_wgw_r,N,17,2", &L::wrt_wgw_r),
        field("wrt_wgw_o,N,17,2", &L::wrt_wgw_o),
        field("wrt_wgw_m,N,17,2", &L::wrt_wgw_m),
        field("wrt_wgw_a,N,17,2", &L::wrt_wgw_a),
        field("w_cenaz,N,12,2", &L::w_cenaz),
        field("w_cenas,N,12,2", &L::w_cenas),
        field("w_cenar,N,12,2", &L::w_cenar),
        field("stat_hd,C,2,0", &L::stat_hd),
        field("lokal,C,20,0", &L::lokal),
        field("kontr_kat,C,7,0", &L::kontr_kat),
        field("stat_lak,C,1,0", &L::stat_lak),
    };
    return fields;
}

/// As the definition lines give them, bound to the line's members.
std::vector<db::FieldDef> line_fields() {
    // The text supplies the name, width and decimals, the member the storage and offset; the type
    // letter that is read along with them is not used here. "rabat,N,7,3" becomes `rabat`,
    // Decimal, width 7, 3 decimals.
    std::vector<db::FieldDef> fields;
    for (const LayoutField& field : layout_fields()) {
        const LineFieldDefinition read = read_field_definition(field.definition);
        fields.push_back({read.name, field.storage, read.width, read.decimals, field.offset});
    }
    return fields;
}

}  // namespace

// Gives the layout as plain text in `strct` and again, split into pieces, in `tbdok`. Entry n of
// one describes the same field as entry n of the other, because the second loop reads what the
// first has written.
bool fun_dok(LineLayout& layout) {
    // Both loops only append, so without this a second call with the same layout would list every
    // field twice.
    layout = {};
    for (const LayoutField& field : layout_fields()) layout.strct << field.definition;
    for (const QString& line : layout.strct) {
        const LineFieldDefinition read = read_field_definition(line);
        // The type stays the letter from the text, so `vat` and `rabat` are both "N" here, unlike
        // in the table description, where their storage differs.
        layout.tbdok.push_back({.name = read.name, .type = read.type, .width = read.width, .decimals = read.decimals});
    }
    // No path returns false, so the result tells a caller nothing about the layout.
    return true;
}

const db::TableDef& OrderLine::definition() {
    // Built on the first call, which also runs `line_fields` once, and handed out by reference, so
    // all callers share one description. `make_row` returns a fresh blank line through a pointer
    // to its `db::Row` base, the very address from which the field offsets count.
    static const db::TableDef table{
        .name = "tbdok",
        .fields = line_fields(),
        .make_row = []() -> std::shared_ptr<db::Row> { return std::make_shared<OrderLine>(); },
    };
    return table;
}

}  // namespace vuk
