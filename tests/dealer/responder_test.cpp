/*
 * Sends the responder DMS queries and compares its answers character by character, blanks inside
 * the tags included. Some tests pass the query text straight to the rules through answer(). Others
 * write a query file into the read folder, run the window and advance its clock: it takes the
 * queries one by one, writes the collected answers under the same file name in the save folder and
 * then removes the query file. The folders come from the GOX settings, so these must be stored
 * before the window starts.
 */
#include "dealer/rules/responder.h"

#include "kit/site/order_site.h"
#include "kit/site/rows.h"
#include "kit/site/screen_test.h"
#include "lib/settings/loading.h"
#include "platform/base/code_page.h"
#include "schema/mag/magazyn.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/dealer.h"

namespace vuk::test {

namespace {

// Client 12 owns vehicle 123 and is also the buyer on the order, so a lookup by vehicle or by
// order ends at the same client and can share the expected texts.
struct Responder : WithUser<OrderTest> {
    Responder() {
        add_party<Odbiorcy>(*this, 12, {"Kowalski", "Jan \"Junior\"", "00-950 Warszawa", "ul. Polna 1"},
                            [](Odbiorcy& client) {
                                client.nazwa = "KOWALSKI";
                                client.tel_2 = "600100200";
                                client.e_mail = "jan@x.pl";
                            });
        // A decoy: 99 also marks a missing value, so a query without a client number would show
        // this client if the two were mixed up.
        add<Odbiorcy>([](Odbiorcy& client) {
            client.kod = 99;
            client.nazwa_1 = "Nie ten";
        });
        // Answers split this VIN into 3, 6 and 8 characters: "WDB", "906633" and "1S123456".
        add_vehicle(*this, 123, "MB", "Sprinter", "WX 12345", "WDB9066331S123456", [](Main& card) {
            card.wlasciciel = 12;
            // Goes out in three parts as the date of first registration: year "2024", month "05"
            // and day "07".
            card.start_gwar = Date(2024, 5, 7);
        });
        change(order, [](Zlecenia& row) {
            row.nabywca = 12;
            row.licznik = 45678;
        });
    }

    // Answers a text without files or a window. The view that reports progress is thrown away, and
    // the bytes are decoded from the code page so that they compare as text.
    QString answer(const QString& text) {
        dealer::ResponderView view;
        return decode(dealer::answer_queries(ctx, store(), text, view));
    }
};

// The client as queries 01 and 02 give it, without phone and e-mail. The number is padded with
// blanks to six places, and the irregular blanks after "=" are part of the format being checked.
const QString client_a =
    R"(<CLIENT CLIENT_DMS_ID= "    12" TypeClient= "4" Nom= "Kowalski Jan &quot;Junior&quot;" Prenom= "" )"
    R"(TypeEntreprise= "" RaisonSociale= "" NumeroVoie= "" TypeVoie= "" Adresse1= "ul. Polna 1" Ville= "Warszawa" )"
    R"(CodePostal= "00-950" NumeroCompte= "    12" />)";

}  // namespace

// A query that names no client is not answered with client 99's data, and a query's missing parameter is not taken
// from the query behind it (which would then be lost): both would be a plainly wrong result, an obvious fault. A double
// quote in a name goes out as an entity: written as it stands it would end the value and garble the rest of the
// answer, input handled unsafely, an obvious fault.
TEST_F(Responder, AnswersAQueryFileByteForByteAndKeepsMissingApartFromNinetyNine) {
    const Path queries = (site.scratch() / "sbox_in").make_folder();
    const Path answers = (site.scratch() / "sbox_out").make_folder();
    ctx.change_settings(&Settings::gox, [&](GoxSettings& folders) {
        folders.gox_read = queries.native();
        folders.gox_save = answers.native();
    });
    (queries / "Q1.XML")
        .write(R"(  <DMS TYPE="01" CHAMPS_CMPL="kow" /><DMS TYPE="03" CLIENT_DMS_ID="12" />)"
               "\r\n"
               R"(<DMS TYPE="03" /><DMS TYPE="51" DOSSIER_DMS_ID="4567" /><DMS TYPE="03" CLIENT_DMS_ID="99" />  )");
    (answers / "Q1.XML").write("old");
    // The query file is already waiting when the window opens. An older answer of the same name
    // lies in the save folder, and it must be replaced, not appended to.
    user.start([this] { screens::gox_test(ctx); });
    EXPECT_EQ(user.text("lab_param"), "parametry ok...");
    user.click("bt_start");
    // Enough for one tick, so the first query is answered and the query for client 12 is still in
    // the text.
    user.wait(1500ms);
    EXPECT_TRUE(user.text("pole_tresc").contains(R"(CLIENT_DMS_ID="12")"));
    user.press("F5");  // a key cuts the pause short
    EXPECT_FALSE(user.text("pole_tresc").contains(R"(CLIENT_DMS_ID="12")"));
    EXPECT_TRUE((queries / "Q1.XML").exists());                     // a query a second
    EXPECT_FALSE(user.text("pole_tresc").contains("CHAMPS_CMPL"));  // it shows what is still to be read
    EXPECT_TRUE(user.text("pole_tresc").contains("DOSSIER_DMS_ID"));
    // Three queries are left after the key press. They take a second each, and the query file goes
    // once the last one is answered and the answers are written.
    user.wait(4s);
    EXPECT_FALSE((queries / "Q1.XML").exists());
    // Past the last query no code can be read, which shows as the tool's "99".
    EXPECT_EQ(std::tuple(user.text("lab_kod"), user.text("lab_kod_stat")),
              std::tuple(QString("99"), QString("nierozpoznany kod zapytania...")));
    user.photograph();

    // Query 03 gives the same client with the mobile number and e-mail added before the company
    // fields.
    const QString client_b =
        R"(<CLIENT CLIENT_DMS_ID= "    12" TypeClient= "4" Nom= "Kowalski Jan &quot;Junior&quot;" Prenom= "" )"
        R"(PhoneMobile= "600100200" Email= "jan@x.pl" TypeEntreprise= "" RaisonSociale= "" NumeroVoie= "" )"
        R"(TypeVoie= "" Adresse1= "ul. Polna 1" Ville= "Warszawa" CodePostal= "00-950" NumeroCompte= "    12" />)";
    // Inside an order the client number is padded with zeros instead of blanks: "000012", not "
    // 12".
    const QString client_c =
        R"(<CLIENT CLIENT_DMS_ID= "000012" TypeClient= "4" Nom="Kowalski Jan &quot;Junior&quot;" Prenom="" )"
        R"(TypeEntreprise="" RaisonSociale="" NumeroVoie="" TypeVoie="" Adresse1="ul. Polna 1" Ville="Warszawa" )"
        R"(CodePostal="00-950" NumeroCompte="000012" />)";
    // Make and model keep the blanks that fill their fixed width, the mileage is padded to six
    // places, and the order number 4567 appears as "00004567".
    const QString vehicle_c =
        R"(<VEHICULE VEHICULE_DMS_ID= "123" LibelleMarque="MB                  " )"
        R"(LibelleModele="Sprinter            " VIN_WMI= "WDB" VIN_VDS="906633" VIN_VIS="1S123456" )"
        R"(Immatriculation= "WX 12345" AnneeMiseCirculation= "2024" MoisMiseCirculation="05" )"
        R"(JourMiseCirculation="07" DernierKilometrage=" 45678" CodeOPB="" Opr="" LigneMontage="" Quantieme="" )"
        R"(PointVenteVendeur="" ><LDT CODEIMPUTATIONDMS="00004567" LIGNE_DT_ID="00004567" )"
        R"(LIBELLE_LIGNE_TRAVAIL="ZLECENIE 00004567" /></VEHICULE>)";
    // Answers follow one another in query order with nothing between them. The query without a
    // client number takes the third place with code 99 and "Brak danych". For the last query just
    // the opening tag is compared here.
    const QString expected = R"(<LZRC01 Code= "00" TexteDMS="">)" + client_a + "</LZRC01>" +
                             R"(<LZRC03 Code= "00" TexteDMS="">)" + client_b + "</LZRC03>" +
                             R"(<LZRC03 Code= "99" TexteDMS="Brak danych"></LZRC03>)" +
                             R"(<LZRF51 Code="0" DOSSIER_DMS_ID= "00004567"  TexteDMS= "">)" + client_c + vehicle_c +
                             "</LZRF51>" + R"(<LZRC03 Code= "00" TexteDMS="">)";
    const QString written = decode((answers / "Q1.XML").read());
    EXPECT_EQ(written.left(expected.size()), expected);
    // Client 99 is still found when a query asks for that number outright.
    EXPECT_TRUE(written.contains(R"(CLIENT_DMS_ID= "    99")"));

    // An answer that cannot be written leaves the query where it was.
    (answers / "Q2.XML.tmp").make_folder();
    (queries / "Q2.XML").write(R"(<DMS TYPE="13" />)");
    // A folder holds the name "Q2.XML.tmp", so the answer cannot be written there. The long wait
    // gives the window several ticks in which it could wrongly drop the query.
    user.wait(8s);
    EXPECT_TRUE((queries / "Q2.XML").exists());
    EXPECT_TRUE(user.text("lab_zap").startsWith("Nie udało się zapisać odpowiedzi")) << user.text("lab_zap");
}

TEST_F(Responder, FindsVehiclesPartsAndOrdersOrSaysThatItHasNone) {
    // Five on the books and two available leave three reserved. The answer reports the book
    // figure, 5.0, as QuantiteDisponible and 3.0 as reserved.
    add_goods({.index = 7, .book = 5, .available = 2});
    change(stock_of(7), [](mag::Magazyn& stock) { stock.lokal = "R1"; });
    // There is no card 555, so the search falls back to the VIN and finds it despite the lower
    // case.
    EXPECT_EQ(answer(R"(TYPE="02" VEHICULE_DMS_ID="555" VIN="wdb9066331s123456")"),
              R"(<LZRC02 Code= "00" TexteDMS="">)" + client_a + "</LZRC02>");
    // The stored VIN begins with "WDB906", yet interrogation code 1 finds nothing by that
    // beginning. Code 2, below, does find the vehicle by the start of its registration, in any
    // letter case.
    EXPECT_EQ(answer(R"(TYPE="06" CODE_INTERROGATION="1" CHAMPS_CMPL="WDB906")"),
              R"(<LZRC08 Code= "99" TexteDMS="Brak danych"></LZRC08>)");
    EXPECT_EQ(answer(R"(TYPE="06" CODE_INTERROGATION="2" CHAMPS_CMPL="wx")"),
              R"(<LZRC08 Code= "00" TexteDMS=""><VEHICULE VEHICULE_DMS_ID= "123" VIN_WMI= "WDB" VIN_VDS="906633" )"
              R"(VIN_VIS="1S123456" Immatriculation="WX 12345" LibelleMarque="MB                  " )"
              R"(LibelleModele="Sprinter            " /></LZRC08>)");
    EXPECT_EQ(answer(R"(TYPE="11" REFERENCE_PR="A7")"),
              R"(<LZRC08 Code= "00" TexteDMS=""><PR ReferencePR= "A7" CODE_PR= "0"  idStockDMS= "mag.01"  )"
              R"(LibellePR= ")" +
                  part_name(7) +
                  R"("  LieuDeStockage= "R1"  QuantiteDisponible= "5.0"  QuantiteEnCommande= "0.0"  )"
                  R"(QuantiteReserveeSurLeStock= "3.0"  ReferencePRInitial= ""  WR_STOCK_PLACE= "R1" /></LZRC08>)");
    // A missing order has a code of its own, 95, and its number is still returned filled to eight
    // digits.
    EXPECT_EQ(answer(R"(TYPE="51" DOSSIER_DMS_ID="77")"),
              R"(<LZRF51 Code="95" DOSSIER_DMS_ID="00000077" TexteDMS="BRAK ZLECENIA"></LZRF51>)");
    // A code without quotes ends the file; the queries before it are answered, 13 and 22 with nothing.
    EXPECT_EQ(answer(R"(TYPE="13" TYPE="22" TYPE="09" VEHICULE_DMS_ID="123" TYPE=05 CLIENT_DMS_ID="12")").left(40),
              R"(<LZRC23 Code= "00" TexteDMS=""><VEHICULE)");
    // The "123" stands behind the end of the tag, so it does not count as the parameter's value.
    EXPECT_EQ(answer(R"(TYPE="09" VEHICULE_DMS_ID=/> "123")"),
              R"(<LZRC23 Code= "99" TexteDMS="Brak danych"></LZRC23>)");
}

TEST(QueryPieces, CutsAQueryBeforeEachOfItsElements) {
    // A closing tag stays with the element before it, blanks in front of the first element are
    // kept, and "||" between two elements ends up in neither piece. An empty text gives no pieces
    // at all.
    const std::pair<QString, QStringList> cases[] = {
        {R"(<DMS TYPE="51" DOSSIER_DMS_ID="7" ><LDT A="1" /><PR B="2" /><MO C="3" /></DMS>)",
         {R"(<DMS TYPE="51" DOSSIER_DMS_ID="7" >)", R"(<LDT A="1" />)", R"(<PR B="2" />)", R"(<MO C="3" /></DMS>)"}},
        {"  <?xml?><DMS />||<PR />", {"  <?xml?>", "<DMS />", "<PR />"}},
        {"", {}},
    };
    for (const auto& [text, pieces] : cases) EXPECT_EQ(dealer::query_pieces(text), pieces) << text.toStdString();
}

// "99" is the tool's mark of no value: as a code it ends the file, and query 02 passes such a card number over.
TEST_F(Responder, TakesNinetyNineForNoValue) {
    // Both the card and its owner are numbered 99, so taking the number at face value would answer
    // with client 99 instead of client 12.
    add<Main>([](Main& card) { std::tie(card.pozycja, card.wlasciciel) = std::tuple(99, 99); });
    EXPECT_EQ(answer(R"(TYPE="02" VEHICULE_DMS_ID="99" VIN="wdb9066331s123456")"),
              R"(<LZRC02 Code= "00" TexteDMS="">)" + client_a + "</LZRC02>");
    // The query behind the "99" is valid, but reading has already stopped there.
    EXPECT_EQ(answer(R"(TYPE="13" TYPE="99" TYPE="03" CLIENT_DMS_ID="12")"), "");
}

// A current slot without the warehouse's data gives its store number to the first slot's folder.
TEST_F(Responder, AnswersFromTheCurrentSlotsStoreInTheFirstSlotsFolder) {
    add_goods({.index = 7, .book = 5, .available = 2});
    const Store first = store();
    store_file(first.warehouse.folder, 4).parent().make_folder();
    // Store 4 starts as a copy of the first store, so the stock figure changed next is the one
    // thing that tells them apart.
    first.container.file().copy_to(store_file(first.warehouse.folder, 4));
    ctx.write([&](db::Tx& tx) {
        const Store fourth = open_mag(ctx, first.warehouse, 4);
        tx.change(fourth.table<mag::Magazyn>().where(&mag::Magazyn::indeks, 7).require(),
                  [](mag::Magazyn& row) { row.stan = 9; });
    });
    const Path queries = (site.scratch() / "sbox_in").make_folder();
    const Path answers = (site.scratch() / "sbox_out").make_folder();
    ctx.change_settings(&Settings::gox, [&](GoxSettings& folders) {
        folders.gox_read = queries.native();
        folders.gox_save = answers.native();
    });
    // Slot 2 names a folder that has no warehouse data, but its store number, 4, must still be
    // used.
    ctx.change_settings(&Settings::hox, [](HoxSettings& link) {
        link.hox_p[2] = "nowhere";
        link.hox_m[2] = 4;
    });
    ctx.glob_mag = 2;
    (queries / "Q1.XML").write(R"(<DMS TYPE="11" REFERENCE_PR="A7" />)");
    user.start([this] { screens::gox_test(ctx); });
    EXPECT_TRUE(user.notices().contains("+ Inicjowanie magazynu numer: 4, czekaj..."));
    user.click("bt_start");
    user.wait(1500ms);
    user.wait(5s);
    // 9.0 is the stock set in store 4; the first store would have given 5.0.
    EXPECT_TRUE(decode((answers / "Q1.XML").read()).contains(R"(QuantiteDisponible= "9.0")"));
}

// The folders come from GOX.MEM: a workstation's override in S_INFO.MEM is not saved into it.
TEST_F(Responder, SavesTheFoldersOfTheFileNotAWorkstationsOverride) {
    const Path queries = (site.scratch() / "sbox_in").make_folder();
    const Path answers = (site.scratch() / "sbox_out").make_folder();
    ctx.change_settings(&Settings::gox, [&](GoxSettings& folders) {
        folders.gox_read = "c:\\stare";
        folders.gox_save = answers.native();
    });
    (ctx.data_folder / "S_INFO.MEM").write("gox_save = 'x:\\stacja'");
    // Loading again is what brings the workstation's line into the settings in use, and the
    // assertion makes sure that it really took effect before the window opens.
    load_settings(ctx);
    ASSERT_EQ(ctx.settings.gox.gox_save, "x:\\stacja");
    user.start([this] { screens::gox_test(ctx); });
    EXPECT_EQ(user.text("pole_save"), answers.native());
    // The first click opens the folder fields for typing and the second one saves them.
    user.click("bt_zmien");
    user.type("pole_read", queries.native());
    user.click("bt_zmien");
    EXPECT_EQ(user.text("lab_param"), "parametry ok...");
    user.photograph();
    // Read back from the stored settings, not from those in use, where the override would hide a
    // wrongly saved folder.
    const GoxSettings stored = ctx.stored_settings(&Settings::gox);
    EXPECT_EQ(stored.gox_read, queries.native());
    EXPECT_EQ(stored.gox_save, answers.native());
}

}  // namespace vuk::test
