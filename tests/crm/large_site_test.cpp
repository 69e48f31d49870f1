// The CRM lists at a large site's values: thousands of tasks, and one whose every text fills its field.
#include "kit/site/large_site.h"
#include "crm/adviser.h"
#include "crm/forms/sales_forms.h"
#include "crm/rules/lists.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/settings/settings.h"
#include "platform/ui/grid_view.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/pojazdy.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/crm.h"
#include "screens/jaq.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace vuk::test {

namespace {

// A site with one client, 999999, and 5000 tasks of his: 4999 short finished ones for bulk and a
// single wide one to measure. The tests open forms on these rows, and where they need other widths
// they change the rows or insert more before opening anything.
struct LargeCrmSite : LargeSite {
    LargeCrmSite() {
        log_in_adviser(ctx.user);
        add<Kody>(adviser_row);
        client = add<Odbiorcy>([](auto& client) {
            // The name itself has 39 characters; leftJustified pads it with one space to 40 and
            // would leave a longer one uncut.
            client.kod = 999999, client.nazwa_1 = QString("Przedsiębiorstwo Handlowo-Usługowe MOTO").leftJustified(40);
            client.nazwa_2 = "Wielkopolska Spółka Akcyjna";
        });
        // Four such lines joined by "\r" give 203 characters. The first line ends exactly at the
        // fiftieth, and a test below compares just that part.
        const QString line = "Klient prosi o kontakt w sprawie przeglądu i opon.";  // fifty characters
        const QString text = line + "\r" + line + "\r" + line + "\r" + line;
        // The dates cycle through 300 days, from 1 January to 27 October 2026, so 16 or 17 tasks
        // share each date and the lists must cope with many equal keys. With the wide task the
        // client has 5000.
        for (int i = 0; i < 4999; ++i) {
            add<Crm>([&](Crm& row) {
                row.status = "OLD", row.termin = Date(2026, 1, 1) + i % 300, row.termin_g = "08:00";
                row.kontrahent = 999999, row.typ_kontr = "O", row.tresc = "zwykłe", row.kat_opis = "kontakt";
                row.time_rej = DateTime(Date(2026, 1, 1) + i % 300, 7);
            });
        }
        // The task that the width checks look at. It is NEW while the others are OLD, and its date
        // is year_end, which brings it to the top of the lists that run newest first. Its record
        // is kept because some forms are opened by its recno.
        wide = add<Crm>([&](Crm& row) {
            row.status = "NEW", row.termin = year_end, row.termin_g = "23:59", row.czas = 9999;
            row.kontrahent = 999999, row.typ_kontr = "O", row.kategoria = CrmCategory::Contact, row.sub_kat = 0;
            row.przeznacz = "VUK", row.priorytet = "5", row.pracownik = 7;
            row.tresc = row.tresc_kon = row.komentarz = text;
            row.vin = "WVWZZZ1KZAW123456789";
            // The phrase has 31 characters, so left(30) drops its last letter and the field is
            // exactly full.
            row.kat_opis = QString("Kontakt telefoniczny z klientem").left(30);
            full_width_party(row);
            row.kontr_kat = "WWWWWWW";
            row.klasa_1 = "WWW", row.klasa_2 = "WWW", row.klasa_3 = "WWW", row.klasa_4 = "WWW", row.klasa_5 = "WWW";
            row.user_rej = "EWA", row.time_rej = DateTime(year_end, 9, 59, 59);
            row.time_prev = DateTime(year_end - 1, 23, 59, 59), row.time_next = DateTime(year_end, 23, 59, 59);
        });
    }
    /// Opens each form in turn and finds every text on it whole, within the screen.
    void shows_whole(const std::vector<std::pair<QString, ui::Action>>& forms) {
        // Each form is closed before the next one starts, so front_form() refers to the one just
        // opened. The actions may therefore capture a test's local variables by reference: they
        // have run and their forms are closed by the time this returns.
        for (const auto& [form, open] : forms) {
            user.start(open);
            // The trace is built after the start because it reads the window then in front. The
            // form's name is not compared with it here; a failure message shows both, and a test
            // that depends on the window asserts it itself.
            SCOPED_TRACE(form.toStdString() + " on " + user.window().toStdString());
            expect_whole(user.front_form());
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
    // This setting chooses the list that crm_proc opens: "T" gives crm, "N" gives crm2. It has to
    // be set before the action runs.
    ctx.settings.grf.grf_old = "T";
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"crm", [this] { screens::crm_proc(ctx, {}); }},
        {"crm_flt", [this] { screens::crm_flt(ctx, 999999); }},
        {"crm_k_kl", [this] { screens::crm_k_kl(ctx, 999999); }},
    };
    for (const auto& [form, open] : forms) {
        user.start(open);
        // An assertion rather than an expectation, since the lookups of Grid1 below make sense
        // just in the right window.
        ASSERT_EQ(user.window(), form);
        // Fifty characters are the whole first line of the text, so the comparison ends before the
        // first "\r" and does not depend on how the grid shows line breaks.
        EXPECT_EQ(user.current("Grid1", "zadanie").left(50), wide.tresc.left(50)) << form;
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        const auto& grid = user.find<ui::GridView>("Grid1");
        // Row 0 is the wide task, as the check above has established. An empty tooltip is taken to
        // mean that the cell's text fits its column, so widths are judged column by column.
        for (int column = 0; column < grid.column_count(); ++column)
            EXPECT_EQ(grid.cell_tooltip(0, column), "") << form << " " << grid.captions()[column] << " is cut";
        user.photograph("large");
        user.close();
    }
}

// The agenda, the record's view and the client's dialogs show the wide task and client whole.
TEST_F(LargeCrmSite, EachFormShowsAFullWidthTaskWhole) {
    // The arguments lead back to the fixture's rows: year_end and 7 are the wide task's termin and
    // pracownik. The client is passed to pok_stat by his code, 999999, but to dod_list by his
    // recno.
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
    // Pads a short text and cuts a long one, because leftJustified alone does not shorten. The
    // buyer's surname below has 53 characters and loses its last three.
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
    // Kontrahent 5 is the kod of the buyer inserted just above, which ties this task to his long
    // names.
    abandoned.status = "OLD", abandoned.kontrahent = 5, abandoned.dotyczy = "2";
    abandoned.osoba = fifty(buyer.imie2 + " " + buyer.nazwisko2), abandoned.tel_osoba = "+48 61 123 45 67 wew. 123";
    // The returned row is kept because crm_esc is opened by its recno.
    abandoned = insert(abandoned);
    // Index 11 is the number handed to crm_newo below. Change one and the other has to follow, or
    // the long name is no longer the one under test.
    ctx.settings.grf.grf_donr[11] = 21;
    ctx.settings.grf.grf_dor_names[11] = "Grzegorz Brzęczyszczykiewicz W";
    shows_whole({
        {"crm_newo", [this] { screens::crm_newo(ctx, year_end, 11, "23:30", 45); }},
        {"crm_esc", [&] { screens::crm_esc(ctx, abandoned.recno); }},
        {"poj_graf", [this] { screens::poj_graf(ctx, year_end); }},
        {"new_jazd", [this] { screens::new_jazd(ctx, year_end, 0, "23:30", 45); }},
    });
}

// The client card, the service list, a task's completion in either list, the client's task list and the
// showroom's thank-you forms, with a client, a contact person, a vehicle and a salesman at their full widths.
TEST_F(LargeCrmSite, EachOtherFormShowsAFullWidthClientWhole) {
    // Repeats the text four times and cuts the result, so a field is filled with letters rather
    // than trailing spaces. A text of 16 characters gives 64, cut to 20 for a car's model. The
    // source must have at least a quarter of the width, or the field stays short: 15 characters
    // for a width of 60.
    const auto fill = [](const QString& text, int width) { return text.repeated(4).left(width); };
    change(client, [&](Odbiorcy& row) {
        row.nazwa_1 = fill("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS Wielkopolska ", 60);
        row.nazwa_2 = fill("Spółka z ograniczoną odpowiedzialnością Spółka Komandytowa ", 60);
        // The postcode and its space take seven characters, and the 53 that follow bring the field
        // to sixty.
        row.nazwa_3 = "62-800 " + fill("Kalisz-Szczypiorno Przedmieście Wrocławskie ", 53);
        row.nazwa_4 = fill("ul. Generała Władysława Andersa-Świerczewskiego 123/45 ", 60);
        row.nip = "PL 9999999999";
    });
    // Rodzaj "O" and kod 999999 are the same pair as typ_kontr and kontrahent on the tasks, so
    // this person belongs to the fixture's client.
    add<Kontakty>([&](Kontakty& person) {
        person.rodzaj = "O", person.kod = 999999, person.plec = "K", person.prezes = "T";
        person.nazwisko = fill("Wiśniewska-Kowalczyk Przybyszewska ", 30);
        person.imie = fill("Małgorzata Aleksandra ", 20);
        person.kod_poczt = "62-800", person.miasto = fill("Kalisz-Szczypiorno Przedmieście ", 30);
        person.adres = fill("ul. Generała Władysława Andersa 123/45 ", 40);
        person.telefon = person.faks = person.komorka = fill("+48 62 123 45 67 wew. 1234 ", 30);
        person.e_mail = fill("malgorzata.wisniewska-kowalczyk@autoserwis.pl ", 50);
        person.pj_kat = "B,C+E", person.pj_num = "PL12345678", person.dw_num = "ABC1234567";
        person.pj_dat = person.dw_dat = year_end;
    });
    change(wide, [](Crm& row) { row.status = "AKT"; });
    const auto& caption = client.nazwa_1;
    shows_whole({{"crm_ktrp", [this] { crm::show_client_card(ctx, 999999); }},
                 {"crm_one", [&] { screens::crm_one(ctx, 999999, caption); }}});
    // Both versions of the list are tried, first crm2 and then crm, each before and after bt_old
    // is clicked.
    for (const QString older : {"N", "T"}) {
        ctx.settings.grf.grf_old = older;
        user.start([this] { screens::crm_proc(ctx, {}); });
        SCOPED_TRACE(user.window().toStdString());
        expect_whole(user.front_form());
        user.photograph("large");
        user.click("bt_old");
        expect_whole(user.front_form());
        user.photograph("large-completion");
        // The completion may stand in a window of its own, crm_real. Then there are two windows to
        // close, the completion first and the list after it; otherwise one close is enough.
        if (user.window() == "crm_real") user.close();
        user.close();
    }
    user.start([&] { screens::crm_one(ctx, 999999, caption); });
    user.click("bt_zreal");
    expect_whole(user.front_form());
    user.photograph("large-completion");
    user.close();

    // The code stays "JAQ" to the end of the test, so the checks on the service's own lists have
    // to come before this line. The rows from here on are of the jaq schema.
    ctx.glob_sys = "JAQ";
    jaq::Odbiorcy buyer;
    buyer.kod = 5, buyer.nazwisko = fill("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS ", 50);
    buyer.imie = fill("Wielkopolskie Centrum Motoryzacyjne Spółka Jawna ", 50);
    buyer.kod_poczt = "62-800", buyer.miasto = fill("Kalisz-Szczypiorno Przedmieście Wrocławskie ", 50);
    buyer.adres = fill("ul. Generała Władysława Andersa-Świerczewskiego 12 ", 50), buyer.nip = "PL 9999999999";
    // The kart_cent repeats the kod of the fixture's client, the same number that get_sam_showroom
    // receives below.
    buyer.kart_cent = 999999, buyer.inf_dod = "Klient flotowy: dwanaście samochodów dostawczych, serwis w soboty.";
    insert(buyer);
    jaq::Prac salesman;
    salesman.kod = 3, salesman.imie = fill("Grzegorz Bartłomiej Konstanty ", 30);
    salesman.nazwisko = fill("Brzęczyszczykiewicz-Wiśniewski ", 30);
    salesman.telefon = salesman.komorka = fill("+48 62 123 45 67 wew. 1234 ", 30);
    salesman.email = fill("grzegorz.brzeczyszczykiewicz@autoserwis-kalisz.pl ", 60);
    insert(salesman);
    // A hundred cars whose pozycja runs from 1 to 99 and then jumps to 999999, the widest number
    // and the one that order.zlecenie carries. Adding 100000 keeps the counter at six digits, so
    // nr_podw always has 17 characters, ending in 100001 for the first car and 100100 for the
    // last.
    for (int i = 1; i <= 100; ++i) {
        jaq::Pojazdy car;
        car.pozycja = i == 100 ? 999999 : i, car.marka = fill("MERCEDES-BENZ ", 20);
        car.model = fill("SPRINTER FURGON ", 20);
        car.wersja = fill("316 CDI 2.2 163KM 4x4 Automatyczna Długi ", 40);
        car.nr_podw = "WDB9066331S" + QString::number(100000 + i), car.nr_rej_pl = "PKA 12345";
        car.status = "MSS";
        insert(car);
    }
    jaq::Crm order;
    order.status = "OLD", order.kontrahent = 5, order.kategoria = CrmCategory::Contract, order.pracownik = 3;
    order.osoba = fill("Wiśniewska-Kowalczyk Małgorzata Przybyszewska ", 50);
    // The number has 26 characters and the field 25, so the last digit is cut off.
    order.tel_osoba = fill("+48 62 123 45 67 wew. 1234", 25), order.termin = year_end - 7;
    order.klasa_1 = "ABC", order.klasa_2 = "KX1", order.zlecenie = 999999;
    order = insert(order);
    // Copied after the order was stored, so the letter shares its client, contact person, salesman
    // and zlecenie and differs in status, category and sub_kat. Each is inserted as a row of its
    // own, because the two forms below open on different records.
    jaq::Crm letter = order;
    letter.status = "AKT", letter.kategoria = CrmCategory::Contact, letter.sub_kat = 14;
    letter = insert(letter);
    // The client's, the vehicle's and the salesman's descriptions are read whole, without scrolling.
    for (const auto& [form, open] :
         std::vector<std::pair<QString, ui::Action>>{{"crm_zad14", [&] { screens::crm_zad14(ctx, order.recno); }},
                                                     {"crm_zad14b", [&] { screens::crm_zad14b(ctx, letter.recno); }}}) {
        user.start(open);
        // A scroll bar whose maximum is 0 has nowhere to go, which means the whole text is in
        // view. Each memo is checked separately so that a failure names it.
        for (const QString memo : {"pole_opis", "pole_poj_opis", "pole_prac_opis"})
            EXPECT_EQ(user.find<QPlainTextEdit>(memo).verticalScrollBar()->maximum(), 0) << form << " " << memo;
        user.close();
    }
    // The client card appears a second time on purpose: above it showed client 999999, here it
    // shows buyer 5 under the showroom's code.
    shows_whole({
        {"crm_zad14", [&] { screens::crm_zad14(ctx, order.recno); }},
        {"crm_zad14b", [&] { screens::crm_zad14b(ctx, letter.recno); }},
        {"get_sam", [this] { screens::get_sam_showroom(ctx, 999999); }},
        {"crm_ktrp", [this] { crm::show_client_card(ctx, 5); }},
    });
}

// The entry forms with a contact person, a surname and a first name at their full fifty characters, each beside what
// stands with it; under the showroom's code a test drive still halves the text box.
TEST_F(LargeCrmSite, EachEntryFormShowsAFullWidthContactWhole) {
    const auto fifty = [](const QString& text) { return text.leftJustified(50).left(50); };
    // The name has 49 characters, and fifty() adds one space.
    const QString person = fifty("Małgorzata Wiśniewska-Kowalczyk Przybyszewska-Now");
    // The correction forms open on an existing record, so the long contact is stored in a task of
    // its own and reached by recno; the fixture's wide task stays as it was.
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
    // The cast drops the value that crm_news returns, since an action here is run just for the
    // form it opens.
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"crm_new", [this] { screens::crm_new(ctx, 5); }},
        {"crm_news", [this] { static_cast<void>(screens::crm_news(ctx, {.client = 5})); }},
    };
    for (const auto& [form, open] : forms) {
        user.start(open);
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form;
        // Measured before the test drive is chosen, because that choice changes the layout and the
        // old height could not be read afterwards.
        const int full = user.find<QWidget>("pole_zadanie").height();
        user.choose("opc_k", "jazda testowa");
        EXPECT_EQ(cut_texts(user.front_form()), QStringList()) << form << " for a test drive";
        // The box need not be exactly half: a sixth of the old height is allowed either way. From
        // 120 pixels, anything between 40 and 80 passes.
        EXPECT_NEAR(user.find<QWidget>("pole_zadanie").height(), full / 2, full / 6) << form << " " << full;
        user.photograph("test-drive");
        user.close();
    }
}

// The service list and the client's task list show whole the description of a client whose four name lines fill
// their sixty characters, with his tax number, search keys, telephone and e-mail, and keep room for their tasks.
TEST_F(LargeCrmSite, TheDetailsShowAFullWidthClientsDescriptionWhole) {
    const auto fill = [](const QString& text, int width) { return text.repeated(4).left(width); };
    // The changed row replaces the member, because crm_one takes its caption from client.nazwa_1
    // and the description is compared with both names below.
    client = change(client, [&](Odbiorcy& row) {
        row.nazwa_1 = fill("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-SERWIS Wielkopolska ", 60);
        row.nazwa_2 = fill("Spółka z ograniczoną odpowiedzialnością Spółka Komandytowa ", 60);
        row.nazwa_3 = "62-800 " + fill("Kalisz-Szczypiorno Przedmieście Wrocławskie ", 53);
        row.nazwa_4 = fill("ul. Generała Władysława Andersa-Świerczewskiego 123/45 ", 60);
        row.nip = "PL 9999999999";
        row.klucz_1 = "FLOTA DOSTAWCZ", row.klucz_2 = "SERWIS SOBOTA", row.klucz_3 = "GWARANCJA MB";
        row.klucz_4 = "OPONY SEZONOWE", row.klucz_5 = "KALISZ POŁUDNIE";
        row.tel_2 = fill("+48 62 123 45 67 wew. 1234 ", 30);
        row.e_mail = fill("malgorzata.wisniewska-kowalczyk@autoserwis-kalisz.pl ", 60);
    });
    change(wide, [](Crm& row) { row.status = "AKT"; });
    ctx.settings.grf.grf_old = "N";
    // The grid's name goes with each form because the two differ: Grid1 in crm2, grid_crm in
    // crm_one.
    const std::vector<std::tuple<QString, QString, ui::Action>> forms{
        {"crm2", "Grid1", [this] { screens::crm_proc(ctx, {}); }},
        {"crm_one", "grid_crm", [this] { screens::crm_one(ctx, 999999, client.nazwa_1); }},
    };
    for (const auto& [form, grid, open] : forms) {
        user.start(open);
        ASSERT_EQ(user.window(), form);
        const auto& box = user.find<QPlainTextEdit>("pole_opis");
        // The first line of the description joins both names with one space. They are trimmed
        // because nazwa_1, cut at sixty characters, ends in a space that would otherwise double
        // the gap.
        EXPECT_EQ(box.toPlainText().section('\n', 0, 0), client.nazwa_1.trimmed() + " " + client.nazwa_2.trimmed());
        // No scroll range means that the description fits its box; the check on the grid below
        // makes sure this was not bought with the room for tasks.
        EXPECT_EQ(box.verticalScrollBar()->maximum(), 0) << form;
        expect_whole(user.front_form());
        // Ten rows of tasks at the least.
        EXPECT_GE(user.find<QWidget>(grid).height(), 10 * 20) << form;
        user.photograph("full-width-client");
        user.close();
    }
}

// A client's open threads, one of them with a long text that makes the list scroll sideways, each stand in view of the
// entry forms' thread list: the sideways scroll bar takes no row.
TEST_F(LargeCrmSite, TheThreadListShowsEachOpenThreadAboveItsScrollBar) {
    // A second open task, with no text of its own. The wide task is the other thread and brings
    // the long text that makes the list scroll.
    const Crm task = add<Crm>([&](Crm& row) {
        row.status = "NEW", row.termin = year_end, row.termin_g = "23:59", row.kontrahent = 999999;
        row.typ_kontr = "O", row.kategoria = CrmCategory::Contact, row.pracownik = 7;
    });
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"crm_new", [&] { screens::crm_correct(ctx, task.recno); }},
        {"crm_hoxn", [&] { screens::crm_hoxn_correct(ctx, task.recno); }},
    };
    for (const auto& [form, open] : forms) {
        user.start(open);
        const auto& list = user.find<ui::GridView>("Grid3");
        // The wide task and the one added above; the client's 4999 OLD tasks must not be listed as
        // threads.
        ASSERT_EQ(list.row_count(), 2) << form;
        // Without a visible bar the loop below would pass and prove nothing, so the test stops
        // here.
        ASSERT_TRUE(list.horizontalScrollBar()->isVisible()) << form;
        for (int row = 0; row < list.row_count(); ++row) {
            // In Qt the viewport is the area left over once the scroll bars have taken their
            // place. A row hidden behind the bar would reach below its bottom edge.
            EXPECT_LE(list.cell_rect(row, 0).bottom(), list.viewport()->rect().bottom()) << form << " row " << row;
        }
        user.photograph("threads");
        user.close();
    }
}

}  // namespace vuk::test

namespace vuk::test {

// A contact person written in capitals at his field's full fifty characters shows whole in the detail panel of every
// list that has one.
TEST_F(LargeCrmSite, EachListShowsAContactInCapitalsWhole) {
    change(wide, [](Crm& row) {
        row.osoba = filled("WIŚNIEWSKA-KOWALCZYK MAŁGORZATA PRZYBYSZEWSKA-NOWAK", 50);
        row.tel_osoba = filled("+48 62 123 45 67 WEW. 1234", 25);
    });
    const std::vector<std::pair<QString, ui::Action>> forms{
        {"crm2", [this] { screens::crm_proc(ctx, {}); }},
        {"crm_flt", [this] { screens::crm_flt(ctx, 999999); }},
        {"crm_k_kl", [this] { screens::crm_k_kl(ctx, 999999); }},
    };
    shows_whole(forms);
    // The setting is read when crm_proc runs, so the crm list needs this second round, after the
    // lists above have been opened and closed.
    ctx.settings.grf.grf_old = "T";
    shows_whole({{"crm", [this] { screens::crm_proc(ctx, {}); }}});
}

}  // namespace vuk::test

namespace vuk::test {

// The showroom's client, contact person and tasks written in capitals at their fields' full widths, with classes of
// three of the widest capitals, show whole in the event form, the thank-you task and the day's agenda.
TEST_F(LargeCrmSite, TheShowroomsFormsShowTextsInCapitalsWhole) {
    ctx.glob_sys = "JAQ";
    jaq::Odbiorcy buyer;
    buyer.kod = 5, buyer.kart_cent = 999999;
    buyer.nazwisko = filled("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE WWWWW-MOTO SPÓŁKA", 50);
    buyer.imie = filled("WIELKOPOLSKIE CENTRUM MOTORYZACYJNE WWW SPÓŁKA JAWNA", 50);
    buyer.nazwisko2 = filled("WIŚNIEWSKA-KOWALCZYK PRZYBYSZEWSKA-NOWAK", 50), buyer.imie2 = filled("MAŁGORZATA", 50);
    buyer.telefon2 = filled("+48 61 123 45 67 WEW. 1234", 30), buyer.komorka2 = filled("+48 600 100 200", 30);
    insert(buyer);
    // The number 7 is used in three places below: as the task's pracownik, as the argument of
    // crm_old and as the number typed into the event form. They have to agree for this long name
    // to appear.
    jaq::Prac salesman;
    salesman.kod = 7, salesman.imie = filled("GRZEGORZ BARTŁOMIEJ KONSTANTY", 30);
    salesman.nazwisko = filled("BRZĘCZYSZCZYKIEWICZ-WIŚNIEWSKI", 30);
    insert(salesman);
    jaq::Crm task;
    task.status = "OLD", task.kontrahent = 5, task.kategoria = CrmCategory::Contract, task.pracownik = 7;
    // The date must equal the one passed to crm_old below, which shows the agenda of a single day.
    task.termin = year_end, task.termin_g = "23:59", task.zlecenie = 999999;
    task.osoba = filled("WIŚNIEWSKA-KOWALCZYK MAŁGORZATA PRZYBYSZEWSKA-NOWAK", 50);
    task.tel_osoba = filled("+48 62 123 45 67 WEW. 1234", 25);
    task.klasa_1 = task.klasa_2 = task.klasa_3 = task.klasa_4 = "WWW";
    task.ktr_opis = filled("PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE WIELKOPOLSKA MOTORYZACJA", 60);
    task.kat_opis = filled("KONTAKT TELEFONICZNY Z KLIENTEM", 30);
    task = insert(task);
    ctx.user.has_imie = filled("GRZEGORZ BARTŁOMIEJ", 20), ctx.user.has_nazwisko = salesman.nazwisko;
    // The event for another salesman, whose name stands beside his number.
    user.start([this] { static_cast<void>(screens::crm_news(ctx, {.client = 5, .central_code = 999999})); });
    // This form needs input between opening and checking, which shows_whole leaves no room for, so
    // its steps are written out. The box is clicked first and the number typed after it.
    user.click("ch_kto");
    user.type("pole_prac", "7");
    expect_whole(user.front_form());
    user.photograph("capitals");
    user.close();
    shows_whole({
        {"crm_zad14", [&] { screens::crm_zad14(ctx, task.recno); }},
        {"crm_old", [this] { screens::crm_old(ctx, year_end, 7); }},
    });
}

}  // namespace vuk::test
