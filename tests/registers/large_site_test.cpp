// The registers' forms at a large site's values: a client, a supplier, an employee and a category whose every text
// fills its field.
#include "kit/ui/shown_whole.h"
#include "registers/rules/party_entry.h"
#include "registers_test.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/kategor.h"
#include "schema/vuk/prac.h"

namespace vuk::test {

namespace {

// A realistic text cut to a column of `width`; each is written longer than its column.
QString to_width(const QString& text, int width) { return text.left(width); }

struct LargeRegisters : RegistersTest {
    LargeRegisters() {
        const auto fill = [](Odbiorcy& party) {
            party.nazwa = "PRZEDSIĘBIORSTWO HANDLOWO";
            // Name lines as a firm's papers give them, in capitals.
            party.nazwa_1 = to_width("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS SPÓŁKA JAWNA WIELKOPOLSKA", 60);
            party.nazwa_2 = to_width("SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ SPÓŁKA KOMANDYTOWO-AKCYJNA", 60);
            party.nazwa_3 =
                to_width("62-030 LUBOŃ-ŻABIKOWO, GMINA LUBOŃ, POWIAT POZNAŃSKI, WOJEWÓDZTWO WIELKOPOLSKIE", 60);
            party.nazwa_4 = to_width("UL. KSIĘDZA JÓZEFA WUJKA I STEFANA ŻEROMSKIEGO 148/150 LOKAL USŁUGOWY 12", 60);
            party.info = to_width(
                "UWAGA: płatność wyłącznie przelewem, faktury wysyłać na adres e-mail księgowości. "
                "Kontakt w sprawie napraw z kierownikiem floty SERWISU W LUBONIU.",
                132);
            party.nip = "779-234-56-78", party.regon = "PL7792345678 REGON 639999999";
            party.kontakt = to_width("Małgorzata Wiśniewska-Kowalczyk, kierownik serwisu i magazynu", 50);
            party.tel_2 = "+48 61 830 44 10 wew. 12345678", party.fax_2 = "+48 61 830 44 11 wew. 12345678";
            party.e_mail = to_width("serwis.lubon-zabikowo@przedsiebiorstwo-handlowo-uslugowe-auto-serwis.com.pl", 60);
            party.kod_bis = "KARTA9999999999", party.odbiera = to_width("Grzegorz Brzęczyszczykiewicz-Żółkiewski", 30);
            party.klucz_1 = party.klucz_2 = party.klucz_3 = party.klucz_4 = party.klucz_5 = "AUTOSERWISWIELK";
            party.saldo = 9999999.99_d, party.kredyt_1 = party.kredyt_2 = 9999999.99_d;
        };
        add_client(999998, "", fill);
        auto entry = registers::PartyEntry::blank();
        fill(entry.party);
        registers::save_party(ctx, "D", entry);
        ctx.write([&](db::Tx& tx) { tx.clear(ctx.table<Prac>()); });
        add<Prac>([](Prac& row) {
            row.kod = 999999, row.nazwa = "BRZĘCZYSZCZYKIE";
            row.imie = to_width("Małgorzata Krystyna Aleksandra Maria", 30);
            row.nazwisko = to_width("Brzęczyszczykiewicz-Wiśniewska-Nowak", 30);
            row.miasto = "Luboń-Żabikowo",
            row.adres = to_width("ul. Księdza Józefa Wujka Żeromskiego 148/150 lok. 12", 40);
        });
        add<Deks>([](Deks& row) {
            row.kod = 9998, row.typy_zl = "PSGCB", row.kod_rw = 9999;
            row.opis = to_width("NAPRAWY GWARANCYJNE SAMOCHODÓW DOSTAWCZYCH I CIĘŻAROWYCH", 47);
        });
        for (const QString kind : {"F", "C", "P"}) {
            add<Kategor>(
                [&](Kategor& row) { row.rodzaj = kind, row.kod = 999999, row.opis = "PRZEDSIĘBIORSTWO DUŻE"; });
        }
    }
};

}  // namespace

// Each picker shows the widest row whole, in its list and in its details.
TEST_F(LargeRegisters, EachPickerShowsAFullWidthRowWhole) {
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"get_kli", [this] { screens::get_kli(ctx, "O", 999998); }},
        {"get_kli", [this] { screens::get_kli(ctx, "D", 1); }},
        {"get_kli", [this] { screens::get_kli(ctx, "P", 999999); }},
        {"get_ktrg", [this] { screens::get_ktrg(ctx, "F"); }},
        {"get_ktrg", [this] { screens::get_ktrg(ctx, "C"); }},
        {"get_ktrg", [this] { screens::get_ktrg(ctx, "P"); }},
        {"chn_kat", [this] { screens::chn_kat(ctx, "S"); }},
    };
    for (const auto& [form, open] : forms) {
        user.start(open);
        ASSERT_EQ(user.window(), form);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form << " " << user.title();
        EXPECT_LE(user.front_form().width(), 1350) << user.title();
        EXPECT_LE(user.front_form().height(), 700) << user.title();
        user.photograph("full-width");
        user.close();
    }
}

// The clients' page lists the widest client whole, scrolling sideways, and shows his card whole: four name lines in
// capitals, the e-mail address and the note at their full widths.
TEST_F(LargeRegisters, TheClientsPageListsAFullWidthClientWhole) {
    show_page(screens::clients_page(ctx));
    EXPECT_EQ(cut_texts(user, "grid_odb", {"pole_nazwa"}), QStringList());
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    EXPECT_LE(user.front_form().width(), 1350);
    EXPECT_LE(user.front_form().height(), 700);
    user.photograph("full-width");
}

}  // namespace vuk::test
