#include "exchange/rules/client_files.h"
#include "exchange/rules/history_print.h"
#include "exchange/rules/mechanic_turnover.h"
#include "exchange/rules/oil_orders.h"
#include "exchange/rules/older_receipt.h"
#include "exchange/rules/template_fill.h"
#include "exchange/rules/vehicle_notes.h"
#include "exchange/rules/warranty_mail.h"
#include "kit/site/site.h"
#include "lib/parties.h"
#include "platform/base/code_page.h"
#include "platform/formats/excel.h"
#include "platform/formats/samples.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/jednost.h"
#include "schema/vuk/obroty.h"
#include "schema/vuk/umowy.h"

namespace vuk::exchange {
namespace {

void expect_inside(const QString& text, const QStringList& pieces) {
    for (const QString& piece : pieces)
        EXPECT_TRUE(text.contains(piece)) << piece.toStdString() << "\nin " << text.toStdString();
}

class Outgoing : public test::SiteTest {
protected:
    Main card = add<Main>([](auto& m) {
        m.pozycja = 7, m.marka = "Fiat", m.model = "Tipo <S&S>", m.model_typ = "356", m.nr_rej_pl = "EL 12345";
        m.nr_nadwoz = "ZFA35600006A12345", m.paliwo = "ON", m.rok_prod = 2021;
    });
    Zlecenia order = add<Zlecenia>([&](auto& o) {
        o.zlecenie = 12, o.pozycja = 7, o.status = "N", o.typ_zlec = "G", o.typ_cen = "0", o.data = ctx.today(),
        o.licznik = 61200;
        o.mechanik = 1, o.uwagi = "Stuka <b>z przodu", o.nr_rej_pl = "E\"Ł 1";
    });
    Odbiorcy client = add<Odbiorcy>(
        [](auto& c) { c.kod = 5, c.nazwa_1 = "Żak & Syn", c.nazwa_3 = "90-001 Łódź", c.nip = "123-456"; });
};

TEST_F(Outgoing, OilOrders) {
    auto& oil = ctx.settings.olej;
    oil.olej_pth = "o:\\olej", oil.olej_typ = OilLink::TextInTenths;
    announce_order_to_oil_system(ctx, order, true);
    EXPECT_EQ(ctx.path("o:\\olej\\ZLECENIA.TXT").read(), "");
    change(order, [](Zlecenia& o) { o.stat_obs = "O"; });
    write_oil_order_list(ctx);
    EXPECT_EQ(ctx.path("o:\\olej\\ZLECENIA.TXT").read(), "000012\r\n");

    oil.olej_typ = OilLink::XmlFiles;
    announce_order_to_oil_system(ctx, order, false);
    order.nr_rej_pl = "inny";
    announce_order_to_oil_system(ctx, order, false);
    EXPECT_EQ(
        ctx.path("o:\\olej\\IN\\000012.xml").read(),
        R"(<?xml version="1.0" encoding="UTF-8" ?><order number="000012"><registrationnumber description="E&quot;Ł 1" /></order>)");
}

TEST_F(Outgoing, TurnoverTakesCancelledLabourBack) {
    add<Jednost>([](auto& j) { j.operacja = "OP1", j.model_typ = "356", j.jednostki = 3; });
    int number = 0;
    const auto sell = [&](const QString& status, const QString& code, const QString& unit, int quantity, int price,
                          int days_ago = 0) {
        add<Faktury>([&](auto& f) {
            f.num_ewid = f.faktura = ++number, f.rok = 26, f.data = ctx.today() - days_ago, f.zlecenie = 12,
            f.typ_zlec = "P", f.status = status;
        });
        add<Obroty>([&](auto& l) {
            l.num_ewid = number, l.data = ctx.today() - days_ago, l.kod = code, l.opis = "Praca", l.typ_oper = "U",
            l.jedn_miary = unit;
            l.ilosc = quantity, l.cenar = l.cenas = price, l.stawka = 200, l.mechanik = 8, l.mech_2 = 9,
            l.udzial_2 = 25;
        });
    };
    sell("", "OP1", "rbg", 2, 100);
    sell("S", "OP1", "rbg", -2, 100);
    sell("", "OP2", "###", 1, 2000);
    sell("", "OP2", "rbg", 4, 100, 1);
    expect_inside(fun_obrc(ctx, TurnoverPeriod::Week, 8),
                  {"\r2026.03.16 zlecenie: 12-P  dokument:          1/26/\r  - OP1 Praca,   75%,  2.3h,   150.00zł\r",
                   "\rRAZEM: 7.5h,   1,500.00zł\r"});
    set_flag(7);
    EXPECT_TRUE(fun_obrc(ctx, TurnoverPeriod::Month, 9).endsWith("RAZEM: 3.5h,   \r"));
    set_flag(11);
    EXPECT_TRUE(fun_obrc(ctx, TurnoverPeriod::Month, 9).endsWith("zablokowana przez administratora\r"));
}

// A fixed-amount labour line holds an amount, not hours: counted as hours and multiplied by the rate, it would make
// the claim's total plainly wrong (an obvious fault), so it is claimed as an amount and added to the labour's value.
// Texts are escaped: markup typed into a remark would otherwise change the mail (input handled unsafely, an obvious
// fault).
TEST_F(Outgoing, AClaimKeepsAmountsApartFromHours) {
    OrderLines lines(4);
    lines[0].ssl = "B", lines[0].kod = ">123<", lines[0].opis_1 = "Łożysko <2>", lines[0].jednostki = 1.5_d,
    lines[0].jedn_miary = "rbg";
    lines[1].ssl = "A", lines[1].typ_rek = "2", lines[1].jednostki = 200, lines[1].jedn_miary = "###";
    lines[2].ssl = "B", lines[2].indeks = 4, lines[2].ilosc = 2, lines[2].cenar = 10.5_d;
    lines[3].ssl = "B", lines[3].typ_rek = "2", lines[3].typ_oper = "O", lines[3].jednostki = 80;
    expect_inside(
        warranty_claim(ctx, order, lines).html,
        {"Stuka &lt;b&gt;z przodu---\r<br>", "2 - Kod uszkodzenia: B", "02.  [-123-]  Lozysko &lt;2&gt;....",
         ". = 200.00 zł", " = 2.0 szt, wart. 21.00 zł",
         "Ilość godzin: 1.500  Stawka: 100.00 zł/rbg   Wartość usług: 350.00 zł", "obcych (netto): 80.00 zł"});
    wns_send(ctx, order, lines);
    EXPECT_EQ(desktop.opened.at(0).name(), "wniosek_000012.eml");
    desktop.can_open = false;
    info_qy(ctx, order);
    EXPECT_EQ(notices.at(0).text, "Brak dostępu do programu Outlook...");
}

TEST_F(Outgoing, NotesOpenOnlyWhenThereAreAny) {
    pok_uw(ctx, 7);
    change(card, [](Main& m) { m.info = "alarm"; });
    pok_uw(ctx, 7);
    set_flag(19);
    pok_uw(ctx, 7);
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0].read(), "UWAGI ZAPISANE W KARTOTECE POJAZDU NR: 7\r\n\r\nalarm");
}

TEST_F(Outgoing, HistoryIsPrintedAndSaved) {
    add<Rezerw>([](auto& r) {
        r.pozycja = 7, r.zlecenie = 12, r.indeks = 4, r.nazwa = "Filtr oleju", r.kod_prod = "55256470", r.ilosc = 1,
        r.jedn_miary = "szt";
    });
    EXPECT_THROW(druk_hist(ctx, 7, HistoryLines::LabourOnly), Refusal);
    add<Operacje>([](auto& o) { o.kod = "OP1", o.opis_1 = "Wymiana oleju"; });
    add<ZlecOp>([](auto& l) {
        l.pozycja = 7, l.zlecenie = 12, l.kod = "OP1", l.mechanik = 1, l.udzial_2 = 100, l.kategoria = "B";
    });
    for (const int number : {13, 14}) {
        add<Zlecenia>([&](auto& o) {
            o.pozycja = 7, o.zlecenie = number, o.typ_zlec = "P", o.data = ctx.today(),
            o.not_hist = yes_no(number == 14);
        });
        add<ZlecDod>(
            [&](auto& l) { l.pozycja = 7, l.zlecenie = number, l.opis_1 = "Geometria kół", l.kategoria = "G"; });
    }
    const Path folder = ctx.path("c:\\raporty").make_folder();
    druk_hist(ctx, 7, HistoryLines::WithParts);
    expect_inside(prints.last().text, {"OP1 Wymiana oleju", "Filtr oleju", "Zlecenie 13-P"});
    EXPECT_FALSE(prints.last().text.contains("Zlecenie 14"));
    const auto rows = formats::read_excel(folder / "H_7.xls").at(0).rows;
    ASSERT_EQ(rows.size(), 4u);
    // A share of 100 % does not fit two digits: the shares take three, as the lines store them, so that none is lost
    // (an obvious fault).
    EXPECT_EQ(rows[1][16], Value(100));
    // Each labour line carries its own category; the parts line has none.
    const int category = 20;
    EXPECT_EQ(rows[0][category], Value(QString("kategoria")));
    EXPECT_EQ(rows[1][category], Value(QString("B")));
    EXPECT_EQ(rows[2][category], Value(QString("")));
    EXPECT_EQ(rows[3][category], Value(QString("G")));
    // The quantity of a parts line has two decimals.
    EXPECT_EQ(formats::python(R"(import xlrd
book = xlrd.open_workbook(path, formatting_info=True)
sheet = book.sheet_by_index(0)
cell = sheet.cell(2, sheet.row_values(0).index('ilosc'))
print(cell.value, book.format_map[book.xf_list[cell.xf_index].format_key].format_str))",
                              folder / "H_7.xls"),
              "1.0 0.00\n");
}

TEST_F(Outgoing, ClientFilesOfOneSecondBothSurviveAndCanBeReadBack) {
    ctx.change_settings(&Settings::frst, [](FrstSettings& s) { s.frst_pthe = s.frst_pthi = "x:\\wymiana"; });
    Odbiorcy known = client, unknown = client;
    known.nazwa_1 = "Zmieniony", unknown.kod = 6;
    fexp_ktr(ctx, "O", known);
    fexp_ktr(ctx, "O", unknown);
    const Path folder = ctx.path("x:\\wymiana");
    EXPECT_EQ((folder / "S0036001.ODB").size(), 20 * 262);
    (folder / "zly.ODB").write("KART_CENT      7\r\n");
    fimp_ktr(ctx);
    EXPECT_EQ(fresh(client).nazwa_1, "Żak & Syn");
    EXPECT_EQ(find_client(ctx, 6).value().nazwa_3, "90-001 Łódź");
    EXPECT_EQ(find_client(ctx, 6)->time_rej, ctx.now());
    EXPECT_FALSE(find_client(ctx, 7) || find_supplier(ctx, 7));
    EXPECT_TRUE(folder.files().empty());
}

// A file that cannot be read as lines is invalid and goes; one that its writer is still writing waits for the next
// run, since deleting it would lose the client and reading it would register him without his name; neither holds up
// the files after it.
TEST_F(Outgoing, ABrokenOrHalfWrittenClientFileStopsNoOther) {
    ctx.change_settings(&Settings::frst, [](FrstSettings& s) { s.frst_pthe = s.frst_pthi = "x:\\wymiana"; });
    const Path folder = ctx.path("x:\\wymiana");
    Odbiorcy late = client;
    late.kod = 8, late.nazwa_1 = "Łukasiewicz";
    fexp_ktr(ctx, "O", late);
    const Path whole = folder.files("*.ODB").at(0);
    const QByteArray written = whole.read();
    whole.remove();
    (folder / "S0000001.ODB").write(QByteArray(3 << 20, '\x01'));
    const Path half = folder / "S0000002.ODB";
    half.write(written.left(7 * 262 + 50));
    Odbiorcy other = client;
    other.kod = 6;
    fexp_ktr(ctx, "O", other);

    fimp_ktr(ctx);
    EXPECT_TRUE(find_client(ctx, 6));
    EXPECT_FALSE(find_client(ctx, 8));
    ASSERT_EQ(folder.files().size(), 1u);
    EXPECT_EQ(folder.files().at(0), half);
    half.write(written);
    fimp_ktr(ctx);
    EXPECT_EQ(find_client(ctx, 8).value().nazwa_1, "Łukasiewicz");
    EXPECT_TRUE(folder.files().empty());
}

TEST_F(Outgoing, VehicleXmlIsWellFormed) {
    ctx.settings.frst.frst_pthe = "x:\\wymiana";
    fexp_xml(ctx, 7, 5);
    EXPECT_FALSE(ctx.path("x:\\wymiana\\000007.xml").exists());
    ctx.settings.frst.frst_frm = "X";
    fexp_xml(ctx, 7, 5);
    const QString text = decode(ctx.path("x:\\wymiana\\000007.xml").read());
    expect_inside(text, {"<ResultSet>\r\n\t<CUSTOMER CUSTID=\"5\">\r\n\t\t<USERID>ADM</USERID> \r\n",
                         "<FIRSTNAME>Żak  Syn<", "<CITY>Łódź<", "\t\t\t<PRESFUEL>ON        <", "Tipo &lt;S&amp;S&gt;",
                         "\r\n\t\t</PRESENTVEHICLE>\r\n\t</CUSTOMER>\r\n</ResultSet>\r\n"});
    // Text is escaped where the bare file would not be XML at all (an obvious fault: a "<" or "&" in a model would
    // break every reader); the ampersand is still dropped from the names where it always was.
    // The receiving program reads it in its own code page; so does an independent parser.
    EXPECT_EQ(formats::python("import xml.etree.ElementTree as ET\n"
                              "root = ET.fromstring(open(path, encoding='cp1250', newline='').read())\n"
                              "c = root.find('CUSTOMER')\n"
                              "print(c.get('CUSTID'), c.findtext('FIRSTNAME'), c.findtext('CITY'),\n"
                              "      c.find('PRESENTVEHICLE').findtext('PRESMODEL'), sep='|')\n",
                              ctx.path("x:\\wymiana\\000007.xml")),
              "5|Żak  Syn|Łódź|Tipo <S&S>\n");
    // The salesman's two names keep their one blank between them even when the first is empty.
    ctx.user.has_imie = "  ", ctx.user.has_nazwisko = " Nowak ";
    fexp_xml(ctx, 7, 5);
    expect_inside(decode(ctx.path("x:\\wymiana\\000007.xml").read()), {"\t\t<SALESMANNAME> Nowak</SALESMANNAME>\r\n"});
}

TEST_F(Outgoing, TheOlderReceiptAddsVatAndCancelsAnEmptySale) {
    ctx.settings.std_.std_fisk = 1, ctx.settings.std_.std_dr_fisk = "Fiskalna";
    EXPECT_TRUE(fak_fisk(ctx, FiscalPrices::Net, "FV 1", {{"1 Śruba", 2, 50, 7}, {"2 Opłata", 1, 3, VatCode::Exempt}}));
    expect_inside(printers.raw_jobs.at(0).bytes,
                  {"01$l1 Sruba", "    2.00\rx1.00           \rB/107.00/107.00/", "02$lZW-2 Oplata", "\r0/110.00/"});
    EXPECT_TRUE(fak_fisk(ctx, FiscalPrices::Gross, "FV 2", {}));
    EXPECT_EQ(printers.raw_jobs.at(1).bytes.count("P0$e"), 2);
}

TEST(TemplateFill, FillsWhatItCanAndAlwaysEnds) {
    Umowy contract;
    contract.px_01 = " abc", contract.px_02 = "@PX01@", contract.px_03 = "x@PX03@";
    contract.px_04 = "@PX0";  // the text it leaves forms a placeholder, filled in the next pass
    for (const auto& [text, filled] : {std::pair{"@PX01@@PX01@", "abcabc"},
                                       {"[@PX02@|@PX05@]", "[abc|]"},
                                       {"@PY00@", "\t"},
                                       {"@px01@ @PX1@ @PY99@", "@px01@ @PX1@ @PY99@"},
                                       {"@PX04@1@", "abc"}}) {
        EXPECT_EQ(cnv_um(text, contract), filled);
    }
    // A value holding its own placeholder is filled once a pass until the passes run out.
    EXPECT_EQ(cnv_um("@PX03@", contract), QString(1000, 'x') + "@PX03@");
}

}  // namespace
}  // namespace vuk::exchange
