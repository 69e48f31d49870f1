// The run-time description of the working line.
#include "lib/order_line.h"

namespace vuk {

namespace {

template <class T>
db::FieldDef field(const char* name, T OrderLine::*member, int width, int decimals = 0) {
    using enum db::Storage;
    static const OrderLine blank{};
    const db::Storage storage = std::same_as<T, QString>     ? Text
                                : std::same_as<T, int>       ? Int
                                : std::same_as<T, vuk::Date> ? Date
                                                             : Decimal;
    const auto* start = reinterpret_cast<const char*>(static_cast<const db::Row*>(&blank));
    return {name, storage, width, decimals, reinterpret_cast<const char*>(&(blank.*member)) - start};
}

/// In the order of the columns of an exported list. The widths are the layout's own: some are narrower than the line
/// tables' (a share of two digits, a line number of four, a factor of two decimals), and the line keeps a source value
/// that does not fit them whole, since the layout only describes it and it is never stored.
std::vector<db::FieldDef> fun_dok() {
    using L = OrderLine;
    return {
        field("kod", &L::kod, 14),
        field("opis_1", &L::opis_1, 60),
        field("opis_2", &L::opis_2, 60),
        field("opis_bis", &L::opis_bis, 20),
        field("jednostki", &L::jednostki, 15, 3),
        field("stawka", &L::stawka, 1),
        field("sww", &L::sww, 10),
        field("jedn_miary", &L::jedn_miary, 3),
        field("wartosc_b", &L::wartosc_b, 15, 2),
        field("rabat", &L::rabat, 7, 3),
        field("rabat_dod", &L::rabat_dod, 12, 3),
        field("wartosc", &L::wartosc, 15, 2),
        field("vat", &L::vat, 2),
        field("rekord", &L::rekord, 10),
        field("mechanik", &L::mechanik, 8),
        field("status", &L::status, 10),
        field("wskaznik", &L::wskaznik, 14, 2),
        field("typ_oper", &L::typ_oper, 1),
        field("kategoria", &L::kategoria, 1),
        field("indeks", &L::indeks, 8),
        field("korekta", &L::korekta, 1),
        field("n_ilosc", &L::n_ilosc, 10, 3),
        field("n_cena", &L::n_cena, 15, 2),
        field("n_vat", &L::n_vat, 2),
        field("n_cenar", &L::n_cenar, 15, 2),
        field("n_cenas", &L::n_cenas, 15, 2),
        field("n_cenaz", &L::n_cenaz, 15, 2),
        field("n_opis_1", &L::n_opis_1, 60),
        field("n_opis_2", &L::n_opis_2, 60),
        field("o_cenar", &L::o_cenar, 15, 2),
        field("o_cenas", &L::o_cenas, 15, 2),
        field("o_cenaz", &L::o_cenaz, 15, 2),
        field("licz_porz", &L::licz_porz, 4),
        field("mech_2", &L::mech_2, 6),
        field("mech_3", &L::mech_3, 6),
        field("mech_4", &L::mech_4, 6),
        field("mech_5", &L::mech_5, 6),
        field("udzial_2", &L::udzial_2, 2),
        field("udzial_3", &L::udzial_3, 2),
        field("udzial_4", &L::udzial_4, 2),
        field("udzial_5", &L::udzial_5, 2),
        field("koszt_op", &L::koszt_op, 14, 2),
        field("cenaz", &L::cenaz, 15, 2),
        field("cenaz_2", &L::cenaz_2, 15, 2),
        field("oper_mb", &L::oper_mb, 8),
        field("s_serwis", &L::s_serwis, 1),
        field("cenar_dod", &L::cenar_dod, 15, 2),
        field("kod_zero", &L::kod_zero, 1),
        field("data_rej", &L::data_rej, 8),
        field("godz_rej", &L::godz_rej, 8),
        field("data_upd", &L::data_upd, 8),
        field("godz_upd", &L::godz_upd, 8),
        field("tw", &L::tw, 1),
        field("tw_prc", &L::tw_prc, 5, 2),
        field("czas_real", &L::czas_real, 6),
        field("kod_prod", &L::kod_prod, 20),
        field("uzup", &L::uzup, 5),
        field("ilosc", &L::ilosc, 10, 3),
        field("rezerwacja", &L::rezerwacja, 10, 3),
        field("gotowe", &L::gotowe, 10, 3),
        field("zamowiono", &L::zamowiono, 10, 3),
        field("realizacja", &L::realizacja, 10, 3),
        field("wydano", &L::wydano, 10, 3),
        field("cenab", &L::cenab, 17, 2),
        field("cenar", &L::cenar, 17, 2),
        field("cenas", &L::cenas, 17, 2),
        field("magazyn", &L::magazyn, 2),
        field("firma", &L::firma, 1),
        field("system", &L::system, 1),
        field("uwagi", &L::uwagi, 20),
        field("stat_zam", &L::stat_zam, 1),
        field("zestaw", &L::zestaw, 1),
        field("typ_rek", &L::typ_rek, 1),
        field("bez_vat", &L::bez_vat, 1),
        field("error", &L::error, 1),
        field("wart_gw_r", &L::wart_gw_r, 17, 2),
        field("wart_gw_o", &L::wart_gw_o, 17, 2),
        field("wart_gw_m", &L::wart_gw_m, 17, 2),
        field("wart_gw_a", &L::wart_gw_a, 17, 2),
        field("info", &L::info, 200),
        field("stat_sp", &L::stat_sp, 1),
        field("ext_op", &L::ext_op, 1),
        field("n_wartosc", &L::n_wartosc, 15, 2),
        field("zrodlo", &L::zrodlo, 6),
        field("akcept", &L::akcept, 1),
        field("doradca", &L::doradca, 6),
        field("jednost_m", &L::jednost_m, 15, 3),
        field("stawka_m", &L::stawka_m, 1),
        field("jedn_m_m", &L::jedn_m_m, 3),
        field("ilosc_m", &L::ilosc_m, 10, 3),
        field("cenar_m", &L::cenar_m, 17, 2),
        field("blok_r", &L::blok_r, 1),
        field("ssl", &L::ssl, 20),
        field("ryczalt", &L::ryczalt, 1),
        field("rbg", &L::rbg, 11, 3),
        field("ssl_num", &L::ssl_num, 3),
        field("wrt_wgw_r", &L::wrt_wgw_r, 17, 2),
        field("wrt_wgw_o", &L::wrt_wgw_o, 17, 2),
        field("wrt_wgw_m", &L::wrt_wgw_m, 17, 2),
        field("wrt_wgw_a", &L::wrt_wgw_a, 17, 2),
        field("w_cenaz", &L::w_cenaz, 12, 2),
        field("w_cenas", &L::w_cenas, 12, 2),
        field("w_cenar", &L::w_cenar, 12, 2),
        field("stat_hd", &L::stat_hd, 2),
        field("lokal", &L::lokal, 20),
        field("kontr_kat", &L::kontr_kat, 7),
        field("stat_lak", &L::stat_lak, 1),
    };
}

}  // namespace

const db::TableDef& OrderLine::definition() {
    static const db::TableDef table{
        .name = "tbdok",
        .fields = fun_dok(),
        .make_row = []() -> std::shared_ptr<db::Row> { return std::make_shared<OrderLine>(); },
    };
    return table;
}

}  // namespace vuk
