/*
 * Exports sales, cash entries, purchases and contracts as ledger postings, and reads the resulting
 * DBF files back through Python's dbfread, independently of the code that wrote them. Each test
 * fills `books` in memory, runs an export over a range of days and compares postings, notices and
 * the marks left on the rows. Those marks carry state from one run to the next: a marked row is
 * not sent again until its mark is taken off. Chart of accounts, VAT registers and locking between
 * workstations are tested on the same books.
 */
#include "exchange/rules/ledger_export.h"
#include "exchange/rules/ledger_run.h"
#include "kit/site/screen_test.h"
#include "platform/db/maintenance.h"
#include "platform/formats/samples.h"

namespace vuk::exchange {
namespace {

/// The postings of an entry file as another program reads them: side, account, amount and description.
QStringList postings_in(const Path& file) {
    const QString script =
        "from dbfread import DBF\n"
        "for r in DBF(path, lowernames=True):\n"
        "    print(r['strona'], r['konto'], '%.2f' % r['kwota'], r['opis'], r['dokument'], sep='|')\n";
    return formats::python(script, file).split('\n', Qt::SkipEmptyParts);
}

/// Whether the debits and the credits come to the same sum.
bool balances(const QStringList& postings) {
    Decimal debit, credit;
    for (const QString& posting : postings) {
        const QStringList parts = posting.split('|');
        (parts[0] == "WN" ? debit : credit) += Decimal::parse(parts[2]).value();
    }
    return debit == credit && !debit.is_zero();
}

class LedgerExport : public test::ScreenTest {
protected:
    LedgerExport() {
        // The export takes its locks on tables of this container, so it has to exist before any
        // run.
        db::create_container(ctx.data_folder / "QIV.DBC", {});
        ZofSettings& zof = ctx.settings.zof;
        zof.zof_deks = (site.scratch() / "fs").native();
        zof.zof_dekz = (site.scratch() / "fz").native();
        zof.zof_dekk = (site.scratch() / "fk").native();
        // Each entry maps a class and a kind to an account: "S" is looked up for sales, "Z" for
        // purchases. Class A has both.
        books.tpk = {{"A", "S", "700-0000-000001"}, {"B", "S", "730-0000-000002"}, {"A", "Z", "401-0000-000000"}};
        // Client 5 has a blank where the second hyphen belongs, so its account is built from its
        // code, giving 201-0005-000000. Client 6 has a valid account and a bank account as well.
        books.odb = {{.kod = 5, .nazwa = "Żak", .nazwa_1 = "Anna Żak", .konto = "201-0005 00000"},
                     {.kod = 6, .nazwa = "Bank", .konto = "201-9999-000006", .konto_b = "249-0000-000001"}};
    }

    // `gross` and `vat` are taken as given and not computed from `lines`, so a test can make them
    // disagree and see the difference posted. A line holds class, item number, quantity and price.
    SaleDocument sale(int number, Decimal gross, Decimal vat, std::vector<SaleLine> lines) {
        SaleDocument document;
        document.data = day, document.faktura = number, document.rok = 26, document.opis = "S-P";
        document.rodzaj = "V", document.wartosc = gross, document.vat[0] = vat, document.platnik = 5;
        document.termin = day + 14, document.lines = std::move(lines);
        return document;
    }
    // The name is built from the kind, one character for the branch, the last digit of the year,
    // then month and day: FS, 0, 6, 0314. The branch character is 0 without a branch code and
    // otherwise the code's last character, so "123" gives FS360314.
    Path sales_file() const { return site.scratch() / "fs/FS060314.ZOF"; }
    // Covers three days from `day` and writes marks into `books`, so a second call sees what the
    // first one sent.
    void run(ExportKinds kinds = {.sales = true}) { deks_zof(ctx, books, {day, day + 2}, kinds); }

    const Date day{2026, 3, 14};
    InvoicingBooks books;
};

// A class's revenue is the sum of its lines, rounded once: three lines of 0.333 make 1.00, and the difference line has
// nothing left to post.
TEST_F(LedgerExport, AClassIsRoundedOnceOverItsLines) {
    // Rounding each line first would give 3 x 0.33 = 0.99 and leave 0.01 for a difference line.
    // With VAT of 0 there is no VAT posting either, so two postings remain.
    books.faktury.push_back(sale(3, 1, 0, {{"A", "", 1, 0.333_d}, {"A", "", 1, 0.333_d}, {"A", "", 1, 0.333_d}}));
    run();
    const QStringList postings = postings_in(sales_file());
    const QString self = "|    3/26/S-P";
    EXPECT_EQ(postings, QStringList({"WN|201-0005-000000|1.00|FV    3/26/S-P 26.03.14" + self,
                                     "MA|700-0000-000001|1.00|FV    3/26/S-P" + self}));
    EXPECT_TRUE(balances(postings));
}

TEST_F(LedgerExport, AMixedSaleBalancesToTheGrosz) {
    // Net 1000 and VAT 230 make 1230 against a gross of 1234, so 4.00 is left over and goes to the
    // account of zeros.
    books.faktury.push_back(sale(1, 1234_d, 230_d, {{"A", "", 1, 1000_d}}));
    // Three lines of a third of a grosz each, in two classes, paid through the client's bank.
    SaleDocument mixed = sale(2, 150.02_d, 28.05_d, {{"A", "", 3, 0.333_d}, {"B", "", 1, 120.004_d}, {"A", "", 1, 1}});
    // This payment form with a client that has a bank account adds two postings: the client is
    // credited again and the bank account debited with the same 150.02.
    mixed.platnik = 6, mixed.platnosc = "BRT";
    books.faktury.push_back(mixed);
    run();

    const QStringList postings = postings_in(sales_file());
    const QString first = "|    1/26/S-P", second = "|    2/26/S-P";
    EXPECT_EQ(postings.mid(0, 4), QStringList({"WN|201-0005-000000|1234.00|FV    1/26/S-P 26.03.14" + first,
                                               "MA|700-0000-000001|1000.00|FV    1/26/S-P" + first,
                                               "MA|222-0000-000000|230.00|FV    1/26/S-P" + first,
                                               "MA|000-0000-000000|4.00|FV    1/26/S-P" + first}));
    // Class A comes to 3 x 0.333 + 1 = 1.999, rounded to 2.00, and class B to 120.00. With VAT of
    // 28.05 that is 150.05, which is 0.03 above the gross, so the difference goes out as a
    // negative credit.
    EXPECT_EQ(postings.mid(4), QStringList({"WN|201-9999-000006|150.02|FV    2/26/S-P 26.03.14" + second,
                                            "MA|201-9999-000006|150.02|FV    2/26/S-P 26.03.14" + second,
                                            "WN|249-0000-000001|150.02|FV    2/26/S-P 26.03.14" + second,
                                            "MA|700-0000-000001|2.00|FV    2/26/S-P" + second,
                                            "MA|730-0000-000002|120.00|FV    2/26/S-P" + second,
                                            "MA|222-0000-000000|28.05|FV    2/26/S-P" + second,
                                            "MA|000-0000-000000|-0.03|FV    2/26/S-P" + second}));
    // Each invoice is checked by itself, because two opposite errors could cancel out over the
    // whole file.
    EXPECT_TRUE(balances(postings.mid(0, 4)));
    EXPECT_TRUE(balances(postings.mid(4)));
    // A blank in the register's account sends the client to the plan; a valid one does not.
    EXPECT_EQ(books.odb[0].do_zof + "|" + books.odb[1].do_zof, "X|");
    EXPECT_EQ(notices.at(0), (Message{"Dekrety zostały wygenerowane...", "Plików: 1"}));
}

TEST_F(LedgerExport, OneWorkstationExportsAtATime) {
    books.faktury.push_back(sale(1, 123_d, 23_d, {{"A", "", 1, 100}}));
    const Context& other = second_workstation().ctx;
    {
        // The lock is held until the end of the block. While another workstation has "zof", the
        // whole export is refused.
        const auto busy = other.db.try_lock(*invoicing_container(other), "zof");
        run();
        EXPECT_EQ(notices.at(0).text, "Nie mogę wygenerować dekretów, możliwe że robi to właśnie ktoś inny");
    }
    {
        // A lock on "zof_rob" stops the sales alone: the cash part still runs and reports for
        // itself that it found nothing new.
        const auto busy = other.db.try_lock(*invoicing_container(other), "zof_rob");
        run({.sales = true, .cash = true});
        EXPECT_EQ(notices.at(1).text, "Nie mogę wygenerować dekretów sprzedaży, spróbuj ponownie...");
        EXPECT_EQ(notices.at(2).text, "Nie było nic nowego do generowania..");
    }
    // Neither refused run may mark the invoice, or it would be passed over later without ever
    // having been exported.
    EXPECT_TRUE(books.faktury[0].data_dek.empty());
}

// The tables are the invoicing program's: without its container there is nothing to hold them in.
TEST_F(LedgerExport, NothingIsExportedWithoutTheInvoicingContainer) {
    books.faktury.push_back(sale(1, 123_d, 23_d, {{"A", "", 1, 100}}));
    // A plan folder is set so that a missing plan file below is due to the container and not to an
    // empty setting.
    ctx.settings.zof.zof_plkont = (site.scratch() / "plan").native();
    (ctx.data_folder / "QIV.DBC").remove();
    run();
    EXPECT_EQ(notices, (std::vector<Message>{{"Nie mogę wygenerować dekretów, możliwe że robi to właśnie ktoś inny",
                                              "Brak dostępu do plików"}}));
    // The notices were compared before this call, so only the absence of files is checked for it.
    def_zof(ctx, books, true, true, true);
    EXPECT_FALSE(sales_file().exists());
    EXPECT_FALSE((site.scratch() / "plan/DEF_KNT.DBF").exists());
    EXPECT_TRUE(books.faktury[0].data_dek.empty());
}

TEST_F(LedgerExport, APlanOrRegisterThatAnotherWorkstationFillsIsLeftAlone) {
    books.faktury.push_back(sale(1, 123_d, 23_d, {{"A", "", 1, 100}}));
    ctx.settings.zof.zof_plkont = (site.scratch() / "plan").native();
    ctx.settings.zof.zof_rejzak = (site.scratch() / "rej").native();
    const Context& other = second_workstation().ctx;
    {
        // run() writes the plan too when a plan folder is set, so both calls in this block meet
        // the lock on "def_adr".
        const auto busy = other.db.try_lock(*invoicing_container(other), "def_adr");
        run();
        def_zof(ctx, books, true, true, true);
    }
    {
        const auto busy = other.db.try_lock(*invoicing_container(other), "defr_zak");
        gen_rejzak(ctx, books, 3, 2026);
    }
    // The entries go out and are counted; the plan and the registers are neither written nor reported.
    EXPECT_TRUE(sales_file().is_file());
    EXPECT_EQ(notices, (std::vector<Message>{{"Dekrety zostały wygenerowane...", "Plików: 1"}}));
    EXPECT_FALSE((site.scratch() / "plan/DEF_KNT.DBF").exists());
    EXPECT_FALSE((site.scratch() / "rej/REJ_SPR.DBF").exists());

    // The locks are gone and the folders unchanged, so the files that appear now show that the
    // locks alone had held them back.
    def_zof(ctx, books, true, false, false);
    gen_rejzak(ctx, books, 3, 2026);
    EXPECT_TRUE((site.scratch() / "plan/DEF_ADR.DBF").is_file());
    EXPECT_TRUE((site.scratch() / "rej/REJ_ADR.DBF").is_file());
}

TEST_F(LedgerExport, EachRowGoesOutOnceUntilItsMarkIsTakenOff) {
    books.faktury.push_back(sale(1, 123_d, 23_d, {{"A", "001", 1, 100}}));
    // An invoice whose system is "HOX" is not exported but still receives a mark, a fixed date in
    // 1410 instead of today's. That keeps it out of later runs and also out of reach when marks
    // are taken off by the day of export.
    SaleDocument other = sale(2, 10, 0, {});
    other.system = "HOX";
    books.faktury.push_back(other);
    run();
    EXPECT_EQ(books.faktury[0].data_dek, ctx.today());
    EXPECT_EQ(books.faktury[1].data_dek, Date(1410, 7, 15));
    // Replacing the content shows whether a run with nothing to send leaves the existing file
    // alone.
    sales_file().write("earlier");
    run();
    EXPECT_EQ(notices.at(1).text, "Nie było nic nowego do generowania..");
    EXPECT_EQ(sales_file().read(), "earlier");

    // Marks are looked up by the day of the export, not by the invoice's date. `day` is the
    // invoice's date, so nothing is found; today's date finds the mark.
    deks_zof2(ctx, books, day, {.sales = true});
    EXPECT_EQ(notices.at(2).text, "Niczego nie zdjąłem, tego dnia nie generowano dekretów..");
    deks_zof2(ctx, books, ctx.today(), {.sales = true, .purchases = true});
    // One row comes back, not two, because the "HOX" invoice bears a different date.
    EXPECT_EQ(notices.at(3), (Message{"Zdjęto markery wysłania dekretów...", "Ilość przywróconych zdarzeń: 1"}));
    EXPECT_EQ(books.faktury[0].data_zdj, ctx.today());

    // By item number, with the branch code in the revenue account.
    ctx.settings.zof.zof_is = 1, ctx.settings.zof.zof_kod_spr = 5, ctx.settings.zof.zof_kod = "123";
    books.faktury[0].lines.push_back({"A", "002", 1, 0.5_d});
    books.faktury.push_back(sale(3, 1, 0, {}));
    // A mark from an earlier day counts just as well: invoice 3 lies in the range but is left out.
    books.faktury.back().data_dek = Date(2026, 1, 1);
    run();
    const QStringList postings = postings_in(site.scratch() / "fs/FS360314.ZOF");
    // Invoice 1 alone gives all five: client, two items, VAT and a difference. The added line
    // raises the sum to 100.50 + 23 = 123.50 against a gross of 123, so the difference is -0.50.
    ASSERT_EQ(postings.size(), 5);
    EXPECT_TRUE(postings[1].startsWith("MA|700-1230-000001|100.00|A-001      1/26/S-P")) << postings[1];
    EXPECT_TRUE(postings[2].startsWith("MA|700-1230-000002|0.50|")) << postings[2];
    EXPECT_TRUE(balances(postings));
    EXPECT_EQ(notices.at(4).text, "Dekrety zostały wygenerowane... Niektóre pominięto, bo było to już raz zrobione.");
}

TEST_F(LedgerExport, CashDesksPostTheirEntriesAndThePlanListsThePosted) {
    // Puts the desk number, as three digits, into the cash account from position 5: desk 1 gives
    // 100-0010-000000 and desk 2 gives 100-0020-000000. No branch code is needed for it.
    ctx.settings.zof.zof_kod_kas = 5;
    ctx.settings.zof.zof_plkont = (site.scratch() / "plan").native();
    books.dst = {{.kod = 12345, .nazwa = "Hurt", .nazwa_1 = "Hurtownia Łódź", .nip = "123"}};
    books.prac = {{.kod = 7, .nazwa = "Nowak"}};
    // The side given is the cash desk's own, and the other account takes the opposite one. "WN"
    // debits the desk and credits client 5; "MA" credits the desk and debits 145-0000-000000. The
    // entry ending in "T" debits the account of zeros instead of the desk.
    books.opk = {{{}, 1, day, "wpłata", 100, "WN", "", 5, "O", "FV", "1/26/S-P", day, ""},
                 {{}, 2, day, "karta", 50, "WN", "", 0, "", "FV", "2/26/S-P", day, "T"},
                 {{}, 2, day, "wypłata", 20, "MA", "145-0000-000000", 0, "", "", "", {}, ""},
                 {{}, 10, day, "poza kasami", 1, "WN", "", 0, "", "", "", {}, ""}};
    books.opk[1].konto = "131-0000-000000";
    run({.cash = true});
    const QStringList postings = postings_in(site.scratch() / "fk/FK060314.ZOF");
    EXPECT_EQ(
        postings,
        QStringList({"MA|201-0005-000000|100.00|wpłata|01-26.03.14", "WN|100-0010-000000|100.00|wpłata|01-26.03.14",
                     "MA|131-0000-000000|50.00|karta|02-26.03.14", "WN|000-0000-000000|50.00|karta|02-26.03.14",
                     "WN|145-0000-000000|20.00|wypłata|02-26.03.14", "MA|100-0020-000000|20.00|wypłata|02-26.03.14"}));
    // Desk 10 is not exported and its entry stays unmarked, so it is still waiting after the run.
    EXPECT_TRUE(books.opk[3].data_dek.empty());

    // The run wrote this plan itself. Client 5 is in it because its account had to be built;
    // client 6 is not. The supplier and the employee are listed although nothing was posted to
    // them.
    const QString plan = formats::python(
        "from dbfread import DBF\n"
        "for r in DBF(path, lowernames=True): print(r['konto'], r['opis'], r['rodzaj'], sep='|')\n",
        site.scratch() / "plan/DEF_KNT.DBF");
    // The supplier's code is too long for the second segment, so it goes into the third.
    EXPECT_EQ(plan, "201-0005-000000|Żak|R\n202-0000-012345|Hurt|R\n234-0007-000000|Nowak|R\n");
    // With no encoding given, dbfread takes it from the language mark in the file's header, so
    // this checks that the header names the code page.
    EXPECT_EQ(
        formats::python("from dbfread import DBF\nprint(DBF(path).encoding)\n", site.scratch() / "plan/DEF_ADR.DBF"),
        "cp852\n");
}

TEST_F(LedgerExport, PurchasesPostTheirSupplierCostsAndVat) {
    // Class F has a second account for the function of the cost, so its net amount is posted by
    // kind and again by function, with account 490 between the two.
    books.tpk.push_back({"F", "Z", "402-0000-000000", "500-0000-000000", "000-0000-000000"});
    books.dst = {{.kod = 9, .nazwa = "Hurt"}};
    books.prac = {{.kod = 7, .nazwa = "Nowak"}};
    // Every purchase is 1000 net plus 230 VAT, so the expected postings differ only by kind, cost
    // class and the changes made below.
    const auto purchase = [&](int number, int kind, const QString& cost_type) {
        Purchase bought;
        bought.data_kst = day, bought.data = day - 2, bought.num_ewid = number, bought.typ_zak = kind;
        bought.typ_koszt = cost_type, bought.dokument = "F/" + QString::number(number), bought.kontrahent = 9;
        bought.wartosc_zl = 1230, bought.vat[0] = 230, bought.netto[0] = 1000, bought.tresc = "olej";
        return bought;
    };
    // The third number in each call's argument list aside, the rows differ by kind: 4 is never
    // exported, and number 500 is of an exported kind but lies outside the range of numbers asked
    // for.
    books.kst = {purchase(1, 1, "A"),   purchase(2, 1, "F"), purchase(3, 4, "A"),
                 purchase(500, 1, "A"), purchase(4, 5, "A"), purchase(5, 3, "A")};
    // For kind 5 the contractor is an employee: the credit goes to 234-0007-000000, and the cost
    // takes the full 1230 with no VAT posting.
    books.kst[4].kontrahent = 7;
    // An account on the purchase itself replaces that of its cost class. An employee on it means
    // that the debt is moved from the supplier to that employee by two more postings.
    books.kst[5].konto = "403-0000-000000", books.kst[5].pracownik = 7;
    // Separate costs are taken out of the net amount before the main account is debited: 1000 -
    // 100 - 50 = 850.
    books.kst[5].costs = {{"404-0000-000000", 100, "fracht"}, {"405-0000-000000", 50, "cło"}};
    // The last two numbers limit the register numbers to 1 through 100.
    deks_zof(ctx, books, {day, day, 1, 100}, {.purchases = true});

    QStringList postings = postings_in(site.scratch() / "fz/FZ060314.ZOF");
    // Drops the document column, which this test does not compare.
    for (QString& posting : postings) posting = posting.section('|', 0, 3);
    EXPECT_EQ(postings, QStringList({
                            "MA|202-0009-000000|1230.00|1< olej",
                            "WN|401-0000-000000|1000.00|1< olej",
                            "WN|221-0000-000000|230.00|1< olej",
                            "MA|202-0009-000000|1230.00|2< olej",
                            "WN|402-0000-000000|1000.00|2< olej",
                            "MA|490-0000-000000|1000.00|2< olej",
                            "WN|500-0000-000000|1000.00|2< olej",
                            "WN|221-0000-000000|230.00|2< olej",
                            "MA|234-0007-000000|1230.00|4< olej",
                            "WN|401-0000-000000|1230.00|4< olej",
                            "MA|202-0009-000000|1230.00|5< olej",
                            "WN|202-0009-000000|1230.00|Przeks.platnosci",
                            "MA|234-0007-000000|1230.00|Przeks.platnosci",
                            "WN|403-0000-000000|850.00|5< olej",
                            "WN|404-0000-000000|100.00|5+ fracht",
                            "WN|405-0000-000000|50.00|5+ cło",
                            "WN|221-0000-000000|230.00|5< olej",
                        }));
    // Rows that were left out must stay unmarked, so that a later run with other limits can still
    // take number 500.
    EXPECT_TRUE(books.kst[2].data_dek.empty() && books.kst[3].data_dek.empty());
    EXPECT_EQ(books.kst[0].data_dek, ctx.today());
}

// The branch code goes into the cost account at zof_kod_zak; a location "000" takes the second code, a blank one the
// first. With zof_kb the function account is the location and the cost kind's account, and "#nnnnnn#" in the text
// gives its last six characters.
TEST_F(LedgerExport, ACostAccountCarriesTheBranchAndTheFunction) {
    ctx.settings.zof.zof_kod_zak = 5, ctx.settings.zof.zof_kod = "777";
    // The digits of the "R" account differ from segment to segment, which makes it visible in the
    // results which part of it was used.
    books.tpk = {
        {"A", "Z", "401-0000-000000"}, {"F", "Z", "402-0000-000000", "500-0000-000000"}, {"R", "K", "409-4444-555555"}};
    books.dst = {{.kod = 9, .nazwa = "Hurt"}};
    const auto costs = [&](const QString& type, const QString& location, const QString& text) {
        Purchase bought;
        bought.data_kst = day, bought.typ_zak = 1, bought.kontrahent = 9, bought.typ_koszt = type;
        bought.typ_rodz = "R", bought.typ_lok = location, bought.tresc = text;
        bought.wartosc_zl = 1000, bought.netto[0] = 1000;
        // Replaces the whole list with one unmarked purchase, so every call exports afresh and
        // earlier calls have no influence.
        books.kst = {bought};
        deks_zof(ctx, books, {day, day}, {.purchases = true});
        // The first posting is the supplier's credit, the same in every case, and is dropped. No
        // VAT is set, so only cost postings remain.
        QStringList postings = postings_in(site.scratch() / "fz/FZ760314.ZOF").mid(1);
        for (QString& posting : postings) posting = posting.section('|', 0, 1);
        return postings.join(' ');
    };
    EXPECT_EQ(costs("A", "123", "olej"), "WN|401-1230-000000");
    EXPECT_EQ(costs("A", "000", "olej"), "WN|401-0090-000000");
    EXPECT_EQ(costs("A", "", "olej"), "WN|401-7770-000000");
    // With a function account, the branch goes into that account and the account by kind stays as
    // it is.
    EXPECT_EQ(costs("F", "123", "olej"), "WN|402-0000-000000 MA|490-0000-000000 WN|500-1230-000000");
    EXPECT_EQ(costs("F", "123", "#654321#olej"), "WN|402-0000-000000 MA|490-0000-000000 WN|500-1230-654321");
    ctx.settings.zof.zof_kb = 1;
    // The three segments come from three places: 123 is the location, 4444 the middle of the "R"
    // account, and 654321 the number in the text, which takes the place of 555555. The account by
    // kind no longer carries the branch, and class A is now posted by function too.
    EXPECT_EQ(costs("A", "123", "#654321#olej"), "WN|401-0000-000000 MA|490-0000-000000 WN|123-4444-654321");
}

TEST_F(LedgerExport, ContractsOweTheGrossAndMoveEachDeduction) {
    books.prac = {{.kod = 7, .nazwa_1 = "Nowak", .nazwa_2 = "Jan"}};
    // Contract kinds and their cost accounts are paired by index, so both entries must use the
    // same one.
    books.um.um_kkod[1] = "ZL", books.um.um_kkon[1] = "403-0000-000000";
    books.um.deductions = {"225-0000-000001", "229-0000-000001"};
    WorkContract contract;
    contract.status = "L", contract.data_lp = day, contract.numer = 3, contract.kontrahent = 7;
    contract.umowa = "U/1", contract.z_dnia = day - 30, contract.rodzaj_i = "ZL", contract.kod_numer = "001";
    contract.wartosc = 1000, contract.deductions[0] = 120, contract.deductions[1] = 98;
    books.umz = {contract, contract};
    // Kind "XX" has no account in the settings, so its cost goes to an account of zeros that still
    // ends in the contract's code, 001. Without deductions it gives just the two gross postings.
    books.umz[1].rodzaj_i = "XX", books.umz[1].numer = 2, books.umz[1].deductions = {};
    books.umz.push_back(contract);
    // Only the status differs from the first contract, so the status alone keeps this one out.
    books.umz.back().status = "N";

    // Two contracts go out but the result is 1, for the one file written.
    EXPECT_EQ(dekru(ctx, books, day, day, site.scratch()), 1);
    QStringList postings = postings_in(site.scratch() / "UM060314.ZOF");
    // Postings follow the contract number, so 2 comes before 3 although it was added later. For
    // contract 3 the employee is credited with 1000 and debited with 120 and 98, which leaves 782
    // owed. Descriptions are cut at 25 characters, hence "Nowak Ja".
    EXPECT_EQ(postings, QStringList({"WN|000-0000-000001|1000.00|001 - brutto - Nowak Jan|[00002]U/1",
                                     "MA|234-0007-000000|1000.00|001 - brutto - Nowak Jan|[00002]U/1",
                                     "WN|403-0000-000001|1000.00|001 - brutto - Nowak Jan|[00003]U/1",
                                     "MA|234-0007-000000|1000.00|001 - brutto - Nowak Jan|[00003]U/1",
                                     "MA|225-0000-000001|120.00|001 - podatek - Nowak Jan|[00003]U/1",
                                     "WN|234-0007-000000|120.00|001 - podatek - Nowak Jan|[00003]U/1",
                                     "MA|229-0000-000001|98.00|001 - ub.emer. - Nowak Ja|[00003]U/1",
                                     "WN|234-0007-000000|98.00|001 - ub.emer. - Nowak Ja|[00003]U/1"}));
    EXPECT_TRUE(balances(postings));
    EXPECT_TRUE(books.umz[2].data_dek.empty());
    // Both contracts are marked by now, so a second call has nothing to write.
    EXPECT_EQ(dekru(ctx, books, day, day, site.scratch()), 0);
    deks_zof2(ctx, books, ctx.today(), {.contracts = true});
    // The contract that was never exported is not counted. This is the first notice of the test:
    // dekru itself shows none.
    EXPECT_EQ(notices.at(0).title, "Ilość przywróconych zdarzeń: 2");
}

TEST_F(LedgerExport, TheMonthsVatRegistersAndThePlanOnDemand) {
    // The trailing blank is deliberate input: the folder is used, and named in the notice, without
    // it.
    ctx.settings.zof.zof_rejzak = "c:\\rej ";
    books.dst = {{.kod = 9, .nazwa = "Hurt", .nazwa_1 = "Hurtownia Łódź"}};
    // Kinds 1 and 2 go into registers 1 and 2, each with its own numbering, so the second purchase
    // of kind 1 gets position 2. Kinds 4 and 5 enter no register. Kind 2 has contractor 8, who is
    // not among the suppliers.
    for (const int kind : {1, 2, 1, 4, 5}) {
        Purchase bought;
        bought.typ_zak = kind, bought.miesiac = 3, bought.rok = 2026, bought.kontrahent = kind == 2 ? 8 : 9;
        bought.num_ewid = kind * 10, bought.tresc = "olej", bought.wartosc_zl = 123, bought.netto[0] = 100;
        bought.vat[0] = 23, bought.netto[9] = 1;
        books.kst.push_back(bought);
    }
    books.faktury.push_back(sale(1, 1234_d, 230_d, {}));
    // Having been exported does not keep an invoice out of the month's register. Sales and
    // purchases order their net amounts differently: index 9 is the 22 column for a sale but the
    // exempt one (netto_zw) for a purchase.
    books.faktury.back().data_dek = day, books.faktury.back().netto[9] = 1000;
    books.faktury.push_back(sale(2, 1, 0, {}));
    // Dated in April, so the register for March must leave it out.
    books.faktury.back().data = Date(2026, 4, 1);
    gen_rejzak(ctx, books, 3, 2026);
    EXPECT_EQ(notices.at(0).text, "Pliki zostały zapisane w katalogu: c:\\rej");

    const auto read = [&](const QString& file, const QString& fields) {
        return formats::python(
            "from dbfread import DBF\n"
            "for r in DBF(path, lowernames=True): print(" +
                fields + ", sep='|')\n",
            ctx.path("c:\\rej") / file);
    };
    EXPECT_EQ(
        read("REJ_ZAK.DBF", "r['rejestr'], r['pozycja'], r['przedmiot'], r['netto_22'], r['netto_zw'], r['vat_22']"),
        "1|1|[10] olej|100.0|1.0|23.0\n2|1|[20] olej|100.0|1.0|23.0\n1|2|[10] olej|100.0|1.0|23.0\n");
    EXPECT_EQ(read("REJ_SPR.DBF", "r['rejestr'], r['pozycja'], r['dokument'], r['netto_22'], r['vat_22'], r['brutto']"),
              "11|1|    1/26/S-P|1000.0|230.0|1234.0\n");
    // There is one address row per register entry, not per contractor, so supplier 9 appears
    // twice. The unknown contractor 8 still gets an account from its code, with an empty name.
    EXPECT_EQ(read("REJ_ADR.DBF", "r['konto'], r['nazwa_1'], r['rejestr'], r['pozycja']"),
              "202-0009-000000|Hurtownia Łódź|1|1\n202-0008-000000||2|1\n202-0009-000000|Hurtownia Łódź|1|2\n"
              "201-0005-000000|Anna Żak|11|1\n");

    ctx.settings.zof.zof_plkont = (site.scratch() / "plan").native();
    // With only the second flag set, the supplier's account is all that reaches the plan; clients
    // 5 and 6 stay out.
    def_zof(ctx, books, false, true, false);
    EXPECT_EQ(notices.at(1), (Message{"Zrobiłem... :)", "Udało się!!!"}));
    EXPECT_EQ(formats::python(
                  "from dbfread import DBF\nfor r in DBF(path): print(r['KONTO'] if 'KONTO' in r else r['konto'])\n",
                  site.scratch() / "plan/DEF_KNT.DBF"),
              "202-0009-000000\n");
}

// A large site's year end: a six-digit invoice number, seven-digit amounts at every rate, read back as the accounting
// program reads the registers. The number is right-aligned in five places but kept whole when longer, where five
// places would turn it into stars (lost data, an obvious fault).
TEST_F(LedgerExport, TheRegistersHoldALargeSitesYearEnd) {
    ctx.settings.zof.zof_rejzak = (site.scratch() / "rej").native();
    const Date last{2026, 12, 31};
    // The VAT of 0 is only a placeholder: the loop below fills the amounts for each rate.
    SaleDocument sold = sale(100000, 9876543.21_d, 0, {});
    sold.data = last, sold.datas = last - 1, sold.dnia = last, sold.data_rej = last, sold.sprzedawca = "ADM1";
    // Each amount contains its own index, so an exchanged pair of columns would show in the
    // result. Index 3, for example, becomes 1000003.01 and must come out as netto_2.
    for (int at = 0; at < 10; ++at) sold.netto[at] = Decimal(1000000 + at) + 0.01_d;
    for (int at = 0; at < 7; ++at) sold.vat[at] = Decimal(2000000 + at) + 0.02_d;
    books.faktury.push_back(sold);
    Purchase bought;
    // No supplier 999999 is in the books, and the entry must reach the register all the same.
    bought.typ_zak = 3, bought.miesiac = 12, bought.rok = 2026, bought.kontrahent = 999999, bought.num_ewid = 100000;
    bought.dokument = "FV/2026/12/100000", bought.tresc = "olej", bought.wartosc_zl = 9999999.99_d;
    bought.data = last, bought.z_dnia = last - 2, bought.dnia = last;
    // Purchases have one net and one VAT amount more than sales, for the columns of rate 5.
    for (int at = 0; at < 11; ++at) bought.netto[at] = Decimal(3000000 + at) + 0.03_d;
    for (int at = 0; at < 8; ++at) bought.vat[at] = Decimal(4000000 + at) + 0.04_d;
    books.kst.push_back(bought);
    gen_rejzak(ctx, books, 12, 2026);

    // Prints one "name=value" per field in the order of the file, so the comparisons also fix the
    // order of the columns. Amounts are formatted to two places, and time_rej is left out.
    const auto read = [&](const QString& file) {
        return formats::python(
                   "from dbfread import DBF\n"
                   "for r in DBF(path, lowernames=True):\n"
                   "    for k, v in r.items():\n"
                   "        if k.startswith(('netto', 'vat', 'brutto')): v = '%.2f' % v\n"
                   "        if k != 'time_rej': print(k, v, sep='=')\n",
                   site.scratch() / "rej" / file)
            .split('\n', Qt::SkipEmptyParts);
    };
    // Net amounts run from the untaxed columns up to rate 22, while VAT amounts run the other way:
    // vat[0] is vat_22 and vat[6] is vat_2.
    EXPECT_EQ(read("REJ_SPR.DBF"), QStringList({"rejestr=11",
                                                "pozycja=1",
                                                "data_sp=2026-12-30",
                                                "data=2026-12-31",
                                                "dokument=100000/26/S-P",
                                                "kontrahent=5",
                                                "brutto=9876543.21",
                                                "netto_np=1000000.01",
                                                "netto_zw=1000001.01",
                                                "netto_0=1000002.01",
                                                "netto_2=1000003.01",
                                                "netto_3=1000004.01",
                                                "netto_4=1000005.01",
                                                "netto_7=1000006.01",
                                                "netto_12=1000007.01",
                                                "netto_17=1000008.01",
                                                "netto_22=1000009.01",
                                                "vat_2=2000006.02",
                                                "vat_3=2000005.02",
                                                "vat_4=2000004.02",
                                                "vat_7=2000003.02",
                                                "vat_12=2000002.02",
                                                "vat_17=2000001.02",
                                                "vat_22=2000000.02",
                                                "miesiac=12",
                                                "rok=2026",
                                                "data_rej=2026-12-31",
                                                "user=ADM1",
                                                "data_zapl=2026-12-31"}));
    // Both arrays of a purchase start at rate 22 and run downwards, so netto[10] ends in netto_np
    // and vat[7] in vat_2. The invoice above has its net amounts the other way round.
    EXPECT_EQ(read("REJ_ZAK.DBF"), QStringList({"rejestr=3",
                                                "pozycja=1",
                                                "data_wp=2026-12-31",
                                                "data=2026-12-29",
                                                "dokument=FV/2026/12/100000",
                                                "kontrahent=999999",
                                                "brutto=9999999.99",
                                                "netto_np=3000010.03",
                                                "netto_zw=3000009.03",
                                                "netto_0=3000008.03",
                                                "netto_2=3000007.03",
                                                "netto_3=3000006.03",
                                                "netto_4=3000005.03",
                                                "netto_5=3000004.03",
                                                "netto_7=3000003.03",
                                                "netto_12=3000002.03",
                                                "netto_17=3000001.03",
                                                "netto_22=3000000.03",
                                                "vat_2=4000007.04",
                                                "vat_3=4000006.04",
                                                "vat_4=4000005.04",
                                                "vat_5=4000004.04",
                                                "vat_7=4000003.04",
                                                "vat_12=4000002.04",
                                                "vat_17=4000001.04",
                                                "vat_22=4000000.04",
                                                "przedmiot=[100000] olej",
                                                "miesiac=12",
                                                "rok=2026",
                                                "data_rej=None",
                                                "user=",
                                                "data_zapl=2026-12-31"}));

    // The entries name it whole in their description; their number column is 12 wide in the accounting program.
    deks_zof(ctx, books, {last, last}, {.sales = true});
    EXPECT_EQ(postings_in(site.scratch() / "fs/FS061231.ZOF").value(0),
              "WN|201-0005-000000|9876543.21|FV100000/26/S-P 26.12.31|100000/26/S-");
}

// A large site's year-end correction of a hundred lines, one of them priced at a foreign rate, and a cash refund:
// seven-digit negative amounts go out whole, on the sides of the positive ones, in the files of the year's last day.
TEST_F(LedgerExport, NegativeSevenDigitEntriesAtTheYearsEnd) {
    const Date last{2026, 12, 31};
    // Quantity -1 at 100000 in 99 lines makes -9900000.00.
    std::vector<SaleLine> lines(99, SaleLine{"A", "", -1, 100000});
    // -25000 x 4.3215 = -108037.50. Rounding the price to 4.32 first would give -108000.00, so the
    // price must keep its four places until the line is multiplied out.
    lines.push_back({"A", "", -25000, 4.3215_d});
    // The revenue of -10008037.50 and the VAT of -2291962.49 add up to exactly the gross of
    // -12299999.99, so no difference line is expected.
    SaleDocument sold = sale(99999, -12299999.99_d, -2291962.49_d, lines);
    // Kind "K" changes the prefix of the description from FV to FR.
    sold.data = last, sold.rodzaj = "K", sold.opis = "KOR";
    books.faktury.push_back(sold);
    // zof_kod_kas is not set here, so the cash account stays 100-0000-000000 and desk 9 shows only
    // in the document number. The text is longer than 25 characters and is cut after "ZA".
    books.opk = {{{},
                  9,
                  last,
                  "ZWROT ZALICZKI ŁĄCZNIE ZA GRUDZIEŃ",
                  -1234567.89_d,
                  "WN",
                  "",
                  5,
                  "O",
                  "FV",
                  "99999/26/KOR",
                  last,
                  ""}};
    deks_zof(ctx, books, {last, last}, {.sales = true, .cash = true});
    const QString self = "|99999/26/KOR";
    EXPECT_EQ(postings_in(site.scratch() / "fs/FS061231.ZOF"),
              QStringList({"WN|201-0005-000000|-12299999.99|FR99999/26/KOR 26.12.31" + self,
                           "MA|700-0000-000001|-10008037.50|FR99999/26/KOR" + self,
                           "MA|222-0000-000000|-2291962.49|FR99999/26/KOR" + self}));
    EXPECT_EQ(postings_in(site.scratch() / "fk/FK061231.ZOF"),
              QStringList({"MA|201-0005-000000|-1234567.89|ZWROT ZALICZKI ŁĄCZNIE ZA|09-26.12.31",
                           "WN|100-0000-000000|-1234567.89|ZWROT ZALICZKI ŁĄCZNIE ZA|09-26.12.31"}));
}

}  // namespace
}  // namespace vuk::exchange
