// A client's visit from its booking to the correction of its invoice, through the forms that the reception, the
// adviser, the mechanic and the cash desk use, on either engine.
#include "kit/sample/sample_site.h"
#include "kit/site/screen_test.h"
#include "lib/barcodes.h"
#include "lib/codes.h"
#include "lib/document_lines.h"
#include "platform/base/code_page.h"
#include "sample/sample_site.h"
#include "schedule/forms/board_view.h"
#include "schedule/rules/wall_board.h"
#include "schema/hox/wplaty.h"
#include "schema/mag/magazyn.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/lista_rw.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/main.h"
#include "schema/vuk/num_par.h"
#include "schema/vuk/obroty.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/schedul.h"
#include "schema/vuk/zlecenia.h"
#include "screens/mainwin.h"
#include "screens/orders.h"
#include "screens/schedule.h"
#include "screens/worktime.h"

namespace vuk::test {

namespace {

/// The sample site, built afresh on the test server.
Path sample_on_postgres() {
    // Both statics are built once, on first use, so every later caller gets the same site. The
    // folder is declared first because the site is built inside it, and it lasts until the program
    // ends.
    static const TempFolder folder;
    static const Path root = [] {
        sample::Options options;
        options.site.postgres = qEnvironmentVariable("VUK_TEST_POSTGRES");
        // Twelve random hex digits give each run schemas of its own, so runs that share a server
        // do not meet in the same tables.
        options.site.schema_prefix = "t" + QUuid::createUuid().toString(QUuid::Id128).left(12) + "_";
        // The clock is set before the site is built, so that the sample's dates are laid out
        // around the moment at which the tests run.
        options.clock.set(test_moment);
        sample::new_sample_site(folder.path(), options);
        return folder.path();
    }();
    return root;
}

bool has_server() { return qEnvironmentVariableIsSet("VUK_TEST_POSTGRES"); }

/// Ostrowska, a private client with an advance of 500.00 zł, and her van.
constexpr int client = 5;
constexpr int vehicle = 2;
constexpr int adviser = 1001;

// The flag chooses the engine alone; the steps and the expected values are the same for both.
template <bool on_postgres>
class TypicalDay : public WithUser<SiteTest> {
public:
    // The constructor runs before SetUp can fail the test. Without a server the Postgres variant
    // therefore falls back to the ordinary sample, so that it can at least be constructed.
    TypicalDay() : WithUser<SiteTest>(on_postgres && has_server() ? sample_on_postgres() : sample_original()) {}

    // A missing server is a failure and not a skip, so a run without it cannot pass for a tested
    // engine. The fatal failure here also keeps the journey from starting.
    void SetUp() override {
        if (on_postgres && !has_server()) GTEST_FAIL() << "Run this test through tools/with-postgres.";
    }

    void book_the_visit();
    void open_the_order();
    // The steps build on one another through the database, the open windows, order_number and
    // invoice_id, so their order is fixed. An ASSERT leaves only the function it stands in; the
    // check after each step keeps the next ones from running on a state that was never reached.
    void journey() {
        book_the_visit();
        if (HasFatalFailure()) return;
        open_the_order();
        if (HasFatalFailure()) return;
        clock_the_work();
        if (HasFatalFailure()) return;
        close_the_order();
        if (HasFatalFailure()) return;
        call_the_client();
        if (HasFatalFailure()) return;
        correct_the_invoice();
    }

    void clock_the_work();
    void call_the_client();
    void correct_the_invoice();
    void close_the_order();

    /// The row of the board's list that shows the order; -1 when none does.
    int board_row() {
        return static_cast<int>(user.column("Grid1", "Zlecenie").indexOf(QString::number(order_number)));
    }
    // The line end closes the code as the reader does, and the wait gives the terminal time to
    // take it in before the next scan.
    void scan(const QString& code) {
        user.keys(code + "\n");
        user.wait(600ms);
    }

    /// Whether the open-order list that the workshop's tablets read names the order.
    bool tablets_list_the_order() const {
        const Path list = tablets_folder / "zlecenia.txt";
        if (!list.is_file()) return false;
        // The bar after the number makes the match exact: order 456 is not found in the line of
        // order 4567.
        const QString line_start = str(order_number, 6) + "|";
        const QStringList lines = decode(list.read()).split("\r\n");
        return std::ranges::any_of(lines, [&](const QString& line) { return line.startsWith(line_start); });
    }

    // Reads the row anew on each call, so a check made after a click sees what was stored and not
    // an older copy.
    Zlecenia order() const { return ctx.table<Zlecenia>().where(&Zlecenia::zlecenie, order_number).require(); }

    // Set in open_the_order() and used by all the later steps; invoice_id is set in
    // close_the_order() for the correction to refer to.
    int order_number = 0;
    int invoice_id = 0;
    Path tablets_folder = (site.scratch() / "tablets").make_folder();

    mag::Magazyn stock_of(int index) const {
        return store().table<mag::Magazyn>().where(&mag::Magazyn::indeks, index).require();
    }

    const Main van = ctx.table<Main>().where(&Main::pozycja, vehicle).require();
};

template <bool on_postgres>
void TypicalDay<on_postgres>::book_the_visit() {
    user.start([&] { screens::vuk_t(ctx, "T"); });
    // Reads the marks from the picture that the board has drawn, not from the table, so it shows
    // what somebody in front of the board would see.
    const auto marks = [&] {
        QStringList shown;
        for (const auto& bar : user.find<schedule::BoardView>("board").picture().bars) shown << bar.mark;
        return shown;
    };
    // The plate must be missing at first, or finding it at the end would prove nothing.
    ASSERT_FALSE(marks().contains(van.nr_rej_pl));
    const int booked_before = ctx.table<Schedul>().count();

    user.start([&] { screens::rob_rezerw(ctx, ctx.today(), "A"); });
    ASSERT_EQ(user.window(), "pok_rez");
    user.click("bt_dodaj");
    ASSERT_EQ(user.window(), "new_wizyt");
    user.click("bs1");    // the first adviser
    user.click("ch_in");  // a new visit's code, before the vehicle, which a new code clears
    user.click("bt_h11");
    user.click("bt_p30");
    user.type("pole_ozn", van.nr_rej_pl);
    // Enter looks the vehicle up by its plate and fills in its owner, which the next line checks.
    user.press("Enter");
    EXPECT_EQ(user.text("pole_klient"), QString::number(client));
    user.type("pole_opis1", "Hałas z przedniego zawieszenia, wymiana oleju");
    user.click("bt_zap");
    EXPECT_EQ(user.messages(), QStringList());
    EXPECT_EQ(user.window(), "pok_rez");
    user.press("Esc");
    EXPECT_EQ(user.window(), "vuk_t");
    const auto rows = ctx.table<Schedul>().all();
    ASSERT_EQ(rows.size(), booked_before + 1u);
    const Schedul& booked = rows.back();
    // The hour button gives 11:00. The other button adds 30 to the visit's basic length grf_in, so
    // a basic length of 15 would be stored as 45.
    EXPECT_EQ((std::tuple(booked.data, booked.pracownik, booked.godzina, booked.czas, booked.klient, booked.pozycja)),
              std::tuple(ctx.today(), adviser, QString("11:00"), ctx.settings.grf.grf_in + 30, client, vehicle));
    EXPECT_TRUE(schedule::change_marker(ctx).exists());

    // The board was opened before the booking and nobody touches it; the wait gives it time to
    // notice the change and redraw by itself.
    user.wait(6s);
    EXPECT_TRUE(marks().contains(van.nr_rej_pl));
    user.close();
}

template <bool on_postgres>
void TypicalDay<on_postgres>::open_the_order() {
    ctx.clock.set(DateTime(ctx.today(), 11, 5));
    // Has to be set before the order is opened, as the list for the tablets is expected as soon as
    // the editor is left.
    ctx.change_settings(&Settings::con_par, [&](ConParSettings& link) {
        link.con_lok = 1;
        link.con_pth = tablets_folder.native();
    });
    const int last_order = ctx.table<Zlecenia>().max(&Zlecenia::zlecenie);
    // The free stock before the order, against which the reservation of two pieces is measured
    // below.
    const Decimal free_stock = stock_of(1).stan_dp;
    user.start([&] { screens::main_window(ctx); });
    ASSERT_EQ(user.window(), "zadania");  // the adviser's tasks of the day come up first
    user.press("Esc");
    user.click("Page1");
    user.type("pole_seek", van.nr_rej_pl);
    EXPECT_EQ(user.text("lab_id"), QString::number(vehicle));
    user.click("bt_zlec");
    ASSERT_EQ(user.window(), "new_zlec");
    user.fill("pole_licz", "98500");
    user.choose("opc_dr", "NIE");
    user.choose("opc_tel", "TAK");  // she may be called after the repair
    user.click("bt_save");
    EXPECT_EQ(user.title(), "Edycja zlecenia");
    const Zlecenia opened = ctx.table<Zlecenia>().order_by(Zlecenia::by::zlec4).last().value();
    // The new order is the last one by this index; its number must follow the highest one read
    // before the form was opened.
    order_number = opened.zlecenie;
    EXPECT_EQ(std::tuple(opened.zlecenie, opened.pozycja, opened.edycja, opened.status),
              std::tuple(last_order + 1, vehicle, ctx.user.has_user, OrderStatus::Open));

    user.click("bu_dod");
    user.type("pole_kod", "00-1001");
    // The mechanic named on the line is the one who later scans his card at the terminal.
    user.fill("pm1", QString::number(sample::mechanics[0]));
    EXPECT_EQ(user.text("pole_kwota"), "384.00");  // 1.6 h at 240.00
    user.click("bt_save");
    user.click("bc_dod");
    user.click("bt_seek");
    user.type("pole_seek", "A1000000001");
    user.press("Enter");
    EXPECT_EQ(user.text("pole_nazwa"), "Filtr oleju Mistral");
    user.fill("pole_ilosc", "2");
    user.click("bt_save");
    // Labour and parts share one numbering: the labour line took 1, so the first part has 2.
    EXPECT_EQ(user.column("Grid2", "Lp."), QStringList{"2"});
    // 384.00 + 89.28 = 473.28 net, and with 23 % VAT 582.134, rounded to 582.13. The invoice, the
    // receipt and the correction below all start from this sum.
    EXPECT_EQ(user.text("lab_cn") + " / " + user.text("lab_cb"), "473.28 zł / 582.13 zł");  // with 2 x 44.64
    const auto part = ctx.table<Rezerw>().where(&Rezerw::zlecenie, order_number).all();
    ASSERT_EQ(part.size(), 1u);
    EXPECT_EQ(std::tuple(part[0].indeks, part[0].ilosc, part[0].rezerwacja), std::tuple(1, 2, 2));
    // Entering the part already lowers the free stock, although nothing has left the store; the
    // stock itself falls when the part is issued during the closing.
    EXPECT_EQ(stock_of(1).stan_dp, free_stock - 2);

    user.click("bt_save");  // leaves the editor, which prints the order's papers
    ASSERT_EQ(user.window(), "zlec_drk");
    // Leaving the editor clears the user's mark, so that others can open the order again.
    EXPECT_EQ(fresh(opened).edycja, "");
    EXPECT_TRUE(tablets_list_the_order());
    user.click("bt_dr");
    ASSERT_TRUE(prints.layouts().contains("zlec_drk"));
    EXPECT_TRUE(prints.all().front().text.contains(QString::number(order_number)));
    EXPECT_EQ(user.window(), "main");
}

// Start and end are scanned at set times, 11:30 and 13:00, and the closing form later shows the
// difference as 1.5 hours.
template <bool on_postgres>
void TypicalDay<on_postgres>::clock_the_work() {
    user.click("Page3");
    ASSERT_GE(board_row(), 0);
    const Zlecenia order = ctx.table<Zlecenia>().where(&Zlecenia::zlecenie, order_number).require();
    EXPECT_EQ(order.stat_obs, HandlingState::NotStarted);

    ctx.clock.set(DateTime(ctx.today(), 11, 30));
    const int mechanic = sample::mechanics[0];
    user.start([&] { screens::vuk_c(ctx); });
    user.wait(300ms);
    // The card's body has seven digits, three zeros and the mechanic's number padded to four, and
    // gen_ean8 makes the full code of it. Number 12 gives the body 0000012.
    scan(gen_ean8("000" + QString::number(mechanic).rightJustified(4, u'0')).code);
    scan(order_barcode(order.serwis, order.zlecenie).code);
    scan(gen_ean8("9100001").code);  // the line's operation 1
    EXPECT_EQ(fresh(order).stat_obs, HandlingState::InService);
    const auto clocked = ctx.table<ListaZl>().match(ListaZl::by::lista_z1, {order_number, mechanic}).all();
    // Exactly one row for this order and mechanic: the three scans together make one entry.
    ASSERT_EQ(clocked.size(), 1u);
    EXPECT_EQ(std::tuple(clocked[0].czynnosc, clocked[0].dnia, clocked[0].start.left(5)),
              std::tuple(1, ctx.today(), QString("11:30")));
    ctx.clock.set(DateTime(ctx.today(), 13, 0));
    // The card has to be scanned again before the order. This time no operation is asked for,
    // since the work is already running.
    scan(gen_ean8("000" + QString::number(mechanic).rightJustified(4, u'0')).code);
    scan(order_barcode(order.serwis, order.zlecenie).code);  // the same order again ends his work on it
    EXPECT_EQ(fresh(clocked[0]).stop, "13:00:00");
    user.click("bt_koniec");
}

// Before the sale can be registered, the parts must be issued, the client's rating given and the
// advance settled. The invoice, its lines, the advance, the receipt and the follow-up task are
// then checked against one another.
template <bool on_postgres>
void TypicalDay<on_postgres>::close_the_order() {
    user.switch_to("main");
    user.click("Page3");
    user.click_row("Grid1", board_row());
    user.click("bt_czas");  // the adviser sees the work done
    user.click("bt_zam");
    ASSERT_EQ(user.window(), "zlec_zam");
    // The counter as it stood before the sale; the invoice must take the next number.
    const int invoices_before = ctx.table<NumPar>().where(&NumPar::serwis, 1).require().vp;
    // The fiscal printer is switched on just before the sale, so the only raw job expected below
    // is this invoice's receipt.
    ctx.change_settings(&Settings::fisk, [](FiskSettings& fiscal) {
        fiscal.fisk_opc = "T";
        fiscal.fisk_d_name = "Fiskalna";
    });
    EXPECT_EQ(fresh(order()).edycja, ctx.user.has_user);
    EXPECT_EQ(user.text("lab_czas"), "1.5 rbg");
    EXPECT_TRUE(user.checked("ch_1"));
    EXPECT_EQ(user.text("ch_1") + " " + user.text("lab_br"), "Faktura VAT 582.13 zł");
    const mag::Magazyn before_issue = stock_of(1);
    user.click("bt_rw");
    EXPECT_EQ(user.messages(), QStringList{"RW na wszystkie niezdjęte wcześniej pozycje zostało wystawione, możesz "
                                           "zamykać zlecenie..."});
    // The issue takes two pieces from the stock but leaves the free stock alone, because the
    // reservation had lowered that already. Lowering it here too would count the pieces twice.
    EXPECT_EQ(std::tuple(stock_of(1).stan, stock_of(1).stan_dp),
              std::tuple(before_issue.stan - 2, before_issue.stan_dp));
    const auto issued = ctx.table<ListaRw>().where(&ListaRw::zlecenie, order_number).all();
    ASSERT_EQ(issued.size(), 1u);
    EXPECT_GT(issued[0].wart_z, 0);
    EXPECT_TRUE(user.checked("opc_fup"));
    // Three days from now: the task made by the sale must be due on that day, and the next step
    // moves the clock there.
    user.fill("fup_dni", "3");
    user.click("bt_rej");
    // The question about a buyer without a tax number comes before the check of the rating. The
    // first try therefore stops after it, and the second try asks it again.
    EXPECT_TRUE(user.answer(true).text.contains("kontrahentowi nieposiadającemu NIP-u"));
    EXPECT_EQ(user.message().text, "Musisz podać wstępną ocenę zadowolenia klienta...");
    user.choose("opc_ocena", "5-b.zadowolony");
    user.click("bt_rej");
    EXPECT_TRUE(user.answer(true).text.contains("kontrahentowi nieposiadającemu NIP-u"));
    ASSERT_EQ(user.window(), "zaliczki");
    user.click("ch1");  // her advance of 500.00 zł
    user.click("ch_tak");
    user.click("bt_rej");
    user.answer(true);
    ASSERT_EQ(user.window(), "zlec_zam");
    EXPECT_EQ(user.messages(), QStringList());

    const Faktury invoice = ctx.table<Faktury>().where(&Faktury::zlecenie, order_number).require();
    invoice_id = invoice.num_ewid;
    EXPECT_EQ(std::tuple(invoice.faktura, invoice.rok, invoice.opis, invoice.rodzaj, invoice.nabywca),
              std::tuple(invoices_before + 1, 26, QString("S-P"), DocumentKind::Invoice, client));
    // The VAT is 23 % of 473.28, which is 108.854 and is stored as 108.85. The advance is kept
    // beside the full value and does not lower it.
    EXPECT_EQ(std::tuple(invoice.wartosc, invoice.vat, invoice.zal_kwt, invoice.stat_fisk),
              std::tuple(582.13_d, 108.85_d, 500, QString("F")));
    // The lines are stored apart from the invoice's head, so their sum is worked out again and
    // must match to the grosz.
    EXPECT_EQ(document_totals(document_lines(ctx.table<Obroty>(), invoice), "").gross(), invoice.wartosc);
    EXPECT_EQ(order().status, OrderStatus::Closed);
    const auto advance = table<hox::Wplaty>().where(&hox::Wplaty::kontrahent, client).require();
    // The advance is used up and points to the invoice that took it, so it cannot be settled a
    // second time.
    EXPECT_EQ(std::tuple(advance.status, advance.num_ewid), std::tuple(QString("OLD"), invoice.num_ewid));
    // The receipt takes what is left after the advance.
    ASSERT_EQ(printers.raw_jobs.size(), 1u);
    EXPECT_EQ(printers.raw_jobs[0].queue, "Fiskalna");
    EXPECT_TRUE(printers.raw_jobs[0].bytes.contains("FV 6/26/S-P VUK"));
    // 582.13 less the advance of 500.00.
    EXPECT_TRUE(printers.raw_jobs[0].bytes.contains("/82.13/"));
    const auto follow_up =
        ctx.table<Crm>().where(&Crm::kategoria, CrmCategory::FollowUp).where(&Crm::kontrahent, client).all();
    ASSERT_EQ(follow_up.size(), 1u);
    EXPECT_EQ(std::tuple(follow_up[0].status, follow_up[0].termin, follow_up[0].termin_g),
              std::tuple(QString("NEW"), ctx.today() + 3, QString("09:00")));

    user.press("Esc");
    EXPECT_EQ(user.window(), "main");
    EXPECT_EQ(order().edycja, "");
    // The closed order has left both the board and the tablets' list, and its user mark is empty
    // again.
    EXPECT_EQ(board_row(), -1);
    EXPECT_FALSE(tablets_list_the_order());
}

template <bool on_postgres>
void TypicalDay<on_postgres>::call_the_client() {
    // Three days on, the follow-up falls due and appears among the tasks of the day.
    ctx.clock.set(DateTime(ctx.today() + 3, 9, 10));
    const Crm task =
        ctx.table<Crm>().where(&Crm::kategoria, CrmCategory::FollowUp).where(&Crm::kontrahent, client).require();
    user.start([&] { screens::main_grafik(ctx, true); });
    ASSERT_EQ(user.window(), "sched");
    user.click("Command5");    // "przełącz na CRM"
    user.click("bt_pok_day");  // today's tasks
    ASSERT_EQ(user.window(), "crm2");
    user.click("ch_new");
    // The row is looked up again after each change of list, because taking the task moves it from
    // the new ones to those in progress. The pattern must match the whole text, hence the ".*" at
    // both ends, and the space after the number keeps out longer numbers that begin alike.
    const auto row = [&] {
        return static_cast<int>(
            user.column("Grid1", "zadanie")
                .indexOf(QRegularExpression(".*Zlecenie: " + QString::number(order_number) + " .*")));
    };
    ASSERT_GE(row(), 0);
    user.click_row("Grid1", row());
    user.type("pole_akt", "dzwonię do klientki");
    user.click("bt_akt");
    user.click("ch_akt");
    user.click_row("Grid1", row());
    user.click("bt_old");
    user.type("pole_zak", "Klientka zadowolona, hałas ustał.");
    user.choose("opc_lev", "5 - bardzo zadowolony");
    user.click("bt_zak");
    EXPECT_EQ(user.window(), "crm2");
    const Crm done = fresh(task);
    // Joined, the three fields show the final status, the level 5 from the chosen satisfaction and
    // the note from the taking, which the completion must not overwrite.
    EXPECT_EQ(done.status + done.poziom + done.tresc_akt, "OLD5dzwonię do klientki");
    user.close();
    ASSERT_EQ(user.window(), "sched");
    user.click("bt_end");
}

// Corrects the invoice of close_the_order() by a discount on the labour alone, so the expected
// difference can be worked out from one line of the order.
template <bool on_postgres>
void TypicalDay<on_postgres>::correct_the_invoice() {
    user.switch_to("main");
    user.click("Page4");
    const auto listed = [&] {
        return static_cast<int>(user.column("Grid1", "Zlecenie").indexOf(QString::number(order_number)));
    };
    ASSERT_GE(listed(), 0);
    user.click_row("Grid1", listed());
    EXPECT_EQ(user.current("Grid1", "Dokument") + " " + user.current("Grid1", "Wartość"), "6/26/S-P 582.13");
    user.click("pok_tre");
    ASSERT_EQ(user.window(), "fakt_pok");
    user.click("bt_kor");
    ASSERT_EQ(user.window(), "fak_korp");
    user.fill("pole_u", "10");  // ten per cent off the labour
    user.fill("pole_c", "0");
    user.click("bt_ok");
    user.fill("pole_pds", "Rabat po reklamacji");
    user.click("bt_rej");
    EXPECT_EQ(user.messages(), QStringList());
    EXPECT_EQ(user.text("lab_rej"), "po rejestracji");
    // The sample may hold other corrections, so the last one by this index is taken as the new
    // one.
    const Faktury correction = ctx.table<Faktury>()
                                   .where(&Faktury::status, DocumentStatus::Correction)
                                   .order_by(Faktury::by::faktury4)
                                   .last()
                                   .value();
    // Corrections are numbered apart from the invoices, so this one has number 1 and not 7.
    // Through old_ne it points back to the invoice it corrects.
    EXPECT_EQ(std::tuple(correction.faktura, correction.opis, correction.nabywca, correction.old_ne),
              std::tuple(1, QString("K-P"), client, invoice_id));
    // Ten per cent of 384.00 is 38.40; its VAT is 8.832, so the gross is 47.232. The correction
    // stores the difference with a minus sign, not the new total of the invoice.
    EXPECT_EQ(std::tuple(correction.wartosc, correction.vat), std::tuple(-47.23_d, -8.83_d));  // -38.40 net
    EXPECT_EQ(document_totals(document_lines(ctx.table<Obroty>(), correction), correction.status).gross(),
              correction.wartosc);
    user.press("Esc");
    EXPECT_EQ(user.window(), "main");
}

}  // namespace

using TypicalDayOnSqlite = TypicalDay<false>;
using TypicalDayOnPostgres = TypicalDay<true>;

TEST_F(TypicalDayOnSqlite, FromTheBookingToTheCorrection) { journey(); }
// The same journey with the same expectations, so a difference between the engines shows up as a
// failure of just one of the two tests.
TEST_F(TypicalDayOnPostgres, FromTheBookingToTheCorrection) { journey(); }

}  // namespace vuk::test
