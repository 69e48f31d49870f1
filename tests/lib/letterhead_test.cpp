/*
 * Prints small layouts through the real partials and reads the text back, to check which firm
 * data, title, signatures and logos reach the paper. A temporary folder serves as the data,
 * program and drive root of the context and also holds the logos and the sample layout. Each check
 * builds the report data from the context, fills in what the layout needs, prints, and then looks
 * at the last print.
 */
#include "lib/letterhead.h"

#include <gtest/gtest-spi.h>

#include "kit/base/testing.h"
#include "kit/site/recorded_prints.h"
#include "lib/context.h"
#include "platform/report/blocks.h"

namespace vuk {
namespace {

using test::HasText;

class Letterhead : public testing::Test {
protected:
    Letterhead() {
        context.settings.installation.line_adr1 = " Auto Żuraw Sp. z o.o. ";
        context.settings.installation.line_adr2 = "ul. Łąkowa 7";
        context.settings.installation.line_adr3 = "90-562 Łódź";
        context.clock.set(DateTime(Date(2026, 3, 14), 9, 5));
    }

    void add_logo(const QString& file) {
        QImage logo(300, 120, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        (folder / file).parent().make_folder();
        // A failed assertion leaves only this helper, so the test itself would go on without the
        // logo.
        ASSERT_TRUE(logo.save((folder / file).native(), "JPEG"));
    }

    QString printed(const QString& layout, const report::Data& data) {
        (folder / "sample.html").write(layout.toUtf8());
        prints.print({.parts = {{"sample", data}}});
        return prints.last().text;
    }

    // Declared first because the context and the recorded prints both take its path when they are
    // built.
    test::TempFolder folder;
    Context context{{.data = folder.path(), .program = folder.path(), .drives = folder.path()}};
    test::RecordedPrints prints{folder.path()};
};

TEST_F(Letterhead, EveryVariantNamesTheFirmAndTheMomentOfPrinting) {
    add_logo("logo1.jpg");
    add_logo("logo2.jpg");
    context.settings.logo.mb_logo1 = "a stale name";
    context.settings.info_d.station_u1[2] = "Oddział Północ";
    report::Data data = letterhead_data(context);
    // The header, title and signatures are added to one data object, so it must hold them before
    // any of the three variants is printed.
    set_document_header(data, document_header(context, 2));
    report::set_title(data, {"Zlecenie naprawy 417", "z dnia 2026.03.14", "ORYGINAŁ", "2000417"});
    report::set_signatures(data, {{"podpis klienta"}});

    const std::map<QString, QString> texts{{"letterhead", "Auto Żuraw Sp. z o.o. ul. Łąkowa 7, 90-562 Łódź"},
                                           {"letterhead_logo", "Auto Żuraw Sp. z o.o. 00-000 Miastowo"},
                                           {"letterhead_d", "Oddział Północ"}};
    for (const auto& [partial, expected] : texts) {
        const QString text = printed("{{> " + partial + "}}{{> title_block}}{{> signatures}}", data);
        EXPECT_THAT(text, HasText(expected));
        EXPECT_THAT(text, HasText("2026.03.14 09:05 · Użytkownik Systemowy"));
        // Saves the most recent print, so it has to follow its own printing within the same turn
        // of the loop.
        prints.save_last_in_gallery(partial);
    }
    EXPECT_EQ(data.text("firm_header"), "   Auto Żuraw Sp. z o.o.   ul. Łąkowa 7  90-562 Łódź");
}

TEST_F(Letterhead, AStationsFolderGivesAllTheLogosOnceItHasAMainOne) {
    const auto logos = [&](int station) {
        // Each digit appears only if its logo has a source, and page numbers are off because the
        // whole text is compared.
        return printed("<page numbers=\"no\">{{#src_l0}}0{{/src_l0}}{{#src_l1}}1{{/src_l1}}{{#src_l2}}2{{/src_l2}}",
                       letterhead_data(context, station));
    };
    context.settings.logo.mb_logo_pth = "c:\\logo";
    context.settings.logo.mb_logo_p[3] = "north";
    add_logo("c/logo/logo0.jpg");
    add_logo("north/logo2.jpg");
    // The station's folder has logo2 but not logo1, so the common folder is used alone and the 2
    // is not mixed in.
    EXPECT_EQ(logos(3), "0");

    add_logo("north/LOGO1.JPG");
    // Once logo1 is there, in whatever letter case, the station's folder replaces the common one
    // entirely and the 0 disappears.
    EXPECT_EQ(logos(3), "12");
    EXPECT_EQ(logos(1), "0");
    // Station 9 gets the common logo rather than an error.
    EXPECT_EQ(logos(9), "0");
}

TEST_F(Letterhead, AMisspeltNameFailsTheTestThatPrintsIt) {
    // The macro turns the expected failure into a pass, and fails if printing reports nothing or
    // does not name line_adr4.
    EXPECT_NONFATAL_FAILURE(printed("{{line_adr4}}", letterhead_data(context)), "line_adr4");
}

}  // namespace
}  // namespace vuk
