/*
 * Checks the table definitions against the row types, the catalogue and the tag list, and runs the
 * Python generator on faulty definitions. The counts are exact, so a table, a tag or a field of a
 * counted table that is added or dropped has to be followed here. The generator test works on
 * files in a temporary folder and judges the exit code and the error text.
 */
#include <QSet>

#include "kit/base/testing.h"
#include "schema/catalogue.h"
#include "schema/vuk/dostawcy.h"
#include "schema/vuk/main.h"
#include "schema/vuk/pakiety.h"
#include "schema/vuk/zlecenia.h"
#include "schema/xol/prac.h"

namespace vuk {
namespace {

// Makes a value of the field's own kind from the seed. Seed 2 gives the text "2", the number 2 or
// the day 3 January 2026, with the 9 added when the storage is not a plain Date.
Value sample(const db::FieldDef& field, int seed) {
    if (field.is_text()) return QString::number(seed);
    if (field.is_number()) return seed;
    const Date day = Date(2026, 1, 1) + seed;
    return field.storage == db::Storage::Date ? Value(day) : Value(DateTime(day, 9));
}

TEST(Rows, EveryFieldOfEveryTableHasItsOwnMember) {
    for (Family family : {Family::Vuk, Family::Hox, Family::Mag, Family::Jaq, Family::Xol}) {
        for (const auto& [table, role] : def_bazy(family)) {
            const auto row = table->make_row();
            int seed = 0;
            // Every field is written before the first is read back, each with a seed of its own.
            // Two definitions bound to one member therefore show up, because the later write
            // replaces the earlier value.
            for (const auto& field : table->fields) {
                EXPECT_TRUE(field.get(*row).empty()) << table->name << '.' << field.name;
                field.set(*row, sample(field, ++seed));
            }
            // Starts again so that the second pass works out the same value for each field as the
            // first.
            seed = 0;
            for (const auto& field : table->fields)
                EXPECT_EQ(field.get(*row), sample(field, ++seed)) << table->name << '.' << field.name;
        }
    }
}

TEST(Rows, CatalogueListsOurTablesInOrder) {
    ASSERT_EQ(def_bazy().size(), 111u);
    EXPECT_EQ(def_bazy().front().table->name, "dok_vuk");
    EXPECT_EQ(def_bazy().front().role, TableRole::Unused);
    EXPECT_EQ(def_baza("MAIN"), &Main::definition());
    // The family narrows the search: MAIN is found when none is given, but not among the Hox
    // tables.
    EXPECT_EQ(def_baza("MAIN", Family::Hox), nullptr);
    EXPECT_EQ(db::field_of(&Main::rabat_t).decimals, 3);
}

TEST(Rows, DefinitionsAreFoundByTheirCatalogueNameInCapitalsOnly) {
    for (const char* other : {"main", "Main", " MAIN", "MAIN ", "NIEMA", ""})
        EXPECT_EQ(def_baza(other), nullptr) << other;
    EXPECT_EQ(def_baza("FAKZ_G")->fields.size(), 147u);
    EXPECT_EQ(def_baza("ZLECENIA")->fields.size(), 189u);
}

TEST(Rows, TagListHoldsEveryTagInCatalogueOrder) {
    const std::vector<TagEntry> tags = inde_dbf_bis();
    ASSERT_EQ(tags.size(), 185u);
    // Tag names have to be unique over the whole list, not only within their table; the second set
    // counts the tables that have a tag at all.
    QSet<QString> names, tables;
    for (const auto& [table, tag] : tags) {
        EXPECT_FALSE(names.contains(tag->name)) << tag->name;
        names.insert(tag->name);
        tables.insert(table->name);
    }
    EXPECT_EQ(tables.size(), 74);
    // Position of a tag in the list. A name that is not there gives 185, the size of the list, so
    // a missing tag shows up as a wrong distance.
    const auto at = [&](const char* name) {
        return std::ranges::find_if(tags, [&](const TagEntry& entry) { return entry.tag->name == name; }) -
               tags.begin();
    };
    EXPECT_EQ(at("main7") - at("main1"), 6);  // a table's n-th tag is the n-th listed for it
    EXPECT_EQ(at("main10") - at("main1"), 9);
    EXPECT_LT(at("kody"), at("main1"));  // the tables as the catalogue lists them
    EXPECT_LT(at("main11"), at("oper1"));
    EXPECT_EQ(tags.front().table->name, "tab_kur");
}

TEST(Rows, TagsKeepTheirKeysAndConditions) {
    const db::KeyPart& stretch = Main::by::main9.definition().key.at(0);
    EXPECT_EQ(std::tuple(stretch.field, stretch.from, stretch.length), std::tuple(QString("nr_nadwoz"), 12, 6));
    const auto& filter = Zlecenia::by::zser3.definition().filter;
    ASSERT_EQ(filter.size(), 2u);
    // The constants keep their type: the first condition compares with a text, the second with a
    // number.
    EXPECT_EQ(filter[0].value, Value("N"));
    EXPECT_EQ(filter[1].value, Value(3));
    EXPECT_EQ(Zlecenia::by::zlcm.definition().filter.at(0).compare, db::Compare::NotEqual);
    EXPECT_TRUE(Pakiety::by::pakiet2.definition().unique);
}

TEST(Rows, DerivedTablesTakeOverTagsOnlyFromAnotherContainer) {
    // Dostawcy has as many fields as Odbiorcy but a first tag of its own, while xol::Prac carries
    // the same first tag name as the Prac of this namespace.
    EXPECT_EQ(Dostawcy::definition().fields.size(), Odbiorcy::definition().fields.size());
    EXPECT_EQ(Dostawcy::definition().tags.at(0).name, "dostaw1");
    EXPECT_EQ(xol::Prac::definition().tags.at(0).name, Prac::definition().tags.at(0).name);
    EXPECT_NE(xol::Prac::definition().find_field(u"telefon"), nullptr);
}

TEST(Rows, GeneratorNamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"table a\nkod X 3", "a.table:2: error: expected a lower-case name and a type"},
        {"table a\nkod N 3\nkod D", "a.table:3: error: field 'kod' is already defined"},
        {"table a\nkod N 3\ntag a1 kot", "a.table:3: error: tag 'a1' names the unknown field 'kot'"},
        {"table a like hox.b", "a.table:1: error: there is no table 'hox.b'"},
        {"table a like a", "a.table:1: error: table 'a' is based on itself"},
        {"table a\nkod N 3\ntable b like a", "a.table:3: error: table 'b' is missing from catalogue.txt"},
    };
    const test::TempFolder folder;
    // The catalogue lies beside the table files and lists only "a", which is why table "b" in the
    // last case is reported as missing from it.
    const Path tables = (folder / "vuk").make_folder();
    (tables / "catalogue.txt").write("a live");
    for (const auto& [definition, message] : cases) {
        (tables / "a.table").write(definition);
        QProcess generator;
        generator.start("python3", {(test::source_folder() / "tools/generate_rows.py").native(), folder.path().native(),
                                    (folder / "out").native()});
        // The exit code and the error text are complete only when the process has ended. The wait
        // also fails if Python could not be started.
        ASSERT_TRUE(generator.waitForFinished());
        EXPECT_EQ(generator.exitCode(), 1);
        EXPECT_THAT(generator.readAllStandardError(), test::HasText(message));
    }
}

}  // namespace
}  // namespace vuk
