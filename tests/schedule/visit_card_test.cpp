/*
 * Exercises the rules behind the visit card directly, without its window: the order's state line,
 * corrections, cancelling, opening and linking an order, campaign remarks and the loan papers. The
 * rows of one visit are tied together by a shared visit code, so a change made through one booking
 * can reach the others. The tests write rows through the fixture, call a rule with the context,
 * then read the row again, because the objects they hold are snapshots. Loan agreements are stored
 * first, and the stored contract is what gets printed.
 */
#include "schedule/rules/visit_card.h"

#include "kit/site/screen_test.h"
#include "lib/visits.h"
#include "schedule/rules/visit_papers.h"
#include "schema/vuk/aks_list.h"
#include "schema/vuk/aks_part.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/umowy.h"
#include "screens/schedule.h"

namespace vuk::test {

namespace {

using namespace schedule;

const Date tuesday(2026, 3, 17);
// Each booking made by the fixture carries this code, so two calls in a test give two rows of the
// same visit, not two visits.
const QString code = "2026031512345";

struct VisitCardTest : ScreenTest {
    Schedul booking(int place, const QString& kind = EntryKind::Place, const QString& start = "09:00",
                    int minutes = 60) {
        return add<Schedul>([&](Schedul& row) {
            row.wizyta = code;
            row.typ_zap = kind;
            row.data = tuesday;
            row.godzina = start;
            row.czas = minutes;
            row.pracownik = place;
            row.pozycja = 7;
            row.klient = 12;
            row.opis = "przegląd";
            row.uwagi = "bez mycia";
        });
    }
    // Vehicle 7 and client 12 match the fixture's bookings. The registration moment, 2026.03.16
    // 08:15:30, is what a booking takes over as its zlec_time when it is linked to the order.
    Zlecenia order(int number, const QString& status = "N") {
        return add<Zlecenia>([&](Zlecenia& z) {
            z.pozycja = 7, z.zlecenie = number, z.status = status, z.nabywca = 12, z.data_rej = Date(2026, 3, 16),
            z.godz_rej = "08:15:30";
        });
    }
    // Starts as an unchanged copy of the row, so that a test then edits just the fields it is
    // about. The values are matched by position, so their order must follow the members of
    // Correction.
    Correction correction(const Schedul& row) {
        return {row.data,  row.godzina, row.czas,      row.opis, row.oznaczenie,
                row.uwagi, row.osoba,   row.tel_osoba, row.znak, row.time_stamp};
    }
    // Reads the row again from the table; the one passed in keeps its old values after a rule has
    // written.
    Schedul stored(const Schedul& row) { return fresh(row); }
};

}  // namespace

TEST_F(VisitCardTest, ShowsHowTheOrderStands) {
    Schedul row = booking(3);
    Zlecenia open = order(140);
    row = change(row, [](Schedul& r) { r.zlecenie = 140; });
    // The edits add up on the same order: each call starts from what the previous one left, so a
    // delay or deadline stays until a later step overwrites it.
    const auto set = [&](auto edit) {
        open = change(open, edit);
        return order_state(ctx, row);
    };
    EXPECT_EQ(order_state(ctx, row).line, "w toku - obsługi jeszcze nie rozpoczęto; ");
    EXPECT_TRUE(order_state(ctx, row).may_mark_arrival);

    // The text rounds 239.6 to 240 min, but the test for a very serious delay uses the unrounded
    // value, so that ending appears only in the next step, at 240 itself.
    auto state = set([](Zlecenia& z) { z.opoznienie = 239.6_d; });
    EXPECT_EQ(state.line, "w toku - obsługi jeszcze nie rozpoczęto;   OPÓŹNIENIE: 240 min");
    EXPECT_TRUE(state.line_red);
    state = set([](Zlecenia& z) { z.opoznienie = 240_d; });
    EXPECT_TRUE(state.line.endsWith("bardzo poważne..."));

    // The clock stands at 10:00.
    state = set([](Zlecenia& z) {
        // The delay is cleared so that the deadline alone decides the colours below.
        z.opoznienie = 0_d;
        z.termin = test_moment.date();
        z.termin_g = "10:00";
    });
    // A deadline equal to the present moment is not overdue yet, but the frame is already red. The
    // frame turns red from 30 minutes ahead: 10:30 is inside that limit, 10:31 is not.
    EXPECT_FALSE(state.line.contains("PO TERMINIE"));
    EXPECT_TRUE(state.frame_red);
    EXPECT_FALSE(set([](Zlecenia& z) { z.termin_g = "10:31"; }).frame_red);
    EXPECT_TRUE(set([](Zlecenia& z) { z.termin_g = "10:30"; }).frame_red);
    // From 08:30 to 10:00 is 90 minutes, shown as 1.5 hours.
    state = set([](Zlecenia& z) { z.termin_g = "08:30"; });
    EXPECT_TRUE(state.line.endsWith("  PO TERMINIE !!!    (1.5 godz.)"));
    state = set([](Zlecenia& z) {
        z.stat_obs = "Z";
        z.data_stop = tuesday;
        z.godz_stop = "12:00";
    });
    // The deadline of 08:30 is still set, but once the service is finished the line gives the time
    // it ended and no longer counts the hours overdue.
    EXPECT_EQ(state.line, "w toku - obsługa została zakończona - 2026.03.17 12:00; ");
    EXPECT_FALSE(state.line_red);
    EXPECT_EQ(set([](Zlecenia& z) { z.status = "S"; }).line, "zlecenie skasowane - ");
    // The row got its order number without a zlec_time, so the date after the caption stays blank.
    EXPECT_EQ(order_line(row), "otwarto zlecenie nr 140 dnia: ");
    EXPECT_EQ(order_history(ctx, 8), "brak historii zleceń tego pojazdu...\n");
    // A cancelled order still belongs to the vehicle's history, marked as such.
    EXPECT_EQ(order_history(ctx, 7), "  140/0 ()           0 km  skasowane\n");
}

TEST_F(VisitCardTest, SavesOnlyWhatTheUserCorrected) {
    const Schedul row = booking(3);
    // Another workstation, meanwhile. Only what the user corrected is written: writing the whole row back would lose
    // that change, an obvious fault.
    change(row, [](Schedul& r) { r.opis = "przegląd i opony"; });
    // Built from the row as it was read before the other change, as on a card that stayed open:
    // its description is still the old one, and equal to the one in the row passed to the save.
    Correction edited = correction(row);
    edited.start = "21:50";
    edited.minutes = 30;
    edited.remarks = "bez mycia, klient czeka";
    save_correction(ctx, row, edited);
    Schedul now = stored(row);
    EXPECT_EQ(now.opis, "przegląd i opony");
    EXPECT_EQ(now.godzina, "21:50");
    // The day ends at 22:00, so 30 minutes from 21:50 are cut to 10.
    EXPECT_EQ(now.czas, 10);
    EXPECT_EQ(now.uwagi, "bez mycia, klient czeka");
    EXPECT_EQ(now.time_upd, test_moment);

    struct Case {
        QString start;
        int minutes;
        QString stored_start;
        int stored_minutes;
    };
    // A start before 06:00 is moved up to it. The length never falls below 5 minutes here, even at
    // 22:00, where no time is left before the end of the day.
    for (const Case& c :
         std::initializer_list<Case>{{"05:30", 60, "06:00", 60}, {"22:00", 30, "22:00", 5}, {"08:00", 0, "08:00", 5}}) {
        edited.start = c.start;
        edited.minutes = c.minutes;
        save_correction(ctx, stored(row), edited);
        EXPECT_EQ(stored(row).godzina, c.stored_start);
        EXPECT_EQ(stored(row).czas, c.stored_minutes);
    }
    // A start after 22:00, an impossible time and an empty one are refused rather than adjusted.
    // The stored start must remain the 08:00 of the last accepted case.
    for (const QString start : {"22:01", "09:75", ""}) {
        edited.start = start;
        EXPECT_THROW(save_correction(ctx, stored(row), edited), Refusal) << start;
        EXPECT_EQ(stored(row).godzina, "08:00") << start;
    }

    // A typed order number links an open order and gives it the contact person.
    const Zlecenia open = order(140);
    // The loop left an empty start behind, which would make this save a refusal too.
    edited.start = "08:00";
    edited.order = 140;
    edited.contact = "Jan Kowalski";
    save_correction(ctx, stored(row), edited);
    EXPECT_EQ(stored(row).zlecenie, 140);
    EXPECT_EQ(fresh(open).osoba, "Jan Kowalski");
}

TEST_F(VisitCardTest, CancelsTheVisitAndItsOpenTasks) {
    const Schedul first = booking(3);
    const Schedul second = booking(4);
    const Schedul third = booking(1001, EntryKind::Release, "16:00", 15);
    // Three tasks in different states show that cancelling is selective: the count of 2 below
    // means that one of them is not marked as deleted.
    for (const QString status : {"NEW", "AKT", "OLD"})
        add<Crm>([&](Crm& task) {
            task.wizyta = code;
            task.status = status;
        });
    EXPECT_TRUE(has_other_standing_rows(ctx, first));
    // The release starts at 16:00 and takes 15 minutes, later than the two bookings, which end at
    // 10:00.
    EXPECT_EQ(visit_end(ctx, first), DateTime(tuesday, 16, 15));
    cancel_booking(ctx, third.recno, false);
    EXPECT_EQ(visit_end(ctx, first), DateTime(tuesday, 16, 15));  // the cancelled release still ends the visit
    // With false only the given row is cancelled, so the second booking of the same visit still
    // stands.
    cancel_booking(ctx, first.recno, false);
    EXPECT_TRUE(stored(second).time_sks.empty());
    EXPECT_EQ(ctx.table<Crm>().where(&Crm::status, "DEL").count(), 2);
    // The first booking and the release are cancelled by now, and cancelled rows do not count as
    // standing.
    EXPECT_FALSE(has_other_standing_rows(ctx, second));
    cancel_booking(ctx, second.recno, true);
    EXPECT_EQ(stored(second).user_sks, admin_login);
}

TEST_F(VisitCardTest, OpensOneOrderForAVisitOnOneWorkstationOnly) {
    const Schedul row = booking(3);
    // The first call leaves a mark on the booking, and the mark is what turns the second
    // workstation away. It has to be dropped if no order comes of it, or the visit would stay
    // blocked for others.
    const OrderStart first = start_new_order(ctx, row.recno);
    EXPECT_TRUE(first.may_open);
    const OrderStart second = start_new_order(second_workstation().ctx, row.recno);
    EXPECT_FALSE(second.may_open);
    EXPECT_EQ(order_line(second.row).left(57), "zlecenie jest właśnie otwierane przez innego użytkownika,");
    drop_order_mark(ctx, row.recno);  // the editor did not open after all
    EXPECT_TRUE(start_new_order(second_workstation().ctx, row.recno).may_open);
    // The second workstation's mark from the line above is still in zlec_time; confirming the
    // visit clears it as well as setting the status.
    toggle_confirmation(ctx, row.recno);  // takes the stale mark away
    EXPECT_TRUE(stored(row).zlec_time.empty());
    EXPECT_EQ(stored(row).status, "P");

    const Schedul release = booking(1001, EntryKind::Release);
    // Without a vehicle of its own, the release shows that linking also fills in the vehicle on
    // the visit's other rows.
    change(release, [](Schedul& r) { r.pozycja = 0; });
    // No order 555 exists, so nothing is linked; the same call succeeds with 150 once that order
    // has been added.
    EXPECT_FALSE(link_order(ctx, row.recno, 555));
    order(150);
    EXPECT_TRUE(link_order(ctx, row.recno, 150));
    EXPECT_EQ(stored(row).zlec_time, DateTime(Date(2026, 3, 16), 8, 15, 30));
    EXPECT_EQ(stored(release).zlecenie, 150);
    EXPECT_EQ(stored(release).pozycja, 7);
    // A booking that already has its order is not linked again, even to the same one.
    EXPECT_FALSE(link_order(ctx, row.recno, 150));
}

// After the remarks, not in their place: replacing them would lose what the desk wrote, an obvious fault.
TEST_F(VisitCardTest, AddsOpenCampaignsAfterTheRemarks) {
    const QString vin = "WDB12345678901234";
    add<AksList>([](AksList& a) {
        // The trailing space in the name must not reach the text, and the unset opis_2 must not
        // leave an empty line between the two descriptions.
        a.num_ewid = 1, a.data = Date(2025, 6, 1), a.oznaczenie = "AK-7 ", a.opis_1 = "Wymiana poduszki",
        a.opis_3 = "kierowcy";
    });
    add<AksPart>([&](AksPart& p) { p.num_ewid = 1, p.data = Date(2025, 6, 1), p.nr_nadwoz = vin; });
    // A part row with rozliczono filled in is settled and is not counted, though it carries the
    // same vehicle number.
    add<AksPart>(
        [&](AksPart& p) { p.num_ewid = 2, p.data = Date(2025, 7, 1), p.nr_nadwoz = vin, p.rozliczono = "zrobione"; });
    // The number is matched by its ending: without the last character nothing is found, while the
    // last 14 characters are enough.
    EXPECT_EQ(campaign_check(ctx, vin.left(16)).count, 0);
    const CampaignCheck check = campaign_check(ctx, vin.mid(3));
    EXPECT_EQ(check.count, 1);
    EXPECT_EQ(check.text, "Akcja: AK-7 z dnia: 2025.06.01\nWymiana poduszki\nkierowcy\n------------------------\n");

    const Schedul row = booking(3);
    EXPECT_EQ(add_campaigns_to_remarks(ctx, row.recno, check.text), "bez mycia\n" + check.text);
    // Adding the same text twice leaves the remarks as they were, so a repeated check does not
    // pile up copies.
    EXPECT_EQ(add_campaigns_to_remarks(ctx, row.recno, check.text), "bez mycia\n" + check.text);
    // The remarks hold 250 characters, so after 245 of them the added text is cut, not the remarks
    // already there.
    EXPECT_EQ(remarks_with_campaigns(QString(245, u'x'), check.text).size(), 250);
}

TEST_F(VisitCardTest, TheLoanPapersNameTheLentCarTheClientsCarAndTheBorrower) {
    Schedul row = change(booking(3), [](Schedul& r) { r.poj_opis = "Opel Astra 1.6", r.oznaczenie = "WPR1234"; });
    VisitPapers papers{row};
    // The vehicle is optional and must be given a value before its fields are set.
    papers.vehicle = Main();
    papers.vehicle->nr_nadwoz = "W0L0AHL4805123456";
    Main lent;
    std::tie(lent.marka, lent.model, lent.wersja) = std::tuple("Skoda", "Fabia", "1.0 TSI");
    std::tie(lent.nr_rej_pl, lent.nr_nadwoz) = std::tuple("WZ 4411A", "TMBEA6NJ1LZ000009");
    // This value differs on purpose from the amount in the contract's own text, so that the checks
    // below can tell which of the two was printed.
    lent.wart_wyp = 52000;
    lent.waluta_ww = "PLN";
    papers.lent = {.make_text = "Skoda Fabia", .registration = "WZ 4411A", .label = "kod: [9] WZ 4411A", .card = lent};
    papers.contact = {.surname = "Kowalski",
                      .first_name = "Jan",
                      .postal_code = "05-500",
                      .town = "Piaseczno",
                      .street = "ul. Spacerowa 40",
                      .phone = "22 756 10 10",
                      .mobile = "601 200 300",
                      .e_mail = "jan.kowalski@example.pl",
                      .licence_category = "B",
                      .licence_number = "01234/05/1432",
                      .id_number = "ABC 123456",
                      .licence_date = Date(2005, 6, 1),
                      .id_date = Date(2021, 4, 12)};
    papers.client_lines = {"Kowalski Jan", "", "05-500 Piaseczno", "ul. Spacerowa 40"};
    // The agreement takes the end of the loan from here, while its start comes from the booking's
    // day and hour.
    papers.row_end = papers.visit_end = DateTime(tuesday, 15, 30);

    print_loan_agreement(ctx, papers, store_loan_agreement(ctx, papers, 1), 1);
    for (const QString said : {"Skoda Fabia 1.0 TSI", "WZ 4411A, TMBEA6NJ1LZ000009",
                               "samochód Opel Astra 1.6 o numerze rejestracyjnym WPR1234",
                               "samochód zastępczy Skoda Fabia o numerze rejestracyjnym WZ 4411A",
                               "od 2026.03.17 godz. 09:00 do 2026.03.17 godz. 15:30", "kat. B, nr 01234/05/1432"})
        EXPECT_TRUE(prints.last().text.contains(said)) << said.toStdString();
    // The contract's last paragraph is set apart to stay beside the signatures, and is printed once.
    EXPECT_EQ(prints.last().text.count("§ 8"), 1);
    // The car's value is the contract's to state, so that the paper never names two.
    EXPECT_TRUE(prints.last().text.contains("50 000,00 zł brutto"));
    EXPECT_FALSE(prints.last().text.contains("52000")) << prints.last().text.toStdString();

    print_release_protocol(ctx, papers);
    for (const QString said : {"Skoda Fabia - WZ 4411A", "Jan Kowalski", "601 200 300", "ABC 123456 2021.04.12"})
        EXPECT_TRUE(prints.last().text.contains(said)) << said.toStdString();
}

TEST_F(VisitCardTest, TheLoanAgreementLeavesOutTheLentCarsAndLicencesDetailsThatAreNotKnown) {
    // No lent car, client's vehicle or licence is given, so a caption or comma printed without its
    // value would show up here.
    VisitPapers papers{booking(3)};
    papers.contact.surname = "Kowalski";
    print_loan_agreement(ctx, papers, store_loan_agreement(ctx, papers, 1), 1);
    for (const QString unsaid : {"kat. ,", "VIN ,", "Prawo jazdy", "Wartość pojazdu"})
        EXPECT_FALSE(prints.last().text.contains(unsaid)) << unsaid.toStdString();
    print_release_protocol(ctx, papers);
    EXPECT_FALSE(prints.last().text.contains("kat. ,"));

    // Now part of the details is known: a licence number without category or date, and a lent car
    // with a VIN but no registration. The space closing each expected text proves that no stray
    // comma follows the value.
    papers.contact.licence_number = "01234/05/1432";
    papers.lent.card = Main();
    papers.lent.card->nr_nadwoz = "TMBEA6NJ1LZ000009";
    print_loan_agreement(ctx, papers, store_loan_agreement(ctx, papers, 1), 1);
    for (const QString said : {"Prawo jazdy: nr 01234/05/1432 ", "Nr rejestracyjny, VIN TMBEA6NJ1LZ000009 "})
        EXPECT_TRUE(prints.last().text.contains(said)) << said.toStdString();
}

TEST_F(VisitCardTest, StoresTheLoanAgreementBeforeItIsPrinted) {
    // The installation's own text for variant 3. Each @PXnn@ mark is replaced by a value of the
    // contract: PX05 gives the surname and PX06 the first name, while the last two together leave
    // just a tab before the full stop.
    ctx.change_settings(&Settings::grf, [](GrfSettings& s) { s.grf_umu[3] = "Biorący: @PX05@ @PX06@@PX00@@PX02@."; });
    const Schedul row = booking(3);
    VisitPapers papers{row};
    papers.contact.surname = "Kowalski";
    papers.contact.first_name = "Jan";
    const Umowy contract = store_loan_agreement(ctx, papers, 3);
    EXPECT_EQ(contract.rodzaj, "UZ");
    EXPECT_EQ(contract.umowa_z, "Biorący: Kowalski Jan\t.");
    // The booking's day, whereas the built-in contract below is dated 2026.03.16, the day it is
    // made.
    EXPECT_EQ(contract.px_74, "2026.03.17");
    // The contract is in the table before anything has been printed.
    EXPECT_EQ(ctx.table<Umowy>().count(), 1);
    // No text of the installation's own: the built-in contract that the options form shows as the one in force is
    // printed, since an agreement without terms would be a plainly wrong result, an obvious fault.
    const Umowy built_in = store_loan_agreement(ctx, papers, 1);
    EXPECT_TRUE(built_in.umowa_z.startsWith("UMOWA zawarta w dniu 2026.03.16 pomiędzy:")) << built_in.umowa_z;
    EXPECT_TRUE(built_in.umowa_z.contains("Jan Kowalski"));
    print_loan_agreement(ctx, papers, built_in, 1);
    print_release_protocol(ctx, papers);
    // Just the two print calls appear, in their order: storing the two contracts printed nothing.
    EXPECT_EQ(prints.layouts(), (QStringList{"um_uz", "um_pro"}));
}

}  // namespace vuk::test
