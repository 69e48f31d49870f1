/*
 * Runs the exchange with branch programs end to end on small DBF tables written into scratch
 * folders. The tests cover three routes: synchro and get_vuk gather branch documents into an
 * InvoicingRegister, syn_online passes single client records out and in through shared tables, and
 * the imp_ktr form copies clients or suppliers by code. Folders and the sync mode come from
 * ctx.settings.stp, which a test fills before the call. Most checks repeat a run on the same
 * target, because what was already taken must not be added again.
 */
#include "exchange/rules/branch_sync.h"

#include <chrono>

#include "kit/site/screen_test.h"
#include "lib/parties.h"
#include "platform/formats/dbase.h"
#include "platform/formats/samples.h"
#include "schema/jaq/dostawcy.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/vuk/dostawcy.h"
#include "screens/exchange.h"

namespace vuk::exchange {
namespace {

using formats::Column;

class BranchSync : public test::ScreenTest {
protected:
    /// A branch program's sales documents; the first is of a one-off buyer.
    void write_documents(const Path& folder, bool service) {
        // The rows below are positional, so a column added or moved here needs the same change in
        // push_back. The two 22 columns hold 60 and 40, which the test later expects as one
        // netto_22 of 100.
        formats::Table documents{
            {Column::number("num_ewid", 6), Column::number("magazyn", 3), Column::number("odbiorca", 6),
             Column::number("nabywca", 6), Column::number("wartosc", 12, 2), Column::number("vat", 12, 2),
             Column::date("data"), Column::date("data_rej"), Column::text("godzina", 8), Column::number("faktura", 5),
             Column::number("rok", 2), Column::text("opis", 3), Column::text("uwagi_1", 60),
             Column::number("pozycja", 6), Column::number("wart_r_22", 12, 2), Column::number("wart_m_22", 12, 2)}};
        // The days lie after, on and before the first import day of 28 February 2026, so two of
        // the three documents qualify. Buyer 9999 marks the one-off buyer; 5 is a client in the
        // register.
        for (const auto& [number, buyer, day] :
             {std::tuple{1, 9999, Date(2026, 3, 1)}, {2, 5, Date(2026, 2, 28)}, {3, 5, Date(2026, 2, 27)}}) {
            // Service documents get numbers 11 to 13 against 1 to 3 for sales, while faktura stays
            // the same in both tables.
            documents.rows.push_back({number + (service ? 10 : 0), 1, buyer, buyer, 123, 23, day, day, "10:00:00",
                                      number, 26, "S-P", "uwaga", 7, 60, 40});
        }
        formats::write_dbase(folder / "FAKTURY.DBF", documents);
        if (service) {
            // A service buyer is looked up by pozycja. All three documents carry 7, yet only the
            // one with buyer 9999 may bring an address.
            formats::write_dbase(folder / "MAIN.DBF",
                                 {{Column::number("pozycja", 6), Column::text("nazwisko", 30), Column::text("imie", 30),
                                   Column::text("miasto", 40), Column::text("adres", 40), Column::text("nip", 14)},
                                  {{7, "Żak", "Anna", "Łódź", "Długa 1", ""}}},
                                 CodePage::Cp852);
        } else {
            // A sales buyer is looked up by warehouse and document number, here 1 and 1. The
            // address has its own date, 5 January, which differs from the document's 1 March.
            formats::write_dbase(folder / "ADRESY.DBF",
                                 {{Column::number("magazyn", 3), Column::number("num_ewid", 6), Column::date("data"),
                                   Column::text("nazwa_1", 60), Column::text("nazwa_2", 60),
                                   Column::text("nazwa_3", 60), Column::text("nazwa_4", 60), Column::text("nip", 14)},
                                  {{1, 1, Date(2026, 1, 5), "Gość", "", "90-001 Łódź", "", "123"}}},
                                 CodePage::Cp852);
        }
    }
};

TEST_F(BranchSync, PullsEachBranchDocumentOnceFromTheFirstDayOn) {
    // A reference, so changes made through stp during the test are what synchro reads from ctx.
    StpSettings& stp = ctx.settings.stp;
    stp.stp_data_imp = Date(2026, 2, 28);
    stp.stp_hox[1] = (site.scratch() / "hox").make_folder().native();
    // Slot 2 of the service folders comes back as the code "002" in the pulled documents.
    stp.stp_vuk[2] = (site.scratch() / "vuk").make_folder().native();
    write_documents(ctx.path(stp.stp_hox[1]), false);
    write_documents(ctx.path(stp.stp_vuk[2]), true);
    stp.stp_se_odb = (site.scratch() / "eksport").make_folder().native();
    add<Odbiorcy>([](auto& client) { client.kod = 5, client.nazwa = "Auto"; });

    InvoicingRegister target;
    QStringList shown;
    // With stp_syn still at its default, synchro must do nothing, not even report progress.
    synchro(ctx, target, [&](const QString& text, auto) { shown << text; });
    EXPECT_TRUE(shown.isEmpty());
    // The target is kept between rounds, so the counts are running totals. Mode 3 pulls for an
    // administrator only, two documents from each branch, and mode 1 then runs for an ordinary
    // user and finds nothing new, so 4 stays 4.
    for (const auto& [mode, administrator, pulled] :
         {std::tuple{2, true, 0}, {3, false, 0}, {3, true, 4}, {1, false, 4}}) {
        stp.stp_syn = mode;
        set_rights(administrator ? "A" : "S");
        synchro(ctx, target);
        EXPECT_EQ(target.fakt.size(), pulled) << mode;
    }
    ASSERT_EQ(target.adr.size(), 2u);
    EXPECT_EQ(target.adr[0].nazwa[0] + "|" + target.adr[0].nazwa[2] + "|" + target.adr[0].nip, "Gość|90-001 Łódź|123");
    EXPECT_EQ(target.adr[1].nazwa[0] + "|" + target.adr[1].nazwa[2], "Żak|Łódź");
    // Sales documents come first, so index 2 is the first service document, number 11. Its time
    // joins data_rej with godzina: 1 March at 10:00.
    const BranchDocument& service = target.fakt[2];
    EXPECT_EQ(service.system + service.kod_sys + service.uwaga[0], "VUK002uwaga");
    EXPECT_EQ(service.netto_22, 100);
    EXPECT_EQ(service.netto_np, 100);
    EXPECT_EQ(service.time_rej, DateTime(Date(2026, 3, 1), 10));
    EXPECT_EQ(target.fakt[1].platnik, 5);
    // Read back from the stored settings, because a stamp kept only in memory would be lost for
    // the next start.
    EXPECT_FALSE(ctx.reread_settings(&Settings::stp).stp_last_syn.empty());
    synchro(ctx, target, [&](const QString& text, auto) { shown << text; });
    // One message in total: the call before the loop added none to this list, and the calls inside
    // it passed no progress function.
    EXPECT_EQ(shown, QStringList{"C Z E K A J . . . trwa synchronizacja danych"});
    EXPECT_TRUE(notices.empty());
    // Repeated runs still leave one row, unlike QIV_ODB.DBF in the next test, which grows with
    // each call.
    EXPECT_EQ(formats::read_dbase(ctx.path(stp.stp_se_odb) / "ODBIORCY.DBF").rows.size(), 1u);
    // The import steps that the other programs call take nothing in.
    syn_imp(ctx);
    syn_imp2(ctx);
    EXPECT_EQ(ctx.table<Odbiorcy>().count(), 1);
}

TEST_F(BranchSync, SingleRecordsGoOutAppendedAndComeInOnce) {
    StpSettings& stp = ctx.settings.stp;
    stp.stp_se_odb = (site.scratch() / "out").make_folder().native();
    stp.stp_si_odb = (site.scratch() / "in").make_folder().native();
    // Client 5 has no system and must stay out of the exported table; only client 6, marked VUK,
    // is sent.
    add<Odbiorcy>([](auto& client) { client.kod = 5, client.nazwa = "Auto"; });
    add<Odbiorcy>([](auto& client) { client.kod = 6, client.nazwa = "Łódź", client.system = "VUK"; });
    syn_online(ctx, "E", "O");
    syn_online(ctx, "E", "O");
    const Path out = ctx.path(stp.stp_se_odb) / "QIV_ODB.DBF";
    // The table is read with Python's dbfread, so the check doesn't depend on the project's own
    // DBF reader.
    const QString rows =
        "from dbfread import DBF\nt = DBF(path, lowernames=True)\nprint(t.encoding)\n"
        "for r in t: print(r['kod'], r['nazwa'], r['system'], sep='|')\n";
    EXPECT_EQ(formats::python(rows, out), "cp852\n6|Łódź|VUK\n6|Łódź|VUK\n");

    // A peer's table of another shape, with a record that it deleted: its bytes stay as they are, the records follow.
    formats::write_dbase(out,
                         {{Column::text("nazwa", 20), Column::number("kod", 6), Column::text("system", 3)},
                          {{"Peer", 1, "HOX"}, {"Skasowany", 2, "HOX"}}},
                         CodePage::Cp852);
    QByteArray peers = out.read();
    // Byte 1 of a DBF header is the year of the last update.
    peers[1] = 99;
    // A record here takes 30 bytes: the deletion flag plus 20, 6 and 3. Stepping back over the end
    // mark and one record lands on the last record's flag, where '*' means deleted.
    peers[peers.size() - 1 - 30] = '*';
    out.write(peers);
    syn_online(ctx, "E", "O");
    syn_online(ctx, "E", "O");
    const QByteArray now = out.read();
    // The first 8 bytes hold the version, update date and record count, and the last byte is the
    // end mark. Appending may change those; everything between them must stay identical.
    EXPECT_EQ(now.mid(8, peers.size() - 9), peers.mid(8, peers.size() - 9));
    // The count includes the deleted record, 2 + 2 = 4, while dbfread skips it and prints three
    // lines. The values must also land in the peer's column order, with nazwa before kod.
    EXPECT_EQ(formats::DbaseReader(out).record_count(), 4);
    EXPECT_EQ(formats::python(rows, out), "cp852\n1|Peer|HOX\n6|Łódź|VUK\n6|Łódź|VUK\n");

    const Path in = ctx.path(stp.stp_si_odb) / "HOX_ODB.DBF";
    formats::write_dbase(in,
                         {{Column::number("kod", 6), Column::text("nazwa", 40), Column::text("system", 3)},
                          {{6, "Inny", "HOX"}, {7, "Żuraw", "HOX"}}},
                         CodePage::Cp852);
    syn_online(ctx, "I", "O");
    EXPECT_FALSE(in.exists());
    // Code 6 is already taken, so the incoming "Inny" is dropped and the client's own name stays;
    // code 7 is new and is added with its system.
    EXPECT_EQ(find_client(ctx, 6)->nazwa, "Łódź");
    EXPECT_EQ(find_client(ctx, 7)->nazwa + find_client(ctx, 7)->system, "ŻurawHOX");
    EXPECT_TRUE(ctx.path(stp.stp_si_odb).files().empty());
}

// A branch's year of documents, each of a one-off buyer, is pulled in moments, and a second run adds none of them.
TEST_F(BranchSync, PullsALargeBranchQuickly) {
    const Path folder = (site.scratch() / "vuk").make_folder();
    // Columns such as magazyn, vat and uwagi_1 are absent here, so get_vuk has to cope with a
    // table that lacks them.
    formats::Table documents{{Column::number("num_ewid", 6), Column::number("odbiorca", 6),
                              Column::number("nabywca", 6), Column::number("wartosc", 12, 2), Column::date("data"),
                              Column::date("data_rej"), Column::text("godzina", 8), Column::number("pozycja", 6)}};
    formats::Table cards{{Column::number("pozycja", 6), Column::text("nazwisko", 30)}};
    const int count = 20'000;
    for (int number = 1; number <= count; ++number) {
        documents.rows.push_back(
            {number, 9999, 9999, 9'999'999.99_d, Date(2026, 12, 31), Date(2026, 12, 31), "23:59:59", number});
        // The cards run backwards, from 20000 down to 1, so a card can't be found by its row
        // number. Scanning them afresh for each document would cost about 200 million comparisons
        // a run.
        cards.rows.push_back({count + 1 - number, "Żółw " + QString::number(count + 1 - number)});
    }
    formats::write_dbase(folder / "FAKTURY.DBF", documents);
    formats::write_dbase(folder / "MAIN.DBF", cards, CodePage::Cp852);
    InvoicingRegister target;
    const auto started = std::chrono::steady_clock::now();
    get_vuk(ctx, target, folder.native(), "W", "001");
    get_vuk(ctx, target, folder.native(), "W", "001");
    // The limit covers both runs, so the check for documents already pulled has to be fast as
    // well.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
    ASSERT_EQ(target.fakt.size(), size_t(count));
    ASSERT_EQ(target.adr.size(), size_t(count));
    // The last document has pozycja 20000, whose card is the first in the table.
    EXPECT_EQ(target.adr.back().nazwa[0], "Żółw 20000");
}

// A table that cannot be read (its writer may not have finished it) is put back for the next run, and says so.
TEST_F(BranchSync, AnImportTableThatCannotBeReadStaysForTheNextRun) {
    StpSettings& stp = ctx.settings.stp;
    stp.stp_si_odb = (site.scratch() / "in").make_folder().native();
    const Path in = ctx.path(stp.stp_si_odb) / "HOX_ODB.DBF";
    formats::write_dbase(in, {{Column::number("kod", 6), Column::text("nazwa", 40)}, {{7, "Żuraw"}}}, CodePage::Cp852);
    const QByteArray whole = in.read();
    // The only record takes 47 bytes, 1 + 6 + 40, followed by the end mark. Cutting 30 bytes
    // leaves a header that announces a record of which 18 bytes are there.
    in.write(whole.left(whole.size() - 30));
    EXPECT_THROW(syn_online(ctx, "I", "O"), Failure);
    // The file must be back under its own name with nothing beside it, or the next run would not
    // find it.
    EXPECT_EQ(ctx.path(stp.stp_si_odb).files(), std::vector{in});
    in.write(whole);
    syn_online(ctx, "I", "O");
    EXPECT_EQ(find_client(ctx, 7).value().nazwa, "Żuraw");
    EXPECT_TRUE(ctx.path(stp.stp_si_odb).files().empty());
}

TEST_F(BranchSync, TheImportFormAddsOnlyTheCodesThatAreMissing) {
    add<Odbiorcy>([](auto& client) { client.kod = 1, client.nazwa = "Stary"; });
    const Path hox = (site.scratch() / "hox").make_folder();
    formats::write_dbase(
        hox / "odbiorcy.dbf",
        {{Column::number("kod", 6), Column::text("nazwa", 40), Column::text("nazwa_1", 60), Column::text("nip", 14)},
         {{1, "Nowy?", "", ""}, {2, "Łódź", "Łódzka Sp.", "123-45-67-890"}}},
        CodePage::Cp852);
    std::vector<Message> said;
    // P is refused, the first O adds code 2, and the second O finds both codes present. After the
    // refusal the form is still open, so the test closes it with Esc.
    for (const QString kind : {"P", "O", "O"}) {
        user.start([&] { screens::imp_ktr(ctx, kind); });
        EXPECT_EQ(user.text("opc_system"), "JAQ");
        EXPECT_FALSE(user.usable("opc_wersja"));
        user.choose("opc_system", "HOX");
        EXPECT_EQ(user.text("opc_wersja"), "DOS");
        // The folder answer is queued before the click, since the folder dialog takes it while
        // bt_folder is being handled.
        desktop.choices.push_back(hox);
        user.click("bt_folder");
        if (kind == "O") user.photograph();
        user.click("bt_import");
        said.push_back(user.message());
        if (kind == "P") user.press("Esc");
    }
    EXPECT_EQ(said.at(0).title, "Operacja niedostępna");
    EXPECT_EQ(said.at(1).text + said.at(1).title, "Dane zostały pobrane...Nowych rekordów:    1");
    EXPECT_EQ(said.at(2).text + said.at(2).title, "Dane nie zostały pobrane...Nic nowego nie było do pobrania");
    // The table's "Nowy?" has code 1 too; an import adds clients but doesn't overwrite them.
    EXPECT_EQ(find_client(ctx, 1)->nazwa, "Stary");

    // From the vehicle-sales program: a person's lines are surname, first name, postcode with town, and address.
    add<jaq::Odbiorcy>([](auto& client) {
        client.kod = 3, client.nazwa = "Nowak J.", client.nazwisko = "Nowak", client.imie = "Jan";
        client.kod_poczt = "90-001", client.miasto = "Łódź", client.adres = "Długa 1";
    });
    user.start([&] { screens::imp_ktr(ctx, "O"); });
    user.fill("pole_folder", ctx.jaq()->file().parent().native());
    user.click("bt_import");
    EXPECT_EQ(user.message().title, "Nowych rekordów:    1");
    const Odbiorcy person = find_client(ctx, 3).value();
    EXPECT_EQ(QStringList({person.nazwa, person.nazwa_1, person.nazwa_2, person.nazwa_3, person.nazwa_4}),
              QStringList({"Nowak J.", "Nowak", "Jan", "90-001 Łódź", "Długa 1"}));
    // The tax number loses its hyphens on the way in: 123-45-67-890 becomes 1234567890.
    EXPECT_EQ(find_client(ctx, 2)->nazwa_1 + find_client(ctx, 2)->nip_0, "Łódzka Sp.1234567890");

    // Its suppliers keep their two name lines.
    add<jaq::Dostawcy>([](auto& supplier) {
        supplier.kod = 8, supplier.nazwa = "AUTOCZĘŚCI", supplier.nazwa_1 = "Autoczęści", supplier.nazwa_2 = "Sp. j.";
        supplier.kod_poczt = "00-950", supplier.miasto = "Warszawa", supplier.adres = "Krótka 2";
        supplier.nip = "525-000-11-22";
    });
    user.start([&] { screens::imp_ktr(ctx, "D"); });
    user.fill("pole_folder", ctx.jaq()->file().parent().native());
    user.click("bt_import");
    EXPECT_EQ(user.message().title, "Nowych rekordów:    1");
    const auto supplier = find_supplier(ctx, 8).value();
    EXPECT_EQ(QStringList({supplier.nazwa_1, supplier.nazwa_2, supplier.nazwa_3, supplier.nazwa_4, supplier.nip_0}),
              QStringList({"Autoczęści", "Sp. j.", "00-950 Warszawa", "Krótka 2", "5250001122"}));
}

}  // namespace
}  // namespace vuk::exchange
