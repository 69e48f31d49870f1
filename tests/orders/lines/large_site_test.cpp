// The orders' small dialogs at a large site's values: every text at its stored column's full width shows whole.
#include "orders/forms/lines/line_pickers.h"
#include "orders/lines/lines_site.h"
#include "schema/vuk/nis_par.h"
#include "screens/orders.h"

namespace vuk::test {

namespace {

struct LargeOrderSite : LinesTest {};

}  // namespace

TEST_F(LargeOrderSite, EachSmallDialogShowsFullWidthTextsWhole) {
    add_goods({.index = 7, .book = 999999, .available = 999999, .retail = 9999999.99_d});
    const Rezerw line = add_part(7, 2, [](Rezerw& row) {
        row.nazwa = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM 2.2 CDI").left(50);
        row.kod_prod = "A6512500201-ZEST-XL";
        row.indeks = 99999999, row.ilosc = 999999.999_d, row.magazyn = 99;
    });
    change(table<hox::Cennik>().require(), [](hox::Cennik& item) {
        item.nazwa = QString("ZESTAW NAPRAWCZY SPRZĘGŁA Z KOŁEM DWUMASOWYM 2.2 CDI").left(50);
        item.kod_prod = "A6512500201-ZEST-XL", item.kod_dostaw = "LUK-602000600-XL-PL", item.jedn_miary = "kpl.";
    });
    add<NisPar>([](NisPar& row) { row.partnr = "A6512500201-ZEST-X", row.servtype = "OL", row.indeks = 99999999; });
    for (int action = 1; action <= 12; ++action)
        ctx.settings.akm.akm_[action] = QString("Wiosenny przegląd klimatyzacji i ozonowanie wnętrza").left(40);
    ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) {
        for (int index = 0; index < 23; ++index) {
            rates.wskc_[index] = 9999.99_d;
            rates.wskc_names[index] = QString("Stawka dla aut dostawczych i ciężarowych").left(28);
        }
    });
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"kor_mag", [&] { screens::kor_mag(ctx, line.recno); }},
        {"pok_akm", [&] { screens::pok_akm(ctx, order.recno); }},
        {"stw_cen", [&] { screens::stw_cen(ctx, "0"); }},
        {"get_tow", [&] { orders::get_tow(ctx, 7, 0, 1); }},
        {"opc_loj", [&] { screens::opc_loj(ctx); }},
    };
    for (const auto& [form, open] : forms) {
        user.start(open);
        ASSERT_EQ(user.window(), form);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        user.photograph("full-width");
        user.close();
    }
}

}  // namespace vuk::test
