/*
 * Turns a pasted list of VINs and tax numbers into a group of clients and checks each stage of the
 * way. The first test calls the rules directly: decode_group() gives lines, decoded_text() prints
 * them, and member_of() reduces a line to what the group holds. The next two drive the crm_grupa
 * screen, where one button pastes, decodes and accepts in turn and the outcome lands in declared.
 * The last goes through crm_new, which opens that screen and keeps its result.
 */
#include "crm/rules/client_group.h"

#include "kit/site/screen_test.h"
#include "lib/texts.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "screens/crm.h"

namespace vuk::test {

namespace {

// Both VINs have 17 characters and belong to client 6, so one owner can turn up twice in a list.
constexpr char vin_a[] = "WVWZZZ1KZAW000001";
constexpr char vin_b[] = "WVWZZZ1KZAW000002";

struct ClientGroup : ScreenTest {
    ClientGroup() {
        // Clients 5 and 9 hold the same tax number, one written with hyphens and one without. A
        // search by it has two candidates, and the tests expect 5.
        client(5, "Nowak", "Jan", "123-456-32-18");
        client(9, "Drugi", "Posiadacz", "1234563218");
        client(6, "Kowal", "Ewa", "");
        vehicle(vin_a, 6), vehicle(vin_b, 6), vehicle("WVWZZZ1KZAW000003", 77), vehicle("WVWZZZ1KZAW000004", 0);
        // Client 6 has a nameless contact first, then two named ones. The decoded lines show Ewa
        // with 601, so the nameless row with 500 is passed over although it was entered earlier.
        person(6, "", "", "500");
        person(6, "Ewa", "Kowal", "601", "ewa@x.pl");
        person(6, "Piotr", "Kowal", "602");
    }
    void client(int code, const QString& name_1, const QString& name_2, const QString& tax_number) {
        add<Odbiorcy>([&](auto& row) {
            row.kod = code, row.nazwa_1 = name_1, row.nazwa_2 = name_2, row.nip = tax_number;
            // Both clients' nip_0 comes from cnv_nip(), which lets 123-456-32-18 and 1234563218
            // count as one number.
            row.nip_0 = cnv_nip(tax_number);
        });
    }
    void vehicle(const QString& vin, int owner) {
        add<Main>([&](auto& card) { card.nr_nadwoz = vin, card.wlasciciel = owner; });
    }
    void person(int owner, const QString& first, const QString& surname, const QString& mobile,
                const QString& email = {}) {
        add<Kontakty>([&](auto& row) {
            row.rodzaj = "O", row.kod = owner, row.imie = first, row.nazwisko = surname, row.komorka = mobile;
            row.e_mail = email;
        });
    }
    void open() {
        // declared is assigned when the screen returns, so a test may read it only after the group
        // was accepted or the screen left.
        user.start([this] { declared = screens::crm_grupa(ctx); });
    }

    // No value means that the screen was left without a declaration; an accepted group is a vector
    // with one member for each decoded line.
    std::optional<std::vector<crm::GroupMember>> declared;
};

}  // namespace

TEST_F(ClientGroup, TellsVinsFromTaxNumbersAndDropsWhatFindsNobody) {
    // The list mixes the line ends CR LF, LF and CR, and each must separate entries. Of its eight
    // lines four survive.
    const QString pasted = QString(vin_a) + "\r\n" + vin_b + "\n" +  // two cars of one owner
                           " 123 456-32-18 \r" +                     // a tax number, lowest code of its two holders
                           "PL1234563218\n" +                        // twelve characters: no tax number
                           "1234563218ABCDEFG\n" +                   // 17 characters, no known VIN
                           QString(vin_a).toLower() + "\n" +         // a VIN in another case
                           "WVWZZZ1KZAW000003\n" +                   // an owner who is not a client
                           "WVWZZZ1KZAW000004\n";                    // no owner
    const auto lines = crm::decode_group(ctx, pasted);
    QStringList shown;
    for (const auto& line : lines) shown << crm::decoded_text(line);
    // Lines keep the pasted order, and the two cars of client 6 are not merged. The tax number is
    // shown as bare digits. Owner 77 is kept with an empty name because the vehicle names him,
    // while owner 0 drops the line.
    EXPECT_EQ(shown, (QStringList{
                         QString(vin_a) + " - [6] - Kowal Ewa, osoba: Ewa Kowal, telefon: 601, email: ewa@x.pl",
                         QString(vin_b) + " - [6] - Kowal Ewa, osoba: Ewa Kowal, telefon: 601, email: ewa@x.pl",
                         "1234563218 - [5] - Nowak Jan, osoba:  , telefon: , email: ",
                         "WVWZZZ1KZAW000003 - [77] -  , osoba:  , telefon: , email: ",
                     }));
    const crm::GroupMember member = crm::member_of(lines[0]);
    EXPECT_EQ(member.client, 6);
    // The member's person is written "Kowal Ewa", although the decoded line says "osoba: Ewa
    // Kowal".
    EXPECT_EQ(member.person + "|" + member.phone + "|" + member.email, "Kowal Ewa|601|ewa@x.pl");
    crm::GroupLine wide = lines[0];
    wide.mobile = "+48 601 234 567 wew. 1234 5678";  // the group holds twenty characters of a mobile
    EXPECT_EQ(crm::member_of(wide).phone, "+48 601 234 567 wew.");
}

TEST_F(ClientGroup, PastesDecodesAndAccepts) {
    desktop.clipboard_text = QString(vin_a) + "\nnic\n";
    open();
    EXPECT_EQ(user.text("pole_lista"), "wklej listę numerów VIN lub NIP-ów klientów");
    EXPECT_EQ(user.text("bt_akcja"), "wklej listę ze schowka Windows");
    user.click("bt_akcja");
    EXPECT_EQ(user.text("bt_akcja"), "dekoduj listę");
    EXPECT_EQ(user.text("pole_lista"), QString(vin_a) + "\nnic\n");
    // Decoding works on the text in the field, not on the clipboard: the clipboard still holds
    // "nic", yet two clients come out.
    user.type("pole_lista", QString(vin_a) + "\n1234563218");  // the pasted text may be corrected
    user.click("bt_akcja");
    EXPECT_EQ(user.text("bt_akcja"), "zaakceptuj zaznaczone");
    // Each decoded line ends with a line break, the last one too, so two clients make two breaks.
    EXPECT_EQ(user.text("pole_lista").count('\n'), 2);
    user.photograph();
    user.click("bt_akcja");
    // An assertion and not an expectation, since the lines below dereference declared.
    ASSERT_TRUE(declared.has_value());
    ASSERT_EQ(declared->size(), 2u);
    EXPECT_EQ((*declared)[1].client, 5);
}

TEST_F(ClientGroup, AnEmptyListStartsAgainAndLeavingDeclaresNothing) {
    desktop.clipboard_text = "nic\n";
    open();
    user.click("bt_akcja");
    user.click("bt_akcja");  // decodes to nothing
    EXPECT_EQ(user.text("pole_lista"), "");
    user.click("bt_akcja");  // nothing to accept
    EXPECT_EQ(user.text("bt_akcja"), "wklej listę ze schowka Windows");
    EXPECT_EQ(user.text("pole_lista"), "wklej listę numerów VIN lub NIP-ów klientów");
    // Blanks still go through the decoding step and need a third press to return to the start,
    // whereas the empty clipboard below needs only two.
    desktop.clipboard_text = "  \r\n  ";
    user.click("bt_akcja");
    user.click("bt_akcja");  // lines of blanks are lines: they decode to nothing, as a list that finds nobody
    EXPECT_EQ(user.text("bt_akcja"), "zaakceptuj zaznaczone");
    EXPECT_EQ(user.text("pole_lista"), "");
    user.click("bt_akcja");
    EXPECT_EQ(user.text("pole_lista"), "wklej listę numerów VIN lub NIP-ów klientów");
    desktop.clipboard_text = "";
    user.click("bt_akcja");
    user.click("bt_akcja");  // an empty clipboard goes straight back
    EXPECT_EQ(user.text("bt_akcja"), "wklej listę ze schowka Windows");
    // The lookup throws when the form has no widget of that name, which is how the test shows that
    // there is no cancel button.
    EXPECT_ANY_THROW(user.visible("bt_cancel"));  // the single button is the only one
    EXPECT_TRUE(user.has_close_box());
    user.press("Esc");
    EXPECT_FALSE(declared.has_value());
}

TEST_F(ClientGroup, TheEntryTakesAnAcceptedGroupAndKeepsItWhenTheNextDeclarationIsLeft) {
    desktop.clipboard_text = QString(vin_a) + "\n1234563218\n";
    user.start([this] { screens::crm_new(ctx, 0); });
    user.click("bt_grupa");
    // The three presses paste, decode and accept; the last one closes the screen and returns to
    // crm_new.
    for (int press = 0; press < 3; ++press) user.click("bt_akcja");
    EXPECT_EQ(user.window(), "crm_new");
    EXPECT_EQ(user.text("pole_ktr_opis"), "Grupa kontrahentów - zapisów: 2");
    user.click("bt_grupa");
    // Leaving yields no group, and the entry must tell that from an empty one, or the two members
    // accepted before would be lost.
    user.press("Esc");
    EXPECT_EQ(user.text("pole_ktr_opis"), "Grupa kontrahentów - zapisów: 2");
}

}  // namespace vuk::test
