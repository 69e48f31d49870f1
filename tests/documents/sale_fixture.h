// An open order that is ready to be sold: labour, a part at the standard rate, and a book at 5 %.
#pragma once

#include <QApplication>

#include "documents/rules/sale_registration.h"
#include "kit/site/rows.h"
#include "kit/site/site.h"
#include "lib/document_lines.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::test {

/// Whether the open window of that name has a close box in its title bar.
inline bool has_close_box(const QString& form) {
    // Only a visible window counts, since a closed form can stay among the top-level widgets under
    // the same name.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != form || !window->isVisible()) continue;
        const Qt::WindowFlags flags = window->windowFlags();
        // Without CustomizeWindowHint Qt draws its default title bar, close box included; with it,
        // only the buttons hinted one by one appear, so the close hint decides.
        return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
    }
    // Recording a failure keeps a test that expects no close box from passing just because the
    // form was not open.
    ADD_FAILURE() << "No window " << form.toStdString() << " is open";
    return false;
}

// The constructor leaves one open order and a request that sell() can register at once. Tests
// alter request first, because sell() builds a new draft from it on each call.
class SaleTest : public SiteTest {
public:
    static constexpr int buyer = 12;
    static constexpr int insurer = 40;

    SaleTest() {
        add_client(buyer, "Transport Drogowy Wiśniewski Sp. z o.o.", "725-180-11-26");
        add_client(insurer, "Towarzystwo Ubezpieczeń Tarcza S.A.", "526-025-10-49");
        add_vehicle(*this, 7, "Tebra", "Kurier 316", "EL 4821K", "TBR9066331S123456");
        // part() writes the same vehicle 7 and order 123 into its reservations, so the numbers
        // must change together.
        request.order = add<Zlecenia>([](Zlecenia& order) {
            order.pozycja = 7;
            order.zlecenie = 123;
            order.serwis = 1;
            order.data = Date(2026, 3, 13);
            order.licznik = 148250;
            order.status = OrderStatus::Open;
            order.typ_zlec = OrderType::Paid;
        });
        add<Deks>([](Deks& category) {
            std::tie(category.kod, category.opis, category.typy_zl) =
                std::tuple(100, "Przeglądy i naprawy płatne", "PS");
        });
        add<Deks>([](Deks& category) {
            std::tie(category.kod, category.opis, category.typy_zl) = std::tuple(300, "Naprawy gwarancyjne", "GC");
        });
        // Must match the kod of a category added above.
        request.category = 100;
        request.buyer = request.payer = buyer;
        request.sale_date = ctx.today();
        request.due_date = ctx.today() + 14;
        request.payment = PaymentForm::Transfer;
        request.account = "61 1090 1014 0000 0712 1981 2874";
        request.summary_1 = "Naprawa pojazdu: EL 4821K";
        request.summary_2 = "Tebra Kurier 316";
        // Net 270.00 + 180.00 at 23 % and 40.00 at 5 %: gross 553.50 + 42.00.
        request.lines = {labour("Wymiana klocków hamulcowych osi przedniej", 1.5_d, 180),
                         part("Klocki hamulcowe, komplet", 2, 90), part("Instrukcja obsługi", 1, 40, 5)};
        // Only the list price rises, while cenar stays at 90: 100 less 10 % is 90, so the totals
        // above still hold.
        request.lines[1].cenas = 100;
        request.lines[1].rabat = 10;
    }

    // Builds the line in memory only, with no reservation behind it, unlike part().
    static OrderLine labour(const QString& name, Decimal hours, Decimal price, int vat = 23) {
        OrderLine line;
        line.kod = "42-1410";
        line.opis_1 = name;
        line.typ_oper = LineKind::Labour;
        line.jedn_miary = LineUnit::Hours;
        line.ilosc = hours;
        line.cenar = line.cenas = price;
        line.vat = vat;
        return line;
    }

    /// Issued for sale, with its reservation.
    OrderLine part(const QString& name, Decimal quantity, Decimal price, int vat = 23) {
        // The reservation is stored first and the line derived from it, so a sale has a row on
        // which to book the issued quantity. Prices and rate are then set on the line itself.
        OrderLine line = order_line(add<Rezerw>([&](Rezerw& row) {
            row.pozycja = 7;
            row.zlecenie = 123;
            row.indeks = 500;
            row.nazwa = name;
            row.kod_prod = "A0044206720";
            row.jedn_miary = "szt";
            row.ilosc = row.gotowe = quantity;
            // Cost is half the price: 2 x 45 + 1 x 20 gives the 110 that the registration test
            // expects in wartosc_z.
            row.cenaz = price / 2;
        }));
        line.cenar = line.cenas = price;
        line.vat = vat;
        return line;
    }

    hox::Wplaty add_advance(int client, Decimal amount, const QString& status = "NEW",
                            const QString& currency = "PLN") {
        return add<hox::Wplaty>([&](hox::Wplaty& row) {
            row.typ_kontr = "O";
            row.kontrahent = client;
            row.status = status;
            row.data = Date(2026, 3, 2);
            row.kwota = row.kwota_dew = amount;
            row.waluta = currency;
            row.opis = "Zaliczka na części";
            row.f_zal_nr = 31;
            row.f_zal_rk = 26;
            row.f_zal_op = "ZAL";
            row.f_zal_dt = Date(2026, 3, 2);
            row.f_zal_proc = 23;
            // The tax contained in the gross amount: an advance of 123 holds 100 net and 23 of
            // VAT.
            row.f_zal_vat = amount - net_of(amount, 23);
        });
    }

    // The handover is answered before decide runs, so a test can override it. Whatever decide does
    // to stored rows happens after the draft is built and before it is registered.
    documents::SaleResult sell(const std::function<void(documents::SaleDraft&)>& decide = [](auto&) {}) {
        documents::SaleDraft draft(ctx, request);
        draft.handover = documents::ActiveHandover::Yes;
        decide(draft);
        return documents::register_sale(ctx, draft);
    }

    OrderLines lines_of(const Faktury& document) const { return document_lines(ctx.table<Obroty>(), document); }

    documents::SaleRequest request;

private:
    void add_client(int code, const QString& name, const QString& tax_number) {
        add<Odbiorcy>([&](Odbiorcy& client) {
            client.kod = code;
            client.nazwa_1 = name;
            client.nazwa_3 = "90-430 Łódź";
            client.nazwa_4 = "ul. Przędzalniana " + QString::number(code);
            client.nip = tax_number;
        });
    }
};

}  // namespace vuk::test
