/*
 * Keeps the assignment of printers to document slots in a tab-separated file and applies it when
 * printing. `print_through` has `ask_druk` read the file afresh for each job, so a changed list
 * counts from the next print on. The editing form goes another way: `prepare_printer_list` gives
 * the path, `read_printer_list` lays the stored printers over the fixed list of slots, and
 * `write_printer_list` saves the result.
 */
#include "lib/printer_list.h"

#include "lib/context.h"
#include "platform/base/failure.h"
#include "platform/base/text.h"
#include "platform/formats/text_files.h"

namespace vuk {

namespace {

const QString family_folder = "c:\\tebral";
const QString list_name = "lista_drukarek.csv";

// Reading and writing share these columns, and `rows_of` takes them by position, so a change of
// order must be made there and in `write_printer_list` too.
formats::Columns list_columns() {
    using formats::Column;
    return {Column::text("system", 3), Column::number("numer", 2), Column::text("opis", 200)};
}

std::vector<PrinterChoice> rows_of(const Path& file) {
    std::vector<PrinterChoice> rows;
    if (!file.is_file()) return rows;
    const formats::Table table = formats::read_delimited(file, list_columns(), formats::tab_separated);
    for (const formats::Record& row : table.rows) {
        rows.push_back({.slot = {row[0].text(), row[1].as<int>()}, .printer = row[2].text().trimmed()});
    }
    return rows;
}

std::vector<PrinterChoice> all_slots() {
    const QStringList invoice{"faktura - oryginał", "faktura - pierwsza kopia", "faktura - pozostałe kopie"};
    const std::pair<QString, QStringList> further_slots[] = {
        {"HOX", {"dokumenty magazynowe", "inne wydruki", "WZ do faktury", "etykiety z kodem paskowym"}},
        {"VUK", {"WZ do zlecenia", "inne wydruki"}},
        {"JAQ", {"dokumenty magazynowe", "inne wydruki"}},
        {"QIV", {"inne wydruki"}},
        {"QUM", {"inne wydruki"}},
    };
    std::vector<PrinterChoice> choices;
    for (const auto& [system, captions] : further_slots) {
        int number = 0;
        // A slot's number is its place in the joined list: the invoice captions take 1 to 3, so
        // the HOX labels come to 7, as in `PrintSlot::Labels`. Lists on disk hold these numbers,
        // so a new caption belongs at the end of its program's list.
        for (const QString& caption : invoice + captions) choices.push_back({{system, ++number}, caption});
    }
    return choices;
}

Path list_in_force(const Context& context) {
    const Path own = context.path(context.user.has_fol_prt) / list_name;
    // The file's existence decides, not its contents: even an empty list of the user's own hides
    // the workstation's.
    return own.is_file() ? own : context.path(family_folder) / list_name;
}

}  // namespace

QString ask_druk(const Context& context, const PrinterSlot& slot, bool bare) {
    try {
        const std::vector<PrinterChoice> rows = rows_of(list_in_force(context));
        const auto found = std::ranges::find(rows, slot, &PrinterChoice::slot);
        if (found == rows.end() || found->printer.isEmpty()) return {};
        return bare ? found->printer : " NAME \"" + found->printer + "\"";
    } catch (const Failure&) {
        return {};  // an unreadable list must not stop an invoice: the user is asked for a printer
    }
}

bool print_through(Context& context, const PrinterSlot& slot, report::Job job) {
    // The job needs the bare name, without the ` NAME ` wrapping. It is a copy, so the caller's
    // job keeps its own printer and destination.
    job.printer = ask_druk(context, slot, true);
    job.destination = job.printer.isEmpty() ? report::Destination::Ask : report::Destination::Printer;
    return context.prints().print(job);
}

Path prepare_printer_list(const Context& context) {
    try {
        return context.path(family_folder).make_folder() / list_name;
    } catch (const Failure&) {
        const QString folder = context.path(family_folder).shown();
        throw Refusal(
            "Opcja wymaga utworzenia foldera " + folder + ", w którym zostaną zapisane ustawienia drukarek...",
            "Nie mogę utworzyć foldera " + folder + "...", 4s);
    }
}

std::vector<PrinterChoice> read_printer_list(const Path& file) {
    std::vector<PrinterChoice> choices = all_slots();
    for (const PrinterChoice& row : rows_of(file)) {
        const auto known = std::ranges::find(choices, row.slot, &PrinterChoice::slot);
        // A row for a slot that `all_slots` does not know is passed over, so it is gone once the
        // list is written back.
        if (known != choices.end()) known->printer = row.printer;
    }
    return choices;
}

void write_printer_list(const Path& file, const std::vector<PrinterChoice>& choices) {
    formats::Table table{list_columns()};
    // Slots without a printer are written as well, with an empty third column, which `ask_druk`
    // reads as no fixed printer.
    for (const PrinterChoice& choice : choices) {
        table.rows.push_back({choice.slot.system, choice.slot.numer, rtrim(choice.printer)});
    }
    formats::write_delimited(file, table, formats::tab_separated);
}

}  // namespace vuk
