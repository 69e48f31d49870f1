// A mechanic's morning on the sample site: the cards come off the employee catalogue's printer, the reader types
// them into the terminal, and the order that he starts is in service for the office.
#include "kit/sample/sample_site.h"
#include "kit/site/barcode_reader.h"
#include "kit/site/screen_test.h"
#include "lib/barcodes.h"
#include "lib/codes.h"
#include "platform/ui/ending.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/zlecenia.h"
#include "screens/mainwin.h"
#include "screens/worktime.h"

namespace vuk::test {

namespace {

struct TimeClock : WithUser<SampleSiteTest> {
    /// The card whose body is `body`, among those that the reader found.
    static QString card(const QStringList& cards, const QString& body) {
        const auto found = std::ranges::find_if(cards, [&](const QString& code) { return code.startsWith(body); });
        return found == cards.end() ? QString() : *found;
    }
    void scan(const QString& code) {
        user.keys(code + "\n");
        user.wait(600ms);
    }
};

}  // namespace

TEST_F(TimeClock, TheCardsOfTheCatalogueWorkTheTerminal) {
    ctx.user.has_prac = 0;
    ui::begin_program();
    user.start([&] { screens::main_window(ctx); });
    user.click("Page6");
    user.click("pg_pracownicy");
    user.click("bt_karty");
    ASSERT_EQ(prints.all().size(), 3u);
    const QStringList codes = barcodes_on(prints.all()[0], site.scratch());
    const QStringList workers = barcodes_on(prints.all()[1], site.scratch());
    const QStringList operations = barcodes_on(prints.all()[2], site.scratch());
    EXPECT_EQ(workers.size(), static_cast<qsizetype>(sample::mechanics.size()));

    const Zlecenia order = ctx.table<Zlecenia>()
                               .order_by(Zlecenia::by::zlec4)
                               .where(&Zlecenia::stat_obs, HandlingState::NotStarted)
                               .first()
                               .value();
    const int mechanic = sample::mechanics[0];
    user.start([&] { screens::vuk_c(ctx); });
    user.wait(300ms);
    EXPECT_TRUE(user.visible("bt_koniec"));
    EXPECT_EQ(codes.size(), 15);
    scan(card(workers, "000" + QString::number(mechanic).rightJustified(4, u'0')));  // he is in since seven
    scan(order_barcode(order.serwis, order.zlecenie).code);
    EXPECT_EQ(user.text("lab_info"), "podaj numer czynności lub wciśnij esc...");
    scan(card(operations, "9100001"));

    EXPECT_EQ(fresh(order).stat_obs, HandlingState::InService);
    const auto on_order = ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {order.zlecenie, mechanic}).all();
    ASSERT_EQ(on_order.size(), 1u);
    EXPECT_EQ((std::tuple(on_order[0].czynnosc, on_order[0].dnia, on_order[0].stop)),
              std::tuple(1, ctx.today(), QString()));
    user.click("bt_koniec");
    EXPECT_FALSE(ui::program_has_ended());
}

}  // namespace vuk::test
