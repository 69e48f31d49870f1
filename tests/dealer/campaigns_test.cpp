#include "dealer/rules/campaign_letters.h"

#include <QPainter>

#include "kit/site/rows.h"
#include "kit/site/screen_test.h"
#include "platform/formats/text_files.h"
#include "platform/report/pages.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/dealer.h"

namespace vuk::test {

namespace {

struct Campaigns : ScreenTest {
    Campaigns() {
        set_rights("AG");
        // The adviser who signs the letters.
        ctx.user.has_prac = 3;
        jaq::Prac adviser;
        adviser.kod = 3, adviser.imie = "Marek", adviser.nazwisko = "Zieliński", adviser.telefon = "22 600 10 10";
        insert(adviser);
    }

    Main add_card(int number, const QString& vin, int owner, int user = 0) {
        return add<Main>([&](Main& card) {
            std::tie(card.pozycja, card.nr_nadwoz, card.wlasciciel, card.uzytkownik) =
                std::tuple(number, vin, owner, user);
            card.marka = "MB";
            card.model = "Sprinter";
            card.nr_rej_pl = "WX " + QString::number(number);
        });
    }
    void add_client(int code, const QString& name) {
        add<Odbiorcy>([&](Odbiorcy& client) {
            std::tie(client.kod, client.nazwa_1, client.nazwa_3) = std::tuple(code, name, "00-950 Warszawa");
            client.nazwa_4 = "ul. Polna " + QString::number(code);
        });
    }
    AksList add_campaign_with(const QStringList& vins) {
        const auto campaign = add<AksList>([](AksList& row) {
            std::tie(row.num_ewid, row.data, row.oznaczenie) = std::tuple(1, Date(2026, 3, 1), "AKCJA-HAMULCE");
            std::tie(row.opis_1, row.opis_2) = std::tuple("Kontrola przewodów ", " hamulcowych");
        });
        for (const QString& vin : vins) {
            add<AksPart>([&](AksPart& row) {
                std::tie(row.num_ewid, row.data, row.nr_nadwoz) = std::tuple(1, campaign.data, vin);
            });
        }
        return campaign;
    }
    AksPart entry(const QString& vin) const { return ctx.table<AksPart>().where(&AksPart::nr_nadwoz, vin).require(); }
};

/// The first and the last column of the page that carry ink, as parts of its width.
std::pair<double, double> inked_columns(const Print& print) {
    const report::Pages pages(report::Layouts(), {print.layout, print.data});
    const QSize size = (pages.paper_mm() * 3).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        pages.paint(painter, 0, QRectF(QPointF(), QSizeF(size)));
    }
    int first = size.width(), last = -1;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 128) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {double(first) / size.width(), double(last) / size.width()};
}

}  // namespace

TEST_F(Campaigns, EntersACampaignAndItsVinsAndMatchesNoBlankVin) {
    add_card(1, "1S123456789012", 0);  // a card with a short VIN
    add_card(2, "", 0);
    show_page(screens::campaigns_page(ctx));
    EXPECT_FALSE(user.usable("bt_eksport") && user.rows("Grid1") > 0);

    user.click("bt_nowa");
    user.type("pole_ozn", "Przewody");
    user.click("bt_zapisz");
    EXPECT_EQ(ctx.table<AksList>().require().num_ewid, 1);

    // A blank VIN is refused, an obvious fault otherwise: the row would count as a vehicle of the campaign that no
    // card and no letter can ever match.
    user.click("bt_vin_dodaj");
    user.click("bt_vin_zapisz");
    EXPECT_EQ(user.message().text, "Podaj numer VIN...");
    user.type("pole_vin", "wdb1s123456789012");
    user.type("pole_stat", "");
    user.click("bt_vin_zapisz");
    EXPECT_EQ(user.column("Grid2", "Nr nadwozia"), QStringList{"WDB1S123456789012"});
    EXPECT_EQ(user.cell("Grid2", 0, "VUK"), "TAK");
    EXPECT_EQ(user.column("Grid1", "Ilość"), QStringList{"1"});

    // The same VIN again only changes its settlement.
    user.click("bt_vin_dodaj");
    user.type("pole_vin", "WDB1S123456789012");
    user.type("pole_stat", "wymieniono");
    user.click("bt_vin_zapisz");
    EXPECT_EQ(user.column("Grid2", "Stat.rozliczenia"), QStringList{"wymieniono"});

    set_rights("G");
    user.click_row("Grid1", 0);
    EXPECT_FALSE(user.usable("bt_usun"));
    set_rights("");
    user.click("bt_vin_dodaj");
    EXPECT_EQ(user.message().text, "Wymagane uprawnienia 'G'-gwarancje...");
}

TEST_F(Campaigns, TheCaptionNamesTheEmployeeOnlyFromTheEmployeeFile) {
    add_client(10, "Nowak");
    add_card(1, "VIN00000000000001", 10);
    add_campaign_with({"VIN00000000000001"});
    show_page(screens::campaigns_page(ctx));
    user.click("bt_eksport");
    EXPECT_EQ(user.title(), "Eksport danych - rejestruje: [3]  -  Marek Zieliński");
    user.close();

    // Without the employee file the caption keeps the number alone, while the user himself signs the letters.
    ctx.change_settings(&Settings::kart_cen, [](KartCenSettings& places) { places.cent_ptyp = "VUK"; });
    user.click("bt_eksport");
    EXPECT_EQ(user.title(), "Eksport danych - rejestruje: [3]  -");  // a title bar keeps no trailing blanks
    user.click("bt_generuj");
    EXPECT_TRUE(user.text("pole_wydruk").contains(ctx.user.has_imie + " " + ctx.user.has_nazwisko));
}

TEST_F(Campaigns, ADbaseListSaysWhichNamesLostCharacters) {
    using dealer::ExportFormat;
    const std::vector<dealer::Addressee> list{{.vin = "V1", .nazwa = "Żak"}, {.vin = "V2", .nazwa = "Иванов"}};
    const Path file = dealer::export_addressees(ctx, list, site.scratch().native(), "adresy", ExportFormat::DBase);
    EXPECT_EQ(file, site.scratch() / "adresy.dbf");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices[0].text, HasText("\nwiersz 2, nazwa: \"Иванов\""));
    dealer::export_addressees(ctx, {list[0]}, site.scratch().native(), "adresy", ExportFormat::DBase);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(Campaigns, EveryListFileSaysWhichNamesLostCharacters) {
    add_client(10, "Żak");
    add_client(11, "Иванов");
    add_card(1, "VIN00000000000001", 10);
    add_card(2, "VIN00000000000002", 11);
    add_campaign_with({"VIN00000000000001", "VIN00000000000002"});
    show_page(screens::campaigns_page(ctx));
    user.click("bt_eksport");
    user.click("bt_generuj");
    user.fill("pole_folder", site.scratch().native());
    for (const auto& [format, file] : {std::pair("ch_txt", "adresy_aks.csv"), std::pair("ch_xls", "adresy_aks.xls"),
                                       std::pair("ch_dbf", "adresy_aks.dbf")}) {
        SCOPED_TRACE(file);
        notices.clear();
        if (!user.checked(format)) user.click(format);
        user.click("bt_eksport");
        EXPECT_EQ(user.message().text, "Lista została wygenerowana...");
        EXPECT_TRUE((site.scratch() / file).exists());
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_THAT(notices[0].text, HasText("\nwiersz 2, nazwa_1: \"Иванов\""));
    }
}

TEST_F(Campaigns, AFullWidthAddressStandsWholeOnItsEnvelope) {
    add_party<Odbiorcy>(
        *this, 123456,
        {"Przedsiębiorstwo Handlowo-Usługowe \"Żółw\" Ślęża Gęś", "",
         "00-950 Świętochłowice Wielkopolskie Mazowieckie Ąę", "ul. Żółkiewskiego Stanisława Hetmana 123/45 m. 678"});
    add<Main>([](Main& card) {
        std::tie(card.pozycja, card.nr_nadwoz, card.wlasciciel) = std::tuple(999999, "VIN00000000000001", 123456);
        std::tie(card.marka, card.wersja) = std::tuple("MB", "4MATIC");  // no model
    });
    add_campaign_with({"VIN00000000000001"});
    show_page(screens::campaigns_page(ctx));
    user.click("bt_eksport");
    user.click("bt_generuj");
    // The pieces are trimmed and joined by one blank each, an empty one keeping its place; a name line is cut to 50.
    EXPECT_EQ(user.cell("Grid1", 0, "Pojazd"), "MB  4MATIC");
    EXPECT_EQ(user.cell("Grid1", 0, "Klient"),
              "Przedsiębiorstwo Handlowo-Usługowe \"Żółw\" Ślęża Gę  00-950 Świętochłowice Wielkopolskie "
              "Mazowieckie Ąę ul. Żółkiewskiego Stanisława Hetmana 123/45 m. 678");
    user.click("ch_koperty");
    user.click("bt_drukuj");
    ASSERT_EQ(prints.all().size(), 1u);
    // A site's own layout may print any of the row's fields.
    EXPECT_EQ(prints.last().data.text("nazwa_4"), "ul. Żółkiewskiego Stanisława Hetmana 123/45 m. 678");
    EXPECT_EQ(prints.last().data.text("klient"), "123456");
    // After its 73 blanks each line of the address stays on its line, inside the paper.
    const auto [first, last] = inked_columns(prints.last());
    EXPECT_GT(first, 0.4);
    EXPECT_LT(last, 0.97);
    prints.save_last_in_gallery("list_dr-envelope-full");
}

TEST_F(Campaigns, TheListShowsTheCountJustWritten) {
    // Rows that came in beside the page: the stored counts are stale until each campaign is shown.
    add_campaign_with({"VIN00000000000001", "VIN00000000000002"});
    add<AksList>([](AksList& row) {
        std::tie(row.num_ewid, row.data, row.oznaczenie, row.ilosc) = std::tuple(2, Date(2026, 4, 1), "AKCJA-PASY", 5);
        std::tie(row.opis_1, row.opis_3) = std::tuple(" Pasy", "tylne ");
    });
    show_page(screens::campaigns_page(ctx));
    EXPECT_EQ(user.column("Grid1", "Ilość"), (QStringList{"2", "5"}));
    EXPECT_EQ(user.cell("Grid1", 1, "Opis"), "Pasy  tylne");  // the empty second line keeps its place
    user.click_row("Grid1", 1);
    EXPECT_EQ(user.column("Grid1", "Ilość"), (QStringList{"2", "0"}));
    EXPECT_EQ(ctx.table<AksList>().where(&AksList::num_ewid, 2).require().ilosc, 0);
}

TEST_F(Campaigns, ANewCampaignKeepsTheListInEntryOrderUntilAHeadingIsClicked) {
    add<AksList>([](AksList& row) {
        std::tie(row.num_ewid, row.data, row.oznaczenie) = std::tuple(7, Date(2026, 12, 31), "AKCJA-GRUDZIEN");
    });
    MainPage& page = show_page(screens::campaigns_page(ctx));
    user.click("bt_nowa");
    user.type("pole_ozn", "AKCJA-MARZEC");
    user.click("bt_zapisz");
    EXPECT_EQ(ctx.table<AksList>().where(&AksList::oznaczenie, "AKCJA-MARZEC").require().num_ewid, 8);
    const QStringList entered{"AKCJA-GRUDZIEN", "AKCJA-MARZEC"};
    EXPECT_EQ(user.column("Grid1", "Oznaczenie"), entered);
    user.start([&] { page.activated(); });  // the user comes back to the page
    EXPECT_EQ(user.column("Grid1", "Oznaczenie"), entered);
    EXPECT_EQ(user.current("Grid1", "Oznaczenie"), "AKCJA-GRUDZIEN");
    user.click_header("Grid1", "Data");
    user.start([&] { page.activated(); });
    EXPECT_EQ(user.column("Grid1", "Oznaczenie"), (QStringList{"AKCJA-MARZEC", "AKCJA-GRUDZIEN"}));
}

TEST_F(Campaigns, AnEntryWithoutAVinFindsNoCardWithoutOne) {
    add_client(10, "Nowak");
    add_card(1, "", 10);
    const AksList campaign = add_campaign_with({"", "VIN00000000000001"});
    const auto vehicles = dealer::campaign_vehicles(ctx, campaign);
    ASSERT_EQ(vehicles.size(), 2u);
    EXPECT_EQ(vehicles[0].vuk, 0);
    EXPECT_TRUE(dealer::addressees(ctx, vehicles, dealer::AddressSource::Both, false).empty());
}

TEST_F(Campaigns, NotifiesOnlyWhatWasPrintedAndStopsWhenThePrintIsCancelled) {
    const QStringList vins{"VIN00000000000001", "VIN00000000000002", "VIN00000000000003", "VIN00000000000004",
                           "VIN00000000000005"};
    add_client(10, "Nowak");
    add_client(11, "Użytkownik Sp. z o.o.");
    for (int at = 0; at < vins.size(); ++at) add_card(at + 1, vins[at], 10, at == 2 ? 11 : 0);
    add_campaign_with(vins);
    show_page(screens::campaigns_page(ctx));
    user.click("bt_eksport");
    user.click("bt_generuj");
    EXPECT_EQ(user.text("lab_ile"), "5");
    EXPECT_TRUE(user.text("pole_wydruk").contains("Kontrola przewodów hamulcowych"));

    user.fill("pole_od", "3");
    user.fill("pole_ile", "2");
    user.click("bt_drukuj");
    EXPECT_EQ(prints.all().size(), 2u);
    EXPECT_EQ(user.text("pole_od"), "5");
    EXPECT_EQ(user.text("pole_ile"), "0");
    EXPECT_EQ(entry(vins[2]).data_1a, ctx.today());
    EXPECT_EQ(entry(vins[3]).data_1a, ctx.today());
    EXPECT_TRUE(entry(vins[4]).data_1a.empty());
    const auto notes = ctx.table<Crm>().all();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(std::tie(notes[0].kontrahent, notes[0].status, notes[0].sub_kat), std::tuple(11, "OLD", 7));
    EXPECT_EQ(notes[0].time_rej, ctx.now());                                 // when the form was opened
    EXPECT_TRUE(notes[0].time_upd.empty() && notes[0].stamp_upd.isEmpty());  // a note is never corrected
    // The default templates end every line, the last too, with a carriage return alone, and so does the note.
    for (const QString& text : {ctx.settings.aks.aks_list, ctx.settings.aks.aks_kop})
        EXPECT_TRUE(text.endsWith('\r') && !text.contains('\n'));
    EXPECT_TRUE(notes[0].tresc.contains("Szanowni Państwo,\r\r") && !notes[0].tresc.contains('\n'));
    prints.save_last_in_gallery("list_dr-campaign");
    user.photograph();

    // A row is stamped and noted once it has printed, not before: otherwise an obvious fault, a vehicle whose letter
    // was cancelled in the printer dialog standing as notified.
    user.fill("pole_ile", "1");
    prints.cancel_next();
    user.click("bt_drukuj");
    EXPECT_TRUE(entry(vins[4]).data_1a.empty());
    EXPECT_EQ(ctx.table<Crm>().count(), 2);
    EXPECT_EQ(user.text("pole_od"), "5");

    user.click("ch_koperty");
    user.click("bt_drukuj");
    EXPECT_EQ(entry(vins[4]).data_1a, ctx.today());
    EXPECT_EQ(ctx.table<Crm>().count(), 2);  // an envelope leaves no note
    prints.save_last_in_gallery("list_dr-envelope");

    user.click("ch_wyslij");  // the export is switched off, and with it its file's name and folder
    EXPECT_FALSE(user.usable("bt_eksport"));
    EXPECT_FALSE(user.usable("pole_folder"));
    user.click("ch_wyslij");
    user.fill("pole_folder", (site.scratch() / "raporty").native());
    user.click("ch_txt");
    user.click("bt_eksport");
    EXPECT_EQ(user.message().text, "Lista została wygenerowana...");
    const auto lines = formats::split_delimited(site.scratch() / "raporty" / "adresy_aks.csv");
    EXPECT_EQ(lines.front().size(), 15);
    EXPECT_EQ(lines.front().front(), "VIN");
    EXPECT_EQ(lines.size(), 6u);

    user.close();  // the register shows who was notified, and when
    EXPECT_EQ(user.window(), "akcje_serwisowe");
    EXPECT_EQ(user.cell("Grid2", 4, "Powiad.1"), ctx.today().text());
    user.photograph();
}

// A large site's campaign: its texts at their full widths and a hundred vehicles, each VIN and settlement whole,
// and in the export each vehicle and its owner whole too.
TEST_F(Campaigns, AFullWidthCampaignIsShownWhole) {
    const auto campaign = add<AksList>([](AksList& row) {
        std::tie(row.num_ewid, row.data, row.oznaczenie) =
            std::tuple(999999, Date(2026, 12, 31), "AKCJA-HAMULCE-2026/12");
        row.opis_1 = QString("Kontrola i wymiana przewodów hamulcowych").left(40);
        row.opis_2 = QString("PRZEDNIEJ OSI W POJAZDACH UŻYTKOWYCH MB").leftJustified(40, u'.');
        row.opis_3 = QString("Zgłoszenie do działu gwarancji w ciągu miesiąca").left(40);
        std::tie(row.data_od, row.data_do, row.ilosc) = std::tuple(Date(2026, 1, 1), Date(2026, 12, 31), 9999);
    });
    for (int i = 0; i < 100; ++i) {
        add<AksPart>([&](AksPart& row) {
            std::tie(row.num_ewid, row.data) = std::tuple(campaign.num_ewid, campaign.data);
            row.nr_nadwoz = "WDB9066331S" + QString::number(123456789 + i);
            // A settlement written in capitals is wider than one written as a sentence.
            row.rozliczono =
                QString(i % 2 ? "ROZLICZONO Z GWARANTEM, WNIOSEK" : "Rozliczono z gwarantem, wniosek").left(30);
            std::tie(row.data_1a, row.data_1b, row.data_1c, row.data_3) =
                std::tuple(Date(2026, 12, 28), Date(2026, 12, 29), Date(2026, 12, 30), Date(2026, 12, 31));
            std::tie(row.jaq, row.vuk) = std::tuple(999999, 1 + i);
        });
        add<Main>([&](Main& card) {
            std::tie(card.pozycja, card.nr_nadwoz, card.wlasciciel) =
                std::tuple(1 + i, "WDB9066331S" + QString::number(123456789 + i), 999999);
            std::tie(card.marka, card.model) = std::tuple("MERCEDES-B", "SPRINTER 519 CDI/43K");
            card.wersja = QString("PODWOZIE Z KABINĄ BRYGADOWĄ, NAPĘD 4X4").leftJustified(40, u'.');
            card.nr_rej_pl = "PZ 1234567" + QString::number(i % 10);
        });
    }
    add<Odbiorcy>([](Odbiorcy& client) {
        client.kod = 999999;
        client.nazwa_1 = QString("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS").leftJustified(60, u'.');
        client.nazwa_2 = QString("Wielkopolska Spółka Akcyjna, oddział w Poznaniu").leftJustified(60, u'.');
        client.nazwa_3 = QString("61-897 Poznań").leftJustified(60, u'.');
        client.nazwa_4 = QString("ul. Grunwaldzka 186, lokal 12").leftJustified(60, u'.');
    });
    show_page(screens::campaigns_page(ctx));
    EXPECT_EQ(user.rows("Grid2"), 100);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("full-width");
    // A settlement of the firm's name in capitals, as wide as its field holds, shows whole in the field too.
    user.click("bt_vin_dodaj");
    user.type("pole_stat", QString("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE").left(30));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click_row("Grid2", 0);

    user.click("bt_eksport");
    ASSERT_EQ(user.window(), "eks_aks");
    if (user.checked("ch_pomin")) user.click("ch_pomin");  // every vehicle is settled
    user.click("bt_generuj");
    EXPECT_EQ(user.rows("Grid1"), 100);
    // A folder on a server share, a file name and a town at their fields' widths, in capitals.
    user.fill({{"pole_folder", R"(\\SERWER-GLOWNY\DANE_WSPOLNE\WIN_VUK\RAPORTY\AKCJE_SERWISOWE_2026\ZAWIADOMIENIA)"},
               {"pole_plik", QString("ZAWIADOMIENIA_AKCJA_HAMULCE_2026_GRUDZIEN").left(40)},
               {"pole_miasto", QString("ŚWIĘTOCHŁOWICE WIELKOPOLSKIE ").repeated(4).left(100)}});
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    expect_whole(user.front_form());
    user.photograph("full-width");
}

}  // namespace vuk::test
