#include "kit/site/site.h"
#include "lib/labels.h"
#include "lib/printer_list.h"
#include "lib/raw_print.h"

namespace vuk {
namespace {

using Printing = test::SiteTest;

TEST_F(Printing, TheFirstRowOfTheListInForceNamesThePrinter) {
    EXPECT_EQ(ask_druk(ctx, PrintSlot::Original, true), "");
    // Rows hold a program, a slot and a printer, split by tabs, with or without quotes. The hex
    // escape is broken off before the letter a, which would otherwise be read as one more hex
    // digit. The list ends with the DOS end-of-file character.
    prepare_printer_list(ctx).write(
        "\"VUK\"\t1\t\"\"\r\n\"VUK\"\t1\t\"Biuro\"\r\nVUK\t3\t\\\\serwer\\Ma\xB3\x61 \r\n"
        "\"HOX\"\t4\t\"Magazyn\"\r\n\"VUK\"\t4\t\"Hala\"\r\n\x1A");
    // This folder holds no list yet, so the common list stays in force.
    ctx.user.has_fol_prt = "c:\\moje";
    // Slot 1 has two rows, and the first wins although its printer is empty.
    EXPECT_EQ(ask_druk(ctx, PrintSlot::Original, true), "");
    // The fourth copy uses slot 3; the blank after the printer's name is cut off.
    EXPECT_EQ(ask_druk(ctx, PrintSlot::of_copy(4), true), "\\\\serwer\\Mała");
    // The HOX row for slot 4 comes first but belongs to another program.
    EXPECT_EQ(ask_druk(ctx, PrintSlot::GoodsIssue, true), "Hala");

    (ctx.path("c:\\moje").make_folder() / "LISTA_DRUKAREK.CSV").write("\"VUK\"\t5\t\"Moja\"\r\n");
    EXPECT_EQ(ask_druk(ctx, PrintSlot::Other, true), "Moja");
    // The user's own list replaces the common one as a whole: slot 4 is not looked up in the
    // common list when his own lacks it.
    EXPECT_EQ(ask_druk(ctx, PrintSlot::GoodsIssue, true), "");
}

TEST_F(Printing, ASlotsPrinterIsGivenAsASelectionTextOrBare) {
    prepare_printer_list(ctx).write("\"VUK\"\t2\t\"Biuro 2 \"\r\n\"HOX\"\t7\t\"Etykiety\"\r\n\"VUK\"\t3\t\"\"\r\n");
    EXPECT_EQ(ask_druk(ctx, PrintSlot::FirstCopy), " NAME \"Biuro 2\"");
    EXPECT_EQ(ask_druk(ctx, PrintSlot::Labels, true), "Etykiety");
    // An empty printer yields an empty text, not a NAME with empty quotes.
    EXPECT_EQ(ask_druk(ctx, PrintSlot::FurtherCopies), "");
    EXPECT_EQ(ask_druk(ctx, PrintSlot::Original, true), "");
}

TEST_F(Printing, ASlotWithoutAPrinterAsksForOne) {
    prepare_printer_list(ctx).write("\"VUK\"\t4\t\"Hala\"\r\n");
    (ctx.data_folder / "proba.html").write("<p>Tekst</p>");
    ASSERT_TRUE(print_through(ctx, PrintSlot::GoodsIssue, {.parts = {{"proba"}}}));
    EXPECT_EQ(prints.last().printer, "Hala");
    EXPECT_EQ(prints.last().destination, report::Destination::Printer);
    ASSERT_TRUE(print_through(ctx, PrintSlot::Other, {.parts = {{"proba"}}}));
    EXPECT_EQ(prints.last().destination, report::Destination::Ask);
}

TEST_F(Printing, EditingTheListKeepsTheLastRowOfEachKnownSlot) {
    const Path file = prepare_printer_list(ctx);
    // Slot 2 is given twice, and the row for QUM slot 5 fits no known slot.
    file.write("VUK\t2\tStara\r\nQUM\t5\tObca\r\nVUK\t2\tNowa\r\n");
    write_printer_list(file, read_printer_list(file));
    const QByteArrayList lines = file.read().split('\n');
    // Splitting at line feeds gives 25 rows and the empty piece after the last feed, and leaves
    // the carriage return on each row.
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines[0], "\"HOX\"\t1\t\"\"\r");
    EXPECT_EQ(lines[8], "\"VUK\"\t2\t\"Nowa\"\r");
    EXPECT_EQ(lines[24], "\"QUM\"\t4\t\"\"\r");
}

TEST_F(Printing, AFamilyFolderThatCannotBeMadeIsRefused) {
    (ctx.path("c:\\").make_folder() / "tebral").write("a file is in the way");
    EXPECT_THAT(test::refusal_of([&] { prepare_printer_list(ctx); }), test::HasText("Opcja wymaga utworzenia foldera"));
}

TEST_F(Printing, RawLinesLeaveAsOneJobInThePrintersCodePage) {
    ctx.settings.installation = {.line_adr1 = "Żuk", .line_adr2 = "Łódź", .line_adr3 = "NIP"};
    RawPrint job(ctx, {.pri_prt = "E"});
    // No choice has been prepared yet, which counts as a cancelled dialog.
    EXPECT_FALSE(job.sprawdz_druk()) << "the user cancels";
    printers.choices = {"Hala"};
    ASSERT_TRUE(job.sprawdz_druk());
    // The count is raised by the three firm lines, from 1 to 4.
    int lines = 1;
    job.firm_nagl(lines);
    // The last argument is the column, counted from 0, in which the number ends: 12.50 fills
    // columns 0 to 6 and 7 stands in column 9.
    job.dr_liczba(12.5_d, "9999.99", 6);
    job.dr_liczba(7, "99", 9);
    ASSERT_TRUE(job.stop_druk());

    EXPECT_EQ(lines, 4);
    EXPECT_EQ(printers.raw_jobs.at(0).queue, "Hala");
    // Each Polish letter leaves as one byte of code page 852. Some plain letters are written as
    // hex too, because they would prolong the escape before them.
    EXPECT_EQ(printers.raw_jobs.at(0).bytes,
              "\033x1\033E\022\033P\033W1\xBDuk\022\033P\033W0\r\n\x9D\xA2\x64\xAB\r\nNIP\r\n"
              "\033x0\033F\033F\033H\022\033P\033W0\r\n  12.50  7");
    // The control texts can be read without choosing a printer, and pri_pag goes into them as it
    // is.
    EXPECT_EQ(RawPrint(ctx, {.pri_prt = "P", .pri_pag = "17U"}).controls().p15,
              "\033&k5W\033&k5W\033(17U\033(s0p16.67h12v0b3T");
}

TEST_F(Printing, ThePrintFileIsShownToTheUser) {
    ctx.settings.installation = {.line_adr1 = "A", .line_adr2 = "B", .line_adr3 = "C", .line_biuro = "1"};
    ctx.settings.installation.adf_[1] = "Żuk";
    // With pri_prn 0 the job needs no printer choice: it is written to RAPORT.TXT and opened on
    // the desktop.
    RawPrint job(ctx, {.pd_tppl = "?", .pri_prn = "0"});
    ASSERT_TRUE(job.sprawdz_druk());
    int lines = 0;
    job.firm_nagl(lines);
    ASSERT_TRUE(job.stop_druk());

    EXPECT_EQ(lines, 6);
    ASSERT_EQ(desktop.opened, std::vector{ctx.data_folder / "RAPORT.TXT"});
    // Polish letters lose their marks in the file, so Żuk becomes Zuk.
    EXPECT_EQ(desktop.opened[0].read(), "\r\nZuk\r\n\r\n\r\n\r\nSporzadzono w biurze rachunkowym:\r\nA B C\r\n");

    // The firm's three lines are each trimmed and joined by a blank, an empty one too.
    ctx.settings.installation.line_adr1 = " Auto-Serwis ";
    ctx.settings.installation.line_adr2 = "";
    RawPrint again(ctx, {.pri_prn = "0"});
    ASSERT_TRUE(again.sprawdz_druk());
    again.firm_nagl(lines);
    ASSERT_TRUE(again.stop_druk());
    EXPECT_TRUE(desktop.opened[1].read().endsWith("\r\nAuto-Serwis  C\r\n"));
}

TEST_F(Printing, LabelsGoThroughTheirProgram) {
    prepare_printer_list(ctx).write("HOX\t7\tMale etykiety\r\n");
    const Path file = site.scratch() / "etykiety.txt";
    // Without the label program nothing is printed, so the answer is false: true would report a failure as success.
    EXPECT_FALSE(dymo_lab_dr(ctx, {"c:\\tebral"}, "1", file));

    const Path program = ctx.path("c:\\tebral\\QZ_LAB_PRINT.EXE");
    // An empty file will do, since the start of a program is only recorded.
    program.write("");
    file.write("x");
    EXPECT_TRUE(dymo_lab_dr(ctx, {"c:\\tebral"}, "1", file));
    // The printer's name comes from the HOX row for slot 7 and is passed as the last argument.
    EXPECT_EQ(programs.ran, (std::vector<os::Command>{{program, {"1", file.native(), "Male etykiety"}}}));
    // The label text is used up by a successful run.
    EXPECT_FALSE(file.exists());
}

}  // namespace
}  // namespace vuk
