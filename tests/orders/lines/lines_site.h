// An order with a mechanic and a small catalogue, and a person at the line forms.
#pragma once

#include "kit/site/order_site.h"
#include "kit/site/screen_test.h"
#include "orders/forms/lines/line_forms.h"
#include "platform/base/text.h"
#include "platform/formats/dbase.h"
#include "schema/vuk/jednost.h"
#include "schema/vuk/prac.h"

namespace vuk::test {

struct LinesTest : WithUser<OrderTest> {
    static constexpr char model[] = "906633";

    LinesTest() {
        add<Prac>([](Prac& employee) {
            employee.kod = 12;
            employee.imie = "Marek";
            employee.nazwisko = "Wiśniewski";
        });
        ctx.change_settings(&Settings::wskc, [](WskcSettings& rates) {
            rates.wskc_[0] = 150;
            rates.wskc_[1] = 200;
        });
    }

    Operacje add_operation(const QString& code, const QString& text, const QString& status = "U") {
        return add<Operacje>(
            [&](Operacje& row) { std::tie(row.kod, row.opis_1, row.status) = std::tie(code, text, status); });
    }
    Jednost add_valuation(const QString& code, const QString& type, Decimal hours, Decimal amount = 0,
                          const QString& rate = {}) {
        return add<Jednost>([&](Jednost& row) {
            std::tie(row.operacja, row.model_typ, row.jednostki, row.kwota, row.stawka) =
                std::tie(code, type, hours, amount, rate);
        });
    }

    /// An external price list in which each of these parts costs 12.50.
    void add_external_prices(const QStringList& codes) {
        using formats::Column;
        formats::Table table{{Column::text("kod_prod", 20), Column::text("nazwa", 40), Column::text("kod", 1),
                              Column::number("cena_d", 10, 2)},
                             {}};
        for (const QString& code : codes) table.rows.push_back({code, "Uszczelka", "K", 12.5_d});
        formats::write_dbase(site.scratch() / "MB.DBF", table);
        (site.scratch() / "MB.IDX").write({});
        ctx.change_settings(&Settings::hox, [&](HoxSettings& link) {
            link.hox_zpth = site.scratch().native();
            link.hox_zplk = "MB";
            link.hox_zfrm = "M";
        });
    }
};

}  // namespace vuk::test
