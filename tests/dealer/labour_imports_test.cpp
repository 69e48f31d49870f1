/*
 * These tests check how the dealer's catalogues of models, labour times, texts, operations and
 * packages are imported and what the screens then do with them. A test writes small fixed-width
 * files into a scratch folder, points the stored settings at it, opens a page, presses its import
 * button and reads back the message, the grids and the tables. The import reads its folder and
 * standard from the settings, so these are changed before the page is shown. Refused imports get
 * as much attention as good ones: the tests name the expected line or file in the message and then
 * count the rows left in the tables. The later tests cover the picker of the maker's operations
 * and the fit of long folder names.
 */
#include "dealer/rules/labour_imports.h"

#include <QLineEdit>

#include "kit/site/screen_test.h"
#include "orders/forms/lines/line_forms.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/ui/ending.h"
#include "schema/vuk/baumust.h"
#include "schema/vuk/jednost.h"
#include "schema/vuk/operacje.h"
#include "schema/vuk/pakiety.h"
#include "schema/vuk/prac.h"
#include "schema/vuk/r_zeit.h"
#include "schema/vuk/std_text.h"
#include "schema/vuk/typy_mdl.h"
#include "schema/vuk/zlec_dod.h"
#include "screens/dealer.h"

namespace vuk::test {

namespace {

// Builds one fixed-width line from pairs of text and width. The last argument of leftJustified
// cuts a text that is too long, so a value fills exactly its width and cannot push the following
// columns out of place. Widths count characters of the QString, not bytes: "Skrzynia biegów" has
// 15 and gets 15 blanks in a column of 30.
QString cols(std::initializer_list<std::pair<QString, int>> values) {
    QString line;
    for (const auto& [text, width] : values) line += text.leftJustified(width, u' ', true);
    return line;
}

// Starts with standard "M" and an empty scratch folder as its import folder. A test that needs
// another standard, or the packages' folder, changes those settings itself before it opens the
// page.
struct LabourImports : ScreenTest {
    Path folder;

    LabourImports() {
        folder = (site.scratch() / "import").make_folder();
        ctx.change_settings(&Settings::stat_imp, [&](StatImpSettings& stored) {
            stored.stat_imp = "M";
            stored.stat_pth = folder.native();
        });
    }

    // Ends each line with CR LF, the last one too, and passes the text through encode. The package
    // file mbpak.txt does not go through here: its tests write it as UTF-8 bytes themselves.
    void write(const QString& name, const QStringList& lines) const {
        (folder / name).write(encode(lines.join("\r\n") + "\r\n"));
    }

    /// Model 638074 reads time column 02 of book 07; operation 27-0123 takes 12.5 hours.
    void write_maker_files() const {
        // The widths before "07" add up to 38, so the book stands at offset 38 and the time column
        // at offset 40. Both values have to agree with RIZDAT.TXT below, or the model finds no
        // time.
        write("WSWBAU.TXT", {cols({{"T001", 4},
                                   {"638074", 6},
                                   {"01", 2},
                                   {"", 8},
                                   {"SPRINTER", 18},
                                   {"07", 2},
                                   {"02", 2},
                                   {"", 2},
                                   {"", 2},
                                   {"01", 2}})});
        QStringList times;  // the maker's button wants a catalogue of more than ten lines
        for (int line = 1; line <= 11; ++line)
            times << cols({{"07", 2},
                           {"27", 2},
                           {line == 1 ? "0123" : "0900", 4},
                           {strzero(line, 2), 2},
                           {"0000", 4},
                           {"0125", 4}});
        write("RIZDAT.TXT", times);
        // The text belongs to group 27, operation 0123, number 01, the same three values as the
        // first line of times. Its two halves fill 30 characters each, so the blanks after
        // "biegów" are padding.
        write("STATEXT.TXT", {cols({{"00", 2},
                                    {"27", 2},
                                    {"0123", 4},
                                    {"01", 2},
                                    {"1", 1},
                                    {"", 4},
                                    {"Skrzynia biegów", 30},
                                    {"wymontować", 30}})});
    }
};

}  // namespace

// Follows one operation from the maker's files to a saved order line, so a wrong offset in any of
// the three files shows up as a missing time or text.
TEST_F(LabourImports, AnImportedMakersCatalogueGivesAnOrderItsTimes) {
    write_maker_files();
    show_page(screens::labour_times_page(ctx));
    user.click("bt_import");
    EXPECT_EQ(user.message().text, "Dane zostały wczytane...");
    EXPECT_EQ(user.rows("Grid3"), 11);
    user.photograph();

    // The form is later given mechanic 12, so an employee with that code has to exist before the
    // line is saved.
    add<Prac>([](Prac& employee) { std::tie(employee.kod, employee.imie) = std::tuple(12, "Marek"); });
    const auto order = add<Zlecenia>([](Zlecenia& row) {
        std::tie(row.pozycja, row.zlecenie, row.serwis, row.status, row.typ_zlec, row.typ_cen) =
            std::tuple(123, 4567, 1, "N", "P", "0");
    });
    // The model type handed over is the one in WSWBAU.TXT, because the time depends on the book
    // and column stored for that model.
    user.start([&] { orders::dod_usl(ctx, {.order = order, .model_type = "638074", .line_number = 1}); });
    // The typed code joins group 27, operation 0123 and number 01.
    user.type("pole_kod", "27012301");
    user.click("bt_asr");
    EXPECT_EQ(user.text("pole_ilosc"), "12.500");
    user.fill("pm1", "12");
    user.click("bt_save");
    // The saved description joins both halves of the text with a single blank; the padding to 30
    // characters is gone.
    EXPECT_EQ(ctx.table<ZlecDod>().require().opis_1, "Skrzynia biegów wymontować");
}

// The files are loaded one after another: a missing or bad one stops the import and leaves its own table as it was,
// and the tables loaded before it new. A line holding control characters is refused, since loading a damaged file
// would corrupt the catalogue (an obvious fault).
TEST_F(LabourImports, AMissingOrBadFileStopsTheImportThere) {
    // These two old rows tell a replaced table from an untouched one. After the first import the
    // models hold 638074 instead of 111111, while 9999 is still among the times because RIZDAT.TXT
    // was missing.
    add<Baumust>([](Baumust& row) { row.baumuster = "111111"; });
    add<RZeit>([](RZeit& row) { row.arbeitnum = "9999"; });
    write_maker_files();
    (folder / "RIZDAT.TXT").remove();
    show_page(screens::labour_times_page(ctx));
    user.click("bt_import");
    EXPECT_TRUE(user.message().text.endsWith("RIZDAT.TXT  (Richtzeit)"));
    EXPECT_EQ(user.column("Grid1", "baumuster"), QStringList{"638074"});
    EXPECT_EQ(user.column("Grid3", "arbeitnum"), QStringList{"9999"});

    write_maker_files();
    write("STATEXT.TXT", {"0027012301", QString("00270124") + QChar(0) + "1"});
    user.click("bt_import");
    EXPECT_EQ(user.message().text, "Błędny wiersz nr 2 w pliku STATEXT.TXT - dane nie zostały zmienione...");
    // The times were loaded before the texts were refused, hence 11 rows in place of the single
    // old one. The texts were not reached in the first run and were refused in the second, so
    // their table is still empty.
    EXPECT_EQ(ctx.table<RZeit>().count(), 11);
    EXPECT_FALSE(ctx.table<StdText>().exists());
}

// An empty file, as left by a copy that failed, would empty a catalogue that every order reads (lost data, an obvious
// fault): it is refused.
TEST_F(LabourImports, AnEmptyFileLeavesItsCatalogueAsItWas) {
    // A complete import comes first, so there is a catalogue that an empty file could wipe out.
    write_maker_files();
    show_page(screens::labour_times_page(ctx));
    user.click("bt_import");
    EXPECT_EQ(user.message().text, "Dane zostały wczytane...");
    for (const char* name : {"WSWBAU.TXT", "RIZDAT.TXT", "STATEXT.TXT"}) {
        // All three files are written afresh in each pass, which leaves the one emptied next as
        // the sole reason for a refusal. That file is not zero bytes long: it holds a lone line
        // end, and this has to count as empty too.
        write_maker_files();
        (folder / name).write("\r\n");
        user.click("bt_import");
        EXPECT_EQ(user.message().text, QString("Plik %1 jest pusty - dane nie zostały zmienione...").arg(name));
    }
    // The counts are those of the first import: one model, one text and eleven times.
    EXPECT_EQ(user.rows("Grid1"), 1);
    EXPECT_EQ(user.rows("Grid2"), 1);
    EXPECT_EQ(user.rows("Grid3"), 11);

    // Packages have a folder setting of their own, apart from the one the fixture fills.
    ctx.change_settings(&Settings::std_, [&](StdSettings& stored) { stored.std_paki_pth = folder.native(); });
    add<Pakiety>([](Pakiety& row) { row.pakiet = "P1"; });
    (folder / "mbpak.txt").write(QByteArray());
    show_page(screens::packages_page(ctx));
    user.click("bt_import");
    // The package import asks for confirmation first, so the refusal appears after the answer. A
    // refused import must also leave the program running, unlike a finished one.
    user.answer(true);
    EXPECT_EQ(user.message().text, "Plik mbpak.txt jest pusty - dane nie zostały zmienione...");
    EXPECT_FALSE(ui::program_has_ended());
    EXPECT_EQ(user.rows("Grid1"), 1);
}

TEST_F(LabourImports, TheWorkshopsStandardMergesIntoItsCatalogue) {
    ctx.change_settings(&Settings::stat_imp, [](StatImpSettings& stored) { stored.stat_imp = "P"; });
    // This operation exists before the import with a description of its own, which the file's
    // "Nowy opis" must not replace.
    add<Operacje>([](Operacje& row) { std::tie(row.kod, row.opis_1) = std::tuple("100200", "Własny opis"); });
    // Times count hundredths of an hour. Operation 100100 comes twice for A01, and the later line
    // wins: 00250 gives 2.5, not 1.5 and not the sum 4.0. The time 00abc is not a number and ends
    // up as 0.
    write("FF005100.ASC", {cols({{"", 3}, {"100100", 6}, {"A01", 3}, {"", 5}, {"00150", 5}}),
                           cols({{"", 3}, {"100100", 6}, {"A01", 3}, {"", 5}, {"00250", 5}}),
                           cols({{"", 3}, {"100200", 6}, {"A01", 3}, {"", 5}, {"00abc", 5}})});
    // The digit after the code tells the kind of line: 1 and 2 are the two parts of the
    // description, while the text of kind 3 must not appear in the result. The parts are found by
    // kind, although the line of kind 3 stands between them.
    write("FF005000.LPL", {cols({{"", 3}, {"100100", 6}, {"1", 1}, {"", 1}, {"Wymiana", 35}}),
                           cols({{"", 3}, {"100100", 6}, {"3", 1}, {"", 1}, {"Zbędne", 35}}),
                           cols({{"", 3}, {"100100", 6}, {"2", 1}, {"*", 1}, {"klocków", 35}}),
                           cols({{"", 3}, {"100200", 6}, {"1", 1}, {"*", 1}, {"Nowy opis", 35}})});
    // Of the two model codes, A01 is named in the times above and B02 is not. A01 alone is
    // expected in the table afterwards.
    write("KODYMOD.TXT", {cols({{"A01", 3}, {"", 1}, {"A01 WSZYSTKIE TYPY", 50}}),
                          cols({{"B02", 3}, {"", 1}, {"B02 TYLKO KOMBI", 50}})});
    show_page(screens::operations_page(ctx));
    EXPECT_EQ(user.text("bt_import"), "Import Peug.");
    user.click("bt_import");
    EXPECT_EQ(user.message().title, "Gotowe...");

    EXPECT_EQ(ctx.table<TypyMdl>().where(&TypyMdl::kod, "A01").require().model, "A01");
    EXPECT_FALSE(ctx.table<TypyMdl>().where(&TypyMdl::kod, "B02").exists());
    const auto added = ctx.table<Operacje>().where(&Operacje::kod, "100100").require();
    // The first part keeps its full width of 35, so "klocków" begins at character 36.
    EXPECT_EQ(added.opis_1, QString("Wymiana").leftJustified(35) + "klocków");
    EXPECT_EQ(added.max_rab, 99);
    // The row that was there before keeps its text, yet its max_rab is 99 just like that of the
    // new one.
    const auto kept = ctx.table<Operacje>().where(&Operacje::kod, "100200").require();
    EXPECT_EQ(std::tie(kept.opis_1, kept.max_rab), std::tuple("Własny opis", 99));
    const auto hours = [&](const QString& code) {
        return ctx.table<Jednost>().match(Jednost::by::jednost, {code, "A01"}).require().jednostki;
    };
    EXPECT_EQ(hours("100100"), 2.5_d);
    EXPECT_EQ(hours("100200"), 0);
}

TEST_F(LabourImports, ServicePackagesKeepTheirRangeAndPolishNames) {
    // Puts the fields at fixed places, counted from 1: package 1, "F" 13, code 14, number 29, end
    // of the range 36, "WDB" 42, kind 61, name 63 and price 151. Padding to 60 before the kind
    // holds the later fields in place.
    const auto line = [](const QString& kind, const QString& code, const QString& number, const QString& name,
                         const QString& price) {
        QString text =
            QString("P1").leftJustified(12) + "F" + code.leftJustified(15) + number.leftJustified(7) + "906999" + "WDB";
        text = text.leftJustified(60) + kind + " " + name.leftJustified(88) + price;
        return text;
    };
    // Five lines give four rows in two packages. Kind 0 becomes a row "O", 2 becomes "U" and 1
    // becomes "T", while the line of kind 9 yields no row. The P2 line ends right after its kind,
    // so short lines have to be accepted.
    const QStringList lines{line("0", "000001", "906000", "Przegląd żółty", "000012345"),
                            line("2", "OP1", "000000", "", ""), line("1", "A123", "002500", "", ""),
                            line("9", "X", "", "", ""), QString("P2").leftJustified(60) + "2"};
    (folder / "mbpak.txt").write((lines.join("\r\n") + "\r\n").toUtf8());
    const int packages = dealer::import_packages(ctx, folder);
    EXPECT_EQ(packages, 2);
    const auto rows = ctx.table<Pakiety>().all();
    // An ASSERT stops the test here, since the checks below index the rows and would read past the
    // end of a shorter list.
    ASSERT_EQ(rows.size(), 4u);
    // The price counts hundredths: 000012345 is 123.45. The name also proves that the Polish
    // letters survive the reading of UTF-8.
    EXPECT_EQ(std::tie(rows[0].typ_rek, rows[0].opis, rows[0].cena, rows[0].baum_od, rows[0].wmc),
              std::tuple("O", "Przegląd żółty", 123.45_d, "906000", "WDB"));
    // The labour line's number 000000 becomes a quantity of 1, and its operacja is the code from
    // the package's own line, not OP1.
    EXPECT_EQ(std::tie(rows[1].typ_rek, rows[1].ilosc, rows[1].operacja), std::tuple("U", 1, "000001"));
    // A part's quantity counts thousandths, so 002500 is 2.5.
    EXPECT_EQ(std::tie(rows[2].typ_rek, rows[2].ilosc, rows[2].kod_bis), std::tuple("T", 2.5_d, "A123"));
    EXPECT_EQ(rows[3].baum_od, "");  // a new package forgets the range

    (folder / "mbpak.txt").write((lines[0] + "\r\n" + lines[1] + QChar(0) + "\r\n").toUtf8());
    // Called without a page, the import reports a bad line by throwing Refusal. Returning normally
    // has to fail the test, and the four rows of the first import must still be there.
    try {
        dealer::import_packages(ctx, folder);
        ADD_FAILURE() << "a bad line was taken";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.message.text, "Błędny wiersz nr 2 w pliku mbpak.txt - dane nie zostały zmienione...");
    }
    EXPECT_EQ(ctx.table<Pakiety>().count(), 4);
}

TEST_F(LabourImports, ThePackagesPageShowsEveryRowAndTheImportWantsAnAdministrator) {
    // Fields at their places in the maker's line, counted from 1.
    const auto package_line = [](std::initializer_list<std::pair<int, QString>> fields) {
        // The line is 160 characters long, enough for the nine-digit price at places 151 to 159.
        // Replacing as many characters as the text has keeps the other fields where they are.
        QString line(160, u' ');
        for (const auto& [at, text] : fields) line.replace(at - 1, text.size(), text);
        return line;
    };
    const QString service = package_line({{1, "A0SERWIS"},
                                          {14, "0000-01"},
                                          {29, "906633"},
                                          {36, "906699"},
                                          {42, "MB"},
                                          {61, "0"},
                                          {63, "Serwis A - Sprinter, olej i filtry"},
                                          {151, "000045900"}});
    const QString oil = package_line({{1, "A0SERWIS"}, {14, "A0001802609"}, {29, "001500"}, {61, "1"}});
    const QString labour = package_line({{1, "A0SERWIS"}, {14, "18-0010"}, {61, "2"}});
    // The same line is written three times below. Equal rows are not merged, so the file gives 3 +
    // 3 = 6 rows in 2 packages.
    const QString line = QString("P1").leftJustified(60) + "2";
    (folder / "mbpak.txt").write((QStringList{service, oil, labour, line, line, line}.join("\r\n") + "\r\n").toUtf8());
    ctx.change_settings(&Settings::std_, [&](StdSettings& stored) { stored.std_paki_pth = folder.native(); });
    // With right "D" the click ends in a message and loads nothing; the same page accepts the
    // click once the right is "A".
    set_rights("D");
    show_page(screens::packages_page(ctx));
    user.click("bt_import");
    EXPECT_EQ(user.message().text, "Wymagane uprawnienia A-administrator...");
    set_rights("A");
    user.click("bt_import");
    EXPECT_FALSE(ui::program_has_ended());
    EXPECT_EQ(user.answer(true).title, "WYMAGANY WYŁĄCZNY DOSTĘP");
    EXPECT_EQ(user.message().title, "Ilość: 2");
    EXPECT_TRUE(ui::program_has_ended()) << "the program ends after the import";
    EXPECT_EQ(ctx.table<Pakiety>().count(), 6);
    // The package's name row, then its part and its labour; rows of one key stand in entry order.
    EXPECT_EQ(user.column("Grid1", "Typ"), (QStringList{"O", "T", "U", "U", "U", "U"}));
    EXPECT_EQ(user.cell("Grid1", 0, "Opis"), "Serwis A - Sprinter, olej i filtry");
    EXPECT_EQ(user.cell("Grid1", 1, "Ilość"), "1.500");
    EXPECT_EQ(user.column("Grid1", "Pakiet").mid(3), (QStringList{"P1", "P1", "P1"}));
    // Row 5 is the last of the six, a labour row of P1.
    EXPECT_EQ(user.find<ui::GridView>("Grid1").row_colour(5), QColor(225, 225, 225));  // on grey ground
    EXPECT_EQ(user.cell("Grid1", 0, "Cena"), "459.00");
    user.photograph();
}

// The folder's field tells that the import works, then names every tenth line's package, and shows the folder again
// when the import ends, or is refused.
TEST_F(LabourImports, ThePackageImportShowsItsProgressInTheFolderField) {
    QStringList lines;
    for (const QString package : {"P1", "P2"})
        for (int line = 0; line < 10; ++line) lines << package.leftJustified(60) + "2";
    const auto write_packages = [&](const QStringList& file) {
        (folder / "mbpak.txt").write((file.join("\r\n") + "\r\n").toUtf8());
    };
    QStringList damaged = lines;
    damaged[10] += QChar(0);
    write_packages(damaged);
    ctx.change_settings(&Settings::std_, [&](StdSettings& stored) { stored.std_paki_pth = folder.native(); });
    show_page(screens::packages_page(ctx));
    QStringList shown;
    // Connected after the page is open, so the folder's first appearance is not recorded; the list
    // holds just the changes made by the import.
    QObject::connect(&user.find<QLineEdit>("pole_pth"), &QLineEdit::textChanged,
                     [&](const QString& text) { shown << text; });

    user.click("bt_import");
    user.answer(true);
    EXPECT_EQ(user.message().text, "Błędny wiersz nr 11 w pliku mbpak.txt - dane nie zostały zmienione...");
    EXPECT_EQ(shown, (QStringList{"c z e k a j...", "P1", folder.native()}));

    // The same page and connection serve the second run, so the texts of the first have to be
    // dropped.
    shown.clear();
    write_packages(lines);
    user.click("bt_import");
    user.answer(true);
    EXPECT_EQ(user.message().title, "Ilość: 2");
    EXPECT_EQ(shown, (QStringList{"c z e k a j...", "P1", "P2", folder.native()}));
}

TEST_F(LabourImports, WithoutAStandardBothButtonsAskForOne) {
    ctx.change_settings(&Settings::stat_imp, [](StatImpSettings& stored) { stored.stat_imp = "X"; });
    show_page(screens::operations_page(ctx));
    EXPECT_EQ(user.text("bt_import"), "Import danych");
    // Typing "q" leaves the setting at "X", the value it had before, while a small "m" is stored
    // as the capital "M". The second pass can open the dialog again because the first chose no
    // standard.
    for (const auto& [typed, stored] : {std::pair("q", "X"), std::pair("m", "M")}) {
        user.click("bt_import");
        EXPECT_EQ(user.window(), "stn_imp");
        user.type("pole_std", typed);
        user.photograph();
        user.click("bt_save");
        EXPECT_EQ(ctx.settings.stat_imp.stat_imp, stored);
    }
    show_page(screens::labour_times_page(ctx));
    // The standard is "M" by now, so what stops the right click is the missing right and not the
    // missing standard.
    set_rights("S");
    user.right_click("bt_import");
    EXPECT_EQ(user.message().text, "Wymagane uprawnienia 'D'-dyspozytor...");
}

TEST_F(LabourImports, TheMakersPickerHandsBackTheChosenOperation) {
    // The first entry has a time, a doubled blank inside its text and one at the end; the second
    // has an incomplete code and no time.
    const std::vector<screens::MakerOperation> listed{{"0123-02", "Skrzynia biegów  wymontować ", 2.5_d},
                                                      {"-??", "Sprzęgło", 0_d}};
    std::optional<screens::MakerOperation> chosen;
    // The choice is assigned when the picker closes, which the double click brings about. If
    // nothing was chosen, "none" makes the comparison fail with a readable value.
    const auto pick = [&](int row) {
        user.start([&] { chosen = screens::dod_usl_mb(ctx, "27", "638074", listed); });
        EXPECT_EQ(user.title(), "Katalog MB - grupa konstrukcyjna: 27   Baumuster: 638074");
        user.double_click_row("Grid1", row);
        return chosen.value_or(screens::MakerOperation{"none", "", 0_d});
    };
    // Group 27 and "0123-02" become 27012302, without the dash. The blank at the end of the text
    // is trimmed, the doubled one inside it stays.
    const auto timed = pick(0);
    EXPECT_EQ(std::tie(timed.kod, timed.opis, timed.czas),
              std::tuple("27012302", "Skrzynia biegów  wymontować", 2.5_d));
    // An operation without a time keeps the width of a full code.
    EXPECT_EQ(pick(1).kod, "27-??   ");

    // A text at its full width, with the longest time.
    const QString text = QString("Skrzynia biegów wymontować i zamontować ŻÓŁĆ ").repeated(3).left(120);
    // Three repeats of 45 characters make 135, cut to 120.
    user.start([&] { chosen = screens::dod_usl_mb(ctx, "27", "638074", {{"0123-99", text, 9999.9_d}}); });
    EXPECT_EQ(user.text("pole_czas"), "9999.9");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("bt_cancel");

    // The sole entry has no time, so the filter empties the grid, and the button then offers all
    // operations again. Cancelling hands back no operation.
    user.start([&] { chosen = screens::dod_usl_mb(ctx, "27", "638074", {listed[1]}); });
    user.click("bt_filter");
    EXPECT_EQ(user.rows("Grid1"), 0);
    EXPECT_EQ(user.text("bt_filter"), "wszystkie operacje");
    user.click("bt_cancel");
    EXPECT_FALSE(chosen);
}

TEST_F(LabourImports, ALongImportFolderIsShownWhole) {
    // The folder is not created and nothing is imported from it; it serves purely as a long text
    // for the fields.
    const QString folder_name =
        "/srv/serwer-dealera/dane/WIN_VUK/import/Mercedes-Benz/katalog czasów pracy 2026/źródło";
    ctx.change_settings(&Settings::stat_imp, [&](StatImpSettings& stored) { stored.stat_pth = folder_name; });
    ctx.change_settings(&Settings::std_, [&](StdSettings& stored) { stored.std_paki_pth = folder_name; });
    show_page(screens::operations_page(ctx));
    // On this page just the folder's field is checked, so other cut texts do not fail the test.
    // The pages below must have none at all.
    EXPECT_THAT(cut_texts(user.front_form()).join(";"), testing::Not(HasText("pole_import")));
    show_page(screens::labour_times_page(ctx));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    // The right click opens a form in front of the page, and front_form then means that form. It
    // is cancelled before the next page is shown.
    user.right_click("bt_import");
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
    user.click("bt_cancel");
    show_page(screens::packages_page(ctx));
    EXPECT_EQ(cut_texts(user.front_form()), QStringList());
}

}  // namespace vuk::test
