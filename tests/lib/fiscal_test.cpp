#include "lib/fiscal.h"

#include <QDir>

#include "kit/site/site.h"

namespace vuk {
namespace {

using test::HasText;

QString problem_of(const FiscalResult& result) { return result.problem.value_or(Message()).text; }

class Fiscal : public test::SiteTest {
protected:
    // A reference into the context, so that a change made here reaches the code under test, which
    // is given only the context.
    FiskSettings& settings = ctx.settings.fisk;
    FiscalReceipt receipt{.text = "FR 1", .lines = {{"Olej", 1, 100, 23}}};
};

class FiscalDriver : public Fiscal {
protected:
    FiscalDriver() {
        settings.fisk_opc = FiscalMode::Driver;
        ctx.user.has_folder = "c:\\moje pliki";
        folder = ctx.path(ctx.user.has_folder).make_folder();
        driver = ctx.path(settings.fisk_prg).make_folder() / "FISK_PHD.EXE";
        // An empty file is enough, since it only has to be found; the behaviour below replaces
        // running it.
        driver.write("");
        programs.behaviour = [this](const os::Command& command) {
            const Path file(command.arguments.last());
            request = file.read();
            // The answer overwrites the request in the same file, so the request must be read
            // first.
            file.write(answer);
            return os::RunResult{};
        };
    }

    Path folder;
    Path driver;
    QByteArray request;
    QByteArray answer = "GOTOWE 12";
};

TEST_F(FiscalDriver, GetsEachSettingAsOneArgumentAndConfirms) {
    settings.fisk_ip = "10.0.0.7 & del *";
    ctx.user.has_prac = 123456;
    ASSERT_TRUE(fiscalise(ctx, receipt));
    // Blanks and the ampersand stay inside one list element, so the address reaches the program as
    // a single argument.
    EXPECT_EQ(programs.ran.at(0),
              (os::Command{driver, {"P", "10.0.0.7 & del *", "6666", (folder / "PAR_34566000.FSK").native()}}));
    EXPECT_THAT(request, HasText("@BEG@OPSOlej@BRT12300@VAT0@END"));
    EXPECT_TRUE(folder.files().empty());

    settings.fisk_com = 3;
    ASSERT_TRUE(fisk_hd_feed_paper(ctx));
    EXPECT_EQ(programs.ran.at(1).arguments.first(3), (QStringList{"P", "COM", "3"}));
    EXPECT_EQ(request, "3LINIE");

    receipt.advance = 123;
    // The advance equals the gross 123, so the call succeeds without starting the driver, and the
    // count of started programs stays at two.
    EXPECT_TRUE(fiscalise(ctx, receipt));
    EXPECT_EQ(programs.ran.size(), 2u);
}

TEST_F(FiscalDriver, EveryFailureHasItsMessage) {
    answer = "BRAK PAPIERU";
    EXPECT_EQ(fisk_hd(ctx, receipt).problem,
              (Message{"Fiskalizacja nie powiodła się...\rBRAK PAPIERU", "Hm...", std::chrono::seconds(4)}));
    programs.behaviour = [](const os::Command&) { return os::RunResult{os::RunResult::End::NotStarted}; };
    EXPECT_THAT(problem_of(fisk_hd(ctx, receipt)), HasText("Nie mogę uruchomić programu"));
    EXPECT_TRUE(folder.files().empty());

    // From here each obstacle is left in place when the next is added, which pins the order of the
    // checks: the rate before the program, and the program before the folder. None of these calls
    // starts the driver, hence two runs at the end.
    ctx.user.has_folder = "q:\\brak";
    EXPECT_EQ(problem_of(fisk_hd(ctx, receipt)), "Brak dostępu do foldera: " + ctx.path("q:\\brak").shown() +
                                                     QDir::separator() + " - fiskalizacja niemożliwa...");
    driver.remove();
    EXPECT_EQ(problem_of(fisk_hd(ctx, receipt)), "Brak programu komunikacyjnego FISK_PHD - fiskalizacja niemożliwa...");
    receipt.lines[0].vat = 0;
    const FiscalResult refused = fisk_hd(ctx, receipt);
    EXPECT_EQ(refused.problem, (Message{"Niedopuszczalny kod stawki: (X)", "Nic z tego...", std::chrono::seconds(4)}));
    EXPECT_EQ(programs.ran.size(), 2u);
}

TEST_F(Fiscal, TheQueueGetsOneJobAndMustTakeIt) {
    settings.fisk_opc = FiscalMode::Queue;
    settings.fisk_d_name = "";
    const FiscalResult off = fiscalise(ctx, receipt);
    // An unnamed queue gives a false result with no message, unlike the refused job below.
    EXPECT_FALSE(off);
    EXPECT_FALSE(off.problem) << "nothing is said";
    settings.fisk_d_name = "Fiskalna";
    // A queue that refuses the job is told: an obvious fault otherwise, a failure reported as success.
    printers.queues_accept = false;
    EXPECT_THAT(problem_of(fiscalise(ctx, receipt)), HasText("Drukarka Fiskalna nie przyjęła wydruku."));

    printers.queues_accept = true;
    settings.fisk_zbi = 1;
    ASSERT_TRUE(fiscalise(ctx, receipt));
    ASSERT_TRUE(fisk_fak_daily_report(ctx));
    receipt.advance = 123;
    ASSERT_TRUE(fiscalise(ctx, receipt));
    // The receipt and the daily report make two jobs; the refused job and the receipt covered by
    // its advance are not among them.
    ASSERT_EQ(printers.raw_jobs.size(), 2u);
    EXPECT_EQ(printers.raw_jobs[0].queue, "Fiskalna");
    EXPECT_EQ(printers.raw_jobs[0].bytes.count("\033\\\r\n"), 5);
    EXPECT_EQ(printers.raw_jobs[1].bytes, "\022\033P0#r9E\033\\\r\n");

    settings.fisk_ek = 1;
    ASSERT_TRUE(fisk_fak_periodic_report(ctx, {2023, 3, 1}, {2023, 3, 31}));
    // With fisk_ek set, the bytes go to the context's glob_line instead of the queue, so the
    // number of jobs does not grow.
    EXPECT_EQ(ctx.glob_line, "\022\033P23;03;01;23;03;31#o8B\033\\\r\n");
    EXPECT_EQ(printers.raw_jobs.size(), 2u);
}

}  // namespace
}  // namespace vuk
