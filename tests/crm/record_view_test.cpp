/*
 * Opens single `Crm` records in the `crm_pok` screen and checks what it shows, what a correction
 * may change, and who may change it. `record()` stores a completed task, `open()` shows it, and
 * `fresh()` reads rows again after the screen has written. The button `bt_popraw` both begins and
 * saves a correction: the left click serves the contact and the comment, the right click the
 * completion text. Further tests cover the CSI choice, deleting and restoring, and boxes filled to
 * their full width.
 */
#include "kit/site/screen_test.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/zlecenia.h"
#include "screens/jaq.h"

namespace vuk::test {

namespace {

/// A name as long as its field holds, of the letters a name has.
QString full(int width) {
    // The phrase has 57 characters and is repeated to 171 before the cut. `full(30)` gives
    // "Wiśniewska-Zawadzka Małgorzata", and `full(50)` ends inside the last word, at "Ha".
    return QString("Wiśniewska-Zawadzka Małgorzata Przedsiębiorstwo Handlowe ").repeated(3).left(width);
}
QString mail(int width) {
    // The address has 63 characters, so `mail(60)` drops the last three; a width above 63 would
    // give no more than 63.
    return QString("malgorzata.wisniewska-zawadzka@przedsiebiorstwo-handlowe.com.pl").left(width);
}

struct RecordView : ScreenTest {
    // Order 0 stands for no linked work order. The system decides whether `zlecenie` is read as a
    // work order at all.
    Crm record(int category = 2, int order = 0, const QString& system = "VUK") {
        return add<Crm>([&](Crm& row) {
            row.status = "OLD", row.kategoria = category, row.sub_kat = 14, row.zlecenie = order, row.system = system;
            row.osoba = "Anna Nowak", row.tel_osoba = "600100200", row.em_osoba = "anna@example.com";
            row.user_rej = admin_login, row.time_rej = ctx.now() - 3600, row.tresc_kon = "zrobione";
            row.kat_opis = " [ 2]  kontakt";
        });
    }
    Zlecenia order(int number) {
        return add<Zlecenia>([&](auto& o) { o.zlecenie = number, o.osoba = "Stara osoba"; });
    }
    void open(const Crm& shown) {
        user.start([&] { screens::crm_pok(ctx, shown.recno); });
    }
    // Must be called with no correction under way: its first click begins one and its last click
    // saves it.
    void correct_contact(const QString& person, const QString& phone) {
        user.click("bt_popraw");
        user.type("pole_osoba", person);
        user.type("pole_tel", phone);
        user.type("pole_koment", "poprawione");
        user.click("bt_popraw");
    }
};

}  // namespace

TEST_F(RecordView, ShowsTheRecordWithItsHistoryAndCategory) {
    const Crm shown = record();
    open(shown);
    EXPECT_EQ(user.text("pole_kat"), "2-14");
    // The record names no client, so the box shows question marks instead of a name and address.
    EXPECT_EQ(user.text("pole_ktr"), "???");
    EXPECT_EQ(user.text("pole_hist"),
              "Rejestrował: " + ctx.user.has_imie + " " + ctx.user.has_nazwisko + " " + shown.time_rej.text() + "\n");
    EXPECT_FALSE(user.visible("opt_csi"));
    EXPECT_FALSE(user.usable("pole_osoba"));
}

TEST_F(RecordView, ShowsTheClientFromTheRegisterAndEveryTextOfTheRecord) {
    add<Odbiorcy>([](auto& c) {
        c.kod = 5, c.nazwa_1 = "Nowak", c.nazwa_2 = "Anna", c.nazwa_3 = "00-950 Warszawa", c.nazwa_4 = "ul. Polna 1";
        c.nip = "521-000-00-01";
    });
    const Crm shown = change(record(2, 1234), [this](Crm& row) {
        row.kontrahent = 5, row.przeznacz = "VUK", row.pracownik = 7, row.prac_opis = "Ewa Lis";
        row.klasa_1 = "C", row.tresc = "Zapytać o zadowolenie z naprawy zawieszenia.";
        row.tresc_akt = "Ewa Lis", row.tresc_kon = "Klient zadowolony, umówiony na przegląd.";
        row.user_akt = row.user_kon = admin_login, row.time_akt = row.time_kon = ctx.now() - 600;
    });
    open(shown);
    EXPECT_EQ(user.text("pole_ktr"), "Nowak\nAnna\n00-950 Warszawa\nul. Polna 1\nNIP: 521-000-00-01");
    EXPECT_EQ(user.text("pole_tresc"), shown.tresc);
    EXPECT_EQ(user.text("pole_prac_opis"), "Ewa Lis");
    user.photograph();
}

TEST_F(RecordView, ACorrectedContactReachesTheRecordAndOnlyARealWorkOrder) {
    const Zlecenia linked = order(1234);
    const Crm service = record(2, 1234);
    open(service);
    EXPECT_EQ(user.face("bt_popraw"), QColor(224, 223, 227));
    user.click("bt_popraw");
    EXPECT_EQ(user.face("bt_popraw"), QColor(0, 255, 0));
    // Ends the correction just begun, because `correct_contact` starts with a click of its own.
    user.click("bt_popraw");
    correct_contact("Jan Lis", "501501501");
    EXPECT_EQ(user.text("bt_popraw"), "Popraw");
    EXPECT_EQ(fresh(service).osoba + fresh(service).komentarz, "Jan Lispoprawione");
    // The e-mail was not typed, yet the order receives the one from the record: the contact is
    // handed over as a whole.
    EXPECT_EQ(fresh(linked).osoba + "|" + fresh(linked).tel_osoba + "|" + fresh(linked).em_osoba,
              "Jan Lis|501501501|anna@example.com");
    // A correction by left click leaves no stamp, unlike the one by right click tested further
    // down.
    EXPECT_TRUE(fresh(service).stamp_upd.isEmpty());
    user.press("Esc");

    const Crm without_order = record();
    open(without_order);
    correct_contact("Jan Lis", "501");
    // Stored although no order is linked: dropping what the user typed into an open box and saved would lose it
    // (an obvious fault).
    EXPECT_EQ(fresh(without_order).osoba, "Jan Lis");
    user.press("Esc");

    // A sales task keeps the number of a vehicle for sale in `zlecenie`: giving its contact to the work order of that
    // number would corrupt an unrelated order (an obvious fault).
    const Crm sales_task = record(2, 1234, "JAQ");
    open(sales_task);
    // Gives the order a known name that the sales task's correction must leave alone.
    change(linked, [](Zlecenia& o) { o.osoba = "Zostaje"; });
    correct_contact("Ewa Wrona", "502");
    EXPECT_EQ(fresh(sales_task).osoba, "Ewa Wrona");
    EXPECT_EQ(fresh(linked).osoba, "Zostaje");
}

// Writing back the completion text read at opening would undo another workstation's completion: lost data, an obvious
// fault.
TEST_F(RecordView, AStaleCompletionTextIsNotWrittenBack) {
    const Crm shown = record();
    open(shown);
    // Changed behind the open screen, whose box still holds "zrobione".
    change(shown, [](Crm& row) { row.tresc_kon = "zakończone gdzie indziej"; });
    user.click("bt_popraw");
    user.type("pole_koment", "uwaga");
    user.click("bt_popraw");
    EXPECT_EQ(fresh(shown).tresc_kon, "zakończone gdzie indziej");
    EXPECT_EQ(fresh(shown).komentarz, "uwaga");
}

TEST_F(RecordView, TheCompletionTextNeedsBothRightsAndIsStamped) {
    const Crm shown = record();
    set_rights("O");
    open(shown);
    // With "O" alone the right click begins nothing, and the button keeps its caption.
    user.right_click("bt_popraw");
    EXPECT_EQ(user.text("bt_popraw"), "Popraw");
    user.press("Esc");

    set_rights("OA");
    open(shown);
    user.right_click("bt_popraw");
    // This kind of correction opens the completion text but keeps the contact boxes locked.
    EXPECT_FALSE(user.usable("pole_osoba"));
    user.type("pole_kon", "poprawiona realizacja");
    user.right_click("bt_popraw");
    EXPECT_EQ(fresh(shown).tresc_kon, "poprawiona realizacja");
    EXPECT_EQ(fresh(shown).stamp_upd, ctx.now().compact());
    // Only `stamp_upd` records the change; the user field stays empty.
    EXPECT_EQ(fresh(shown).user_upd, "");

    // Begun by the right click and ended by the left one, the correction is kept without a stamp.
    const Crm other = record();
    user.press("Esc");
    open(other);
    user.right_click("bt_popraw");
    user.type("pole_kon", "poprawiona lewym");
    user.click("bt_popraw");
    EXPECT_EQ(user.text("bt_popraw"), "Popraw");
    EXPECT_EQ(fresh(other).tresc_kon, "poprawiona lewym");
    EXPECT_TRUE(fresh(other).stamp_upd.isEmpty());
}

TEST_F(RecordView, TheCsiChoiceMovesOnlyWithTheRightD) {
    // Category 1 shows the CSI choice, which category 2 hides. The stored "X" reads as "pomiń w
    // CSI".
    const Crm follow_up = change(record(1), [](Crm& row) { row.not_flup = "X"; });
    set_rights("S");
    open(follow_up);
    EXPECT_EQ(user.text("opt_csi"), "pomiń w CSI");
    // Locked rather than moved without storing: a choice shown but never stored would be a failure shown as success
    // (an obvious fault).
    EXPECT_FALSE(user.usable("opt_csi"));
    user.press("Esc");
    set_rights("D");
    open(follow_up);
    // The choice is stored as soon as it is made, without a button: "zakaz w CSI" becomes "T".
    user.choose("opt_csi", "zakaz w CSI");
    EXPECT_EQ(fresh(follow_up).not_flup, "T");
}

TEST_F(RecordView, DeletesAndRestores) {
    // `record()` makes a completed task; "NEW" is set so that restoring has an open status to
    // return to.
    const Crm shown = change(record(), [](Crm& row) { row.status = "NEW"; });
    open(shown);
    EXPECT_FALSE(user.visible("bt_przywroc"));
    user.click("bt_skasuj");
    EXPECT_EQ(user.answer(true).title, "Jesteś pewien?");
    EXPECT_FALSE(user.is_open("crm_pok"));
    EXPECT_EQ(fresh(shown).status, "DEL");

    set_rights("D");
    open(shown);
    user.click("bt_przywroc");
    EXPECT_EQ(fresh(shown).status, "NEW");
    // The history keeps both the deletion and the correction, although the status is back to
    // "NEW".
    open(shown);
    EXPECT_TRUE(user.text("pole_hist").contains("Skasował: "));
    EXPECT_TRUE(user.text("pole_hist").contains("Korygował: "));
}

TEST_F(RecordView, DeletingADeletedRecordStampsItAgain) {
    const DateTime earlier = ctx.now() - 7200;
    const Crm shown = change(record(), [&](Crm& row) {
        row.status = "DEL", row.user_del = "KAS", row.time_del = earlier;
        row.user_upd = "KAS", row.time_upd = earlier;
    });
    // The clock moves on a minute, so new stamps differ from both the earlier ones and the time
    // the record was made.
    ctx.clock.set(ctx.now() + 60);
    open(shown);
    user.click("bt_skasuj");
    user.answer(true);
    const Crm again = fresh(shown);
    EXPECT_EQ((QStringList{again.status, again.user_del, again.user_upd, again.stamp_upd}),
              (QStringList{"DEL", admin_login, admin_login, ctx.now().compact()}));
    EXPECT_EQ(again.time_del, ctx.now());
    EXPECT_EQ(again.time_upd, ctx.now());
}

namespace {

/// Each named line box shows all that it holds.
void expect_whole(Driver& user, const QStringList& names) {
    for (const QString& name : names) {
        const auto& box = user.find<QLineEdit>(name);
        // The width left for text inside the frame, after the text margins and 4 more pixels; the
        // text's advance in the box's own font must fit into it.
        const int room = box.contentsRect().width() - box.textMargins().left() - box.textMargins().right() - 4;
        EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()), room) << name.toStdString();
    }
}

}  // namespace

TEST_F(RecordView, ShowsValuesAtTheirFullWidthWhole) {
    const Crm shown = change(record(2, 1234), [](Crm& row) {
        row.osoba = full(50), row.tel_osoba = QString(25, u'8'), row.em_osoba = mail(60);
        row.prac_opis = full(30), row.kat_opis = full(30), row.przeznacz = "WWW";
    });
    open(shown);
    user.photograph("long");
    expect_whole(
        user, {"pole_osoba", "pole_tel", "pole_email", "pole_prac_opis", "pole_kat_opis", "pole_status", "pole_dzial"});
}

}  // namespace vuk::test
