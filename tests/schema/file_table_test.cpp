/*
 * Writes one AksList row to a dBase file and reads it back, first as a raw table and then as rows
 * of AksAdrs. Values find their place by field name, not by the type that wrote them.
 */
#include "schema/file_table.h"

#include "kit/base/testing.h"
#include "platform/formats/dbase.h"
#include "schema/vuk/aks_adrs.h"
#include "schema/vuk/aks_list.h"

namespace vuk {
namespace {

TEST(FileTable, RowsTravelThroughAFileByFieldName) {
    AksList campaign;
    campaign.data = Date(2026, 3, 14);
    campaign.opis_1 = "Wymiana łożyska";
    campaign.szablon = "Szanowny Panie";
    const test::TempFolder folder;
    formats::write_dbase(folder / "akcje.dbf", file_table(std::vector{campaign}));

    const formats::Table file = formats::read_dbase(folder / "akcje.dbf");
    EXPECT_EQ(file.columns, file_columns(AksList::definition()));
    EXPECT_EQ(file.value(file.rows.at(0), "SZABLON"), "Szanowny Panie");
    // A different type from the one written, so data and opis_1 arrive only because both
    // definitions use those names.
    const AksAdrs address = rows_from_file<AksAdrs>(file).at(0);
    EXPECT_EQ(address.data, campaign.data);
    EXPECT_EQ(address.opis_1, campaign.opis_1);
}

}  // namespace
}  // namespace vuk
