/*
 * Prints the papers of one workshop order and checks which layouts come out, in what order, and
 * what stands on them. OrderPapers prepares the order, its works, a part and the print settings,
 * and its print() calls the print run directly with the chosen papers and copies. OrderPrintScreen
 * reaches the same kind of run through the print window, with a simulated user who clicks and
 * types. Both leave their results in `prints`, and says() and rows() look only at the last of
 * them. Choices, settings and the order stay changed from one print to the next within a test, so
 * the steps of a test can't be reordered freely.
 */
#include <QSpinBox>

#include <map>

#include "orders/rules/prints/print_run.h"

#include "exchange/rules/tablet_link.h"
#include "kit/site/pictures.h"
#include "kit/site/screen_test.h"
#include "lib/vehicle_outlines.h"
#include "orders/closing/closing_site.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/lista_zl.h"
#include "schema/vuk/prac.h"
#include "screens/orders.h"

namespace vuk::orders::prints {
namespace {

using namespace order_print;
using testing::ElementsAre;

// The values set in the constructor come back in the expectations, so changing one here can break
// a test that doesn't mention it. For instance, koszt_dmax of 200 is printed as "więcej niż:
// 200.00 zł", and mechanic 712 supplies the name that the work card shows.
class OrderPapers : public test::ClosingSite {
public:
    OrderPapers() {
        add<Prac>([](Prac& row) { row.kod = 712, row.imie = "Marek", row.nazwisko = "Zieliński"; });
        // The changed row is assigned back because print() hands this `order` to the run. Later
        // tests rely on that too when they edit `order` in memory without storing it.
        order = change(order, [](Zlecenia& row) {
            row.mechanik = 712;
            row.osoba = "Anna Nowak";
            row.tel_osoba = "600 100 200";
            row.data_przyj = row.termin = row.data;
            row.godz_przyj = "08:15";
            row.termin_g = "16:00";
            row.uwagi = "Piski przy hamowaniu.\rPrzegląd okresowy.";
            row.koszt_nap = 900;
            row.koszt_dmax = 200;
            row.depo_dr = "T";
            row.plan_form = "P";
        });
        add_work(2);
        // This is the work that the order omits and the work card lists, so tests use its name to
        // tell the two papers apart.
        add_work(0, 2, "Oględziny");
        add_stocked_part(7);
        change(parts_of(ctx, order).require(),
               [](Rezerw& row) { row.rabat = 10, row.cenar = 90, row.jedn_miary = "szt"; });
        choices.dat_dr = ctx.now();
        const Path terms = test::draw_terms_picture(site.scratch() / "warunki.png");
        options([&](ZdrkSettings& s) { s.zdrk_plk_zal = terms.native(); });
    }

    void options(const std::function<void(ZdrkSettings&)>& edit) { ctx.change_settings(&Settings::zdrk, edit); }
    // The new string is made from the present one, so flags set earlier in a test stay in force
    // beside the new one.
    void set_flag(int position, const QString& value = "1") {
        ctx.change_settings(&Settings::std_,
                            [&](StdSettings& s) { s.std_param = with_flags(s.std_param, position, value); });
    }
    /// Prints these documents alone, and gives the layouts.
    QString print(std::initializer_list<int> documents, int copies = 1) {
        // Earlier prints and chosen documents are dropped, so the returned layouts belong to this
        // call alone. The other choices, such as with_parts and blank, are kept on purpose, and a
        // test that changed them still has them changed.
        prints.clear();
        choices.documents = {};
        for (const int document : documents) choices.documents[document] = {true, copies};
        // The callback plays the user: it notes the text of each question and answers no to the
        // one titled "Mail..." and yes to the others.
        print_order_papers(ctx, order, choices, [this](const Message& question) {
            questions << question.text;
            return question.title != "Mail...";
        });
        return prints.layouts().join(" ");
    }
    // Call it only after a print whose last layout has a list named "lines"; it does not check
    // that the entry is there, and std::get throws if it holds another kind of value.
    const report::Data::List& rows() const { return std::get<report::Data::List>(*prints.last().data.find("lines")); }
    bool says(const QString& text) const { return prints.last().text.contains(text); }

    PrintChoices choices;
    QStringList questions;
};

TEST_F(OrderPapers, TheFormatAndThePaperChooseTheLayoutsWhichFitOnePage) {
    // Each case gives the format, the paper setting and the expected layouts. One copy can need
    // several layouts: "P" on paper 0 takes three sheets, while on paper 1 it takes the single
    // zlec_pn.
    const std::tuple<QString, int, QString> cases[] = {
        {"S", 0, "zlec_drk"}, {"N", 0, "zlec_drk"}, {"N", 1, "zlec_n"},   {"P", 0, "zlec_p1 zlec_p2 zlec_p3"},
        {"P", 1, "zlec_pn"},  {"C", 0, "zlec_c"},   {"R", 0, "zlec_drr"}, {"D", 0, "zlec_dk zlec_dw"},
        {"M", 0, "zlec_m"},   {"U", 0, "zlec_u"},
    };
    set_flag(39, "0");
    for (const auto& row : cases) {
        // std::tie copies the first two members of the case straight into the settings and ignores
        // the third, which is the expected result.
        options([&](ZdrkSettings& s) { std::tie(s.zdrk_f[zw], s.zdrk_pap, std::ignore) = row, s.zdrk_top = 4; });
        EXPECT_EQ(print({zw}), std::get<2>(row));
        for (const auto& page : prints.all()) EXPECT_EQ(page.pages, 1) << page.layout.toStdString();
    }
    // Format "P" on paper 1 gave zlec_pn above; with zdrk_sop and this user setting it gives
    // zlec_p instead.
    options([](ZdrkSettings& s) { s.zdrk_f[zw] = "P", s.zdrk_pap = 1, s.zdrk_sop = 1; });
    ctx.user.has_user = "ZLEC";
    EXPECT_EQ(print({zw}), "zlec_p");
    (ctx.data_folder / "LANG.GER").write("");
    // The mere presence of an empty LANG.GER in the data folder switches to the German layout, and
    // the one copy asked for comes out twice.
    EXPECT_EQ(print({zw}), "zlec_gr zlec_gr");
}

TEST_F(OrderPapers, CopiesAreCappedDoubledAndBacked) {
    // Five copies are cut to three, and zero copies print nothing at all.
    EXPECT_EQ(print({zw}, 5), "zlec_drk zlec_drk zlec_drk");
    EXPECT_EQ(print({zw}, 0), "");

    options([](ZdrkSettings& s) { s.zdrk_f[zw] = "C", s.zdrk_plk_graf = "warunki.jpg", s.zdrk_pr[zw] = 0; });
    // The two copies are followed by inf_dod as their back. It shares the job of the second copy
    // and is marked duplex, so a printer can put it on the reverse of that sheet.
    EXPECT_EQ(print({zw}, 2), "zlec_c zlec_c inf_dod");
    EXPECT_EQ(prints.all()[0].destination, report::Destination::Ask);
    EXPECT_EQ(prints.all()[1].job, prints.last().job);
    EXPECT_TRUE(prints.last().duplex);

    set_flag(31);
    set_flag(39);
    // Two copies now give four zlec_dk and two zlec_dw, that is two of the first and one of the
    // second for each copy.
    EXPECT_EQ(print({zw}, 2), "zlec_dk zlec_dk zlec_dk zlec_dk zlec_dw zlec_dw");
    set_flag(47);
    // Flags 31 and 39 are still set. With 47 added, one copy gives three zlec_dk and no zlec_dw.
    EXPECT_EQ(print({zw}), "zlec_dk zlec_dk zlec_dk");
    EXPECT_TRUE(says("ZLECENIE WARSZTATOWE nr: 4567"));
}

TEST_F(OrderPapers, TheOrderSumsWhatItListsAndHidesWarrantyPrices) {
    print({zw});
    // The total with parts is 590.40 and without them 369.00. The difference of 221.40 is 2.00
    // pieces at the fixture's price of 90, times 1.23.
    EXPECT_TRUE(says("590.40") && says(test::part_name(7) + " 2.00 szt") && says("więcej niż: 200.00 zł"));
    EXPECT_FALSE(says("Oględziny"));
    choices.order_list.with_parts = false;
    print({zw});
    EXPECT_TRUE(says("369.00") && says("bez części") && !says(test::part_name(7)));

    // Only the copy in memory is changed, which is enough because the run is given this object.
    // Order type "G" hides the prices until zdrk_ceng is "T".
    order.typ_zlec = "G";
    print({zw});
    EXPECT_FALSE(says("369.00"));
    options([](ZdrkSettings& s) { s.zdrk_ceng = "T"; });
    print({zw});
    EXPECT_TRUE(says("369.00"));

    choices.order_list.blank = true;
    print({zw});
    // A blank order still has its ruled rows, so the list has a fixed length of eight rather than
    // being empty.
    EXPECT_EQ(rows().size(), 8u);
}

TEST_F(OrderPapers, ALongOrderRunsOnToAnotherPageWithItsTermsWhole) {
    // The added works are numbered from 3 to 32, after the number 2 that the fixture already uses.
    for (int i = 1; i <= 30; ++i) add_work(1, 2 + i, "Czynność dodatkowa nr " + QString::number(i));
    print({zw});
    EXPECT_GE(prints.last().pages, 2);
    // Finding both the last work and the sentence of the terms shows that nothing was dropped at
    // the page break.
    EXPECT_TRUE(says("Czynność dodatkowa nr 30") && says("Zlecam wykonanie opisanych wyżej prac"));
    prints.save_last_in_gallery("zlec_drk-long");
}

TEST_F(OrderPapers, TheWholeSetPrintsInItsOrder) {
    order.typ_zlec = "G";
    choices.warranty_claim.wanted = true;
    // The papers are asked for in a mixed order, and the run still prints them in its own fixed
    // one. The warranty claim is not in the list: it comes from its own choice and adds zwg_dr.
    EXPECT_EQ(print({zg, kt, kcp, zal, po, km, kpr, kp, zw}),
              "zlec_drk pro_do zkpr_drk km_emp pot_wyd inf_dod zkprc_dr zkt_dr zwg_dr dr_rodo");
    EXPECT_TRUE(prints.all()[1].text.contains("Stan licznika Paliwo Jazda próbna Mycie Sprzątanie 148 200 km"));
    EXPECT_THAT(questions, ElementsAre("Czy mam wprowadzić do CRM zapis typu 'follow-up'?", "Wysłać wniosek mailem?"));
    EXPECT_TRUE(says("Anna Nowak"));
    // The follow-up question was answered yes by the callback in print(), so the run stored a task
    // due three days after today for this order and client.
    const Crm task = ctx.table<Crm>().where(&Crm::zlecenie, 4567).require();
    EXPECT_EQ(task.termin, ctx.today() + 3);
    EXPECT_EQ(task.status, "NEW");
    EXPECT_EQ(task.kontrahent, 501);

    choices.warranty_claim.wanted = false;
    order.termin_g.clear();
    options([](ZdrkSettings& s) { s.zdrk_f[km] = s.zdrk_f[kpr] = "X"; });
    ctx.settings.vuk.vuk_rd[1] = "F";
    ctx.change_settings(&Settings::rodo, [](RodoSettings& texts) { texts.rodo_a1_vuk = "Serwisowa zgoda A."; });
    // Of the four papers asked for, only the consent is left under these settings, and it uses
    // another layout than before.
    EXPECT_EQ(print({kpr, km, kt, zg}), "dr_rodo2");
    // The texts that the firm has not written for this program print as empty, not as the general clauses.
    const report::Data& consent = prints.last().data;
    EXPECT_EQ(consent.text("rodo_a1"), "Serwisowa zgoda A.");
    EXPECT_EQ(consent.text("rodo_info") + consent.text("rodo_b1"), "");
    // The general clause does exist in the settings, so the empty text printed above is a decision
    // of the run and not a lack of data.
    EXPECT_FALSE(ctx.settings.rodo.rodo_info.isEmpty());
    EXPECT_FALSE(says("Klauzula informacyjna"));
}

TEST_F(OrderPapers, TheWorkCardListsWhatTheOrderCopiesLeft) {
    print({kpr});
    EXPECT_TRUE(says("Oględziny") && !says(test::part_name(7)));
    // The list is filled up with empty rows to 16 here, and to 10 in format "M" below, so the
    // counts belong to the layout and not to the order.
    EXPECT_EQ(rows().size(), 16u);
    choices.work_card_list.with_parts = true;
    options([](ZdrkSettings& s) { s.zdrk_f[kpr] = "M"; });
    // The order is printed first in the same run, and the last print, which says() reads, is the
    // work card.
    EXPECT_EQ(print({zw, kpr}), "zlec_drk zkpr_m");
    EXPECT_TRUE(!says("Oględziny") && says(test::part_name(7)));
    choices.work_card_list.blank = true;
    print({kpr});
    EXPECT_EQ(rows().size(), 10u);
    options([](ZdrkSettings& s) { s.zdrk_f[kpr] = "R"; });
    EXPECT_EQ(print({kpr}), "zlec_kpr");
}

TEST_F(OrderPapers, WithoutADueDateNoHourIsPrinted) {
    order.termin = {};
    order.termin_g = "00:00";
    print({kpr});
    // The mechanic's name must follow the title at once; a date or an hour printed between them
    // would break the match. The title is simplified to single spaces because it is compared with
    // running text.
    EXPECT_TRUE(says(prints.last().data.text("glob_nazwa").simplified() + " Marek Zieliński")) << "the work card";
    (ctx.data_folder / "LANG.GER").write("");
    print({zw});
    EXPECT_TRUE(says("Abholung: Berater:")) << "the German order";
}

TEST_F(OrderPapers, TheTimeCardDeletesARepeatedRegistration) {
    // The registrations are added out of order, with the 08:30 one given twice. Only those
    // starting before "09", compared as text, get a stop time, so the 11:00 one stays open.
    for (const QString start : {"11:00:00", "08:30:00", "08:30:00"}) {
        add<ListaZl>([&](ListaZl& row) {
            row.zlecenie = 4567, row.mechanik = 712, row.czynnosc = 1, row.dnia = order.data, row.start = start;
            if (start < "09") row.stop = "10:00:00";
        });
    }
    print({kcp});
    // Printing this card changes the data: one of the two equal registrations is deleted from the
    // table, which leaves two of the three.
    EXPECT_EQ(ctx.table<ListaZl>().where(&ListaZl::zlecenie, 4567).count(), 2);
    ASSERT_EQ(rows().size(), 6u);
    // Rows are sorted by start, so 08:30 to 10:00, which makes 90 minutes, comes before the open
    // registration that was added first.
    EXPECT_EQ(rows()[0].text("czas"), "90");
    EXPECT_EQ(rows()[1].text("czas_opis"), "czynność:   1 - 2026.03.13   start: 11:00:00   - niezakończona");
    prints.save_last_in_gallery("zkprc_dr-times");
}

TEST_F(OrderPapers, TheTabletsRecordFillsTheProtocol) {
    supply_vehicle_outlines(ctx);
    ctx.settings.con_par.con_lok = 1;
    // Each line holds a name padded to ten columns, a space and the value. A repeated name such as
    // UWAGI adds another line of remarks.
    const QByteArray record =
        "TIME_REJ   20260313081500\r\nLICZNIK    148250\r\nPALIWO     75\r\nSTAN_03    -1\r\nMYCIE_POJA TAK\r\n"
        "UWAGI      Rysa na tylnym zderzaku\r\nUWAGI      Kluczyk zapasowy w schowku\r\n";
    // The record is stored under the order's number padded to six digits, 4567 giving
    // z_004567.zlc, as well as parsed into the choices.
    const Path folder = exchange::working_folder(ctx);
    (folder / "z_004567.zlc").write(record);
    choices.reception = exchange::parse_reception_record(record);
    EXPECT_EQ(print({kp}), "pro_do_t");
    const report::Data data = prints.last().data;
    EXPECT_TRUE(says("148,250 km"));
    // Four fields are joined and give only three characters, so at least one of them must be
    // empty.
    EXPECT_EQ(data.text("p_p75") + data.text("p_p0") + data.text("p_mt") + data.text("st3"), "XX-");
    // The first remark is padded to 100 columns, so the second one starts on a new line of that
    // width. The field "reception.remarks" joins the same remarks with a line break instead.
    EXPECT_EQ(data.text("p_uw"), QString("Rysa na tylnym zderzaku").leftJustified(100) + "Kluczyk zapasowy w schowku");
    EXPECT_EQ(data.text("reception.remarks"), "Rysa na tylnym zderzaku\nKluczyk zapasowy w schowku");
    EXPECT_EQ(prints.last().pages, 1);

    // The run receives only the context, the order and the choices, so the vehicle's kind has to
    // be changed on its card. Kind "O" selects pro_os_t.
    change(vehicle, [](Main& card) { card.rodzaj = "O"; });
    choices.reception->begins_with_time = false;
    EXPECT_EQ(print({kp}), "pro_os_t");
    EXPECT_EQ(prints.last().data.text("p_stan"), "");
}

TEST_F(OrderPapers, TheConsentNamesTheBuyerOnItsThreeNameLines) {
    // The second name gets its own line between the first name and the address, and no empty line
    // is left in the text.
    change(buyer, [](Odbiorcy& client) { client.nazwa_2 = "Oddział Wschód"; });
    print({zg});
    EXPECT_EQ(prints.last().data.text("rod_opis"),
              "Transbud Sp. z o.o.\nOddział Wschód\n60-101 Poznań ul. Składowa 12");
    EXPECT_EQ(prints.last().data.text("rod_num"), "501");
}

// Adds a simulated user to the prepared order, so these tests go through the window and its
// buttons. Unlike print(), the window does not clear `prints`, so a test that prints twice must do
// it itself.
class OrderPrintScreen : public test::WithUser<OrderPapers> {
public:
    void open() {
        user.start([&] { screens::zlec_drk(ctx, {123, 4567, "5"}); });
    }
};

TEST_F(OrderPrintScreen, PrintsWhatTheOptionsPropose) {
    open();
    EXPECT_TRUE(user.find<QWidget>("lab_lp").window()->windowFlags().testFlag(Qt::FramelessWindowHint))
        << "the print window has no title bar";
    EXPECT_EQ(user.text("lab_lp").trimmed(), "2");
    EXPECT_FALSE(user.usable("ch_wg"));
    user.photograph();
    user.click("ch_czystaz");
    EXPECT_FALSE(user.checked("ch_czz"));
    // This unticks ch_kt, yet zkt_dr is among the papers at the end: going through the options
    // form sets the proposed papers anew.
    user.click("bt_clear");
    EXPECT_FALSE(user.checked("ch_kt"));

    user.click("bt_opc");
    user.photograph();
    EXPECT_FALSE(user.find<QWidget>("zdrk_fzw").window()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // A small "u" is typed, and the order still comes out in the layout zlec_u.
    user.fill("zdrk_fzw", "u");
    user.fill("zdrk_pzw", "1");
    user.click("zdrk_ckp");
    user.click("zdrk_czal");
    user.fill("zdrk_ch1", "wymiana opon");
    user.photograph("texts");
    user.click("bt_save");
    EXPECT_EQ(ctx.stored_settings(&Settings::zdrk).zdrk_ch[1], "wymiana opon");
    EXPECT_EQ(user.text("sp_zw"), "1");
    EXPECT_EQ(user.find<QSpinBox>("sp_zw").maximum(), 9) << "one digit of copies, stepped or typed";
    EXPECT_FALSE(user.usable("sp_zg")) << "the consent's copies are only shown";
    // The options proposed one copy; the number typed here wins, so zlec_u is printed twice.
    user.fill("sp_zw", "2");
    user.click("bt_now");
    user.click("bt_dr");
    EXPECT_THAT(prints.layouts(), ElementsAre("zlec_u", "zlec_u", "zkt_dr"));
    EXPECT_EQ(prints.last().data.text("glob_data"), ctx.today().text());
    // No window is left open: the print closes the screen by itself.
    EXPECT_EQ(user.window(), "");
}

TEST_F(OrderPrintScreen, AnOrderWithoutADueDateIsCollectedByAgreement) {
    const QString due = order.termin.text();
    // The list is built before the loop starts, so its second case keeps the original date even
    // though the first pass empties order.termin. The text must run straight on to "Doradca:",
    // which shows that no "00:00" is printed after the agreement wording.
    for (const auto& [date, hour, shown] : {std::tuple{Date(), QString("00:00"), QString("Odbiór: do uzgodnienia")},
                                            {order.termin, QString("16:00"), "Odbiór: " + due + " 16:00"}}) {
        order = change(order, [&](Zlecenia& row) { row.termin = date, row.termin_g = hour; });
        prints.clear();
        open();
        user.click("bt_dr");
        ASSERT_FALSE(prints.all().empty());
        EXPECT_THAT(prints.all().front().text, test::HasText(shown + " Doradca:")) << prints.all().front().layout;
    }
}

TEST_F(OrderPrintScreen, TheRunsPapersFindTheBarcodePictureInTheDataFolder) {
    const Path picture = ctx.data_folder / "b_004567.jpg";
    order = change(order, [](Zlecenia& row) { row.typ_zlec = "G"; });
    open();
    user.click("bt_clear");
    user.click("ch_po");
    user.click("bt_dr");
    // The follow-up question comes while the run is still on.
    EXPECT_EQ(QImage(picture.native()).size(), QSize(176, 75));
    user.answer(false);
    const auto* barcode = std::get_if<report::Data::Picture>(prints.last().data.find("zlec_bar"));
    ASSERT_TRUE(barcode) << "the barcode as a picture";
    // The recorded print keeps only the path of the picture, so the path is compared and the file
    // is not opened again.
    EXPECT_EQ(std::get<Path>(barcode->source), picture);
    EXPECT_FALSE(picture.exists()) << "deleted at the end of the run";
}

TEST_F(OrderPrintScreen, ThePrintDateIsGuardedByTwoRights) {
    ctx.user.has_status = "A";
    open();
    user.right_click("POLE_DZIS");
    EXPECT_EQ(user.window(), "zlec_drk");
    // The right is changed while the window is open, so it is read at each click. With "A" alone
    // the click opens nothing; with "AO" it brings a warning, and answering no leaves the date
    // locked.
    ctx.user.has_status = "AO";
    user.right_click("POLE_DZIS");
    EXPECT_EQ(user.answer(false).title, "ROBISZ COŚ GŁUPIEGO!!!");
    EXPECT_FALSE(user.usable("POLE_DZIS"));
    user.press("Esc");
    EXPECT_TRUE(prints.all().empty());
}

TEST_F(OrderPrintScreen, EveryRunTakesUpTheConsentTextsSavedElsewhere) {
    second_workstation().ctx.change_settings(&Settings::rodo, [](RodoSettings& r) { r.rodo_a = "Nowa klauzula A."; });
    open();
    // The consent is not ticked, which shows that the texts are read again at every run and not
    // only when the consent is printed.
    ASSERT_FALSE(user.checked("ch_zg"));
    user.click("bt_dr");
    EXPECT_EQ(ctx.settings.rodo.rodo_a, "Nowa klauzula A.");
}

TEST_F(OrderPrintScreen, ANewInstallationsPrintOptionsHoldTheDefaultTexts) {
    open();
    user.click("bt_opc");
    EXPECT_EQ(user.text("zdrk_gw_mail"), "") << "the installation names its own address";
    const QStringList comment = user.text("zdrk_info").split(u'\n');
    // The count is asserted because the lines are then read by index: a heading at 0, eight points
    // at 1 to 8, an empty line and the closing sentence at 10.
    ASSERT_EQ(comment.size(), 11);
    for (int line = 1; line <= 8; ++line) EXPECT_TRUE(comment[line].startsWith("-  ")) << comment[line];
    EXPECT_EQ(comment[9], "");
    EXPECT_EQ(comment[10],
              "Ostateczny koszt zostanie ustalony na podstawie powyższego kosztorysu i faktycznego zakresu naprawy");
    const QStringList clause = user.text("zdrk_zgoda").split(u'\n');
    ASSERT_EQ(clause.size(), 3);
    EXPECT_EQ(clause[0], "INFORMACJA DLA OSÓB, KTÓRYCH DANE PRZETWARZANE SĄ W BAZIE DANYCH: ");
    EXPECT_TRUE(clause[1].contains("ul. Przykładowa 1")) << "the administrator with its address";
    EXPECT_TRUE(clause[1].contains("w kraju i za granicą"));
    EXPECT_TRUE(clause[2].startsWith("Przysługuje Państwu prawo dostępu"));
    // The first Esc leaves the options form and the second the print window.
    user.press("Esc");
    user.press("Esc");
}

// A tick box's caption as long as a paper's title, in capitals, stands whole on the options form.
TEST_F(OrderPrintScreen, ThePrintOptionsShowLongCaptionsWhole) {
    options([](ZdrkSettings& s) {
        for (int box = 1; box <= 6; ++box) s.zdrk_ch[box] = "NAPRAWA Z UBEZPIECZENIA OC SPRAWCY " + str(box);
    });
    open();
    user.click("bt_opc");
    user.click("page_texts");
    EXPECT_EQ(test::cut_texts(user.front_form()), QStringList());
    user.press("Esc");
    user.press("Esc");
}

TEST_F(OrderPrintScreen, EachPaperGoesOutUnderItsTitle) {
    options([](ZdrkSettings& s) {
        for (int document = zw; document <= zg; ++document) s.zdrk_n[document] = "Papier " + str(document);
    });
    open();
    user.click("bt_clear");
    // The boxes are ticked in another order than the papers are printed in. The titles carry the
    // document numbers, so 5, 6 and 9 show that po comes first, then zal, then zg.
    for (const char* box : {"ch_zal", "ch_zg", "ch_po"}) user.click(box);
    user.click("bt_dr");
    QStringList titles;
    for (const auto& print : prints.all()) titles << print.title;
    EXPECT_THAT(titles, ElementsAre("Papier 5", "Papier 6", "Papier 9"));
}

TEST_F(OrderPrintScreen, TheOrdersSpareRowsReachTheWorkCardInEveryFormat) {
    std::map<QString, size_t> work_card_rows;
    for (const QString format : {"S", "M", "U"}) {
        options([&](ZdrkSettings& s) { s.zdrk_f[zw] = format; });
        prints.clear();
        open();
        user.click("bt_clear");
        for (const char* box : {"ch_zw", "ch_kpr"}) user.click(box);
        user.click("bt_dr");
        // rows() reads the last print, so this must be the work card before its rows are counted;
        // otherwise the order's own rows would be compared.
        ASSERT_EQ(prints.last().layout, "zkpr_drk");
        work_card_rows[format] = rows().size();
    }
    // The formats are compared with each other and not with a fixed number, so the test holds when
    // the number of spare rows changes.
    EXPECT_EQ(work_card_rows["M"], work_card_rows["S"]);
    EXPECT_EQ(work_card_rows["U"], work_card_rows["S"]);
}

}  // namespace
}  // namespace vuk::orders::prints
