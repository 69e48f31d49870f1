/*
 * Sells, prints and reprints documents, then checks which layouts were printed, in what order, and
 * what their pages say. Most tests change the request or the settings, pass a print built from the
 * sale to run, and read the recorded prints through expect_says or directly. The usual sale is
 * 450.00 net at 23 % and a book of 40.00 at 5 %, 595.50 gross, and most expected amounts derive
 * from it. Corrections are built from a sold document, and collective invoices from hand-made
 * rows.
 */
#include "documents/rules/document_print.h"

#include "kit/site/pictures.h"
#include "lib/printer_list.h"
#include "platform/report/layouts.h"
#include "platform/report/pages.h"
#include "sale_fixture.h"

namespace vuk::test {
namespace {

using namespace documents;

class DocumentPrintTest : public SaleTest {
public:
    // One copy and no release slip are the starting point, so a plain invoice gives a single
    // print. Tests that expect a second copy or pot_wyd raise these two settings themselves.
    DocumentPrintTest() {
        ctx.change_settings(&Settings::std_, [](StdSettings& settings) {
            settings.std_ile = 1;
            settings.std_pwyd = 0;
        });
    }

    QStringList run(const DocumentPrint& print) {
        // Earlier prints are dropped first, so indexes into the recorded prints count from the
        // start of the latest run.
        prints.clear();
        print_document(ctx, print);
        return prints.layouts();
    }

    void expect_says(const QStringList& texts, int index = 0) {
        // Pages may hold no-break spaces, for example inside amounts; they become plain ones so
        // that the expected texts can be typed normally.
        const QString page = QString(prints.all().at(index).text).replace(QChar::Nbsp, u' ');
        for (const QString& text : texts) EXPECT_TRUE(page.contains(text)) << text << " in " << page;
    }

    /// Halves the labour of the sale.
    DocumentPrint correction_of(const Faktury& sold) {
        DocumentPrint print = reprint(sold, lines_of(sold));
        Faktury& header = print.document;
        header.status = DocumentStatus::Correction;
        header.opis = "K-P";
        header.old_ne = sold.num_ewid;
        header.old_dt = sold.data;
        header.info = "Uznana reklamacja usługi";
        // A line carries both sides of the correction: the old quantity turns negative and the new
        // one takes its former value, so 2 pieces become -2 and 2. Parts keep their price and
        // labour gets half, which takes 270.00 down to 135.00. The difference is -135.00 net,
        // -31.05 VAT and -166.05 gross.
        for (OrderLine& line : print.lines) {
            line.n_ilosc = std::exchange(line.ilosc, -line.ilosc);
            line.n_cenar = line.is_part() ? line.cenar : line.cenar / 2;
            line.n_vat = line.vat;
        }
        return print;
    }
};

TEST_F(DocumentPrintTest, AnInvoiceSaysWhatTheLawAsks) {
    ctx.settings.std_.std_ile = 2;
    ctx.settings.std_.std_pwyd = 1;
    write_printer_list(prepare_printer_list(ctx), {{PrintSlot::FirstCopy, "", "Hala"}});
    add_advance(buyer, 123);
    request.second_payer = insurer;
    request.share = {ShareType::HalfVat};
    request.currency = "EUR";
    request.rate = {4.25_d, "050/A/NBP", Date(2026, 3, 13)};
    request.remarks = "Wymienione części zwrócono klientowi.";
    request.recommendations = "Za 5 000 km sprawdzić grubość tarcz.";
    request.faults = "Luz na końcówce drążka kierowniczego";
    request.lines[1].ilosc = 3;  // one of them went as a cost
    request.lines[1].realizacja = 1;

    // The advance of 123 lowers the amount due from 595.50 to 472.50, while the amount in words
    // stays that of the whole invoice. The second payer's half of the VAT is 105.50 / 2 = 52.75,
    // and 595.50 at 4.25 is 140.12 EUR.
    SaleResult sale = sell([](SaleDraft& draft) { draft.advances.choose(0, true); });
    sale.document.format = split_payment_mark;
    EXPECT_EQ(run(sale_print(sale)), (QStringList{"fakt_drk", "fakt_drk", "pot_wyd"}));
    expect_says({"FAKTURA: 1/26/S-P", "ORYGINAŁ", "725-180-11-26", "2 szt 100.00 10% 90.00 180.00 23%",
                 "23% 450.00 103.50 553.50", "5% 40.00 2.00 42.00", "Do zapłaty 472.50 PLN",
                 "pięćsetdziewięćdziesiątpięć", "31/26/ZAL", "Przelew - mechanizm podzielonej płatności", "140.12 EUR",
                 "drugi płatnik 52.75", request.account});
    expect_says({"KOPIA"}, 1);
    expect_says({"Luz na końcówce", "nie wyrażam zgody"}, 2);
    EXPECT_EQ(prints.all()[0].destination, report::Destination::Ask);
    // The list written above names a printer for the first copy, which is the second print; the
    // original before it asks.
    EXPECT_EQ(prints.all()[1].printer, "Hala");

    // A day later the reprint is a duplicate dated 17 March, and the advance is still taken off.
    ctx.clock.advance(24 * 3600);
    run(reprint(sale.document, lines_of(sale.document)));
    expect_says({"DUPLIKAT z dnia 2026.03.17", "Do zapłaty 472.50 PLN"});
    EXPECT_EQ(prints.all()[1].destination, report::Destination::Ask);

    sale.document.platnosc = PaymentForm::OnDelivery;  // as the archive's payment ring leaves it
    run(reprint(sale.document, lines_of(sale.document)));
    expect_says({"Forma płatności karta płatnicza"});
}

/// The rates of the VAT footer of each printed layout that has one, each as "layout: rate rate ...".
QStringList footers(const RecordedPrints& prints) {
    QStringList footers;
    for (const Print& print : prints.all()) {
        const auto rows = print.data.find("vat_stopka");
        // Layouts without a VAT footer, such as a release slip, are passed over.
        if (!rows) continue;
        QStringList rates;
        for (const report::Data& row : std::get<report::Data::List>(*rows)) rates << row.text("rate");
        footers << print.layout + ": " + rates.join(" ");
        // Every row is on the page, the empty ones too; a collective invoice's attachment lists only its lines.
        if (print.layout.endsWith("3b")) continue;
        const QString page = QString(print.text).replace(QChar::Nbsp, u' ');
        // The space after the rate keeps a short code such as zw from being found at the start of
        // a longer word.
        for (const QString& rate : rates)
            if (!page.contains(rate + " ")) ADD_FAILURE() << print.layout.toStdString() << " misses " << rate;
    }
    return footers;
}

TEST_F(DocumentPrintTest, EveryVatFooterIsFilledUpToFiveRates) {
    const SaleResult sale = sell();
    // The book's 5 % takes its place by size among the usual rates, and np drops off the end to
    // keep the footer at five. Without a 5 % line the usual five stand.
    const QString with_book = "23% 8% 5% 0% zw";
    const QString standard_only = "23% 8% 0% zw np";
    run(sale_print(sale));
    EXPECT_EQ(footers(prints), QStringList{"fakt_drk: " + with_book});
    EXPECT_TRUE(prints.last().text.contains("8% 0.00 0.00 0.00")) << prints.all().front().text;
    run(correction_of(sale.document));  // the book is not corrected, so it is not printed
    EXPECT_EQ(footers(prints), QStringList{"fakt_kdr: " + standard_only});
    run(proforma_print(ctx, request));
    EXPECT_EQ(footers(prints), QStringList{"fakt_drk: " + with_book});

    DocumentPrint summary = reprint(sale.document, lines_of(sale.document));
    // Marked as a summary and with flag 61 set, the invoice is followed by fakt_spec, whose footer
    // has the same rates.
    summary.document.zbiorcza = "T";
    set_flag(61);
    run(summary);
    EXPECT_EQ(footers(prints), (QStringList{"fakt_drk: " + with_book, "fakt_spec: " + with_book}));

    DocumentPrint confirmation = reprint(sale.document, lines_of(sale.document));
    confirmation.document.rodzaj = DocumentKind::Warranty;
    // With the lines outside VAT, the book no longer brings in its 5 %, so the usual five rates
    // return.
    for (OrderLine& line : confirmation.lines) line.vat = VatCode::NotSubject;
    run(confirmation);
    EXPECT_EQ(footers(prints), QStringList{"wew_drk: 23% 8% 0% zw np"});

    Faktury header = sale.document;
    header.status = DocumentStatus::CollectiveWarranty;
    Obroty row;
    row.ilosc = 1, row.vat = 23, row.cenar = 400;
    run(collective_print(header, {row}, CollectiveForm::Invoice, 1));
    EXPECT_EQ(footers(prints), QStringList{"fakt_drz: " + standard_only});
    run(collective_print(header, {row}, CollectiveForm::OneLineWithAttachment, 1));
    EXPECT_EQ(footers(prints), (QStringList{"fakt_drz3a: " + standard_only, "fakt_drz3b: " + standard_only}));
}

TEST_F(DocumentPrintTest, AProformaFollowsThePrintOptions) {
    // The third line is the book. As a cost it is left off the page and out of the total: 595.50
    // less 42.00 is 553.50.
    request.lines[2].stat_sp = SaleMark::Cost;
    DocumentPrint print = proforma_print(ctx, request);
    run(print);
    expect_says({"PROFORMA: 123 (1 - P)", "1.5 rbg", "EL 4821K", "Do zapłaty 553.50"});
    EXPECT_FALSE(prints.last().text.contains("Instrukcja"));

    // The cost line now shows but still adds nothing to the amount due. The 1.5 hours of labour
    // become one piece at their whole value of 270.00, and the vehicle disappears.
    print.with_cost_lines = print.labour_as_pieces = print.without_vehicle = true;
    run(print);
    expect_says({"Instrukcja", "1 szt 270.00", "Do zapłaty 553.50"});
    EXPECT_FALSE(prints.last().text.contains("EL 4821K"));
}

TEST_F(DocumentPrintTest, ASummaryKeepsEachRate) {
    set_flag(61);
    const SaleResult sale = sell([](SaleDraft& draft) { draft.summary = true; });
    DocumentPrint print = sale_print(sale);
    EXPECT_EQ(run(print), (QStringList{"fakt_drk", "fakt_spec"}));
    // The summary has one line for each rate: labour and parts together make 450.00 at 23 %, and
    // the book 40.00 at 5 %.
    expect_says({"Tebra Kurier 316 1 szt 450.00 450.00 23%", "1 szt 40.00 40.00 5%", "Do zapłaty 595.50"});
    expect_says({"Klocki hamulcowe"}, 1);

    // Details suppress the specification when the sale itself is printed, but not when the print
    // comes from the document view. The option stays on for both runs.
    print.details = true;
    EXPECT_EQ(run(print), QStringList{"fakt_drk"});
    print.origin = PrintOrigin::DocumentView;
    EXPECT_EQ(run(print), (QStringList{"fakt_drk", "fakt_spec"}));
    run(correction_of(sale.document));
    // Halving the labour takes the 23 % net from 450.00 to 315.00; the refund is 135.00 with its
    // VAT of 31.05.
    expect_says({"450.00 315.00", "Do zwrotu 166.05"});
    // The summary line of a correction is one piece at the old side's negative price; the page shows the old side as
    // the corrected document had it.
    DocumentPrint corrected = correction_of(sale.document);
    corrected.document.zbiorcza = "T";
    run(corrected);
    expect_says({"szt było jest 1 1 450.00 315.00 450.00 315.00 23% 23% -135.00", "Do zwrotu 166.05"});
    const report::Data& summary = std::get<report::Data::List>(*prints.all().at(0).data.find("lines")).front();
    EXPECT_EQ(std::tuple(summary.text("ilosc"), summary.text("cenar"), summary.text("wartosc")),
              std::tuple("1.000", "-450.00", "-450.00"));
    EXPECT_EQ(ctx.last_print.vat_sum_brutto, -166.05_d);
    // One row for each rate's summary line, of its old and new amounts.
    ASSERT_EQ(ctx.last_print.vat_tr_lp, 2);
    EXPECT_EQ(std::tuple(ctx.last_print.vat_tr[0].code, ctx.last_print.vat_tr[0].net), std::tuple(23, -135.00_d));
}

TEST_F(DocumentPrintTest, ChoosesTheLayoutBySettingsKindAndCurrency) {
    Faktury sold = sell().document;
    LogoSettings& logo = ctx.settings.logo;
    const auto layouts = [&] {
        // The invoice's layouts are stored before the correction runs, which fixes the order of
        // the two. Afterwards the recorded prints are those of the correction, so a text check
        // that follows looks at its page.
        const QStringList invoice = run(reprint(sold, lines_of(sold)));
        return invoice + run(correction_of(sold));
    };
    run(correction_of(sold));
    expect_says({"FAKTURA KORYGUJĄCA: 1/26/K-P", "1/26/S-P z dnia: 2026.03.16", "Uznana reklamacja", "270.00 135.00",
                 "23% -135.00 -31.05 -166.05"});
    EXPECT_FALSE(prints.last().text.contains("Klocki"));

    // The settings add up from here on, so each step shows which one wins. mb_logo_db2 changes the
    // invoice alone, mb_logo_db overrides it and changes the correction too, and a currency on the
    // document goes before all three.
    logo.mb_logo_fak = "T";
    EXPECT_EQ(layouts(), (QStringList{"fakt_drkl", "fakt_kdrl"}));
    logo.mb_logo_db2 = "T";
    EXPECT_EQ(layouts(), (QStringList{"fakt_ld2", "fakt_kdrl"}));
    logo.mb_logo_db = "T";
    EXPECT_EQ(layouts(), (QStringList{"fakt_ld", "fakt_kld"}));
    sold.waluta = "EUR";
    sold.kurs = 4.25_d;
    sold.wart_t = 140.12_d;
    EXPECT_EQ(layouts(), (QStringList{"fakt_drkd", "fakt_kdrd"}));
    (ctx.data_folder / "LANG.GER").write("");
    // The currency is cleared, and with LANG.GER now in the data folder the German layouts win
    // over the logo settings, which are still on.
    sold.waluta.clear();
    EXPECT_EQ(layouts(), (QStringList{"fakt_gr", "fakt_grk"}));
    expect_says({"RECHNUNG", "KÄUFER", "Überweisung"});
}

TEST_F(DocumentPrintTest, ANamedReceiptPrintsUnderItsOwnName) {
    request.kind = DocumentKind::Receipt;
    request.payment = PaymentForm::Cash;
    // A receipt shares the invoice's layout, so its title is what tells them apart, and its
    // picture is saved under a separate name.
    EXPECT_EQ(run(sale_print(sell())), (QStringList{"fakt_drk"}));
    expect_says({"Paragon: 1/26/S-P", "ORYGINAŁ", "Gotówka", "Do zapłaty 595.50 PLN"});
    prints.save_last_in_gallery("fakt_drk-receipt");
}

TEST_F(DocumentPrintTest, ALongInvoiceRunsOnToMorePagesWithItsTotalsWhole) {
    // The forty lines add 400.00 net to the 450.00 at 23 %, giving 850.00 and 195.50 of VAT. With
    // the book's 42.00 the amount due is 1 087.50.
    for (int i = 1; i <= 40; ++i) request.lines.push_back(labour("Czynność dodatkowa nr " + QString::number(i), 1, 10));
    run(sale_print(sell()));
    EXPECT_GE(prints.all()[0].pages, 2);
    expect_says({"23% 850.00 195.50 1 045.50", "Do zapłaty 1 087.50 PLN"});
    prints.save_last_in_gallery("fakt_drk-long");
}

TEST_F(DocumentPrintTest, TheFirstCopyHasThePictureOnItsBack) {
    const QString file = draw_terms_picture(site.scratch() / "warunki.png").native();
    ctx.settings.logo.mb_logo_fak = ctx.settings.logo.mb_logo_db = "T";
    ctx.settings.logo.mb_logo_graf = file;
    ctx.settings.std_.std_ile = 2;
    ctx.settings.std_.std_pwyd = 1;
    // This setting selects the D form of the release slip, pot_wydd. The picture page follows the
    // first print alone, although two copies of the invoice are made.
    ctx.settings.zdrk.zdrk_f[order_print::po] = "D";
    EXPECT_EQ(run(sale_print(sell())), (QStringList{"fakt_ld", "inf_dod", "fakt_ld", "pot_wydd"}));
    EXPECT_TRUE(prints.all()[1].duplex);
    EXPECT_EQ(prints.all()[1].pages, 1);
}

TEST_F(DocumentPrintTest, TheBackPictureFillsItsPage) {
    QImage small(100, 140, QImage::Format_RGB32);
    small.fill(Qt::darkGray);
    const Path file = site.scratch() / "tlo.png";
    ASSERT_TRUE(small.save(file.native()));
    ctx.settings.logo.mb_logo_fak = ctx.settings.logo.mb_logo_db = "T";
    ctx.settings.logo.mb_logo_graf = file.native();
    // Reading index 1 with value gives an empty text when there is no second print, so the test
    // stops here before that print's data is used below.
    ASSERT_EQ(run(sale_print(sell())).value(1), "inf_dod");

    const report::Pages back(report::Layouts(), {"inf_dod", prints.all()[1].data});
    // The sheet is A4 at one pixel per point. Dark grey lies below the limit of 160 and white
    // above it, so the rectangle grows to enclose the painted picture.
    QImage sheet(595, 842, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    back.paint(painter, 0, sheet.rect());
    painter.end();
    QRect covered;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            if (qGray(sheet.pixel(x, y)) < 160) covered |= QRect(x, y, 1, 1);
        }
    }
    // A4 with its margins of 10 mm leaves 190 mm by 277 mm: the picture's proportions fill the width.
    EXPECT_GT(covered.width(), sheet.width() * 180 / 210) << covered.width();
    EXPECT_LT(covered.height(), sheet.height());
}

TEST_F(DocumentPrintTest, TheClaimFollowsAWarrantyConfirmationInBusDealerMode) {
    set_flag(17);
    request.kind = DocumentKind::Warranty;
    for (OrderLine& line : request.lines) line.vat = VatCode::NotSubject;
    const SaleResult sale = sell();
    std::vector<int> claims;
    for (DocumentPrint print : {sale_print(sale), reprint(sale.document, lines_of(sale.document))}) {
        print.copies = 2;
        print.warranty_claim = [&](int copy) { claims.push_back(copy); };
        EXPECT_EQ(run(print).mid(0, 2), (QStringList{"wew_drk", "wew_drk"}));
    }
    // Two runs of two copies would make four claims, but there are three, and the copy numbers
    // start again at 1 for the second run.
    EXPECT_EQ(claims, (std::vector{1, 1, 2}));
    EXPECT_EQ(run(correction_of(sale.document)).front(), "wew_kdr");
}

TEST_F(DocumentPrintTest, ACollectiveInvoiceIsSummedInItsCurrency) {
    Faktury header;
    header.rodzaj = DocumentKind::Invoice;
    header.status = DocumentStatus::CollectiveWarranty;
    header.num_ewid = header.faktura = 8;
    header.rok = 26;
    header.opis = "Z-G";
    header.nabywca = header.platnik = insurer;
    header.data = header.datas = header.termin = ctx.today();
    header.platnosc = PaymentForm::Transfer;
    header.opis_1 = "Za naprawy wg załącznika";
    Obroty row;
    row.opis = "TBR9066331S123456    Naprawa:    123 (W-77) EL 4821K";
    row.ilosc = 1;
    row.vat = 23;
    row.cenar = 400, row.cenas = 40, row.cenaz = 60;
    row.w_cenar = 100, row.w_cenas = 10, row.w_cenaz = 15;
    // The header is captured by reference, so the currency set at the end of the first pass
    // reaches the prints of the second.
    const auto print = [&](CollectiveForm form) { return collective_print(header, {row, row}, form, 1); };

    for (const QString stem : {"fakt_drz", "fakt_wrz"}) {
        // Two rows of 400 + 40 + 60 are 1000.00 zł net and 1 230.00 gross. In the currency they
        // are 100 + 10 + 15 each, so 250.00 net and 307.50 gross.
        const QString due = stem == "fakt_drz" ? "1 230.00 PLN" : "307.50 EUR";
        ctx.settings.logo.mb_logo_fak = "N";
        EXPECT_EQ(run(print(CollectiveForm::Invoice)), QStringList{stem});
        expect_says({"FAKTURA VAT: 8/26/Z-G", due});
        EXPECT_EQ(run(print(CollectiveForm::OneLineWithAttachment)), (QStringList{stem + "3a", stem + "3b"}));
        expect_says({"Za naprawy wg załącznika", due});
        ctx.settings.logo.mb_logo_fak = "T";
        EXPECT_EQ(run(print(CollectiveForm::ItemisedList)), QStringList{stem + "l"});
        expect_says({"SPECYFIKACJA - wtórnik do f-ry: ___________"});
        header.waluta = "EUR";
        header.kurs = 4, header.wart_t = 307.5_d, header.vat_t = 57.5_d, header.vat = 230;
        header.tabelav = "050/A/NBP", header.tab_datav = ctx.today() - 3;
    }
    // The header still holds the euro values from the loop, so an ordinary reprint of it must also
    // give the VAT in both currencies: 57.50 at 4 is 230.00.
    run(reprint(header, print(CollectiveForm::Invoice).lines));
    expect_says(
        {"307.50 EUR", "VAT: EUR 57.50 = złotych: 230.00 (wg kursu: 4.000000, tabela: 050/A/NBP z dn.2026.03.13)"});
}

TEST_F(DocumentPrintTest, AnInstallationsOwnLayoutFindsTheValuesUnderTheirPlainNames) {
    const Faktury sold = sell().document;
    run(reprint(sold, lines_of(sold)));
    const report::Data& invoice = prints.all().at(0).data;
    // The names are compared as exact text because a layout kept by an installation refers to
    // them; renaming one would leave its place on that layout unfilled. ff_vat sums both rates,
    // 103.50 and 2.00.
    const std::pair<QString, QString> expected[] = {
        {"ff_typ", "V"},
        {"ff_numer", "1"},
        {"ff_rok", "26"},
        {"ff_litera", "S-P"},
        {"ff_r23", "450.00"},
        {"ff_v23", "103.50"},
        {"ff_vat", "105.50"},
        {"ff_brutto", "595.50"},
        {"ff_odb", "12"},
        {"ff_odb_3", "90-430 Łódź"},
        {"ff_nip", "725-180-11-26"},
        {"ff_razem", "0.00"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(invoice.text(name), value) << name.toStdString();
    set_flag(31);  // the release of station 1 is printed on the "D" form
    ctx.settings.std_.std_pwyd = 1;
    EXPECT_EQ(run(reprint(sold, lines_of(sold))), (QStringList{"fakt_drk", "pot_wydd"}));
    EXPECT_NE(prints.all().at(1).data.find("to_ser_d"), nullptr);

    Faktury header;
    header.rodzaj = DocumentKind::Invoice;
    header.status = DocumentStatus::CollectiveWarranty;
    header.nabywca = insurer;
    header.waluta = "EUR";
    Obroty row;
    row.ilosc = 1;
    row.vat = 23;
    // The extra grosz makes the labour 2 × 400.01 = 800.02, which is no round multiple of the
    // currency's 200.00, so a field filled from the wrong set of prices would show.
    row.cenar = 400.01_d, row.cenas = 40, row.cenaz = 60;
    row.w_cenar = 100, row.w_cenas = 10, row.w_cenaz = 15;
    // The last argument is the number of copies, which the layout finds as il_max.
    run(collective_print(header, {row, row}, CollectiveForm::Invoice, 3));
    const report::Data& collective = prints.all().at(0).data;
    // 1000.02 net and 230.00 of VAT; in the currency 250.00 and 57.50.
    for (const auto& [name, value] :
         {std::pair("ff_wart_gw_r", "800.02"), std::pair("ff_wart_gw_m", "120.00"), std::pair("ff_razem", "1 230.02"),
          std::pair("ff_wart_tw_o", "20.00"), std::pair("ff_trazem", "307.50"), std::pair("il_max", "3")})
        EXPECT_EQ(collective.text(name), value) << name;
}

}  // namespace
}  // namespace vuk::test
