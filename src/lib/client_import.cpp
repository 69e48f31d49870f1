/*
 * Takes over client data from files and stores it as Odbiorcy rows, with one transaction for each
 * file that is stored. imp_kov lists the files by mask, hands each to czyt_kov or czyt_kox and
 * renames it once that returns, so that a later run passes it by. Both readers decode their text
 * through FileLines, map the fields of their format and end in store_client, which finds or
 * creates the row by its code. fun_ktr_imp stands apart: it formats name lines from another table.
 */
#include "lib/client_import.h"

#include <QStringDecoder>
#include <map>

#include "lib/texts.h"
#include "platform/base/text.h"
#include "platform/formats/text_files.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk {

namespace {

constexpr int name_line_width = 50;
constexpr int longest_payment_term = 999;
// Lines are cut to this length before the search, so a tag that begins further on is not found.
constexpr int xml_line_width = 250;
constexpr int xml_value_width = 200;

// czyt_kov asks for values by these names, so a column renamed here has to be renamed there too.
const formats::Columns& kov_columns() {
    using C = formats::Column;
    static const formats::Columns columns{C::number("kod", 6),     C::text("nazwa", 80),    C::text("kraj", 2),
                                          C::text("kod_poczt", 6), C::text("miasto", 50),   C::text("adres", 50),
                                          C::text("nip", 15),      C::text("nip_ue", 15),   C::text("regon", 15),
                                          C::text("konto", 40),    C::number("platnik", 6), C::number("termin", 5),
                                          C::text("status", 1),    C::text("stan_k", 1),    C::text("tel_1", 20),
                                          C::text("tel_2", 20),    C::text("faks_1", 20),   C::text("faks_2", 20),
                                          C::text("strona", 50),   C::text("e_mail", 50),   C::text("rezerwa", 10)};
    return columns;
}

/// The files come in Windows-1250. One that is valid UTF-8 and has letters beyond ASCII was written so by mistake, and
/// reading it as Windows-1250 would store each Polish letter as two wrong ones.
CodePage code_page_of(const Path& file) {
    // A file whose first letter beyond ASCII comes after these 64 KiB is read as Windows-1250.
    constexpr qint64 sniffed = 64 * 1024;
    formats::Input input(file);
    const QByteArray start = input.read(0, std::min(input.size(), sniffed));
    if (std::all_of(start.begin(), start.end(), [](char byte) { return static_cast<uchar>(byte) < 0x80; })) {
        return CodePage::Windows1250;
    }
    // In Windows-1250 "ą" is the single byte B9, which cannot begin a UTF-8 character, so after an
    // ASCII letter it sets the decoder's error. A character cut in two by the end of the sample
    // does not: the decoder holds its bytes back for a further call.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(start);
    return utf8.hasError() || decoded.isEmpty() ? CodePage::Windows1250 : CodePage::Utf8;
}

/// The file's lines in its code page, without a byte-order mark.
class FileLines {
public:
    explicit FileLines(const Path& file) : reader_(file, code_page_of(file)) {}

    /// With `longest`, longer lines are cut to that many characters.
    std::optional<QString> next(std::optional<qsizetype> longest = {}) {
        std::optional<QString> line = longest ? reader_.next_cut(*longest) : reader_.next();
        // Left in place, the mark would become the first character of the "kod" field in a
        // tab-separated file.
        if (line && reader_.line_number() == 1 && line->startsWith(QChar(0xFEFF))) line->remove(0, 1);
        return line;
    }

private:
    formats::LineReader reader_;
};

/// Only the first record counts, so the rest of a file, however large, is not read.
formats::Table first_record(const Path& file) {
    FileLines lines(file);
    std::optional<QString> line = lines.next();
    while (line && line->trimmed().isEmpty()) line = lines.next();
    // An empty or blank file gives a table without rows, at which czyt_kov stops and stores
    // nothing.
    if (!line) return formats::Table{kov_columns()};
    formats::Delimited style = formats::tab_separated;
    // The line was already decoded and is encoded anew below, so the page is UTF-8 here whatever
    // the file had.
    style.page = CodePage::Utf8;
    return formats::read_delimited(formats::Input(line->toUtf8(), file.shown()), kov_columns(), style);
}

/// The text after each known opening tag. A line counts for the first tag that it holds; a later line wins.
std::map<QString, QString> read_tags(const Path& file) {
    static const QStringList tags{"TYP",    "AKRONIM", "NAZWA1", "NAZWA2", "KODP",
                                  "MIASTO", "ULICA",   "KRAJ",   "NIPE",   "REGON"};
    std::map<QString, QString> found;
    FileLines reader(file);
    while (const auto line = reader.next(xml_line_width)) {
        // The order of `tags` decides which tag is first, not the place on the line.
        for (const QString& tag : tags) {
            const QString opening = "<" + tag + ">";
            if (const qsizetype at = line->indexOf(opening); at >= 0) {
                // With the KODP tag at position 2 and six characters long, the text is taken from
                // position 8. It still ends in its closing tag, which czyt_kox takes off.
                found[tag] = line->mid(at + opening.size(), xml_value_width);
                break;
            }
        }
    }
    return found;
}

// A code of zero or less stores nothing and is no failure, so imp_kov renames such a file like an
// imported one. The write may run its work again after a read-only failure, so `fill` must give
// the same result at each call.
void store_client(Context& ctx, int code, const std::function<void(Odbiorcy&)>& fill) {
    if (code <= 0) return;
    ctx.write([&](db::Tx& tx) {
        const auto clients = ctx.table<Odbiorcy>();
        auto client = clients.match(Odbiorcy::by::odbior1, {code}).first();
        if (!client) client = tx.insert(clients, {});
        tx.change(*client, [&](Odbiorcy& row) {
            row.kod = code;
            fill(row);
            // This has to follow `fill`, which sets `nip`. The cut to the field's width keeps
            // `nip_0` from being worked out from characters that `nip` cannot hold.
            row.nip_0 = cnv_nip(row.nip.left(db::field_of(&Odbiorcy::nip).width));
        });
    });
}

}  // namespace

void czyt_kov(Context& ctx, const Path& file) {
    const formats::Table table = first_record(file);
    if (table.rows.empty()) return;
    const auto number = [&](const char* name) { return table.value(table.rows.front(), name).as<int>(); };
    const auto text = [&](const char* name) { return table.value(table.rows.front(), name).text(); };
    // The separator is put in even beside an empty part: "a" and "" give "a; ".
    const auto both = [&](const char* a, const char* b) { return text(a).trimmed() + "; " + text(b).trimmed(); };
    store_client(ctx, number("kod"), [&](Odbiorcy& client) {
        client.nazwa = text("nazwa");
        // A name of 80 characters is split into 50 and 30; one of up to 50 leaves `nazwa_2` empty.
        client.nazwa_1 = text("nazwa").left(name_line_width);
        client.nazwa_2 = text("nazwa").mid(name_line_width);
        client.nazwa_3 = text("kod_poczt").trimmed() + " " + text("miasto");
        client.nazwa_4 = text("adres");
        client.nip = text("nip").isEmpty() ? text("nip_ue") : text("nip");
        client.regon = text("regon");
        client.platnik = number("platnik");
        client.tel_2 = both("tel_1", "tel_2");
        client.fax_2 = both("faks_1", "faks_2");
        client.e_mail = text("e_mail");
        // A term of -5 becomes 0, and one of 1000 becomes 999.
        client.termin = std::clamp(number("termin"), 0, longest_payment_term);
    });
}

// The client's code comes from AKRONIM without its first character: "K00123" gives "00123" and so
// client 123.
void czyt_kox(Context& ctx, const Path& file) {
    // Looking up a tag that the file lacks gives "", so its client field is emptied, not kept.
    std::map<QString, QString> tags = read_tags(file);
    // Two characters are enough to leave the closing tag out. With another type, or none, nothing
    // is stored and imp_kov still renames the file.
    const QString type = tags["TYP"].left(2);
    if (type != "16" && type != "24") return;
    // The value, its closing tag and nothing else stand on the line; only the first closing tag is taken off.
    const auto text = [&](const QString& tag) {
        QString value = tags[tag].trimmed();
        const QString closing = "</" + tag + ">";
        if (const qsizetype at = value.indexOf(closing); at >= 0) value.remove(at, closing.size());
        return value.trimmed();
    };
    const auto quoted = [&](const QString& tag) { return text(tag).replace("&quot;", "\""); };
    // The sender puts a character of its own before the five digits of the code.
    store_client(ctx, Decimal::leading(tags["AKRONIM"].mid(1, 5)).to_int(), [&](Odbiorcy& client) {
        // The name is not split at 50 characters as in czyt_kov, because this format brings its
        // second line as NAZWA2.
        client.nazwa = client.nazwa_1 = quoted("NAZWA1");
        client.nazwa_2 = quoted("NAZWA2");
        client.nazwa_3 = text("KODP") + " " + quoted("MIASTO");
        client.nazwa_4 = quoted("ULICA");
        client.nip = text("NIPE");
        client.regon = text("REGON");
    });
}

std::vector<Message> imp_kov(Context& ctx, const std::function<void(const QString&)>& notice) {
    const Path folder = ctx.path(ctx.settings.frst.frst_pthi);
    if (folder.empty()) return {};
    std::vector<Message> problems;
    // All KOV files come before the XML files, so for a client in both, the XML file's values stay
    // in the fields that both set.
    for (const auto& [mask, read] : {std::pair{"*.KOV", &czyt_kov}, std::pair{"?????.XML", &czyt_kox}}) {
        for (const Path& file : folder.files(mask)) {
            if (notice) notice("C Z E K A J . . . trwa aktualizacja danych o kontrahentach - " + file.name());
            try {
                read(ctx, file);
                // "ABCDE.XML" becomes "ABCDE.XM$", which neither mask matches. The rename comes
                // after the import: if it fails, the next run imports the file again into the same
                // row, found by its code.
                file.move_to(folder / (file.name().chopped(1) + "$"));
            } catch (const Failure& failure) {
                if (!file.exists()) continue;  // another workstation was first
                problems.push_back({failure.message(), "Błąd importu pliku " + file.name()});
                if (failure.fault == Fault::Busy) return problems;  // each further file would wait as long
            }
        }
    }
    return problems;
}

QString fun_ktr_imp(const db::Table<hox::Adresy>& addresses, int register_number, int code, Date date) {
    if (!addresses.any().has_table()) return "brak...";
    const auto row = addresses.match(hox::Adresy::by::adresy1, {register_number, code, date}).first();
    if (!row) return {};
    // All four texts go into one arg call, which fills the places in a single pass, so a "%2"
    // inside a name stays as it is.
    return QString("%1 %2\r%3 %4")
        .arg(row->nazwa_1.trimmed(), row->nazwa_2.trimmed(), row->nazwa_3.trimmed(), row->nazwa_4.trimmed());
}

}  // namespace vuk
