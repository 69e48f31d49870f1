/*
 * Loads .dbf and .csv files into a table and writes a table out to either format. import_file
 * chooses the reader by the file's extension; the reader hands rows one at a time to insert_rows,
 * and each row passes protect_password and the KeyCheck on its way. Clashing keys are gathered
 * during the load and refused only at the end, so the caller must run the import in a transaction
 * that an exception rolls back. load_dbase takes the same path without the key check.
 * holds_entered_rows stands apart: it tells whether a table has more than its starting rows.
 */
#include "lib/maintenance/table_transfer.h"

#include <map>
#include <set>

#include "lib/login.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "platform/formats/text_files.h"
#include "platform/os/secrets.h"
#include "schema/file_table.h"
#include "schema/vuk/deks.h"
#include "schema/vuk/kategor.h"
#include "schema/vuk/kody.h"
#include "schema/vuk/rez_skas.h"
#include "schema/vuk/tab_kur.h"
#include "schema/vuk/typy_mdl.h"
#include "schema/vuk/zm_blok.h"

namespace vuk::maintenance {

namespace {

// A table of 12000 rows is reported twice, at 5000 and at 10000.
constexpr int rows_between_reports = 5000;
// Limits the error text, not the check: with 13 clashes, ten are listed and a last line says that
// there are 3 more.
constexpr int clashes_named = 10;

enum class FileKind { Dbase, Csv };

// Import and export both call this first, so a wrong extension is refused before the table is read
// or a file is written. Upper and lower case are alike.
FileKind kind_of(const Path& file) {
    const QString extension = file.extension().toUpper();
    if (extension == "DBF") return FileKind::Dbase;
    if (extension == "CSV") return FileKind::Csv;
    throw Refusal("Plik " + file.shown() + " musi mieć rozszerzenie .dbf albo .csv.");
}

void report(const Progress& progress, const db::TableDef& table, qsizetype done, qsizetype total) {
    // Only a long table is worth counting aloud: every so many rows, not at its start.
    if (done == 0 || done % rows_between_reports != 0) return;
    progress(QString("%1: %2 z %3").arg(table.name.toUpper()).arg(done).arg(total));
}

template <class R>
bool is(const db::TableDef& table) {
    // Compares addresses, not contents: a copy of a definition would not be recognised, so callers
    // must pass on the reference they got from the table.
    return &table == &R::definition();
}

/// Earlier versions kept passwords in the clear. The password fields of the blocks' overrides and of the deleted
/// reservations cannot hold a digest in their twelve characters, so they are not kept at all.
void protect_password(const db::TableDef& table, db::Row& row, OldPasswords passwords) {
    // The casts here are valid only because the row was made by this same definition's make_row.
    if (is<ZmBlok>(table)) static_cast<ZmBlok&>(row).pasword.clear();
    if (is<RezSkas>(table)) static_cast<RezSkas&>(row).password.clear();
    if (!is<Kody>(table)) return;
    QString& password = static_cast<Kody&>(row).pasword;
    // Blanking comes first, so nothing is left to digest. Otherwise a clear password is replaced
    // by its digest, while a digest is kept as it is, because digesting it again would make the
    // password useless. An empty password stays empty.
    if (passwords == OldPasswords::Blank) password.clear();
    if (!is_blank(password) && !os::is_password_digest(password)) password = stored_password(password);
}

std::vector<QStringList> csv_lines(const Path& file) {
    QByteArray bytes = formats::Input(file).read_all();
    // The byte order mark goes before the encoding test and before the headings are read, where it
    // would cling to the first field name.
    if (bytes.startsWith("\xef\xbb\xbf")) bytes.remove(0, 3);
    formats::Delimited style;
    // Bytes that are not valid UTF-8 are replaced when decoded, so encoding them again gives
    // something different. Only a file that survives the round trip is read as UTF-8; any other
    // keeps the default page.
    if (QString::fromUtf8(bytes).toUtf8() == bytes) style.page = CodePage::Utf8;
    // Only the first line decides the separator, so a semicolon in the data does not matter. A
    // file without a line break is all heading. If both characters occur there, the tab wins,
    // being tried last; if neither does, the default stays.
    const QByteArray heading = bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n'));
    for (const char separator : {';', '\t'}) {
        if (heading.contains(separator)) style.separator = QLatin1Char(separator);
    }
    return formats::split_delimited({bytes, file.shown()}, style);
}

// The result runs parallel to the file's columns, so the value at position n belongs to the field
// at position n. Unlike a dBase import, an unknown column is refused, not skipped.
std::vector<const db::FieldDef*> fields_named(const db::TableDef& table, const QStringList& heading) {
    std::vector<const db::FieldDef*> fields;
    for (const QString& name : heading) {
        const db::FieldDef* field = table.find_field(name.trimmed().toLower());
        if (!field) throw Refusal("Tabela " + table.name + " nie ma pola \"" + name + "\".");
        if (std::ranges::count(fields, field) > 0) throw Refusal("Pole " + name + " występuje w pliku dwa razy.");
        fields.push_back(field);
    }
    return fields;
}

/// Nothing when storing the text in the field would lose some of it.
std::optional<Value> value_for(const db::FieldDef& field, const QString& text) {
    // An empty cell gives an empty Value, which is a result, and so is accepted for a field of any
    // kind.
    if (is_blank(text)) return Value();
    switch (field.storage) {
        case db::Storage::Memo: return text;
        // Trailing blanks are not counted: "AB" followed by three spaces still fits a field of
        // width 2.
        case db::Storage::Text: return rtrim(text).size() <= field.width ? std::optional(text) : std::nullopt;
        case db::Storage::Date: return Date::parse(text);
        case db::Storage::DateTime: return DateTime::parse(text);
        default: break;
    }
    const std::optional<Decimal> number = Decimal::parse(text);
    // Only the whole part is measured against the width. In a field of width 5, 12345.67 is
    // accepted and 123456 is not.
    return number && number->trunc().text().size() <= field.width ? number : std::nullopt;
}

/// The fields that tell one row from another, in the tables whose rows carry a number or a code of their own. The rows
/// of other tables may well be equal, so what is appended to them is not compared.
QStringList identifying_fields(const db::TableDef& table) {
    // The names are in lower case to match the lookup below. With two fields, only the pair must
    // be unique: tab_kur may hold one currency on many dates.
    static const std::map<QString, QStringList> keys{{"aks_list", {"data", "num_ewid"}},
                                                     {"cennik", {"indeks"}},
                                                     {"dostawcy", {"kod"}},
                                                     {"kody", {"kod"}},
                                                     {"main", {"pozycja"}},
                                                     {"odbiorcy", {"kod"}},
                                                     {"pojazdy", {"pozycja"}},
                                                     {"prac", {"kod"}},
                                                     {"tab_kur", {"waluta", "data"}},
                                                     {"typy_mdl", {"kod"}},
                                                     {"zlecenia", {"zlecenie"}}};
    const auto found = keys.find(table.name.toLower());
    // An empty list switches the KeyCheck off for the table.
    return found == keys.end() ? QStringList() : found->second;
}

/// Finds the rows of a file whose key the table holds already, or an earlier row of the file: the import would put
/// the client, the vehicle or the order there twice under one number.
class KeyCheck {
public:
    // Must be constructed before the first row is inserted, because it reads the keys the table
    // already holds; later on, the file's own rows would seem to clash with themselves.
    explicit KeyCheck(const db::AnyQuery& table) : table_(table.definition()) {
        for (const QString& name : identifying_fields(table_)) fields_.push_back(table_.find_field(name));
        // A name the definition lacks gives a null pointer, which the other methods would follow,
        // so it is dropped here.
        std::erase(fields_, nullptr);
        if (!fields_.empty()) table.each([&](const db::Row& row) { taken_.insert(key_of(row)); });
    }

    void admit(const db::Row& row, qsizetype line) {
        // Deleted rows neither clash nor reserve their key. The insertion comes last because it
        // also records the key: it succeeds for a new one and fails for one already taken.
        if (fields_.empty() || row.deleted || taken_.insert(key_of(row)).second) return;
        QStringList key;
        for (const db::FieldDef* field : fields_) key.push_back(field->name + " = " + field->get(row).text().trimmed());
        // The clash is only noted, so that the user gets all of them in one message instead of one
        // per attempt.
        clashes_.push_back("wiersz " + str(line) + ": " + key.join(", "));
    }

    /// Called when every row has been read; the caller's transaction then takes back what went in.
    void refuse_clashes(const Path& file) const {
        if (clashes_.empty()) return;
        QStringList named = clashes_.mid(0, clashes_named);
        if (clashes_.size() > clashes_named)
            named.push_back("... i " + str(clashes_.size() - clashes_named) + " innych");
        throw Refusal("Nic nie zostało wczytane. Tabela " + table_.name + " ma już te wiersze pliku " + file.shown() +
                      " albo plik podaje je po raz drugi:\n" + named.join("\n") +
                      "\nZastąp nimi całą tabelę (--replace) albo usuń je z pliku.");
    }

private:
    // Values are trimmed, so a code padded with blanks equals the bare one. The control character
    // between the parts keeps "AB", "C" apart from "A", "BC".
    QString key_of(const db::Row& row) const {
        QStringList parts;
        for (const db::FieldDef* field : fields_) parts.push_back(field->get(row).text().trimmed());
        return parts.join(u'\x1f');
    }

    // Held by reference, so the definition must outlive the check. It is declared before the
    // fields, which the constructor looks up through it.
    const db::TableDef& table_;
    std::vector<const db::FieldDef*> fields_;
    // The keys of the table's rows and of the file's rows admitted so far.
    std::set<QString> taken_;
    QStringList clashes_;
};

int load_csv(const db::AnyQuery& table, const Path& file, const Progress& progress, KeyCheck& keys) {
    const db::TableDef& definition = table.definition();
    const std::vector<QStringList> lines = csv_lines(file);
    if (lines.empty()) throw Refusal("Plik " + file.shown() + " jest pusty.");
    const std::vector<const db::FieldDef*> fields = fields_named(definition, lines.front());

    qsizetype done = 0;
    // Kept outside the callback because that returns a bare pointer: the row has to live on until
    // insert_rows asks for the next one.
    std::shared_ptr<db::Row> row;
    const auto refuse = [&](const QString& reason) {
        throw Refusal(QString("Plik %1, wiersz %2: %3").arg(file.shown(), QString::number(done + 1), reason));
    };
    return db::insert_rows(table, [&]() -> db::Row* {
        report(progress, definition, done, std::ssize(lines) - 1);
        if (++done == std::ssize(lines)) return nullptr;
        const QStringList& texts = lines[done];
        // Checked before the loop below, which would otherwise read past the end of the fields.
        if (texts.size() != std::ssize(fields)) refuse("liczba wartości nie zgadza się z nagłówkiem.");
        row = definition.make_row();
        for (qsizetype at = 0; at < texts.size(); ++at) {
            const std::optional<Value> value = value_for(*fields[at], texts[at]);
            if (!value) refuse("\"" + texts[at] + "\" nie pasuje do pola " + fields[at]->name + ".");
            fields[at]->set(*row, *value);
        }
        protect_password(definition, *row, OldPasswords::Digest);
        keys.admit(*row, done + 1);
        return row.get();
    });
}

// One shared column is enough, as a dBase file may have columns the table lacks. Without this
// check, a file meant for another table would fill this one with blank rows.
void require_common_field(const db::TableDef& table, const Path& file) {
    const formats::DbaseReader reader(file);
    const auto is_ours = [&](const formats::Column& column) { return table.find_field(column.name) != nullptr; };
    if (std::ranges::none_of(reader.columns(), is_ours)) {
        throw Refusal("Plik " + file.shown() + " nie ma żadnego z pól tabeli " + table.name + ".");
    }
}

formats::DbaseDialect simplest_dialect(const db::TableDef& table) {
    const auto has = [&](db::Storage storage) {
        return std::ranges::count(table.fields, storage, &db::FieldDef::storage) > 0;
    };
    // Tested before the memo fields, so a table with both kinds gets the Extended dialect.
    if (has(db::Storage::DateTime)) return formats::DbaseDialect::Extended;
    return has(db::Storage::Memo) ? formats::DbaseDialect::Version2x : formats::DbaseDialect::Three;
}

int load_dbase_checked(const db::AnyQuery& table, const Path& file, const Loading& how, KeyCheck* keys) {
    const db::TableDef& definition = table.definition();
    formats::DbaseReader reader(file, how.text);
    const RowFiller filler(definition, reader.columns());
    // Settled once, before the first insertion, because the table stops being empty as soon as
    // rows go in. An empty table takes over the record numbers and the deleted records as well.
    // For records 1, 2 (deleted) and 3 it gets all three, while a table with rows gets two,
    // numbered afresh.
    const bool keeps_numbers = table.record_count() == 0;
    std::shared_ptr<db::Row> row;
    return db::insert_rows(table, [&]() -> db::Row* {
        // The loop repeats only to pass over skipped records; each call gives one row or, at the
        // end of the file, null.
        while (const std::optional<formats::DbaseRecord> record = reader.next()) {
            report(how.progress, definition, record->recno - 1, reader.record_count());
            if (record->deleted && !keeps_numbers) continue;
            row = definition.make_row();
            row->recno = keeps_numbers ? record->recno : 0;
            row->deleted = record->deleted;
            filler.fill(*row, record->values);
            protect_password(definition, *row, how.passwords);
            if (keys) keys->admit(*row, record->recno);
            return row.get();
        }
        return nullptr;
    });
}

}  // namespace

int load_dbase(const db::AnyQuery& table, const Path& file, const Loading& how) {
    // Without a KeyCheck, rows with a repeated key go in as they are.
    return load_dbase_checked(table, file, how, nullptr);
}

int import_file(const db::AnyQuery& table, const Path& file, const Progress& progress) {
    const FileKind kind = kind_of(file);
    KeyCheck keys(table);
    int rows = 0;
    if (kind == FileKind::Csv) {
        rows = load_csv(table, file, progress, keys);
    } else {
        require_common_field(table.definition(), file);
        rows = load_dbase_checked(table, file, {.progress = progress}, &keys);
    }
    // By now the rows are already inserted, so only the caller's rollback makes the message that
    // nothing was loaded true.
    keys.refuse_clashes(file);
    return rows;
}

ExportedRows export_file(const db::AnyQuery& table, const Path& file, const Progress& progress) {
    const FileKind kind = kind_of(file);
    const db::TableDef& definition = table.definition();
    const int total = table.count();
    // The whole table is gathered in memory before the file is written.
    formats::Table contents{file_columns(definition)};
    table.each([&](const db::Row& row) {
        report(progress, definition, std::ssize(contents.rows), total);
        contents.rows.push_back(file_record(definition, row));
    });
    ExportedRows done{static_cast<int>(contents.rows.size()), {}};
    if (kind == FileKind::Csv) {
        // Written as UTF-8, which the import recognises by itself. The list of losses stays empty
        // for CSV; only the dBase writer fills it.
        formats::write_delimited(file, contents, {.page = CodePage::Utf8});
    } else {
        done.lost = formats::write_dbase(file, contents, CodePage::Windows1250, simplest_dialect(definition));
    }
    return done;
}

bool holds_entered_rows(const db::AnyQuery& table) {
    using db::col;
    constexpr int general_order_category = 9999;
    constexpr int seeded_client_categories = 7;
    const db::TableDef& definition = table.definition();
    if (is<TabKur>(definition)) {
        // A rate row counts as entered if it has a date or another currency: EUR without a date
        // does not count, EUR with one does.
        return table.where(!col(&TabKur::data).empty() || !col(&TabKur::waluta).in({"PLN", "EUR", "USD"})).exists();
    }
    if (is<Deks>(definition)) return table.where(col(&Deks::kod) != general_order_category).exists();
    if (is<TypyMdl>(definition)) return table.where(col(&TypyMdl::kod) != "999999").exists();
    // Goes by number alone: seven records do not count as entered, an eighth does.
    if (is<Kategor>(definition)) return table.record_count() > seeded_client_categories;
    return table.exists();
}

}  // namespace vuk::maintenance
