#include "shell/error_handler.h"

#include "kit/site/screen_test.h"
#include "lib/presence.h"
#include "platform/db/maintenance.h"
#include "platform/ui/ending.h"
#include "schema/vuk/kody.h"

namespace vuk::test {

namespace {

struct ErrorHandler : ScreenTest {
    ErrorHandler() {
        ui::set_failure_handler([this](const Failure& failure) { shell::P_ErrHandle(ctx, failure); });
    }
    void fail(Fault fault, const QString& message = "opis") {
        user.start([=] { throw Failure(fault, message); });
    }
    void report_damage() { fail(Fault::Damaged, "Baza danych jest uszkodzona. Plik: '" + container.native() + "'"); }
    std::vector<Path> backups() const { return ctx.data_folder.files("VUK_????.DBC"); }

    Path container = ctx.data_folder / "VUK.DBC";
};

}  // namespace

TEST_F(ErrorHandler, TroubleFromOutsideIsToldAndWorkGoesOn) {
    for (const Fault fault :
         {Fault::Busy, Fault::RowChanged, Fault::NumericOverflow, Fault::FileMissing, Fault::DiskFull, Fault::ReadOnly,
          Fault::AccessDenied, Fault::ConnectionLost, Fault::BadSpreadsheet}) {
        fail(fault);
        EXPECT_EQ(user.messages().size(), 1) << static_cast<int>(fault);
    }
    EXPECT_FALSE(ui::program_has_ended());
}

TEST_F(ErrorHandler, AMistakeInTheProgramEndsItWithTheDetails) {
    fail(Fault::Internal);
    const Message last = user.message();
    EXPECT_EQ(last.title, "Uruchom program ponownie...");
    EXPECT_TRUE(last.text.contains("\rNumer błędu: 9000\rOpis błędu: opis\rLinia kodu: error_handler_test.cpp\r"));
    EXPECT_TRUE(ui::program_has_ended());
}

TEST_F(ErrorHandler, ARepairKeepsACopyAndTheRows) {
    report_damage();
    user.answer(true);
    EXPECT_EQ(user.message().title, "Gotowe...");
    EXPECT_EQ(user.message().title, "Zamykanie po awarii...");
    EXPECT_TRUE(ui::program_has_ended());
    EXPECT_EQ(backups().size(), 1u);
    EXPECT_EQ(second_workstation().ctx.table<Kody>().count(), 1);
}

TEST_F(ErrorHandler, NothingIsRepairedUnaskedOrUnderAnotherWorkstation) {
    report_damage();
    user.answer(false);
    EXPECT_EQ(user.message().title, "Zamykanie po awarii...");

    const auto other = announce_presence(second_workstation().ctx);
    report_damage();
    user.answer(true);
    EXPECT_TRUE(user.messages().first().startsWith("Inne stanowisko"));
    EXPECT_TRUE(backups().empty());
}

}  // namespace vuk::test
