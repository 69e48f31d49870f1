/*
 * Attaches files to vehicles, buyers, orders and visits, and checks the rows, files and forms that
 * result. Two archives are covered: vehicles::table_archive keeps its entries in the Dokums table
 * and is shown by poj_doks, while vehicles::contractor_archive keeps a list file in a folder and
 * is shown by doks_kln. Both are reached by a letter and a key, and both take a file either as a
 * copy or as a link to its own path. Some tests attach through the form's buttons, others call
 * attach() directly and open the form afterwards.
 */
#include "kit/site/screen_test.h"
#include "kit/ui/shown_whole.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/schedul.h"
#include "schema/vuk/zlecenia.h"
#include "screens/vehicles.h"
#include "vehicles/rules/side/document_archive.h"

namespace vuk::test {

namespace {

using vehicles::AttachBy;

struct AttachedDocuments : ScreenTest {
    // The content is a few letters of text whatever the extension says, so a "skan.jpg" made here
    // is no readable picture. Tests that use it can check names, paths and which window opens, but
    // not an image.
    Path file(const QString& name) {
        const Path made = site.scratch() / name;
        made.write("treść");
        return made;
    }
    // Fills in a new entry and leaves it unsaved, so that the caller decides when to click
    // bt_save. The file has to be queued in desktop.choices before bt_seek is clicked, because
    // that click asks for it.
    void begin_entry(const Path& source, const QString& description) {
        user.click("bt_new");
        desktop.choices.push_back(source);
        user.click("bt_seek");
        user.type("pole_opis", description);
    }
};

}  // namespace

TEST_F(AttachedDocuments, AnOrdersCopyIsListedForItsVehicleBuyerAndVisit) {
    add<Main>([](auto& card) { card.pozycja = 7, card.marka = "Astra", card.nr_nadwoz = "WXX9066331S123456"; });
    add<Odbiorcy>([](auto& client) { client.kod = 12, client.nazwa_1 = "Kowalski Jan"; });
    // The order ties the keys together: it names vehicle 7 and buyer 12, and the Schedul row gives
    // its visit. A file attached to order 40 can thus be looked up under P, O and W as well.
    add<Zlecenia>([](auto& order) { order.zlecenie = 40, order.pozycja = 7, order.nabywca = 12; });
    add<Schedul>([](auto& row) { row.zlecenie = 40, row.wizyta = "2026031636000"; });
    user.start([&] { screens::poj_doks(ctx, "Z", 40); });

    const Path source = file("polisa.PDF");
    begin_entry(source, "Polisa AC");
    EXPECT_EQ(desktop.asked.back().name_caption, "Nazwa pliku:");
    EXPECT_EQ(desktop.asked.back().filter,
              "Teksty i arkusze (*.doc *.xls *.txt *.pdf);;Pliki graficzne (*.jpg *.bmp *.tif)");
    user.click("bt_save");
    user.photograph();
    // With the source gone, bt_open can succeed only through the archive's own copy. That copy is
    // named by a six-digit number and keeps the extension as written, so "polisa.PDF" becomes
    // 000001.PDF.
    source.remove();
    user.click("bt_open");
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], ctx.data_folder / "doks/000001.PDF");
    EXPECT_EQ(vehicles::table_archive(ctx, "P", 7)->entries().size(), 1u);
    EXPECT_EQ(vehicles::table_archive(ctx, "O", 12)->entries().size(), 1u);
    EXPECT_EQ(vehicles::table_archive(ctx, "W", "2026031636000")->entries().size(), 1u);

    // The source was removed above, so the copy must fail. The entry then stays open for another
    // try, and the table still holds the one earlier row: a failed copy leaves no entry without a
    // file.
    begin_entry(source, "Plik, którego już nie ma");
    user.click("bt_save");
    EXPECT_TRUE(user.message().text.startsWith("Nie mogę skopiować"));
    EXPECT_TRUE(user.usable("bt_save"));
    EXPECT_EQ(ctx.table<Dokums>().count(), 1);

    user.click_row("Grid1", 0);
    // The entry was saved under another user name. With rights "S" the user INNY may not delete
    // it; with rights "A" the same user may, after confirming.
    set_rights("S");
    ctx.user.has_user = "INNY";
    user.click("bt_del");
    EXPECT_TRUE(user.message().text.startsWith("Usunąć wpis może jedynie"));
    set_rights("A");
    user.click("bt_del");
    user.answer(true);
    EXPECT_EQ(user.rows("Grid1"), 0);
    // Deletion marks the row and does not remove it: the list is empty, yet the row is still in
    // Dokums with the name of the user who deleted it, and the copied file stays on the disk.
    EXPECT_EQ(ctx.table<Dokums>().require().user_del, "INNY");
    EXPECT_TRUE(desktop.opened[0].is_file());
}

// A path of a network share's depth and a description at its full length, of a client whose names fill their lines.
TEST_F(AttachedDocuments, ShowsALongPathAndDescriptionWhole) {
    add<Odbiorcy>([](auto& client) {
        client.kod = 999999, client.nazwa_1 = "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE AUTO-MOT-SERWIS ŻÓŁKIEWSKI";
        client.nazwa_2 = "SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ SPÓŁKA KOMANDYTOWA W";
    });
    const Path folder = (site.scratch() / "Skany klientów" / "2026" / "Grudzień - umowy i polisy").make_folder();
    // The 5 stands for the separator and ".pdf", so the whole path comes to 150 characters. A
    // folder of 90, for example, leaves 55 letters: 90 + 1 + 55 + 4 = 150. The assertion below
    // guards this sum, which depends on where the scratch folder lies.
    const Path linked = folder / (QString(150 - folder.native().size() - 5, u'ą') + ".pdf");
    linked.write("%PDF");
    vehicles::table_archive(ctx, "O", 999999)
        ->attach(linked,
                 "Umowa najmu długoterminowego pojazdu zastępczego wraz z aneksem nr 3 i protokołem zdawczo-odbiorczym",
                 AttachBy::Link);
    ASSERT_EQ(linked.native().size(), 150);
    user.start([&] { screens::poj_doks(ctx, "O", 999999); });
    EXPECT_EQ(cut_texts(user, "Grid1", {"pole_opis", "pole_plik", "lab_kln"}), QStringList());
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("dlugie");
}

TEST_F(AttachedDocuments, RefusesWhatCouldNotBeFoundAgainOrWouldRun) {
    const auto archive = vehicles::table_archive(ctx, "P", 7);
    // The file exists, so the refusal comes from the description: a single blank counts as none.
    EXPECT_THROW(archive->attach(file("a.txt"), " ", AttachBy::Copy), Refusal);
    // The file name alone has 150 characters, so with its folder the path is longer than the 150
    // that the test above attaches as a link.
    EXPECT_THROW(archive->attach(file(QString(150, u'a')), "długa nazwa", AttachBy::Link), Refusal);
    // Attaching the script is allowed and the entry is listed; it is opening it that must be
    // refused.
    archive->attach(file("start.bat"), "skrypt", AttachBy::Link);

    user.start([&] { screens::poj_doks(ctx, "P", 7); });
    EXPECT_EQ(user.rows("Grid1"), 1);
    // A file that is not opened is said so: passed over in silence, the failure would look like success, an obvious
    // fault. A link longer than its field is refused above, since a cut path would lose the file.
    user.click("bt_open");
    EXPECT_EQ(user.messages().size(), 1);
    EXPECT_TRUE(desktop.opened.empty());
}

// The archive's folder is made first: without it even a save without a file says so, and the entry stays open.
TEST_F(AttachedDocuments, SaysFirstThatTheFolderCannotBeMade) {
    // An ordinary file stands where the data folder should be, so creating "doks" beneath it fails
    // whatever rights the user running the test has.
    const Path not_a_folder = file("dokumenty");
    ctx.change_settings(&Settings::std_, [&](auto& s) { s.std_pth_vuk = not_a_folder.native(); });
    user.start([&] { screens::poj_doks(ctx, "P", 7); });
    user.click("bt_new");
    user.click("bt_save");
    EXPECT_EQ(user.message().text, "Nie mogę założyć katalogu: " + (not_a_folder / "doks").shown());
    EXPECT_TRUE(user.usable("bt_save"));
}

// The preview fills its box, whatever the picture's proportions.
TEST_F(AttachedDocuments, StretchesThePreview) {
    const Path scan = site.scratch() / "pasek skanu.bmp";
    QImage wide(400, 40, QImage::Format_RGB32);
    wide.fill(QColor(200, 0, 0));
    // BMP stores the pixels without loss, which the exact colour comparisons below rely on.
    ASSERT_TRUE(wide.save(scan.native(), "BMP"));
    vehicles::table_archive(ctx, "P", 7)->attach(scan, "Pasek", AttachBy::Link);
    user.start([&] { screens::poj_doks(ctx, "P", 7); });
    QWidget& box = user.find<QWidget>("podglad");
    const QImage shown = box.grab().toImage();
    // The picture is ten times as wide as it is high. Scaled in proportion, it would be a strip 30
    // pixels high in a box 300 wide, and these points near the top and bottom edges would show the
    // background.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, 4), QColor(200, 0, 0));
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() - 5), QColor(200, 0, 0));
}

TEST_F(AttachedDocuments, AVisitsListHoldsOnlyThatVisitsFiles) {
    const QString visit = "2026031636000";
    vehicles::table_archive(ctx, "P", 7)->attach(file("a.txt"), "Dowód rejestracyjny", AttachBy::Link);
    vehicles::table_archive(ctx, "W", visit)->attach(file("b.txt"), "Zgłoszenie szkody", AttachBy::Link);
    user.start([&] { screens::poj_doks(ctx, "W", visit); });
    EXPECT_EQ(user.column("Grid1", "Opis dokumentu"), QStringList{"Zgłoszenie szkody"});
    EXPECT_EQ(user.text("pole_wiz"), visit);
    user.press("Esc");

    // Without a visit code there is nothing to list, so a message appears and the form does not
    // open.
    user.start([&] { screens::poj_doks(ctx, "W", QString()); });
    EXPECT_EQ(user.message().text, "Najpierw wskaż wizytę...");
    EXPECT_FALSE(user.is_open("poj_doks"));
}

// An order of a large site: every number at six digits, a visit code at its width and a description of a hundred
// capitals, shown whole.
TEST_F(AttachedDocuments, AnOrdersEntryOfALargeSiteShowsWhole) {
    add<Main>([](auto& card) {
        card.pozycja = 999999, card.marka = "MERCEDES-BENZ VANS12", card.model = "SPRINTER 519 CDI XXL";
        card.nr_nadwoz = "WDB9066331S1234567";
    });
    add<Zlecenia>([](auto& order) { order.zlecenie = 999999, order.pozycja = 999999, order.nabywca = 999999; });
    add<Schedul>([](auto& row) { row.zlecenie = 999999, row.wizyta = "202612312359999"; });
    // The row goes straight into the table with no file behind it, since this test looks at texts
    // and not at the document.
    add<Dokums>([](Dokums& entry) {
        entry.num_ewid = 999999, entry.pozycja = entry.klient = entry.zlecenie = entry.prac_rej = 999999;
        entry.wizyta = "202612312359999", entry.rodzaj = "PDF";
        entry.time_rej = DateTime(Date(2026, 12, 31), 23, 59, 59);
        entry.opis =
            QString("UMOWA LEASINGU OPERACYJNEGO WIŚNIEWSKA-ZAWADZKA PRZEDSIĘBIORSTWO HANDLOWE ").repeated(2).left(100);
    });
    user.start([&] { screens::poj_doks(ctx, "Z", 999999); });
    // The stored description is two copies of 74 characters cut to 100. Checking the length first
    // shows that the field holds all of it, for text dropped on loading might escape the check for
    // cut texts.
    EXPECT_EQ(user.text("pole_opis").size(), 100);
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.photograph("zlecenie");
}

TEST_F(AttachedDocuments, AContractorsListKeepsWhatAnotherWorkstationAdded) {
    const Path list = ctx.data_folder / "dokument/O_000012.LST";
    user.start([&] { screens::doks_kln(ctx, "", "O", 12, "Kowalski Jan"); });
    EXPECT_EQ(user.title(), "Dokumenty klienta (12 - Kowalski Jan)");
    EXPECT_TRUE(user.visible("lab_brak"));

    // The other workstation attaches its file after this form has read an empty list. The save
    // below must therefore take in the list as it now stands: both entries appear, and the new
    // copy gets number 002 instead of overwriting the first.
    vehicles::contractor_archive(second_workstation().ctx, "", "O", 12)
        ->attach(file("list.txt"), "List", AttachBy::Link);
    begin_entry(file("umowa.docx"), "Umowa najmu łodzi");
    user.click("bt_save");
    EXPECT_EQ(user.column("Grid1", "Opis dokumentu"), (QStringList{"List", "Umowa najmu łodzi"}));
    // The copy's name keeps the last three characters of the extension, so "docx" ends up as
    // "ocx".
    EXPECT_TRUE((list.parent() / "O_000012_002.ocx").is_file());
    user.photograph();

    user.click("bt_del");
    user.answer(true);
    // The list is read from the disk here, so a deletion that merely emptied the grid row would
    // not pass.
    EXPECT_EQ(list.size(), 321 + 2);
    EXPECT_EQ(list.read().left(30), "     220260316100000ADM      1");

    (ctx.data_folder / "o_000012_005.pdf").write("x");
    // The file just written has no record in the list. It is found by its name, although that is
    // in lower case and the file lies in the data folder itself, and it comes last under a general
    // description.
    EXPECT_EQ(vehicles::contractor_archive(ctx, "", "O", 12)->entries().back().opis, "nieznany dokument");
}

// The table's viewer enlarges any picture that the entry shows; a contractor's only the picture that it links.
TEST_F(AttachedDocuments, AContractorsViewerShowsOnlyALinkedPicture) {
    // Closes the viewer again when it has opened; otherwise the next call would find it still open
    // and report a success that was not its own.
    const auto enlarges = [this](int row) {
        user.click_row("Grid1", row);
        user.click_at("podglad", {20, 20});
        const bool opened = user.is_open("pok_pic");
        if (opened) screens::close_photo_viewer(ctx);
        return opened;
    };
    vehicles::table_archive(ctx, "P", 7)->attach(file("skan.jpg"), "Skan dowodu", AttachBy::Copy);
    user.start([&] { screens::poj_doks(ctx, "P", 7); });
    EXPECT_TRUE(enlarges(0));
    user.press("Esc");

    // Attaching order fixes the rows used below: the copy is row 0 and the link row 1.
    const auto archive = vehicles::contractor_archive(ctx, "", "O", 12);
    archive->attach(file("skan.jpg"), "Skan dowodu", AttachBy::Copy);
    archive->attach(file("szkoda.JPG"), "Zdjęcie szkody", AttachBy::Link);
    user.start([&] { screens::doks_kln(ctx, "", "O", 12, "Kowalski Jan"); });
    EXPECT_FALSE(enlarges(0));
    EXPECT_TRUE(enlarges(1));
    // A linked picture that has since gone still opens the viewer on its own path.
    user.press("Esc");
    (site.scratch() / "szkoda.JPG").remove();
    user.start([&] { screens::doks_kln(ctx, "", "O", 12, "Kowalski Jan"); });
    EXPECT_TRUE(enlarges(1));
}

// A large site: twenty entries described at full width, linked to files whose paths are as long as the list keeps.
TEST_F(AttachedDocuments, AContractorsListShowsLongDescriptionsAndPathsWhole) {
    const QString words =
        QString("Umowa leasingu operacyjnego Wiśniewska-Zawadzka Przedsiębiorstwo Handlowe ").repeated(2);
    // Each step adds 18 characters, so from a shorter start the folder ends between 110 and 127
    // long. That leaves room for a stem of 8, the separator, ".pdf" and 10 to 27 letters of
    // filling, 150 in all.
    Path folder = site.scratch();
    while (folder.native().size() < 110) folder = folder / "dokumenty_klienta";
    folder.make_folder();
    const auto archive = vehicles::contractor_archive(ctx, "", "O", 999999);
    for (int n = 0; n < 20; ++n) {
        const QString stem = QString("skan_%1_").arg(n, 2, 10, QChar('0'));
        const Path linked =
            folder / (stem + QString(150 - folder.native().size() - 1 - stem.size() - 4, u'x') + ".pdf");
        linked.write("x");
        archive->attach(linked, words.left(100), AttachBy::Link);
    }
    user.start([&] { screens::doks_kln(ctx, "", "O", 999999, "Wiśniewska-Zawadzka Małgorzata"); });
    // Row 19 is the last of the twenty, so its long texts fill the entry's fields when the form is
    // checked.
    user.click_row("Grid1", 19);
    user.photograph("long");
    expect_whole(user.front_form());
}

// The client register's folder holds 200 characters, so the archive's folder on a server share is read whole.
TEST_F(AttachedDocuments, AContractorsFolderAsLongAsTheRegistersIsShownWhole) {
    Path share = site.scratch();
    while (share.native().size() < 200 - 26) share = share / "KARTOTEKA_CENTRALNA_KLIENTOW";
    share.make_folder();
    user.start([&] { screens::doks_kln(ctx, share.native(), "O", 999999, "Wiśniewska-Zawadzka Małgorzata"); });
    // The label carries zero-width spaces, which allow a long path to wrap where it has no blanks.
    // They are taken out before the comparison, as the real path does not contain them.
    EXPECT_EQ(user.text("lab_folder").remove(QChar(0x200B)), "Folder danych: " + (share / "dokument").shown());
    user.photograph("share");
    expect_whole(user.front_form());
}

}  // namespace vuk::test
