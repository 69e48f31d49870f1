#include "kit/site/screen_test.h"
#include "lib/maintenance/old_version.h"
#include "lib/maintenance/old_version_conversion.h"
#include "platform/db/maintenance.h"
#include "platform/ui/ending.h"
#include "schema/hox/odbiorcy.h"
#include "schema/vuk/day_inf.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/main.h"
#include "schema/vuk/obroty.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/rez_skas.h"
#include "schema/vuk/zlecenia.h"
#include "schema/vuk/zm_blok.h"
#include "shell/maintenance/check_sys.h"
#include "shell/old_files.h"

namespace vuk::test {
namespace {

using namespace maintenance;
using testing::ElementsAre;

class OldVersion : public ScreenTest {
protected:
    OldVersion() {
        ui::begin_program();
        write("FAKTURY", "pozycja odbiorca uwagi_1 uwagi_3", {{0, 2, "żółć", "gęś"}, {0, 9999, "", ""}});
        write("KODY", "kod nazwisko pasword", {{"JAN", "Małek 1", "TAJNE"}});
    }

    void write(const QString& table, const QString& fields, const std::vector<formats::Record>& records,
               CodePage page = CodePage::Cp852) const {
        write_old_table(old / (table + ".DBF"), fields, records, page);
    }
    void write_vehicles() const {
        write("MAIN", "pozycja nr_rej_pl nazwisko kod_poczt miasto nip",
              {{1, "WA 1", "Żak", "90-001", "Łódź", "111-222-33-44"},
               {2, "WA 2", "Żak", "", "", "111 2223344"},
               {3, "WA 3", "Kot", "", "Kęty", ""},
               {4, "WA 4", "Kot", "", "Kęty", ""}});
        write("ZLECENIA", "pozycja nr_rej_pl nabywca stan_1 stan_3",
              {{3, "", 5, " rysa", "błotnik"}, {77, "X", 5, "", ""}});
    }
    void open_dialog() {
        user.start([&] { shell::check_sys(ctx, shell::Tool::OldVersionImport); });
        user.enter("pole_ident", general_password);
    }

    const Path old = site.scratch();
};

TEST_F(OldVersion, ConvertsLettersMemosAndDocuments) {
    write_vehicles();
    write("ZM_BLOK", "pasword", {{"TAJNE"}});
    write("REZ_SKAS", "user password", {{"JAN", "TAJNE"}});
    import_old_version(ctx, {old});

    const Kody account = ctx.table<Kody>().require();
    EXPECT_EQ(account.nazwisko, "Małek 1");
    // The old version kept the users' passwords in the clear, and so the password fields of the blocks' overrides and
    // of the deleted reservations: carried over as they stand they would be secrets stored in the clear, and a digest
    // does not fit their twelve characters, so they are blanked like the users' own.
    EXPECT_EQ(account.pasword + ctx.table<ZmBlok>().require().pasword + ctx.table<RezSkas>().require().password, "");
    const auto orders = ctx.table<Zlecenia>().all();
    EXPECT_EQ(orders.at(0).stan_opis, "rysa\r\rbłotnik");
    EXPECT_EQ(orders.at(0).nr_rej_pl + "|" + orders.at(1).nr_rej_pl, "WA 3|");
    // A day whose old lines are all blank keeps no note; one line of text makes one.
    write("DAY_INF", "info_01 info_02 info_03", {{"  ", "", " "}, {"", " Dostawa opon", ""}});
    import_old_version(ctx, {old});
    const auto notes = ctx.table<DayInf>().all();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.at(0).info.trimmed(), "Dostawa opon");

    const auto documents = ctx.table<Faktury>().all();
    EXPECT_EQ(std::tuple(documents.at(0).uwagi, documents.at(0).zal_opis, documents.at(0).win_vuk),
              std::tuple("żółć\r\rgęś", "gęś", "N"));
    EXPECT_EQ(std::pair(documents.at(0).pozycja, documents.at(1).pozycja), std::pair(2, 0));
    EXPECT_FALSE(ctx.table<Odbiorcy>().exists());

    write("KODY", "nazwisko", {{"ąćęłńóśźżĄĆĘŁŃÓŚŻŹ"}}, CodePage::Mazovia);
    import_old_version(ctx, {old, OldLetters::Mazovia});
    EXPECT_EQ(ctx.table<Kody>().require().nazwisko, "ąćęłńóśźżĄĆĘŁŃÓŚŻŹ");

    import_old_version(ctx, {old, OldLetters::None, true});
    EXPECT_EQ(ctx.table<Faktury>().require().uwagi, "");
    // Converting nothing still leaves the blank day without a note: the day-note table holds a row exactly when a
    // day has a note, and where the import's steps and that table's own rule differ, the table's rule holds.
    ASSERT_EQ(ctx.table<DayInf>().count(), 1);
    EXPECT_EQ(ctx.table<DayInf>().require().info_02.trimmed(), "Dostawa opon");
    EXPECT_EQ(ctx.table<Main>().require().wlasciciel, 0);
}

TEST_F(OldVersion, TakesTheDocumentsNoteBeforeJoiningTheirRemarks) {
    // What the first document holds when each of the two notices comes up.
    std::map<QString, QString> seen;
    const auto note = [&](const QString& text) {
        if (!text.startsWith("FAKTURY - konwersja pól")) return;
        const Faktury document = ctx.table<Faktury>().require();
        seen[text] = document.zal_opis + "|" + document.uwagi;
    };
    import_old_version(ctx, {old}, {.notice = note});
    EXPECT_THAT(seen, ElementsAre(std::pair("FAKTURY - konwersja pól  1 - czekaj...", "|"),
                                  std::pair("FAKTURY - konwersja pól  2 - czekaj...", "gęś|")));
    EXPECT_EQ(ctx.table<Faktury>().require().uwagi, "żółć\r\rgęś");
}

TEST_F(OldVersion, TurnsLineTotalsIntoUnitPrices) {
    // kind, unit, part, quantity, price, list price -> quantity, price, list price, discount
    const std::pair<formats::Record, QString> cases[] = {
        {{"U", "rbg", 0, 2, 100, 0}, "2 50 50 0"},   {{"O", "szt", 0, 3, 90, 120}, "3 30 40 25"},
        {{"U", "###", 0, 4, 100, 0}, "1 100 100 0"}, {{"U", "rbg", 0, 0, 100, 0}, "deleted"},
        {{"M", "szt", 0, 1, -30, 0}, "-1 30 30 0"},  {{"T", "szt", 5, 2, 20, 30}, "2 20 30 33.333"},
        {{"G", "", 0, 1, 10, 40}, "1 10 40 0"},      {{"T", "szt", 0, 1, 10, 0}, "deleted"},
    };
    std::vector<formats::Record> records;
    for (const auto& [record, expected] : cases) records.push_back(record);
    write("OBROTY", "typ_oper jedn_miary indeks ilosc cenar cenas", records);
    QStringList notices_shown;
    import_old_version(ctx, {old}, {.notice = [&](const QString& text) { notices_shown << text; }});
    // The lines still to do are counted down at every line.
    for (const char* left : {"8", "7", "1"}) {
        EXPECT_TRUE(notices_shown.contains(QString("OBROTY - konwersja danych - czekaj... ") + left)) << left;
    }

    const auto lines = ctx.table<Obroty>().with_deleted().all();
    for (std::size_t at = 0; at < records.size(); ++at) {
        const Obroty& line = lines.at(at);
        const QStringList values{line.ilosc.text(), line.cenar.text(), line.cenas.text(), line.rabat_dod.text()};
        EXPECT_EQ(line.deleted ? "deleted" : values.join(u' '), cases[at].second);
    }
}

// The import fills every table before the conversion, so only a table gone from the data itself is missing here.
TEST_F(OldVersion, SaysAtItsStepThatATableIsMissingAndGoesOn) {
    db::drop_table(ctx.own_container(), "kolory");
    QStringList shown;
    // As the program tells the user: in a box, while the conversion's transaction runs.
    ctx.notify = [&](const Message& message) {
        shown << "box";
        ui::say(message);
    };
    std::vector<Message> remarks;
    user.start([&] {
        ctx.write([&](db::Tx& tx) {
            remarks = cnv_bazy_pl(ctx, tx, {u'L', u'W'}, [&](const QString& text) { shown << text; });
        });
    });
    EXPECT_EQ(user.message(), (Message{"Brak tabeli: KOLORY", "Tabela zostanie pominięta...", 4s}));
    EXPECT_TRUE(remarks.empty());
    const qsizetype at = shown.indexOf("box");
    ASSERT_TRUE(at > 0 && at + 1 < shown.size()) << shown.join("\n").toStdString();
    EXPECT_EQ(shown[at - 1], "DAY_INF  - konwersja polskich znaków - czekaj...");
    EXPECT_EQ(shown[at + 1], "OPERACJE - konwersja polskich znaków - czekaj...");
}

TEST_F(OldVersion, MakesClientsOfTheVehiclesOwners) {
    write_vehicles();
    import_old_version(ctx, {old, OldLetters::Latin2, true});
    EXPECT_EQ(table<hox::Odbiorcy>().require().kod, 1);
    EXPECT_THAT(notices, ElementsAre(testing::Field(&Message::text, HasText("cent_pth"))));

    (ctx.path(ctx.settings.hox.hox_p[1]) / "HOX.DBC").remove();
    write("ODBIORCY", "kod", {{9998}});
    import_old_version(ctx, {old, OldLetters::Latin2, true});
    std::vector<int> owners;
    for (const Main& card : ctx.table<Main>().all()) owners.push_back(card.wlasciciel);
    EXPECT_THAT(owners, ElementsAre(10000, 10000, 10001, 10002));
    EXPECT_EQ(ctx.table<Odbiorcy>().get(2).value().nazwa_3, "90-001 Łódź");
    EXPECT_EQ(ctx.table<Odbiorcy>().get(3).value().nazwa_3, "Kęty");
    EXPECT_THAT(ctx.table<Zlecenia>().all(),
                ElementsAre(testing::Field(&Zlecenia::nabywca, 10001), testing::Field(&Zlecenia::nabywca, 0)));
    EXPECT_EQ(ctx.table<Faktury>().require().odbiorca, 10000);
}

// Asking whenever any imported table holds what users entered, not only the invoices, mends an obvious fault: a
// data folder full of orders and vehicles but without invoices would otherwise be wiped without a word.
TEST_F(OldVersion, AsksBeforeErasingAnythingThatUsersEntered) {
    ctx.write([&](db::Tx& tx) { tx.clear(ctx.table<Kody>()); });
    EXPECT_FALSE(import_would_erase_data(ctx));
    add<Main>([](auto& card) { card.pozycja = 7; });

    open_dialog();
    EXPECT_EQ(user.window(), "imp_vuk");
    EXPECT_TRUE(user.stays_on_top());
    EXPECT_TRUE(
        user.text("lab_opis")
            .startsWith("Opcja pozwala na pobranie danych archiwalnych z systemu VUK w wersji Clipper-MS-DOS\n"));
    desktop.choices = {old};
    user.click("bt_browse");
    user.photograph();
    user.click("bt_ok");
    EXPECT_THAT(user.answer(false).title, HasText("są już jakieś zapisy"));
    EXPECT_TRUE(user.is_open("imp_vuk"));
    EXPECT_TRUE(ctx.table<Main>().exists());

    // The tables that the old folder lacks are passed over without a word, and are left empty.
    user.fill("pole_stary", old.native() + "\\ ");
    user.click("bt_ok");
    user.answer(true);
    EXPECT_EQ(user.message().title, "Gotowe...");
    EXPECT_FALSE(ctx.table<Main>().exists());
    EXPECT_EQ(ctx.table<Faktury>().count(), 2);
    EXPECT_TRUE(ui::program_has_ended());
}

// An import that fails is undone and says so, and is not then told as "Gotowe...": saying "done" after a failure
// would report it as a success, an obvious fault. The program still ends.
TEST_F(OldVersion, AnUnreadableFileUndoesTheImport) {
    write("NIS_RAP", "kod", {{1}});
    cut_short(old / "NIS_RAP.DBF");
    open_dialog();
    user.fill("pole_stary", old.native());
    user.click("bt_ok");
    user.answer(true);
    EXPECT_THAT(user.messages(), ElementsAre(testing::AllOf(HasText("bez zmian"), HasText("Tabela NIS_RAP"))));
    EXPECT_EQ(ctx.table<Kody>().require().kod, admin_login);
    EXPECT_FALSE(ctx.table<Faktury>().exists());
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(OldVersion, AWrongFolderClosesTheDialog) {
    for (const auto& [folder, complaint] : {std::pair(" ", "Wpisz właściwą"), {"nie_ma", "Nie mogę odnaleźć pliku"}}) {
        open_dialog();
        user.fill("pole_stary", folder);
        user.click("bt_ok");
        EXPECT_THAT(user.messages(), ElementsAre(HasText(complaint), HasText("Operacja zakończona")));
        EXPECT_EQ(user.window(), "");
    }
}

// Invoices of the data folder that cannot be read stop the import with the one message, and leave the dialog open as
// it was.
TEST_F(OldVersion, ADataFolderThatCannotBeReadStopsTheImportWithTheDialogOpen) {
    open_dialog();
    db::run_sql(ctx.own_container(), "DROP TABLE faktury");
    user.fill("pole_stary", old.native());
    user.click("bt_ok");
    EXPECT_EQ(user.message().text, "Błąd... Nie mogę dostać się do danych w katalogu docelowym...");
    EXPECT_TRUE(user.is_open("imp_vuk"));
    EXPECT_EQ(user.text("pole_stary"), old.native());
    EXPECT_EQ(user.text("lab_pytanie"), "Czy na pewno chcesz kontynuować?");
    EXPECT_TRUE(ctx.table<Kody>().exists());
}

}  // namespace
}  // namespace vuk::test
