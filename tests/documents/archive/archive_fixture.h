// The archive page over documents that are sold from copies of one order.
#pragma once

#include "documents/sale_fixture.h"
#include "kit/site/screen_test.h"
#include "screens/documents.h"

namespace vuk::test {

class ArchiveTest : public WithUser<SaleTest> {
public:
    /// Net 270.00 of labour and 220.00 of parts, on the next order and a day later than the last.
    Faktury issue(const QString& kind, int client = buyer) {
        Zlecenia order = request.order;
        ++order.zlecenie;
        order.typ_zlec = kind == DocumentKind::Warranty ? OrderType::WarrantyG : OrderType::Paid;
        request.order = insert(order);
        request.kind = kind;
        request.category = kind == DocumentKind::Warranty ? 300 : 100;
        request.buyer = request.payer = client;
        ctx.clock.advance(24 * 3600);
        const OrderLines taxed = request.lines;
        if (kind == DocumentKind::Warranty)
            for (OrderLine& line : request.lines) line.vat = VatCode::NotSubject;
        const Faktury document = sell().document;
        request.lines = taxed;
        return document;
    }

    MainPage& open() { return show_page(screens::archive_page(ctx)); }

    /// Opens the collective invoice from the current document and puts the archive's first two documents on its list.
    void gather_first_two() {
        user.click("bt_zb");
        user.switch_to("archiwum");
        for (const int row : {0, 1}) {
            user.click_row("Grid1", row);
            user.click("bt_zb");
        }
        user.switch_to("zbior_fak");
    }

    void confirm_with_phrase() {
        user.answer(true);
        user.enter("pole_haslo", ctx.settings.installation.phrase_document);
    }
};

}  // namespace vuk::test
