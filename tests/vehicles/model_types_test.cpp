/*
 * Drives the form that picks a vehicle's model type, from the seek by code through adding,
 * correcting and deleting to the result it leaves behind. Tests that need types store them before
 * opening the form, whose return value lands in the fixture once the form closes. Stored rows are
 * checked through vehicles::find_model_type, and the codes shared with other windows through
 * ctx.glob_mdl and ctx.glob_st_k.
 */
#include "vehicles/rules/model_types.h"

#include "kit/site/screen_test.h"
#include "screens/vehicles.h"

namespace vuk::test {

namespace {

struct ModelTypes : ScreenTest {
    void add_type(const QString& code, const QString& description, const QString& model = {},
                  const QString& version = {}) {
        add<TypyMdl>([&](auto& type) {
            type.kod = code;
            type.opis = description;
            type.model = model;
            type.wersja = version;
            type.kod_silnik = model.isEmpty() ? QString() : "OM651";
            type.paliwo = "diesel";
            type.pojemnosc = 2143;
        });
    }
    void open(const QString& start_code = {}) {
        // start_code is copied into the lambda because the reference may be bound to a temporary
        // that is gone while the form is still up. `chosen` is assigned when get_mdl returns, so
        // until then it keeps its former value.
        user.start([=, this] { chosen = screens::get_mdl(ctx, start_code); });
    }

    std::optional<QString> chosen;
};

}  // namespace

TEST_F(ModelTypes, FindsATypeByTheStartOfItsCode) {
    add_type("205004", "Sedan klasy średniej", "C 220 CDI", "Avantgarde");
    add_type("906633", "Furgon długi, wysoki dach", "Sprinter 316", "CDI 3665 mm");
    open("205004");
    EXPECT_EQ(user.text("pole_opis"), "Sedan klasy średniej");
    user.photograph();

    // Neither 205004 nor 906633 begins with 7, so the seek clears the shown type instead of
    // staying on the last one.
    user.type("pole_seek", "7");
    EXPECT_EQ(user.text("pole_mdl"), "");
    user.enter("pole_seek", "90");
    EXPECT_EQ(chosen, "906633");
}

TEST_F(ModelTypes, AddsCorrectsAndDeletes) {
    open();
    EXPECT_EQ(user.text("pole_opis"), "Model bazowy");
    EXPECT_FALSE(user.usable("pole_opis"));

    for (const QString description : {"Kombi", "Kombi 4x4"}) {  // the second time the code exists
        user.click("bt_add");
        user.type("pole_mdl", "s213");
        user.type("pole_opis", description);
        user.click("bt_save");
    }
    // Two saves under one code leave one S213 row, typed as s213 and stored in capitals. The test
    // did not add 999999 itself.
    EXPECT_EQ(user.column("Grid1", "Kod"), (QStringList{"999999", "S213"}));
    EXPECT_EQ(vehicles::find_model_type(ctx, "S213")->opis, "Kombi 4x4");

    user.click("bt_del");
    EXPECT_EQ(user.answer(true).title, "USUWANIE KATEGORII");
    EXPECT_FALSE(vehicles::find_model_type(ctx, "S213"));
    user.press("Esc");
    EXPECT_FALSE(chosen);
}

// The chosen code and the rate code are left in the shared codes that the other windows read.
TEST_F(ModelTypes, LeavesTheChosenCodeAndTheRateCode) {
    add_type("205004", "Sedan klasy średniej");
    change(*vehicles::find_model_type(ctx, "205004"), [](TypyMdl& type) { type.stawka = "X"; });
    open("205004");
    user.click("bt_edit");
    user.click("bt_st");
    user.press("Esc");  // no rate chosen: a code outside the rate table's is blanked, here and for the others
    EXPECT_EQ(std::pair(user.text("pole_stw"), ctx.glob_st_k), std::pair(QString(), QString()));
    user.click("bt_ok");
    EXPECT_EQ(ctx.glob_mdl, "205004");
    // At this point glob_mdl still holds 205004 from the first visit; cancelling must empty it,
    // not leave the old choice.
    open("205004");
    user.click("bt_cancel");
    EXPECT_EQ(ctx.glob_mdl, "");
}

}  // namespace vuk::test
