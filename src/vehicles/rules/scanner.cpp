/*
 * Turns the text that a registration-document scanner leaves in a file into a ScannedDocument, and
 * copies that onto a vehicle card. take_scan checks the heading, removes the file and passes the
 * decoded text to parse_scan; the result then serves to look the vehicle up by its VIN and to fill
 * a card. Values travel in the returned struct, except that fill_from_scan also puts the owner and
 * address into the context's shared glob_nazwa_ lines.
 */
#include "vehicles/rules/scanner.h"

#include <algorithm>

#include "lib/vehicle_campaigns.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"

namespace vuk::vehicles {

namespace {

constexpr char heading[] = "#DOWOD_REJESTR: ";
// A value starts this many characters after its key's first one, so a key and its padding together
// take up 16.
constexpr int key_width = 16;
constexpr int longest_value = 100;

Path scanner_folder(const Context& ctx) { return ctx.path(ctx.settings.installation.scanner_folder); }

/// The number that the text begins with; 0 when it is more than the card can hold.
int number_up_to(int highest, const QString& text) {
    // The range is checked on the Decimal, before the conversion to int; a negative number also
    // gives 0.
    const Decimal number = Decimal::leading(text);
    return number >= 0 && number <= highest ? number.to_int() : 0;
}

}  // namespace

bool has_scanner(const Context& ctx) { return scanner_folder(ctx).is_folder(); }

std::optional<ScannedDocument> parse_scan(const QString& text) {
    QStringList lines = split_lines(text);
    for (QString& line : lines) line = line.trimmed();
    // Searches from the end, so the last line with the key wins; -1 when there is none.
    const auto line_of = [&](const char* key) {
        qsizetype at = lines.size() - 1;
        while (at >= 0 && !lines[at].contains(key)) --at;
        return at;
    };
    // For a missing key the index is -1, for which QStringList::value gives an empty string, so
    // the field stays empty.
    const auto value = [&](const char* key) {
        return lines.value(line_of(key)).mid(key_width, longest_value).trimmed();
    };

    ScannedDocument scan;
    // The VIN is the document's first one, taken from its key on; where it is short, its line ends it.
    const auto vin_line = std::ranges::find_if(lines, [](const QString& line) { return line.contains("#NR_NADWOZ"); });
    if (vin_line == lines.end()) return std::nullopt;
    scan.vin = vin_line->mid(vin_line->indexOf("#NR_NADWOZ") + key_width, full_vin_length).trimmed().toUpper();
    if (scan.vin.isEmpty()) return std::nullopt;
    scan.make = value("#MARKA_POJAZDU");
    scan.model = value("#MODEL");
    scan.registration = value("#NUMER_REJESTR");
    // Any code but "P", and a missing line too, gives the second word.
    scan.fuel = value("#RODZAJ_PALIWA") == "P" ? "Benzyna" : "Olej napęd.";
    const QString day = value("#DAT_PIERW_REJ");
    // Read by position, whatever the separators: "05.03.2012" gives year 2012, month 3, day 5.
    scan.first_registered = Date(day.mid(6, 4).toInt(), day.mid(3, 2).toInt(), day.left(2).toInt());
    scan.year = number_up_to(9999, value("#ROK_PRODUKCJI"));
    const QString capacity = value("#POJEMNOSC_SILN");
    // Only a text with a comma counts: "1598,00" gives 1598, while "1598" leaves the capacity 0.
    if (capacity.contains(u',')) scan.capacity = number_up_to(99'999, capacity.section(u',', 0, 0));
    if (line_of("#NAZWA_OWNER") >= 0) scan.owner = value("#NAZWA_OWNER");
    if (const qsizetype at = line_of("#ADRES_OWNER"); at >= 0) {
        // A following line that starts with '#' is another key, so the second address line is then
        // empty. The list still gets two entries, which fill_from_scan relies on.
        const QString next = lines.value(at + 1);
        scan.address = {value("#ADRES_OWNER"), next.startsWith(u'#') ? QString() : next};
    }
    return scan;
}

std::optional<ScannedDocument> take_scan(const Context& ctx) {
    const Path file = scanner_folder(ctx) / "bc_last.txt";
    if (!file.is_file()) return std::nullopt;
    const QString text = decode(file.read());
    if (!text.startsWith(heading)) return std::nullopt;
    // The text is already in memory, and the file goes before parsing, so a scan without a VIN is
    // used up as well.
    file.remove();
    return parse_scan(text);
}

std::optional<Main> find_scanned_vehicle(const Context& ctx, const ScannedDocument& scan) {
    return ctx.table<Main>().seek(Main::by::main3, {scan.vin}).first();
}

void fill_from_scan(Context& ctx, const ScannedDocument& scan, Main& card) {
    card.nr_nadwoz = scan.vin;
    card.marka = scan.make;
    card.model = scan.model;
    card.nr_rej_pl = scan.registration;
    card.dat_rej_pl = scan.first_registered;
    card.rok_prod = scan.year;
    card.pojemnosc = scan.capacity;
    card.paliwo = scan.fuel;
    if (scan.owner) {
        ctx.glob_nazwa_[1] = *scan.owner;
        // Cleared so that no earlier second name line stays beside the new owner.
        ctx.glob_nazwa_[2].clear();
    }
    if (!scan.address.isEmpty()) {
        ctx.glob_nazwa_[3] = scan.address[0];
        ctx.glob_nazwa_[4] = scan.address[1];
    }
}

}  // namespace vuk::vehicles
