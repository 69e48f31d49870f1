/*
 * Follows a task that an adviser has taken to its completion or to its hand-over to another
 * employee. The first test asks completion_start() what the form should propose; the others open
 * the day's list with crm_proc, press bt_old and work in the crm_real form. What is saved is then
 * read back from the task and, for consents, from the client too.
 */
#include "crm/adviser.h"
#include "crm/rules/completion_start.h"
#include "kit/site/screen_test.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "screens/crm.h"

#include <QLabel>

namespace vuk::test {

namespace {

struct Completion : ScreenTest {
    Completion() {
        // The time is fixed because the hand-over line prints it to the second, and the day must
        // match the due date in taken() for the list to show the task.
        ctx.clock.set(DateTime(Date(2026, 5, 12), 10));
        log_in_adviser(ctx.user);
        // Client 5 starts with a consent and client 6 without one, so the value proposed tells
        // whose record was read.
        add<Odbiorcy>([](auto& client) { client.kod = 5, client.nazwa_1 = "Nowak", client.zgoda = "T"; });
        add<Odbiorcy>([](auto& client) { client.kod = 6, client.nazwa_1 = "Inny", client.zgoda = "N"; });
    }
    Crm taken(int category, const QString& text, const QString& kind = "O") {
        return add<Crm>([&](Crm& row) {
            row.status = "AKT", row.termin = Date(2026, 5, 12), row.kontrahent = 5, row.typ_kontr = kind;
            row.kategoria = category, row.tresc = text, row.termin_g = "09:00", row.user_rej = "EWA";
        });
    }
    void open_list() {
        user.start([this] { screens::crm_proc(ctx, Date(2026, 5, 12)); });
    }
};

}  // namespace

TEST_F(Completion, ProposesTheRatingsReasonOnlyWhileNothingIsWrittenYet) {
    // The task's text carries the rating between # signs and the reason after "Komentarz:", on
    // lines parted by CR. The proposal is drawn from these.
    const Crm follow_up = taken(CrmCategory::FollowUp,
                                "Proszę zadzwonić\rWstępna ocena poziomu zadowolenia klienta: #3#\r"
                                "Komentarz: 05 - niemiła obsługa w recepcji serwisu");
    const crm::CompletionStart start = crm::completion_start(ctx, follow_up);
    EXPECT_EQ(start.comment, "05 - niemiła obsługa w recepcj");  // thirty characters
    EXPECT_EQ(start.reason, "05 - niemiła obsługa");
    EXPECT_EQ(start.zgoda, "T");

    Crm handed = follow_up;
    // A comment already present, a reason and a class are set, and each must come back as it was,
    // although the text above still offers a proposal.
    handed.tresc_kon = "notatki z przekazania", handed.sub_poz = "77", handed.klasa_1 = "QQ";
    // An obvious fault kept out: a proposal over a handed-over task's comment would lose the hand-over lines at the
    // save.
    const crm::CompletionStart kept = crm::completion_start(ctx, handed);
    EXPECT_EQ(kept.comment, "notatki z przekazania");
    EXPECT_EQ(kept.reason + kept.classes[0], "77QQ");  // codes that the lists do not know stay

    // An obvious fault kept out: a supplier's task would show, and save, the consents of the client who shares its
    // code.
    handed.typ_kontr = "D", handed.kontrahent = 6;
    EXPECT_EQ(crm::completion_start(ctx, handed).zgoda, "N");
}

TEST_F(Completion, CompletesATaskWithTheClientsConsentsAndAnOffer) {
    const Crm drive = taken(CrmCategory::TestDrive, "jazda");
    open_list();
    user.click("bt_old");
    EXPECT_EQ(user.window(), "crm_real");
    user.click("bt_zak");
    // An empty comment is refused and the form stays open, so the test goes on typing in the same
    // window.
    EXPECT_EQ(user.message().text, "Wpisz komentarz...");
    user.type("pole_zak", "klient zadowolony");
    // Of the chosen entry only the leading 4 is stored in poziom.
    user.choose("opc_lev", "4 - zadowolony");
    user.click("p_zg2");
    user.click("ch_ofer");
    user.photograph();
    user.click("bt_zak");
    const Crm done = fresh(drive);
    // Status, rating, first consent and not_flup in one string: OLD, 4, T, N. The first consent
    // was never clicked; it comes from client 5.
    EXPECT_EQ(done.status + done.poziom + done.zgoda + done.not_flup, "OLD4TN");
    EXPECT_EQ(done.zgoda_2, "T");
    // The consents are saved in two places. Here the client is read anew to show that the one
    // clicked in the task's form reached his record as well.
    const Odbiorcy client = find_client(ctx, 5).value();
    EXPECT_EQ(client.zgoda_2 + client.not_flup, "TN");
    // Ticking ch_ofer leaves the list on a row of the offer category, not on the test drive just
    // completed.
    EXPECT_EQ(user.current("Grid1", "kategoria"), "sporządzono i wydano ofertę");
    EXPECT_EQ(user.focused(), "Grid1") << "rather than the next button, which deletes the record";
}

TEST_F(Completion, HandsATaskOverToTheEmployeeWhoEnteredIt) {
    // The hand-over goes to prac_rej. Employee 12 differs from the adviser logged in, number 7, so
    // a change of owner can be seen.
    const Crm task = change(taken(CrmCategory::Contact, "kontakt"), [](Crm& row) { row.prac_rej = 12; });
    open_list();
    user.click("bt_old");
    // bt_p can be used only after ch_kto is ticked. With that box ticked, bt_zak hands the task
    // over and leaves its status at AKT.
    EXPECT_FALSE(user.usable("bt_p"));
    user.click("ch_kto");
    EXPECT_TRUE(user.usable("bt_p"));
    user.type("pole_zak", "przekazuję");
    user.click("bt_zak");
    const Crm handed = fresh(task);
    EXPECT_EQ(handed.status, "AKT");
    EXPECT_EQ(handed.pracownik, 12);
    // The typed comment comes first, then an empty line, the time, and who gave the task to whom.
    // The check stops after "[12] " because the test sets no name for that employee.
    EXPECT_TRUE(handed.tresc_kon.startsWith("przekazuję\r\r2026.05.12 10:00:00 - przekazano\r[7] Ewa Lis > [12] "));
}

TEST_F(Completion, ShowsTheWholePartyDescriptionAboveTheComment) {
    change(find_client(ctx, 5).value(), [](Odbiorcy& client) {
        client.nazwa_1 = "Przedsiębiorstwo Handlowo-Usługowe Wielkopolska Motoryzacja";
        client.nazwa_2 = "Spółka z ograniczoną odpowiedzialnością Oddział w Poznaniu";
        client.nazwa_3 = "61-896 Poznań", client.nazwa_4 = "ul. Grunwaldzka 123/45";
        client.nip = "778-123-45-67", client.e_mail = "biuro@przedsiebiorstwo-wielkopolska.pl";
    });
    taken(CrmCategory::Contact, "kontakt");
    open_list();
    // Read from the list before the form opens, as the value to compare the form with.
    const QString description = user.text("pole_opis").trimmed();
    user.click("bt_old");
    // The title has one line, so line breaks become blanks. replace() changes its string in place,
    // hence the copy: the label below is compared with the breaks kept.
    EXPECT_EQ(user.title(), QString(description).replace('\n', ' '));
    EXPECT_EQ(user.text("lab_zak"), "Komentarz  -  " + description);
    const auto& label = user.find<QLabel>("lab_zak");
    // The height the wrapped text needs at the label's present width must not exceed the height it
    // has; otherwise the last lines would be hidden.
    EXPECT_LE(label.heightForWidth(label.width()), label.height()) << "the description is cut";
    user.photograph("long");
}

}  // namespace vuk::test
