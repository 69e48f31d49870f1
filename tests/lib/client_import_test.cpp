/*
 * Runs the client import on files dropped into a scratch folder, then looks at the stored clients,
 * the messages and the names left in the folder. A file that is done with has the last letter of
 * its extension turned into "$", so the list of names tells which ones would be tried again. The
 * last test covers the lookup of a warehouse document's buyer.
 */
#include "lib/client_import.h"

#include "kit/site/site.h"
#include "platform/base/code_page.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClientImport : public test::SiteTest {
protected:
    // `folder` is already set here, as members are initialised before the constructor's body runs.
    ClientImport() { ctx.settings.frst.frst_pthi = folder.native(); }

    void drop(const QString& name, const QString& text) { (folder / name).write(encode(text)); }
    // A blank row has `recno` 0, which the tests use to show that a client does not exist.
    Odbiorcy client(int code) { return ctx.table<Odbiorcy>().where(&Odbiorcy::kod, code).first_or_blank(); }
    QStringList files() {
        QStringList names;
        for (const Path& file : folder.files()) names << file.name();
        return names;
    }

    Path folder = site.scratch();
};

TEST_F(ClientImport, TheFirstRecordOfAKovFileBecomesAClient) {
    // The renamed A.KOV must take the place of this file, so one name is left at the end.
    drop("A.KO$", "an earlier file");
    drop("A.KOV", "125\t" + QString(50, u'Ż') +
                      "uk\tPL\t90-001\tŁódź\t\"Długa 1\"\t\tPL 123-45\t77\t\t9\t1400\t\t\t555\t\t1\t2"
                      "\t\ta@b.example\r\n126\tDrugi\r\n");
    QStringList notices_shown;
    EXPECT_THAT(imp_kov(ctx, [&](const QString& text) { notices_shown << text; }), IsEmpty());

    const Odbiorcy row = client(125);
    // The name has 52 characters: `nazwa` holds the first 25, and the two beyond 50 go to
    // `nazwa_2`. Postcode and town are joined, and `nip_0` is the tax number without blank and
    // hyphen.
    EXPECT_THAT((QStringList{row.nazwa, row.nazwa_2, row.nazwa_3, row.nazwa_4, row.nip, row.nip_0, row.regon, row.tel_2,
                             row.fax_2, row.e_mail}),
                ElementsAre(QString(25, u'Ż'), "uk", "90-001 Łódź", "Długa 1", "PL 123-45", "PL12345", "77", "555;",
                            "1; 2", "a@b.example"));
    // The term of 1400 is cut to 999.
    EXPECT_EQ(std::pair(row.platnik, row.termin), std::pair(9, 999));
    EXPECT_EQ(client(126).recno, 0);
    EXPECT_THAT(files(), ElementsAre("A.KO$"));
    EXPECT_THAT(notices_shown, ElementsAre(test::HasText("kontrahentach - A.KOV")));
}

TEST_F(ClientImport, AnXmlFileOverwritesOnlyTheNameAndTaxFields) {
    add<Odbiorcy>([](auto& row) {
        row.kod = 12345;
        row.nazwa_2 = "stara";
        row.tel_2 = "555";
    });
    // The code 912345 means client 12345. Of two NAZWA1 lines the last one counts, and the KODP
    // line does without a closing tag.
    const QString body =
        " <AKRONIM>912345</AKRONIM>\n<NAZWA1>x</NAZWA1>\n<NAZWA1>&quot;Alfa&quot; &amp;</NAZWA1>\n"
        "<KODP>00-950\n<MIASTO>Łomża</MIASTO>\n<ULICA> Rynek 1</ULICA>-</ULICA>\n";
    drop("12345.XML", "<TYP>16</TYP>\n" + body);
    // With type 17 no client is stored, yet the file counts as done and is renamed.
    drop("22222.XML", "<TYP>17</TYP>\n<AKRONIM>022222</AKRONIM>\n");
    drop("1234.XML", "<TYP>16</TYP>\n<AKRONIM>001234</AKRONIM>\n");
    EXPECT_THAT(imp_kov(ctx), IsEmpty());

    const Odbiorcy row = client(12345);
    // Only the first closing tag is taken off.
    EXPECT_THAT((QStringList{row.nazwa_1, row.nazwa_2, row.nazwa_3, row.nazwa_4, row.tel_2}),
                ElementsAre("\"Alfa\" &amp;", "", "00-950 Łomża", "Rynek 1-</ULICA>", "555"));
    EXPECT_EQ(client(22222).recno + client(1234).recno, 0);
    EXPECT_THAT(files(), testing::UnorderedElementsAre("1234.XML", "12345.XM$", "22222.XM$"));
}

// A file whose client could not be stored keeps its name, so that it is tried again: renaming it would report the
// failure as success and lose the client (an obvious fault).
TEST_F(ClientImport, AFileWhoseClientCannotBeStoredKeepsItsName) {
    // The code of A is too long to store, which must be reported without stopping the files after
    // it. Code 0 in B is passed over without a message, and B is still renamed.
    drop("A.KOV", "1234567\tZa długi kod");
    drop("B.KOV", "0\tNikt");
    drop("C.KOV", "5\tDobry");
    const int before = ctx.table<Odbiorcy>().count();
    EXPECT_THAT(imp_kov(ctx), ElementsAre(testing::Field(&Message::title, test::HasText("A.KOV"))));
    EXPECT_THAT(files(), ElementsAre("A.KOV", "B.KO$", "C.KO$"));
    EXPECT_EQ(ctx.table<Odbiorcy>().count(), before + 1);
}

TEST_F(ClientImport, AWarehouseDocumentsBuyerIsNamedOnTwoLines) {
    const Date day(2026, 12, 31);
    // A table that was never opened gives "brak...", unlike an opened one without a matching row,
    // which gives an empty text.
    EXPECT_EQ(fun_ktr_imp(db::Table<hox::Adresy>(), 1, 5, day), "brak...");
    const auto addresses = store().warehouse.table<hox::Adresy>();
    add<hox::Adresy>([&](hox::Adresy& row) {
        std::tie(row.magazyn, row.num_ewid, row.data) = std::tuple(1, 5, day);
        std::tie(row.nazwa_1, row.nazwa_2, row.nazwa_3, row.nazwa_4) =
            std::tuple(" Nowak ", "Anna", "90-001 Łódź", "Długa 1 ");
    });
    EXPECT_EQ(fun_ktr_imp(addresses, 1, 5, day), "Nowak Anna\r90-001 Łódź Długa 1");
    // Warehouse, number and date must all match: one day earlier or another warehouse finds
    // nothing.
    EXPECT_EQ(fun_ktr_imp(addresses, 1, 5, day - 1), "");
    EXPECT_EQ(fun_ktr_imp(addresses, 2, 5, day), "");
}

}  // namespace
}  // namespace vuk
