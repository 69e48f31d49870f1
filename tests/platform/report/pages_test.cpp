/*
 * Lays out whole documents and checks where the pages break, what repeats on each page and what
 * ends up in the PDF. Most tests save a PDF and read it back with outside tools for text, page
 * sizes and barcodes. One paints a page into an image instead, because the look of a repeated
 * heading does not show in its text. Sheets and copies are also checked before they are saved.
 */
#include "platform/report/blocks.h"
#include "platform/report/printing.h"

namespace vuk::report {
namespace {

using test::HasText;

// The heading that must repeat is the thead of the "lines" table, and group rows must stay with
// the row after them. The line number restarts in each group, which the page test uses to
// recognise a group's first row.
const QString parts_list = R"(
{{> title_block}}
<footer>Zażółć gęślą jaźń</footer>
<table class="columns">
  <tr><td class="caption" width="48%">Nabywca</td><td></td><td class="caption" width="48%">Pojazd</td></tr>
  <tr><td class="block"><b>Żaneta Źdźbło-Łęcka</b><br>ul. Świętokrzyska 5<br>90-001 Łódź</td><td></td>
      <td class="block"><table class="fields">
        <tr><th width="25%">Nr rej.</th><td class="strong">EL 12345</td></tr><tr><th>Przebieg</th><td>84 200 km</td></tr>
      </table></td></tr>
</table>
<table class="lines">
  <thead><tr><th class="num" width="6%">Lp.</th><th>Nazwa części</th><th class="num" width="15%">Wartość</th></tr></thead>
  {{#groups}}
  <tr class="group"><td colspan="3">Grupa {{@number}}</td></tr>
  {{#lines}}<tr><td class="num">{{@number}}</td><td>{{name}}</td><td class="num">{{value}}</td></tr>{{/lines}}
  {{/groups}}
  <tr class="total"><td colspan="2" class="right">Razem</td><td class="num">{{total}}</td></tr>
</table>
<h2>Uwagi</h2>
<table class="grid"><tr><th>Usterka</th><th class="center">Usunięta</th></tr><tr class="tall"><td></td><td></td></tr></table>
{{> signatures}})";

/// Groups of three rows, each of three lines. The title's extra lines shift where the pages end.
Data parts(int groups, int extra_lines = 0) {
    Data data;
    set_title(data, {"Zestawienie części", "do zlecenia 417" + QString("\n.").repeated(extra_lines),
                     "Łódź, 2026.03.14\nORYGINAŁ", "3000417"});
    set_signatures(data, {{"podpis wydającego", "Józef Ćwik"}, {"podpis odbierającego"}});
    for (int group = 1; group <= groups; ++group) {
        // Each name runs over three lines and marks its first with "Początek" and its last with
        // "koniec", so a row torn between pages can be detected.
        data.add("groups", Data().set_list("lines", std::array{1, 2, 3}, [](int line) {
            return Data()
                .set("name", "Początek: łożysko koła\npiasta, śruby\nkoniec")
                .set_money("value", 617.25_d * line);
        }));
    }
    // One group adds up to 617.25 + 1234.50 + 1851.75 = 3703.50, so 13 groups give 48 145.50.
    return data.set_money("total", 3703.5_d * groups);
}

TEST_F(Printing, ALongListRepeatsItsHeadingAndKeepsRowsAndGroupsWhole) {
    // Each round makes the title one line longer, so the page ends fall at different places within
    // rows and groups.
    for (int shift = 0; shift < 12; ++shift) {
        const QStringList pages = page_texts(render(parts_list, parts(13, shift)));
        // The first round's PDF is copied out for viewing before the next round overwrites it.
        if (shift == 0)
            (folder / "out.pdf")
                .copy_to((test::source_folder() / "build/gallery/reports").make_folder() / "house_style.pdf");
        ASSERT_EQ(pages.size(), 3) << shift;
        for (int page = 0; page < 3; ++page) {
            SCOPED_TRACE(pages[page].toStdString());
            EXPECT_THAT(pages[page], HasText("Lp. Nazwa części Wartość"));
            EXPECT_THAT(pages[page], HasText(QString("Zażółć gęślą jaźń Strona %1 z 3").arg(page + 1)));
            // A page with a torn row would hold its beginning without its end, or the other way
            // round.
            EXPECT_EQ(pages[page].count("Początek"), pages[page].count("koniec"));
            // "1 Początek" is the first row of a group. A group heading left alone at the foot of
            // a page would make the counts differ.
            EXPECT_EQ(pages[page].count("Grupa"), pages[page].count("1 Początek"));
        }
        EXPECT_EQ(pages.join(u' ').count("Początek"), 39);
        EXPECT_THAT(pages[2], HasText("Razem 48 145.50"));
    }
}

TEST_F(Printing, ARepeatedHeadingLooksLikeTheFirstOne) {
    const auto pages = render(R"(<table class="lines"><thead><tr><th>Nazwa<br>części</th><th>Ilość</th></tr></thead>
                                 {{#rows}}<tr><td>śruba</td><td>1</td></tr>{{/rows}}</table>)",
                              Data().set_list("rows", std::vector<Data>(80)));
    // The ink on a line down from the top of the page, through the heading's rules and tint and beside all text.
    const auto ink_on = [&](int page) {
        // The image has ten pixels to a millimetre of A4, so the line lies 190 mm from the left
        // edge and covers the top 24.5 mm.
        QImage paper(2100, 2970, QImage::Format_Grayscale8);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        pages->paint(painter, page, paper.rect());
        int ink = 0;
        // White adds nothing and black adds 255, so the 2000 expected below equals about eight
        // black pixels.
        for (int y = 0; y < 245; ++y) ink += 255 - qGray(paper.pixel(1900, y));
        return ink;
    };
    EXPECT_GT(ink_on(0), 2000);
    // The tolerance is less than one fully black pixel.
    EXPECT_NEAR(ink_on(1), ink_on(0), 250);
}

TEST_F(Printing, TextLongerThanAPageFlowsOnWithoutLoss) {
    QStringList words;
    // The semicolon ends each word, so that "słowo1;" is not found inside "słowo12;".
    for (int word = 0; word < 3000; ++word) words << QString("słowo%1;").arg(word);
    // The second layout puts all the text into a single row. Rows are otherwise kept whole, but
    // one taller than a page has to be divided or its text would be lost.
    for (const char* layout :
         {"<p>{{text}}</p>", "<table class=\"lines\"><tr><td>1</td><td>{{text}}</td></tr></table>"}) {
        const QStringList pages = page_texts(render(layout, Data().set("text", words.join(u' '))));
        EXPECT_GE(pages.size(), 3);
        const QString all = pages.join(u' ');
        EXPECT_TRUE(std::ranges::all_of(words, [&](const QString& word) { return all.contains(word); })) << layout;
    }
}

TEST_F(Printing, ForcedBreaksMakeNoEmptyPage) {
    // Both cards end with a page break, and after the last one only a line break follows, which
    // must not start a third page. The page's language also sets the words of the footer.
    const Data data = Data().add("cards", Data()).add("cards", Data());
    EXPECT_EQ(page_texts(render("<page language=\"de\">{{#cards}}Karte {{@number}}<page-break>\n{{/cards}}", data)),
              QStringList({"Karte 1 Seite 1 von 2", "Karte 2 Seite 2 von 2"}));
}

TEST_F(Printing, OneJobMixesOrientationsAndAHugePictureFitsItsPage) {
    (folder / "front.html").write("<page orientation=\"landscape\">przód");
    (folder / "back.html").write("<img src=\"{{picture}}\">");
    // The picture is three times as high as it is wide. It has to shrink to fit its page, or the
    // job would have more than two pages.
    QImage picture(1000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    save_pdf(sheets_of(Layouts(folder.path()),
                       {.parts = {{"front", {}}, {"back", Data().set_picture("picture", picture)}}}));

    // With -l pdfinfo lists the size of each page and not just the first. The sizes are in points,
    // where upright A4 is 595 by 842.
    const QString info = output_of("pdfinfo", {"-l", "9", "out.pdf"}).simplified();
    EXPECT_THAT(info, HasText("Pages: 2"));
    EXPECT_THAT(info, HasText("1 size: 842 x 595"));
    EXPECT_THAT(info, HasText("2 size: 595 x 842"));
}

TEST_F(Printing, EachCopyOfATwoSidedJobStartsOnAFrontSide) {
    (folder / "card.html").write("Karta<page-break>Strona druga<page-break>Strona trzecia");
    const std::vector<Sheet> one = sheets_of(Layouts(folder.path()), {.parts = {{"card", {}}}});
    ASSERT_EQ(one.size(), 3);
    const auto blanks = [](const std::vector<Sheet>& sheets) {
        // A blank side is a sheet without pages.
        return std::ranges::count_if(sheets, [](const Sheet& sheet) { return !sheet.pages; });
    };
    EXPECT_EQ(copies_of(one, 2, false).size(), 6);
    // Three pages leave the back of the second paper empty, so the sheets number 3 + 1 + 3 + 1 + 3
    // = 11.
    const std::vector<Sheet> two_sided = copies_of(one, 3, true);
    EXPECT_EQ(two_sided.size(), 11);  // each copy but the last ends with a blank back
    EXPECT_EQ(blanks(two_sided), 2);
    // Sheets 0 to 2 are the first copy, sheet 3 is the blank back, and sheet 4 is page 0 of the
    // second copy.
    EXPECT_FALSE(two_sided[3].pages);
    EXPECT_EQ(two_sided[4].index, 0);
    // Two pages fill both sides of a paper, so no blank is needed between copies.
    EXPECT_EQ(blanks(copies_of({one[0], one[1]}, 2, true)), 0);
    // The blank sides must also become pages of the PDF, or the printer would put the next copy on
    // a back.
    save_pdf(two_sided);
    EXPECT_THAT(output_of("pdfinfo", {"out.pdf"}).simplified(), HasText("Pages: 11"));
}

TEST_F(Printing, AScannerReadsTheBarcodes) {
    // Between them the codes use every digit, and every first digit of an EAN-13.
    QStringList codes{"96385074", "30004177"};
    for (const char* code : {"0123456789012", "1234567890128", "2345678901234", "3456789012340", "4567890123456",
                             "5678901234562", "6789012345678", "7890123456784", "8901234567890", "9012345678906"})
        codes << code;
    Data data;
    // The last digit is the check digit. It is cut off here, so the barcode has to work it out:
    // 9638507 must scan as 96385074.
    data.set_list("codes", codes, [](const QString& code) { return Data().set_barcode("bars", code.chopped(1)); });
    save_pdf(sheets_of(render("{{#codes}}<p><img src=\"{{bars}}\"><br></p>{{/codes}}", data)));

    // With -singlefile the image is named page.pgm without a page number, and just the first page
    // is converted, so all the codes have to fit on it.
    output_of("pdftoppm", {"-r", "200", "-gray", "-singlefile", "out.pdf", "page"});
    // The scanner may report the codes in any order, so the order is not compared.
    EXPECT_THAT(output_of("zbarimg", {"--quiet", "--raw", "page.pgm"}).split(u'\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAreArray(codes));
}

}  // namespace
}  // namespace vuk::report
