// The CRM lists at a large site's values: thousands of tasks, and one whose every text fills its field.
#include "kit/site/large_site.h"
#include "crm/adviser.h"
#include "crm/rules/lists.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/settings/settings.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/crm.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

struct LargeCrmSite : LargeSite {
    LargeCrmSite() {
        log_in_adviser(ctx.user);
        add<Kody>(adviser_row);
        client = add<Odbiorcy>([](auto& client) {
            client.kod = 999999, client.nazwa_1 = QString("Przedsiębiorstwo Handlowo-Usługowe MOTO").leftJustified(40);
            client.nazwa_2 = "Wielkopolska Spółka Akcyjna";
        });
        const QString line = "Klient prosi o kontakt w sprawie przeglądu i opon.";  // fifty characters
        const QString text = line + "\r" + line + "\r" + line + "\r" + line;
        for (int i = 0; i < 4999; ++i) {
            add<Crm>([&](Crm& row) {
                row.status = "OLD", row.termin = Date(2026, 1, 1) + i % 300, row.termin_g = "08:00";
                row.kontrahent = 999999, row.typ_kontr = "O", row.tresc = "zwykłe", row.kat_opis = "kontakt";
                row.time_rej = DateTime(Date(2026, 1, 1) + i % 300, 7);
            });
        }
        wide = add<Crm>([&](Crm& row) {
            row.status = "NEW", row.termin = year_end, row.termin_g = "23:59", row.czas = 9999;
            row.kontrahent = 999999, row.typ_kontr = "O", row.kategoria = CrmCategory::Contact, row.sub_kat = 0;
            row.przeznacz = "VUK", row.priorytet = "5", row.pracownik = 7;
            row.tresc = row.tresc_kon = row.komentarz = text;
            row.vin = "WVWZZZ1KZAW123456789";
            row.kat_opis = QString("Kontakt telefoniczny z klientem").left(30);
            full_width_party(row);
            row.kontr_kat = "WWWWWWW";
            row.klasa_1 = "WWW", row.klasa_2 = "WWW", row.klasa_3 = "WWW", row.klasa_4 = "WWW", row.klasa_5 = "WWW";
            row.user_rej = "EWA", row.time_rej = DateTime(year_end, 9, 59, 59);
            row.time_prev = DateTime(year_end - 1, 23, 59, 59), row.time_next = DateTime(year_end, 23, 59, 59);
        });
    }
    /// Opens each form in turn and finds every text on it whole.
    void shows_whole(const std::vector<std::pair<QString, ui::Action>>& forms) {
        for (const auto& [form, open] : forms) {
            user.start(open);
            EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form << " on " << user.window();
            user.photograph("large");
            user.close();
        }
    }
    Odbiorcy client;
    Crm wide;
};

}  // namespace

// Each list opens on the wide task, newest first, and every text on the window shows whole.
TEST_F(LargeCrmSite, EachListShowsAFullWidthTaskWhole) {
    ctx.settings.grf.grf_old = "T";
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"crm", [this] { screens::crm_proc(ctx, {}); }},
        {"crm_flt", [this] { screens::crm_flt(ctx, 999999); }},
        {"crm_k_kl", [this] { screens::crm_k_kl(ctx, 999999); }},
    };
    for (const auto& [form, open] : forms) {
        user.start(open);
        ASSERT_EQ(user.window(), form);
        EXPECT_EQ(user.current("Grid1", "zadanie").left(50), wide.tresc.left(50)) << form;
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        const auto& grid = user.find<ui::GridView>("Grid1");
        for (int column = 0; column < grid.column_count(); ++column)
            EXPECT_EQ(grid.cell_tooltip(0, column), "") << form << " " << grid.captions()[column] << " is cut";
        user.photograph("large");
        user.close();
    }
}

// The agenda, the record's view and the client's dialogs show the wide task and client whole.
TEST_F(LargeCrmSite, EachFormShowsAFullWidthTaskWhole) {
    shows_whole({
        {"crm_pok", [this] { screens::crm_pok(ctx, wide.recno); }},
        {"crm_old", [this] { screens::crm_old(ctx, year_end, 7); }},
        {"pok_stat", [this] { screens::pok_stat(ctx, 999999); }},
        {"crm_par", [this] { screens::crm_par(ctx); }},
        {"crm_grupa", [this] { screens::crm_grupa(ctx); }},
        {"crm_exp", [this] { screens::crm_exp(ctx, crm::task_list(ctx, {})); }},
        {"zadania", [this] { screens::zadania(ctx, 7); }},
        {"dod_list", [this] { screens::dod_list(ctx, "O", client.recno); }},
    });
}

// The showroom's forms with a client whose names fill their fields.
TEST_F(LargeCrmSite, EachSalesFormShowsAFullWidthClientWhole) {
    ctx.glob_sys = "JAQ";
    const auto fifty = [](const QString& text) { return text.leftJustified(50).left(50); };
    jaq::Odbiorcy buyer;
    buyer.kod = 5, buyer.kart_cent = 999999;
    buyer.nazwisko = fifty("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS SPÓŁKA");
    buyer.imie = fifty("Wielkopolskie Centrum Motoryzacyjne Spółka Jawna Nowak");
    buyer.nazwisko2 = "Wiśniewska-Kowalczyk Przybyszewska-Now";
    buyer.imie2 = "Małgorzata";  // with the surname, the contact column's fifty
    buyer.telefon2 = "+48 61 123 45 67", buyer.komorka2 = "600 100 200";
    insert(buyer);
    jaq::Crm abandoned;
    abandoned.status = "OLD", abandoned.kontrahent = 5, abandoned.dotyczy = "2";
    abandoned.osoba = fifty(buyer.imie2 + " " + buyer.nazwisko2), abandoned.tel_osoba = "+48 61 123 45 67 wew. 123";
    abandoned = insert(abandoned);
    ctx.settings.grf.grf_donr[11] = 21;
    ctx.settings.grf.grf_dor_names[11] = "Grzegorz Brzęczyszczykiewicz W";
    shows_whole({
        {"crm_newo", [this] { screens::crm_newo(ctx, year_end, 11, "23:30", 45); }},
        {"crm_esc", [&] { screens::crm_esc(ctx, abandoned.recno); }},
        {"poj_graf", [this] { screens::poj_graf(ctx, year_end); }},
        {"new_jazd", [this] { screens::new_jazd(ctx, year_end, 0, "23:30", 45); }},
    });
}

// The entry forms with a contact person, a surname and a first name at their full fifty characters, each beside what
// stands with it; under the showroom's code a test drive still halves the text box.
TEST_F(LargeCrmSite, EachEntryFormShowsAFullWidthContactWhole) {
    const auto fifty = [](const QString& text) { return text.leftJustified(50).left(50); };
    const QString person = fifty("Małgorzata Wiśniewska-Kowalczyk Przybyszewska-Now");
    const Crm task = add<Crm>([&](Crm& row) {
        row.status = "NEW", row.termin = year_end, row.termin_g = "23:59", row.kontrahent = 999999;
        row.typ_kontr = "O", row.kategoria = CrmCategory::Contact, row.pracownik = 7;
        row.osoba = person, row.tel_osoba = "+48 61 123 45 67 wew. 123";
    });
    shows_whole({
        {"crm_new", [&] { screens::crm_correct(ctx, task.recno); }},
        {"crm_hoxn", [&] { screens::crm_hoxn_correct(ctx, task.recno); }},
    });
    ctx.glob_sys = "JAQ";
    jaq::Odbiorcy buyer;
    buyer.kod = 5;
    buyer.nazwisko = fifty("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS SPÓŁKA");
    buyer.imie = fifty("Wielkopolskie Centrum Motoryzacyjne Spółka Jawna Nowak");
    buyer.imie2 = "Małgorzata", buyer.nazwisko2 = "Wiśniewska-Kowalczyk Przybyszewska-Now";
    buyer.telefon2 = "+48 61 123 45 67", buyer.komorka2 = "600 100 200";
    insert(buyer);
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"crm_new", [this] { screens::crm_new(ctx, 5); }},
        {"crm_news", [this] { static_cast<void>(screens::crm_news(ctx, {.client = 5})); }},
    };
    for (const auto& [form, open] : forms) {
        user.start(open);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        const int full = user.find<QWidget>("pole_zadanie").height();
        user.choose("opc_k", "jazda testowa");
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form << " for a test drive";
        EXPECT_NEAR(user.find<QWidget>("pole_zadanie").height(), full / 2, full / 6) << form << " " << full;
        user.photograph("test-drive");
        user.close();
    }
}

}  // namespace vuk::test
