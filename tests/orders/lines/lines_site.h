// An order with a mechanic and a small catalogue, and a person at the line forms.
#pragma once

#include <QLineEdit>

#include "kit/site/order_site.h"
#include "kit/site/screen_test.h"
#include "orders/forms/lines/line_forms.h"
#include "platform/base/text.h"
#include "schema/vuk/jednost.h"
#include "schema/vuk/prac.h"

namespace vuk::test {

// Base of the line form tests. The order, ctx and user come from OrderTest and WithUser, which are
// constructed first, so the constructor here can already write to the tables and settings.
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
            rates.wskc_names[1] = "Stawka dla aut dostawczych";
        });
    }

    /// Whether a field shows its whole text without scrolling it.
    bool shown_whole(const QString& control) {
        // Room is the width inside the frame, less the text margins and 4 pixels more. With 100
        // pixels of contents and margins of 3 on both sides, a text of up to 90 pixels passes. The
        // field must belong to an open form.
        const auto& edit = user.find<QLineEdit>(control);
        const int room = edit.contentsRect().marginsRemoved(edit.textMargins()).width() - 4;
        return edit.fontMetrics().horizontalAdvance(edit.text()) <= room;
    }

    Operacje add_operation(const QString& code, const QString& text, const QString& status = "U") {
        return add<Operacje>(
            [&](Operacje& row) { std::tie(row.kod, row.opis_1, row.status) = std::tie(code, text, status); });
    }
    // Code and type must match an operation and a vehicle model. Without a rate the column gets a
    // null string.
    Jednost add_valuation(const QString& code, const QString& type, Decimal hours, Decimal amount = 0,
                          const QString& rate = {}) {
        return add<Jednost>([&](Jednost& row) {
            std::tie(row.operacja, row.model_typ, row.jednostki, row.kwota, row.stawka) =
                std::tie(code, type, hours, amount, rate);
        });
    }
};

}  // namespace vuk::test
