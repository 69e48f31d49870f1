#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "documents/rules/document_print.h"
#include "documents/rules/view/correction.h"
#include "documents/rules/view/view_texts.h"
#include "documents/sale_fixture.h"
#include "kit/site/pictures.h"
#include "kit/site/screen_test.h"
#include "platform/formats/excel.h"
#include "platform/ui/grid_view.h"
#include "schema/hox/cennik.h"
#include "schema/hox/kontrakt.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/zwr_hox.h"
#include "screens/documents.h"

namespace vuk::test {
namespace {

using namespace documents;

class DocumentViewTest : public WithUser<SaleTest> {
public:
    void open(const Faktury& document, bool may_correct = true) {
        user.start([=, this] { screens::fakt_pok(ctx, document, may_correct); });
    }
    Faktury newest() const { return *ctx.table<Faktury>().last(); }
    Faktury storno(const Faktury& document, bool reopen = false) {
        return register_correction(ctx, begin_storno(ctx, document), {.reason = "pomyłka", .reopen_order = reopen});
    }
    /// Sells the request as a warranty claim, prints it from the document view and mails it: the mailed claim's HTML.
    QString mailed_claim(const std::function<void(Zlecenia&)>& order_change = [](Zlecenia&) {}) {
        set_flag(17);
        request.kind = DocumentKind::Warranty;
        request.category = 300;
        request.order = change(request.order, [&](Zlecenia& order) {
            order.typ_zlec = OrderType::WarrantyG;
            order_change(order);
        });
        for (OrderLine& line : request.lines) line.vat = VatCode::NotSubject;
        open(sell().document);
        user.click("bt_druk");
        EXPECT_EQ(user.answer(true).text, "Wysłać wniosek mailem?");
        if (desktop.opened.size() != 1) return "no mail";
        const QByteArray mail = desktop.opened[0].read();
        return QString::fromUtf8(QByteArray::fromBase64(mail.mid(mail.indexOf("\r\n\r\n") + 4)));
    }
};

void expect_opposite(const Faktury& document, const Faktury& storno) {
    for (const auto amount : {&Faktury::wartosc, &Faktury::vat, &Faktury::vat_23, &Faktury::vat_8, &Faktury::wart_r_23,
                              &Faktury::wart_m_23, &Faktury::wart_r_8, &Faktury::wart_r_obc, &Faktury::wart_m_pom,
                              &Faktury::wartosc_z, &Faktury::wart_t, &Faktury::koszt_op})
        EXPECT_EQ(storno.*amount, -(document.*amount)) << db::field_of(amount).name;
}

TEST_F(DocumentViewTest, AStornoIsTheExactNegativeOfItsDocument) {
    OrderLine towing = labour("Holowanie", 1, 99.99_d, 8), grease = labour("Smar", 0.333_d, 17.77_d);
    towing.typ_oper = LineKind::OutsideService;
    towing.koszt_op = 70;
    // The closing counts this one as parts, a stored line as labour.
    grease.jedn_miary = LineUnit::Material;
    request.lines.insert(request.lines.end(), {towing, grease});
    request.currency = "EUR";
    request.rate.rate = 4.3117_d;
    const Faktury invoice = sell([](SaleDraft& draft) { draft.summary = true; }).document;

    const Faktury cancelled = storno(invoice);
    expect_opposite(invoice, cancelled);
    EXPECT_EQ(document_totals(lines_of(cancelled), "S").gross(), -invoice.wartosc);
    EXPECT_EQ(cancelled.opis_1, invoice.opis_1);
    EXPECT_EQ(cancelled.opis, "K-P");
    EXPECT_EQ(ctx.table<ZwrHox>().sum(&ZwrHox::ilosc), 3);
    EXPECT_EQ(ctx.table<Crm>().last()->kat_opis, "FV - serwis - korekta");

    const Faktury reinstated = storno(cancelled);
    expect_opposite(cancelled, reinstated);
    EXPECT_EQ(reinstated.old_ne, invoice.num_ewid);
    EXPECT_EQ(ctx.table<ZwrHox>().sum(&ZwrHox::ilosc), 0);
}

// A document may be cancelled twice: the second storno is written like the first, each taking the sale back.
TEST_F(DocumentViewTest, ADocumentMayBeCancelledTwice) {
    const Faktury invoice = sell().document;
    storno(invoice);
    open(invoice);
    user.click("bt_storno");
    user.fill("pole_pds", "Druga pomyłka");
    user.click("bt_rej");
    user.answer_with("Nie");
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(ctx.table<Faktury>().where(&Faktury::status, "S").count(), 2);
    EXPECT_EQ(newest().wartosc, -invoice.wartosc);
    EXPECT_EQ(newest().old_ne, invoice.num_ewid);
    EXPECT_EQ(user.text("lab_rej"), "po rejestracji");
}

// The CRM event of a correction carries the order's contact person and telephone, but neither the contact's e-mail
// nor the order number: the order is named in its text.
TEST_F(DocumentViewTest, ACorrectionsCrmEventNamesTheContactButNotTheOrder) {
    request.order = change(request.order, [](Zlecenia& order) {
        order.osoba = "Anna Nowak", order.tel_osoba = "600 100 200", order.em_osoba = "anna@example.pl";
    });
    open(sell().document);
    user.click("bt_storno");
    user.fill("pole_pds", "pomyłka");
    user.click("bt_rej");
    user.answer_with("Nie");
    const Crm event = *ctx.table<Crm>().last();
    EXPECT_EQ(event.kat_opis, "FV - serwis - korekta");
    EXPECT_EQ(event.osoba + "|" + event.tel_osoba + "|" + event.em_osoba, "Anna Nowak|600 100 200|");
    EXPECT_EQ(event.zlecenie, 0);
    EXPECT_TRUE(event.tresc.startsWith("Zlecenie (P-   123) z dnia: 2026.03.13|")) << event.tresc.toStdString();
}

TEST_F(DocumentViewTest, ShowsTheValueInTheCurrencyAndItsRate) {
    request.currency = "EUR";
    request.rate = {4.25_d, "050/A/NBP", Date(2026, 3, 13)};
    open(sell().document);
    EXPECT_EQ(user.text("lab_wal"), "140.12 EUR");
    EXPECT_EQ(user.text("lab_kurs"), "4.25000 zł");
    EXPECT_EQ(user.text("lab_tabela"), "050/A/NBP 2026.03.13");
    EXPECT_EQ(user.column("grid_vat", "Stawka"), (QStringList{"22%", "7%", "0%", "zw", "np", "23%", "8%", "5%"}));
    // A line that is neither hidden nor at a loyalty price is light grey, apart from the current row.
    user.click_row("Grid1", 0);
    const QColor plain = user.painted("Grid1", 1);
    EXPECT_TRUE(plain.red() == plain.green() && plain.green() == plain.blue() && plain.red() < 250 && plain.red() > 180)
        << plain.name();
    user.photograph("currency");
    user.click("bt_druk");
    const report::Data in_euro = prints.all().at(0).data;
    EXPECT_EQ(QStringList({in_euro.text("ff_wal"), in_euro.text("ff_kurs"), in_euro.text("ff_tabela")}),
              (QStringList{"EUR", "4.2500", "050/A/NBP"}));
    user.click("bt_cancel");

    // A document in złoty hands the layouts a rate of 1, with no value in a currency and no rate table.
    request.currency = "PLN";
    request.rate = {};
    change(request.order, [](Zlecenia& order) { order.status = OrderStatus::Open; });
    open(sell().document);
    prints.clear();
    user.click("bt_druk");
    const report::Data& in_zloty = prints.all().at(0).data;
    EXPECT_EQ(QStringList({in_zloty.text("ff_wal"), in_zloty.text("ff_wart_t"), in_zloty.text("ff_kurs"),
                           in_zloty.text("ff_tabela"), in_zloty.text("ff_tab_data")}),
              (QStringList{"", "0.00", "1.0000", "", ""}));
}

TEST_F(DocumentViewTest, AStornoMayReopenTheOrder) {
    open(sell().document, false);
    EXPECT_FALSE(user.usable("bt_kor"));
    user.click("bt_storno");
    EXPECT_EQ(user.text("pole_brutto"), "-595.50 zł");
    user.click("bt_rej");
    EXPECT_EQ(user.message().text, "Musisz określić przyczynę korekty...");
    user.fill("pole_pds", "Zły nabywca");
    user.click("bt_rej");
    user.answer_with("Anuluj");
    EXPECT_EQ(ctx.table<Faktury>().count(), 1);
    user.click("bt_rej");
    user.answer_with("Tak");

    EXPECT_EQ(newest().status, "S");
    EXPECT_EQ(fresh(request.order).status, OrderStatus::Open);
    EXPECT_EQ(ctx.table<Rezerw>().sum(&Rezerw::gotowe), 3);
    EXPECT_FALSE(ctx.table<ZwrHox>().exists());
    EXPECT_FALSE(user.usable("bt_storno"));
    user.click("bt_druk");
    EXPECT_TRUE(prints.last().text.contains("STORNO"));
    EXPECT_FALSE(prints.last().text.contains("DUPLIKAT"));
    // The layouts' own names: the title line with the number in five places, marked as a correction below zero, and
    // the document's name without it.
    const report::Data& storno = prints.last().data;
    EXPECT_EQ(storno.text("ff_fak_opis"), "FAKTURA VAT:    1/26/K-P - KOREKTA");
    EXPECT_EQ(storno.text("dokum_opis"), "FAKTURA: ");
    EXPECT_EQ(storno.text("dokum_numer"), "1/26/K-P");
}

TEST_F(DocumentViewTest, CorrectsByPercentageAndByLine) {
    open(sell().document);
    EXPECT_TRUE(has_close_box("fakt_pok"));
    user.click("bt_kor");
    EXPECT_FALSE(has_close_box("fak_korp"));
    user.fill("pole_u", "10");
    EXPECT_EQ(user.text("pole_c"), "10.00");
    user.photograph();
    user.fill("pole_c", "0");
    user.click("bt_ok");
    EXPECT_EQ(user.column("Grid1", "Nowa cena r."), (QStringList{"162.00", "90.00", "40.00"}));
    // A corrected line stands out in orange-red, the others are light grey, both exactly as given.
    user.click_row("Grid1", 2);
    EXPECT_EQ(user.painted("Grid1", 0), QColor(255, 100, 50));
    user.click_row("Grid1", 0);
    EXPECT_EQ(user.painted("Grid1", 2), QColor(240, 240, 240));
    // Only a changed quantity or price stands out: a line whose rate alone changes stays grey.
    user.click_row("Grid1", 2);
    user.fill("pole_n_vat", "8");
    user.click("bt_popraw");
    user.click_row("Grid1", 0);
    EXPECT_EQ(user.cell("Grid1", 2, "Nowa cena r."), "40.00");
    EXPECT_EQ(user.painted("Grid1", 2), QColor(240, 240, 240));

    user.click_row("Grid1", 2);
    user.fill("pole_n_cena", "50");
    user.fill("pole_n_vat", "22");
    user.click("bt_popraw");
    EXPECT_TRUE(user.message().text.startsWith("Przy korekcie cenowej na plus"));
    user.fill("pole_n_vat", "5");
    user.click("bt_popraw");
    user.fill("pole_pds", "Rabat po reklamacji");
    user.photograph("correction");
    user.click("bt_rej");

    // -27.00 at 23 % and 10.00 at 5 %.
    EXPECT_EQ(newest().wartosc, -22.71_d);
    EXPECT_EQ(newest().vat, -5.71_d);
    EXPECT_EQ(lines_of(newest()).size(), 2);
    EXPECT_EQ(user.text("lab_rej"), "po rejestracji");
    user.click("bt_druk");
    EXPECT_TRUE(prints.last().text.contains("22.71"));
    const Faktury correction = newest();
    expect_opposite(correction, storno(correction));
}

// The initial percentages run from 0 to 99999.99: a sign typed into one is not taken, the direction says which way.
TEST_F(DocumentViewTest, TheInitialPercentagesTakeNoSign) {
    open(sell().document);
    user.click("bt_kor");
    user.fill("pole_o", "-5");
    EXPECT_EQ(user.text("pole_o"), "5.00");
    user.fill("pole_u", "99999.99");
    user.choose("opc_u", "w górę");
    EXPECT_EQ(user.text("pole_c"), "99999.99");
    EXPECT_EQ(user.text("opc_c"), "w górę");
}

// The new quantity and price of a line show whole at the largest values that they take, negative, also once the
// correction is registered.
TEST_F(DocumentViewTest, ACorrectionTypedAtItsLargestShowsWhole) {
    open(sell().document);
    user.click("bt_kor");
    user.click("bt_ok");
    user.click_row("Grid1", 1);
    user.fill({{"pole_n_ilosc", "-999999.999"}, {"pole_n_cena", "-12299999.99"}});
    user.click("bt_popraw");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.fill("pole_pds", "Rabat posprzedażowy");
    user.click("bt_rej");
    EXPECT_EQ(user.text("pole_n_cena"), "-12 299 999.99");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

TEST_F(DocumentViewTest, AStoredStornoOpensRegisteredWithItsNewRateOpen) {
    open(storno(sell().document));
    EXPECT_EQ(user.text("lab_rej"), "po rejestracji");
    EXPECT_EQ(user.text("bt_druk"), "Wydrukuj korektę");
    EXPECT_TRUE(user.usable("bt_druk"));
    EXPECT_FALSE(user.usable("pole_n_ilosc") || user.usable("pole_n_cena") || user.usable("pole_n_opis1"));
    EXPECT_TRUE(user.usable("pole_n_vat"));
    EXPECT_FALSE(user.usable("bt_popraw"));
}

TEST_F(DocumentViewTest, ACorrectionOfASummaryInvoiceWritesOnlyItsCorrectedLinesWhenAsked) {
    const Faktury invoice = sell([](SaleDraft& draft) { draft.summary = true; }).document;
    for (const bool corrected_only : {true, false}) {
        open(invoice);
        user.click("bt_kor");
        user.click("bt_ok");
        user.click_row("Grid1", 2);
        user.fill("pole_n_cena", "30");
        user.click("bt_popraw");
        if (!corrected_only) user.click("ch_tkor");
        user.fill("pole_pds", "Reklamacja");
        user.click("bt_rej");
        const OrderLines lines = lines_of(newest());
        ASSERT_EQ(lines.size(), corrected_only ? 1 : 3) << corrected_only;
        EXPECT_EQ(newest().wartosc, -10.50_d);
        user.press("Esc");
    }
}

// The flat-rate mark, the second payer's type and the summary line's texts go with a correction beyond the fields its
// header and lines are written with: without them its print would state the job in hours, the second payer's share as
// the whole VAT and an empty summary line, an obvious fault.
TEST_F(DocumentViewTest, ACorrectionStatesTheDocumentAsItsInvoiceDid) {
    request.lines[0].ryczalt = YesNo::Yes;
    request.lines[0].rbg = 1.5_d;
    request.second_payer = insurer;
    request.share = {.plt_typ = ShareType::HalfVatAndOwn, .plt_kwt = 100};
    const Faktury invoice = sell([](SaleDraft& draft) { draft.summary = true; }).document;

    Correction correction = begin_correction(ctx, invoice, {});
    OrderLine cheaper = correction.lines[2];
    cheaper.n_cenar = 30;
    correct_line(ctx, correction.lines[2], cheaper);
    const Faktury corrected = register_correction(ctx, correction, {.reason = "Reklamacja", .corrected_only = false});
    // With every line written, its one summary line per rate stands for the whole invoice, before and after.
    const OrderLines lines = lines_of(corrected);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].is_flat_rate());
    EXPECT_EQ(lines[0].rbg, 1.5_d);
    EXPECT_EQ(corrected.wartosc, -10.50_d);
    EXPECT_EQ(corrected.typ_plat, ShareType::HalfVatAndOwn);
    EXPECT_EQ(corrected.platn_2, 0);
    prints.clear();
    print_document(ctx, reprint(corrected, lines));
    const QString page = QString(prints.all().at(0).text).replace(QChar::Nbsp, u' ');
    EXPECT_TRUE(page.contains("450.00 450.00")) << page;
    EXPECT_TRUE(page.contains("40.00 30.00")) << page;

    EXPECT_EQ(storno(invoice).platn_2, -100);
    EXPECT_EQ(refusal_of([&] { register_correction(ctx, begin_correction(ctx, invoice, {}), {.reason = "x"}); }),
              "Jakoś nie widzę, byś cokolwiek skorygował...");
}

// A change of a description alone is refused although a description counts as a correction: with the corrected lines
// only, the document written would hold no line and no amount yet take a number, an obvious fault.
TEST_F(DocumentViewTest, RefusesWhatMayNotBeCorrected) {
    open(sell().document);
    set_flag(67, "0");
    set_rights("S");
    user.click("bt_kor");
    EXPECT_EQ(user.message().text, "Wymagane uprawnienia 'D'-dyspozytor...");
    set_rights("DS");
    user.click("bt_kor");
    user.click("bt_cancel");
    user.fill("pole_n_opis1", "Inny opis");
    user.click("bt_popraw");
    user.fill("pole_pds", "Opis");
    user.click("bt_rej");
    EXPECT_EQ(user.message().text, "Jakoś nie widzę, byś cokolwiek skorygował...");
    EXPECT_EQ(ctx.table<Faktury>().count(), 1);
}

TEST_F(DocumentViewTest, ShowsPrintsAndExportsADocument) {
    for (const auto& [code, first, surname] :
         {std::tuple(11, "Marek", "Sikora"), std::tuple(12, "Paweł", "Baran"), std::tuple(1, "Adam", "Nowak")}) {
        add<Prac>([&](Prac& mechanic) {
            std::tie(mechanic.kod, mechanic.imie, mechanic.nazwisko) = std::tuple(code, first, surname);
        });
    }
    request.order = change(request.order, [](Zlecenia& order) { order.mechanik = 1; });
    std::tie(request.lines[0].mechanik, request.lines[0].mech_2, request.lines[0].udzial_2) = std::tuple(11, 12, 40);
    add<ListaZl>([&](ListaZl& row) {
        row.zlecenie = 123;
        row.mechanik = 11;
        row.dnia = ctx.today();
        row.start = "08:30:00";
    });
    ctx.user.has_folder = site.scratch().native();
    open(sell().document);
    EXPECT_EQ(user.focused(), "Grid1");
    EXPECT_EQ(user.text("pole_brutto"), "595.50 zł");
    EXPECT_EQ(user.text("lab_czas"), "1.5 rbg");
    EXPECT_EQ(user.text("pole_czas").split('\n').mid(0, 3),
              (QStringList{" [11] - Sikora Marek", "dnia: 2026.03.16Czynność nr: 0", "Start: 08:30:00  w toku"}));
    EXPECT_EQ(user.text("lab_otwieral"), "Zlecenie: Otworzył: Adam Nowak,  Zamknął: Adam Nowak");
    user.photograph();
    user.click("bt_druk");
    EXPECT_TRUE(prints.all().front().text.contains("DUPLIKAT"));
    user.click("bt_czas");
    EXPECT_TRUE(prints.last().text.contains("90.0"));
    user.photograph("time");

    user.click_row("Grid1", 2);
    user.click("bt_xls");
    user.answer(true);
    EXPECT_EQ(user.message().text, "Gotowe...\r" + (site.scratch() / "V_1.xls").shown());
    // The export leaves the lines on the first one.
    EXPECT_EQ(user.current("Grid1", "Lp."), user.cell("Grid1", 0, "Lp."));
    EXPECT_EQ(user.current("Grid1", "Opis - 1"), "Wymiana klocków hamulcowych osi przedniej");
    EXPECT_EQ(formats::read_excel(site.scratch() / "V_1.xls").front().rows.size(), 4);
}

TEST_F(DocumentViewTest, ADuplicateCarriesItsLeadingRateItsFaultsAndTheReverseChargeOfItsSummaryLine) {
    const Faktury sold = sell([](SaleDraft& draft) {
                             draft.summary = true;
                             draft.faults = "Luz na końcówce drążka kierowniczego";
                             draft.decision = {.other_date = true, .date = Date(2026, 4, 2), .time = "10:00"};
                         }).document;
    open(change(sold, [](Faktury& document) { document.unia = YesNo::Yes; }));
    for (const bool details : {false, true}) {
        if (details) user.click("ch_all");
        prints.clear();
        user.click("bt_druk");
        const report::Data& copy = prints.all().at(0).data;
        EXPECT_EQ(copy.text("ff_unia"), details ? "N" : "T") << details;
        EXPECT_EQ(copy.text("st_v"), "23%");
        EXPECT_TRUE(copy.text("uste_op1").endsWith("decyzja klienta"));
        EXPECT_EQ(copy.text("uste_op3"), "2026.04.02  10:00");
    }
}

// A reprint names its source document, the one corrected or itself, with the number in six places; it carries the
// order's recommendations and remarks, the back page's picture and the order's barcode, made for the run alone.
TEST_F(DocumentViewTest, AReprintNamesItsSourceAndCarriesTheOrdersTexts) {
    set_flag(15);
    ctx.settings.std_.std_uwagi = "Dziękujemy za wizytę";
    ctx.settings.logo.mb_logo_graf = draw_terms_picture(site.scratch() / "warunki.jpg").native();
    const Faktury invoice = change(sell().document, [](Faktury& document) {
        document.num_dcap = "SP-7";
        document.uwagi = "Auto umyte";
        document.zal_opis = "31/26/ZAL  2026.03.02;  32/26/ZAL  2026.03.05;";
    });
    change(fresh(request.order), [](Zlecenia& order) {
        order.uwagi = "Klient odbierze auto po 16:00";
        order.info = "Wymienić tarcze przy następnym przeglądzie";
    });
    const auto picture = [](const report::Data& data, const QString& name) {
        const auto* item = data.find(name);
        const auto* shown = item ? std::get_if<report::Data::Picture>(item) : nullptr;
        const auto* file = shown ? std::get_if<Path>(&shown->source) : nullptr;
        return file ? *file : Path();
    };
    open(invoice);
    user.click("bt_druk");
    const report::Data& copy = prints.all().at(0).data;
    EXPECT_EQ(copy.text("ff_dok_src"), "     1/26/S-P z dnia: 2026.03.16");
    // Only a collective document carries a "specyfikacja" number.
    EXPECT_EQ(copy.text("ff_spec"), "");
    EXPECT_EQ(copy.text("uw_zlec"), "Klient odbierze auto po 16:00");
    // The layouts read the fixed remarks by their own name; the page shows both.
    EXPECT_EQ(copy.text("ff_uwagi"), "Auto umyte");
    EXPECT_EQ(copy.text("ff_zal_op"), "31/26/ZAL  2026.03.02;  32/26/ZAL  2026.03.05;");
    EXPECT_TRUE(prints.all().at(0).text.contains("Auto umyte Dziękujemy za wizytę"));
    EXPECT_EQ(picture(copy, "zlc_inf_dod").shown(), (site.scratch() / "warunki.jpg").shown());
    const Path barcode = picture(copy, "zlec_bar");
    EXPECT_EQ(barcode.shown(), (ctx.data_folder / "b_000123.jpg").shown());
    EXPECT_FALSE(barcode.exists());
    // The values that outlive a print stay as the last copy had them.
    const Context::LastDocumentPrint& kept = ctx.last_print;
    EXPECT_EQ(std::tuple(kept.dokum_opis, kept.dokum_numer, kept.glob_bank),
              std::tuple(copy.text("dokum_opis"), copy.text("dokum_numer"), copy.text("glob_bank")));
    EXPECT_EQ(kept.dokum_numer, "1/26/S-P");
    EXPECT_TRUE(kept.glob_vdr);
    EXPECT_EQ(money(kept.vat_sum_brutto), copy.text("vat_sum_brutto").replace(QChar::Nbsp, u' '));
    EXPECT_EQ(kept.vat_stopka.size(), std::get<report::Data::List>(*copy.find("vat_stopka")).size());
    user.click("bt_cancel");

    open(storno(invoice));
    prints.clear();
    user.click("bt_druk");
    const report::Data& cancelled = prints.all().at(0).data;
    EXPECT_EQ(cancelled.text("ff_dok_src"), "     1/26/S-P z dnia: 2026.03.16");
    EXPECT_EQ(cancelled.text("ff_zalecenia"), "Wymienić tarcze przy następnym przeglądzie");
}

// A collective document's itemised list without a number leaves a line to fill it in; a document of a logo number
// leaves that number's header in force after its print.
TEST_F(DocumentViewTest, ACollectiveSpecificationAndALogoNumberAsTheReprintHandsThem) {
    ctx.settings.info_d.station_pth[3] = "naglowek3";
    ctx.settings.info_d.station_u1[3] = "Oddział Łódź-Widzew";
    const Faktury collective = change(sell().document, [](Faktury& document) {
        document.status = DocumentStatus::CollectiveWarranty;
        document.num_dcap = "";
        document.logo_nr = "3";
    });
    open(collective, false);
    user.choose("opc_typz", "Specyf.");
    user.click("bt_druk");
    const report::Data& copy = prints.all().at(0).data;
    EXPECT_EQ(copy.text("ff_fak_opis"), "SPECYFIKACJA - wtórnik do f-ry: ___________");
    EXPECT_EQ(copy.text("ff_spec"), "___________");
    EXPECT_EQ(ctx.settings.std_.std_d_u1, "Oddział Łódź-Widzew");
}

// In bus-dealer mode every copy of a warranty confirmation carries its claim with the same damage numbers, under the
// order's labour rate, and the mail is offered once.
TEST_F(DocumentViewTest, EachCopyOfAWarrantyConfirmationCarriesTheSameClaim) {
    set_flag(17);
    ctx.settings.std_.std_ile = 2;
    request.kind = DocumentKind::Warranty;
    request.category = 300;
    request.order = change(request.order, [](Zlecenia& order) {
        order.typ_zlec = OrderType::WarrantyG;
        order.typ_cen = "2";
    });
    for (OrderLine& line : request.lines) line.vat = VatCode::NotSubject;
    const Faktury confirmation = sell().document;
    const QStringList codes{"B", "", "A"};
    int next = 0;
    for (const Obroty& row : ctx.table<Obroty>().all()) change(row, [&](Obroty& line) { line.ssl = codes[next++]; });
    open(confirmation);
    user.click("bt_druk");
    EXPECT_EQ(user.answer(false).text, "Wysłać wniosek mailem?");
    EXPECT_EQ(prints.layouts(), (QStringList{"wew_drk", "zwg_dr", "wew_drk", "zwg_dr", "pot_wyd"}));
    for (const int job : {1, 3}) {
        const report::Data& claim = prints.all().at(job).data;
        EXPECT_EQ(QStringList({claim.text("ssl_1"), claim.text("ssl_2"), claim.text("ssl_3")}),
                  (QStringList{"B", "A", ""}));
        EXPECT_EQ(claim.text("glob_st_k"), "2");
    }
    EXPECT_EQ(ctx.glob_st_k, "2");
}

// The claim's lines end in "<br>"; the remarks keep their own line ends, and the diagnosis follows a bare CR. A "<"
// shows as text: markup typed into the order would otherwise change the mail (input handled unsafely, an obvious
// fault).
TEST_F(DocumentViewTest, TheMailedClaimKeepsTheLineEndsOfItsRemarksAsTheyAre) {
    const QString html = mailed_claim([](Zlecenia& order) {
        order.uwagi = "Stuka\r\nz przodu";
        order.diagnoza = "Luz na <piaście>";
    });
    EXPECT_TRUE(html.contains("<br>Uwagi: <br>Stuka\r\nz przodu---\rLuz na &lt;piaście&gt;<br><br><br>"))
        << html.toStdString();
}

// A stored document's line keeps its quantity in its units: a fixed amount or an outside service sold as 1 × 500 zł is
// claimed at its 500 zł, not at the quantity taken as złoty (a plainly wrong claim, an obvious fault).
TEST_F(DocumentViewTest, TheMailedClaimGivesAStoredAmountItsValue) {
    OrderLine fixed = labour("Ryczałt naprawy", 1, 500), outside = labour("Holowanie", 1, 350);
    fixed.jedn_miary = outside.jedn_miary = LineUnit::FixedAmount;
    outside.typ_oper = LineKind::OutsideService;
    request.lines.insert(request.lines.end(), {fixed, outside});
    const QString html = mailed_claim();
    for (const QString expected :
         {"Ryczalt naprawy....................................... = 500.00 zł",
          "Holowanie............................................. = 350.00 zł",
          "Stawka: 100.00 zł/rbg   Wartość usług: 650.00 zł", "Wartość usług obcych (netto): 350.00 zł"})
        EXPECT_TRUE(html.contains(expected)) << expected.toStdString() << "\n" << html.toStdString();
}

TEST_F(DocumentViewTest, EditsInPlaceLeaveTheAmountsAlone) {
    request.lines[0].koszt_op = 10.01_d;
    const Faktury invoice = sell().document;
    ctx.settings.std_.std_edpoz = "A";
    open(invoice);
    user.double_click("pole_m2");
    user.fill("pole_m2", "7");
    user.double_click("pole_u2");
    user.fill("pole_u2", "40");
    EXPECT_EQ(mechanic_totals(lines_of(invoice)), (std::vector<MechanicTotal>{{9999, 162}, {7, 108}}));

    user.right_click_row("Grid1", 1);
    user.photograph("repair");
    EXPECT_EQ(user.text("pole_e_cena"), "90.00");
    user.fill("pole_e_opis2", "oś przednia");
    EXPECT_EQ(lines_of(invoice)[1].opis_2, "oś przednia");
    EXPECT_EQ(lines_of(invoice)[1].wartosc, 180);

    user.right_click("pole_zalecenia");
    user.fill("pole_zalecenia", "Wymienić tarcze");
    user.click("ch_ch");
    user.photograph("notes");
    EXPECT_EQ(fresh(request.order).info, "Wymienić tarcze");
    EXPECT_EQ(fresh(invoice).time_chk, ctx.now());

    user.click_row("Grid1", 0);
    user.press("Ctrl+O");
    user.answer(true);
    EXPECT_EQ(user.window(), "");
    EXPECT_EQ(document_totals(lines_of(invoice), "").gross(), invoice.wartosc);
    EXPECT_EQ(ctx.table<Obroty>().sum(&Obroty::koszt_op), 10.01_d);
}

TEST_F(DocumentViewTest, AnExtendedEditStoresTheLineButTheViewKeepsItsTotals) {
    const Faktury invoice = sell().document;
    ctx.settings.std_.std_edpoz = "A";
    open(invoice);
    const QString shown = user.text("pole_brutto");
    EXPECT_EQ(shown, "595.50 zł");

    user.right_click_row("Grid1", 1);
    // Both descriptions show whole while they are edited, at the full width that a line holds.
    const QString full = "Klocki hamulcowe osi przedniej, komplet z czujnikami zużycia";
    ASSERT_EQ(full.size(), 60);
    user.fill("pole_e_ilosc", "3");
    user.fill("pole_e_opis1", full);
    for (const QString name : {"pole_e_opis1", "pole_e_opis2"}) {
        const auto& edit = user.find<QLineEdit>(name);
        EXPECT_LT(edit.fontMetrics().horizontalAdvance(full), edit.contentsRect().width() - 4) << name;
    }
    user.fill("pole_e_opis2", "komplet");
    EXPECT_EQ(lines_of(invoice)[1].ilosc, 3);
    user.right_click_row("Grid1", 2);
    user.click("ch_del");
    user.fill("pole_e_opis2", "");
    EXPECT_EQ(lines_of(invoice).size(), 2u);
    EXPECT_EQ(user.rows("Grid1"), 2);
    // Neither the edits nor a later change of the header bring totals that the stored document does not have.
    EXPECT_EQ(user.text("pole_brutto"), shown);
    user.right_click("pole_uwagi");
    user.fill("pole_uwagi", "Poprawiono ilość klocków");
    EXPECT_EQ(fresh(invoice).uwagi, "Poprawiono ilość klocków");
    EXPECT_EQ(user.text("pole_brutto"), shown);
    EXPECT_EQ(fresh(invoice).wartosc, 595.50_d);

    user.press("Esc");
    open(invoice);
    EXPECT_EQ(user.text("pole_brutto"), "664.20 zł");
}

// A header, footer or comment line opens only after its question, and shows whole at its full 120 characters in
// capitals, also once stored; a line break typed into it is stored as a blank, the line being printed as one.
TEST_F(DocumentViewTest, AHeaderLineOpensAfterItsQuestionAndShowsWhole) {
    const Faktury invoice = sell().document;
    set_rights("D");
    open(invoice);
    user.click("pg_uwagi");
    user.right_click("pole_uw1");
    const Message question = user.answer(false);
    EXPECT_EQ(question.text, "Czy na pewno chcesz zmienić nagłówek?!");
    EXPECT_EQ(question.title, "ROBISZ COŚ GŁUPIEGO!!!");
    EXPECT_FALSE(user.usable("pole_uw1"));
    user.right_click("pole_uw3");
    EXPECT_EQ(user.answer(false).text, "Czy na pewno chcesz zmienić komentarz?!");
    user.right_click("pole_uw2");
    EXPECT_EQ(user.answer(true).text, "Czy na pewno chcesz zmienić stopkę?!");
    const QString full = QString(
                             "NAPRAWA GWARANCYJNA POJAZDU DOSTAWCZEGO WG ZLECENIA 123456 - WYMIANA SPRZĘGŁA "
                             "I KOŁA DWUMASOWEGO, KOREKTA GEOMETRII")
                             .leftJustified(120, u'W');
    ASSERT_EQ(full.size(), 120);
    user.fill("pole_uw2", full.left(60) + "\n" + full.mid(61));
    user.press("Tab");
    EXPECT_EQ(fresh(invoice).uwagi_2, full.left(60) + " " + full.mid(61));
    EXPECT_FALSE(user.usable("pole_uw2"));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    EXPECT_EQ(scrolling_boxes(user.front_form()), QStringList());
    user.photograph("header-lines");

    // Without the dispatcher's right the line asks nothing and stays shut.
    set_rights("A");
    user.right_click("pole_uw1");
    EXPECT_EQ(user.message().text, "");
    EXPECT_FALSE(user.usable("pole_uw1"));
}

TEST_F(DocumentViewTest, ANewCategoryGoesToTheLineAndItsPart) {
    const auto item = add<hox::Cennik>([](auto& row) { row.indeks = 500; });
    set_flag(60);
    const Faktury invoice = sell().document;
    open(invoice);
    user.click_row("Grid1", 1);
    user.click("Command3");
    EXPECT_FALSE(has_close_box("get_knot"));
    user.click("bt_new");
    add<hox::Kontrakt>([](auto& row) {
        row.kontr_kat = "FLOTA";
        row.kontr_opis = "Samochody flotowe - umowa ramowa";
        row.kontr_nr = 1;
        row.kontr_dt = Date(2026, 1, 12);
        std::tie(row.kontrahent, row.ktr_opis) = std::tuple(insurer, "Towarzystwo Ubezpieczeń Tarcza S.A.");
    });
    user.fill("pole_kat", "flota");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Kod kategorii powinien być unikatowy, podaj lepszy...");

    user.fill("pole_kat", "mpk");
    user.fill("pole_opis", "Miejsce powstania kosztów - warsztat");
    user.fill("pole_kod", "MPK-01");
    user.click("bt_save");
    EXPECT_EQ(user.column("Grid1", "ID"), (QStringList{"1", "2"}));
    // A category of another client than the screen's is light grey.
    user.click_row("Grid1", 1);
    EXPECT_EQ(user.painted("Grid1", 0), QColor(Qt::lightGray));
    // The client picker opens on the category's client.
    user.click_row("Grid1", 0);
    user.click("bt_edit");
    user.click("bt_ktr");
    EXPECT_EQ(user.current("Grid1", "Kod"), QString::number(insurer));
    user.press("Esc");
    user.click_row("Grid1", 1);
    user.photograph();
    user.click("bt_ok");
    EXPECT_EQ(lines_of(invoice)[1].kontr_kat, "MPK");
    EXPECT_EQ(fresh(item).kat_1, "MPK");
}

// The categories and the own cost at their full width: seven of the widest capitals and a seven-digit cost.
TEST_F(DocumentViewTest, ShowsAFullCategoryAndOwnCostWhole) {
    OrderLine outside = labour("Lakierowanie w lakierni zewnętrznej", 1, 1000);
    std::tie(outside.typ_oper, outside.koszt_op) = std::tuple(LineKind::OutsideService, 9999999.99_d);
    request.lines.push_back(outside);
    const Faktury invoice = sell().document;
    change(invoice, [](Faktury& row) { row.kontr_kat = "WWWWWWW"; });
    change(ctx.table<Obroty>().where(&Obroty::typ_oper, LineKind::OutsideService).require(),
           [](Obroty& row) { row.kontr_kat = "WWWWWWW"; });
    open(fresh(invoice));
    user.click_row("Grid1", 3);
    EXPECT_EQ(user.text("p_kw"), "9 999 999.99");
    EXPECT_EQ(user.text("pole_kontr1"), "WWWWWWW");
    EXPECT_EQ(cut_texts(user.front_form()).filter(QRegularExpression("^(pole_kontr|p_kw)")), QStringList());
    user.photograph("full-category");

    // The picker's code and search, and the firm's own code of ten capitals.
    add<hox::Kontrakt>([](auto& row) {
        std::tie(row.kontr_kat, row.kontr_nr, row.nasz_kod) = std::tuple("WWWWWWW", 1, "MAZOWIECKA");
    });
    user.click("Command3");
    user.type("pole_seek", "WWWWWWW");
    EXPECT_EQ(cut_texts(user.front_form()).filter(QRegularExpression("^pole_(seek|kat|kod) ")), QStringList());
}

// The categories' list is the shared table, which opens in the order that it was last left in, on its first row.
TEST_F(DocumentViewTest, TheCategoriesOpenInTheOrderLastChosen) {
    for (const auto& [code, number] : {std::pair("ZETA", 1), {"ALFA", 2}, {"MPK", 3}}) {
        add<hox::Kontrakt>([&](auto& row) { std::tie(row.kontr_kat, row.kontr_nr) = std::tuple(code, number); });
    }
    const auto open = [&] { user.start([&] { screens::get_knot(ctx, "O", buyer, "Transport Drogowy"); }); };
    open();
    EXPECT_EQ(user.column("Grid1", "Kod kateg."), (QStringList{"ZETA", "ALFA", "MPK"}));
    user.click_header("Grid1", "Kod kateg.");
    user.press("Esc");
    open();
    EXPECT_EQ(user.column("Grid1", "Kod kateg."), (QStringList{"ALFA", "MPK", "ZETA"}));
    EXPECT_EQ(user.current("Grid1", "Kod kateg."), "ALFA");
    EXPECT_EQ(user.text("pole_kat"), "ALFA");
}

// A document at the size a large site reaches: a long buyer, vehicle and adviser, a hundred lines at full width and a
// seven-digit gross in euro. Every text of the view shows whole.
TEST_F(DocumentViewTest, ShowsALargeDocumentWhole) {
    change(ctx.table<Odbiorcy>().where(&Odbiorcy::kod, buyer).require(), [](Odbiorcy& client) {
        client.nazwa_1 = "Przedsiębiorstwo Handlowo-Usługowe Transport Drogowy Międzyn";
        client.nazwa_2 = "Wiśniewski i Synowie Spółka Komandytowo-Akcyjna w Łodzi i Zg";
        client.nazwa_3 = "90-430 Łódź-Widzew Wschód, województwo łódzkie, Polska Środk";
        client.nazwa_4 = "ul. Generała Tadeusza Bora-Komorowskiego 123/125 lok. 45 m 7";
    });
    change(ctx.table<Main>().require(), [](Main& card) {
        std::tie(card.marka, card.model) = std::tuple("Mercedes-Benz Vans W", "Sprinter 519 CDI 4x4");
        card.wersja = "furgon długi wysoki, podwójna kabina, 7";
    });
    add<Prac>([](Prac& adviser) {
        std::tie(adviser.kod, adviser.imie, adviser.nazwisko) =
            std::tuple(123456, "Bartłomiej-Krzysztof Maksym", "Brzęczyszczykiewicz-Wolańska");
    });
    request.order = change(request.order, [](Zlecenia& order) { order.mechanik = 123456; });
    request.payer = insurer;
    request.lines.clear();
    for (int i = 1; i <= 100; ++i) {
        OrderLine line =
            labour(QString("Naprawa zespołu %1 z wymianą uszczelnień i regulacją luzów").arg(i), 1, 9876.54_d);
        line.opis_2 = "wraz z materiałami pomocniczymi, czyszczeniem i próbą drogową";
        std::tie(line.licz_porz, line.mechanik) = std::tuple(i, 123456);
        request.lines.push_back(line);
    }
    request.currency = "EUR";
    request.rate.rate = 4.3117_d;
    open(sell().document);
    EXPECT_EQ(user.text("pole_brutto"), "1 214 814.42 zł");
    EXPECT_EQ(user.cell("Grid1", 99, "Lp."), "100");
    const auto expect_whole = [&](const QString& page) {
        if (!page.isEmpty()) user.click(page);
        for (const QString& entry : user.controls()) {
            const auto* label = qobject_cast<QLabel*>(&user.find<QWidget>(entry.section("  ", 0, 0)));
            if (!label || !label->isVisible()) continue;
            int widest = 0;
            for (const QString& line : label->text().split('\n'))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            EXPECT_TRUE(label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : widest <= label->contentsRect().width())
                << entry;
        }
        for (const QString grid : {"Grid1", "grid_mech"}) {
            const auto& view = user.find<QTableView>(grid);
            if (!view.isVisible()) continue;
            for (int column = 0; column < view.model()->columnCount(); ++column) {
                QString widest;
                for (int row = 0; row < view.model()->rowCount(); ++row) {
                    const QString text = view.model()->index(row, column).data().toString();
                    if (text.size() > widest.size()) widest = text;
                }
                EXPECT_LT(view.fontMetrics().horizontalAdvance(widest), view.columnWidth(column)) << grid << widest;
            }
        }
    };
    expect_whole("");
    expect_whole("pg_mechanicy");
    user.photograph("large");

    // In correction mode both sides' descriptions show whole, in the grid and in the fields of the new side.
    user.click("bt_kor");
    user.click("bt_ok");
    user.click_row("Grid1", 99);
    expect_whole("pg_pozycja");
    for (const QString name : {"pole_n_opis1", "pole_n_opis2"}) {
        const auto& edit = user.find<QLineEdit>(name);
        EXPECT_FALSE(edit.text().isEmpty()) << name;
        EXPECT_LT(edit.fontMetrics().horizontalAdvance(edit.text()), edit.contentsRect().width() - 4) << name;
    }
    user.photograph("large-correction");
    // The lines take the room that the pages below leave free: more of them stand in view than the three that a grid
    // is always given.
    const auto& grid = user.find<ui::GridView>("Grid1");
    int shown = 0;
    for (int row = 0; row < grid.row_count(); ++row)
        shown += grid.viewport()->rect().contains(grid.cell_rect(row, 0).adjusted(0, 0, 0, -1)) ? 1 : 0;
    EXPECT_GE(shown, 8);
}

// Descriptions written in capitals at their full sixty characters show whole in the lines of a document, and in the
// correction layout of its storno, whose seven-digit amounts are negative.
TEST_F(DocumentViewTest, ShowsLinesInCapitalsWhole) {
    request.lines.clear();
    for (int i = 1; i <= 100; ++i) {
        OrderLine line =
            labour(QString("NAPRAWA ZESPOŁU %1 Z WYMIANĄ USZCZELNIEŃ I REGULACJĄ LUZÓW ZAWORÓW").arg(i).left(60), 1,
                   99999.99_d);
        line.opis_2 = "WRAZ Z MATERIAŁAMI POMOCNICZYMI, CZYSZCZENIEM I PRÓBĄ DROGOWĄ";
        line.licz_porz = i;
        request.lines.push_back(line);
    }
    const Faktury invoice = sell().document;
    open(invoice);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.close();
    open(storno(invoice));
    EXPECT_EQ(user.text("pole_brutto"), "-12 299 998.77 zł");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("capitals-storno");
}

// Only the warranty and the free internal confirmations cover the VAT rows; a document of a kind the view does not
// know keeps them, under its "???".
TEST_F(DocumentViewTest, OnlyTheTwoConfirmationsCoverTheVatRows) {
    const Faktury document = sell().document;
    for (const auto& [kind, text, rows] :
         {std::tuple("G", "Potwierdzenie gwarancyjne", false),
          std::tuple("D", "Potwierdzenie wewnętrzne - bezpłatne", false), std::tuple("X", "???", true)}) {
        open(change(document, [&](Faktury& row) { row.rodzaj = kind; }), false);
        EXPECT_EQ(std::tuple(user.text("lab_rodzaj"), user.visible("grid_vat")), std::tuple(QString(text), rows));
        user.press("Esc");
    }
}

}  // namespace
}  // namespace vuk::test
